// The league pointer "league.id1" damaged: read by the manager, the season and a game.
#include "fuzz/league_use.h"
#include "fuzz/scratch_league.h"
#include "gameday/season/season_league.h"
#include "leaguefiles/league_file.h"
#include "steward/league_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::putInput(std::string(leaguefiles::LeaguePointerFile), data, size);
    const auto& dir = fuzz::leagueFolder();
    fuzz::readOrRefuse([&] { leaguefiles::readLeagueName(dir); });
    fuzz::readOrRefuse([&] { steward::activeLeagueLine(dir); });
    fuzz::readOrRefuse([&] { season::openSeasonLeague(dir); });
    fuzz::playLeagueGame(fuzz::shippedTables());
    return 0;
}
