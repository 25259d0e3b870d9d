// Whole games with the computer coaching both sides: every game ends, and the
// game's own bookkeeping agrees with itself game after game.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "gameday/engine/game.h"
#include "gameday/engine/routines.h"
#include "gameday/engine/tests/test_tables.h"

namespace {

using engine::GameState;
namespace st = engine::stat;

// Watches the state between snaps: a refresh with no event line open is the
// one at the start of a snap.
class WatchingSeam : public engine::AutoSeam {
public:
    // The lowest clock is taken over every refresh. Ball bounds are taken only from refreshes with
    // no event line open, so positions shown in the middle of a play are not checked.
    void refreshScoreboard(const GameState& g) override {
        minClock = std::min(minClock, g.secondsLeft);
        if (!g.eventLineOpen) {
            minBall = std::min(minBall, g.ballOn);
            maxBall = std::max(maxBall, g.ballOn);
        }
    }
    // Any message that neither starts with "END OF GAME" nor equals "OVERTIME" is collected as an
    // error; checkGame expects none.
    void message(const std::string& text, const std::string&) override {
        if (text.rfind("END OF GAME", 0) != 0 && text != "OVERTIME") errors += text + "\n";
    }
    // The bounds start at a full quarter and midfield, values inside the checked ranges, so they
    // move only if the game goes beyond them.
    int minClock = 900, minBall = 50, maxBall = 50;
    std::string errors;
};

// These statistics are team maxima over the players rather than sums.
bool isLongest(int i) {
    for (int m : {4, 8, 14, 21, 30, 35, 39, 53, 62})
        if (i == m) return true;
    return false;
}

// Seconds of game time run: four quarters, then any overtime played.
int elapsed(const GameState& g) {
    // Both branches count 900 seconds per period already passed plus the time run in this one.
    // Quarter 2 with 300 left gives 1500. Quarter 5 with 600 left gives 3600 + 300 = 3900.
    if (g.quarter <= 4) return 900 * (g.quarter - 1) + 900 - g.secondsLeft;
    return 3600 + 900 * (g.quarter - 5) + 900 - g.secondsLeft;
}

void checkGame(const GameState& g, const WatchingSeam& seam, uint64_t seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // An unfinished game stops the check, since the later identities would mean nothing.
    ASSERT_TRUE(g.gameOver);
    EXPECT_EQ(seam.errors, "");
    EXPECT_GE(seam.minClock, 0);
    EXPECT_GE(seam.minBall, 0);
    EXPECT_LE(seam.maxBall, 100);
    int possession = 0;
    for (int s = 1; s <= 2; ++s) {
        SCOPED_TRACE("side " + std::to_string(s));
        const auto& t = g.side[s].stats;
        const auto& o = g.side[3 - s].stats;
        const int touchdowns = t[st::RushTd] + t[st::ReceivingTd] + t[st::InterceptionTd] +
                               t[st::PuntReturnTd] + t[st::KickoffReturnTd] +
                               t[st::FumbleReturnTd] + t[st::OtherReturnTd];
        // Scoring is 6 per touchdown of any of the seven kinds, 1 per extra point, 2 per two-point
        // conversion, 3 per field goal and 2 per safety.
        EXPECT_EQ(g.side[s].score, 6 * touchdowns + t[st::ExtraPoints] +
                                       2 * t[st::TwoPointConversions] + 3 * t[st::FieldGoals] +
                                       2 * t[st::Safeties]);
        int byQuarter = 0;
        // Statistics 84 through 88 are five per-period point counts, and they must add up to the
        // side's score.
        for (int q = 84; q <= 88; ++q) byQuarter += t[q];
        EXPECT_EQ(g.side[s].score, byQuarter);
        for (int i = 1; i <= 71; ++i) {
            // longest starts at kNotYet, so a longest-type statistic that no player has set still
            // equals kNotYet in the team total.
            int sum = 0, longest = engine::kNotYet;
            for (int p = 1; p <= engine::kRosterSize; ++p) {
                sum += g.side[s].roster[p].stats[i];
                longest = std::max(longest, g.side[s].roster[p].stats[i]);
            }
            EXPECT_EQ(t[i], isLongest(i) ? longest : sum) << "statistic " << i;
        }
        // Each completion is a reception and each sack or interception made is one suffered by the
        // other side, so these counts must match.
        EXPECT_EQ(t[st::Completions], t[st::Receptions]);
        EXPECT_EQ(t[st::PassingYards], t[st::ReceivingYards]);
        EXPECT_EQ(t[st::SacksMade], o[st::TimesSacked]);
        EXPECT_EQ(t[st::Interceptions], o[st::InterceptionsThrown]);
        EXPECT_LE(t[st::Completions], t[st::PassAttempts]);
        possession += t[st::PossessionSeconds];
    }
    // The possession seconds of both sides together equal the game time run.
    EXPECT_EQ(possession, elapsed(g));
}

// The seeds 1000 + n make each game repeatable. The loop stops at the first failing game, so the
// report names one seed.
void playMany(const engine::Tables& tables, int games) {
    const engine::GameSetup setup = enginetest::setup();
    for (int n = 0; n < games; ++n) {
        const uint64_t seed = 1000 + n;
        WatchingSeam seam;
        GameState g;
        leaguefiles::Random rnd(seed);
        engine::GameSetup s = setup;
        s.gameType = n % 3;  // regular season, playoff and championship overtime rules
        ASSERT_EQ(engine::playGame(g, s, tables, rnd, seam), engine::GameEnd::Finished);
        checkGame(g, seam, seed);
        if (testing::Test::HasFailure()) return;
    }
}

TEST(WholeGame, IdentitiesHoldOverManySeededGames) { playMany(enginetest::tables(), 400); }

TEST(WholeGame, IdentitiesHoldWithTheShippedTables) {
    // VELTRAN_SOURCE_DIR must come from the build as a macro.
    playMany(engine::loadTables(std::string(VELTRAN_SOURCE_DIR) + "/data"), 300);
}

// A new game resets the statistics only of the players marked as written, and the season
// carries only the injuries marked: every player the game changed must be marked.
TEST(WholeGame, EveryPlayerWhoseStatisticsOrInjuryTheGameChangedIsMarked) {
    engine::GameSetup setup = enginetest::setup();
    for (int k = engine::kVisitor; k <= engine::kHome; ++k)
        for (int p = 0; p < engine::kRosterSize; p += 7) setup.players[k][p].setInjury(p % 3 + 1);
    int injuriesSeen = 0;
    GameState g;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        leaguefiles::Random rnd(seed);
        engine::AutoSeam seam;
        // g is reused across seeds, and startGame sets it up afresh from setup. The copy taken
        // before play is what each player is compared against.
        engine::startGame(g, setup, rnd);
        const GameState before = g;
        engine::playGame(g, enginetest::tables(), rnd, seam);
        for (int s = engine::kVisitor; s <= engine::kHome; ++s)
            for (int p = 1; p <= engine::kRosterSize; ++p) {
                const engine::Player& now = g.side[s].roster[p];
                const engine::Player& then = before.side[s].roster[p];
                // Bit p of statsWritten marks roster slot p. An unmarked player's statistics must
                // be unchanged.
                if (!(g.side[s].statsWritten >> p & 1)) {
                    EXPECT_EQ(now.stats, then.stats) << "player " << p;
                }
                if (!(g.side[s].injuriesWritten >> p & 1)) {
                    EXPECT_EQ(now.injury, then.injury) << "player " << p;
                }
                injuriesSeen += now.injury != then.injury;
            }
        if (testing::Test::HasFailure()) return;
    }
    // At least one injury must change over the 60 games, or the injury checks above would prove
    // nothing.
    EXPECT_GT(injuriesSeen, 0);
}

