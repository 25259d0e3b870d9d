/*
 * Tests the week display over fixture leagues in a temporary directory. The fixture class reopens
 * the league and a WeekDisplay on every open() and records each message shown; tests enter results
 * or play whole seasons before opening. They check the week shown, which lines can be chosen, and
 * stepping to prior and future weeks. They also cover how reaching the postseason, an unwritable
 * schedule, an unready round, a finished championship, a completed season and an unknown team are
 * handled.
 */
#include "gameday/season/week_display.h"

#include <gtest/gtest.h>

#include "gameday/season/game_choice.h"
#include "gameday/season/postseason.h"
#include "gameday/season/tests/league_fixture.h"
#include "leaguefiles/error.h"
#include "leaguefiles/file_io.h"
#include "leaguefiles/record_file.h"

namespace season {
namespace {

using namespace season::testing;
using Message = std::pair<std::string, std::string>;

class WeekDisplayTest : public ::testing::Test {
protected:
    // Each call returns a callback that appends (text, title) pairs to messages.
    ShowMessage recorder() {
        return [this](const std::string& text, const std::string& title) {
            messages.emplace_back(text, title);
        };
    }
    // Reopens the league from disk on every call, so a later call sees what an earlier one wrote.
    std::optional<WeekDisplay> open() {
        league = openSeasonLeague(dir.path());
        return openWeekDisplay(league, recorder(), random);
    }
    int record(int week, int slot) const {
        return leaguefiles::scheduleRecordNumber(week, slot, teams);
    }
    // Enters a 10-13 result in each of the week's teams / 2 slots.
    void playWeek(int week) {
        for (int g = 1; g <= teams / 2; ++g) enterResult(dir.path(), record(week, g), 10, 13);
    }

    // record() and playWeek() read teams, so a test changing it must do so before writing the
    // league.
    int teams = 8;
    TempDir dir;
    SeasonLeague league;
    // A seeded generator passed to openWeekDisplay and to the week steps.
    leaguefiles::Random random{7};
    std::vector<Message> messages;
};

TEST_F(WeekDisplayTest, ShowsFirstWeekWithAGameAndStepsBackAndForth) {
    writeFixtureLeague(dir.path(), teams, 3);
    for (int w = 1; w <= 3; ++w) playWeek(w);
    enterResult(dir.path(), record(4, 1), 21, 14);
    enterResult(dir.path(), record(4, 3), 3, 3);

    std::optional<WeekDisplay> d = open();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->week, 4);
    EXPECT_EQ(d->view.caption, "Test League Season # 3");
    EXPECT_EQ(d->view.heading, "WEEK  4");
    EXPECT_FALSE(d->view.lines[0].selectable);
    EXPECT_TRUE(d->view.lines[1].selectable);
    EXPECT_FALSE(d->view.lines[2].selectable);
    EXPECT_TRUE(weekButtonsShown(league, *d));

    std::optional<GameChoice> next = chooseNextGame(league, *d);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->record, record(4, 2));
    const leaguefiles::ScheduleRecord picked = readSchedule(dir.path())[record(4, 2) - 1];
    EXPECT_EQ(next->visitorTeam, picked.visitor());
    EXPECT_EQ(next->homeTeam, picked.home());
    EXPECT_EQ(next->visitorName, fixtureNickname(picked.visitor()));
    EXPECT_EQ(next->week, 4);
    EXPECT_EQ(next->gameType, RegularSeasonGame);
    EXPECT_FALSE(next->exhibition);

    // Week 3 is fully played: no line is selectable, and neither choice returns a game.
    showPriorWeek(league, *d, recorder(), random);
    EXPECT_EQ(d->week, 3);
    for (const GameLine& line : d->view.lines) EXPECT_FALSE(line.selectable) << line.text;
    EXPECT_FALSE(chooseNextGame(league, *d));
    EXPECT_FALSE(chooseGame(league, *d, 1));
    // Five more steps back stop at week 1.
    for (int i = 0; i < 5; ++i) showPriorWeek(league, *d, recorder(), random);
    EXPECT_EQ(d->week, 1);

    // From week 13 the first step reaches 14 and the second stays there; the unplayed slot 4 of
    // week 14 can still be chosen.
    d->week = 13;
    showFutureWeek(league, *d, recorder(), random);
    showFutureWeek(league, *d, recorder(), random);  // at week W nothing happens
    EXPECT_EQ(d->week, 14);
    EXPECT_EQ(d->view.heading, "WEEK  14");
    std::optional<GameChoice> late = chooseGame(league, *d, 4);
    ASSERT_TRUE(late);
    EXPECT_EQ(late->record, record(14, 4));
    EXPECT_TRUE(messages.empty());
}

// After a played regular season, the first open sets up the first round: it shows the setting-up
// message, opens week 15 with the championship heading and slot 2 next, and writes league state 1.
TEST_F(WeekDisplayTest, PastTheRegularSeasonSetsUpTheFirstRoundOnce) {
    writeFixtureLeague(dir.path(), teams);
    leaguefiles::Random results{11};
    playRegularSeason(dir.path(), results);

    std::optional<WeekDisplay> d = open();
    ASSERT_TRUE(d);
    EXPECT_EQ(messages, (std::vector<Message>{{"Setting Up Postseason", "KRO"}}));
    EXPECT_EQ(d->week, 15);
    EXPECT_EQ(d->view.heading, "STELLAR BOWL");
    EXPECT_EQ(d->gameType, ChampionshipGame);
    EXPECT_FALSE(weekButtonsShown(league, *d));
    EXPECT_EQ(nextGameSlot(d->view), 2);
    EXPECT_EQ(leaguefiles::readLines(fixtureFile(dir.path(), "lge")).at(0),
              "1,1,\"Test League\",8,14,2,4");
    EXPECT_EQ(league.league.state, 1);

    // A later run finds the round set up and the season under way from week W.
    const std::string schedule = leaguefiles::readFile(fixtureFile(dir.path(), "sch"));
    messages.clear();
    std::optional<WeekDisplay> again = open();
    ASSERT_TRUE(again);
    // The second open shows no message and leaves the schedule file byte for byte.
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(again->week, 15);
    EXPECT_EQ(again->view.lines[1].text, d->view.lines[1].text);
    EXPECT_EQ(leaguefiles::readFile(fixtureFile(dir.path(), "sch")), schedule);
}

