/*
 * Opens a season for viewing and reads its files. openLeague reads the .lge header, rejects
 * headers whose team count has no leagueSize entry or disagrees with that entry, chooses the print
 * folder and loads the team names. readTeams, readPlayers and readSchedule then find the other
 * files from the view's dir and base. Team-indexed vectors are 1-based, with slot 0 left empty.
 */
#include "tally/league_view.h"

#include "leaguefiles/cp1252.h"
#include "leaguefiles/error.h"
#include "leaguefiles/fixed_field.h"
#include "leaguefiles/record_file.h"
#include "leaguefiles/schedule_file.h"
#include "tally/format.h"

namespace tally {

namespace {

// Throws FileError when the file holds fewer than count records, and drops any extras so callers
// get exactly count.
template <class R>
std::vector<R> readAtLeast(const std::filesystem::path& file, int count) {
    std::vector<R> records = leaguefiles::readAll<R>(file);
    if (static_cast<int>(records.size()) < count)
        throw leaguefiles::FileError("Input past end of file", file);
    records.resize(static_cast<std::size_t>(count));
    return records;
}

}  // namespace

std::filesystem::path archiveFolderFor(const std::filesystem::path& dir, const std::string& base) {
    // The test ignores case and matches ARCHIVE anywhere in the path, including in a parent
    // folder's name.
    if (leaguefiles::upperCp1252(dir.string()).find("ARCHIVE") != std::string::npos) return dir;
    return leaguefiles::archiveFolder(dir, base);
}

std::filesystem::path leagueFile(const LeagueView& view, const std::string& ext) {
    return leaguefiles::leagueFilePath(view.dir, view.base, ext);
}

LeagueView openLeague(const std::filesystem::path& dir, const std::string& base, bool archived) {
    LeagueView view;
    view.dir = dir;
    view.base = base;
    view.archived = archived;
    view.header = leaguefiles::readLeague(leagueFile(view, "lge"));
    // The layouts of the reports exist for the five league sizes only.
    auto size = leaguefiles::leagueSize(view.header.teams);
    // A null leagueSize, or a mismatch in weeks, divisions or teams per division, raises FileError
    // naming the .lge file.
    if (!size || size->weeks != view.header.weeks || size->divisions != view.header.divisions ||
        size->teamsPerDivision != view.header.teamsPerDivision)
        throw leaguefiles::FileError("Bad league file", leagueFile(view, "lge"));
    view.archiveFolder = archiveFolderFor(dir, base);
    // The team file is read once while opening, and its failure propagates out of openLeague.
    loadNames(view, readTeams(view));
    return view;
}

std::vector<leaguefiles::TeamRecord> readTeams(const LeagueView& view) {
    return readAtLeast<leaguefiles::TeamRecord>(leagueFile(view, "tms"), view.header.teams);
}

std::vector<leaguefiles::PlayerRecord> readPlayers(const LeagueView& view) {
    // Fifty player records per team, so a 24-team header needs 1,200.
    return readAtLeast<leaguefiles::PlayerRecord>(leagueFile(view, "pla"), view.header.teams * 50);
}

std::vector<leaguefiles::ScheduleRecord> readSchedule(const LeagueView& view) {
    return leaguefiles::readSchedule(leagueFile(view, "sch"), view.header.weeks, view.header.teams);
}

void loadNames(LeagueView& view, const std::vector<leaguefiles::TeamRecord>& teams) {
    const int n = view.header.teams;
    // Two extra slots: 0 stays empty and n + 1 holds "LEAGUE"; codes needs no league slot.
    view.shortNames.assign(static_cast<std::size_t>(n) + 2, "");
    view.codes.assign(static_cast<std::size_t>(n) + 1, "");
    for (int t = 1; t <= n; ++t) {
        const auto& image = teams[static_cast<std::size_t>(t) - 1].bytes;
        // Taken untrimmed from fixed positions of the raw record image.
        view.shortNames[t] = leaguefiles::rawText(image.data(), 15, 15);
        view.codes[t] = leaguefiles::rawText(image.data(), 30, 4);
    }
    view.shortNames[static_cast<std::size_t>(n) + 1] = "LEAGUE";
}

std::vector<std::string> fullNames(const std::vector<leaguefiles::TeamRecord>& teams) {
    // names[0] stays empty so team numbers index directly.
    std::vector<std::string> names(teams.size() + 1);
    for (std::size_t t = 1; t <= teams.size(); ++t)
        names[t] = teams[t - 1].city() + " " + teams[t - 1].nickname();
    return names;
}

std::string printPath(const LeagueView& view, const std::string& fileName) {
    return (view.archiveFolder / fileName).string();
}

}  // namespace tally
