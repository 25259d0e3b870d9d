// Draws of the engine. Every random number comes from the one leaguefiles::Random of
// the program run (a scripted one in tests), in the order the rules give.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "leaguefiles/random.h"

namespace engine {

// Weighted draw over w[0..n-1]: r = uniform 1..total (1 when the total is
// 0); the result is the smallest i (1-based) whose running sum reaches r, and
// n when none does.
inline int weighted(leaguefiles::Random& rnd, const int* w, int n) {
    int total = 0;
    for (int i = 0; i < n; ++i) total += w[i];
    const int r = total > 0 ? rnd.uniform(total) : 1;
    // The first sum to reach r is where the highest sum so far first does; that never
    // falls, so the place is one past the count of places where it is still below r.
    // Counted without a branch: where a draw lands cannot be predicted, and the
    // mispredicted loop exit cost more than the whole count.
    int sum = 0, top = std::numeric_limits<int>::min(), below = 0;
    for (int i = 0; i < n; ++i) {
        sum += w[i];
        top = std::max(top, sum);
        below += top < r;
    }
    return below < n ? below + 1 : n;
}
template <int N>
int weighted(leaguefiles::Random& rnd, const int (&w)[N]) {
    return weighted(rnd, w, N);
}

// The weighted() draw over the running totals t[0..n-1] of weights that are never negative:
// weights kept from call to call keep their totals, and a draw only counts. With a
// `base` (at most t[0]) the draw is over the totals less the base: the weights with the first
// weight lessened by it, counted without making those totals.
inline int weightedRunning(leaguefiles::Random& rnd, const int* t, int n, int base = 0) {
    const int total = t[n - 1] - base;
    const int r = (total > 0 ? rnd.uniform(total) : 1) + base;
    int below = 0;
    for (int i = 0; i < n; ++i) below += t[i] < r;
    return below < n ? below + 1 : n;
}

// The weighted() draw over constant weights, by where each r lands, made once: a draw is one
// look-up. The weights are never negative, come to at most `Max` and are all multiples of
// `Step`: every r from (j - 1) * Step + 1 to j * Step lands on one place, kept once.
template <int Max, int Step = 1>
struct Landings {
    int total = 0;
    // at[j]: the place the r of step j land on (r 1 at a total of 0)
    std::array<std::int8_t, Max / Step + 1> at{};
};
template <int Max, int Step = 1, size_t N>
constexpr Landings<Max, Step> landings(const std::array<int, N>& w) {
    static_assert(N <= std::numeric_limits<std::int8_t>::max());
    Landings<Max, Step> l;
    for (int x : w) {
        if (x % Step != 0) throw "a weight is no multiple of the step";
        l.total += x;
    }
    if (l.total > Max) throw "the weights come to more than the landings hold";
    size_t i = 0;
    int sum = w[0];
    for (int r = 1; r <= std::max(l.total, 1); r += Step) {
        while (sum < r && i + 1 < N) sum += w[++i];
        l.at[(r + Step - 1) / Step] = static_cast<std::int8_t>(i + 1);
    }
    return l;
}
template <int Max, int Step>
int weightedLanding(leaguefiles::Random& rnd, const Landings<Max, Step>& l) {
    const int r = l.total > 0 ? rnd.uniform(l.total) : 1;
    return l.at[(r + Step - 1) / Step];
}

}  // namespace engine
