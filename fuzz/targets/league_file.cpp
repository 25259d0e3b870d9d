// The league file ".lge" damaged: read alone, then by the reports and a game.
#include "leaguefiles/league_file.h"
#include "fuzz/league_use.h"
#include "fuzz/scratch_league.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::putInput(std::string(fuzz::LeagueName) + ".lge", data, size);
    fuzz::readOrRefuse([&] {
        const leaguefiles::League league = leaguefiles::readLeague(file);
        if (!leaguefiles::leagueSize(league.teams)) return;
        for (int team = 1; team <= league.teams; ++team) leaguefiles::conferenceOf(league, team);
        for (int d = 1; d <= league.divisions; ++d) leaguefiles::teamsOfDivision(league, d);
    });
    fuzz::useLeague();
    return 0;
}
