// A schedule template damaged: read for every league size, then used to make a league.
#include "commissioner/league_creation.h"
#include "fuzz/scratch_league.h"
#include "leaguefiles/schedule_template.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::putInput(lf::scheduleTemplateName(1, 8), data, size);
    for (const lf::LeagueSize& s : lf::leagueSizes())
        fuzz::readOrRefuse([&] { lf::readScheduleTemplate(file, s.weeks, s.teams); });
    fuzz::readOrRefuse([&] {
        commish::NewLeague request;
        request.name = "NEWF";
        lf::Random rng(3);
        commish::createLeague(fuzz::leagueFolder(), request, rng);
    });
    return 0;
}
