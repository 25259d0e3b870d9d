#pragma once
// A league's files as leaguecheck reads them: every file whole, its format checked as it
// is read. A file that cannot be read or has the wrong size is a finding and stays empty,
// so the checks that need it are left out rather than reporting its damage twice.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "leaguefiles/league_file.h"
#include "leaguefiles/player_record.h"
#include "leaguefiles/records_file.h"
#include "leaguefiles/schedule_record.h"
#include "leaguefiles/team_record.h"

namespace leaguecheck {

// One line per finding: "<file>: <what is wrong>".
struct Findings {
    std::vector<std::string> lines;
    void add(std::string_view file, const std::string& what);
};

struct LoadedLeague {
    std::filesystem::path dir;
    std::string name;                           // from "league.id1"; empty when unusable
    std::optional<leaguefiles::League> league;  // checked against the five league sizes
    // Element 0 unused in each, so team t is teams[t] and record r is players[r].
    std::vector<leaguefiles::TeamRecord> teams;
    std::vector<leaguefiles::PlayerRecord> players;
    std::vector<leaguefiles::ScheduleRecord> schedule;
    std::vector<leaguefiles::ChampionRecord> champions;
    // By table (RecordTable 0..3); element 0 of each unused, empty when unreadable.
    std::vector<leaguefiles::IndividualRecord> individual[4];
    std::vector<leaguefiles::TeamBestRecord> teamBest[4];

    // "TEST.tms": the file name a finding names.
    std::string fileName(std::string_view ext) const;
    // Schedule record of week w, slot g (the schedule must be loaded).
    const leaguefiles::ScheduleRecord& game(int week, int slot) const;
    int slotsPerWeek() const { return league->teams / 2; }
    // Between seasons: the new season has begun (state 0) and the schedule writer has not
    // yet replaced the finished season's schedule, whose championship is played.
    bool awaitingSchedule() const;
    // "week 3 slot 2", as findings cite a schedule record.
    static std::string where(int week, int slot);
};

// Reads what it can of the league in `dir`, adding a finding for every file that is
// missing, short, of the wrong size, or holds a value its format does not allow.
LoadedLeague loadLeague(const std::filesystem::path& dir, Findings& findings);

}  // namespace leaguecheck
