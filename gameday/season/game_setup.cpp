/*
 * Reads both chosen teams' records and their rosters into an engine::GameSetup while holding a
 * read lock on the league directory. The visitor and home sides go through the same steps in one
 * loop. Before it reads, each team number is checked against the team list and the player file's
 * record count, so a short file raises FileError before any read.
 */
#include "gameday/season/game_setup.h"

#include <algorithm>

#include "leaguefiles/error.h"
#include "leaguefiles/league_change.h"
#include "leaguefiles/record_file.h"

namespace season {

engine::GameSetup loadGameSetup(const SeasonLeague& lg, const GameChoice& choice) {
    engine::GameSetup setup;
    const std::filesystem::path playerFile = lg.file("pla");
    // Index 0 is padding, so number[s] and name[s] can be indexed by the side constants.
    const int number[3] = {0, choice.visitorTeam, choice.homeTeam};
    const std::string name[3] = {"", choice.visitorName, choice.homeName};
    // The lock lives until the function returns, so the record count and both roster reads see the
    // same file.
    const leaguefiles::LeagueReadLock rosters(lg.dir);
    const int players = leaguefiles::recordCount(playerFile, leaguefiles::PlayerRecord::Size);
    for (int s = engine::kVisitor; s <= engine::kHome; ++s) {
        const int t = number[s];
        if (t < 1 || t >= static_cast<int>(lg.teams.size()))
            throw leaguefiles::FileError("Team " + std::to_string(t) + " is not in the league",
                                         lg.file("tms"));
        // Team t's roster fills records (t-1)*kRosterSize+1 through t*kRosterSize, so with
        // 50-player rosters team 3 needs at least 150 records.
        if (t * engine::kRosterSize > players)
            throw leaguefiles::FileError(
                "The player file holds no full roster for team " + std::to_string(t), playerFile);
        setup.teamNumber[s] = t;
        setup.team[s] = lg.teams[static_cast<size_t>(t)];
        setup.displayName[s] = name[s];
        const std::vector<leaguefiles::PlayerRecord> roster =
            leaguefiles::readRecords<leaguefiles::PlayerRecord>(
                playerFile, (t - 1) * engine::kRosterSize + 1, engine::kRosterSize);
        std::copy(roster.begin(), roster.end(), setup.players[s].begin());
    }
    setup.gameType = choice.gameType;
    setup.exhibition = choice.exhibition;
    setup.week = choice.week;
    setup.leagueTitle = lg.league.title;
    return setup;
}

}  // namespace season
