/*
 * Turns gain distributions into integer index tables. readChart maps indices 1..size to yards from
 * best down to worst, giving the more common yards more indices. chartRows reads that chart at
 * indices moved by shift·edge. cumulativeTable spreads a distribution over slots and returns
 * cumulative weights that sum to total. buildPair splits a gain distribution into a short table
 * over the chart's yards and a long table for everything else, dividing total between the two by
 * the short share.
 */
#include "tools/datagen/pair_tables.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace datagen {

Chart readChart(const Params& p, std::string_view section, int size) {
    const int best = p.getInt(section, "best");
    const int worst = p.getInt(section, "worst");
    // For example, best 8 and worst -2 hold 11 yard values; with size 36, the 25 spare indices are
    // shared out by chance.
    const int values = best - worst + 1;
    if (values < 2 || values > size)
        throw std::runtime_error("[" + std::string(section) + "]: best..worst must hold 2.." +
                                 std::to_string(size) + " yard values");
    Distribution ref = gainDistribution(readGainModel(p, section));
    std::vector<double> chances;
    // Yards run downward from best, so index 1 holds best. A yard with no chance still keeps its
    // one index.
    for (int y = best; y >= worst; --y) chances.push_back(ref.count(y) ? ref[y] : 0.0);
    // One index each, the spare ones in proportion to how common the yards are.
    std::vector<int64_t> extra = toWeights(chances, size - values);
    Chart c;
    for (int k = 0; k < values; ++k)
        for (int64_t n = 0; n < 1 + extra[k]; ++n) c.yards.push_back(best - k);
    return c;
}

std::vector<std::vector<int64_t>> chartRows(const Chart& chart, const std::vector<int>& edges,
                                            int shift) {
    const int size = static_cast<int>(chart.yards.size());
    std::vector<std::vector<int64_t>> rows;
    for (int e : edges) {
        std::vector<int64_t> row;
        for (int i = 1; i <= size; ++i)
            row.push_back(chart.yards[std::clamp(i - shift * e, 1, size) - 1]);
        rows.push_back(row);
    }
    return rows;
}

std::vector<int64_t> cumulativeTable(const Distribution& d, int first, int last,
                                     const std::vector<Slot>& slots, int64_t total) {
    const std::vector<double> chances = spread(d, slots);
    std::vector<double> byIndex(last - first + 1, 0.0);
    // Slots that share an index add their chances together.
    for (size_t k = 0; k < slots.size(); ++k) byIndex[slots[k].index - first] += chances[k];
    return cumulative(toWeights(byIndex, total));
}

PairTables buildPair(const Distribution& gain, const Chart& chart, const LongLayout& layout,
                     int64_t total) {
    Distribution core, outer;
    for (const auto& [y, p] : gain)
        (y >= chart.worst() && y <= chart.best() ? core : outer)[y] += p;
    double coreShare = 0;
    for (const auto& [y, p] : core) coreShare += p;
    // Clamping to 1..total-1 keeps both tables weighted. For example, a core share of 0.93 with
    // total 10000 gives 9300 to the short table and 700 to the long one.
    const int64_t shortTotal =
        std::clamp<int64_t>(std::llround(coreShare * static_cast<double>(total)), 1, total - 1);
    // The long table always keeps some weight: a pair never loses its breakaways.
    if (outer.empty()) outer[chart.best() + 1] = 1.0;

    std::vector<Slot> shortSlots;
    for (size_t i = 0; i < chart.yards.size(); ++i)
        shortSlots.push_back({static_cast<int>(i) + 1, chart.yards[i], chart.yards[i]});
    // The loss index gathers every yard below worst. Each yard from best+1 to 40 gets its own
    // index, and the layout's bands cover the yards beyond.
    std::vector<Slot> longSlots{{layout.lossIndex, -1000, chart.worst() - 1}};
    for (int i = chart.best() + 1; i <= 40; ++i) longSlots.push_back({i, i, i});
    longSlots.insert(longSlots.end(), layout.bands.begin(), layout.bands.end());

    PairTables t;
    t.shortTable =
        cumulativeTable(core, 1, static_cast<int>(chart.yards.size()), shortSlots, shortTotal);
    t.longTable = cumulativeTable(outer, layout.first, layout.last, longSlots, total - shortTotal);
    return t;
}

}  // namespace datagen
