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
namespace st = lf::stat;
using TeamStats = std::array<int, fb::kTeamStatCount + 1>;

int accumulated(int index, int stored, int value) {
    return st::isMaxType(index) ? std::max(stored, value) : stored + value;
}

template <class R>
std::vector<R> readAtLeast(const fs::path& file, size_t count, const char* what) {
    std::vector<R> records = lf::readAll<R>(file);
    if (records.size() < count) throw lf::FileError(std::string("The ") + what + " is too short", file);
    return records;
}

// Possession split into minutes and seconds, points and touchdowns: what the season
// totals add up.
void seasonValues(TeamStats& s) {
    const int seconds = s[st::PossessionSeconds];
    s[st::PossessionMinutes] = seconds / 60;
    s[st::PossessionSeconds] = seconds % 60;
    for (int k = st::PointsQuarter1; k <= st::PointsOvertime; ++k) s[st::Points] += s[k];
    s[st::Touchdowns] = s[st::RushTouchdowns] + s[st::ReceivingTouchdowns] +
                        s[st::InterceptionReturnTouchdowns] + s[st::PuntReturnTouchdowns] +
                        s[st::KickoffReturnTouchdowns] + s[st::FumbleReturnTouchdowns] +
                        s[st::OtherReturnTouchdowns];
}

void addTeamTotals(lf::TeamRecord& team, const TeamStats& own, const TeamStats& other,
                   int opponent) {
    for (int k = 1; k <= st::TeamLast; ++k) {
        team.setOwn(k, accumulated(k, team.own(k), own[k]));
        team.setOpp(k, accumulated(k, team.opp(k), other[k]));
    }
    team.setH2hRecord(opponent, team.h2hRecord(opponent) + 200 * own[st::Wins] +
                                    100 * own[st::Ties] + 2 * other[st::Wins] +
                                    other[st::Ties]);
    team.setH2hPoints(opponent, team.h2hPoints(opponent) + own[st::Points] - other[st::Points]);
}

void addPlayerTotals(lf::PlayerRecord& r, const fb::Player& p) {
    for (int k = 1; k <= st::PlayerLast; ++k) r.setStat(k, accumulated(k, r.stat(k), p.stats[k]));
}

void updateIndividualRecords(std::vector<lf::IndividualRecord>& records, const fb::GameState& g,
                             int season) {
    for (int k = 1; k <= st::PlayerLast; ++k) {
        lf::IndividualRecord& best = records[k - 1];
        for (int s = fb::kVisitor; s <= fb::kHome; ++s)
            for (int slot = 1; slot <= fb::kRosterSize; ++slot) {
                const fb::Player& p = g.side[s].roster[slot];
                if (auto v = lf::newRecordValue(k, p.stats[k], best.value()))
                    best.set(p.name, g.side[s].name, g.side[3 - s].name, *v, season, g.week);
            }
    }
}

void updateTeamRecords(std::vector<lf::TeamBestRecord>& records, const fb::GameState& g,
                       const std::array<TeamStats, 3>& stats, int season) {
    for (int k = 1; k <= st::TeamLast; ++k) {
        lf::TeamBestRecord& best = records[k - 1];
        for (int s = fb::kVisitor; s <= fb::kHome; ++s)
            if (auto v = lf::newRecordValue(k, stats[s][k], best.value()))
                best.set(g.side[s].name, g.side[3 - s].name, *v, season, g.week);
    }
}


