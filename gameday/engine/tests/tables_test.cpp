// Loading the outcome tables and drawing from cumulative tables.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <stdexcept>
#include <vector>

#include "gameday/engine/draws.h"
#include "gameday/engine/tables.h"
#include "gameday/engine/tests/test_tables.h"
#include "leaguefiles/error.h"

namespace {

// Returns the message of the FileError that loading throws, or an empty string when the tables
// load. Any other exception passes through to the test.
std::string loadError(const std::filesystem::path& dir) {
    try {
        engine::loadTables(dir);
    } catch (const leaguefiles::FileError& e) {
        return e.what();
    }
    return "";
}

TEST(Tables, LoadFromFilesFoundWithoutRegardToCase) {
    const auto dir = enginetest::tempDir("case");
    enginetest::writeTables(dir);
    // Only one file's name changes case, so a successful load shows that lookup ignores case.
    std::filesystem::rename(dir / "rushing.dat", dir / "RUSHING.DAT");
    const engine::Tables t = engine::loadTables(dir);
    EXPECT_EQ(t.rushing[1][4], -1);
    EXPECT_EQ(t.punting.first, 12);
    EXPECT_EQ(t.punting.last(), 66);
    EXPECT_EQ(t.defensiveFormations[1], "L3B2D6");
    // Play names are kept at their width of 16 characters.
    EXPECT_EQ(t.offensivePlays[12], "Offensive Play N");
    // "Offensive Play N" is exactly 16 characters, so both names and titles keep their full width.
    EXPECT_EQ(t.offensivePlayTitles[12], "Offensive Play N");
    std::filesystem::remove_all(dir);
}

TEST(Tables, ErrorsNameTheFileAndTheValue) {
    const auto dir = enginetest::tempDir("errors");
    enginetest::writeTables(dir);
    std::filesystem::remove(dir / "koret.dat");
    EXPECT_NE(loadError(dir).find("koret.dat"), std::string::npos) << loadError(dir);

    // Each variant rewrites every table first, so each error comes from its single change.
    enginetest::writeTables(dir);
    {
        std::ofstream f(dir / "dex.dat", std::ios::binary);
        // The fourth value is not a number; the message counts values from 1 and quotes the text
        // as written.
        f << "1,2,3,x4,5\r\n";
    }
    const std::string bad = loadError(dir);
    EXPECT_NE(bad.find("dex.dat"), std::string::npos) << bad;
    EXPECT_NE(bad.find("Value 4 \"x4\""), std::string::npos) << bad;

    {
        std::ofstream f(dir / "dex.dat", std::ios::binary);
        // Three values where a fourth is needed produce the missing-value message, not a parse
        // error.
        f << "1,2,3\r\n";
    }
    const std::string shortFile = loadError(dir);
    EXPECT_NE(shortFile.find("Value 4 is missing"), std::string::npos) << shortFile;

    enginetest::writeTables(dir);
    {
        std::ofstream f(dir / "koret.dat", std::ios::binary);
        // The eighth line holds 40000, above 32767, the largest signed 16-bit value; all other
        // lines are 1.
        for (int i = 0; i < 48; ++i) f << (i == 7 ? "40000" : "1") << "\r\n";  // 16 bits only
    }
    EXPECT_NE(loadError(dir).find("Value 8 \"40000\""), std::string::npos) << loadError(dir);

    // Nine backs and nine wide receivers would put a runner beyond the eleven places.
    enginetest::writeTables(dir);
    {
        std::ifstream in(dir / "ocalls.dat", std::ios::binary);
        std::string calls((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Only the first occurrence is replaced, and the message names it as formation 1.
        calls.replace(calls.find("B1W2T2"), 6, "B9W9T0");
        std::ofstream(dir / "ocalls.dat", std::ios::binary) << calls;
    }
    const std::string crowded = loadError(dir);
    EXPECT_NE(crowded.find("ocalls.dat"), std::string::npos) << crowded;
    EXPECT_NE(crowded.find("Formation 1 \"B9W9T0\""), std::string::npos) << crowded;
    std::filesystem::remove_all(dir);
}

TEST(Tables, TablePairsWhoseTotalsCannotBeDrawnTogetherAreRefused) {
    const auto dir = enginetest::tempDir("totals");
    // A cumulative table of `count` values, every one the total.
    const auto write = [&](const char* name, int count, long long total) {
        std::ofstream f(dir / name, std::ios::binary);
        for (int i = 0; i < count; ++i) f << total << "\r\n";
    };
    struct Case {
        const char* shortFile;
        const char* longFile;
        int shortCount, longCount;
        long long shortTotal, longTotal;
        bool loads;
    };
    // 2147483646 + 1 = 2147483647, the largest int, loads; 2147483647 + 1 and 2000000000 +
    // 2000000000 go past it and are refused. -2147483647 + -2 falls below the smallest int. The 10
    // with -5 pair is refused even though its sum is 5.
    const Case cases[] = {
        {"fbpp.dat", "fbppyds.dat", 35, 50, 2000000000, 2000000000, false},  // the sum wraps
        {"wrqk.dat", "wrqkyds.dat", 30, 49, 2147483646, 1, true},            // just fits
        {"hber.dat", "hberyds.dat", 35, 50, 2147483647, 1, false},
        {"teqk.dat", "teqkyds.dat", 30, 49, 10, -5, false},
        {"qbot.dat", "qbotyds.dat", 35, 50, -2147483647, -2, false},
    };
    for (const Case& c : cases) {
        enginetest::writeTables(dir);
        write(c.shortFile, c.shortCount, c.shortTotal);
        write(c.longFile, c.longCount, c.longTotal);
        const std::string error = loadError(dir);
        if (c.loads) {
            EXPECT_EQ(error, "") << c.shortFile;
            continue;
        }
        // The message names the short file with its total in parentheses, then the long file.
        EXPECT_NE(error.find(std::string("The totals of ") + c.shortFile + " (" +
                             std::to_string(c.shortTotal) + ") and " + c.longFile),
                  std::string::npos)
            << error;
    }
    std::filesystem::remove_all(dir);
}

TEST(Tables, CumulativeDrawEdges) {
    // The values sit at indices -1 to 2, so at(-1) is 9. Draws of 1 and of 9 out of 9 both stop at
    // index -1.
    engine::Cumulative t(-1, {9, 9, 9, 9});  // the first value is already the total
    for (int r : {1, 9}) {
        leaguefiles::Random rnd = leaguefiles::Random::scripted({{9, double(r)}});
        EXPECT_EQ(engine::drawCumulative(rnd, t, -1, 2), -1);
    }
    // A draw of the total reaches no value before the last.
    t = engine::Cumulative(-1, {1, 2, 3, 10});
    // A draw of 10 passes at(-1) = 1, at(0) = 2 and at(1) = 3, all below 10, and ends on index 2.
    // A draw of 3 stops at index 1, where at(1) = 3.
    leaguefiles::Random rnd = leaguefiles::Random::scripted({{10, 10}, {10, 3}});
    EXPECT_EQ(engine::drawCumulative(rnd, t, -1, 2), 2);
    EXPECT_EQ(engine::drawCumulative(rnd, t, -1, 2), 1);
}

// Every draw lands where a scan from a for the first value reaching it lands, whatever the
// values: rising, flat, with weights of 0, falling in places, searched from past the first.
TEST(Tables, CumulativeDrawMatchesAScan) {
    struct Case {
        int first;
        std::vector<int> values;
        int a, z;
    };
    std::vector<int> longRising, longest;
    for (int i = 0; i < 55; ++i) longRising.push_back(3 * i + i % 4);
    // 64 values: 65 is refused with length_error at the end of this test.
    for (int i = 1; i <= 64; ++i) longest.push_back(i);  // as long as a table may be
    const Case cases[] = {
        {1, {4, 4, 9, 9, 9, 15, 30}, 1, 7},
        {-2, longRising, -2, 52},
        {-2, longRising, 5, 52},
        {0, {7}, 0, 0},
        {-1, {20, 3, 8, 8, 25}, 0, 3},  // falls after the first; searched from 0
        {-1, {20, 3, 8, 8, 25}, -1, 3},
        {12, {0, 0, 5, 2, 11, 11, 11}, 12, 18},
        {0, longest, 0, 63},
    };
    for (const Case& c : cases) {
        const engine::Cumulative t(c.first, c.values);
        const int total = t.at(c.z);
        // The expected index is the first i in [a, z) with at(i) >= r, otherwise z. For {-1, {20,
        // 3, 8, 8, 25}, 0, 3}, the total is at(3) = 25. A draw of 5 gives index 1 (at(1) = 8), and
        // 20 gives 3, because at(-1) = 20 lies before a and is never looked at.
        for (int r = 1; r <= total; ++r) {
            int expected = c.z;
            for (int i = c.a; i < c.z; ++i)
                if (t.at(i) >= r) {
                    expected = i;
                    break;
                }
            leaguefiles::Random rnd = leaguefiles::Random::scripted({{total, double(r)}});
            EXPECT_EQ(engine::drawCumulative(rnd, t, c.a, c.z), expected)
                << "first " << c.first << " a " << c.a << " z " << c.z << " r " << r;
        }
    }
    EXPECT_THROW(engine::Cumulative(0, std::vector<int>(65, 1)), std::length_error);
}

TEST(Tables, WeightedDrawWithNoWeightTakesTheLastWithoutADraw) {
    // A single draw is planned, a 3 from a range of 6.
    leaguefiles::Random rnd = leaguefiles::Random::scripted({{6, 3}});
    // With all weights 0, the result is the count of weights, 3, meaning the last one counted from
    // 1.
    EXPECT_EQ(engine::weighted(rnd, {0, 0, 0}), 3);
    // The weights sum to 6, and the draw of 3 first reaches the running sums 1, 1, 3, 6 at the
    // third weight. This shows the zero-weight call above left the only draw unused.
    EXPECT_EQ(engine::weighted(rnd, {1, 0, 2, 3}), 3);
    // The last check proves the all-zero call made no draw.
    EXPECT_EQ(rnd.remaining(), 0u);
}

}  // namespace
