// The simulator's options "batchplay.dat" damaged.
#include "batchplay/options_file.h"
#include "fuzz/scratch_league.h"

// Overwrites the options file without a restore, then reads it; a FileError refusal ends the run
// quietly.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::writeInput(batchplay::OptionsFile, data, size);
    fuzz::readOrRefuse([&] { batchplay::readOptions(file); });
    return 0;
}
