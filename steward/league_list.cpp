/*
 * Keeps the league list file in step with the league files in a folder. findLeagues collects the
 * names of regular files ending .LGE in any case, sorted. writeLeagueList stores a count line
 * followed by one line per name, and readLeagueList reads them back, dropping names that are not
 * plain file names. rebuildLeagueList chains the first two, while activeLeagueLine and aboutText
 * supply the About box.
 */
#include "steward/league_list.h"

#include <algorithm>
#include <system_error>

#include "leaguefiles/checks.h"
#include "leaguefiles/error.h"
#include "leaguefiles/file_io.h"
#include "leaguefiles/league_change.h"
#include "leaguefiles/league_dir.h"
#include "leaguefiles/league_file.h"
#include "leaguefiles/seq_fields.h"
#include "steward/settings_files.h"

namespace steward {
namespace fs = std::filesystem;

namespace {

std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return text;
}

bool hasAnyFile(const fs::path& folder) {
    std::error_code ec;
    // A folder that cannot be opened or read counts as having no files, as does one holding only
    // folders.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) return true;
    return false;
}

}  // namespace

std::vector<std::string> findLeagues(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string file = it->path().filename().string();
        // size > 4 keeps a bare ".lge" out; "mylg.LGE" gives "mylg" with its case unchanged.
        if (file.size() > 4 && upper(file).ends_with(".LGE"))
            names.push_back(file.substr(0, file.size() - 4));
    }
    // Sorted byte by byte, so uppercase ASCII names come before lowercase ones.
    std::sort(names.begin(), names.end());
    return names;
}

void writeLeagueList(const fs::path& file, const std::vector<std::string>& leagues) {
    // The count line comes first so the reader knows how many names follow.
    std::string text = leaguefiles::commaLine({static_cast<int>(leagues.size())});
    for (const std::string& name : leagues) text += leaguefiles::commaLine({name});
    leaguefiles::replaceAsChange(file, text);
}

std::vector<std::string> readLeagueList(const fs::path& file) {
    leaguefiles::FieldReader reader = leaguefiles::FieldReader::fromFile(file);
    // If the file claims 5 names but holds 3, the loop stops at the end after 3; a name that fails
    // the check is skipped but still uses up one of the count.
    const int count = reader.number();
    std::vector<std::string> names;
    // A league name becomes part of a path (its archive folder): one reaching another folder
    // is no league.
    for (int i = 0; i < count && !reader.atEnd(); ++i)
        if (std::string name = reader.text(); leaguefiles::isPlainFileName(name))
            names.push_back(std::move(name));
    return names;
}

std::optional<std::vector<std::string>> rebuildLeagueList(const fs::path& folder) {
    // nullopt tells an empty folder apart from one with files but no leagues, which still gets a
    // list with count 0.
    if (!hasAnyFile(folder)) return std::nullopt;
    std::vector<std::string> leagues = findLeagues(folder);
    writeLeagueList(leaguefiles::resolve(folder, LeagueListFile), leagues);
    return leagues;
}

std::string activeLeagueLine(const fs::path& folder) {
    try {
        const std::vector<std::string> lines =
            leaguefiles::readLines(leaguefiles::resolve(folder, leaguefiles::LeaguePointerFile));
        if (lines.empty()) return {};
        // Leading spaces are dropped and trailing ones kept; a missing or unreadable pointer file
        // gives an empty name.
        const size_t start = lines.front().find_first_not_of(' ');
        return start == std::string::npos ? std::string() : lines.front().substr(start);
    } catch (const leaguefiles::FileError&) {
        return {};
    }
}

std::string aboutText(const std::vector<std::string>& leagues, const std::string& activeLeague) {
    std::string text =
        "The KRO Manager Version 7.1\n\nKRO Leagues (" + std::to_string(leagues.size()) + "):\n";
    for (const std::string& name : leagues) text += name + "\n";
    return text + "Active League: " + activeLeague;
}

}  // namespace steward
