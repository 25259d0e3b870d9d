/*
 * Builds the shared fixture data for the engine tests. writeTables writes every table file into a
 * directory, one CRLF-ended number or title per line. tables() makes a per-process temporary
 * directory with tempDir, writes the files there, loads them with engine::loadTables and deletes
 * the directory, all on the first call only. setup() builds two fixed teams whose names, positions
 * and ratings the tests' expected texts and checks depend on.
 */
#include "gameday/engine/tests/test_tables.h"

#include <unistd.h>
#include <fstream>
#include <functional>
#include <string>

namespace enginetest {
namespace {

// Writes value(0) through value(count-1) in index order, one per line, each ended by "\r\n".
// Binary mode keeps the stream from translating those line ends. A count of zero or less leaves an
// empty file.
void writeValues(const std::filesystem::path& dir, const char* name, int count,
                 const std::function<int(int)>& value) {
    std::ofstream f(dir / name, std::ios::binary);
    for (int i = 0; i < count; ++i) f << value(i) << "\r\n";
}

// Cumulative table of `count` entries with weight(i) for entry i (0-based).
void writeCumulative(const std::filesystem::path& dir, const char* name, int count,
                     const std::function<int(int)>& weight) {
    int sum = 0;
    writeValues(dir, name, count, [&](int i) { return sum += weight(i); });
}

}  // namespace

// The process id in the name keeps test processes running at the same time apart. Any leftover
// directory with the same name is removed first, so every caller starts with an empty directory.
std::filesystem::path tempDir(const char* name) {
    auto dir = std::filesystem::temp_directory_path() /
               ("fbalall-" + std::string(name) + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

void writeTables(const std::filesystem::path& dir) {
    // Strategy: fourth down kicks (code 5), third and long throws (code 3), the rest mixes (2).
    writeValues(dir, "Ologic.dat", 2800, [](int i) {
        // Entries are read as four distances within four downs, repeating every 16 entries: i = 14
        // gives dist 3 and down 4, so code 5; i = 11 gives dist 4 and down 3, so code 3.
        const int dist = i % 4 + 1, down = i / 4 % 4 + 1;
        if (down == 4) return 5;
        if (down == 3 && dist == 4) return 3;
        return 2;
    });
    // The values cycle -1, 0, 1.
    writeValues(dir, "dex.dat", 675, [](int i) { return i % 3 - 1; });
    {
        // The scoped block closes the file before the next table is written. In order, the file
        // holds 10 quoted offensive formations, 27 quoted offensive play titles, 7 unquoted
        // defensive formations and 25 unquoted defensive titles.
        std::ofstream f(dir / "ocalls.dat", std::ios::binary);
        const char* forms[] = {"B1W2T2", "B1W3T1", "B1W4T0", "B2W2T1", "B2W1T2",
                               "B2W2T1", "B2W3T0", "B3W0T2", "B3W1T1", "B3W2T0"};
        for (const char* s : forms) f << '"' << s << "\"\r\n";
        // The 27 offensive and 25 defensive titles match the ranges writeEventLineWithCalls clamps
        // its rows to.
        for (int i = 1; i <= 27; ++i) f << "\"Offensive Play Number " << i << "\"\r\n";
        const char* dforms[] = {"L3B2D6", "L3B3D5", "L3B4D4", "L4B1D6",
                                "L4B2D5", "L4B3D4", "L4B4D3"};
        for (const char* s : dforms) f << s << "\r\n";
        for (int i = 1; i <= 25; ++i) f << "Defence " << i << "\r\n";
    }
    // Result tables: the edge-0 rows gain index / 4 - 1 yards.
    writeValues(dir, "rushing.dat", 315, [](int i) { return i % 35 / 4 - 1; });
    // Each value from 0 to 9 is held for three entries, and the pattern repeats every 30 entries:
    // i = 44 gives 14 / 3 = 4.
    writeValues(dir, "qkchart.dat", 210, [](int i) { return i % 30 / 3; });
    writeValues(dir, "dlychart.dat", 210, [](int i) { return i % 30 / 4; });
    // The totals climb by 10 up to 120 at entry 11, then by 1 to 151 at entry 42.
    writeCumulative(dir, "qbscram.dat", 43, [](int i) { return i < 12 ? 10 : 1; });
    // This loop writes nine table pairs (fbpp through qber). Each has 35 equal weights, with
    // totals from 30 to 1050, and a 50-entry yards table whose totals run 2 to 40 and then 41 to
    // 70.
    for (const char* fam : {"fb", "hb", "qb"})
        for (const char* type : {"pp", "ot", "er"}) {
            const std::string s = std::string(fam) + type;
            writeCumulative(dir, (s + ".dat").c_str(), 35, [](int) { return 30; });
            writeCumulative(dir, (s + "yds.dat").c_str(), 50, [](int i) { return i < 20 ? 2 : 1; });
        }
    // The same pairs are written for four receiver roles, but the yards table has 49 entries.
    for (const char* r : {"wr", "te", "hb", "fb"}) {
        const std::string s = std::string(r) + "qk";
        writeCumulative(dir, (s + ".dat").c_str(), 30, [](int) { return 30; });
        writeCumulative(dir, (s + "yds.dat").c_str(), 49, [](int i) { return i < 20 ? 2 : 1; });
    }
    // Pass outcomes: mostly evaluations, some scrambles, sacks and fumbles.
    for (const char* s : {"qbshort.dat", "qblong.dat"})
        writeCumulative(dir, s, 23, [](int i) {
            // Twenty weights of 20 reach 400, then come 8, 16 and 2, giving the totals 408, 424
            // and 426.
            return i < 20 ? 20 : i == 20 ? 8 : i == 21 ? 16 : 2;
        });
    // Twenty weights of 10 reach 200, then three weights of 20 give the totals 220, 240 and 260.
    writeCumulative(dir, "hboption.dat", 23, [](int i) { return i < 20 ? 10 : 20; });
    for (const char* s : {"wrshort.dat", "teshort.dat", "fbshort.dat", "hbshort.dat"})
        writeCumulative(dir, s, 33, [](int i) { return i < 28 ? 10 : 1; });
    for (const char* s : {"wrlong.dat", "telong.dat", "hblong.dat"})
        writeCumulative(dir, s, 29, [](int i) { return i < 24 ? 10 : 1; });
    for (const char* s : {"sacknorm.dat", "sackblit.dat"})
        writeCumulative(dir, s, 23, [](int) { return 5; });
    for (const char* s : {"intshort.dat", "intlong.dat", "koret.dat"})
        writeCumulative(dir, s, 48, [](int i) { return i < 40 ? 10 : 1; });
    writeCumulative(dir, "puntret.dat", 49, [](int i) { return i < 20 ? 10 : 1; });
    // Seven weights of 1 give totals 1 to 7, and the later weights of 10 give 17, 27 and so on.
    writeCumulative(dir, "punting.dat", 55, [](int i) { return i < 7 ? 1 : 10; });
    writeCumulative(dir, "puntin40.dat", 40, [](int i) { return i < 7 ? 1 : 10; });
    // Row r = i / 16 runs from -3 + r to 12 + r: i = 20 gives 4 - 3 + 1 = 2.
    writeValues(dir, "reverse.dat", 96, [](int i) { return i % 16 - 3 + i / 16; });
}

// The static is initialised once per process, on the first call, so every test shares one load.
// The loaded tables outlive the directory, which is removed right after loading.
const engine::Tables& tables() {
    static const engine::Tables t = [] {
        const auto dir = tempDir("tables");
        writeTables(dir);
        engine::Tables loaded = engine::loadTables(dir);
        std::filesystem::remove_all(dir);
        return loaded;
    }();
    return t;
}

// Side 1 is the visitor and side 2 the home team. names[0] is never read, because side runs from 1
// to 2.
engine::GameSetup setup() {
    // Slot i of each team's 50-player roster takes kPositions[i], so both teams have the same
    // positions.
    static const char* const kPositions[50] = {
        "QB", "QB", "QB", "FB", "FB", "HB", "HB", "HB", "HB", "WR", "WR", "WR", "WR",
        "WR", "WR", "TE", "TE", "TE", "CE", "CE", "OG", "OG", "OG", "OT", "OT", "OT",
        "DE", "DE", "DE", "DE", "DT", "DT", "DT", "LB", "LB", "LB", "LB", "LB", "LB",
        "LB", "CB", "CB", "CB", "CB", "SA", "SA", "SA", "SA", "KI", "PU"};
    engine::GameSetup s;
    const char* names[3] = {"", "Comets", "Rangers"};
    for (int side = 1; side <= 2; ++side) {
        s.teamNumber[side] = side;
        leaguefiles::TeamRecord& t = s.team[side];
        t.setCity(side == 1 ? "Easton" : "Weston");
        t.setNickname(names[side]);
        t.setCode(side == 1 ? "EAS" : "WES");
        t.setStadium("Field of Tests");
        t.setCoach(side == 1 ? "Ann Coach" : "Bob Coach");
        t.setSettings("222222");
        for (int i = 0; i < 50; ++i) {
            leaguefiles::PlayerRecord& p = s.players[side][i];
            p.setPosition(kPositions[i]);
            p.setFirstName("First" + std::to_string(i + 1));
            p.setLastName(std::string(names[side]) + std::to_string(i + 1));
            // Years cycle from 0 to 7 across the roster.
            p.setYears(i % 8);
            std::array<int, 15> r{};
            // All 15 ratings lie in 1..4: player 0 of side 1 gets rating 0 = (0 + 0 + 1) % 4 + 1 =
            // 2. The home team's ratings are the visitor's shifted by one step.
            for (int k = 0; k < 15; ++k) r[k] = (i + k + side) % 4 + 1;
            p.setRatings(r);
            p.setInjury(0);
        }
    }
    s.week = 3;
    s.leagueTitle = "Test League";
    return s;
}

}  // namespace enginetest
