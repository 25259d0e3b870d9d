// One outcome table damaged (the first byte picks which), loaded with the others and
// played with for a whole game.
#include <array>

#include "fuzz/league_use.h"
#include "fuzz/scratch_league.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // pickFile reduces the first byte modulo 49: 256 = 5 × 49 + 11, so the first eleven names get
    // six byte values each and the rest get five. An empty input picks rushing.dat.
    static constexpr std::array<const char*, 49> tables{
        "rushing.dat",  "qkchart.dat",  "dlychart.dat", "qbscram.dat", "fbpp.dat",
        "fbppyds.dat",  "hbpp.dat",     "hbppyds.dat",  "qbpp.dat",    "qbppyds.dat",
        "fbot.dat",     "fbotyds.dat",  "hbot.dat",     "hbotyds.dat", "qbot.dat",
        "qbotyds.dat",  "fber.dat",     "fberyds.dat",  "hber.dat",    "hberyds.dat",
        "qber.dat",     "qberyds.dat",  "wrqk.dat",     "wrqkyds.dat", "teqk.dat",
        "teqkyds.dat",  "hbqk.dat",     "hbqkyds.dat",  "fbqk.dat",    "fbqkyds.dat",
        "qbshort.dat",  "qblong.dat",   "hboption.dat", "wrshort.dat", "teshort.dat",
        "fbshort.dat",  "hbshort.dat",  "wrlong.dat",   "telong.dat",  "hblong.dat",
        "sacknorm.dat", "sackblit.dat", "intshort.dat", "intlong.dat", "koret.dat",
        "puntret.dat",  "punting.dat",  "puntin40.dat", "reverse.dat"};
    const char* name = tables[fuzz::pickFile(data, size, tables.size())];
    // Only the bytes after the picking byte become the table's contents.
    fuzz::playWithTable(name, data, size);
    return 0;
}
