// The record labels "nrecords.dat" damaged, then shown by the record book's pages.
#include "fuzz/league_use.h"
#include "fuzz/scratch_league.h"
#include "leaguefiles/records_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::putInput(std::string(leaguefiles::RecordLabelsFile), data, size);
    fuzz::useLeague();
    return 0;
}
