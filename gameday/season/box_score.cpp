/*
 * Builds the text lines of the game statistics window: the box score and the game events list. The
 * box score runs, in order, through the period points, the scoring summary, a side-by-side team
 * comparison and each side's player lists. Each comparison row comes from a static table of label
 * and lambda, called once as visitor against home and once reversed, so the row reads visitor
 * value, label, home value. The player lists come from one section table, instantiated for player
 * and team statistic arrays, so the total row of a section is formatted the same way as its
 * players. setResultFlags writes the win and tie flags into the game state, and printedPageBreak
 * gives the line where a printed view turns its page.
 */
#include "gameday/season/box_score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

#include "leaguefiles/report_output.h"
#include "leaguefiles/stat_index.h"

namespace season {
namespace {

using leaguefiles::withSignPlace;
using Stats = std::array<int, engine::kTeamStatCount + 1>;
constexpr char Tab = '\t';

// Keeps the last k characters; a string of k or fewer comes back whole, so lastChars("  7", 2)
// gives " 7".
std::string lastChars(const std::string& s, size_t k) {
    return s.size() > k ? s.substr(s.size() - k) : s;
}

// Pads on the left to width k but never cuts, so longer text comes back unchanged.
std::string rightIn(const std::string& text, size_t k) {
    return text.size() >= k ? text : std::string(k - text.size(), ' ') + text;
}

// The cast to unsigned char keeps bytes above 127 from reaching std::toupper as negative values,
// which it does not accept.
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Strips blanks only, not tabs; a string of nothing but blanks gives the empty string.
std::string trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Longest-type values that nothing set yet show as 0.
int shown(int v) { return leaguefiles::stat::display(v); }

// No attempts gives 0 rather than a division by zero; 3 made of 8 is 37.5 and prints 38.
int percentage(int made, int tried) {
    if (tried <= 0) return 0;
    return static_cast<int>(std::nearbyint(100.0 * made / tried));  // halves to even
}

// The minutes keep their last two characters and the seconds are zero-padded to two, so 754
// seconds gives a seconds part of "14" out of "0014".
std::string possessionTime(int seconds) {
    return lastChars("  " + withSignPlace(seconds / 60), 2) + ":" +
           lastChars("00" + std::to_string(seconds % 60), 2);
}

// The label is the centre column; value fills one side's column and also gets the opposing side
// for rows that read its statistics.
struct TeamLine {
    const char* label;
    std::function<std::string(const engine::Side& own, const engine::Side& other)> value;
};

// Built once on first call. Each value is 15 characters wide (10+5, 9+3+3, 12+3, or one 15) and
// each label 21, which matches the name header that boxScoreLines writes.
const std::vector<TeamLine>& teamLines() {
    static const std::vector<TeamLine> lines = {
        {"     FIRST DOWNS     ",
         [](const engine::Side& s, const engine::Side&) {
             return rk(s.stats[81] + s.stats[82] + s.stats[83], 15);
         }},
        {"        by Rush      ",
         [](const engine::Side& s, const engine::Side&) { return rk(s.stats[81], 15); }},
        {"        by Pass      ",
         [](const engine::Side& s, const engine::Side&) { return rk(s.stats[82], 15); }},
        {"        by Pen       ",
         [](const engine::Side& s, const engine::Side&) { return rk(s.stats[83], 15); }},
        {"     TOTAL OFFENSE   ",
         [](const engine::Side& s, const engine::Side&) {
             return rk(s.stats[1] + s.stats[9] + s.stats[15], 10) +
                    rk(s.stats[2] + s.stats[12] + s.stats[16], 5);
         }},
        {"        RUSHING      ",
         [](const engine::Side& s, const engine::Side&) {
             return rk(s.stats[1], 10) + rk(s.stats[2], 5);
         }},
        {"        PASSING      ",
         [](const engine::Side& s, const engine::Side&) {
             return rk(s.stats[9] + s.stats[15], 10) + rk(s.stats[12] + s.stats[16], 5);
         }},
        {"     Att-Comp-Int    ",
         [](const engine::Side& s, const engine::Side&) {
             return rk(s.stats[9], 9) + rk(s.stats[10], 3) + rk(s.stats[11], 3);
         }},
        {"        Sacks-LAP    ",
         [](const engine::Side& s, const engine::Side&) {
             // Statistic 16 is added into passing yards, while the LAP column shows it negated.
             return rk(s.stats[15], 12) + rk(-s.stats[16], 3);
         }},
        {"     3rd Down Pct    ",
         [](const engine::Side& s, const engine::Side&) {
             // Made, tried and the rounded percentage; percentage yields 0 when nothing was tried.
             return rk(s.stats[93], 9) + rk(s.stats[94], 3) +
                    rk(percentage(s.stats[93], s.stats[94]), 3);
         }},
        {"     4th Down Pct    ",
         [](const engine::Side& s, const engine::Side&) {
             return rk(s.stats[95], 9) + rk(s.stats[96], 3) +
                    rk(percentage(s.stats[95], s.stats[96]), 3);
         }},
        {"     Fumbles/Lost    ",
         [](const engine::Side& s, const engine::Side& o) {
             // The lost count reads statistic 60 of the opposing side, which is why this lambda
             // uses its second argument.
             return rk(s.stats[57], 10) + rk(o.stats[60], 5);
         }},
        {"     Penalties/Yds   ",
         [](const engine::Side& s, const engine::Side&) {
             return rk(s.stats[89], 10) + rk(s.stats[90], 5);
         }},
        {"     Time of Poss    ",
         [](const engine::Side& s, const engine::Side&) {
             return rightIn(possessionTime(s.stats[91]), 15);
         }},
        {"     Missed FGs      ",
         [](const engine::Side& s, const engine::Side&) {
             // A longer missed-field-goal text keeps only its last 15 characters.
             return rightIn(lastChars(s.missedFieldGoals, 15), 15);
         }},
    };
    return lines;
}

// One section of a side's player lists: who qualifies and how a row reads; the total
// row reads the team's statistics the same way.
template <class Values>
struct Section {
    // Section heading line pushed before the rows.
    const char* title;
    const char* heading;
    // Decides whether a player gets a row in this section.
    bool (*qualifies)(const Values&);
    std::string (*row)(const Values&);
};

// Each listed statistic becomes a tab plus its three-character n3 form, after shown maps unset
// values to 0.
template <class Values>
std::string tabbed(const Values& v, std::initializer_list<int> indices) {
    std::string out;
    for (int k : indices) out += Tab + n3(shown(v[k]));
    return out;
}

template <class Values>
const std::vector<Section<Values>>& sections() {
    // addPlayerLists pairs the player and team instantiations by index, so both must keep the same
    // order; one template guarantees this.
    static const std::vector<Section<Values>> list = {
        {"RUSHING & RECEIVING", "Name         \tAtt\tYds\tTDs\tLng\tRec\tYds\tTDs\tLng",
         [](const Values& v) { return v[1] > 0 || v[5] > 0; },
         [](const Values& v) {
             return tabbed(v, {1, 2, 3, 4, 5, 6, 7, 8});
         }},
        {"PASSING", "Name         \tAtt\tCom\tInt\tYds\tTDs\tLng\tSck\tLAP",
         [](const Values& v) { return v[9] > 0 || v[15] > 0; },
         [](const Values& v) {
             // The LAP value is negated and, unlike the other columns, is not passed through
             // shown.
             return tabbed(v, {9, 10, 11, 12, 13, 14, 15}) + Tab + n3(-v[16]);
         }},
        {"KICK RETURNS",
         "Name            KoR     Yds     TDs     Lng     PuR     Yds     TDs      FC  Lng",
         [](const Values& v) { return v[36] > 0 || v[31] > 0 || v[34] > 0; },
         [](const Values& v) {
             // The last column is right-justified in 5 with rk instead of tab-separated, to match
             // the blank-spaced heading.
             return tabbed(v, {36, 37, 38, 39, 31, 32, 33, 34}) + rk(shown(v[35]), 5);
         }},
        {"PUNTING",
         "Name            Pnt     Yds     Bkd     Ret     Yds      FC      TB    In20  Lng",
         [](const Values& v) { return v[22] > 0 || v[24] > 0; },
         [](const Values& v) {
             // Punting uses fixed rk widths instead of tabs, and only the longest punt goes
             // through shown.
             std::string out = rk(v[22], 5);
             for (int k = 23; k <= 29; ++k) out += rk(v[k], 8);
             return out + rk(shown(v[30]), 5);
         }},
        {"SACKS AND INTERCEPTIONS", "Name           Sack     Int     Yds      TD     Lng",
         [](const Values& v) { return v[17] > 0 || v[18] > 0; },
         [](const Values& v) {
             return tabbed(v, {17, 18, 19, 20, 21});
         }},
    };
    return list;
}

// For each section this adds a blank line, the title, the heading, the qualifying roster slots 1
// to kRosterSize in slot order, and then the side's upper-cased name with the team totals.
void addPlayerLists(std::vector<std::string>& out, const engine::Side& side) {
    using PlayerStats = std::array<int, engine::kPlayerStatCount + 1>;
    const auto& players = sections<PlayerStats>();
    const auto& team = sections<Stats>();
    for (size_t i = 0; i < players.size(); ++i) {
        out.push_back(" ");
        out.push_back(players[i].title);
        out.push_back(players[i].heading);
        for (int slot = 1; slot <= engine::kRosterSize; ++slot) {
            const engine::Player& p = side.roster[slot];
            if (players[i].qualifies(p.stats)) out.push_back(l14(p.name) + players[i].row(p.stats));
        }
        out.push_back(l14(upper(side.name)) + team[i].row(side.stats));
    }
}

}  // namespace

// substr caps the text at 14 characters, so the padding count 14 - size never underflows.
std::string l14(const std::string& text) {
    std::string s = text.substr(0, 14);
    s.append(14 - s.size(), ' ');
    return s;
}

// Keeps the last three characters of withSignPlace(n) behind three blanks.
std::string n3(int n) { return lastChars("   " + withSignPlace(n), 3); }

// rk(7, 3) gives "  7" and rk(12345, 3) gives "123", its first characters.
std::string rk(int n, int k) {
    const std::string s = std::to_string(n);
    const size_t width = static_cast<size_t>(k);
    return s.size() > width ? s.substr(0, width) : rightIn(s, width);
}

// At most one side gets a win and both tie flags are always equal; a score of 17 to 17 sets both
// Ties to 1 and both Wins to 0.
void setResultFlags(engine::GameState& g) {
    const int v = g.side[engine::kVisitor].score, h = g.side[engine::kHome].score;
    g.side[engine::kVisitor].stats[leaguefiles::stat::Wins] = v > h ? 1 : 0;
    g.side[engine::kHome].stats[leaguefiles::stat::Wins] = h > v ? 1 : 0;
    g.side[engine::kVisitor].stats[leaguefiles::stat::Ties] = v == h ? 1 : 0;
    g.side[engine::kHome].stats[leaguefiles::stat::Ties] = v == h ? 1 : 0;
}

std::vector<std::string> boxScoreLines(const engine::GameState& g) {
    const engine::Side& v = g.side[engine::kVisitor];
    const engine::Side& h = g.side[engine::kHome];
    std::vector<std::string> out;
    out.push_back(" ");
    // Five period columns and Final, matching the PointsQuarter1 to PointsOvertime loop below plus
    // the score.
    out.push_back(l14(" ") + "\t1Q\t2Q\t3Q\t4Q\tOT\tFinal");
    for (const engine::Side* s : {&v, &h}) {
        std::string line = l14(s->name) + Tab;
        for (int k = leaguefiles::stat::PointsQuarter1; k <= leaguefiles::stat::PointsOvertime; ++k)
            line += withSignPlace(s->stats[k]) + Tab;
        out.push_back(line + withSignPlace(s->score));
    }
    out.push_back(" Q   Time  Team  ld  SCORING SUMMARY");
    out.insert(out.end(), g.scoring.begin(), g.scoring.end());
    out.push_back(" ");
    // Both names are right-justified in 15 characters with 21 blanks between them, the width of a
    // comparison label.
    out.push_back(lastChars(std::string(15, ' ') + v.name, 15) + std::string(21, ' ') +
                  lastChars(std::string(15, ' ') + h.name, 15));
    for (const TeamLine& line : teamLines())
        out.push_back(line.value(v, h) + line.label + line.value(h, v));
    addPlayerLists(out, v);
    addPlayerLists(out, h);
    return out;
}

// The first 21 characters of an event (quarter, time, team and lead columns) start its first line.
// The rest is split at every period, and the periods are dropped. Later pieces are trimmed and
// indented by 21 blanks. So "<21 chars>Run for 5. Fumble" gives the prefix plus "Run for 5", then
// 21 blanks plus "Fumble". A trailing period adds a line of blanks only.
std::vector<std::string> gameEventsLines(const engine::GameState& g) {
    std::vector<std::string> out = {" ", " Q   Time  Team  ld  GAME SUMMARY"};
    for (const std::string& event : g.events) {
        const std::string prefix = event.substr(0, std::min<size_t>(21, event.size()));
        const std::string rest = event.size() > 21 ? event.substr(21) : "";
        size_t start = 0;
        bool first = true;
        while (true) {
            const size_t dot = rest.find('.', start);
            const std::string part =
                rest.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
            out.push_back(first ? prefix + part : std::string(21, ' ') + trimmed(part));
            first = false;
            if (dot == std::string::npos) break;
            start = dot + 1;
        }
    }
    return out;
}

int printedPageBreak(int lines) {
    constexpr int CountStart = 3, PageCount = 55;
    constexpr int Line = PageCount - CountStart + 1;  // the count before line k is 3 + k - 1
    return lines >= Line ? Line : 0;
}

}  // namespace season