// A game whose texts nobody reads shows the seam none of them: no welcome, play text, final
// message or scoreboard (projections play thousands), and ends as the same game with its texts.
TEST(WholeGame, AGameWithoutTextsShowsTheSeamNoneOfThem) {
    struct Counting : engine::AutoSeam {
        void welcome(const GameState&, const std::string&, const std::string&) override { ++shown; }
        void playText(const GameState&, std::string_view) override { ++shown; }
        void clearPlayText(const GameState&) override { ++shown; }
        void refreshScoreboard(const GameState&) override { ++shown; }
        // Only the final message counts as shown.
        void message(const std::string& text, const std::string&) override {
            shown += text.rfind("END OF GAME", 0) == 0;
        }
        int shown = 0;
    };
    // Scores are indexed [keepEvents][side]. Both games use seed 77, so equal scores show that
    // making texts changes nothing in play.
    int score[2][3] = {};
    for (const bool keepEvents : {true, false}) {
        engine::GameSetup setup = enginetest::setup();
        setup.keepEvents = keepEvents;
        Counting seam;
        GameState g;
        leaguefiles::Random rnd(77);
        engine::playGame(g, setup, enginetest::tables(), rnd, seam);
        EXPECT_EQ(seam.shown > 0, keepEvents);
        score[keepEvents][1] = g.side[1].score;
        score[keepEvents][2] = g.side[2].score;
    }
    EXPECT_EQ(score[0][1], score[1][1]);
    EXPECT_EQ(score[0][2], score[1][2]);
}

