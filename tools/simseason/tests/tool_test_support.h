#pragma once
// What the tests of the league tools share: a scratch league made from the shipped data
// through the commissioner's own creation, and a built tool run with its output.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "commissioner/league_creation.h"
#include "leaguefiles/random.h"
#include "tools/simseason/install_data.h"

namespace tooltest {

struct ToolRun {
    int exitCode = -1;
    std::string output;  // standard output and error together
};

// Runs build/bin/`tool` with `args` (a shell word list) and waits for it.
inline ToolRun runTool(const std::string& tool, const std::string& args) {
    const std::string command = std::string(VELTRAN_BIN_DIR) + "/" + tool + " " + args + " 2>&1";
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) run.output.append(buf, n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A new empty folder in the temporary directory, unique within this process.
inline std::filesystem::path scratchFolder(const std::string& prefix) {
    static int count = 0;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        (prefix + "-" + std::to_string(getpid()) + "-" + std::to_string(++count));
    std::filesystem::create_directories(dir);
    return dir;
}

// The league TEST ("Test League") of `teams` teams in `dir`, with the shipped data beside it.
inline void makeTestLeague(const std::filesystem::path& dir, int teams) {
    simseason::installData(std::filesystem::path(VELTRAN_SOURCE_DIR) / "data", dir);
    commissioner::NewLeague request;
    request.league.title = "Test League";
    request.league.teams = teams;
    request.name = "TEST";
    leaguefiles::Random rng(7);
    commissioner::createLeague(dir, request, rng);
}

}  // namespace tooltest
