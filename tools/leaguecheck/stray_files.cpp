// Files that an interrupted change leaves beside the league's files.
#include <array>
#include <string_view>

#include "leaguefiles/league_change.h"
#include "tools/leaguecheck/checks.h"

namespace leaguecheck {
namespace fs = std::filesystem;
namespace {

struct StrayPattern {
    std::string_view suffix;
    bool processNumber;  // the suffix is followed by the writer's process number
};

// The copies and backups the league's writers make on their way to a change, and the
// change journal, which recovery removes once it has finished the change.
constexpr std::array<StrayPattern, 6> Patterns{{
    {leaguefiles::JournalFile, false},
    {".saving", false},
    {".before", false},
    {".tmp", true},
    {".new", true},
    {".old", true},
}};

bool matches(const std::string& name, const StrayPattern& p) {
    size_t end = name.size();
    if (p.processNumber) {
        while (end > 0 && name[end - 1] >= '0' && name[end - 1] <= '9') --end;
        if (end == name.size()) return false;
    }
    return end >= p.suffix.size() &&
           name.compare(end - p.suffix.size(), p.suffix.size(), p.suffix) == 0;
}

void checkFolder(const fs::path& folder, const std::string& prefix, Findings& findings) {
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        for (const StrayPattern& p : Patterns)
            if (matches(name, p)) {
                findings.add(prefix + name, "left by an interrupted change");
                break;
            }
    }
}

}  // namespace

void checkStrayFiles(const fs::path& dir, Findings& findings) {
    checkFolder(dir, "", findings);
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(dir, ec))
        if (e.is_directory(ec)) checkFolder(e.path(), e.path().filename().string() + "/", findings);
}

}  // namespace leaguecheck
