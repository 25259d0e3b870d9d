// A schedule template damaged: read for every league size, then used to make a league.
#include "leaguefiles/schedule_template.h"
#include "commissioner/league_creation.h"
#include "fuzz/scratch_league.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::putInput(leaguefiles::scheduleTemplateName(1, 8), data, size);
    for (const leaguefiles::LeagueSize& s : leaguefiles::leagueSizes())
        fuzz::readOrRefuse([&] { leaguefiles::readScheduleTemplate(file, s.weeks, s.teams); });
    fuzz::readOrRefuse([&] {
        commissioner::NewLeague request;
        request.name = "NEWF";
        leaguefiles::Random rng(3);
        commissioner::createLeague(fuzz::leagueFolder(), request, rng);
    });
    return 0;
}
