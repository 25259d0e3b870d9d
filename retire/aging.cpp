/*
 * Ages a player by one season. Years go up by one, then each rating above 0 takes one draw and
 * moves by at most one step, with odds looked up by the new years. Every rating is then held under
 * its position's cap and within 0 to 5.
 */
#include "retire/aging.h"

#include <algorithm>
#include <array>

namespace retire {
namespace {

struct OddsRow {
    int lastYear;
    AgingOdds odds;
};

// The rows are in rising years, and the first row whose lastYear is at least the player's years
// applies. For example, 5 years takes {15, 15}: a draw of at most 15 rises, a draw above 85 falls.
constexpr std::array<OddsRow, 6> Odds{{
    {2, {20, 30}},
    {4, {30, 20}},
    {8, {15, 15}},
    {10, {20, 30}},
    {13, {10, 50}},
    {16, {0, 75}},
}};
// From 17 years on, every draw of 1..100 exceeds 100 - 100, so every rating above 1 falls.
constexpr AgingOdds Veteran{0, 100};

struct Cap {
    std::string_view position;
    int rating;
    int highest;
};

constexpr std::array<Cap, 7> Caps{{
    {"HB", leaguefiles::rating::PAS, 3},
    {"FB", leaguefiles::rating::PAS, 3},
    {"WR", leaguefiles::rating::RBK, 2},
    {"CB", leaguefiles::rating::RDF, 2},
    {"CB", leaguefiles::rating::BLZ, 2},
    {"SA", leaguefiles::rating::RDF, 3},
    {"SA", leaguefiles::rating::BLZ, 3},
}};

}  // namespace

AgingOdds agingOdds(int years) {
    for (const OddsRow& row : Odds)
        if (years <= row.lastYear) return row.odds;
    return Veteran;
}

int positionCap(std::string_view position, int p) {
    for (const Cap& cap : Caps)
        if (cap.position == position && cap.rating == p) return cap.highest;
    return 5;
}

void agePlayer(leaguefiles::PlayerRecord& player, leaguefiles::Random& rng) {
    const int years = player.years() + 1;
    player.setYears(years);
    const AgingOdds odds = agingOdds(years);
    const std::string position = player.position();
    std::array<int, leaguefiles::rating::Count> ratings;
    for (int p = 1; p <= leaguefiles::rating::Count; ++p) {
        int v = player.rating(p);
        if (v > 0) {
            const int d = rng.uniform(100);
            if (d <= odds.up) {
                if (v < 5) ++v;
            } else if (d > 100 - odds.down) {
                if (v > 1 || years > 19) --v;
            }
        }
        // The cap applies to every rating, even one at 0 that took no draw. For example, a WR with
        // run blocking 4 ends at 2.
        ratings[p - 1] = std::clamp(std::min(v, positionCap(position, p)), 0, 5);
    }
    player.setRatings(ratings);
}

}  // namespace retire
