/*
 * Tests the 628-byte team record. The first test builds a golden image by hand from byte offsets
 * and compares it with what the setters write: city 0, nickname 15, code 30, stadium 34, coach 54,
 * settings 74, own statistics from 94, opponents' statistics from 296, head-to-head records from
 * 498 and points from 564. The other tests check the settings digits, an unfilled record, the
 * new-season reset and the 16-bit range.
 */
#include "leaguefiles/team_record.h"

#include <gtest/gtest.h>

#include "golden.h"
#include "leaguefiles/error.h"
#include "leaguefiles/stat_index.h"

TEST(TeamRecord, BytesFollowTheFieldOffsets) {
    leaguefiles::TeamRecord t;
    t.bytes.fill(0xAB);  // bytes no field names must survive
    t.setCity("Port Halden");
    t.setNickname("Breakers of the North");  // cut to 15
    t.setCode("ab");
    t.setStadium("Harbor Field");
    t.setCoach("M. Osei");
    t.setSettings("213212");
    t.resetForNewLeague();
    t.setOwn(leaguefiles::stat::Wins, 3);
    t.setOpp(leaguefiles::stat::Wins, 1);
    t.setOwn(leaguefiles::stat::SackYardsLost, -45);
    t.setH2hRecord(7, 200);
    t.setH2hPoints(7, -3);

    Golden<628> g;
    g.bytes.fill(0xAB);
    g.text(0, 15, "Port Halden").text(15, 15, "Breakers of the").text(30, 4, "AB");
    g.text(34, 20, "Harbor Field").text(54, 20, "M. Osei").text(74, 18, "213212");
    // Statistic i sits at 92 + 2i for the team and at 294 + 2i for its opponents, so statistic 1
    // starts at 94 and statistic 100 ends at 293. After resetForNewLeague the max-type statistics
    // read -999 and the rest read 0.
    for (int i = 1; i <= 100; ++i) {
        const int v = leaguefiles::stat::isMaxType(i) ? -999 : 0;
        g.i16(92 + 2 * i, v).i16(294 + 2 * i, v);
    }
    // Opponent k's record sits at 496 + 2k and its points at 562 + 2k. For k = 32 the points end
    // at byte 627, the last byte of the record.
    for (int k = 1; k <= 32; ++k) g.i16(496 + 2 * k, 0).i16(562 + 2 * k, 0);
    g.i16(92 + 2 * 99, 3).i16(294 + 2 * 99, 1).i16(92 + 2 * 16, -45);
    g.i16(496 + 2 * 7, 200).i16(562 + 2 * 7, -3);
    EXPECT_EQ(t.bytes, g.bytes);

    EXPECT_EQ(t.nickname(), "Breakers of the");
    EXPECT_EQ(t.code(), "AB");
    EXPECT_EQ(t.own(leaguefiles::stat::LongestRush), leaguefiles::stat::None);
    EXPECT_EQ(t.own(leaguefiles::stat::SackYardsLost), -45);
    EXPECT_EQ(t.h2hPoints(7), -3);
    // The settings field is 18 bytes wide and is padded with blanks.
    EXPECT_EQ(t.settings(), "213212            ");
}

TEST(TeamRecord, SettingDigitsReadBlankAsZero) {
    leaguefiles::TeamRecord t;
    t.setSettings("3 x9");
    EXPECT_EQ(t.setting(1), 3);
    EXPECT_EQ(t.setting(2), 0);
    EXPECT_EQ(t.setting(3), 0);
    EXPECT_EQ(t.setting(4), 9);
    t.setSetting(6, 2);
    EXPECT_EQ(t.settings().substr(0, 6), "3 x9 2");
}

TEST(TeamRecord, UnfilledImageReadsEmptyTexts) {
    const leaguefiles::TeamRecord t;
    EXPECT_EQ(t.city(), "");
    EXPECT_EQ(t.code(), "");
    EXPECT_EQ(t.setting(1), 0);
}

// A new season clears the max-type statistics to 0, not to the -999 that a new league gives them.
// The check own | opp is 0 only when both values are 0.
TEST(TeamRecord, NewSeasonClearsMaximaToZero) {
    leaguefiles::TeamRecord t;
    t.resetForNewLeague();
    t.setOwn(leaguefiles::stat::Points, 240);
    t.setH2hRecord(32, 402);
    t.resetForNewSeason();
    for (int i = 1; i <= 100; ++i) EXPECT_EQ(t.own(i) | t.opp(i), 0) << i;
    EXPECT_EQ(t.h2hRecord(32), 0);
}

TEST(TeamRecord, ValueOutsideSixteenBitsIsRefusedNotWrapped) {
    leaguefiles::TeamRecord t;
    t.setOwn(leaguefiles::stat::PassingYards, 32767);
    EXPECT_THROW(t.setOwn(leaguefiles::stat::PassingYards, 32768), leaguefiles::FileError);
    EXPECT_THROW(t.setOpp(leaguefiles::stat::RushYards, -32769), leaguefiles::FileError);
    EXPECT_EQ(t.own(leaguefiles::stat::PassingYards), 32767);
    EXPECT_EQ(t.opp(leaguefiles::stat::RushYards), 0);
    // Statistic numbers run from 1 to 100, so 101 is out of range.
    EXPECT_THROW(t.own(101), std::out_of_range);
}
