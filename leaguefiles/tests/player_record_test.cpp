/*
 * Checks the player record's fixed 220-byte layout and its accessors. Setters write text and
 * signed 16-bit numbers at fixed offsets. Readers trim blanks and padding and read non-digit
 * rating or injury characters as zero. The season reset sets maximum-type stats to -999 and blanks
 * the injury field. Golden builds the expected image field by field, so a changed offset shows up
 * as a byte mismatch.
 */
#include "leaguefiles/player_record.h"

#include <gtest/gtest.h>

#include "golden.h"
#include "leaguefiles/error.h"
#include "leaguefiles/stat_index.h"

TEST(PlayerRecord, BytesFollowTheFieldOffsets) {
    leaguefiles::PlayerRecord p;
    // Starting from 0xCD, a value no setter writes, makes any byte a setter leaves alone visible
    // in the comparison; the golden image starts the same way.
    p.bytes.fill(0xCD);
    p.setPosition("QB");
    p.setFirstName("Aurelio");
    p.setLastName("Vandermeulen");  // cut to 10
    p.setNumber(12);
    p.setYears(4);
    p.setRatings({3, 4, 2, 3, 5, 1, 0, 0, 0, 0, 0, 0, 0, 1, 2});
    p.resetForNewLeague();
    p.setStat(leaguefiles::stat::PassAttempts, 31);
    p.setStat(leaguefiles::stat::LongestPass, 64);
    p.setStat(leaguefiles::stat::SackYardsLost, -12);

    Golden<220> g;
    g.bytes.fill(0xCD);
    g.text(0, 2, "QB").text(2, 10, "Aurelio").text(12, 10, "Vandermeul");
    // Ratings are one digit each in a 16-byte text field, the fifteen digits followed by a blank;
    // the injury text at offset 54 reads "0" after the league reset.
    g.i16(22, 12).i16(24, 4).text(26, 16, "342351000000012 ").text(54, 4, "0");
    // The 80 stats are numbered from 1, stat i at offset 58 + 2 * i, so stat 1 sits at 60 and stat
    // 80 at 218, the record's last two bytes.
    for (int i = 1; i <= 80; ++i) g.i16(58 + 2 * i, 0);
    // For example, stat 9 lands at offset 76; a negative such as -12 is stored as a signed 16-bit
    // value.
    g.i16(58 + 2 * 9, 31).i16(58 + 2 * 14, 64).i16(58 + 2 * 16, -12);
    EXPECT_EQ(p.bytes, g.bytes);

    // The shown name joins the first name with the last name as stored, so the cut to 10
    // characters is visible here.
    EXPECT_EQ(p.displayName(), "Aurelio Vandermeul");
    // Ratings are read by 1-based position in the digit string; 5 appears only as the fifth digit,
    // so PAS must be the fifth rating.
    EXPECT_EQ(p.rating(leaguefiles::rating::PAS), 5);
    EXPECT_EQ(p.rating(leaguefiles::rating::KRT), 2);
    EXPECT_EQ(p.injuryText(), "0   ");
    EXPECT_EQ(p.stat(leaguefiles::stat::SackYardsLost), -12);
}

// In "5x 3" the 'x' and the blank read as 0; index 16 lies past the 15 ratings and throws instead
// of reading the trailing byte.
TEST(PlayerRecord, RatingsAndInjuryReadNonDigitsAsZero) {
    leaguefiles::PlayerRecord p;
    p.setRatingsText("5x 3");
    EXPECT_EQ(p.rating(1), 5);
    EXPECT_EQ(p.rating(2), 0);
    EXPECT_EQ(p.rating(3), 0);
    EXPECT_EQ(p.rating(4), 3);
    EXPECT_THROW(p.rating(16), std::out_of_range);

    struct Case {
        const char* text;
        int value;
    };
    for (const Case c : {Case{"    ", 0}, Case{"0   ", 0}, Case{"12  ", 12}, Case{" 3  ", 3}}) {
        p.setInjuryText(c.text);
        EXPECT_EQ(p.injury(), c.value) << c.text;
    }
    p.setInjury(7);
    // setInjury writes the number left-aligned and pads it with blanks to four characters.
    EXPECT_EQ(p.injuryText(), "7   ");
}

TEST(PlayerRecord, NewSeasonLeavesMaximaAtNoneAndInjuryBlank) {
    leaguefiles::PlayerRecord p;
    p.setStat(leaguefiles::stat::Tackles, 40);
    p.setInjury(3);
    p.resetForNewSeason();
    // After the new-season reset the injury text is all blanks, which still reads as injury 0.
    EXPECT_EQ(p.injuryText(), "    ");
    EXPECT_EQ(p.injury(), 0);
    for (int i = 1; i <= 80; ++i)
        EXPECT_EQ(p.stat(i), leaguefiles::stat::isMaxType(i) ? -999 : 0) << i;
    EXPECT_EQ(leaguefiles::stat::display(p.stat(leaguefiles::stat::LongestRush)), 0);
}

TEST(PlayerRecord, NamesAndCodes) {
    leaguefiles::PlayerRecord p;
    p.setFirstName("Jo");
    p.setLastName("Baptiste");
    EXPECT_EQ(p.displayName(), "Jo Baptiste");
    EXPECT_EQ(leaguefiles::rating::code(leaguefiles::rating::RDF), "RDF");
    EXPECT_EQ(leaguefiles::rating::label(leaguefiles::rating::RDF), "Run Defense");
    // Numbers are stored as signed 16 bits, so 40000 is refused with a FileError rather than
    // wrapped.
    EXPECT_THROW(p.setNumber(40000), leaguefiles::FileError);
}

TEST(PlayerRecord, DisplayNameLeavesNoStrayBlankOrPadding) {
    struct Case {
        const char* first;
        const char* last;
        const char* shown;
    };
    // Blanks around either part are trimmed, and a single blank joins the parts only when both are
    // non-empty.
    for (const Case c : {Case{"", "Baptiste", "Baptiste"}, Case{"Jo", "", "Jo"}, Case{"", "", ""},
                         Case{"  Jo  ", " Baptiste", "Jo Baptiste"},
                         Case{"Mary Ann", "De La Cruz", "Mary Ann De La Cruz"},
                         Case{"Maximilian", "Abercrombi", "Maximilian Abercrombi"},
                         Case{"J", "B", "J B"}, Case{"         J", "B         ", "J B"}}) {
        leaguefiles::PlayerRecord p;
        p.setFirstName(c.first);
        p.setLastName(c.last);
        EXPECT_EQ(p.displayName(), c.shown) << c.first << "|" << c.last;
    }
    leaguefiles::PlayerRecord blank;  // all NUL bytes, as a record nobody filled in
    EXPECT_EQ(blank.displayName(), "");
    EXPECT_EQ(blank.position(), "");
    // Byte 12 is the first byte of the last name, so a lone 'X' there among NUL bytes reads as the
    // last name "X".
    blank.bytes[12] = 'X';
    EXPECT_EQ(blank.displayName(), "X");
    std::string kept = "a longer name kept from before";
    // putDisplayName replaces the whole previous content of the caller's string rather than
    // appending to it.
    blank.putDisplayName(kept);
    EXPECT_EQ(kept, "X");
    // Byte 0 stays NUL and is dropped like padding, leaving "K".
    blank.bytes[1] = 'K';
    EXPECT_EQ(blank.position(), "K");
    blank.setPosition(" P");
    // positionView also drops the leading blank that setPosition stored.
    EXPECT_EQ(blank.positionView(), "P");
}
