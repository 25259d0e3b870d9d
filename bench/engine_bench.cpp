// Whole computer-against-computer games with the shipped outcome tables.
#include <benchmark/benchmark.h>

#include <string>

#include "gameday/engine/game.h"

namespace {

// Fills sides 1 and 2 only, each with 50 players laid out by the position list. Every rating is
// made by a fixed formula, so every run plays the same rosters.
engine::GameSetup benchSetup() {
    static const char* const kPositions[50] = {
        "QB", "QB", "QB", "FB", "FB", "HB", "HB", "HB", "HB", "WR", "WR", "WR", "WR",
        "WR", "WR", "TE", "TE", "TE", "CE", "CE", "OG", "OG", "OG", "OT", "OT", "OT",
        "DE", "DE", "DE", "DE", "DT", "DT", "DT", "LB", "LB", "LB", "LB", "LB", "LB",
        "LB", "CB", "CB", "CB", "CB", "SA", "SA", "SA", "SA", "KI", "PU"};
    engine::GameSetup s;
    for (int side = 1; side <= 2; ++side) {
        s.teamNumber[side] = side;
        s.team[side].setCity(side == 1 ? "Easton" : "Weston");
        s.team[side].setNickname(side == 1 ? "Comets" : "Rangers");
        s.team[side].setCode(side == 1 ? "EAS" : "WES");
        s.team[side].setCoach("Coach");
        s.team[side].setStadium("Stadium");
        s.team[side].setSettings("222222");
        for (int i = 0; i < 50; ++i) {
            leaguefiles::PlayerRecord& p = s.players[side][i];
            p.setPosition(kPositions[i]);
            p.setFirstName("Player");
            p.setLastName("Number" + std::to_string(i + 1));
            std::array<int, 15> r{};
            // For example, side 1, player i=2, rating k=1 gives (14+3+1)%5+1 = 4, so every rating
            // falls in 1..5.
            for (int k = 0; k < 15; ++k) r[k] = (i * 7 + k * 3 + side) % 5 + 1;
            p.setRatings(r);
            p.setInjury(0);
        }
    }
    return s;
}

// Argument 1: the event lines are written, as the game program keeps them; 0: they are
// skipped, as projections play.
void WholeGames(benchmark::State& state) {
    // The tables are loaded once, outside the timed loop, from the data folder of the source tree.
    const engine::Tables tables = engine::loadTables(std::string(VELTRAN_SOURCE_DIR) + "/data");
    engine::GameSetup setup = benchSetup();
    setup.keepEvents = state.range(0) != 0;
    engine::AutoSeam seam;
    // The generator is seeded once and never reseeded. Each iteration draws on from where the
    // previous game stopped, so successive games differ.
    leaguefiles::Random rnd(12345);
    engine::GameState g;
    for (auto _ : state) {
        engine::playGame(g, setup, tables, rnd, seam);
        benchmark::DoNotOptimize(g.side[1].score);
    }
    // One item per iteration, so items per second is whole games per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(WholeGames)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
