/*
 * Builds the Markdown play-calling card from the parsed help lists and the engine's matchup table.
 * defenses flattens the defense help into 25 numbered defensive plays, each blitz line giving both
 * a run and a pass entry. playCard checks the counts of plays and defenses, then writes one
 * ostringstream with the offense section and then the defense section. For each play, matchList
 * turns its row of matchup values into "good against" and "poor against" cells. For each defense
 * it uses the same column with the signs reversed.
 */
#include "tools/playcard/play_card.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "gameday/help_lists.h"

namespace playcard {

namespace {

// These are the 1-based ranges of the matchup table: rows 1..27 are offensive plays and columns
// 1..25 are defenses.
constexpr int OffensivePlays = 27;
constexpr int DefensivePlays = 25;

struct Named {
    std::string code;  // as typed after the formation digit: "05", "19"
    std::string name;
};

// Defensive plays 1..25: the eleven plays, then the run blitzes 12..18 and the pass
// blitzes 19..25 that share one line of the help list.
std::vector<Named> defenses(const HelpTables& help) {
    // A defense's place in this vector is its number: index d-1 is column d of the matchup table.
    // The sorted two-digit plays therefore come first, followed by the blitz lines in help-list
    // order.
    std::vector<Named> out;
    for (const Entry& e : help.defensePlays) out.push_back({e.code, e.name});
    // The blitz lines are gone through twice: first for the run half of each code, then for the
    // pass half. "12/19 All" gives "12 Run blitz: All" in the run blitzes and later "19 Pass
    // blitz: All".
    for (const char* kind : {"Run blitz", "Pass blitz"}) {
        const bool pass = std::string(kind) == "Pass blitz";
        for (const Entry& e : help.blitzes) {
            const auto slash = e.code.find('/');
            out.push_back({pass ? e.code.substr(slash + 1) : e.code.substr(0, slash),
                           std::string(kind) + ": " + e.name});
        }
    }
    return out;
}

std::string signedValue(int v) {
    // Only a positive value gets a "+"; std::to_string already writes the minus of a negative, and
    // zero has no sign.
    std::string out = v > 0 ? "+" : "";
    out += std::to_string(v);
    return out;
}

// "09 Deep Zone (+2), ..." for the cells whose value has the wanted sign, strongest first.
template <typename NameOf>
std::string matchList(const std::vector<std::pair<int, int>>& valueAndIndex, int sign,
                      NameOf nameOf) {
    // Zero cells are never listed. Multiplying by the sign lets one descending sort put the
    // largest positive values, or the most negative ones, first. For the values +2 at 9, +1 at 3
    // and -1 at 5, sign 1 gives "9 (+2), 3 (+1)", and sign -1 gives only "5 (-1)".
    std::vector<std::pair<int, int>> picked;
    for (const auto& [v, i] : valueAndIndex)
        if (v * sign > 0) picked.push_back({v, i});
    std::stable_sort(picked.begin(), picked.end(), [sign](const auto& a, const auto& b) {
        return a.first * sign > b.first * sign;
    });
    std::string out;
    for (const auto& [v, i] : picked)
        out += (out.empty() ? "" : ", ") + nameOf(i) + " (" + signedValue(v) + ")";
    // A cell with nothing to list shows "-", so the Markdown row keeps all its columns.
    return out.empty() ? "-" : out;
}

// Writes the header row and the separator row, with one "---" per column, that a Markdown table
// needs.
void table(std::ostringstream& out, const std::vector<std::string>& heads) {
    out << "|";
    for (const auto& h : heads) out << " " << h << " |";
    out << "\n|";
    for (size_t i = 0; i < heads.size(); ++i) out << "---|";
    out << "\n";
}

void row(std::ostringstream& out, const std::vector<std::string>& cells) {
    out << "|";
    for (const auto& c : cells) out << " " << c << " |";
    out << "\n";
}

}  // namespace

std::string playCard(const HelpTables& help, const engine::Tables& tables) {
    const std::vector<Named> defense = defenses(help);
    // This runs before any output, so a help list of the wrong size gives an exception and no
    // card.
    if (help.plays.size() != OffensivePlays || defense.size() != DefensivePlays)
        throw std::runtime_error("the help lists hold " + std::to_string(help.plays.size()) +
                                 " plays and " + std::to_string(defense.size()) +
                                 " defenses, not 27 and 25");
    // Row r of the matchup table is taken to be the r-th play in ascending code order, the order
    // readHelpTables sorted help.plays into.
    const auto offenseName = [&](int row) {
        return help.plays[row - 1].code + " " + help.plays[row - 1].name;
    };
    const auto defenseName = [&](int d) { return defense[d - 1].code + " " + defense[d - 1].name; };

    std::ostringstream out;
    out << "# Play-calling card\n\n"
           "Made by `playcard` from the help lists the game shows while a call is typed and from "
           "the\n"
           "game's matchup table (`dex.dat`), so it always agrees with the game. Rebuild it with\n"
           "`build/bin/playcard data > docs/play-card.md`.\n\n"
           "**Good against** and **poor against** come from the matchup table. For an offensive "
           "play a\n"
           "plus means it tends to gain more than usual against that defense; for a defense a "
           "plus\n"
           "means that play tends to gain less against it. Each point is about one step on the\n"
           "result chart. The players' ratings matter as much, so a good matchup is a\n"
           "better chance, never a sure thing.\n\n";

    out << "## Offense\n\n" << gameday::OffenseCallHelp << ".\n\n### Plays\n\n";
    table(out, {"Code", "Play", "Good against", "Poor against"});
    for (int r = 1; r <= OffensivePlays; ++r) {
        std::vector<std::pair<int, int>> values;
        // The matchup table is indexed from 1 in both dimensions, and the defense number is stored
        // next to its value so that matchList can name it after sorting.
        for (int d = 1; d <= DefensivePlays; ++d) values.push_back({tables.matchup[r][d], d});
        row(out, {help.plays[r - 1].code, help.plays[r - 1].name, matchList(values, 1, defenseName),
                  matchList(values, -1, defenseName)});
    }
    out << "\n### Runners and receivers (second digit)\n\n";
    table(out, {"Code", "Player"});
    for (const Entry& e : help.runners) row(out, {e.code, e.name});
    out << "\n### Formations (last digit)\n\n"
           "The backs, wide receivers and tight ends on the field beside the quarterback and the "
           "line\n"
           "(\"---\" is an empty place).\n\n";
    table(out, {"Code", "Line-up"});
    for (const Entry& e : help.formations) row(out, {e.code, "`" + e.name + "`"});
    out << "\n### Words you can type instead of a play\n\n";
    table(out, {"Type", "Meaning"});
    for (const Entry& e : help.commands) row(out, {e.code, e.name});

    out << "\n## Defense\n\n"
        << gameday::DefenseCallHelp << ".\n\n### Formations (first digit)\n\n";
    table(out, {"Code", "Front (linemen and linebackers)"});
    for (const Entry& e : help.defenseFormations) row(out, {e.code, e.name});
    out << "\n### Plays and blitzes (last two digits)\n\n"
           "A run blitz and a pass blitz share a line of the help list: the first number sends "
           "the\n"
           "blitz against the run, the second against the pass.\n\n";
    table(out, {"Code", "Defense", "Good against", "Poor against"});
    for (int d = 1; d <= DefensivePlays; ++d) {
        std::vector<std::pair<int, int>> values;
        // The defense gains where the offense loses: its values are the table's turned round.
        for (int r = 1; r <= OffensivePlays; ++r) values.push_back({-tables.matchup[r][d], r});
        row(out, {defense[d - 1].code, defense[d - 1].name, matchList(values, 1, offenseName),
                  matchList(values, -1, offenseName)});
    }
    return out.str();
}

}  // namespace playcard
