// Event lines, scoring lines and the scoreboard's values.
#include "gameday/engine/texts.h"
#include "gameday/engine/tests/engine_fixture.h"

namespace {

using enginetest::EngineTest;

// The prefix holds the quarter with a sign place, the clock minutes right-aligned in two
// characters, the offense code padded or cut to four characters, and yards to goal right-aligned
// in three. "ABCD" fills the code field exactly.
TEST_F(EngineTest, EventLinePrefixAndJoinedTexts) {
    s.quarter = 1;
    s.secondsLeft = 14 * 60 + 5;
    s.side[1].code = "ABCD";
    s.yardsToGoal = 35;
    EXPECT_EQ(engine::eventPrefix(s), " 1  14:05  ABCD  35  ");
    s.side[1].code = "EAS ";
    // A negative clock shows 0:00. A yardage of 100 fills its three characters, so only the code's
    // own trailing blank separates the two fields.
    s.secondsLeft = -3;
    s.yardsToGoal = 100;
    EXPECT_EQ(engine::eventPrefix(s), " 1   0:00  EAS  100  ");
    // With the line closed, the first logText opens a new event line with the prefix, and the
    // later texts join it with ". ".
    s.eventLineOpen = false;
    run({}, [](engine::Game& g) {
        engine::logText(g, "Plunge vs Pass");
        engine::logText(g, "A Runner 3 yard run");
        engine::logText(g, "Tackle by A Tackler");
    });
    EXPECT_EQ(s.events.back(),
              " 1   0:00  EAS  100  Plunge vs Pass. A Runner 3 yard run. Tackle by A Tackler");
}

// sayText both joins the event line and copies its text into play.text, while logText only joins
// the line. Only the line's tail is compared, because its prefix depends on fixture state.
TEST_F(EngineTest, TextsOfSeveralPartsJoinTheEventLineAndThePlayTextKeepsItsOwn) {
    s.eventLineOpen = false;
    run({}, [](engine::Game& g) {
        engine::logText(g, {"Long Bomb", " vs ", "Prevent"});
        engine::sayText(g, {"A Receiver", " ", std::to_string(-4), " yard pass from ", "A Passer"});
        engine::logText(g, {"Tackle by ", "B"});
    });
    EXPECT_EQ(s.play.text, "A Receiver -4 yard pass from A Passer");
    const std::string& line = s.events.back();
    const std::string texts =
        "Long Bomb vs Prevent. A Receiver -4 yard pass from A Passer. Tackle by B";
    ASSERT_GE(line.size(), texts.size());
    EXPECT_EQ(line.substr(line.size() - texts.size()), texts);

    // A text longer than any play's.
    const std::string name(200, 'N');
    // Two 200-character names check that play.text is not cut to any length.
    run({}, [&](engine::Game& g) { engine::sayText(g, {name, " ", name, " yard run"}); });
    EXPECT_EQ(s.play.text, name + " " + name + " yard run");

    // A number part is written among the words, in the play text and the event line alike.
    run({}, [](engine::Game& g) {
        engine::sayText(g, {"A Receiver", engine::NumberText(" ", 12, " yard pass from "), "B"});
        // With the last argument true, the 7 gets a sign place. That yields two blanks after the
        // ". " separator, as the expectation shows.
        engine::logText(g, {engine::NumberText("", 7, " yard Punt Return", true)});
    });
    EXPECT_EQ(s.play.text, "A Receiver 12 yard pass from B");
    EXPECT_TRUE(s.events.back().ends_with(". A Receiver 12 yard pass from B.  7 yard Punt Return"));
}

// A game nobody reads makes no texts, yet keeps what its checks read of them: whether
// anything was said since "NO PLAY", and that the first score of overtime closes it.
TEST_F(EngineTest, AGameWithoutTextsKeepsWhatItsChecksRead) {
    // Events are off, yet sayText must still move the mark from NoPlay to Other. Quarter 5 is
    // overtime, so the scoring line must still close it.
    s.keepEvents = false;
    s.eventLineOpen = false;
    s.quarter = 5;
    s.play.textMark = engine::Play::Mark::NoPlay;
    run({}, [](engine::Game& g) {
        engine::sayText(g, {"A Runner", " 3 yard run"});
        engine::logText(g, "FIRST DOWN");
        engine::scoringLine(g, "A Runner 3 yard run TD ");
    });
    EXPECT_EQ(s.play.textMark, engine::Play::Mark::Other);
    EXPECT_TRUE(s.events.empty());
    EXPECT_TRUE(s.scoring.empty());
    EXPECT_TRUE(s.overtimeClosed);
}

// A scoring line is dropped only when at least two lines exist and the last equals it. So the
// first "a" is kept with 0 lines, the second with 1 line, and the third is dropped, leaving 2.
TEST_F(EngineTest, ScoringLinesDropRepeatsAndCloseOvertime) {
    run({}, [](engine::Game& g) {
        engine::scoringLine(g, "a");
        engine::scoringLine(g,
                            "a");  // the first repeat is kept: one line is not yet "more than one"
        engine::scoringLine(g, "a");
    });
    EXPECT_EQ(s.scoring.size(), 2u);
    // In overtime, "b" is recorded and closes overtime, so "c" is dropped, leaving 3 lines. The
    // points added afterwards leave the score at 0.
    s.quarter = 5;
    run({}, [](engine::Game& g) {
        engine::scoringLine(g, "b");
        engine::scoringLine(g, "c");
        engine::addPoints(g, 3);
    });
    EXPECT_EQ(s.scoring.size(), 3u);
    EXPECT_TRUE(s.overtimeClosed);
    EXPECT_EQ(s.side[1].score, 0);
}

// A blank goes before non-negative numbers, and a minus sign takes its place for negatives. The
// most negative int must print in full.
TEST(Texts, NumbersWithASignPlaceTheClockAndTheConversionCaption) {
    struct Case {
        int value;
        const char* signPlace;
    };
    for (const Case c : {Case{0, " 0"}, Case{7, " 7"}, Case{-3, "-3"}, Case{1234, " 1234"},
                         Case{-2147483647 - 1, "-2147483648"}})
        EXPECT_EQ(engine::signPlace(c.value), c.signPlace);
    struct Clock {
        int seconds;
        const char* text;
    };
    // clockText adds one leading blank. Minutes are not padded, seconds always take two digits,
    // and negative seconds show 0:00.
    for (const Clock c : {Clock{247, " 4:07"}, Clock{900, " 15:00"}, Clock{0, " 0:00"},
                          Clock{-5, " 0:00"}, Clock{59, " 0:59"}})
        EXPECT_EQ(engine::clockText(c.seconds), c.text);

    // Each name is followed directly by its score with a sign place, so a negative score touches
    // the name, as in "Rangers-2".
    engine::GameState s;
    s.side[1].name = "Comets";
    s.side[2].name = "Rangers";
    s.side[1].score = 14;
    s.side[2].score = -2;
    s.quarter = 4;
    s.secondsLeft = 607;
    EXPECT_EQ(engine::conversionCaption(s),
              "Comets 14   Rangers-2     Qtr: 4   Time Remaining: 10:07");
    s.secondsLeft = -1;
    EXPECT_EQ(engine::conversionCaption(s),
              "Comets 14   Rangers-2     Qtr: 4   Time Remaining: 0:00");
}

TEST_F(EngineTest, ScoreboardValues) {
    struct Case {
        int ballOn;
        const char* label;
    };
    // Below 50 the label names the offense's side, and above 50 it names the defense's side with
    // 100 - ballOn: 65 gives "Rangers  35", with Comets having the ball.
    for (const Case c : {Case{50, "midfield"}, Case{65, "Rangers  35"}, Case{5, "Comets  5"}}) {
        s.ballOn = c.ballOn;
        EXPECT_EQ(engine::scoreboardView(s).ballOn, c.label);
    }
    // Each label is the name, " * " for the side on offense (three blanks otherwise), then one '-'
    // per timeout left, padded to three. Two used gives "-  " and none used gives "---". A
    // positive windFor writes "WITH ".
    s.side[1].timeoutsUsed = 2;
    s.side[2].timeoutsUsed = 0;
    s.secondsLeft = 4 * 60 + 7;
    s.side[1].windFor = 1;
    s.weather.windText = "Light Wind";
    const engine::ScoreboardView v = engine::scoreboardView(s);
    EXPECT_EQ(v.visitorLabel, "Comets * -  ");
    EXPECT_EQ(v.homeLabel, "Rangers   ---");
    EXPECT_EQ(v.time, " 4:07");
    EXPECT_EQ(v.wind, "WITH Light Wind");
    s.secondsLeft = -1;
    EXPECT_EQ(engine::scoreboardView(s).time, " 0:00");
}

TEST(Ratings, ReadFromTheRecordWithSpeedAndKickingOneBetterOnTurf) {
    engine::GameSetup setup = enginetest::setup();
    // rating(s, 1, 1, k) reads character k of this text, counting from 1. The 'x' at position 2
    // and the blank at position 16 read 0. Ratings 3 and 13 gain one on surfaces 2 and 3.
    setup.players[1][0].setRatingsText("5x5555555555555 ");
    engine::GameState s;
    leaguefiles::Random rnd(1);
    engine::startGame(s, setup, rnd);
    for (int surface : {1, 2, 3}) {
        s.weather.surface = surface;
        const int bonus = surface == 1 ? 0 : 1;
        EXPECT_EQ(engine::rating(s, 1, 1, 3), 5 + bonus);
        EXPECT_EQ(engine::rating(s, 1, 1, 13), 5 + bonus);
        EXPECT_EQ(engine::rating(s, 1, 1, 1), 5);
        EXPECT_EQ(engine::rating(s, 1, 1, 2), 0);   // a non-digit
        EXPECT_EQ(engine::rating(s, 1, 1, 16), 0);  // the blank after the fifteen
    }
}

// Fourth down and 20 turns the ball over: ballOn becomes 100 - ballOn, and yardsToGo is 10 unless
// fewer yards are left to the goal. A ball on the 5 becomes 95, leaving 5 to go.
TEST_F(EngineTest, ChangeOfPossessionTurnsTheField) {
    for (auto [ballOn, toGo] : {std::pair{30, 10}, std::pair{5, 5}}) {
        s.ballOn = ballOn;
        s.offense = 1, s.defense = 2;
        s.down = 4, s.yardsToGo = 20;
        s.play = engine::Play{};
        run({}, [](engine::Game& g) { engine::downAndDistance(g); });
        EXPECT_EQ(s.ballOn, 100 - ballOn);
        EXPECT_EQ(s.yardsToGo, toGo);
    }
}

}  // namespace
