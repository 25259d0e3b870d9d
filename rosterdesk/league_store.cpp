#include "rosterdesk/league_store.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "leaguefiles/depth_chart.h"
#include "leaguefiles/error.h"
#include "leaguefiles/fixed_field.h"
#include "leaguefiles/league_change.h"
#include "leaguefiles/record_file.h"
#include "rosterdesk/player_merge.h"

namespace newedit {

LeagueStore LeagueStore::open(const std::filesystem::path& dir) {
    LeagueStore store;
    store.dir = dir;
    store.name = lf::readLeagueName(dir);
    store.league = lf::readLeague(lf::leagueFilePath(dir, store.name, "lge"), lf::LeagueFields::UpToSize);
    return store;
}

std::filesystem::path LeagueStore::teamFile() const { return lf::leagueFilePath(dir, name, "tms"); }
std::filesystem::path LeagueStore::playerFile() const { return lf::leagueFilePath(dir, name, "pla"); }

std::vector<lf::TeamRecord> LeagueStore::readTeams() const {
    std::vector<lf::TeamRecord> teams = lf::readAll<lf::TeamRecord>(teamFile());
    if (int(teams.size()) < league.teams)
        throw lf::FileError("Team file holds fewer teams than the league", teamFile());
    teams.resize(league.teams);
    return teams;
}

void LeagueStore::writeTeam(int team, const lf::TeamRecord& record) const {
    // City, nickname, code, stadium, coach and the settings field lie before the totals.
    constexpr size_t EditorBytes = 92;
    lf::changeLeague(dir, [&](lf::LeagueChange& change) {
        lf::TeamRecord now = lf::readRecord<lf::TeamRecord>(teamFile(), team);
        std::copy(record.bytes.begin(), record.bytes.begin() + EditorBytes, now.bytes.begin());
        change.putRecord(teamFile(), team, now);
    });
}

namespace {

// The whole player file, refused when it cannot hold team `team`.
std::vector<lf::PlayerRecord> readPlayersUpTo(const std::filesystem::path& file, int team) {
    std::vector<lf::PlayerRecord> all = lf::readAll<lf::PlayerRecord>(file);
    if (int(all.size()) < team * lf::SlotsPerTeam)
        throw lf::FileError("Player file holds fewer players than the league", file);
    return all;
}

}  // namespace

std::vector<lf::PlayerRecord> LeagueStore::readTeamPlayers(int team) const {
    const std::vector<lf::PlayerRecord> all = readPlayersUpTo(playerFile(), team);
    const auto first = all.begin() + (lf::playerRecordNumber(team, 1) - 1);
    return {first, first + lf::SlotsPerTeam};
}

void LeagueStore::writeTeamPlayers(int team, const std::vector<lf::PlayerRecord>& asRead,
                                   const std::vector<lf::PlayerRecord>& players) const {
    lf::changeLeague(dir, [&](lf::LeagueChange& change) {
        const auto writes = mergeTeamPlayers(asRead, players, readTeamPlayers(team));
        if (!writes) throw lf::FileError(PlayersChangedMessage, playerFile());
        for (const PlayerWrite& w : *writes)
            change.putRecord(playerFile(), lf::playerRecordNumber(team, w.slot), w.record);
    });
}

std::vector<LeagueStore::PositionPlayer> LeagueStore::readPosition(const std::string& position) const {
    const std::vector<lf::PlayerRecord> all = lf::readAll<lf::PlayerRecord>(playerFile());
    std::vector<PositionPlayer> out;
    const int count = std::min<int>(int(all.size()), league.teams * lf::SlotsPerTeam);
    for (int r = 1; r <= count; ++r)
        if (all[r - 1].position() == position) out.push_back({r, all[r - 1]});
    return out;
}

void LeagueStore::exchangePlayers(int recordA, int recordB) const {
    lf::changeLeague(dir, [&](lf::LeagueChange& change) {
        const int count = lf::recordCount(playerFile(), lf::PlayerRecord::Size);
        if (recordA < 1 || recordB < 1 || recordA > count || recordB > count)
            throw lf::FileError("Player record out of range", playerFile());
        const auto a = lf::readRecord<lf::PlayerRecord>(playerFile(), recordA);
        const auto b = lf::readRecord<lf::PlayerRecord>(playerFile(), recordB);
        change.putRecord(playerFile(), recordA, b);
        change.putRecord(playerFile(), recordB, a);
    });
}

std::filesystem::path LeagueStore::defaultRosterFile(const lf::TeamRecord& team) const {
    char season[16];
    std::snprintf(season, sizeof season, "%03d", league.season);
    return lf::archiveFolder(dir, name) / (lf::rawText(team.bytes.data(), 30, 4) + "ROST" + season + ".txt");
}

}  // namespace newedit
