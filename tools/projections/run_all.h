#pragma once
// Many runs of a projection on several threads. Run i plays with a generator seeded from
// the projection's seed and i alone, and each thread sums into its own tally, so the
// result is the same whatever the number of threads.
#include <cstdint>
#include <functional>

#include "gameday/engine/tables.h"
#include "tools/projections/projection_league.h"
#include "tools/projections/tally.h"

namespace projections {

// The seed of run `run` of a projection seeded with `seed`.
uint64_t runSeed(uint64_t seed, long long run);

// Called on the calling thread now and then while runs go on, with the runs done.
using Progress = std::function<void(long long done)>;

// The first error of any run stops the others and is thrown here.
Tally runProjection(const ProjectionLeague& start, const engine::Tables& tables, long long runs,
                    uint64_t seed, int threads, const Progress& progress = {});

}  // namespace projections
