/*
 * Checks the season-close helpers: championText formats a ChampionshipResult with the winner named
 * first, championsWith places a champion line at its season's index, and closeSeason writes the
 * league file in comma form with state 2 and adds the champion.
 */
#include "gameday/season/season_close.h"

#include <gtest/gtest.h>

#include "gameday/season/tests/league_fixture.h"
#include "leaguefiles/file_io.h"
#include "leaguefiles/record_file.h"

namespace season {
namespace {

TEST(ChampionText, WinnerFirstWithOvertimeMarks) {
    struct Case {
        ChampionshipResult result;
        std::string text;
    };
    // The third and fourth fields are the scores of the second and first name passed to
    // championText: 17-24 and a 20-20 tie put the second name first, 31-10 the first; overtime
    // adds "(OT) " at quarter 5 and "(OT2) " at quarter 6.
    const Case cases[] = {
        {{1, 2, 17, 24, false, 4}, "Nova Bay Stars 24   Veltran City Comets 17"},
        {{1, 2, 31, 10, false, 4}, "Veltran City Comets 31   Nova Bay Stars 10"},
        {{1, 2, 20, 20, false, 4}, "Nova Bay Stars 20   Veltran City Comets 20"},
        {{1, 2, 23, 20, true, 5}, "Veltran City Comets 23   Nova Bay Stars 20  (OT) "},
        {{1, 2, 20, 26, true, 6}, "Nova Bay Stars 26   Veltran City Comets 20  (OT2) "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(championText("Veltran City Comets", "Nova Bay Stars", c.result), c.text);
}

TEST(ChampionsFile, ChampionLandsAtItsSeason) {
    std::vector<leaguefiles::ChampionRecord> first =
        championsWith(leaguefiles::initialChampions(), 1, "A 1   B 0");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].text(), "A 1   B 0");

    // Season 4 grows the list to four entries: season 1 is kept, and seasons 2 and 3 are filled
    // with NO CHAMPION.
    std::vector<leaguefiles::ChampionRecord> later = championsWith(first, 4, "C 7   D 3");
    ASSERT_EQ(later.size(), 4u);
    EXPECT_EQ(later[0].text(), "A 1   B 0");
    EXPECT_EQ(later[1].text(), "NO CHAMPION");
    EXPECT_EQ(later[3].text(), "C 7   D 3");

    // Text longer than 80 characters is cut to 80.
    const std::string longText(100, 'x');
    const leaguefiles::ChampionRecord cut = championsWith({}, 1, longText)[0];
    EXPECT_EQ(cut.text(), std::string(80, 'x'));
}

TEST(SeasonClose, WritesChampionAndStateTwoInCommaForm) {
    testing::TempDir dir;
    // The fixture league is at season 2, so its champion goes to index 1 after a NO CHAMPION at
    // index 0; result {3, 6, 14, 21} puts team 6 and its 21 first.
    testing::writeFixtureLeague(dir.path(), 8, 2);
    SeasonLeague lg = openSeasonLeague(dir.path());
    lg.league.state = 1;
    closeSeason(lg, {3, 6, 14, 21, false, 4});

    EXPECT_EQ(leaguefiles::readLines(testing::fixtureFile(dir.path(), "lge")).at(0),
              "2,2,\"Test League\",8,14,2,4");
    EXPECT_EQ(lg.league.state, 2);
    const auto champions =
        leaguefiles::readAll<leaguefiles::ChampionRecord>(testing::fixtureFile(dir.path(), "chm"));
    ASSERT_EQ(champions.size(), 2u);
    EXPECT_EQ(champions[0].text(), "NO CHAMPION");
    EXPECT_EQ(champions[1].text(), "City06 Team06 21   City03 Team03 14");
}

}  // namespace
}  // namespace season
