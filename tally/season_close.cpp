/*
 * Closes a season by writing two kinds of output. It checks every player's and team's season
 * figures against the whole-season record files and puts each beaten record into a LeagueChange.
 * It also puts copies of the league's four main files into the archive folder. The put functions
 * only add to the change they are given. saveSeasonRecords, archiveSeason and closeSeason each
 * open their own leaguefiles::changeLeague, and closeSeason puts the records first and then the
 * copies in the same change.
 */
#include "tally/season_close.h"

#include "leaguefiles/error.h"
#include "leaguefiles/file_io.h"
#include "leaguefiles/league_change.h"
#include "leaguefiles/record_file.h"
#include "leaguefiles/records_file.h"
#include "leaguefiles/stat_index.h"
#include "tally/format.h"

namespace tally {

// True only when the header state equals 2 and the view is not archived.
bool newSeasonAllowed(const LeagueView& view) { return view.header.state == 2 && !view.archived; }

void putSeasonRecords(leaguefiles::LeagueChange& change, const LeagueView& view) {
    const int n = view.header.teams;
    const int season = view.header.season;
    const int week = view.header.weeks;
    const std::string opponent(leaguefiles::SeasonOpponent);

    auto players = readPlayers(view);
    const auto individual =
        leagueFile(view, std::string(leaguefiles::individualRecordsExt(leaguefiles::WholeSeason)));
    auto playerBests = leaguefiles::readAll<leaguefiles::IndividualRecord>(individual);
    // The file must hold at least 80 individual records; with fewer, FileError names the file
    // before anything is put.
    if (playerBests.size() < 80)
        throw leaguefiles::FileError("Damaged file (short file)", individual);
    for (int k = 1; k <= 80; ++k) {
        auto& record = playerBests[static_cast<std::size_t>(k) - 1];
        bool changed = false;
        // Players hold 50 slots per team, so team n has rows up to n*50. Row r belongs to team
        // (r-1)/50+1: row 51 belongs to team 2, and shortNames is indexed from 1.
        for (int r = 1; r <= n * 50; ++r) {
            const auto& player = players[static_cast<std::size_t>(r) - 1];
            // A value comes back only when the player's figure beats the record as it stands now.
            // The record is updated in place, so later players are compared with the new best, and
            // the last player to beat it wins.
            if (auto v = leaguefiles::newRecordValue(k, player.stat(k), record.value())) {
                record.set(player.displayName(), view.shortNames[(r - 1) / 50 + 1], opponent, *v,
                           season, week);
                changed = true;
            }
        }
        // Only records that changed are put, at record number k.
        if (changed) change.putRecord(individual, k, record);
    }

    auto teams = readTeams(view);
    const auto teamBest =
        leagueFile(view, std::string(leaguefiles::teamRecordsExt(leaguefiles::WholeSeason)));
    auto teamBests = leaguefiles::readAll<leaguefiles::TeamBestRecord>(teamBest);
    // The team file must hold at least TeamLast records, or FileError is thrown.
    if (teamBests.size() < static_cast<std::size_t>(leaguefiles::stat::TeamLast))
        throw leaguefiles::FileError("Damaged file (short file)", teamBest);
    for (int k = 1; k <= leaguefiles::stat::TeamLast; ++k) {
        auto& record = teamBests[static_cast<std::size_t>(k) - 1];
        bool changed = false;
        for (int t = 1; t <= n; ++t)
            if (auto v = leaguefiles::newRecordValue(
                    k, teams[static_cast<std::size_t>(t) - 1].own(k), record.value())) {
                // Team records carry no player name; the team's short name stands alone.
                record.set(view.shortNames[t], opponent, *v, season, week);
                changed = true;
            }
        if (changed) change.putRecord(teamBest, k, record);
    }
}

std::vector<std::filesystem::path> putArchiveCopies(leaguefiles::LeagueChange& change,
                                                    const LeagueView& view) {
    const auto folder = leaguefiles::archiveFolder(view.dir, view.base);
    // A missing archive folder throws FileError before any copy is put.
    if (!std::filesystem::is_directory(folder))
        throw leaguefiles::FileError("Path not found", folder);
    std::vector<std::filesystem::path> copies;
    for (const char* ext : {"lge", "pla", "sch", "tms"}) {
        // Each copy is named base + seasonTag(season) + "." + ext in the archive folder.
        auto copy = folder / (view.base + seasonTag(view.header.season) + "." + ext);
        // The copy takes the current bytes of the league file; any read error propagates and
        // aborts the change.
        change.replace(copy, leaguefiles::readFile(leagueFile(view, ext)));
        copies.push_back(copy);
    }
    return copies;
}

void saveSeasonRecords(const LeagueView& view) {
    leaguefiles::changeLeague(
        view.dir, [&](leaguefiles::LeagueChange& change) { putSeasonRecords(change, view); });
}

std::vector<std::filesystem::path> archiveSeason(const LeagueView& view) {
    std::vector<std::filesystem::path> copies;
    leaguefiles::changeLeague(view.dir, [&](leaguefiles::LeagueChange& change) {
        // copies is captured by reference, so the paths set inside the change are returned once
        // changeLeague returns.
        copies = putArchiveCopies(change, view);
    });
    return copies;
}

std::vector<std::filesystem::path> closeSeason(const LeagueView& view) {
    std::vector<std::filesystem::path> copies;
    leaguefiles::changeLeague(view.dir, [&](leaguefiles::LeagueChange& change) {
        // Records first, then copies, inside one change.
        putSeasonRecords(change, view);
        copies = putArchiveCopies(change, view);
    });
    return copies;
}

std::string archivedMessage(const LeagueView& view) {
    return "All files for " + view.base + " have been archived!";
}

}  // namespace tally
