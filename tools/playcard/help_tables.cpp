/*
 * Turns the help-list lines into code and name entries for the play card. Offense lines are read
 * in sections: a heading line selects the list that later lines fill, formation lines are split
 * once at " - ", and other lines may hold several entries found by a pattern. Defense lines have
 * no headings, so each entry goes to a list chosen by the shape of its code. At the end the lists
 * with numeric codes are sorted by code, while commands and blitzes keep the order of their lines.
 */
#include "tools/playcard/help_tables.h"

#include <algorithm>
#include <regex>

namespace playcard {

namespace {

// Trims blanks only, not tabs; a line of nothing but blanks gives an empty string, so it matches
// no heading.
std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

// Every "code - name" or "CODE = name" on a line; a name runs to the next code.
std::vector<Entry> entriesOf(std::string_view line) {
    // A code stands at the line's start or after whitespace, is digits, "digits/digits" or
    // capitals, and is followed by " - " or " = "; in "11 - Plunge  12 - Sweep" there are two
    // matches, and the first name runs from the end of "11 - " to the start of the next match.
    static const std::regex code(R"((^|\s)(\d+/\d+|\d+|[A-Z]+) [-=] )");
    const std::string text(line);
    std::vector<std::pair<std::smatch::difference_type, std::smatch>> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), code);
         it != std::sregex_iterator(); ++it)
        found.emplace_back(it->position(0), *it);
    std::vector<Entry> out;
    for (size_t i = 0; i < found.size(); ++i) {
        // The next match begins with the whitespace before its code, so the name ends before that
        // gap; trimming then removes the blanks that are left.
        const auto begin = static_cast<size_t>(found[i].first + found[i].second.length(0));
        const size_t end =
            i + 1 < found.size() ? static_cast<size_t>(found[i + 1].first) : text.size();
        out.push_back(
            {found[i].second.str(2), trimmed(std::string_view(text).substr(begin, end - begin))});
    }
    return out;
}

void sortByCode(std::vector<Entry>& entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // std::stoi needs a numeric code, so commands, whose codes are letters, and blitzes, whose
        // codes hold a slash, are never passed here; the stable sort keeps entries with equal
        // codes in line order.
        return std::stoi(a.code) < std::stoi(b.code);
    });
}

}  // namespace

HelpTables readHelpTables(const std::vector<std::string_view>& offense,
                          const std::vector<std::string_view>& defense) {
    HelpTables t;
    // Stays null until the first heading, so offense lines before any heading are ignored.
    std::vector<Entry>* section = nullptr;
    for (std::string_view line : offense) {
        const std::string heading = trimmed(line);
        if (heading == "PLAYS")
            section = &t.plays;
        else if (heading == "RUNNERS/RECEIVERS")
            section = &t.runners;
        else if (heading == "FORMATIONS")
            section = &t.formations;
        else if (heading == "COACHING DECISIONS" || heading == "GAME COMMANDS")
            section = &t.commands;
        else if (section == &t.formations) {
            // A line-up holds runs of blanks of its own: the whole rest of the line.
            const auto dash = line.find(" - ");
            // Under FORMATIONS a line without " - " is skipped; the pattern is not used there,
            // because the line-up contains runs of blanks that could split it.
            if (dash != std::string_view::npos)
                t.formations.push_back(
                    {trimmed(line.substr(0, dash)), trimmed(line.substr(dash + 3))});
        } else if (section) {
            for (Entry& e : entriesOf(line)) section->push_back(std::move(e));
        }
    }
    for (std::string_view line : defense) {
        for (Entry& e : entriesOf(line)) {
            // "12/19" goes to the blitzes, "4" to the formations and "05" to the plays; a code of
            // any other shape, such as "FG", is dropped.
            if (e.code.find('/') != std::string::npos)
                t.blitzes.push_back(std::move(e));
            else if (e.code.size() == 1)
                t.defenseFormations.push_back(std::move(e));
            else if (e.code.size() == 2)
                t.defensePlays.push_back(std::move(e));
        }
    }
    for (auto* list : {&t.plays, &t.runners, &t.formations, &t.defenseFormations, &t.defensePlays})
        sortByCode(*list);
    return t;
}

}  // namespace playcard
