/*
 * Writes one finished game into the league files within a single leaguefiles::changeLeague call.
 * saveGameResults copies the game and sets its result flags. fillSave then rereads the league as
 * it is now, checks that the schedule record holds this game unplayed, applies the game to copies
 * of the team, player and record-table records, and passes the records to the change. Player and
 * record-table records go through putChangedRecords, each with its before-copy. addToSeasonTotals,
 * setScheduleResult and setInjuries are the per-record steps fillSave uses.
 */
#include "gameday/season/save_game.h"

#include <algorithm>
#include <array>
#include <vector>

#include "gameday/season/box_score.h"
#include "gameday/season/season_close.h"
#include "gameday/season/season_league.h"
#include "gameday/season/week_display.h"
#include "leaguefiles/error.h"
#include "leaguefiles/league_change.h"
#include "leaguefiles/player_record.h"
#include "leaguefiles/record_file.h"
#include "leaguefiles/records_file.h"
#include "leaguefiles/schedule_record.h"
#include "leaguefiles/stat_index.h"
#include "leaguefiles/team_record.h"

namespace season {
namespace {

namespace fs = std::filesystem;
namespace st = leaguefiles::stat;
using TeamStats = std::array<int, engine::kTeamStatCount + 1>;

// Which totals keep the largest single value, by index: looked up for every total of a game.
constexpr auto kMaxType = [] {
    // Built once from st::isMaxType, so each total costs only a table read.
    std::array<bool, st::TeamLast + 1> m{};
    for (int i = 0; i <= st::TeamLast; ++i) m[static_cast<size_t>(i)] = st::isMaxType(i);
    return m;
}();

// For a maximum-type index, stored 45 and value 62 give 62. For any other index they give 107.
int accumulated(int index, int stored, int value) {
    return kMaxType[static_cast<size_t>(index)] ? std::max(stored, value) : stored + value;
}

// Reads the whole file. A file with fewer than count records throws FileError naming the file, and
// a longer one is returned whole.
template <class R>
std::vector<R> readAtLeast(const fs::path& file, size_t count, const char* what) {
    std::vector<R> records = leaguefiles::readAll<R>(file);
    if (records.size() < count)
        throw leaguefiles::FileError(std::string("The ") + what + " is too short", file);
    return records;
}

// Possession split into minutes and seconds, points and touchdowns: what the season
// totals add up.
void seasonValues(TeamStats& s) {
    // The seconds are read before being overwritten: 754 becomes 12 minutes and 34 seconds. The
    // period points are added onto whatever Points already holds.
    const int seconds = s[st::PossessionSeconds];
    s[st::PossessionMinutes] = seconds / 60;
    s[st::PossessionSeconds] = seconds % 60;
    for (int k = st::PointsQuarter1; k <= st::PointsOvertime; ++k) s[st::Points] += s[k];
    s[st::Touchdowns] = s[st::RushTouchdowns] + s[st::ReceivingTouchdowns] +
                        s[st::InterceptionReturnTouchdowns] + s[st::PuntReturnTouchdowns] +
                        s[st::KickoffReturnTouchdowns] + s[st::FumbleReturnTouchdowns] +
                        s[st::OtherReturnTouchdowns];
}

// All bits set at the totals a season sums, none at the maximum-type ones.
constexpr auto kSummed = [] {
    // Value & -1 is the value itself and value & 0 is 0. So in the summing loop of addTeamTotals a
    // summed total passes through and a maximum-type total adds nothing.
    std::array<int, st::TeamLast + 1> m{};
    for (int i = 0; i <= st::TeamLast; ++i) m[static_cast<size_t>(i)] = kMaxType[i] ? 0 : -1;
    return m;
}();

void addTeamTotals(leaguefiles::TeamRecord& team, const TeamStats& own, const TeamStats& other,
                   int opponent) {
    // Every total first as a sum, a maximum-type one adding nothing, then the maximum-type
    // ones: no test per total of how it adds, which mispredicted. The sums are made apart
    // from their writes, which check each value's range: without a check inside, the
    // compiler adds several totals at once.
    std::array<int, st::TeamLast + 1> ownSum, oppSum;
    // Index 0 is never read or written.
    for (int k = 1; k <= st::TeamLast; ++k) {
        ownSum[k] = team.own(k) + (own[k] & kSummed[k]);
        oppSum[k] = team.opp(k) + (other[k] & kSummed[k]);
    }
    for (int k = 1; k <= st::TeamLast; ++k) {
        team.setOwn(k, ownSum[k]);
        team.setOpp(k, oppSum[k]);
    }
    // The summing loop left these totals at their stored values, so the maximum here compares the
    // stored best with this game's value.
    for (const int k : st::MaxTypes) {
        team.setOwn(k, std::max(team.own(k), own[k]));
        team.setOpp(k, std::max(team.opp(k), other[k]));
    }
    // The tally adds 200 per own win, 100 per own tie, 2 per opponent win and 1 per opponent tie.
    // For example, own Wins 1 against opponent Wins 0 adds 200.
    team.setH2hRecord(opponent, team.h2hRecord(opponent) + 200 * own[st::Wins] +
                                    100 * own[st::Ties] + 2 * other[st::Wins] + other[st::Ties]);
    // This accumulates the point margin: a 24-17 game adds 7 for the winner and -7 for the loser.
    team.setH2hPoints(opponent, team.h2hPoints(opponent) + own[st::Points] - other[st::Points]);
}

void addPlayerTotals(leaguefiles::PlayerRecord& r, const engine::Player& p) {
    for (int k = 1; k <= st::PlayerLast; ++k) r.setStat(k, accumulated(k, r.stat(k), p.stats[k]));
}

// records[k - 1] is the league best of player stat k. The other side is 3 - s because the sides
// are indexed 1 and 2. best is updated inside the loop, so a later player must beat any value just
// set.
void updateIndividualRecords(std::vector<leaguefiles::IndividualRecord>& records,
                             const engine::GameState& g, int season) {
    for (int k = 1; k <= st::PlayerLast; ++k) {
        leaguefiles::IndividualRecord& best = records[k - 1];
        for (int s = engine::kVisitor; s <= engine::kHome; ++s)
            for (int slot = 1; slot <= engine::kRosterSize; ++slot) {
                const engine::Player& p = g.side[s].roster[slot];
                if (auto v = leaguefiles::newRecordValue(k, p.stats[k], best.value()))
                    best.set(p.name, g.side[s].name, g.side[3 - s].name, *v, season, g.week);
            }
    }
}

// For a regular-season game, stats has been through seasonValues. For other game types, it holds
// the raw game totals.
void updateTeamRecords(std::vector<leaguefiles::TeamBestRecord>& records,
                       const engine::GameState& g, const std::array<TeamStats, 3>& stats,
                       int season) {
    for (int k = 1; k <= st::TeamLast; ++k) {
        leaguefiles::TeamBestRecord& best = records[k - 1];
        for (int s = engine::kVisitor; s <= engine::kHome; ++s)
            if (auto v = leaguefiles::newRecordValue(k, stats[s][k], best.value()))
                best.set(g.side[s].name, g.side[3 - s].name, *v, season, g.week);
    }
}

// Reads what the game changes, as the league holds it now, and puts the changed records
// into the change.
void fillSave(leaguefiles::LeagueChange& change, const engine::GameState& g, const fs::path& dir,
              int scheduleRecord) {
    // The league file is reread inside the change rather than taken from an open SeasonLeague, so
    // the checks below see the files as they are now.
    SeasonLeague lg{dir, leaguefiles::readLeagueName(dir), {}, {}, {}};
    lg.league = leaguefiles::readLeague(lg.file("lge"));
    const int n = lg.league.teams;
    const int season = lg.league.season;
    const std::array<int, 3> team{0, g.side[engine::kVisitor].team, g.side[engine::kHome].team};
    for (int s = engine::kVisitor; s <= engine::kHome; ++s)
        if (team[s] < 1 || team[s] > n)
            throw leaguefiles::FileError(
                "Team " + std::to_string(team[s]) + " is not in the league", lg.file("tms"));

    const fs::path scheduleFile = lg.file("sch");
    const std::vector<leaguefiles::ScheduleRecord> schedule =
        leaguefiles::readAll<leaguefiles::ScheduleRecord>(scheduleFile);
    if (scheduleRecord < 1 || scheduleRecord > static_cast<int>(schedule.size()))
        throw leaguefiles::FileError(
            "Schedule record " + std::to_string(scheduleRecord) + " does not exist", scheduleFile);
    leaguefiles::ScheduleRecord result = schedule[static_cast<size_t>(scheduleRecord) - 1];
    // The record must still name these two teams unplayed, so saving the same game a second time
    // throws.
    if (result.visitor() != team[engine::kVisitor] || result.home() != team[engine::kHome] ||
        !leaguefiles::isUnplayedGame(result))
        throw leaguefiles::FileError("Schedule record " + std::to_string(scheduleRecord) +
                                         " does not hold this game unplayed",
                                     scheduleFile);

    const fs::path teamFile = lg.file("tms");
    const fs::path playerFile = lg.file("pla");
    std::vector<leaguefiles::TeamRecord> teams =
        readAtLeast<leaguefiles::TeamRecord>(teamFile, static_cast<size_t>(n), "team file");
    if (leaguefiles::recordCount(playerFile, leaguefiles::PlayerRecord::Size) <
        n * engine::kRosterSize)
        throw leaguefiles::FileError("The player file is too short", playerFile);
    std::array<std::vector<leaguefiles::PlayerRecord>, 3> roster;
    // Team t's players are records (t-1)*R+1..t*R of the player file, where R is kRosterSize.
    for (int s = engine::kVisitor; s <= engine::kHome; ++s)
        roster[s] = leaguefiles::readRecords<leaguefiles::PlayerRecord>(
            playerFile, (team[s] - 1) * engine::kRosterSize + 1, engine::kRosterSize);
    // These copies are what putChangedRecords compares against.
    const std::array<std::vector<leaguefiles::PlayerRecord>, 3> rosterBefore = roster;

    std::array<TeamStats, 3> stats{};
    for (int s = engine::kVisitor; s <= engine::kHome; ++s) stats[s] = g.side[s].stats;
    const bool regularSeason = g.gameType == RegularSeasonGame;
    if (regularSeason) {
        for (int s = engine::kVisitor; s <= engine::kHome; ++s) seasonValues(stats[s]);
        // addToSeasonTotals redoes seasonValues from g itself and does not use stats.
        addToSeasonTotals(g, teams[team[engine::kVisitor] - 1], teams[team[engine::kHome] - 1]);
        for (int s = engine::kVisitor; s <= engine::kHome; ++s)
            for (int slot = 1; slot <= engine::kRosterSize; ++slot)
                addPlayerTotals(roster[s][slot - 1], g.side[s].roster[slot]);
    }

    setScheduleResult(result, g);
    for (int s = engine::kVisitor; s <= engine::kHome; ++s) setInjuries(roster[s], g.side[s]);

    // Game types outside 0..2 use the record tables of 0 or 2.
    const auto table = static_cast<leaguefiles::RecordTable>(std::clamp(g.gameType, 0, 2));
    const fs::path individualFile = lg.file(leaguefiles::individualRecordsExt(table));
    const fs::path teamBestFile = lg.file(leaguefiles::teamRecordsExt(table));
    const std::vector<leaguefiles::IndividualRecord> individualBefore =
        readAtLeast<leaguefiles::IndividualRecord>(individualFile, st::PlayerLast,
                                                   "individual records file");
    const std::vector<leaguefiles::TeamBestRecord> teamBestBefore =
        readAtLeast<leaguefiles::TeamBestRecord>(teamBestFile, st::TeamLast, "team records file");
    std::vector<leaguefiles::IndividualRecord> individual = individualBefore;
    std::vector<leaguefiles::TeamBestRecord> teamBest = teamBestBefore;
    updateIndividualRecords(individual, g, season);
    updateTeamRecords(teamBest, g, stats, season);

    // The team file changes only for a regular-season game, since only that adds season totals.
    if (regularSeason)
        for (int s = engine::kVisitor; s <= engine::kHome; ++s)
            change.putRecord(teamFile, team[s], teams[team[s] - 1]);
    for (int s = engine::kVisitor; s <= engine::kHome; ++s)
        change.putChangedRecords(playerFile, (team[s] - 1) * engine::kRosterSize + 1,
                                 rosterBefore[s], roster[s]);
    change.putChangedRecords(individualFile, 1, individualBefore, individual);
    change.putChangedRecords(teamBestFile, 1, teamBestBefore, teamBest);
    // The season close goes into the same change, so the champion and the result land together.
    if (g.gameType == ChampionshipGame) {
        const ChampionshipResult final{
            team[engine::kVisitor],      team[engine::kHome], g.side[engine::kVisitor].score,
            g.side[engine::kHome].score, g.overtime,          g.quarter};
        const std::string text = championText(fullTeamName(teams[team[engine::kVisitor] - 1]),
                                              fullTeamName(teams[team[engine::kHome] - 1]), final);
        putSeasonClose(change, lg, text);
    }
    // Last, so a reader that does not wait for changes sees the game played only with
    // everything else in place.
    change.putRecord(scheduleFile, scheduleRecord, result);
}

}  // namespace

// Each team gets its own totals, the opponent's totals and the opponent's team number for the
// head-to-head entries.
void addToSeasonTotals(const engine::GameState& g, leaguefiles::TeamRecord& visitor,
                       leaguefiles::TeamRecord& home) {
    std::array<TeamStats, 3> stats{};
    for (int s = engine::kVisitor; s <= engine::kHome; ++s) {
        stats[s] = g.side[s].stats;
        seasonValues(stats[s]);
    }
    addTeamTotals(visitor, stats[engine::kVisitor], stats[engine::kHome],
                  g.side[engine::kHome].team);
    addTeamTotals(home, stats[engine::kHome], stats[engine::kVisitor],
                  g.side[engine::kVisitor].team);
}

void setScheduleResult(leaguefiles::ScheduleRecord& r, const engine::GameState& g) {
    const bool level = g.side[engine::kVisitor].score == g.side[engine::kHome].score;
    // A game still level after the fourth quarter is given 5, whatever the quarter counter shows.
    // Otherwise the counter is passed as is: a game won with the counter at 6 gives 6.
    r.setStatus(leaguefiles::periodsStatus(level && g.quarter > 4 ? 5 : g.quarter));
    r.setVisitorScore(g.side[engine::kVisitor].score);
    r.setHomeScore(g.side[engine::kHome].score);
}

// roster must hold at least kRosterSize records.
void setInjuries(std::span<leaguefiles::PlayerRecord> roster, const engine::Side& side) {
    for (int slot = 1; slot <= engine::kRosterSize; ++slot)
        roster[static_cast<size_t>(slot) - 1].setInjuryText(side.roster[slot].injury);
}

void saveGameResults(const engine::GameState& g, const fs::path& dir, int scheduleRecord,
                     const SaveProbe& probe) {
    // Returns before reading any file.
    if (g.exhibition || g.abandoned) return;
    try {
        // setResultFlags works on this copy, and the caller's game is left as it is.
        engine::GameState game = g;
        setResultFlags(game);
        leaguefiles::changeLeague(
            dir,
            [&](leaguefiles::LeagueChange& change) { fillSave(change, game, dir, scheduleRecord); },
            probe);
    } catch (const leaguefiles::FileError&) {
        throw;
    } catch (const std::exception& e) {
        throw leaguefiles::FileError(std::string("The game results could not be saved: ") +
                                     e.what());
    }
}

}  // namespace season
