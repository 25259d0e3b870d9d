#pragma once
// The invariants of a consistent league, one group per file. Each adds its findings and
// leaves out what the loaded files do not allow it to check.
#include "tools/leaguecheck/loaded_league.h"

namespace leaguecheck {

// Regular-season weeks hold games only, each team once a week; postseason rounds are set
// up in order and only after the games they are built from; the season state agrees.
void checkSchedule(const LoadedLeague& lg, Findings& findings);

// Each team's wins, losses, ties, points and head-to-head tallies equal what the
// schedule's regular-season results give.
void checkResults(const LoadedLeague& lg, Findings& findings);

// League-wide, the team totals equal the sums (or, for longest plays, the largest) of the
// players' statistics and of the opponents' totals; each team's points and touchdowns
// equal the sums they are made of. Trades move players with their statistics between
// teams, so players are summed over the whole league, never by team.
void checkTotals(const LoadedLeague& lg, Findings& findings);

// Record books and champions: each entry cites a season that has been played, a week of
// the season and, in this season, a game the schedule shows played between those teams;
// the champion of a finished season is the winner of its championship game.
void checkRecords(const LoadedLeague& lg, Findings& findings);

// Files an interrupted change leaves behind: copies, backups and temporary files.
void checkStrayFiles(const std::filesystem::path& dir, Findings& findings);

}  // namespace leaguecheck
