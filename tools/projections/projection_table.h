#pragma once
// What a projection shows: per team in standings order, the current record, the mean final
// record and the chances of each stage, as fixed-pitch lines and as CSV.
#include <string>
#include <vector>

#include "tools/projections/projection_league.h"
#include "tools/projections/tally.h"

namespace projections {

// Division by division, each by its current standing points (two a win, one a tie), then
// by team number.
std::vector<int> standingsOrder(const ProjectionLeague& start);

// A chance in percent with one decimal: "0.0" and "100.0" only when exact.
std::string percent(long long count, long long runs);

// "Projections  Season  3  Week  9  (1000 runs, seed 7)".
std::string tableTitle(const ProjectionLeague& start, long long runs, uint64_t seed);

// The table below the title. The bye column only where some run had byes.
std::vector<std::string> tableLines(const ProjectionLeague& start, const Tally& tally);

// A heading line and one line per team, in the table's order.
std::string csvText(const ProjectionLeague& start, const Tally& tally);

// The report file in the archive folder: "Proj" + season as three digits + "W" + the week
// as two digits + ".txt", "Proj003W09.txt".
std::string reportFileName(const ProjectionLeague& start);

}  // namespace projections