// Entering the postseason and setting up its first round are one change: a schedule
// that cannot be written leaves the league file at the regular season too.
TEST_F(WeekDisplayTest, FirstRoundThatCannotBeWrittenLeavesTheRegularSeason) {
    writeFixtureLeague(dir.path(), teams);
    leaguefiles::Random results{11};
    playRegularSeason(dir.path(), results);
    const std::filesystem::path sch = fixtureFile(dir.path(), "sch");
    const auto perms = std::filesystem::status(sch).permissions();
    // With the schedule read-only, open throws and both the league file and the schedule stay as
    // they were; once the bits are restored, the same open succeeds.
    std::filesystem::permissions(sch, std::filesystem::perms::owner_read);
    const std::string leagueFile = leaguefiles::readFile(fixtureFile(dir.path(), "lge"));
    const std::string schedule = leaguefiles::readFile(sch);
    EXPECT_THROW(open(), leaguefiles::FileError);
    EXPECT_EQ(leaguefiles::readFile(fixtureFile(dir.path(), "lge")), leagueFile);
    EXPECT_EQ(leaguefiles::readFile(sch), schedule);

    std::filesystem::permissions(sch, perms);
    std::optional<WeekDisplay> d = open();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->week, 15);
    EXPECT_EQ(league.league.state, 1);
}

TEST_F(WeekDisplayTest, RoundBuiltOnAnUnplayedGameIsNotSetUp) {
    // Set before the league is written, so record() numbers slots for sixteen teams.
    teams = 16;
    writeFixtureLeague(dir.path(), teams);
    leaguefiles::Random results{5};
    playRegularSeason(dir.path(), results);
    ASSERT_TRUE(open());
    // Conference 1's game is played; conference 2's slot has lost its game.
    enterResult(dir.path(), record(17, 2), 20, 27);
    std::vector<leaguefiles::ScheduleRecord> s = readSchedule(dir.path());
    // Slot 6 of week 17 is emptied to teams 0 and 0, so no game is offered and record(18, 1) stays
    // unplayed with status '-'.
    s[record(17, 6) - 1] = leaguefiles::ScheduleRecord::make('-', 0, 0, 0, 0);
    writeSchedule(dir.path(), s);

    messages.clear();
    std::optional<WeekDisplay> d = open();
    ASSERT_TRUE(d);
    EXPECT_EQ(messages, (std::vector<Message>{{RoundNotReadyText, "KRO"}}));
    EXPECT_EQ(nextGameSlot(d->view), 0);
    EXPECT_EQ(readSchedule(dir.path())[record(18, 1) - 1].status(), '-');
}

TEST_F(WeekDisplayTest, EightTeamsPastTheChampionshipWriteNothingMoreAndEnd) {
    writeFixtureLeague(dir.path(), teams);
    leaguefiles::Random results{3};
    playRegularSeason(dir.path(), results);
    ASSERT_TRUE(open());
    // Once the week-15 game is played, open shows the season-complete message, moves to week 19
    // and writes nothing.
    enterResult(dir.path(), record(15, 2), 17, 20);
    const std::string schedule = leaguefiles::readFile(fixtureFile(dir.path(), "sch"));

    messages.clear();
    std::optional<WeekDisplay> d = open();
    ASSERT_TRUE(d);
    EXPECT_EQ(messages, (std::vector<Message>{{"The season is complete!", "KRO"}}));
    EXPECT_EQ(d->week, 19);
    EXPECT_EQ(d->gameType, PlayoffGame);
    EXPECT_EQ(nextGameSlot(d->view), 0);
    EXPECT_EQ(leaguefiles::readFile(fixtureFile(dir.path(), "sch")), schedule);
}

TEST_F(WeekDisplayTest, CompleteSeasonOffersNoGame) {
    writeFixtureLeague(dir.path(), teams);
    leaguefiles::League l = leaguefiles::readLeague(fixtureFile(dir.path(), "lge"));
    // With league state 2, open returns no display, and its message is titled with the league
    // name.
    l.state = 2;
    leaguefiles::writeLeagueCommaForm(fixtureFile(dir.path(), "lge"), l);
    EXPECT_FALSE(open());
    EXPECT_EQ(messages, (std::vector<Message>{{"The season is complete!", "Test League"}}));
}

TEST_F(WeekDisplayTest, ScheduleNamingAnUnknownTeamIsReported) {
    writeFixtureLeague(dir.path(), teams);
    std::vector<leaguefiles::ScheduleRecord> s = readSchedule(dir.path());
    // Slot 3 pairs team 3 with team 40 in an eight-team league, so opening throws FileError.
    s[2] = leaguefiles::ScheduleRecord::make('-', 3, 40, 0, 0);
    writeSchedule(dir.path(), s);
    EXPECT_THROW(open(), leaguefiles::FileError);
}

}  // namespace
}  // namespace season
