/*
 * Spreads the runs of a projection over worker threads. Each worker takes run indices from a
 * shared atomic counter, plays run i with runSeed(seed, i) and adds its result to its own Tally.
 * The calling thread waits on a condition variable, calling progress every 250 ms. It then joins
 * the workers, rethrows the first error caught, and merges the per-worker tallies into one.
 */
#include "tools/projections/run_all.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace projections {

namespace {

// The SplitMix64 mixing step: it spreads nearby inputs to unrelated 64-bit outputs.
uint64_t splitMix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

}  // namespace

// Mixes the seed first and then mixes again with the run index added, so runs 0, 1 and 2 get
// unrelated seeds that depend only on the seed and the index.
uint64_t runSeed(uint64_t seed, long long run) {
    return splitMix(splitMix(seed) + static_cast<uint64_t>(run));
}

Tally runProjection(const ProjectionLeague& start, const engine::Tables& tables, long long runs,
                    uint64_t seed, int threads, const Progress& progress) {
    // Keeps the worker count between 1 and the number of runs, so 8 threads with 3 runs starts 3
    // workers.
    const int workers = static_cast<int>(std::clamp<long long>(threads, 1, std::max(runs, 1LL)));
    std::atomic<long long> next{0};
    std::atomic<long long> done{0};
    std::vector<Tally> tallies(static_cast<size_t>(workers));
    std::mutex m;
    std::condition_variable finished;
    int running = workers;
    std::exception_ptr error;

    auto work = [&](Tally& tally) {
        try {
            RunScratch scratch;
            RunOutcome outcome;
            // Fetch-and-increment hands each run index to exactly one worker.
            for (long long i = next++; i < runs; i = next++) {
                const int games = playRun(start, tables, runSeed(seed, i), scratch, outcome);
                add(tally, outcome, games);
                ++done;
            }
        } catch (...) {
            const std::lock_guard lock(m);
            if (!error) error = std::current_exception();
            // Pushing the counter to `runs` makes each other worker stop at its next fetch. Runs
            // already under way still finish.
            next = runs;
        }
        // Decremented under the mutex on success and on error alike, so the waiter sees 0 only
        // after every worker has left its loop.
        const std::lock_guard lock(m);
        --running;
        finished.notify_all();
    };
    std::vector<std::thread> pool;
    for (Tally& tally : tallies) pool.emplace_back(work, std::ref(tally));
    {
        std::unique_lock lock(m);
        // With its predicate, wait_for returns false on each 250 ms timeout while workers still
        // run. The lock is released around the progress call so workers can report finishing
        // meanwhile.
        while (
            !finished.wait_for(lock, std::chrono::milliseconds(250), [&] { return running == 0; }))
            if (progress) {
                lock.unlock();
                progress(done);
                lock.lock();
            }
    }
    for (std::thread& t : pool) t.join();
    if (error) std::rethrow_exception(error);
    if (progress) progress(done);

    Tally total;
    for (const Tally& tally : tallies) merge(total, tally);
    return total;
}

}  // namespace projections
