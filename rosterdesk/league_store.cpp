/*
 * Wraps the league directory's files for the editor: open reads the league name and the league
 * record, and the other methods derive the team and player file paths from them. Reads take whole
 * files and cut them to the league's team count. Each write runs inside changeLeague as one change
 * and rereads the file inside it, so the record written starts from the file as it is at that
 * moment and not as it was when the editor read it.
 */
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

namespace rosterdesk {

LeagueStore LeagueStore::open(const std::filesystem::path& dir) {
    LeagueStore store;
    store.dir = dir;
    store.name = leaguefiles::readLeagueName(dir);
    store.league = leaguefiles::readLeague(leaguefiles::leagueFilePath(dir, store.name, "lge"),
                                           leaguefiles::LeagueFields::UpToSize);
    return store;
}

std::filesystem::path LeagueStore::teamFile() const {
    return leaguefiles::leagueFilePath(dir, name, "tms");
}
std::filesystem::path LeagueStore::playerFile() const {
    return leaguefiles::leagueFilePath(dir, name, "pla");
}

std::vector<leaguefiles::TeamRecord> LeagueStore::readTeams() const {
    std::vector<leaguefiles::TeamRecord> teams =
        leaguefiles::readAll<leaguefiles::TeamRecord>(teamFile());
    // A file shorter than league.teams is an error; a longer one is cut to league.teams by the
    // resize.
    if (int(teams.size()) < league.teams)
        throw leaguefiles::FileError("Team file holds fewer teams than the league", teamFile());
    teams.resize(league.teams);
    return teams;
}

void LeagueStore::writeTeam(int team, const leaguefiles::TeamRecord& record) const {
    // City, nickname, code, stadium, coach and the settings field lie before the totals.
    constexpr size_t EditorBytes = 92;
    leaguefiles::changeLeague(dir, [&](leaguefiles::LeagueChange& change) {
        leaguefiles::TeamRecord now =
            leaguefiles::readRecord<leaguefiles::TeamRecord>(teamFile(), team);
        std::copy(record.bytes.begin(), record.bytes.begin() + EditorBytes, now.bytes.begin());
        change.putRecord(teamFile(), team, now);
    });
}

namespace {

// The whole player file, refused when it cannot hold team `team`.
std::vector<leaguefiles::PlayerRecord> readPlayersUpTo(const std::filesystem::path& file,
                                                       int team) {
    std::vector<leaguefiles::PlayerRecord> all =
        leaguefiles::readAll<leaguefiles::PlayerRecord>(file);
    // team * SlotsPerTeam is the number of records needed through this team's last slot; with 50
    // slots, team 3 needs 150 records.
    if (int(all.size()) < team * leaguefiles::SlotsPerTeam)
        throw leaguefiles::FileError("Player file holds fewer players than the league", file);
    return all;
}

}  // namespace

std::vector<leaguefiles::PlayerRecord> LeagueStore::readTeamPlayers(int team) const {
    const std::vector<leaguefiles::PlayerRecord> all = readPlayersUpTo(playerFile(), team);
    // playerRecordNumber gives a 1-based record number, so subtracting 1 turns it into the index
    // of slot 1.
    const auto first = all.begin() + (leaguefiles::playerRecordNumber(team, 1) - 1);
    return {first, first + leaguefiles::SlotsPerTeam};
}

void LeagueStore::writeTeamPlayers(int team, const std::vector<leaguefiles::PlayerRecord>& asRead,
                                   const std::vector<leaguefiles::PlayerRecord>& players) const {
    leaguefiles::changeLeague(dir, [&](leaguefiles::LeagueChange& change) {
        // The current records are reread inside the change, so the merge sees any write another
        // program made meanwhile.
        const auto writes = mergeTeamPlayers(asRead, players, readTeamPlayers(team));
        // The throw leaves the lambda before any putRecord, so nothing is put when the merge
        // fails.
        if (!writes) throw leaguefiles::FileError(PlayersChangedMessage, playerFile());
        for (const PlayerWrite& w : *writes)
            change.putRecord(playerFile(), leaguefiles::playerRecordNumber(team, w.slot), w.record);
    });
}

std::vector<LeagueStore::PositionPlayer> LeagueStore::readPosition(
    const std::string& position) const {
    const std::vector<leaguefiles::PlayerRecord> all =
        leaguefiles::readAll<leaguefiles::PlayerRecord>(playerFile());
    std::vector<PositionPlayer> out;
    // Only records that belong to the league's teams are searched, and never past the file's end.
    const int count = std::min<int>(int(all.size()), league.teams * leaguefiles::SlotsPerTeam);
    for (int r = 1; r <= count; ++r)
        if (all[r - 1].position() == position) out.push_back({r, all[r - 1]});
    return out;
}

void LeagueStore::exchangePlayers(int recordA, int recordB) const {
    leaguefiles::changeLeague(dir, [&](leaguefiles::LeagueChange& change) {
        const int count = leaguefiles::recordCount(playerFile(), leaguefiles::PlayerRecord::Size);
        // The range is checked against the record count read inside the change.
        if (recordA < 1 || recordB < 1 || recordA > count || recordB > count)
            throw leaguefiles::FileError("Player record out of range", playerFile());
        const auto a = leaguefiles::readRecord<leaguefiles::PlayerRecord>(playerFile(), recordA);
        const auto b = leaguefiles::readRecord<leaguefiles::PlayerRecord>(playerFile(), recordB);
        // Both records are read before either is put, so each takes the other's record as it was.
        change.putRecord(playerFile(), recordA, b);
        change.putRecord(playerFile(), recordB, a);
    });
}

std::filesystem::path LeagueStore::defaultRosterFile(const leaguefiles::TeamRecord& team) const {
    char season[16];
    // The season is written as at least three digits with leading zeros: season 7 gives "007".
    std::snprintf(season, sizeof season, "%03d", league.season);
    return leaguefiles::archiveFolder(dir, name) /
           (leaguefiles::rawText(team.bytes.data(), 30, 4) + "ROST" + season + ".txt");
}

}  // namespace rosterdesk
