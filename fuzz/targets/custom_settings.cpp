// The change-control switch "custom.dat" damaged, read as the manager and the game read it.
#include "fuzz/scratch_league.h"
#include "steward/settings_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::writeInput("custom.dat", data, size);
    fuzz::readOrRefuse([] { steward::changeControlHidden(fuzz::leagueFolder()); });
    return 0;
}
