// leaguecheck: tells whether a league is damaged. Checks every league file's format and
// the invariants a consistent league holds, and looks for files an interrupted change left.
// One line per finding, then a summary line; exit 0 on a consistent league, 1 on any
// finding, 2 on a bad request.
//   leaguecheck DIR
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/leaguecheck/league_check.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: leaguecheck DIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        std::cerr << "leaguecheck: no such folder: " << dir.string() << "\n";
        return 2;
    }
    const leaguecheck::CheckResult result = leaguecheck::checkLeague(dir);
    for (const std::string& line : result.findings) std::cout << line << "\n";
    std::cout << result.summary << "\n";
    return result.findings.empty() ? 0 : 1;
}
