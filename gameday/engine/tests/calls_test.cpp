// Offensive and defensive calls: parsing, validation and line-ups, and the
// computer coaches' choices that the rules pin down.
#include <algorithm>
#include <array>
#include <functional>
#include <iterator>

#include "gameday/engine/draws.h"
#include "gameday/engine/tests/engine_fixture.h"

namespace {

using enginetest::EngineTest;

struct OffenceCase {
    const char* entry;
    int ballOn;
    bool valid;
    int carrier;  // player number of the ball carrier when valid
};

TEST_F(EngineTest, OffensiveCallsAreValidatedAndFindTheirCarrier) {
    const OffenceCase cases[] = {
        {"1525", 35, true, 6},   // End Run Left by HB 1 from FB1 HB1 WR1 WR2 TE1: place 3
        {"3850", 80, true, 11},  // Flag Right to WR 2 from formation 0
        {"3850", 81, false, 0},  // ... refused inside the 20
        {"1100", 35, true, 1},   // Plunge by the QB
        {"2100", 35, false, 0},  // Screen Right to the QB
        {"1700", 35, false, 0},  // Reverse Right by the QB
        {"1742", 35, true, 10},  // Reverse Right by WR 1 from formation 2: place 3
        {"1113", 35, true, 6},   // FB in formation 3 is HB1 in place 2
        {"2135", 35, true, 10},  // HB 2 in formation 5 is the player in place 4, WR1
        {"1110", 35, false, 0},  // no fullback in formation 0
        {"1910", 35, false, 0},  // option pass needs a back
        {"4111", 35, false, 0},  // no group 4
        {"1011", 35, false, 0},  // no play 0
        {"0111", 35, false, 0},  // no group 0
        {"3011", 35, false, 0},  // nor play 0 in a pass group
        {"11", 35, true, 1},     // missing digits read 0: QB plunge from formation 0
        {"2380", 35, true, 16},  // TE 1 from formation 0 (two tight ends): place 5
        {"2390", 35, true, 17},  // TE 2 there: place 6
        {"2392", 35, false, 0},  // no tight end in formation 2
        {"2362", 35, true, 12},  // WR 3 from formation 2 (four wide): place 5
        {"2372", 35, true, 13},  // WR 4 there: place 6
        {"2373", 35, false, 0},  // WR 4 only in formation 2
    };
    for (const OffenceCase& c : cases) {
        SCOPED_TRACE(c.entry);
        engine::resetPlay(s);
        s.ballOn = c.ballOn;
        bool valid = false;
        run({}, [&](engine::Game& g) { valid = engine::applyOffensiveCall(g, c.entry); });
        EXPECT_EQ(valid, c.valid);
        if (valid) {
            EXPECT_EQ(s.play.ballCarrier, c.carrier);
        }
    }
}

// The calls draw over running totals of their weight tables, made once; every draw must land
// where the plain weighted draw puts it, zero weights (equal totals) included, and with the
// first weight taken off (a base) where the plain draw has it 0.
TEST(CallDraws, DrawOverRunningTotalsLandsWhereTheWeightedDrawDoes) {
    const std::vector<std::vector<int>> tables = {
        {10, 10, 10, 10, 0, 0, 0, 0, 0},  // zeros at the end
        {0, 0, 0, 0, 10, 10, 10, 15, 15},  // zeros at the start
        {3, 0, 0, 5, 3, 5, 0, 3, 1, 1},
        {0, 7, 0, 0, 0, 0, 0, 0, 0, 2},
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 9},
        {40, 0, 0, 40, 0, 0, 20},  // fewer than nine: the plain count
        {5, 0, 0, 0},              // nothing left once the first is taken off
    };
    for (const std::vector<int>& w : tables) {
        const int n = static_cast<int>(w.size());
        std::vector<int> t(w.size());
        for (int i = 0, sum = 0; i < n; ++i) t[i] = sum += w[i];
        for (int r = 1; r <= t.back(); ++r) {
            SCOPED_TRACE(testing::Message() << "n " << n << " r " << r);
            leaguefiles::Random a = leaguefiles::Random::scripted({{t.back(), double(r)}});
            leaguefiles::Random b = leaguefiles::Random::scripted({{t.back(), double(r)}});
            EXPECT_EQ(engine::weightedRunning(a, t.data(), n), engine::weighted(b, w.data(), n));
        }
        std::vector<int> rest = w;
        rest[0] = 0;
        const int left = t.back() - w[0];
        for (int r = 1; r <= std::max(left, 1); ++r) {
            SCOPED_TRACE(testing::Message() << "n " << n << " base " << w[0] << " r " << r);
            std::vector<leaguefiles::PlannedDraw> plan;
            if (left > 0) plan.push_back({left, double(r)});
            leaguefiles::Random a = leaguefiles::Random::scripted(plan);
            leaguefiles::Random b = leaguefiles::Random::scripted(plan);
            EXPECT_EQ(engine::weightedRunning(a, t.data(), n, w[0]),
                      engine::weighted(b, rest.data(), n));
        }
    }
}