// Humans coach both sides and let the computer make every call ("0"); every
// window is answered as a person might.
class HumanSeam : public WatchingSeam {
public:
    int selectCoaches(const GameState&) override { return 0; }
    // Every seventh offensive entry is "STAT" instead of a call.
    std::string offensiveEntry(const GameState&) override { return ++entries % 7 ? "0" : "STAT"; }
    std::string defensiveEntry(const GameState&) override { return "0"; }
    bool penaltyChoice(const GameState&, const engine::PenaltyView& v) override {
        ++penalties;
        // Accepts whenever an accept text is offered.
        return !v.acceptText.empty();
    }
    std::string timeoutAnswer(const GameState&, const std::string&) override {
        return ++timeouts % 2 ? "y" : "x";  // a wrong answer is asked again
    }
    bool coinTossReceive(const GameState&, const std::string&, const std::string&) override {
        return ++tosses % 2;
    }
    char kickoffForm(const GameState&, const engine::KickoffView&) override {
        // The index cycles 1, 2, 0, so the answers run 'S', 'O', 'D'.
        return "DSO"[++kicks % 3];
    }
    int kickDefenceForm(const GameState&, const engine::KickDefenceView&) override {
        return ++kickDefences % 2;
    }
    engine::ConversionAnswer conversionForm(const GameState&,
                                            const engine::ConversionView&) override {
        ++conversions;
        return {conversions % 2 ? 'S' : 'D', false};
    }
    void message(const std::string& text, const std::string& title) override {
        // Injury notices, the two-minute warning and the end of the half are expected in
        // human-coached games and are not counted as errors.
        if (text.find("INJURED") == std::string::npos && text != "TWO MINUTE WARNING" &&
            text != "END OF HALF")
            WatchingSeam::message(text, title);
    }
    int entries = 0, penalties = 0, timeouts = 0, tosses = 0, kicks = 0, kickDefences = 0,
        conversions = 0;
};

// One seam serves all 40 games, so its counters add up across them. Each being above zero shows
// that window was reached.
TEST(WholeGame, HumanCoachesGoThroughEveryWindow) {
    HumanSeam seam;
    for (int n = 0; n < 40; ++n) {
        GameState g;
        leaguefiles::Random rnd(500 + n);
        ASSERT_EQ(engine::playGame(g, enginetest::setup(), enginetest::tables(), rnd, seam),
                  engine::GameEnd::Finished);
        checkGame(g, seam, 500 + n);
    }
    EXPECT_GT(seam.penalties, 0);
    EXPECT_GT(seam.timeouts, 0);
    EXPECT_GT(seam.tosses, 0);
    EXPECT_GT(seam.kicks, 0);
    EXPECT_GT(seam.kickDefences, 0);
    EXPECT_GT(seam.conversions, 0);
}

