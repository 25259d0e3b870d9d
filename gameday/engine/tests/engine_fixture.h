// A game state at kickoff-free first and ten, a seam that records what it was
// shown, and single routines run against planned draws.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gameday/engine/routines.h"
#include "gameday/engine/tests/test_tables.h"

namespace enginetest {

class RecordingSeam : public engine::AutoSeam {
public:
    void message(const std::string& text, const std::string&) override { messages.push_back(text); }
    void clearPlayText(const engine::GameState&) override { ++clears; }
    bool penaltyChoice(const engine::GameState&, const engine::PenaltyView& v) override {
        penalties.push_back(v);
        return humanAccepts.value_or(v.showAccept);
    }
    engine::ConversionAnswer conversionForm(const engine::GameState&,
                                            const engine::ConversionView& v) override {
        conversions.push_back(v);
        return {v.preselected, false};
    }
    std::vector<std::string> messages;
    std::vector<engine::PenaltyView> penalties;
    std::vector<engine::ConversionView> conversions;
    std::optional<bool> humanAccepts;
    int clears = 0;
};

class EngineTest : public testing::Test {
protected:
    EngineTest() {
        leaguefiles::Random r(1);
        engine::startGame(s, setup(), r);
        engine::fillRunPlayWeights(s);
        s.coachControl = 3;
        s.kickoffPending = false;
        s.offense = engine::kVisitor;
        s.defense = engine::kHome;
        s.openingReceiver = engine::kVisitor;  // the opening toss is made: a half can end in a test
        s.weather.temperature = 70;
        s.weather.precipitation = 0;
        s.weather.surface = 1;
        s.fumbleRange = 1300;
        s.side[1].windFor = s.side[2].windFor = 0;
        s.ballOn = 35;
        s.yardsToGoal = 65;
        s.secondsLeft = 600;
    }

    // Runs f with exactly the planned draws (uniform(n) = value; n = 0 a unit()).
    void run(std::vector<leaguefiles::PlannedDraw> draws,
             const std::function<void(engine::Game&)>& f) {
        leaguefiles::Random rnd = leaguefiles::Random::scripted(std::move(draws));
        engine::Game g{s, tables(), rnd, seam};
        f(g);
        EXPECT_EQ(rnd.remaining(), 0u) << "planned draws left unused";
    }

    // A call applied as if typed, with the computer's defence "605" (base 4-3, Pass).
    void call(const std::string& offence, const std::string& defence = "605") {
        engine::resetPlay(s);
        run({}, [&](engine::Game& g) {
            ASSERT_TRUE(engine::applyOffensiveCall(g, offence)) << offence;
            ASSERT_TRUE(engine::applyDefensiveCall(g, defence)) << defence;
        });
    }

    engine::GameState s;
    RecordingSeam seam;
};

}  // namespace enginetest