// Constant weight tables are drawn by where each draw lands, made once; every draw must land
// where the plain weighted draw puts it, with zero weights anywhere and with no weight at all.
template <size_t N, int Step = 1>
void expectLandingsAsWeighted(const std::array<int, N>& w) {
    const engine::Landings<64, Step> l = engine::landings<64, Step>(w);
    int total = 0;
    for (int x : w) total += x;
    for (int r = 1; r <= std::max(total, 1); ++r) {
        SCOPED_TRACE(testing::Message() << "n " << N << " total " << total << " r " << r);
        std::vector<leaguefiles::PlannedDraw> plan;
        if (total > 0) plan.push_back({total, double(r)});
        leaguefiles::Random a = leaguefiles::Random::scripted(plan);
        leaguefiles::Random b = leaguefiles::Random::scripted(plan);
        EXPECT_EQ(engine::weightedLanding(a, l), engine::weighted(b, w.data(), int(N)));
        EXPECT_EQ(a.remaining(), 0u);
    }
}
TEST(CallDraws, DrawByLandingsLandsWhereTheWeightedDrawDoes) {
    expectLandingsAsWeighted<9>({10, 10, 10, 10, 0, 0, 0, 0, 0});
    expectLandingsAsWeighted<9>({0, 0, 0, 0, 10, 10, 10, 15, 15});
    expectLandingsAsWeighted<10>({0, 1, 0, 0, 0, 0, 1, 0, 0, 0});
    expectLandingsAsWeighted<10>({3, 0, 0, 5, 3, 5, 0, 3, 1, 1});
    expectLandingsAsWeighted<3>({0, 0, 0});
    // weights in fives, kept by steps of five
    expectLandingsAsWeighted<9, 5>({0, 0, 0, 0, 10, 10, 10, 15, 15});
    expectLandingsAsWeighted<7, 5>({5, 20, 0, 5, 20, 0, 10});
    expectLandingsAsWeighted<3, 5>({0, 0, 0});
}

TEST_F(EngineTest, OffensiveLineupFollowsTheFormationAndDepthChart) {
    std::swap(s.side[1].depth[10], s.side[1].depth[11]);  // WR2 now first
    call("1525");
    const int expected[12] = {0, 1, 4, 6, 11, 10, 16, 25, 22, 19, 21, 24};
    for (int place = 1; place <= 11; ++place) EXPECT_EQ(s.side[1].lineup[place], expected[place]);
}

TEST_F(EngineTest, DefensiveEntriesAreParsed) {
    for (const char* bad : {"005", "805", "905", "600", "626", "60", "6x5", ""}) {
        bool valid = true;
        run({}, [&](engine::Game& g) { valid = engine::applyDefensiveCall(g, bad); });
        EXPECT_FALSE(valid) << bad;
    }
    EXPECT_EQ(seam.clears, 0);  // only a valid call clears the play text
    call("1525", "605");
    EXPECT_EQ(seam.clears, 1);
    const int base[12] = {0, 27, 28, 31, 32, 34, 35, 36, 41, 42, 46, 45};
    for (int place = 1; place <= 11; ++place) EXPECT_EQ(s.side[2].lineup[place], base[place]);
    EXPECT_EQ(s.play.defensivePlay, 5);
}

