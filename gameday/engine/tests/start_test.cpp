// The start of a game: sides and rosters from the records, the weather from
// the home side's settings, and the welcome.
#include "gameday/engine/game.h"
#include "gameday/engine/tests/engine_fixture.h"

namespace {

// Builds the fixture's setup with the given home settings and week, then starts a game whose every
// draw comes from `draws` in order. The remaining-draw check makes a planned draw that goes unused
// fail the test, so each caller must list exactly the draws the start takes.
engine::GameState started(const char* homeSettings, int week,
                          std::vector<leaguefiles::PlannedDraw> draws) {
    engine::GameSetup setup = enginetest::setup();
    setup.team[engine::kHome].setSettings(homeSettings);
    setup.week = week;
    engine::GameState g;
    leaguefiles::Random rnd = leaguefiles::Random::scripted(std::move(draws));
    engine::startGame(g, setup, rnd);
    EXPECT_EQ(rnd.remaining(), 0u);
    return g;
}

TEST(Start, IndoorsIsSeventyDegreesWithoutWindOrRain) {
    for (int week : {1, 9, 16}) {
        // With an empty draw list and the remaining check, this also shows that an indoor start
        // takes no draw at all, whatever the week.
        const engine::GameState g = started("351113", week, {});
        EXPECT_EQ(g.weather.temperature, 70);
        EXPECT_EQ(g.weather.windText, "No Wind");
        EXPECT_EQ(g.weather.precipitationText, "Clear");
        // 1300 is the same range a start without rain gets below (1300 - 100 * 0).
        EXPECT_EQ(g.fumbleRange, 1300);
    }
}

TEST(Start, WindyAndRainyHomeSettingsBringWindAndRainMoreOften) {
    // Temperature class 3 in week 9: band 3 + 1..4. A wind draw of 3 out of 8 is
    // wind for a windy stadium (class 1) but calm for a calm one (class 3).
    struct Case {
        const char* settings;
        int wind, rain;
        const char *windText, *rainText;
        int temp;
    };
    const Case cases[] = {
        {"131122", 2, 2, "Strong Wind", "Heavy Rain", 60 + 5 - (2 + 2) * 2 * 3},
        {"133322", 0, 0, "No Wind", "Clear", 60 + 5},
    };
    for (const Case& c : cases) {
        // The range-8 and range-12 draws are doubled only for the case that expects wind and rain.
        // Since started() demands every draw be used, each case also fixes how many draws the
        // start takes for its settings.
        std::vector<leaguefiles::PlannedDraw> d = {{4, 1}, {8, 3}};
        if (c.wind) d.push_back({8, 3});
        d.push_back({12, 3});
        if (c.rain) d.push_back({12, 3});
        d.push_back({12, 5});
        const engine::GameState g = started(c.settings, 9, d);
        EXPECT_EQ(g.weather.windLevel, c.wind);
        EXPECT_EQ(g.weather.windText, c.windText);
        EXPECT_EQ(g.weather.precipitationText, c.rainText);
        EXPECT_EQ(g.weather.temperature, c.temp);
        // The wind level helps the visitor and counts against the home side by the same amount.
        EXPECT_EQ(g.side[engine::kVisitor].windFor, c.wind);
        EXPECT_EQ(g.side[engine::kHome].windFor, -c.wind);
        // Each rain level takes 100 from the fumble range: rain 2 gives 1300 - 200 = 1100.
        EXPECT_EQ(g.fumbleRange, 1300 - 100 * c.rain);
    }
}

TEST(Start, RainBelowThirtyThreeDegreesIsSnow) {
    // Class 5 (cold) late in the season: band 4 + 6 = 10, base 0.
    const engine::GameState g = started("151222", 17, {{6, 6}, {8, 8}, {12, 2}, {12, 12}, {12, 1}});
    EXPECT_EQ(g.weather.precipitation, 3);
    EXPECT_EQ(g.weather.precipitationText, "Snow");
    // Precipitation 3 gives 1300 - 300 = 1000, the same 100 per level as rain.
    EXPECT_EQ(g.fumbleRange, 1000);
}

TEST(Start, SidesAndRostersComeFromTheRecords) {
    engine::GameSetup setup = enginetest::setup();
    setup.players[engine::kHome][0].setInjury(2);  // QB1 hurt: down to the bottom of the group
    setup.team[engine::kVisitor].setSettings("221213");
    engine::GameState g;
    leaguefiles::Random rnd(4);
    engine::startGame(g, setup, rnd);
    EXPECT_EQ(g.side[1].name, "Comets");
    EXPECT_EQ(g.side[1].code, "EAS ");
    EXPECT_EQ(g.side[1].offensiveStyle, 1);
    EXPECT_EQ(g.side[1].defensiveStyle, 3);
    EXPECT_EQ(g.side[2].roster[1].name, "First1 Rangers1");
    EXPECT_EQ(g.side[2].depth[1], 2);
    EXPECT_EQ(g.side[2].depth[3], 1);
    // The side's long rush starts at the not-yet marker, while a player's long interception starts
    // at 0.
    EXPECT_EQ(g.side[2].stats[engine::stat::LongRush], engine::kNotYet);
    EXPECT_EQ(g.side[2].roster[5].stats[engine::stat::LongInterception], 0);
    EXPECT_TRUE(g.kickoffPending);
}

// A state that has played a whole game, restarted from the records, must equal a state started
// fresh. A copy of that state, started from sides already built, must equal it too.
TEST(Start, AStateThatPlayedAGameAndPreparedSidesStartAsAFreshStateFromTheRecords) {
    engine::GameSetup setup = enginetest::setup();
    setup.players[engine::kHome][0].setInjury(2);
    setup.team[engine::kHome].setSettings("131122");
    setup.gameType = 1;
    const auto startedFrom = [](engine::GameState& g, const engine::GameSetup& s) {
        leaguefiles::Random rnd(5);
        engine::startGame(g, s, rnd);
        g.spareLines.clear();  // buffers kept from the game before
    };
    engine::GameState fresh;
    startedFrom(fresh, setup);

    // The game before: other teams in another stadium, with a position and an injury of the
    // same lengths but other texts, its event lines and a missed field goal.
    engine::GameSetup before = enginetest::setup();
    for (int k = engine::kVisitor; k <= engine::kHome; ++k) {
        before.team[k].setCity("Northam");
        before.team[k].setStadium("Old Park");
        before.players[k][0].setLastName("Other");
        before.players[k][2].setPosition("XB");
        before.players[k][2].setInjuryText("  40");
    }
    engine::GameState reused;
    leaguefiles::Random rnd(2);
    engine::AutoSeam seam;
    engine::playGame(reused, before, enginetest::tables(), rnd, seam);
    ASSERT_TRUE(reused.gameOver);
    // At least one missed field goal is required here, so the equality below shows the start
    // empties those lists.
    ASSERT_FALSE(reused.side[1].missedFieldGoals.empty() &&
                 reused.side[2].missedFieldGoals.empty());
    // Copied before the restart so the same played state can be tried again through the
    // prepared-sides path.
    engine::GameState second = reused;
    startedFrom(reused, setup);
    EXPECT_TRUE(reused == fresh);

    // Slot 0 stays unused, matching the nullptr in slot 0 of `prepared` below.
    std::array<engine::Side, 3> sides;
    for (int k = engine::kVisitor; k <= engine::kHome; ++k)
        engine::setTeam(sides[k], setup.teamNumber[k], setup.team[k], "", setup.players[k]);
    engine::GameSetup prepared = setup;
    // Emptying the team and player records leaves the prepared sides as the only source, so
    // equality with `fresh` shows they yield the same state.
    prepared.team = {};
    prepared.players = {};
    prepared.prepared = {nullptr, &sides[1], &sides[2]};
    startedFrom(second, prepared);
    EXPECT_TRUE(second == fresh);
}

TEST(Start, WelcomeNamesBothCoachesTheStadiumAndTheWeather) {
    // Keeps the last welcome title and text so the test can compare them after the game.
    struct Welcome : engine::AutoSeam {
        void welcome(const engine::GameState&, const std::string& t,
                     const std::string& text) override {
            title = t, body = text;
        }
        std::string title, body;
    } seam;
    engine::GameSetup setup = enginetest::setup();
    setup.team[engine::kHome].setSettings("351122");
    engine::GameState g;
    leaguefiles::Random rnd(4);
    engine::playGame(g, setup, enginetest::tables(), rnd, seam);
    EXPECT_EQ(seam.title, "KRO Scoreboard - Easton at Weston");
    EXPECT_EQ(seam.body,
              "Bob Coach of the Weston Rangers\r\n welcomes \r\nAnn Coach of the Easton Comets\r\n"
              " to Field of Tests.\r\nToday's Weather: Clear, No Wind.\r\nTemperature: 70\xB0 F");
}

}  // namespace
