#pragma once
// leaguecheck's whole run over one league directory: the findings, and the line that
// sums them up.
#include <filesystem>
#include <string>
#include <vector>

namespace leaguecheck {

struct CheckResult {
    std::vector<std::string> findings;  // one line each
    std::string summary;
};

// Checks the active league of `dir` and the files an interrupted change left there.
CheckResult checkLeague(const std::filesystem::path& dir);

}  // namespace leaguecheck