TEST_F(EngineTest, DefensiveLineupFollowsTheNameTheLeagueGivesTheFormation) {
    // The line-up is that of the name at formation f, wherever the league puts it; a name
    // not known, or not six characters long, lines up in the base 4-3.
    using Lineup = std::array<int, 12>;
    const Lineup base = {0, 27, 28, 31, 32, 34, 35, 36, 41, 42, 46, 45};
    const Lineup l3b2d6 = {0, 27, 28, 31, 35, 34, 47, 43, 41, 42, 46, 45};
    const Lineup l4b4d3 = {0, 27, 28, 31, 32, 34, 35, 36, 41, 42, 37, 45};
    struct Case {
        int f;
        const char* name;
        const Lineup& lineup;
    };
    const Case cases[] = {{1, "L3B2D6", l3b2d6}, {7, "L3B2D6", l3b2d6}, {1, "L4B4D3", l4b4d3},
                          {7, "L4B4D3", l4b4d3}, {2, "L9B9D9", base},   {3, "L3B2", base},
                          {4, "L3B2D6X", base}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.f) + " named " + c.name);
        engine::Tables t = enginetest::tables();
        t.defensiveFormations[c.f] = c.name;
        leaguefiles::Random rnd(1);
        engine::Game g{s, t, rnd, seam};
        ASSERT_TRUE(engine::applyDefensiveCall(g, std::to_string(c.f) + "05"));
        for (int place = 1; place <= 11; ++place)
            EXPECT_EQ(s.side[2].lineup[place], c.lineup[place]) << "place " << place;
    }
}

TEST_F(EngineTest, FreeSafetyBlitzFromThe32SwapsPlaceElevenWithADrawnBack) {
    // 3-2: place 4 LB2, 6 SA3, 7 CB3; the blitz swaps place 7 + 1..4 with place 11.
    struct Case {
        int draw;
        int place11;
        int moved;
    };
    for (const Case c : {Case{1, 41, 8}, Case{2, 42, 9}, Case{3, 46, 10}, Case{4, 45, 11}}) {
        engine::resetPlay(s);
        run({{4, double(c.draw)}},
            [&](engine::Game& g) { ASSERT_TRUE(engine::applyDefensiveCall(g, "111")); });
        const auto& l = s.side[2].lineup;
        EXPECT_EQ(l[4], 35);
        EXPECT_EQ(l[6], 47);
        EXPECT_EQ(l[11], c.place11);
        if (c.moved != 11) {
            EXPECT_EQ(l[c.moved], 45);
        }
    }
}

TEST_F(EngineTest, PuntAndFieldGoalCommandsHaveLimits) {
    struct Case {
        const char* entry;
        int ballOn;
        int group;
    };
    for (const Case c :
         {Case{"FG", 46, 0}, Case{"FG", 47, 5}, Case{"PU", 71, 0}, Case{"PU", 70, 4}}) {
        SCOPED_TRACE(std::string(c.entry) + " at " + std::to_string(c.ballOn));
        s.ballOn = c.ballOn;
        s.coachControl = 0;
        // A typed entry that is refused is asked again; END then leaves the game.
        struct Typist : enginetest::RecordingSeam {
            std::vector<std::string> entries;
            std::string offensiveEntry(const engine::GameState&) override {
                std::string e = entries.front();
                entries.erase(entries.begin());
                return e;
            }
        } typist;
        typist.entries = {c.entry, "END"};
        leaguefiles::Random rnd = leaguefiles::Random::scripted({});
        engine::Game g{s, enginetest::tables(), rnd, typist};
        bool ended = false;
        try {
            engine::offensiveCall(g);
        } catch (const engine::GameAbandoned&) {
            ended = true;
        }
        EXPECT_EQ(s.play.group, c.group);
        EXPECT_EQ(ended, c.group == 0);
        EXPECT_EQ(typist.messages.size(), c.group == 0 ? 1u : 0u);
    }
}

TEST_F(EngineTest, DeadBallFoulsOnlyOnScrimmageCallsBetweenTheTens) {
    struct Case {
        int group, ballOn, quarter, seconds;
        bool possible;
    };
    const Case cases[] = {
        {1, 50, 1, 900, true},  {4, 50, 1, 900, false}, {5, 50, 1, 900, false},
        {2, 10, 1, 900, false}, {2, 11, 1, 900, true},  {3, 89, 1, 900, true},
        {3, 90, 1, 900, false}, {1, 50, 4, 120, false}, {1, 50, 4, 121, true},
        {1, 50, 5, 100, false}, {1, 50, 2, 30, true},   {0, 50, 1, 900, false},
    };
    for (const Case& c : cases) {
        s.play.group = c.group;
        s.ballOn = c.ballOn;
        s.quarter = c.quarter;
        s.secondsLeft = c.seconds;
        EXPECT_EQ(engine::deadBallFoulPossible(s), c.possible)
            << c.group << " " << c.ballOn << " " << c.quarter << " " << c.seconds;
    }
}

