// newleague: creates a league in a directory without any window, through the commissioner's
// own creation code, the template teams placed in their own order.
//   newleague --dir D --name NAME --teams N [--title T] [--divisions A,B,...] [--seed S]
//             [--rename] [--reset-years]
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "commissioner/league_creation.h"
#include "commissioner/league_name.h"
#include "commissioner/league_selection.h"
#include "leaguefiles/error.h"
#include "tools/command_line.h"

namespace {

// Printed alone when a required option is missing, and after the message when an argument is
// unknown or has no value.
constexpr const char* Usage =
    "usage: newleague --dir D --name NAME --teams N [--title T] [--divisions A,B,...] "
    "[--seed S] [--rename] [--reset-years]\n";

// teams stays 0 until --teams passes the size check, and parse uses that 0 to see that the option
// was not given.
struct Options {
    std::filesystem::path dir;
    std::string name;
    int teams = 0;
    std::string title = "New League";
    std::vector<std::string> divisions;  // names of divisions 1, 2, ...
    // With no seed, main seeds from the clock; a given seed makes two runs with the same templates
    // write identical files.
    std::optional<uint64_t> seed;
    bool rename = false;
    bool resetYears = false;
};

using tools::number;

// Nothing, after saying what is wrong, when the arguments do not make a request.
std::optional<Options> parse(int argc, char** argv) {
    Options o;
    // An option with a value takes argv[i+1] by ++i; if that option is the last argument, hasValue
    // is false and it falls to the "incomplete" branch. A repeated value option overwrites the
    // earlier value.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--rename") {
            o.rename = true;
        } else if (arg == "--reset-years") {
            o.resetYears = true;
        } else if (hasValue && arg == "--dir") {
            o.dir = argv[++i];
        } else if (hasValue && arg == "--name") {
            o.name = argv[++i];
        } else if (hasValue && arg == "--title") {
            o.title = argv[++i];
        } else if (hasValue && arg == "--divisions") {
            // Empty pieces between commas are kept as empty names, but a trailing comma adds none.
            // A second --divisions appends to the first, so the limit of 8 counts both together.
            std::stringstream list(argv[++i]);
            for (std::string name; std::getline(list, name, ',');) o.divisions.push_back(name);
            if (o.divisions.size() > 8) {
                std::cerr << "newleague: --divisions names at most 8 divisions\n";
                return std::nullopt;
            }
        } else if (hasValue && arg == "--teams") {
            const auto n = number(argv[++i]);
            // leagueSize decides which team counts are allowed; for 12 it gives nothing, the
            // request is refused, and main exits with 2.
            if (!n || !leaguefiles::leagueSize(static_cast<int>(*n))) {
                std::cerr << "newleague: --teams must be 8, 16, 24, 30 or 32\n";
                return std::nullopt;
            }
            o.teams = static_cast<int>(*n);
        } else if (hasValue && arg == "--seed") {
            const auto s = number(argv[++i]);
            // The negative case is refused before the cast, which would otherwise turn -1 into the
            // largest uint64_t.
            if (!s || *s < 0) {
                std::cerr << "newleague: --seed must be a non-negative number\n";
                return std::nullopt;
            }
            o.seed = static_cast<uint64_t>(*s);
        } else {
            std::cerr << "newleague: unknown or incomplete argument " << arg << "\n" << Usage;
            return std::nullopt;
        }
    }
    // Only dir, name and teams are required; title, divisions, seed and the two flags have
    // defaults.
    if (o.dir.empty() || o.name.empty() || o.teams == 0) {
        std::cerr << Usage;
        return std::nullopt;
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = parse(argc, argv);
    // Exit codes: 2 for bad arguments or a bad name, 1 for a missing folder, an existing league or
    // a failed write, and 0 on success.
    if (!options) return 2;
    const auto name = commissioner::leagueNameFrom(options->name);
    if (!name) {
        std::cerr << "newleague: ILLEGAL NAME: " << options->name
                  << " (letters and numerals only, no extension)\n";
        return 2;
    }
    std::error_code ec;
    // The error_code overload reports a missing or unreadable path as false instead of throwing.
    if (!std::filesystem::is_directory(options->dir, ec)) {
        std::cerr << "newleague: no such folder: " << options->dir.string() << "\n";
        return 1;
    }
    // This is checked before anything is written, so an existing league of that name is left as it
    // is.
    if (commissioner::leagueExists(options->dir, *name)) {
        std::cerr << "newleague: a league called " << *name << " already exists in "
                  << options->dir.string() << "\n";
        return 1;
    }
    commissioner::NewLeague request;
    request.league.title = options->title;
    request.league.teams = options->teams;
    // Divisions the league does not have keep "no name", as every league writer leaves them.
    const size_t divisions =
        static_cast<size_t>(leaguefiles::leagueSize(options->teams)->divisions);
    for (size_t d = 0; d < options->divisions.size() && d < divisions; ++d)
        request.league.divisionNames[d] = options->divisions[d];
    request.name = *name;
    request.rename = options->rename;
    request.resetYears = options->resetYears;
    leaguefiles::Random rng =
        options->seed ? leaguefiles::Random(*options->seed) : leaguefiles::Random::fromClock();
    try {
        // Only FileError is caught here, and its text names the file involved; any other exception
        // leaves main uncaught.
        commissioner::createLeague(options->dir, request, rng);
    } catch (const leaguefiles::FileError& e) {
        std::cerr << "newleague: the league was not created: " << e.what() << "\n";
        return 1;
    }
    std::cout << commissioner::createdMessage(*name) << "\n";
    return 0;
}
