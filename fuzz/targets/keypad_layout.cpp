// The keypad's button layout "layout.dat" damaged.
#include "fuzz/scratch_league.h"
#include "keypad/layout_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::writeInput(keypad::LayoutFile, data, size);
    fuzz::readOrRefuse([&] {
        // Window height is computed only when the reader returns a layout; otherwise nothing more
        // is done with this input.
        if (const auto layout = keypad::readLayout(file)) keypad::windowHeightTwips(layout->shown);
    });
    return 0;
}
