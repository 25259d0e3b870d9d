// The record book damaged: individual and team bests of each table and the champions,
// read by the record book's pages and updated by a game.
#include <array>

#include "fuzz/league_use.h"
#include "fuzz/scratch_league.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static constexpr std::array<const char*, 9> exts{"irg", "irp", "irc", "irs", "trg",
                                                     "trp", "trc", "trs", "chm"};
    const char* ext = exts[fuzz::pickFile(data, size, exts.size())];
    fuzz::putInput(std::string(fuzz::LeagueName) + "." + ext, data, size);
    fuzz::useLeague();
    return 0;
}
