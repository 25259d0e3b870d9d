// The live standings' placement "standings.dat" damaged.
#include "fuzz/scratch_league.h"
#include "standings/position_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::writeInput(standings::PositionFile, data, size);
    fuzz::readOrRefuse([&] { standings::readPlacement(file); });
    return 0;
}
