/*
 * Reads schedule records through the generic record readers and checks each one against the league
 * size before returning it. readSchedule reads the whole file, requires at least the season's
 * record count, drops the rest and checks records 1..count, so an error names the record by its
 * number.
 */
#include "leaguefiles/schedule_file.h"

#include <string>

#include "leaguefiles/error.h"
#include "leaguefiles/record_file.h"

namespace leaguefiles {

void checkScheduleRecord(const ScheduleRecord& r, int k, int teams,
                         const std::filesystem::path& file) {
    const std::string record = "Damaged schedule: record " + std::to_string(k);
    // Both team numbers must lie in 0..teams: in an 8-team league a visitor of 9 or -1 raises
    // FileError, while 0 passes as an empty side.
    for (const int team : {r.visitor(), r.home()})
        if (team < 0 || team > teams)
            throw FileError(record + " names team " + std::to_string(team) + " in a league of " +
                                std::to_string(teams) + " teams",
                            file);
    // The visitor != 0 test lets a record whose two teams are both 0 pass.
    if (r.visitor() != 0 && r.visitor() == r.home())
        throw FileError(record + " has team " + std::to_string(r.visitor()) + " playing itself",
                        file);
}

ScheduleRecord readScheduleRecord(const std::filesystem::path& file, int k, int teams) {
    const ScheduleRecord r = readRecord<ScheduleRecord>(file, k);
    checkScheduleRecord(r, k, teams, file);
    return r;
}

std::vector<ScheduleRecord> readSchedule(const std::filesystem::path& file, int weeks, int teams) {
    std::vector<ScheduleRecord> records = readAll<ScheduleRecord>(file);
    const int count = scheduleRecordCount(weeks, teams);
    if (static_cast<int>(records.size()) < count)
        throw FileError("Input past end of file (" + std::to_string(records.size()) + " of " +
                            std::to_string(count) + " schedule records)",
                        file);
    records.resize(static_cast<size_t>(count));
    for (int k = 1; k <= count; ++k) checkScheduleRecord(records[k - 1], k, teams, file);
    return records;
}

}  // namespace leaguefiles
