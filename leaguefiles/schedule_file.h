#pragma once
// Reading the schedule file (name + ".sch"). Every record read is checked against the
// league: its team numbers are 0 (none) or 1..N, and a game's two teams differ. A record
// that fails raises FileError naming the record, so every program refuses the same damage
// with the same message instead of indexing its team tables with it.
#include <filesystem>
#include <vector>

#include "leaguefiles/schedule_record.h"

namespace leaguefiles {

// FileError unless record k fits a league of `teams` teams (see above).
void checkScheduleRecord(const ScheduleRecord& r, int k, int teams,
                         const std::filesystem::path& file);

// Record k of the schedule of a league of `teams` teams, checked.
ScheduleRecord readScheduleRecord(const std::filesystem::path& file, int k, int teams);

// The (W + 4) * N/2 records of a whole season, checked; FileError when the file holds
// fewer. Records after them belong to no week of the season and are dropped unchecked.
std::vector<ScheduleRecord> readSchedule(const std::filesystem::path& file, int weeks, int teams);

}  // namespace leaguefiles
