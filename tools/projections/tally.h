#pragma once
// The sums over many runs, per team: final records and how often each stage was reached.
// Sums of whole numbers, so the order in which runs are added never shows in them.
#include <vector>

#include "tools/projections/season_run.h"

namespace projections {

struct TeamTally {
    long long wins = 0;
    long long losses = 0;
    long long ties = 0;
    long long divisionTitles = 0;
    long long postseasons = 0;
    long long byes = 0;
    long long championshipGames = 0;
    long long championships = 0;
    bool operator==(const TeamTally&) const = default;
};

struct Tally {
    long long runs = 0;
    long long games = 0;           // played in all runs together
    std::vector<TeamTally> teams;  // element t is team t; element 0 unused
    bool operator==(const Tally&) const = default;
};

void add(Tally& tally, const RunOutcome& outcome, int games);
void merge(Tally& into, const Tally& other);

}  // namespace projections
