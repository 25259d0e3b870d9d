#pragma once
// The active league as the season logic sees it: where its files lie, the values of its
// league file and its teams and schedule, read once when it is opened.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "gameday/season/standings.h"
#include "gameday/season/week_view.h"
#include "leaguefiles/league_file.h"
#include "leaguefiles/schedule_record.h"
#include "leaguefiles/team_record.h"

namespace season {

struct SeasonLeague {
    std::filesystem::path dir;
    std::string name;            // as stored in "league.id1"
    leaguefiles::League league;  // kept current when a season step rewrites the league file
    std::vector<leaguefiles::TeamRecord> teams;         // teams 1..N, element 0 empty
    std::vector<leaguefiles::ScheduleRecord> schedule;  // record k at index k - 1, kept current

    std::filesystem::path file(std::string_view ext) const;
};

// Reads "league.id1", the league file, the team file and the schedule of the league
// directory `dir`, together (no change lands between them). FileError when the team file
// holds fewer teams than the league has.
SeasonLeague openSeasonLeague(const std::filesystem::path& dir);

// Teams 1..N as read at opening, element 0 empty.
std::vector<leaguefiles::TeamRecord> readTeams(const SeasonLeague& lg);
TeamNames readTeamNames(const SeasonLeague& lg);
Standings standingsOf(const SeasonLeague& lg, const std::vector<leaguefiles::TeamRecord>& teams);

// The N/2 records of a week, slot order, as read at opening. FileError when the schedule
// is short or a record names a team that is not in the league.
std::vector<leaguefiles::ScheduleRecord> readWeek(const SeasonLeague& lg, int week);
leaguefiles::ScheduleRecord readScheduleRecord(const SeasonLeague& lg, int record);

}  // namespace season
