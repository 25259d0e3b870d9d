/*
 * Reads the game's outcome tables and call vocabulary from the league directory into one Tables
 * value. Each file is read by a TableFile, which hands out values in file order and counts them,
 * so a short file or a bad number raises leaguefiles::FileError naming the file and the value's
 * 1-based position. The nested loops in loadTables fix the order in which each file's values are
 * expected. Weight tables become Cumulative values, padded for the windowed draw search.
 */
#include "gameday/engine/tables.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

#include "gameday/engine/routines.h"
#include "leaguefiles/checks.h"
#include "leaguefiles/error.h"
#include "leaguefiles/league_dir.h"
#include "leaguefiles/seq_fields.h"

namespace engine {
namespace {

// Strips spaces only, not tabs; an empty or all-space string gives "". Example: "  ab " has a = 2
// and last = 3, giving substr(2, 2) = "ab".
std::string trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Reads the first `count` fields of one table file.
class TableFile {
public:
    TableFile(const std::filesystem::path& dir, const char* name)
        : path_(leaguefiles::resolve(dir, name)),
          reader_(leaguefiles::FieldReader::fromFile(path_)) {}

    // read_ goes up before the end check, so a file holding 10 values fails with "Value 11 is
    // missing".
    std::string text() {
        ++read_;
        if (reader_.atEnd())
            throw leaguefiles::FileError(
                "Value " + std::to_string(read_) + " is missing (file too short)", path_);
        return reader_.text();
    }

