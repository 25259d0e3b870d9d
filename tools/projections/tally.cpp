/*
 * Sums per-team season results into a Tally. add folds in one run's outcome, turning the
 * reached-stage flags into 0 or 1 counts, and merge folds in a whole other Tally. Both first grow
 * the team vector to the larger of the two sizes and skip element 0.
 */
#include "tools/projections/tally.h"

namespace projections {

void add(Tally& tally, const RunOutcome& outcome, int games) {
    // The resize only grows the vector, so a tally already sized for more teams keeps its extra
    // elements untouched.
    if (tally.teams.size() < outcome.size()) tally.teams.resize(outcome.size());
    ++tally.runs;
    tally.games += games;
    for (size_t t = 1; t < outcome.size(); ++t) {
        const TeamFinish& f = outcome[t];
        TeamTally& s = tally.teams[t];
        s.wins += f.record.wins;
        s.losses += f.record.losses;
        s.ties += f.record.ties;
        // reached is a bit set. Each flag test adds 1 or 0, so a team whose outcome has
        // DivisionTitle and Postseason set gains one of each and nothing else.
        s.divisionTitles += (f.reached & DivisionTitle) ? 1 : 0;
        s.postseasons += (f.reached & Postseason) ? 1 : 0;
        s.byes += (f.reached & Bye) ? 1 : 0;
        s.championshipGames += (f.reached & Championship) ? 1 : 0;
        s.championships += (f.reached & Champion) ? 1 : 0;
    }
}

void merge(Tally& into, const Tally& other) {
    // Growing first lets a tally that has had no runs yet take in one of any size.
    if (into.teams.size() < other.teams.size()) into.teams.resize(other.teams.size());
    into.runs += other.runs;
    into.games += other.games;
    for (size_t t = 1; t < other.teams.size(); ++t) {
        TeamTally& a = into.teams[t];
        const TeamTally& b = other.teams[t];
        a.wins += b.wins;
        a.losses += b.losses;
        a.ties += b.ties;
        a.divisionTitles += b.divisionTitles;
        a.postseasons += b.postseasons;
        a.byes += b.byes;
        a.championshipGames += b.championshipGames;
        a.championships += b.championships;
    }
}

}  // namespace projections
