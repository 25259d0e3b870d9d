// projections: plays the rest of the league's season many times in memory and shows each
// team's chances of the division title, the postseason, a bye, the championship game and
// the championship. The league's files are only read; the table goes to the screen, as a
// report into the league's archive folder and, when asked, to a CSV file.
//   projections --dir D [--runs N] [--seed S] [--threads T] [--csv FILE]
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "gameday/season/postseason.h"
#include "leaguefiles/error.h"
#include "leaguefiles/league_change.h"
#include "leaguefiles/league_file.h"
#include "leaguefiles/report_output.h"
#include "tools/command_line.h"
#include "tools/projections/projection_table.h"
#include "tools/projections/run_all.h"

namespace {

constexpr const char* Usage =
    "usage: projections --dir D [--runs N] [--seed S] [--threads T] [--csv FILE]\n";

// Command-line settings. `dir` is required and `runs` defaults to 1000. An empty `seed` makes main
// draw one from std::random_device, and an empty `csv` means no CSV file is written.
struct Options {
    std::filesystem::path dir;
    long long runs = 1000;
    std::optional<uint64_t> seed;
    int threads = 0;  // 0: every core
    std::filesystem::path csv;
};

// Returns nullopt after printing the reason to stderr, and main then exits with 2. Each flag takes
// the word after it, so a flag given as the last argument falls into the unknown-argument branch.
// A flag given twice keeps its later value.
std::optional<Options> parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        // Steps `i` past the value even when it is rejected, and yields the number only when it is
        // at least 1. For example, "--runs 0" prints the message, and the caller returns nullopt.
        auto positive = [&](const char* what) -> std::optional<long long> {
            const auto v = tools::number(argv[++i]);
            if (!v || *v < 1)
                std::cerr << "projections: " << what << " must be a positive number\n";
            return v && *v >= 1 ? v : std::nullopt;
        };
        if (hasValue && arg == "--dir") {
            o.dir = argv[++i];
        } else if (hasValue && arg == "--runs") {
            const auto v = positive("--runs");
            if (!v) return std::nullopt;
            o.runs = *v;
        } else if (hasValue && arg == "--threads") {
            const auto v = positive("--threads");
            if (!v) return std::nullopt;
            // Caps the worker count, so "--threads 5000" starts at most 1024 workers.
            o.threads = static_cast<int>(std::min(*v, 1024LL));
        } else if (hasValue && arg == "--seed") {
            const auto v = tools::number(argv[++i]);
            // Negative seeds are refused before the cast, so every accepted value keeps its number
            // as an unsigned seed.
            if (!v || *v < 0) {
                std::cerr << "projections: --seed must be a non-negative number\n";
                return std::nullopt;
            }
            o.seed = static_cast<uint64_t>(*v);
        } else if (hasValue && arg == "--csv") {
            o.csv = argv[++i];
        } else {
            std::cerr << "projections: unknown or incomplete argument " << arg << "\n" << Usage;
            return std::nullopt;
        }
    }
    // The folder is the only required option. Without it, only the usage text is printed.
    if (o.dir.empty()) {
        std::cerr << Usage;
        return std::nullopt;
    }
    return o;
}

// "  412/1000 runs  205 runs/s  3 s left", rewritten in place.
projections::Progress progressLine(long long runs) {
    // Reports progress only to a terminal. The empty function returned otherwise makes
    // runProjection skip every progress call.
    if (!isatty(STDERR_FILENO)) return {};
    const auto began = std::chrono::steady_clock::now();
    return [runs, began](long long done) {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        // Runs per second since the line was made, and the remaining runs divided by that rate,
        // rounded to the nearest second. For example, 412 of 1000 runs after 2 s gives a rate of
        // 206, and 588 / 206 + 0.5 = 3.35 gives "3 s left".
        const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0;
        const long long left =
            rate > 0 ? static_cast<long long>(static_cast<double>(runs - done) / rate + 0.5) : 0;
        // The carriage return rewrites the same line, and the trailing spaces blank out any
        // leftover characters of a longer earlier line.
        std::fprintf(stderr, "\r  %lld/%lld runs  %.0f runs/s  %lld s left   ", done, runs, rate,
                     left);
        // Ends the line once every run is counted, so the table printed afterwards starts on a
        // fresh line.
        if (done == runs) std::fputc('\n', stderr);
        std::fflush(stderr);
    };
}

// The table as a report file of the archive folder, written as a change of the league.
void writeArchiveReport(const projections::ProjectionLeague& start, const std::string& title,
                        const std::vector<std::string>& lines) {
    // A missing archive folder throws a FileError, which main turns into exit code 1. The table
    // has already been printed and any CSV written by then.
    const std::filesystem::path folder = leaguefiles::archiveFolder(start.lg.dir, start.lg.name);
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        throw leaguefiles::FileError("The league has no archive folder", folder);
    // The report is written as a LeagueChange replacing that one file, committed to the league
    // folder before the league is closed.
    leaguefiles::LeagueChange change;
    change.replace(folder / projections::reportFileName(start),
                   leaguefiles::reportText(title, lines));
    leaguefiles::commitChange(start.lg.dir, change);
    leaguefiles::closeLeague(start.lg.dir);
}

void writeCsv(const std::filesystem::path& file, const std::string& text) {
    // `trunc` replaces any earlier file. The stream state is checked after close, so a failure to
    // open, write or flush all surface as a FileError.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) throw leaguefiles::FileError("The CSV file could not be written", file);
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = parse(argc, argv);
    // Bad arguments exit with 2. A missing folder or any thrown error exits with 1.
    if (!options) return 2;
    std::error_code ec;
    if (!std::filesystem::is_directory(options->dir, ec)) {
        std::cerr << "projections: no such folder: " << options->dir.string() << "\n";
        return 1;
    }
    // The seed in use goes into the table's title, so a run with a drawn seed can be repeated with
    // --seed.
    const uint64_t seed = options->seed ? *options->seed : std::random_device{}();
    // hardware_concurrency may report 0, hence the floor of one thread.
    const int threads = options->threads > 0
                            ? options->threads
                            : static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    try {
        const projections::ProjectionLeague start = projections::openProjectionLeague(options->dir);
        // A finished season prints its notice and exits with 0, writing neither a table nor a
        // report.
        if (projections::seasonComplete(start)) {
            std::cout << season::SeasonCompleteText << "\n";
            return 0;
        }
        const engine::Tables tables = engine::loadTables(options->dir);
        const projections::Tally tally = projections::runProjection(
            start, tables, options->runs, seed, threads, progressLine(options->runs));
        const std::string title = projections::tableTitle(start, options->runs, seed);
        const std::vector<std::string> lines = projections::tableLines(start, tally);
        std::cout << title << "\n";
        for (const std::string& line : lines) std::cout << line << "\n";
        // Flushes the table before the CSV and the report are written, so it is on screen even if
        // either of them throws.
        std::cout.flush();
        if (!options->csv.empty()) writeCsv(options->csv, projections::csvText(start, tally));
        writeArchiveReport(start, title, lines);
    } catch (const std::exception& e) {
        std::cout.flush();
        std::cerr << "projections: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
