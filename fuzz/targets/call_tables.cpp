// One of the computer coaches' tables damaged (the first byte picks which: play choices,
// matchups, play names), loaded with the others and played with for a whole game.
#include <array>

#include "fuzz/league_use.h"
#include "fuzz/scratch_league.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static constexpr std::array<const char*, 3> tables{"Ologic.dat", "dex.dat", "ocalls.dat"};
    const char* name = tables[fuzz::pickFile(data, size, tables.size())];
    fuzz::playWithTable(name, data, size);
    return 0;
}
