/*
 * Chooses and marks the league's retirees. For each position group in table order, retirePlayers
 * collects that position's players across every team and scores them. It sorts the scores high to
 * low, asks retirementTarget how many should go and retiringPlaces which sorted places go, then
 * marks each of those records. The mark overwrites the ratings text, and isRetired tests for it;
 * the records are not removed, so the slot keeps its team and position for a replacement.
 */
#include "retire/retirement.h"

#include <algorithm>
#include <array>
#include <utility>

#include "leaguefiles/depth_chart.h"
#include "leaguefiles/random.h"
#include "retire/group_weights.h"

namespace retire {
namespace {

struct RetirementGroup {
    std::string_view code;
    int yearsWeight;
};

// yearsWeight sets how much each year of experience lowers a player's score in that group: 2 for
// QB, PU and KI, 4 for FB and HB, 3 for the rest.
constexpr std::array<RetirementGroup, 15> Groups{{
    {"QB", 2},
    {"FB", 4},
    {"HB", 4},
    {"WR", 3},
    {"TE", 3},
    {"CE", 3},
    {"OG", 3},
    {"OT", 3},
    {"DE", 3},
    {"DT", 3},
    {"LB", 3},
    {"CB", 3},
    {"SA", 3},
    {"PU", 2},
    {"KI", 2},
}};

}  // namespace

bool isRetired(const leaguefiles::PlayerRecord& player) {
    return player.ratingsText().starts_with(RetiredMark);
}

int retirementTarget(int slotsPerTeam, int teams) {
    // Example: a group of 3 slots per team in 8 teams gives 3 * (8 * 0.15) = 3.6, which rounds to
    // a target of 4.
    return leaguefiles::round_half_even(slotsPerTeam * (teams * 0.15));
}

// Worked example with target 2: sorted scores {9,8,7,6,5,5,2} give c 7, hi 6, lo 4 and threshold
// 5; the score at lo is 6, so the threshold stays 5 and places 4, 5 and 6 retire, three players
// for a target of two.
std::vector<size_t> retiringPlaces(const std::vector<int>& sortedScores, int target) {
    const int c = static_cast<int>(sortedScores.size());
    std::vector<size_t> places;
    if (c == 0 || target <= 0) return places;
    // A damaged roster may hold fewer players of a group than the target assumes.
    const int hi = std::max(1, c - target + 1);
    const int lo = std::max(1, c - 2 * target + 1);
    int threshold = sortedScores[hi - 1];
    // When the tie reaches all the way to lo, nobody at the tied score goes, only those below it.
    if (sortedScores[lo - 1] == threshold) --threshold;
    for (int i = lo; i <= c; ++i)
        if (sortedScores[i - 1] <= threshold) places.push_back(static_cast<size_t>(i - 1));
    return places;
}

void retirePlayers(std::vector<leaguefiles::PlayerRecord>& players, int teams,
                   const std::vector<std::string>& names, std::vector<std::string>& report) {
    const int records = teams * leaguefiles::SlotsPerTeam;
    for (const RetirementGroup& group : Groups) {
        std::vector<int> list;
        std::vector<int> scores;
        for (int r = 1; r <= records; ++r) {
            const leaguefiles::PlayerRecord& p = players[r - 1];
            if (p.position() != group.code) continue;
            list.push_back(r);
            // Example: weighted sum 12, 5 years, years weight 3 gives 120 - 15 = 105.
            scores.push_back(10 * weightedSum(p, group.code) - group.yearsWeight * p.years());
        }
        const size_t c = list.size();
        // Exchange sort by score that swaps record numbers along with scores so each pair stays
        // together. It can reorder equal scores, but that does not change who retires: every place
        // before lo scores above the final threshold, and from lo on the choice depends on score
        // alone.
        for (size_t i = 0; i + 1 < c; ++i)
            for (size_t j = i + 1; j < c; ++j)
                if (scores[i] < scores[j]) {
                    std::swap(scores[i], scores[j]);
                    std::swap(list[i], list[j]);
                }
        // The target comes from the group's slots per team, not from how many players of the
        // position were found.
        const int target = retirementTarget(leaguefiles::groupOfPosition(group.code)->count, teams);
        for (size_t place : retiringPlaces(scores, target)) {
            const int r = list[place];
            leaguefiles::PlayerRecord& p = players[r - 1];
            report.push_back(p.position() + " " + p.firstName() + " " + p.lastName() + " of " +
                             names[leaguefiles::teamSlotOfRecord(r).team]);
            // The whole ratings text is replaced by the mark; the rookie draft later finds these
            // records by it and writes new ratings.
            p.setRatingsText(RetiredMark);
        }
    }
}

}  // namespace retire
