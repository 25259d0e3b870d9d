/*
 * Turns a distribution of outcomes (value to chance) into integer weight tables. A slot list names
 * value ranges. spread moves each outcome's chance onto the slots that hold it, or onto the
 * nearest ones. toWeights scales those chances to whole numbers that add up to exactly the
 * requested total. cumulative turns weights into running sums for lookup.
 */
#include "tools/datagen/table_shape.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <stdexcept>

namespace datagen {

// One slot per value from first to last inclusive, each holding only its own value. The list is
// empty when first > last.
std::vector<Slot> directSlots(int first, int last) {
    std::vector<Slot> s;
    for (int i = first; i <= last; ++i) s.push_back({i, i, i});
    return s;
}

// A value held by several slots splits its chance evenly among them. A value held by none goes to
// the slot or slots with the smallest gap, split evenly on a tie. For example, with slots up to 5,
// the value 8 goes entirely to the slot ending at 5 (gap 3). The result keeps the distribution's
// total.
std::vector<double> spread(const Distribution& d, const std::vector<Slot>& slots) {
    std::vector<double> out(slots.size(), 0.0);
    for (const auto& [y, p] : d) {
        std::vector<size_t> holders;
        for (size_t k = 0; k < slots.size(); ++k)
            if (y >= slots[k].lo && y <= slots[k].hi) holders.push_back(k);
        if (holders.empty()) {
            int best = -1;
            for (size_t k = 0; k < slots.size(); ++k) {
                // The value lies outside this slot, so its gap is the distance to the nearer end.
                const int gap = y < slots[k].lo ? slots[k].lo - y : y - slots[k].hi;
                if (best < 0 || gap < best) {
                    best = gap;
                    holders = {k};
                } else if (gap == best) {
                    holders.push_back(k);
                }
            }
        }
        for (size_t k : holders) out[k] += p / holders.size();
    }
    return out;
}

std::vector<int64_t> toWeights(const std::vector<double>& chances, int64_t total) {
    const double sum = std::accumulate(chances.begin(), chances.end(), 0.0);
    // An all-zero or negative sum gives no proportions to scale.
    if (sum <= 0) throw std::runtime_error("a table has no weight at all");
    std::vector<int64_t> w(chances.size());
    std::vector<std::pair<double, size_t>> rest;
    int64_t used = 0;
    for (size_t i = 0; i < chances.size(); ++i) {
        const double exact = chances[i] / sum * static_cast<double>(total);
        w[i] = static_cast<int64_t>(std::floor(exact));
        used += w[i];
        rest.push_back({exact - static_cast<double>(w[i]), i});
    }
    // Largest remainders first; the lower index wins a tie so the result never wobbles.
    std::stable_sort(rest.begin(), rest.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // Hands out one unit at a time in remainder order until the weights add up to `total`. The
    // modulo keeps k inside `rest`.
    for (size_t k = 0; used < total; ++k, ++used) ++w[rest[k % rest.size()].second];
    return w;
}

// Running sums: weights 4, 2, 1 give 4, 6, 7, and the last entry equals the weights' total.
std::vector<int64_t> cumulative(const std::vector<int64_t>& weights) {
    std::vector<int64_t> c(weights.size());
    std::partial_sum(weights.begin(), weights.end(), c.begin());
    return c;
}

// 46 slots. The first holds everything from -1000 up to 0, slots 1..40 hold one value each, the
// next four hold 41-50 through 71-80, and the last holds 81 up to 1000.
std::vector<Slot> returnSlots() {
    std::vector<Slot> s{{0, -1000, 0}};
    for (int i = 1; i <= 40; ++i) s.push_back({i, i, i});
    for (const Slot& b : {Slot{41, 41, 50}, Slot{42, 51, 60}, Slot{43, 61, 70}, Slot{44, 71, 80},
                          Slot{45, 81, 1000}})
        s.push_back(b);
    return s;
}

}  // namespace datagen
