/*
 * Builds the fixed-pitch text lines of the editor's player lists from player records. Each list
 * has a three-line heading and a line builder whose columns match it: a padded name column, the
 * years right-aligned (and the number too for trades), then one character per rating with extra
 * blanks between rating groups. The player list and trade lines build their rating digits from
 * player.rating. The roster line copies the stored ratings text and shows a '0' as a dot.
 */
#include "rosterdesk/player_lines.h"

#include "leaguefiles/fixed_field.h"

namespace rosterdesk {

namespace {

std::string fitted(std::string text, size_t width) {
    // The text is padded with blanks or cut to width, so the next column always starts at the same
    // place.
    text.resize(width, ' ');
    return text;
}

std::string rightAligned(int value, size_t width) {
    const std::string digits = std::to_string(value);
    // A value wider than width is kept whole, which pushes the later columns to the right.
    return digits.size() >= width ? digits : std::string(width - digits.size(), ' ') + digits;
}

// A blank and the character for each rating; an extra blank sets off the rating groups.
// gapAfter lists the places (1-based) followed by the extra blank.
std::string ratingColumns(const std::string& ratings, std::array<int, 5> gapAfter, bool zeroAsDot) {
    std::string out;
    for (size_t p = 1; p <= ratings.size(); ++p) {
        const char c = ratings[p - 1];
        out += ' ';
        out += zeroAsDot && c == '0' ? '.' : c;
        // With gapAfter {3, 6, 8, 11, 13}, fifteen ratings fall into groups of 3, 3, 2, 3, 2 and
        // 2, matching the heading columns.
        for (int g : gapAfter)
            if (g == int(p)) out += ' ';
    }
    return out;
}

std::string ratingDigits(const leaguefiles::PlayerRecord& player) {
    std::string digits;
    // Each rating becomes one character, '0' plus its value; a rating of 4 gives '4'.
    for (int p = 1; p <= leaguefiles::rating::Count; ++p) digits += char('0' + player.rating(p));
    return digits;
}

}  // namespace

std::string nameWithInjury(const leaguefiles::PlayerRecord& player) {
    std::string name = player.firstName() + " " + player.lastName();
    // The injury text is trimmed, and the parenthesis is added only when the injury is above 0.
    if (player.injury() > 0) name += " (" + leaguefiles::trim(player.injuryText()) + ")";
    return name;
}

std::string depthChartLabel(const leaguefiles::PlayerRecord& player) {
    return player.position() + " " + nameWithInjury(player);
}

const std::array<std::string, 3>& playerListHeadings() {
    static const std::array<std::string, 3> headings = {
        "                                Y  D P S  R P C  R P  R P B  P K  P K",
        "                                R  U W P  U A A  B B  D D L  N I  R R",
        "Pos Name                        S  R R D  N S T  K K  F F Z  T K  T T"};
    return headings;
}

std::string playerListLine(const leaguefiles::PlayerRecord& player, int place) {
    // For a third wide receiver this is "WR3 " plus the name with its injury, padded or cut to 29
    // characters, then the years right-aligned in 4.
    return fitted(player.position() + std::to_string(place) + " " + nameWithInjury(player), 29) +
           rightAligned(player.years(), 4) + " " +
           ratingColumns(ratingDigits(player), {3, 6, 8, 11, 13}, false);
}

const std::array<std::string, 3>& rosterHeadings() {
    static const std::array<std::string, 3> headings = {
        "                           Y  D P S  R P C  R P  R P B  P K  P K",
        "                           R  U W P  U A A  B B  D D L  N I  R R",
        "PO Name                    S  R R D  N S T  K K  F F Z  T K  T T"};
    return headings;
}

std::string rosterLine(const leaguefiles::PlayerRecord& player) {
    // Roster lines start with a blank and, unlike the other lists, show the name without the
    // injury.
    std::string name(1, ' ');
    name.append(player.position())
        .append(" ")
        .append(player.firstName())
        .append(" ")
        .append(player.lastName());
    return fitted(name, 25) + rightAligned(player.years(), 3) + " " +
           ratingColumns(std::string(player.ratingsText()), {3, 6, 8, 11, 13}, true);
}

const std::array<std::string, 3>& tradeHeadings() {
    static const std::array<std::string, 3> headings = {
        "                             N   Y D P S  R P C  R P  R P B  P K  P K",
        "                             U   R U W P  U A A  B B  D D L  N I  R R",
        "Team Player                  M   S R R D  N S T  K K  F F Z  T K  T T"};
    return headings;
}

std::string tradeLine(const std::string& code, const leaguefiles::PlayerRecord& player) {
    std::string upperCode = code;
    for (char& c : upperCode)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return fitted(upperCode, 5) + fitted(player.firstName() + " " + player.lastName(), 21) +
           rightAligned(player.number(), 4) + rightAligned(player.years(), 4) +
           ratingColumns(ratingDigits(player), {3, 6, 8, 11, 13}, true);
}

}  // namespace rosterdesk
