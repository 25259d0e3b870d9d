// Guards the game's results for a given seed: the shipped tables and template teams play a
// fixed series of seeded games, and everything a game leaves behind goes into two
// fingerprints: its results (scores, every team and player statistic, injuries, the draws
// it took) and its texts (event and scoring lines). Work on the engine's speed must leave it
// unchanged; a change of the rules changes it on purpose, and the new value is recorded with that
// change.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gameday/engine/game.h"
#include "leaguefiles/record_file.h"

namespace {

struct Fingerprint {
    uint64_t h = 1469598103934665603ULL;  // FNV-1a
    void bytes(const void* p, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            h ^= static_cast<const unsigned char*>(p)[i];
            h *= 1099511628211ULL;
        }
    }
    void add(int64_t v) { bytes(&v, sizeof v); }
    void add(const std::string& s) {
        add(static_cast<int64_t>(s.size()));
        bytes(s.data(), s.size());
    }
};

// Everything a game decides: scores, clock, statistics, injuries.
void addResults(Fingerprint& f, const engine::GameState& g) {
    f.add(g.quarter);
    f.add(g.secondsLeft);
    f.add(g.overtime);
    for (int s = engine::kVisitor; s <= engine::kHome; ++s) {
        const engine::Side& side = g.side[s];
        f.add(side.score);
        f.add(side.timeoutsUsed);
        for (int v : side.stats) f.add(v);
        for (int p = 1; p <= engine::kRosterSize; ++p) {
            for (int v : side.roster[p].stats) f.add(v);
            f.add(side.roster[p].injury);
        }
    }
}

void addTexts(Fingerprint& f, const engine::GameState& g) {
    for (const std::string& line : g.events) f.add(line);
    for (const std::string& line : g.scoring) f.add(line);
}

struct Series {
    Fingerprint results, texts;
    long long points = 0;
    size_t eventLines = 0;
};

// A fixed series of seeded games between the shipped template teams.
Series playSeries(bool keepEvents) {
    const std::string data = std::string(VELTRAN_SOURCE_DIR) + "/data";
    const engine::Tables tables = engine::loadTables(data);
    const auto teams = leaguefiles::readAll<leaguefiles::TeamRecord>(data + "/teams.tmx");
    const auto players = leaguefiles::readAll<leaguefiles::PlayerRecord>(data + "/players.plx");
    const int count = static_cast<int>(teams.size());
    EXPECT_GE(count, 8);
    EXPECT_GE(players.size(), teams.size() * engine::kRosterSize);

    Series series;
    engine::AutoSeam seam;
    engine::GameState g;
    for (int k = 0; k < 300 && count >= 8; ++k) {
        engine::GameSetup setup;
        const int team[3] = {0, (7 * k) % count, (7 * k + 1 + k % (count - 1)) % count};
        for (int s = engine::kVisitor; s <= engine::kHome; ++s) {
            setup.teamNumber[s] = team[s] + 1;
            setup.team[s] = teams[static_cast<size_t>(team[s])];
            for (int p = 0; p < engine::kRosterSize; ++p)
                setup.players[s][static_cast<size_t>(p)] =
                    players[static_cast<size_t>(team[s] * engine::kRosterSize + p)];
        }
        setup.gameType = k % 3;
        setup.week = 1 + k % 17;
        setup.keepEvents = keepEvents;
        leaguefiles::Random rnd(static_cast<uint64_t>(k) + 1);
        engine::playGame(g, setup, tables, rnd, seam);
        EXPECT_TRUE(g.gameOver) << "game " << k;
        addResults(series.results, g);
        series.results.add(rnd.uniform(1 << 30));  // the draws a game took
        addTexts(series.texts, g);
        series.points += g.side[1].score + g.side[2].score;
        series.eventLines += g.events.size();
    }
    return series;
}

TEST(GoldenOutcomes, SeededGamesOfTheShippedTeamsKeepTheirResults) {
    const Series series = playSeries(true);
    // Football scores, not a degenerate series.
    EXPECT_GT(series.points, 25LL * 300);
    EXPECT_LT(series.points, 60LL * 300);
    EXPECT_EQ(series.results.h, 0x49ee2ee09d2ba116ULL)
        << std::hex << "results 0x" << series.results.h;
    EXPECT_EQ(series.texts.h, 0xf0b8875dce20eaf9ULL) << std::hex << "texts 0x" << series.texts.h;
}

TEST(GoldenOutcomes, GamesWithoutEventLinesDecideTheSame) {
    const Series kept = playSeries(true);
    const Series dropped = playSeries(false);
    EXPECT_EQ(dropped.results.h, kept.results.h);
    EXPECT_EQ(dropped.eventLines, 0u);
    EXPECT_GT(kept.eventLines, 300u * 100);
}

}  // namespace
