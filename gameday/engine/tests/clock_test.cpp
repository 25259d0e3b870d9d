// Down and distance, the clock, the two-minute warning, quarters and
// overtime, and injuries with the depth order.
#include "gameday/engine/tests/engine_fixture.h"

namespace {

using enginetest::EngineTest;
using Draws = std::vector<leaguefiles::PlannedDraw>;

TEST_F(EngineTest, TwoMinuteWarningStopsTheClockAtTwoMinutes) {
    struct Case {
        int left, seconds, huddle, after;
    };
    for (const Case c : {Case{125, 3, 31, 120}, Case{125, 7, 31, 118}, Case{127, 7, 31, 120}}) {
        SCOPED_TRACE(c.left);
        s.quarter = 4;
        s.secondsLeft = c.left;
        s.side[1].score = 7;  // the offence leads: no timeouts wanted
        s.coachControl = 1;
        seam.messages.clear();
        s.play.seconds = c.seconds;
        s.play.huddleSeconds = c.huddle;
        run({}, [](engine::Game& g) { engine::runClock(g); });
        EXPECT_EQ(s.secondsLeft, c.after);
        EXPECT_EQ(seam.messages, std::vector<std::string>{"TWO MINUTE WARNING"});
    }
}

TEST_F(EngineTest, TimeoutSavesTheHuddleButNotThePlay) {
    s.quarter = 4;
    s.secondsLeft = 100;
    s.side[2].score = 3;  // the computer offence trails
    s.play.seconds = 6;
    s.play.huddleSeconds = 31;
    run({}, [](engine::Game& g) { engine::runClock(g); });
    EXPECT_EQ(s.secondsLeft, 94);
    EXPECT_EQ(s.side[1].timeoutsUsed, 1);
    EXPECT_NE(s.events.back().find("Comets call TIMEOUT # 1"), std::string::npos);
}

TEST_F(EngineTest, FourthDownShortOfTheLineTurnsTheBallOver) {
    struct Case {
        int ballOn, toGo, yards, newBallOn, newToGo;
    };
    for (const Case c : {Case{62, 5, 2, 38, 10}, Case{95, 8, 2, 5, 10}, Case{5, 7, 1, 95, 5}}) {
        s.offense = 1, s.defense = 2;
        s.down = 4;
        s.ballOn = c.ballOn;
        s.yardsToGo = c.toGo;
        s.play = engine::Play{};
        s.play.yards = c.yards;
        run({}, [](engine::Game& g) { engine::downAndDistance(g); });
        EXPECT_EQ(s.offense, 2);
        EXPECT_EQ(s.ballOn, c.newBallOn);
        EXPECT_EQ(s.down, 1);
        EXPECT_EQ(s.yardsToGo, c.newToGo);
    }
}

TEST_F(EngineTest, EndOfRegulationAndOvertimePeriods) {
    struct Case {
        int quarter, gameType, visitor, home;
        int quarterAfter;
        bool over, kickoffPending;
    };
    const Case cases[] = {
        {4, 0, 7, 7, 5, false, true},   // level: overtime starts with a coin toss
        {4, 0, 10, 7, 4, true, false},  // decided in regulation
        {5, 0, 7, 7, 6, true, false},   // no second overtime period in the regular season
        {5, 1, 7, 7, 6, false, false},  // playoffs play on
        {5, 2, 7, 7, 6, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.quarter) + " " + std::to_string(c.gameType));
        s.quarter = c.quarter;
        s.gameType = c.gameType;
        s.side[1].score = c.visitor, s.side[2].score = c.home;
        s.secondsLeft = 5;
        s.gameOver = false, s.kickoffPending = false;
        s.weather.surface = 3;  // indoors: the temperature holds
        s.play.seconds = 9;
        s.play.huddleSeconds = 0;
        run({}, [](engine::Game& g) { engine::runClock(g); });
        EXPECT_EQ(s.quarter, c.quarterAfter);
        EXPECT_EQ(s.gameOver, c.over);
        EXPECT_EQ(s.kickoffPending, c.kickoffPending);
    }
}

TEST_F(EngineTest, AnOvertimeScoreEndsTheGameAtTheNextClockRun) {
    s.quarter = 5;
    s.gameType = 1;
    s.side[1].score = 10, s.side[2].score = 7;
    s.play.seconds = 4;
    run({}, [](engine::Game& g) { engine::runClock(g); });
    EXPECT_TRUE(s.gameOver);
}

TEST_F(EngineTest, InjuryLengthAndMoveToTheBottomOfTheGroup) {
    struct Case {
        int b, c, dur, quarters;
    };
    // b and c are drawn from the weights 128.. (total 257) and 144.. (total 202).
    for (const Case k : {Case{1, 1, 5, 1}, Case{257, 202, 0, 150}}) {
        SCOPED_TRACE(k.quarters);
        s.side[1].roster[1].ratings[1] = static_cast<int8_t>(k.dur);
        engine::setInjuryText(s.side[1].roster[1], "    ");
        engine::resetDepthCharts(s);
        call("1525");
        run({{260, 3}, {2, 1}, {11, 1}, {257, double(k.b)}, {202, double(k.c)}},
            [](engine::Game& g) { engine::injuryCheck(g); });
        EXPECT_EQ(engine::injuryQuarters(s.side[1].roster[1]), k.quarters);
        EXPECT_EQ(s.side[1].roster[1].quartersOut, k.quarters);
        EXPECT_EQ(s.side[1].depth[1], 2);
        EXPECT_EQ(s.side[1].depth[2], 3);
        EXPECT_EQ(s.side[1].depth[3], 1);
    }
}