    // The trimmed text must be used up entirely by from_chars and fit the chosen width. So "12x"
    // fails the end check, "40000" fails as 16-bit, and "+5" fails because from_chars takes no
    // plus sign.
    int number(bool wide) {
        const std::string raw = text();
        const std::string v = trimmed(raw);
        long long n = 0;
        const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        const long long lo =
            wide ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int16_t>::min();
        const long long hi =
            wide ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int16_t>::max();
        if (v.empty() || ec != std::errc() || end != v.data() + v.size() || n < lo || n > hi)
            throw leaguefiles::FileError("Value " + std::to_string(read_) + " \"" +
                                             leaguefiles::excerpt(raw) + "\" is not a " +
                                             (wide ? "32" : "16") + "-bit integer",
                                         path_);
        return static_cast<int>(n);
    }

private:
    std::filesystem::path path_;
    leaguefiles::FieldReader reader_;
    int read_ = 0;
};

// Reads last - first + 1 values; index first lands at values[0].
Cumulative cumulative(const std::filesystem::path& dir, const char* name, int first, int last,
                      bool wide) {
    TableFile f(dir, name);
    std::vector<int> values;
    for (int i = first; i <= last; ++i) values.push_back(f.number(wide));
    return Cumulative(first, std::move(values));
}

// Pads with spaces or cuts to width, so every name has the fixed length the tables hold: "ABC" at
// width 6 becomes "ABC   ".
std::string fixedText(TableFile& f, size_t width) {
    std::string s = f.text();
    s.resize(width, ' ');
    return s;
}

}  // namespace

// Throws std::length_error when there are more than kSearchWidth values, since the draw search
// only looks at a 64-value window.
Cumulative::Cumulative(int first, std::vector<int> values)
    : first(first), count(static_cast<int>(values.size())), values(std::move(values)) {
    // A draw's place is found in a window of kSearchWidth values: the tables of the game
    // are at most 55 long.
    if (count > kSearchWidth) throw std::length_error("A cumulative table longer than 64");
    constexpr int kAbove = std::numeric_limits<int>::max();
    // A table that falls somewhere gets reach as its running maximum: values 3, 7, 5, 9 give reach
    // 3, 7, 7, 9, which never falls and can be searched.
    if (!std::is_sorted(this->values.begin(), this->values.end())) {
        int top = std::numeric_limits<int>::min();
        for (int v : this->values) reach.push_back(top = std::max(top, v));
        // Padding with INT_MAX keeps a 64-wide window from any start inside the table. Padding is
        // never counted below a draw, because no int is above INT_MAX.
        reach.resize(reach.size() + kSearchWidth, kAbove);
    }
    // at() still reads only first..last; the padding is there only for search().
    this->values.resize(this->values.size() + kSearchWidth, kAbove);
}

Tables loadTables(const std::filesystem::path& dir) {
    Tables t;
    {
        TableFile f(dir, "Ologic.dat");
        // Time is the outermost loop and distance the innermost: 5 * 7 * 5 * 4 * 4 = 2800 16-bit
        // values. Index 0 of each dimension is left at zero.
        for (int time = 1; time <= 5; ++time)
            for (int score = 1; score <= 7; ++score)
                for (int field = 1; field <= 5; ++field)
                    for (int down = 1; down <= 4; ++down)
                        for (int dist = 1; dist <= 4; ++dist)
                            t.strategy[time][score][field][down][dist] = f.number(false);
    }
    {
        // 27 rows of 25 values, row by row.
        TableFile f(dir, "dex.dat");
        for (int row = 1; row <= 27; ++row)
            for (int d = 1; d <= 25; ++d) t.matchup[row][d] = f.number(false);
    }
    {
        // The four name lists follow each other in one file: 10 formations, 27 offensive plays, 7
        // defensive formations and 25 defensive plays, each padded to its width.
        TableFile f(dir, "ocalls.dat");
        for (int i = 1; i <= 10; ++i) t.formations[i] = fixedText(f, 6);
        for (int i = 1; i <= 27; ++i) t.offensivePlays[i] = fixedText(f, 16);
        for (int i = 1; i <= 7; ++i) t.defensiveFormations[i] = fixedText(f, 6);
        for (int i = 1; i <= 25; ++i) t.defensivePlays[i] = fixedText(f, 14);
        for (int i = 1; i <= 27; ++i) t.offensivePlayTitles[i] = trimmed(t.offensivePlays[i]);
        for (int i = 1; i <= 25; ++i) t.defensivePlayTitles[i] = trimmed(t.defensivePlays[i]);
        // Here f is the formation index 0..9, not the file. Every runner's place is worked out
        // once, and any place above 11 refuses the whole file.
        for (int f = 0; f < 10; ++f)
            for (int r = 0; r < 10; ++r) {
                const int place = runnerPlace(t.formations[f + 1], r, f);
                if (place > 11)
                    throw leaguefiles::FileError(
                        "Formation " + std::to_string(f + 1) + " \"" +
                            leaguefiles::excerpt(t.formations[f + 1]) + "\" puts runner " +
                            std::to_string(r) + " at line-up place " + std::to_string(place) +
                            " (places go up to 11)",
                        leaguefiles::resolve(dir, "ocalls.dat"));
                t.runnerPlaces[r][f] = static_cast<std::int8_t>(place);
            }
    }
    {
        // The file gives the edge +4 column first, down to -4, 35 values each. So the first 35
        // values fill column 8.
        TableFile f(dir, "rushing.dat");
        for (int edge = 4; edge >= -4; --edge)
            for (int i = 1; i <= 35; ++i) t.rushing[i][edge + 4] = f.number(false);
    }
    {
        // Here the edges rise from -3 to 3, and each edge's 30 values go to column edge + 3.
        TableFile f(dir, "qkchart.dat");
        for (int edge = -3; edge <= 3; ++edge)
            for (int i = 1; i <= 30; ++i) t.quickChart[i][edge + 3] = f.number(false);
    }
    {
        TableFile f(dir, "dlychart.dat");
        for (int edge = -3; edge <= 3; ++edge)
            for (int i = 1; i <= 30; ++i) t.screenChart[i][edge + 3] = f.number(false);
    }
    // 43 values, read as 32-bit.
    t.scramble = cumulative(dir, "qbscram.dat", -1, 41, true);
    // Short table 1..shortLast, long table -2..longLast. A play draws from the sum of the
    // two totals, so each must be a weight (not below 0) and their sum must fit the draw.
    const auto pair = [&](const char* s, const char* l, int shortLast, int longLast) {
        TablePair p;
        p.shortTable = cumulative(dir, s, 1, shortLast, true);
        p.longTable = cumulative(dir, l, -2, longLast, true);
        const long long shortTotal = p.shortTable.at(shortLast);
        const long long longTotal = p.longTable.at(longLast);
        if (shortTotal < 0 || longTotal < 0 ||
            shortTotal + longTotal > std::numeric_limits<int32_t>::max())
            throw leaguefiles::FileError("The totals of " + std::string(s) + " (" +
                                             std::to_string(shortTotal) + ") and " + l + " (" +
                                             std::to_string(longTotal) +
                                             ") must be 0 or more and add up to at most " +
                                             std::to_string(std::numeric_limits<int32_t>::max()),
                                         leaguefiles::resolve(dir, l));
        return p;
    };
    // Run pairs are short 1..35 and long -2..47; the quick-pass pairs below are 30 and 46.
    t.fbPlunge = pair("fbpp.dat", "fbppyds.dat", 35, 47);
    t.hbPlunge = pair("hbpp.dat", "hbppyds.dat", 35, 47);
    t.qbPlunge = pair("qbpp.dat", "qbppyds.dat", 35, 47);
    t.fbOffTackle = pair("fbot.dat", "fbotyds.dat", 35, 47);
    t.hbOffTackle = pair("hbot.dat", "hbotyds.dat", 35, 47);
    t.qbOffTackle = pair("qbot.dat", "qbotyds.dat", 35, 47);
    t.fbEndRun = pair("fber.dat", "fberyds.dat", 35, 47);
    t.hbEndRun = pair("hber.dat", "hberyds.dat", 35, 47);
    t.qbEndRun = pair("qber.dat", "qberyds.dat", 35, 47);
    t.wrQuick = pair("wrqk.dat", "wrqkyds.dat", 30, 46);
    t.teQuick = pair("teqk.dat", "teqkyds.dat", 30, 46);
    t.hbQuick = pair("hbqk.dat", "hbqkyds.dat", 30, 46);
    t.fbQuick = pair("fbqk.dat", "fbqkyds.dat", 30, 46);
    // Only the two quarterback tables are read as 32-bit; the rest must fit 16 bits.
    t.qbShort = cumulative(dir, "qbshort.dat", 1, 23, true);
    t.qbLong = cumulative(dir, "qblong.dat", 1, 23, true);
    t.hbOption = cumulative(dir, "hboption.dat", 1, 23, false);
    t.wrShort = cumulative(dir, "wrshort.dat", 1, 33, false);
    t.teShort = cumulative(dir, "teshort.dat", 1, 33, false);
    t.fbShort = cumulative(dir, "fbshort.dat", 1, 33, false);
    t.hbShort = cumulative(dir, "hbshort.dat", 1, 33, false);
    t.wrLong = cumulative(dir, "wrlong.dat", 1, 29, false);
    t.teLong = cumulative(dir, "telong.dat", 1, 29, false);
    t.hbLong = cumulative(dir, "hblong.dat", 1, 29, false);
    t.sackNormal = cumulative(dir, "sacknorm.dat", -2, 20, false);
    t.sackBlitz = cumulative(dir, "sackblit.dat", -2, 20, false);
    t.intShort = cumulative(dir, "intshort.dat", 0, 47, false);
    t.intLong = cumulative(dir, "intlong.dat", 0, 47, false);
    t.kickoffReturn = cumulative(dir, "koret.dat", 0, 47, false);
    t.puntReturn = cumulative(dir, "puntret.dat", -1, 47, false);
    t.punting = cumulative(dir, "punting.dat", 12, 66, false);
    t.puntIn40 = cumulative(dir, "puntin40.dat", 1, 40, false);
    {
        // Class is the outer loop, dice sum the inner: 6 * 16 = 96 values.
        TableFile f(dir, "reverse.dat");
        for (int cls = 1; cls <= 6; ++cls)
            for (int sum = 3; sum <= 18; ++sum) t.reverse[sum][cls] = f.number(false);
    }
    return t;
}

}  // namespace engine
