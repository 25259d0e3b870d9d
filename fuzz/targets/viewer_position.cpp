// The file viewer's stored position "fileview.dat" damaged.
#include "fuzz/scratch_league.h"
#include "steward/viewer_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::writeInput("fileview.dat", data, size);
    fuzz::readOrRefuse([] { steward::readViewerPlacement(fuzz::leagueFolder()); });
    return 0;
}
