#include "annals/records_view.h"

#include "annals/record_lines.h"
#include "leaguefiles/error.h"
#include "leaguefiles/league_file.h"
#include "leaguefiles/record_file.h"

namespace annals {

namespace {

// Shown statistics: individual 1..80, team 1..100; a file with fewer records is damaged.
template <class R>
std::vector<R> readTable(const std::filesystem::path& file, size_t needed) {
    std::vector<R> records = leaguefiles::readAll<R>(file);
    if (records.size() < needed) throw leaguefiles::FileError("Records file is too short", file);
    records.resize(needed);
    return records;
}

}  // namespace

const std::array<std::string_view, 10>& menuCaptions() {
    static const std::array<std::string_view, 10> captions = {"Game: Individual",
                                                              "Playoff: Individual",
                                                              "Stellar Bowl: Individual",
                                                              "Season: Individual",
                                                              "Game: Team",
                                                              "Playoff: Team",
                                                              "Stellar Bowl: Team",
                                                              "Season: Team",
                                                              "Past Champions",
                                                              "Exit"};
    return captions;
}

std::vector<std::string> recordsView(const std::filesystem::path& dir, std::string_view league,
                                     int button, const std::vector<std::string>& labels) {
    if (button >= 0 && button <= 3) {
        const auto ext = leaguefiles::individualRecordsExt(leaguefiles::RecordTable(button));
        return individualLines(labels, readTable<leaguefiles::IndividualRecord>(
                                           leaguefiles::leagueFilePath(dir, league, ext), 80));
    }
    if (button >= 4 && button <= 7) {
        const auto ext = leaguefiles::teamRecordsExt(leaguefiles::RecordTable(button - 4));
        return teamLines(labels, readTable<leaguefiles::TeamBestRecord>(
                                     leaguefiles::leagueFilePath(dir, league, ext), 100));
    }
    return championLines(leaguefiles::readChampions(
        leaguefiles::leagueFilePath(dir, league, leaguefiles::ChampionsExt)));
}

}  // namespace annals