TEST_F(EngineTest, StrategyValueAbove99SplitsBySecondQuarter) {
    // Everything runs through code 5 (field goal or punt) at a far field position when
    // the strategy value is 12 * 100 + 5 outside the second quarter.
    engine::Tables t = enginetest::tables();
    for (auto& a : t.strategy)
        for (auto& b : a)
            for (auto& c : b)
                for (auto& d : c) d.fill(1205);
    s.ballOn = 30;
    s.down = 2;
    for (int quarter : {1, 2}) {
        s.quarter = quarter;
        leaguefiles::Random rnd(3);
        engine::Game g{s, t, rnd, seam};
        std::string e;
        engine::computerOffensiveEntry(g, e);
        if (quarter == 2)
            EXPECT_NE(e, "PU");  // code 12: a run or pass
        else
            EXPECT_EQ(e, "PU");  // code 5 from the 30: punt
    }
}

TEST_F(EngineTest, StrategyCodesCallTheirCategoriesOrKicks) {
    // First and ten in the first quarter; from the 30 no kick is in range, from the 75 and the
    // 90 every one is. `groups` are the play groups the code can call (each is seen), or the
    // one kick it makes.
    struct Case {
        int code, ballOn;
        const char* groups;
    };
    const Case cases[] = {
        {0, 30, "1"},   {1, 30, "1"},   {40, 30, "1"}, {-3, 30, "1"},  {7, 30, "1"},
        {9, 30, "3"},   {15, 30, "3"},  {8, 30, "2"},  {11, 30, "12"}, {14, 30, "12"},
        {13, 30, "13"}, {20, 30, "23"}, {4, 30, "PU"}, {5, 30, "PU"},  {6, 30, "PU"},
        {4, 90, "FG"},  {5, 75, "FG"},  {9, 75, "FG"}, {18, 75, "FG"}, {5, 72, "FG"},
    };
    engine::Tables t = enginetest::tables();
    s.down = 1;
    s.quarter = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " at " + std::to_string(c.ballOn));
        for (auto& a : t.strategy)
            for (auto& b : a)
                for (auto& x : b)
                    for (auto& d : x) d.fill(c.code);
        s.ballOn = c.ballOn;
        leaguefiles::Random rnd(23);
        engine::Game g{s, t, rnd, seam};
        const std::string allowed = c.groups;
        std::string seen, e;
        for (int n = 0; n < 300; ++n) {
            // The call comes back as numbers too, and they are the entry's digits.
            const engine::OffensiveCode code = engine::computerOffensiveEntry(g, e);
            if (allowed == "PU" || allowed == "FG") {
                ASSERT_EQ(e, allowed);
                ASSERT_EQ(code.group, 0);
                continue;
            }
            ASSERT_EQ(e.size(), 4u);
            ASSERT_EQ(std::string({char('0' + code.group), char('0' + code.number),
                                   char('0' + code.runner), char('0' + code.formation)}),
                      e);
            ASSERT_NE(allowed.find(e[0]), std::string::npos) << e;
            if (seen.find(e[0]) == std::string::npos) seen += e[0];
        }
        if (allowed != "PU" && allowed != "FG") {
            EXPECT_EQ(seen.size(), allowed.size()) << seen;
        }
    }
}

TEST_F(EngineTest, ComputerOffenceCallsNoTrickPlaysOutsideTheFirstTimeBandNorAfterFour) {
    // Thousands of computer calls on first down from midfield.
    leaguefiles::Random rnd(11);
    engine::Game g{s, enginetest::tables(), rnd, seam};
    s.ballOn = 50;
    int tricks = 0;
    std::string e;
    for (int n = 0; n < 3000; ++n) {
        s.quarter = n % 2 ? 2 : 4;
        s.secondsLeft = 200;  // time band 2
        if (n % 3 == 0) {
            s.quarter = 1;  // time band 1, but every trick play used up
            s.side[1].reversesUsed = s.side[1].optionPassesUsed = 4;
        }
        engine::computerOffensiveEntry(g, e);
        if (e.size() == 4 && e[0] == '1' && (e[1] == '7' || e[1] == '8' || e[1] == '9')) ++tricks;
    }
    EXPECT_EQ(tricks, 0);
}

