/*
 * Reads the league into a ProjectionLeague under one read lock. It loads the season league and its
 * postseason shape, checks the schedule reaches the last slot of the last postseason week, and
 * reads every record up to there once. Each team's starting side is built from its slice of the
 * player file. When the first postseason round is already set up, the conference seeds are also
 * taken from the final standings. currentWeek and seasonComplete then read this snapshot and
 * nothing more, and recordOf turns a team's season totals into won, lost and tied.
 */
#include "tools/projections/projection_league.h"

#include "gameday/engine/game.h"
#include "gameday/season/round_setup.h"
#include "leaguefiles/error.h"
#include "leaguefiles/league_change.h"
#include "leaguefiles/record_file.h"
#include "leaguefiles/stat_index.h"

namespace projections {

namespace {

// Postseason weeks count as set up once slot 1 holds the round's marker or bye.
bool roundSetUp(const season::SeasonLeague& lg, int week) {
    // A status other than '-' in the first slot of the week counts as set up.
    return season::readScheduleRecord(lg,
                                      leaguefiles::scheduleRecordNumber(week, 1, lg.league.teams))
               .status() != '-';
}

}  // namespace

ProjectionLeague openProjectionLeague(const std::filesystem::path& dir) {
    // The lock is held for the whole read, so every file comes from the same state of the league.
    const leaguefiles::LeagueReadLock whole(dir);
    ProjectionLeague start;
    start.lg = season::openSeasonLeague(dir);
    const season::SeasonLeague& lg = start.lg;
    start.shape = season::postseasonShape(lg.league.teams);
    // The record number of the last slot (teams / 2) of the last postseason week. The schedule
    // must hold at least that many records.
    const int last = leaguefiles::scheduleRecordNumber(
        lg.league.weeks + leaguefiles::PostseasonWeeks, lg.league.teams / 2, lg.league.teams);
    if (static_cast<int>(lg.schedule.size()) < last)
        throw leaguefiles::FileError("The schedule ends before the season does", lg.file("sch"));
    // Every record is read here once, so a run needs no checks of its own.
    for (int k = 1; k <= last; ++k) season::readScheduleRecord(lg, k);
    const std::filesystem::path playerFile = lg.file("pla");
    const std::vector<leaguefiles::PlayerRecord> players =
        leaguefiles::readAll<leaguefiles::PlayerRecord>(playerFile);
    // Team t's roster is the kRosterSize records starting at (t - 1) * kRosterSize, so team 3
    // begins at record 2 * kRosterSize. A shorter player file is refused.
    const size_t rosters = static_cast<size_t>(lg.league.teams) * engine::kRosterSize;
    if (players.size() < rosters)
        throw leaguefiles::FileError("The player file holds no full roster for every team",
                                     playerFile);
    // One element more than the teams, so that team t sits at index t. Element 0 stays default.
    start.sides.resize(static_cast<size_t>(lg.league.teams) + 1);
    for (int t = 1; t <= lg.league.teams; ++t)
        engine::setTeam(start.sides[static_cast<size_t>(t)], t, lg.teams[static_cast<size_t>(t)],
                        "",
                        std::span(players).subspan(static_cast<size_t>(t - 1) * engine::kRosterSize,
                                                   engine::kRosterSize));

    const int firstRound = lg.league.weeks + 1;
    // Only when the league state is nonzero and the first round is set up. Otherwise `seeds` stays
    // default, and each run takes the seeds from the plan of its own first round.
    if (lg.league.state != 0 && roundSetUp(lg, firstRound)) {
        // The set-up's seeds follow from the final standings; only a tie that nothing but a
        // draw breaks can come out otherwise than it did then.
        leaguefiles::Random fixed(0);
        start.seeds = season::conferenceSeeds(season::standingsOf(lg, lg.teams), fixed);
    }
    return start;
}

// Only a league state of 2 counts as a complete season.
bool seasonComplete(const ProjectionLeague& start) { return start.lg.league.state == 2; }

// Walks the regular weeks and then the postseason rounds. A postseason week not yet set up is
// returned at once; otherwise the first week holding an unplayed game is returned. With none left,
// the result is the last round.
int currentWeek(const ProjectionLeague& start) {
    const season::SeasonLeague& lg = start.lg;
    const int weeks = lg.league.weeks;
    for (int w = 1; w <= weeks + start.shape.rounds; ++w) {
        if (w > weeks && !roundSetUp(lg, w)) return w;
        for (const leaguefiles::ScheduleRecord& r : season::readWeek(lg, w))
            if (leaguefiles::isUnplayedGame(r)) return w;
    }
    return weeks + start.shape.rounds;
}

// Losses are read as the opponents' wins. Wins and ties are the team's own totals.
Record recordOf(const leaguefiles::TeamRecord& team) {
    return {team.own(leaguefiles::stat::Wins), team.opp(leaguefiles::stat::Wins),
            team.own(leaguefiles::stat::Ties)};
}

}  // namespace projections
