/*
 * Turns a finished season into the next one in three steps. loadSeason reads the team and player
 * files under a read lock and keeps the player file's bytes. startNextSeason changes the records
 * in memory only. saveSeason writes everything in one league change, after reading the league and
 * team files again and refusing when the season moved on or the player bytes differ from those
 * kept at load.
 */
#include "retire/new_season.h"

#include "leaguefiles/depth_chart.h"
#include "leaguefiles/error.h"
#include "leaguefiles/file_io.h"
#include "leaguefiles/league_change.h"
#include "leaguefiles/record_file.h"
#include "retire/aging.h"
#include "retire/depth_order.h"
#include "retire/retirement.h"
#include "retire/signings.h"
#include "retire/team_values.h"

namespace retire {
namespace fs = std::filesystem;
namespace {

template <class R>
std::vector<R> readAtLeast(const fs::path& file, size_t count, const char* what) {
    std::vector<R> records = leaguefiles::readAll<R>(file);
    if (records.size() < count)
        throw leaguefiles::FileError(std::string(what) + " file holds " +
                                         std::to_string(records.size()) +
                                         " records where the league needs " + std::to_string(count),
                                     file);
    return records;
}

}  // namespace

bool seasonFinished(const leaguefiles::League& league) { return league.state == 2; }

Season loadSeason(const fs::path& dir, const std::string& name, const leaguefiles::League& league) {
    const fs::path leagueFile = leaguefiles::leagueFilePath(dir, name, "lge");
    // A team count that leagueSize rejects stops the load before any team or player file is read.
    if (!leaguefiles::leagueSize(league.teams))
        throw leaguefiles::FileError("League file holds no valid team count", leagueFile);
    const size_t teams = static_cast<size_t>(league.teams);
    Season season{name, league, {}, {}, {}};
    const fs::path playerFile = leaguefiles::leagueFilePath(dir, name, "pla");
    // One writer's change at a time lands between reads: both files from the same moment.
    leaguefiles::LeagueReadLock lock(dir);
    season.teams = readAtLeast<leaguefiles::TeamRecord>(
        leaguefiles::leagueFilePath(dir, name, "tms"), teams, "Team");
    season.players = readAtLeast<leaguefiles::PlayerRecord>(
        playerFile, teams * leaguefiles::SlotsPerTeam, "Player");
    // The player file is read again while the lock is still held, so that saveSeason can tell
    // whether another program changed it since.
    season.playersAsRead = leaguefiles::readFile(playerFile);
    return season;
}

Report startNextSeason(Season& season, const NameLists& lists, leaguefiles::Random& rng) {
    const int n = season.league.teams;
    const auto names = teamNames(season.teams, n);
    const auto values = teamValues(season.teams, n);
    auto& players = season.players;
    const int records = n * leaguefiles::SlotsPerTeam;
    Report report;

    report.left.push_back("FREE AGENT/TRADE SIGNINGS");
    // The draws come in this order: team order, signings, one aging pass per record, then rookies.
    // Retirement takes no draw.
    const auto order = teamOrder(n, rng);
    signPlayers(players, order, names, rng, report.left);
    // Only the first n * 50 records are aged; any records past them stay as read.
    for (int r = 1; r <= records; ++r) agePlayer(players[r - 1], rng);
    report.left.push_back(" ");
    report.left.push_back("RETIRED VETERANS");
    retirePlayers(players, n, names, report.left);
    report.right.push_back("ROOKIES");
    draftRookies(players, n, names, values, lists, rng, report.right);
    orderDepthCharts(players, n);

    for (int t = 1; t <= n; ++t) season.teams[t - 1].resetForNewSeason();
    for (int r = 1; r <= records; ++r) players[r - 1].resetForNewSeason();
    season.league.state = 0;
    season.league.season += 1;
    return report;
}

void saveSeason(const fs::path& dir, const Season& season) {
    const fs::path leagueFile = leaguefiles::leagueFilePath(dir, season.name, "lge");
    const fs::path teamFile = leaguefiles::leagueFilePath(dir, season.name, "tms");
    const fs::path playerFile = leaguefiles::leagueFilePath(dir, season.name, "pla");
    leaguefiles::changeLeague(dir, [&](leaguefiles::LeagueChange& change) {
        leaguefiles::League league = leaguefiles::readLeague(leagueFile);
        // The file must still hold the season the run began from. For example, a run from season 3
        // carries 4, so the file must still say 3, at state 2.
        if (!seasonFinished(league) || league.season + 1 != season.league.season)
            throw leaguefiles::FileError(std::string(SeasonChangedMessage), leagueFile);
        if (leaguefiles::readFile(playerFile) != season.playersAsRead)
            throw leaguefiles::FileError(std::string(PlayersChangedMessage), playerFile);
        league.state = season.league.state;
        league.season = season.league.season;
        std::vector<leaguefiles::TeamRecord> teams = readAtLeast<leaguefiles::TeamRecord>(
            teamFile, static_cast<size_t>(league.teams), "Team");
        // Team records past the league's count are dropped from the rewritten file.
        teams.resize(static_cast<size_t>(league.teams));
        // The reset is applied to the records as they read now, so their other fields keep any
        // edit made meanwhile.
        for (leaguefiles::TeamRecord& team : teams) team.resetForNewSeason();
        // Both record files are put from record 1, and the league file is replaced by its line
        // form.
        change.putRecords(playerFile, 1, season.players);
        change.putRecords(teamFile, 1, teams);
        change.replace(leagueFile, leaguefiles::leagueLineForm(league));
    });
}

}  // namespace retire
