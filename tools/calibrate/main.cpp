// calibrate: plays whole seasons of a fresh 32-team league in temporary folders, the
// computer coaching every game, and sets the league averages per team and game beside the
// bands of real pro football. Exits 1 when a figure is outside its band.
//   calibrate [--seasons K] [--seed S] [--data D]
#include <unistd.h>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "commissioner/league_creation.h"
#include "gameday/engine/tables.h"
#include "tools/calibrate/league_totals.h"
#include "tools/command_line.h"
#include "tools/simseason/install_data.h"
#include "tools/simseason/league_play.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* Usage = "usage: calibrate [--seasons K] [--seed S] [--data D]\n";

struct Options {
    long long seasons = 20;
    // A fixed seed by default: two runs differ only by what was changed in the data, and
    // the home-win share (about 52.3 %, a point from its floor) does not pass or fail by
    // chance from run to run. --seed gives other samples.
    uint64_t seed = 2026;
    fs::path data = CALIBRATE_DATA_DIR;
};

using tools::number;

std::optional<Options> parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (hasValue && arg == "--seasons") {
            const auto k = number(argv[++i]);
            if (!k || *k < 1) {
                std::cerr << "calibrate: --seasons must be a positive number\n";
                return std::nullopt;
            }
            o.seasons = *k;
        } else if (hasValue && arg == "--seed") {
            const auto s = number(argv[++i]);
            if (!s || *s < 0) {
                std::cerr << "calibrate: --seed must be a non-negative number\n";
                return std::nullopt;
            }
            o.seed = static_cast<uint64_t>(*s);
        } else if (hasValue && arg == "--data") {
            o.data = argv[++i];
        } else {
            std::cerr << "calibrate: unknown or incomplete argument " << arg << "\n" << Usage;
            return std::nullopt;
        }
    }
    return o;
}

// Removes the season's folder however the season ends.
struct TempFolder {
    fs::path path;
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// One season of a new league, played to its champion; returns the games played.
long long playSeason(const fs::path& data, const fs::path& dir, leaguefiles::Random& random,
                     calibrate::LeagueTotals& totals) {
    simseason::installData(data, dir);
    commissioner::NewLeague request;
    request.league.title = "Calibration League";
    request.league.teams = 32;
    request.name = "CALIB";
    commissioner::createLeague(dir, request, random);
    const engine::Tables tables = engine::loadTables(dir);
    long long games = 0;
    std::string stopReason;
    while (const auto game = simseason::playNextGame(dir, tables, random, stopReason)) {
        calibrate::addGame(totals, game->game);
        ++games;
    }
    if (stopReason != "The season is complete!")
        throw std::runtime_error("the season stopped early: " + stopReason);
    return games;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = parse(argc, argv);
    if (!options) return 2;
    std::cout << "calibrate: " << options->seasons << " seasons of 32 teams, seed " << options->seed
              << "\n";
    leaguefiles::Random random(options->seed);
    calibrate::LeagueTotals totals;
    for (long long k = 1; k <= options->seasons; ++k) {
        const TempFolder dir{fs::temp_directory_path() /
                             ("calibrate-" + std::to_string(getpid()) + "-" + std::to_string(k))};
        try {
            fs::create_directories(dir.path);
            const long long games = playSeason(options->data, dir.path, random, totals);
            std::cerr << "season " << k << " of " << options->seasons << ": " << games
                      << " games\n";
        } catch (const std::exception& e) {
            std::cerr << "calibrate: season " << k << ": " << e.what() << "\n";
            return 2;
        }
    }
    std::cout << totals.games << " games; per team and game:\n";
    const std::vector<calibrate::Figure> figures = calibrate::figures(totals);
    for (const calibrate::Figure& f : figures) std::cout << calibrate::line(f) << "\n";
    return calibrate::allInside(figures) ? 0 : 1;
}
