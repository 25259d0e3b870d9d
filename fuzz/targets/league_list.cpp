// The manager's league list "database.dat" damaged.
#include "steward/league_list.h"
#include "fuzz/scratch_league.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::writeInput(steward::LeagueListFile, data, size);
    // Reads the damaged list, then builds the about text for the fuzz league's name from it.
    fuzz::readOrRefuse(
        [&] { steward::aboutText(steward::readLeagueList(file), fuzz::LeagueName); });
    return 0;
}