TEST(WholeGame, PlayTextIsClearedAfterTheWelcomeAndAtEverySnapsDefensiveCall) {
    struct Clearing : WatchingSeam {
        void welcome(const GameState&, const std::string&, const std::string&) override {
            steps += "W";
        }
        void clearPlayText(const GameState&) override { steps += "C"; }
        int selectCoaches(const GameState&) override {
            steps += "S";
            return 3;
        }
        std::string steps;
    } seam;
    GameState g;
    leaguefiles::Random rnd(7);
    ASSERT_EQ(engine::playGame(g, enginetest::setup(), enginetest::tables(), rnd, seam),
              engine::GameEnd::Finished);
    // The welcome comes first, then a clear, then the coach selection.
    EXPECT_EQ(seam.steps.substr(0, 3), "WCS");
    const auto& t = g.side[1].stats;
    // Every run or pass attempt of either side must have had at least one clear after those first
    // three steps.
    const auto& o = g.side[2].stats;
    // At least one clear per run or pass snapped.
    EXPECT_GE(seam.steps.size() - 3, size_t(t[st::RushAttempts] + t[st::PassAttempts] +
                                            o[st::RushAttempts] + o[st::PassAttempts]));
}

TEST(WholeGame, EndTypedInTheBoxAbandonsTheGame) {
    struct Quitter : WatchingSeam {
        int selectCoaches(const GameState&) override { return 1; }  // a human home side
        // With a human home side, typing "end" at the defensive call abandons the game, and no
        // "END OF GAME" message is shown.
        std::string defensiveEntry(const GameState&) override { return "end"; }
        void message(const std::string& text, const std::string&) override { messages += text; }
        std::string messages;
    } seam;
    GameState g;
    leaguefiles::Random rnd(3);
    EXPECT_EQ(engine::playGame(g, enginetest::setup(), enginetest::tables(), rnd, seam),
              engine::GameEnd::Abandoned);
    EXPECT_TRUE(g.abandoned);
    EXPECT_EQ(seam.messages.find("END OF GAME"), std::string::npos);
}

TEST(WholeGame, AnErrorEndsTheLoopAndTheGameGoesOnToTheFinalMessage) {
    struct Failing : WatchingSeam {
        void playText(const GameState&, std::string_view) override {
            // The 30th play text throws. Its message is shown, and then the final message follows:
            // exactly two messages.
            if (++texts == 30) throw std::runtime_error("Disk full");
        }
        void message(const std::string& text, const std::string&) override {
            messages.push_back(text);
        }
        int texts = 0;
        std::vector<std::string> messages;
    } seam;
    GameState g;
    leaguefiles::Random rnd(3);
    EXPECT_EQ(engine::playGame(g, enginetest::setup(), enginetest::tables(), rnd, seam),
              engine::GameEnd::Finished);
    ASSERT_EQ(seam.messages.size(), 2u);
    EXPECT_EQ(seam.messages[0], "Disk full");
    EXPECT_EQ(seam.messages[1].rfind("END OF GAME   \r\n", 0), 0u);
}

TEST(WholeGame, FinalMessageListsTheWinnerFirstAndTheHomeSideOnATie) {
    GameState g;
    g.side[1].name = "Comets";
    g.side[2].name = "Rangers";
    struct Case {
        int visitor, home;
        const char* text;
    };
    // The winner comes first, and on a tie the home side comes first. Each name is followed by
    // three blanks and the score, and lines end with CRLF.
    for (const Case c : {Case{24, 17, "END OF GAME   \r\nComets   24\r\nRangers   17"},
                         Case{3, 10, "END OF GAME   \r\nRangers   10\r\nComets   3"},
                         Case{20, 20, "END OF GAME   \r\nRangers   20\r\nComets   20"}}) {
        g.side[1].score = c.visitor;
        g.side[2].score = c.home;
        EXPECT_EQ(engine::finalMessage(g), c.text);
    }
}

}  // namespace
