// The manager's remembered backup location "path.dat" damaged.
#include "fuzz/scratch_league.h"
#include "steward/settings_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::writeInput("path.dat", data, size);
    fuzz::readOrRefuse([] { steward::readLocation(fuzz::leagueFolder()); });
    return 0;
}
