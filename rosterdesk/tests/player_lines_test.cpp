/*
 * Checks the fixed-column text built for one player in four places: the player list, the
 * depth-chart label, the printed roster and the trade list. The `halfback` helper builds one known
 * record, and `columns` picks characters at 1-based positions so that values can be matched
 * against the letters of the heading rows above them.
 */
#include "rosterdesk/player_lines.h"

#include <gtest/gtest.h>

namespace {

leaguefiles::PlayerRecord halfback(const char* injury) {
    leaguefiles::PlayerRecord p;
    p.setPosition("HB");
    p.setFirstName("Joe");
    p.setLastName("Smith");
    p.setNumber(27);
    p.setYears(12);
    p.setRatingsText("1234501234501234");
    p.setInjuryText(injury);
    return p;
}

// The characters at 1-based columns of a line.
std::string columns(const std::string& line, std::initializer_list<int> cols) {
    std::string out;
    // Columns past the end of the line come back as '~', so a short line fails the comparison
    // instead of reading out of range.
    for (int c : cols) out += c <= int(line.size()) ? line[c - 1] : '~';
    return out;
}

TEST(PlayerLines, PlayerListLineUnderItsHeadings) {
    // The slot argument 3 becomes "HB3", and injury text "3   " is shown as "(3)".
    const std::string line = rosterdesk::playerListLine(halfback("3   "), 3);
    EXPECT_EQ(line, "HB3 Joe Smith (3)              12  1 2 3  4 5 0  1 2  3 4 5  0 1  2 3");
    const auto& headings = rosterdesk::playerListHeadings();
    // Years' last digit, then the fifteen ratings, each under its heading column.
    const auto cols = {33, 36, 38, 40, 43, 45, 47, 50, 52, 55, 57, 59, 62, 64, 67, 69};
    EXPECT_EQ(columns(line, cols), "2123450123450123");
    EXPECT_EQ(columns(headings[2], cols), "SRRDNSTKKFFZTKTT");
    // The heading row and the data line have equal length, so every column lines up.
    EXPECT_EQ(headings[2].size(), line.size());
}

TEST(PlayerLines, NamesAreCutAndInjuryShownOnlyWhenAboveZero) {
    leaguefiles::PlayerRecord p = halfback("0   ");
    p.setFirstName("Maximilian");
    p.setLastName("Throckmort");
    // Both names are ten characters long, and they fill their columns without spilling into the
    // years.
    EXPECT_EQ(rosterdesk::playerListLine(p, 1).substr(0, 33), "HB1 Maximilian Throckmort      12");
    EXPECT_EQ(rosterdesk::depthChartLabel(p), "HB Maximilian Throckmort");
    p.setInjuryText("    ");
    // Blank injury text, like "0   ", shows no bracket.
    EXPECT_EQ(rosterdesk::depthChartLabel(p), "HB Maximilian Throckmort");
    p.setInjuryText(" 14");
    EXPECT_EQ(rosterdesk::depthChartLabel(p), "HB Maximilian Throckmort (14)");
    // In the list line the injury "(14" is cut at the column just before the years.
    EXPECT_EQ(rosterdesk::playerListLine(p, 1).substr(0, 33), "HB1 Maximilian Throckmort (14  12");
}

TEST(PlayerLines, RosterLineShowsAllSixteenCharactersWithDots) {
    const std::string line = rosterdesk::rosterLine(halfback("3   "));
    EXPECT_EQ(line, " HB Joe Smith             12  1 2 3  4 5 .  1 2  3 4 5  . 1  2 3 4");
    const auto cols = {28, 31, 33, 35, 38, 40, 42, 45, 47, 50, 52, 54, 57, 59, 62, 64, 66};
    EXPECT_EQ(columns(line, cols),
              "2"
              "12345.12345.1234");
    // Only 16 columns are compared with the headings; the seventeenth, the sixteenth rating
    // character, is left out.
    EXPECT_EQ(columns(rosterdesk::rosterHeadings()[2], cols).substr(0, 16), "SRRDNSTKKFFZTKTT");
}

TEST(PlayerLines, TradeLineCodeNameNumberYearsRatings) {
    // The lower-case code "t3  " is shown upper-cased, followed by the name, number 27, years 12
    // and fifteen ratings.
    const std::string line = rosterdesk::tradeLine("t3  ", halfback("3   "));
    EXPECT_EQ(line, "T3   Joe Smith              27  12 1 2 3  4 5 .  1 2  3 4 5  . 1  2 3");
    const auto cols = {30, 34, 36, 38, 40, 43, 45, 47, 50, 52, 55, 57, 59, 62, 64, 67, 69};
    EXPECT_EQ(columns(line, cols),
              "72"
              "12345.12345.123");
    EXPECT_EQ(columns(rosterdesk::tradeHeadings()[2], cols), "MSRRDNSTKKFFZTKTT");
}

}  // namespace
