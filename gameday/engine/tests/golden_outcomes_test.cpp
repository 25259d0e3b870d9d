// Guards the game's results for a given seed: the shipped tables and template teams play a
// fixed series of seeded games, and everything a game leaves behind (scores, every team and
// player statistic, injuries, event and scoring lines, the generator's state at the end)
// goes into one fingerprint. Work on the engine's speed must leave it unchanged; a change
// of the rules changes it on purpose, and the new value is recorded with that change.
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

void addGame(Fingerprint& f, const fb::GameState& g) {
  f.add(g.quarter);
  f.add(g.secondsLeft);
  f.add(g.overtime);
  for (int s = fb::kVisitor; s <= fb::kHome; ++s) {
    const fb::Side& side = g.side[s];
    f.add(side.score);
    f.add(side.timeoutsUsed);
    for (int v : side.stats) f.add(v);
    for (int p = 1; p <= fb::kRosterSize; ++p) {
      for (int v : side.roster[p].stats) f.add(v);
      f.add(side.roster[p].injury);
    }
  }
  for (const std::string& line : g.events) f.add(line);
  for (const std::string& line : g.scoring) f.add(line);
}

TEST(GoldenOutcomes, SeededGamesOfTheShippedTeamsKeepTheirResults) {
  const std::string data = std::string(VELTRAN_SOURCE_DIR) + "/data";
  const fb::Tables tables = fb::loadTables(data);
  const auto teams = lf::readAll<lf::TeamRecord>(data + "/teams.tmx");
  const auto players = lf::readAll<lf::PlayerRecord>(data + "/players.plx");
  const int count = static_cast<int>(teams.size());
  ASSERT_GE(count, 8);
  ASSERT_GE(players.size(), teams.size() * fb::kRosterSize);

  Fingerprint f;
  fb::AutoSeam seam;
  fb::GameState g;
  long long points = 0;
  constexpr int kGames = 300;
  for (int k = 0; k < kGames; ++k) {
    fb::GameSetup setup;
    const int team[3] = {0, (7 * k) % count, (7 * k + 1 + k % (count - 1)) % count};
    for (int s = fb::kVisitor; s <= fb::kHome; ++s) {
      setup.teamNumber[s] = team[s] + 1;
      setup.team[s] = teams[static_cast<size_t>(team[s])];
      for (int p = 0; p < fb::kRosterSize; ++p)
        setup.players[s][static_cast<size_t>(p)] =
            players[static_cast<size_t>(team[s] * fb::kRosterSize + p)];
    }
    setup.gameType = k % 3;
    setup.week = 1 + k % 17;
    lf::Random rnd(static_cast<uint64_t>(k) + 1);
    fb::playGame(g, setup, tables, rnd, seam);
    ASSERT_TRUE(g.gameOver) << "game " << k;
    addGame(f, g);
    f.add(rnd.uniform(1 << 30));  // the draws a game took
    points += g.side[1].score + g.side[2].score;
  }
  // Football scores, not a degenerate series.
  EXPECT_GT(points, 25LL * kGames);
  EXPECT_LT(points, 60LL * kGames);
  EXPECT_EQ(f.h, 0x4f3087f14f0ea068ULL) << std::hex << "fingerprint 0x" << f.h;
}

}  // namespace
