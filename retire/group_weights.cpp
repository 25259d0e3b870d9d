/*
 * Scores a player for a position group. Each rating 1..Count is multiplied by the weight the table
 * gives it for that group, or by 1 when the table gives none, and the products are summed.
 */
#include "retire/group_weights.h"

#include <array>
#include <utility>

namespace retire {
namespace {

using namespace leaguefiles::rating;

struct GroupWeights {
    std::string_view code;
    std::array<std::pair<int, int>, 4> weights;  // (rating, weight); rating 0 ends the list
};

// Rows with fewer than four pairs are filled out with {0, 0}, which weightedSum skips.
constexpr std::array<GroupWeights, 15> Table{{
    {"QB", {{{PAS, 5}, {RUN, 2}}}},
    {"FB", {{{RUN, 5}, {CAT, 3}, {RBK, 2}, {PWR, 2}}}},
    {"HB", {{{RUN, 5}, {CAT, 3}, {SPD, 2}, {PWR, 2}}}},
    {"WR", {{{CAT, 5}, {SPD, 3}, {PWR, 2}}}},
    {"TE", {{{CAT, 5}, {RBK, 3}, {PWR, 2}, {SPD, 2}}}},
    {"CE", {{{RBK, 5}, {PBK, 3}, {PWR, 2}, {SPD, 2}}}},
    {"OG", {{{RBK, 5}, {PBK, 3}, {PWR, 2}, {SPD, 2}}}},
    {"OT", {{{PBK, 5}, {RBK, 3}, {PWR, 2}, {SPD, 2}}}},
    {"DE", {{{BLZ, 5}, {RDF, 3}, {PWR, 2}, {SPD, 2}}}},
    {"DT", {{{RDF, 5}, {BLZ, 3}, {PWR, 2}, {SPD, 2}}}},
    {"LB", {{{RDF, 5}, {BLZ, 3}, {PDF, 2}}}},
    {"CB", {{{PDF, 5}, {SPD, 3}, {RDF, 2}, {PWR, 2}}}},
    {"SA", {{{PDF, 5}, {RDF, 3}, {PWR, 2}, {SPD, 2}}}},
    {"PU", {{{PNT, 5}}}},
    {"KI", {{{KIK, 5}}}},
}};

}  // namespace

int weightedSum(const leaguefiles::PlayerRecord& player, std::string_view groupCode) {
    // The array is indexed by rating number, so slot 0 stays unused.
    std::array<int, Count + 1> weight;
    weight.fill(1);
    for (const GroupWeights& g : Table)
        if (g.code == groupCode)
            for (auto [p, w] : g.weights)
                if (p != 0) weight[p] = w;
    int sum = 0;
    // For QB, PAS counts 5 and RUN counts 2. A QB with PAS 4, RUN 3 and the other 13 ratings at 2
    // scores 20 + 6 + 26 = 52.
    for (int p = 1; p <= Count; ++p) sum += player.rating(p) * weight[p];
    return sum;
}

}  // namespace retire
