// The schedule ".sch" damaged, then read by the reports, the record book and a game.
#include "fuzz/league_use.h"
#include "fuzz/scratch_league.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::putInput(std::string(fuzz::LeagueName) + ".sch", data, size);
    fuzz::useLeague();
    return 0;
}
