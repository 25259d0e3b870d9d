// Season projections from week 1 of a fresh 32-team league: 1,000 and 10,000 runs of the
// whole season (some 267 games each) on two threads, the way the projections tool runs.
// Wall time is what a user waits for; run it pinned to the cores it may use, e.g.
//   taskset -c 0,1 bin/projections_bench --benchmark_filter=/1000/
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "commissioner/league_creation.h"
#include "tools/projections/run_all.h"
#include "tools/simseason/install_data.h"

namespace {

namespace fs = std::filesystem;

void Projection(benchmark::State& state) {
    const fs::path dir =
        fs::temp_directory_path() / ("projections-bench-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    simseason::installData(fs::path(VELTRAN_SOURCE_DIR) / "data", dir);
    commissioner::NewLeague request;
    request.league.teams = 32;
    request.name = "BENCH";
    leaguefiles::Random random(2026);
    commissioner::createLeague(dir, request, random);
    const projections::ProjectionLeague start = projections::openProjectionLeague(dir);
    const engine::Tables tables = engine::loadTables(dir);
    fs::remove_all(dir);

    const long long runs = state.range(0);
    const int threads = static_cast<int>(state.range(1));
    long long games = 0;
    for (auto _ : state) games += projections::runProjection(start, tables, runs, 1, threads).games;
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
}
BENCHMARK(Projection)
    ->Args({1000, 2})
    ->Args({10000, 2})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
