/*
 * Loads a league's name, league file, teams and schedule under one read lock. Teams, names,
 * standings and schedule records are then answered from that snapshot without reading files again.
 * Team vectors are 1-based, and element 0 is an empty placeholder.
 */
#include "gameday/season/season_league.h"

#include "leaguefiles/error.h"
#include "leaguefiles/league_change.h"
#include "leaguefiles/record_file.h"
#include "leaguefiles/schedule_file.h"
#include "leaguefiles/stat_index.h"

namespace season {

std::filesystem::path SeasonLeague::file(std::string_view ext) const {
    return leaguefiles::leagueFilePath(dir, name, ext);
}

SeasonLeague openSeasonLeague(const std::filesystem::path& dir) {
    // The lock stays held until return, across all four reads.
    const leaguefiles::LeagueReadLock whole(dir);
    SeasonLeague lg{dir, leaguefiles::readLeagueName(dir), {}, {}, {}};
    lg.league = leaguefiles::readLeague(lg.file("lge"));
    const std::filesystem::path teamFile = lg.file("tms");
    lg.teams = leaguefiles::readAll<leaguefiles::TeamRecord>(teamFile);
    if (static_cast<int>(lg.teams.size()) < lg.league.teams)
        throw leaguefiles::FileError("The team file holds fewer teams than the league has",
                                     teamFile);
    // Team records beyond N are dropped. An empty record is then put at index 0 so that team t
    // sits at index t.
    lg.teams.resize(lg.league.teams);
    lg.teams.insert(lg.teams.begin(), leaguefiles::TeamRecord{});
    lg.schedule = leaguefiles::readAll<leaguefiles::ScheduleRecord>(lg.file("sch"));
    return lg;
}

std::vector<leaguefiles::TeamRecord> readTeams(const SeasonLeague& lg) { return lg.teams; }

TeamNames readTeamNames(const SeasonLeague& lg) {
    TeamNames names;
    for (const leaguefiles::TeamRecord& team : lg.teams) names.push_back(team.nickname());
    // Clears the name taken from the empty record at index 0.
    names[0].clear();
    return names;
}

Standings standingsOf(const SeasonLeague& lg, const std::vector<leaguefiles::TeamRecord>& teams) {
    Standings st{postseasonShape(lg.league.teams), {}};
    // Sized like teams, so standing t belongs to team t and entry 0 keeps its defaults.
    st.teams.resize(teams.size());
    for (size_t t = 1; t < teams.size(); ++t) {
        const leaguefiles::TeamRecord& r = teams[t];
        TeamStanding& s = st.teams[t];
        s.wins = r.own(leaguefiles::stat::Wins);
        s.ties = r.own(leaguefiles::stat::Ties);
        s.points = r.own(leaguefiles::stat::Points);
        s.pointsAgainst = r.opp(leaguefiles::stat::Points);
        s.touchdowns = r.own(leaguefiles::stat::Touchdowns);
        s.touchdownsAgainst = r.opp(leaguefiles::stat::Touchdowns);
        for (int o = 1; o <= leaguefiles::TeamRecord::LastOpponent; ++o) {
            s.headToHead[o] = r.h2hRecord(o);
            s.headToHeadPoints[o] = r.h2hPoints(o);
        }
    }
    return st;
}

leaguefiles::ScheduleRecord readScheduleRecord(const SeasonLeague& lg, int record) {
    if (record < 1 || record > static_cast<int>(lg.schedule.size()))
        throw leaguefiles::FileError(
            "Bad record number " + std::to_string(record) + " (short file)", lg.file("sch"));
    const leaguefiles::ScheduleRecord r = lg.schedule[static_cast<size_t>(record) - 1];
    // Throws when the record names a team outside 1..N.
    leaguefiles::checkScheduleRecord(r, record, lg.league.teams, lg.file("sch"));
    return r;
}

std::vector<leaguefiles::ScheduleRecord> readWeek(const SeasonLeague& lg, int week) {
    std::vector<leaguefiles::ScheduleRecord> records;
    const int n = lg.league.teams;
    // A week has N/2 games. scheduleRecordNumber maps week and slot g to the record number.
    for (int g = 1; g <= n / 2; ++g)
        records.push_back(readScheduleRecord(lg, leaguefiles::scheduleRecordNumber(week, g, n)));
    return records;
}

}  // namespace season
