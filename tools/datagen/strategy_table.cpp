/*
 * Reads the rules in strategy.txt and expands them into one value for every cell of a 5 by 7 by 5
 * by 4 by 4 grid, 2800 cells in all, written to Ologic.dat with 16 numbers per line. Each rule
 * holds one band range per band and a code word. The first rule whose ranges hold a cell decides
 * that cell. Cells are visited with distance changing fastest and time slowest, so the file
 * follows the band order. Every cell must be matched and every rule must decide at least one cell;
 * otherwise sourceError is called at the rule's line.
 */
#include "tools/datagen/strategy_table.h"

#include <array>
#include <set>
#include <string>

#include "tools/datagen/params.h"
#include "tools/datagen/text_output.h"

namespace datagen {
namespace {

// Bands of the table, in file order from the slowest: time, score, field, down, distance.
constexpr std::array<int, 5> BandCount{5, 7, 5, 4, 4};
// Indexed like BandCount; used only to name a band in error messages.
constexpr const char* BandName[] = {"time", "score", "field", "down", "distance"};

// Codes the computer coach knows.
const std::set<int> KnownCodes{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                               14, 15, 16, 17, 18, 19, 20, 31, 32, 33, 51, 52};

// An inclusive, 1-based slice of one band: lo..hi with 1 <= lo <= hi <= the band's count.
struct Range {
    int lo;
    int hi;
};

// `line` is the rule's source line: errors point at it, and it is the key for checking that the
// rule is used. `when` holds one range per band, in BandName order.
struct Rule {
    int line;
    std::array<Range, 5> when;
    int secondQuarter;  // code in the second quarter; AsUsual: what time band 1 calls
    int otherwise;      // code in every other quarter
};

// Stored in secondQuarter when the code word is "-/b". That cell's second-quarter code then comes
// from the rule that decides the same cell at time band 1.
constexpr int AsUsual = -1;

// Accepts "*" for the whole band, "3" for 3..3 and "2-4" for 2..4. Anything that stoi rejects, a
// reversed range or one past the band falls through to sourceError. For example, "6-9" in the
// score band fails because 9 > 7.
Range parseRange(const std::filesystem::path& file, int line, const std::string& w, int band) {
    if (w == "*") return {1, BandCount[band]};
    const size_t dash = w.find('-');
    try {
        Range r{std::stoi(w.substr(0, dash)),
                dash == std::string::npos ? 0 : std::stoi(w.substr(dash + 1))};
        // A single number was parsed with hi as 0, so it becomes the one-value range lo..lo.
        if (dash == std::string::npos) r.hi = r.lo;
        if (r.lo >= 1 && r.lo <= r.hi && r.hi <= BandCount[band]) return r;
    } catch (const std::exception&) {
    }
    sourceError(file, line,
                "\"" + w + "\" is no " + BandName[band] + " band (1.." +
                    std::to_string(BandCount[band]) + ", a-b or *)");
}

// The whole word must be digits that make a code in KnownCodes. "7x" fails because stoi stops
// before the x and `used` is then shorter than the word.
int parseCode(const std::filesystem::path& file, int line, const std::string& w) {
    try {
        size_t used = 0;
        const int c = std::stoi(w, &used);
        if (used == w.size() && KnownCodes.count(c)) return c;
    } catch (const std::exception&) {
    }
    sourceError(file, line, "\"" + w + "\" is no strategy code");
}

// Each line must have exactly six words: five band ranges, then a code word. The code word is "c"
// (c in every quarter), "a/b" (a in the second quarter, b otherwise) or "-/b".
std::vector<Rule> readRules(const std::filesystem::path& file) {
    std::vector<Rule> rules;
    for (const SourceLine& l : readSourceLines(file)) {
        const std::vector<std::string> w = words(l.text);
        if (w.size() != 6)
            sourceError(file, l.number, "a rule is: time score field down distance code");
        // The two code fields are filled below from the sixth word.
        Rule r{l.number, {}, 0, 0};
        for (int b = 0; b < 5; ++b) r.when[b] = parseRange(file, l.number, w[b], b);
        const size_t slash = w[5].find('/');
        const std::string q2 = w[5].substr(0, slash);
        // "-" counts as AsUsual only with a slash. For "-/12", q2 is AsUsual and otherwise is 12,
        // while a lone "-" goes to parseCode and fails.
        r.secondQuarter =
            q2 == "-" && slash != std::string::npos ? AsUsual : parseCode(file, l.number, q2);
        // Without a slash, the single code applies to the second quarter and to every other
        // quarter.
        r.otherwise = slash == std::string::npos
                          ? r.secondQuarter
                          : parseCode(file, l.number, w[5].substr(slash + 1));
        rules.push_back(r);
    }
    return rules;
}

// Rules are checked in file order, so an earlier rule shadows a later one on shared cells. The
// returned pointer points into `rules` and is nullptr when no rule holds the cell.
const Rule* ruleFor(const std::vector<Rule>& rules, const std::array<int, 5>& cell) {
    for (const Rule& r : rules) {
        bool all = true;
        // The band loop stops at the first band whose value lies outside the rule's range.
        for (int b = 0; b < 5 && all; ++b) all = cell[b] >= r.when[b].lo && cell[b] <= r.when[b].hi;
        if (all) return &r;
    }
    return nullptr;
}

// Builds the text used in error messages, such as "time 1, score 3, field 2, down 4, distance 1".
std::string describe(const std::array<int, 5>& cell) {
    std::string s;
    for (int b = 0; b < 5; ++b)
        s += std::string(b ? ", " : "") + BandName[b] + " " + std::to_string(cell[b]);
    return s;
}

}  // namespace

Summary buildStrategyTable(const std::filesystem::path& src, const std::filesystem::path& out) {
    const std::filesystem::path file = src / "strategy.txt";
    const std::vector<Rule> rules = readRules(file);
    std::vector<int64_t> values;
    // Checked after the grid is done: any rule whose line is missing here never decided a cell.
    std::set<int> used;  // lines of the rules that decide some cell
    // Holds 1-based band indexes, in the same order as a rule's `when`.
    std::array<int, 5> cell{};
    // The loop bounds repeat BandCount, with distance innermost, giving 5*7*5*4*4 = 2800 values in
    // file order.
    for (cell[0] = 1; cell[0] <= 5; ++cell[0])
        for (cell[1] = 1; cell[1] <= 7; ++cell[1])
            for (cell[2] = 1; cell[2] <= 5; ++cell[2])
                for (cell[3] = 1; cell[3] <= 4; ++cell[3])
                    for (cell[4] = 1; cell[4] <= 4; ++cell[4]) {
                        const Rule* hit = ruleFor(rules, cell);
                        if (!hit)
                            throw std::runtime_error(file.string() + ": no rule for " +
                                                     describe(cell));
                        used.insert(hit->line);
                        int q2 = hit->secondQuarter;
                        // For a "-" rule, the same cell at time band 1 is looked up. That rule
                        // must give one code for every quarter, and its code becomes this cell's
                        // second-quarter code.
                        if (q2 == AsUsual) {
                            std::array<int, 5> usual = cell;
                            usual[0] = 1;
                            const Rule* u = ruleFor(rules, usual);
                            // A time-1 rule that splits its quarters, or is itself "-", leaves no
                            // single code to borrow, so it is an error.
                            if (!u || u->secondQuarter != u->otherwise)
                                sourceError(file, hit->line,
                                            "\"-\" needs one plain code at time band 1 for " +
                                                describe(cell));
                            q2 = u->otherwise;
                        }
                        // One number per cell. It is the code itself when both quarters agree;
                        // otherwise it is 100*q2 + other, so q2 31 and other 5 give 3105. All
                        // known codes are below 100, so the two parts do not overlap.
                        values.push_back(q2 == hit->otherwise ? q2 : 100 * q2 + hit->otherwise);
                    }
    // A rule that never decides a cell is hidden behind earlier ones: a mistake in the rules.
    for (const Rule& r : rules)
        if (!used.count(r.line)) sourceError(file, r.line, "this rule is covered by earlier rules");
    // 2800 values at 16 per line give 175 lines.
    writeNumbers(out / "Ologic.dat", values, 16);
    return {"Ologic       " + std::to_string(rules.size()) + " rules, " +
            std::to_string(values.size()) + " cells"};
}

}  // namespace datagen