TEST_F(EngineTest, AnInjuryOfTheGameCountsDownAtTheQuartersEnd) {
    engine::resetDepthCharts(s);
    engine::moveInjuredDown(s);  // nobody sits out at the start
    s.side[1].roster[1].ratings[1] = 5;
    call("1525");
    run({{260, 3}, {2, 1}, {11, 1}, {257, 1}, {202, 1}},
        [](engine::Game& g) { engine::injuryCheck(g); });
    ASSERT_EQ(s.side[1].roster[1].quartersOut, 1);
    engine::injuriesAtQuarterEnd(s);
    EXPECT_EQ(s.side[1].roster[1].injury, "   0");
    EXPECT_EQ(s.side[1].roster[1].quartersOut, 0);
    EXPECT_EQ(s.side[1].depth[1], 1);  // back at the top once his quarter is sat out
}

TEST_F(EngineTest, InjuredKickerKeepsHisSlot) {
    call("1525");
    s.side[1].lineup[5] = 49;
    run({{260, 1}, {2, 1}, {11, 5}, {257, 1}, {202, 1}},
        [](engine::Game& g) { engine::injuryCheck(g); });
    EXPECT_GT(engine::injuryQuarters(s.side[1].roster[49]), 0);
    EXPECT_EQ(s.side[1].depth[49], 49);
}

TEST_F(EngineTest, InjuriesCountDownByQuarterAndTheDepthChartResets) {
    engine::setInjuryText(s.side[2].roster[6], "1");
    engine::setInjuryText(s.side[2].roster[1], "3");
    engine::resetDepthCharts(s);
    engine::moveInjuredDown(s);
    EXPECT_EQ(s.side[2].depth[9], 6);  // HB1 sits at the bottom of the halfbacks
    EXPECT_EQ(s.side[2].depth[3], 1);
    engine::injuryCountdown(s);
    EXPECT_EQ(s.side[2].roster[6].injury, "   0");
    EXPECT_EQ(s.side[2].roster[1].injury, "   2");
    EXPECT_EQ(s.side[2].roster[1].quartersOut, 2);
    engine::resetDepthCharts(s);
    engine::moveInjuredDown(s);
    EXPECT_EQ(s.side[2].depth[6], 6);  // back in file order
    EXPECT_EQ(s.side[2].depth[3], 1);
}

TEST_F(EngineTest, AQuartersEndCountsDownAndOrdersTheDepthChartsAsTheStepsOneByOne) {
    // Injuries in several groups, some ending this quarter, some tied, a negative text next
    // to one ending (that group is left as it is), and a depth chart left out of roster
    // order by the quarter before.
    const std::pair<int, const char*> hurt[] = {{1, "   1"}, {2, "   3"}, {6, "2"},     {7, "   2"},
                                                {8, "  12"}, {34, "1"},   {40, "   5"}, {44, "1"},
                                                {45, "-1"},  {49, "   4"}};
    for (int sideNo = 1; sideNo <= 2; ++sideNo)
        for (const auto& [player, text] : hurt)
            engine::setInjuryText(s.side[sideNo].roster[player + sideNo - 1], text);
    engine::resetDepthCharts(s);
    engine::moveInjuredDown(s);
    std::swap(s.side[1].depth[10], s.side[1].depth[12]);
    engine::GameState steps = s;
    engine::injuryCountdown(steps);
    engine::resetDepthCharts(steps);
    engine::moveInjuredDown(steps);
    engine::injuriesAtQuarterEnd(s);
    for (int sideNo = 1; sideNo <= 2; ++sideNo) {
        SCOPED_TRACE(sideNo);
        EXPECT_EQ(s.side[sideNo].depth, steps.side[sideNo].depth);
        EXPECT_EQ(s.side[sideNo].injuriesWritten, steps.side[sideNo].injuriesWritten);
        for (int p = 1; p <= engine::kRosterSize; ++p) {
            EXPECT_EQ(s.side[sideNo].roster[p].injury, steps.side[sideNo].roster[p].injury);
            EXPECT_EQ(s.side[sideNo].roster[p].quartersOut,
                      steps.side[sideNo].roster[p].quartersOut);
        }
    }
    EXPECT_EQ(s.side[1].depth[9], 8);  // the halfback with 11 quarters left at the bottom
    EXPECT_EQ(s.side[1].depth[3], 2);
    EXPECT_EQ(s.side[2].depth[46], 46);
}

TEST_F(EngineTest, SubstitutionOnlyWithinAGroupAndBetweenEquallyFitPlayers) {
    EXPECT_TRUE(engine::substitute(s, 1, 1, 2));
    EXPECT_EQ(s.side[1].depth[1], 2);
    EXPECT_FALSE(engine::substitute(s, 1, 3, 4));    // QB3 and FB1
    EXPECT_FALSE(engine::substitute(s, 1, 49, 50));  // kicker and punter
    engine::setInjuryText(s.side[1].roster[3], "2");
    EXPECT_FALSE(engine::substitute(s, 1, 1, 3));  // a healthy and an injured quarterback
}

}  // namespace
