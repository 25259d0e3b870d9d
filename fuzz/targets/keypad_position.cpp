// The keypad's stored position "keypad.dat" damaged.
#include "fuzz/scratch_league.h"
#include "keypad/layout_file.h"

// Overwrites the position file without a restore, then reads it; a FileError refusal is swallowed.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::writeInput(keypad::PositionFile, data, size);
    fuzz::readOrRefuse([&] { keypad::readPosition(file); });
    return 0;
}