// Reads what the game changes, as the league holds it now, and puts the changed records
// into the change.
void fillSave(lf::LeagueChange& change, const fb::GameState& g, const fs::path& dir,
              int scheduleRecord) {
    SeasonLeague lg{dir, lf::readLeagueName(dir), {}, {}, {}};
    lg.league = lf::readLeague(lg.file("lge"));
    const int n = lg.league.teams;
    const int season = lg.league.season;
    const std::array<int, 3> team{0, g.side[fb::kVisitor].team, g.side[fb::kHome].team};
    for (int s = fb::kVisitor; s <= fb::kHome; ++s)
        if (team[s] < 1 || team[s] > n)
            throw lf::FileError("Team " + std::to_string(team[s]) + " is not in the league",
                                lg.file("tms"));

    const fs::path scheduleFile = lg.file("sch");
    const std::vector<lf::ScheduleRecord> schedule = lf::readAll<lf::ScheduleRecord>(scheduleFile);
    if (scheduleRecord < 1 || scheduleRecord > static_cast<int>(schedule.size()))
        throw lf::FileError("Schedule record " + std::to_string(scheduleRecord) + " does not exist",
                            scheduleFile);
    lf::ScheduleRecord result = schedule[static_cast<size_t>(scheduleRecord) - 1];
    if (result.visitor() != team[fb::kVisitor] || result.home() != team[fb::kHome] ||
        !lf::isUnplayedGame(result))
        throw lf::FileError("Schedule record " + std::to_string(scheduleRecord) +
                                " does not hold this game unplayed",
                            scheduleFile);

    const fs::path teamFile = lg.file("tms");
    const fs::path playerFile = lg.file("pla");
    std::vector<lf::TeamRecord> teams =
        readAtLeast<lf::TeamRecord>(teamFile, static_cast<size_t>(n), "team file");
    if (lf::recordCount(playerFile, lf::PlayerRecord::Size) < n * fb::kRosterSize)
        throw lf::FileError("The player file is too short", playerFile);
    std::array<std::vector<lf::PlayerRecord>, 3> roster;
    for (int s = fb::kVisitor; s <= fb::kHome; ++s)
        roster[s] = lf::readRecords<lf::PlayerRecord>(playerFile, (team[s] - 1) * fb::kRosterSize + 1,
                                                      fb::kRosterSize);
    const std::array<std::vector<lf::PlayerRecord>, 3> rosterBefore = roster;

    std::array<TeamStats, 3> stats{};
    for (int s = fb::kVisitor; s <= fb::kHome; ++s) stats[s] = g.side[s].stats;
    const bool regularSeason = g.gameType == RegularSeasonGame;
    if (regularSeason) {
        for (int s = fb::kVisitor; s <= fb::kHome; ++s) seasonValues(stats[s]);
        addToSeasonTotals(g, teams[team[fb::kVisitor] - 1], teams[team[fb::kHome] - 1]);
        for (int s = fb::kVisitor; s <= fb::kHome; ++s)
            for (int slot = 1; slot <= fb::kRosterSize; ++slot)
                addPlayerTotals(roster[s][slot - 1], g.side[s].roster[slot]);
    }

    setScheduleResult(result, g);
    for (int s = fb::kVisitor; s <= fb::kHome; ++s) setInjuries(roster[s], g.side[s]);

    const auto table = static_cast<lf::RecordTable>(std::clamp(g.gameType, 0, 2));
    const fs::path individualFile = lg.file(lf::individualRecordsExt(table));
    const fs::path teamBestFile = lg.file(lf::teamRecordsExt(table));
    const std::vector<lf::IndividualRecord> individualBefore = readAtLeast<lf::IndividualRecord>(
        individualFile, st::PlayerLast, "individual records file");
    const std::vector<lf::TeamBestRecord> teamBestBefore =
        readAtLeast<lf::TeamBestRecord>(teamBestFile, st::TeamLast, "team records file");
    std::vector<lf::IndividualRecord> individual = individualBefore;
    std::vector<lf::TeamBestRecord> teamBest = teamBestBefore;
    updateIndividualRecords(individual, g, season);
    updateTeamRecords(teamBest, g, stats, season);

    if (regularSeason)
        for (int s = fb::kVisitor; s <= fb::kHome; ++s)
            change.putRecord(teamFile, team[s], teams[team[s] - 1]);
    for (int s = fb::kVisitor; s <= fb::kHome; ++s)
        change.putChangedRecords(playerFile, (team[s] - 1) * fb::kRosterSize + 1, rosterBefore[s],
                                 roster[s]);
    change.putChangedRecords(individualFile, 1, individualBefore, individual);
    change.putChangedRecords(teamBestFile, 1, teamBestBefore, teamBest);
    if (g.gameType == ChampionshipGame) {
        const ChampionshipResult final{team[fb::kVisitor], team[fb::kHome],
                                       g.side[fb::kVisitor].score, g.side[fb::kHome].score,
                                       g.overtime, g.quarter};
        const std::string text = championText(fullTeamName(teams[team[fb::kVisitor] - 1]),
                                               fullTeamName(teams[team[fb::kHome] - 1]), final);
        putSeasonClose(change, lg, text);
    }
    // Last, so a reader that does not wait for changes sees the game played only with
    // everything else in place.
    change.putRecord(scheduleFile, scheduleRecord, result);
}

}  // namespace

void addToSeasonTotals(const fb::GameState& g, lf::TeamRecord& visitor, lf::TeamRecord& home) {
    std::array<TeamStats, 3> stats{};
    for (int s = fb::kVisitor; s <= fb::kHome; ++s) {
        stats[s] = g.side[s].stats;
        seasonValues(stats[s]);
    }
    addTeamTotals(visitor, stats[fb::kVisitor], stats[fb::kHome], g.side[fb::kHome].team);
    addTeamTotals(home, stats[fb::kHome], stats[fb::kVisitor], g.side[fb::kVisitor].team);
}

void setScheduleResult(lf::ScheduleRecord& r, const fb::GameState& g) {
    const bool level = g.side[fb::kVisitor].score == g.side[fb::kHome].score;
    r.setStatus(lf::periodsStatus(level && g.quarter > 4 ? 5 : g.quarter));
    r.setVisitorScore(g.side[fb::kVisitor].score);
    r.setHomeScore(g.side[fb::kHome].score);
}

void setInjuries(std::span<lf::PlayerRecord> roster, const fb::Side& side) {
    for (int slot = 1; slot <= fb::kRosterSize; ++slot)
        roster[static_cast<size_t>(slot) - 1].setInjuryText(side.roster[slot].injury);
}

void saveGameResults(const fb::GameState& g, const fs::path& dir, int scheduleRecord,
                     const SaveProbe& probe) {
    if (g.exhibition || g.abandoned) return;
    try {
        fb::GameState game = g;
        setResultFlags(game);
        lf::changeLeague(
            dir, [&](lf::LeagueChange& change) { fillSave(change, game, dir, scheduleRecord); },
            probe);
    } catch (const lf::FileError&) {
        throw;
    } catch (const std::exception& e) {
        throw lf::FileError(std::string("The game results could not be saved: ") + e.what());
    }
}

}  // namespace season