TEST_F(EngineTest, FirstDownStyleSwapsOnlyInTheFirstTimeBandBetweenTheElevens) {
    // Strategy code 52 everywhere, offensive style 2: swapped to code 2 the calls are
    // mostly runs (75 of 125), kept as code 52 mostly passes (150 of 200).
    engine::Tables t = enginetest::tables();
    for (auto& a : t.strategy)
        for (auto& b : a)
            for (auto& c : b)
                for (auto& d : c) d.fill(52);
    s.side[1].offensiveStyle = 2;
    s.down = 1;
    struct Case {
        int quarter, ballOn;
        bool swapped;
    };
    for (const Case c : {Case{1, 11, true}, Case{3, 79, true}, Case{1, 10, false},
                         Case{1, 80, false}, Case{2, 50, false}}) {
        SCOPED_TRACE(std::to_string(c.quarter) + " at " + std::to_string(c.ballOn));
        s.quarter = c.quarter;
        s.secondsLeft = 200;  // time band 2 in the second quarter
        s.ballOn = c.ballOn;
        leaguefiles::Random rnd(17);
        engine::Game g{s, t, rnd, seam};
        int runs = 0;
        std::string e;
        for (int n = 0; n < 2000; ++n) {
            engine::computerOffensiveEntry(g, e);
            runs += e[0] == '1';
        }
        if (c.swapped)
            EXPECT_GT(runs, 1100);
        else
            EXPECT_LT(runs, 700);
    }
}

TEST_F(EngineTest, ComputerDefenceWithOneYardToGoUsesOnlyHeavyFronts) {
    leaguefiles::Random rnd(5);
    engine::Game g{s, enginetest::tables(), rnd, seam};
    s.yardsToGo = 1;
    std::string e;
    for (int n = 0; n < 2000; ++n) {
        const engine::DefensiveCode code = engine::computerDefensiveEntry(g, e);
        EXPECT_TRUE(e[0] == '3' || e[0] == '6' || e[0] == '7') << e;
        EXPECT_EQ(e, std::to_string(code.formation) + (code.play < 10 ? "0" : "") +
                         std::to_string(code.play));
    }
}

TEST_F(EngineTest, ComputerOffenceWeighsTheRunnersTheSideNowHas) {
    // The runner weights are kept from call to call: after the depth chart, the field or (at a
    // new game) the roster changes, the calls are those of a state that never kept any.
    const auto calls = [&](engine::GameState& state) {
        leaguefiles::Random rnd(31);
        engine::Game g{state, enginetest::tables(), rnd, seam};
        std::string out, e;
        for (int n = 0; n < 400; ++n) {
            state.down = 1 + n % 4;  // runs with and without the quarterback
            state.yardsToGo = 1 + n % 12;
            engine::computerOffensiveEntry(g, e);
            out += e + ' ';
        }
        return out;
    };
    engine::Side& off = s.side[engine::kVisitor];
    const std::function<void()> changes[] = {
        [&] {
            std::swap(off.depth[4], off.depth[6]);  // FB1 and HB1
            std::swap(off.depth[10], off.depth[12]);  // WR1 and WR3
        },
        [&] {
            for (int p = 1; p <= engine::kRosterSize; ++p)
                for (int k = 2; k <= 6; ++k) off.roster[p].ratings[k] = (p * k) % 10;
            engine::fillRunPlayWeights(s);
        },
        [&] { s.weather.surface = 2; },  // artificial turf: speed one better
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        const std::string before = calls(s);
        changes[i]();
        engine::GameState fresh = s;
        fresh.side[engine::kVisitor].runnerWeights = {};
        const std::string after = calls(s);
        EXPECT_NE(after, before);
        EXPECT_EQ(after, calls(fresh));
    }
}

TEST_F(EngineTest, WithoutTextsTheComputerStillKicksAndRunsItsPlays) {
    // A game without texts writes no play entries, but a kick is called through its entry.
    engine::Tables t = enginetest::tables();
    s.keepEvents = false;
    s.down = 4;
    for (const auto& [code, group] : {std::pair{4, 4}, std::pair{7, 1}}) {
        SCOPED_TRACE(code);
        for (auto& a : t.strategy)
            for (auto& b : a)
                for (auto& c : b)
                    for (auto& d : c) d.fill(code);
        leaguefiles::Random rnd(8);
        engine::Game g{s, t, rnd, seam};
        engine::offensiveCall(g);
        EXPECT_EQ(s.play.group, group);
    }
}

}  // namespace
