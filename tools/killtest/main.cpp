// killtest: kills the league's writers with SIGKILL at random moments and checks the
// league after every kill. simseason plays a 32-team league; at each season's end tally's
// season close, the new-season write of retire and the schedule writer, or the manager's
// restore of the league's backup, take their turn, killed likewise; a restore must leave the
// league's files all as before or all as backed up. After each kill leaguecheck (with the recovery
// of an interrupted change) must find the league consistent with no file left over, and every game
// simseason printed must be in the schedule. Play carries on from whatever the kill left.
//   killtest [--kills N] [--seed S] [--teams N] [--work DIR]
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "leaguefiles/league_file.h"
#include "tools/command_line.h"
#include "tools/killtest/kill_run.h"

namespace {

constexpr const char* Usage = "usage: killtest [--kills N] [--seed S] [--teams N] [--work DIR]\n";

std::optional<killtest::Options> parse(int argc, char** argv) {
    killtest::Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) {
            std::cerr << Usage;
            return std::nullopt;
        }
        const std::string value = argv[++i];
        const auto n = tools::number(value);
        if (arg == "--work") {
            o.work = value;
        } else if (arg == "--kills" && n && *n >= 1) {
            o.kills = static_cast<int>(*n);
        } else if (arg == "--seed" && n && *n >= 0) {
            o.seed = static_cast<uint64_t>(*n);
        } else if (arg == "--teams" && n && leaguefiles::leagueSize(static_cast<int>(*n))) {
            o.teams = static_cast<int>(*n);
        } else {
            std::cerr << "killtest: bad argument " << arg << " " << value << "\n" << Usage;
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    auto options = parse(argc, argv);
    if (!options) return 2;
    const bool ownWork = options->work.empty();
    if (ownWork)
        options->work =
            std::filesystem::temp_directory_path() / ("killtest-" + std::to_string(::getpid()));
    options->bin = std::filesystem::canonical("/proc/self/exe").parent_path();
    std::filesystem::create_directories(options->work);
    killtest::Tally tally;
    try {
        tally = killtest::runKillTest(
            *options, [](const std::string& line) { std::cout << line << std::endl; });
    } catch (const std::exception& e) {
        std::cerr << "killtest: " << e.what() << "\n";
        return 1;
    }
    std::cout << killtest::describe(tally) << std::endl;
    if (ownWork) std::filesystem::remove_all(options->work);
    return tally.passed() ? 0 : 1;
}
