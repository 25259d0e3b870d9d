/*
 * Repeatedly runs one of the league's writers on a copy of a test league and kills it after a
 * random delay. The simseason program runs as a separate program; season close, new season,
 * schedule and restore run as forked children. After each run, leaguecheck inspects the league,
 * and the result is compared with expectations: printed games must be in the schedule, and a
 * restore must be all or nothing. nextWriter picks the writer from the league's state. `printed`
 * collects one season's printed game lines across runs. A damaged league is replaced by a fresh
 * copy of the base league, and the loop stops once o.kills kills have been counted.
 */
#include "tools/killtest/kill_run.h"

#include <chrono>
#include <map>
#include <stdexcept>
#include <vector>

#include "commissioner/league_creation.h"
#include "fixtures/schedule_writer.h"
#include "leaguefiles/file_io.h"
#include "leaguefiles/league_change.h"
#include "leaguefiles/league_file.h"
#include "leaguefiles/random.h"
#include "retire/new_season.h"
#include "steward/league_list.h"
#include "steward/transfer.h"
#include "tally/league_view.h"
#include "tally/season_close.h"
#include "tools/killtest/child_process.h"
#include "tools/killtest/printed_games.h"
#include "tools/simseason/install_data.h"

namespace killtest {
namespace fs = std::filesystem;
namespace {

// The file-name prefix of every league file, the league-list entry and the prefix leagueFiles
// selects by.
constexpr const char* LeagueName = "KILL";

// The writers and the longest wait before their kill: a little beyond the time a run of
// each takes on a 32-team league, so most kills land while it writes and some after.
enum class Writer { Simseason, SeasonClose, NewSeason, Schedule, Restore };
// One writer and the upper bound of its random kill delay.
struct WriterTiming {
    Writer writer;
    std::chrono::microseconds longestDelay;
};
constexpr WriterTiming Timings[] = {
    {Writer::Simseason, std::chrono::milliseconds(600)},
    {Writer::SeasonClose, std::chrono::milliseconds(60)},
    {Writer::NewSeason, std::chrono::milliseconds(60)},
    {Writer::Schedule, std::chrono::milliseconds(15)},
    {Writer::Restore, std::chrono::milliseconds(80)},
};

// A delay of uniform(longest) - 1 microseconds, up to 600000 for simseason. A writer missing from
// Timings would get zero, but all five are listed.
std::chrono::microseconds delayFor(Writer w, leaguefiles::Random& rng) {
    for (const WriterTiming& t : Timings)
        if (t.writer == w)
            return std::chrono::microseconds(rng.uniform(static_cast<int>(t.longestDelay.count())) -
                                             1);
    return {};
}

// Written once by makeBaseLeague and only read afterwards.
fs::path backupFolder(const Options& o) { return o.work / "backup"; }

// A fresh league from the shipped data, made once and copied for each new start, with the
// manager's league list and a backup of it to restore from.
fs::path makeBaseLeague(const Options& o) {
    // Rebuilt from nothing on each test run so earlier runs leave no trace.
    const fs::path base = o.work / "base";
    fs::remove_all(base);
    fs::create_directories(base);
    // KILLTEST_DATA_DIR comes from outside this file, as a macro set at build time.
    simseason::installData(fs::path(KILLTEST_DATA_DIR), base);
    commissioner::NewLeague request;
    request.league.teams = o.teams;
    request.league.title = "Kill Test League";
    request.name = LeagueName;
    leaguefiles::Random rng(o.seed);
    commissioner::createLeague(base, request, rng);
    steward::writeLeagueList(base / steward::LeagueListFile, {LeagueName});
    // The league is closed before it is copied or backed up.
    leaguefiles::closeLeague(base);
    fs::remove_all(backupFolder(o));
    fs::create_directories(backupFolder(o));
    // The backup is taken from the fresh base league, so a completed restore returns a league to
    // its starting files.
    if (!steward::runTransfer(
             {base, backupFolder(o), steward::Direction::Backup, steward::ArchiveRule::CopyAll},
             [](const std::string&) {})
             .done)
        throw std::runtime_error("the backup to restore from could not be made");
    return base;
}

// League n lives in league<n> under the work folder; any earlier folder of that name is removed
// first.
fs::path freshCopy(const fs::path& base, const Options& o, int number) {
    const fs::path dir = o.work / ("league" + std::to_string(number));
    fs::remove_all(dir);
    fs::copy(base, dir, fs::copy_options::recursive);
    return dir;
}

// The writer the league's state asks for next. A finished season is closed by tally (its
// records and archive copies; closing it again changes nothing) and turned by retire, or
// the league is restored from its backup instead.
Writer nextWriter(const fs::path& dir, leaguefiles::Random& rng) {
    const leaguefiles::League league =
        leaguefiles::readLeague(leaguefiles::leagueFilePath(dir, LeagueName, "lge"));
    // At state 2, season close, new season and restore each have one chance in three.
    if (league.state == 2) {
        constexpr Writer AtSeasonEnd[] = {Writer::SeasonClose, Writer::NewSeason, Writer::Restore};
        return AtSeasonEnd[rng.uniform(3) - 1];
    }
    // A new season whose schedule is still the last one's: the schedule writer's turn.
    const auto games = scheduledGames(dir);
    if (league.state == 0 && !games.empty()) {
        int played = 0;
        for (const auto& [line, count] : games) played += count;
        // The bound is weeks * teams / 2; with 17 weeks and 32 teams it is 272.
        if (played > league.weeks * league.teams / 2) return Writer::Schedule;
    }
    return Writer::Simseason;
}

// The new season as retire writes it, with the program's normal end.
int newSeason(const fs::path& dir, uint64_t seed) {
    try {
        const leaguefiles::League league =
            leaguefiles::readLeague(leaguefiles::leagueFilePath(dir, LeagueName, "lge"));
        retire::Season season = retire::loadSeason(dir, LeagueName, league);
        leaguefiles::Random rng(seed);
        retire::startNextSeason(season, retire::nameLists(dir), rng);
        retire::saveSeason(dir, season);
        // Closed after saving, as the program itself would end.
        leaguefiles::closeLeague(dir);
        return 0;
    } catch (const std::exception&) {
        return 1;
    }
}

// Same exception handling as newSeason, for season close.
int closeSeason(const fs::path& dir) {
    try {
        tally::closeSeason(tally::openLeague(dir, LeagueName, false));
        leaguefiles::closeLeague(dir);
        return 0;
    } catch (const std::exception&) {
        return 1;
    }
}

// Copies the backup folder back into the league folder; exit 0 only when the transfer reports
// done.
int restore(const fs::path& dir, const fs::path& backup) {
    const steward::TransferResult result = steward::runTransfer(
        {backup, dir, steward::Direction::Restore, steward::ArchiveRule::CopyAll},
        [](const std::string&) {});
    return result.done ? 0 : 1;
}

// The league's own files and its pointer, as a restore replaces them.
std::map<std::string, std::string> leagueFiles(const fs::path& dir) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        if (e.is_regular_file(ec) &&
            (name.rfind(std::string(LeagueName) + ".", 0) == 0 || name == "league.id1"))
            files[name] = leaguefiles::readFile(e.path());
    }
    return files;
}

// Same exception handling as newSeason, for the schedule writer.
int newSchedule(const fs::path& dir, uint64_t seed) {
    try {
        leaguefiles::Random rng(seed);
        fixtures::writeSchedule(
            dir, LeagueName,
            leaguefiles::readLeague(leaguefiles::leagueFilePath(dir, LeagueName, "lge")), rng);
        leaguefiles::closeLeague(dir);
        return 0;
    } catch (const std::exception&) {
        return 1;
    }
}

}  // namespace

Tally runKillTest(const Options& o, const std::function<void(const std::string&)>& say) {
    Tally tally;
    leaguefiles::Random rng(o.seed);
    const fs::path base = makeBaseLeague(o);
    int leagueNumber = 1;
    fs::path dir = freshCopy(base, o, leagueNumber);
    GameLines printed;  // the games printed in this league's current season
    // The league as it was before each run, used to spot a season finishing or turning.
    leaguefiles::League before =
        leaguefiles::readLeague(leaguefiles::leagueFilePath(dir, LeagueName, "lge"));
    // Adds the season's printed lines to gamesPrinted, then starts a new season's list.
    const auto endSeasonLines = [&] {
        tally.gamesPrinted += comparePrinted(printed, {}).printed;
        printed.clear();
    };
    // Computed once; the backup folder does not change during the test.
    const auto backedUp = [&] {
        std::map<std::string, std::string> files;
        for (const auto& [name, bytes] : leagueFiles(backupFolder(o)))
            files[name == "LEAGUE.ID1" ? "league.id1" : name] = bytes;
        return files;
    }();

    while (tally.kills < o.kills) {
        const Writer writer = nextWriter(dir, rng);
        // Only a restore needs a snapshot, to tell an untouched league from a torn one.
        const auto beforeRun =
            writer == Writer::Restore ? leagueFiles(dir) : std::map<std::string, std::string>{};
        const std::chrono::microseconds delay = delayFor(writer, rng);
        // Each run gets its own seed from the test's generator.
        const uint64_t runSeed = static_cast<uint64_t>(rng.uniform(1 << 30));
        ChildEnd end;
        if (writer == Writer::Simseason) {
            end = runProgramAndKill((o.bin / "simseason").string(),
                                    {"--dir", dir.string(), "--seed", std::to_string(runSeed)},
                                    delay);
            // Lines printed before a kill still count as promises the schedule must keep.
            addPrintedGames(end.output, printed);
        } else if (writer == Writer::NewSeason) {
            // The lambdas run in the forked child, so nothing they touch changes the parent's
            // state.
            end = runForkAndKill([&] { return newSeason(dir, runSeed); }, delay);
        } else if (writer == Writer::Restore) {
            end = runForkAndKill([&] { return restore(dir, backupFolder(o)); }, delay);
        } else if (writer == Writer::SeasonClose) {
            end = runForkAndKill([&] { return closeSeason(dir); }, delay);
        } else {
            end = runForkAndKill([&] { return newSchedule(dir, runSeed); }, delay);
        }
        ++tally.runs;
        if (end.killed) {
            ++tally.kills;
            ++(writer == Writer::Simseason     ? tally.simseasonKills
               : writer == Writer::SeasonClose ? tally.seasonCloseKills
               : writer == Writer::NewSeason   ? tally.newSeasonKills
               : writer == Writer::Restore     ? tally.restoreKills
                                               : tally.scheduleKills);
        } else if (end.exitCode != 0) {
            // A failure without a kill is reported but not counted as damage.
            say("writer ended with exit code " + std::to_string(end.exitCode));
        }

        // The check, with the recovery every opening of the league makes.
        const ChildEnd check = runProgram((o.bin / "leaguecheck").string(), {dir.string()});
        if (check.output.find("recovered first") != std::string::npos) ++tally.recoveries;
        // A non-zero exit from leaguecheck marks the league as damaged.
        bool damaged = check.exitCode != 0;
        if (damaged) {
            ++tally.inconsistent;
            int shown = 0;
            // Each line ending in a newline is scanned for leftover files, but only the first five
            // are reported. A final line without a newline is not examined.
            for (size_t at = 0, nl; (nl = check.output.find('\n', at)) != std::string::npos;
                 at = nl + 1) {
                const std::string line = check.output.substr(at, nl - at);
                if (line.find("left by an interrupted change") != std::string::npos)
                    ++tally.leftovers;
                if (++shown <= 5) say("league " + std::to_string(leagueNumber) + ": " + line);
            }
        } else if (writer == Writer::Restore) {
            // All of the backup or none of it: the league's files as before or as backed up.
            const auto now = leagueFiles(dir);
            // Matching the backup means the restore finished and the league is back at its start,
            // so the printed lines of the abandoned season are closed off. Matching the snapshot
            // means it changed nothing.
            if (now == backedUp) {
                endSeasonLines();
            } else if (now != beforeRun) {
                ++tally.tornRestores;
                say("league " + std::to_string(leagueNumber) +
                    ": a restore left a league of neither time");
                damaged = true;
            }
        } else {
            // Every printed game must appear in the schedule on disk; lost lines mark the league
            // damaged.
            const GameCheck games = comparePrinted(printed, scheduledGames(dir));
            tally.lostGames += static_cast<int>(games.lost.size());
            for (const std::string& line : games.lost)
                say("league " + std::to_string(leagueNumber) +
                    ": printed but not in the schedule: " + line);
            damaged = !games.lost.empty();
        }

        const leaguefiles::League now =
            leaguefiles::readLeague(leaguefiles::leagueFilePath(dir, LeagueName, "lge"));
        // Counted only on the change into state 2, so a season is counted once.
        if (now.state == 2 && before.state != 2) ++tally.seasons;
        if (now.season != before.season) endSeasonLines();  // a new schedule, new game lines
        before = now;
        if (damaged) {  // not played on: its faults would be counted again
            endSeasonLines();
            // A new number gives a new folder, leaving the damaged league's files in place.
            dir = freshCopy(base, o, ++leagueNumber);
            before = leaguefiles::readLeague(leaguefiles::leagueFilePath(dir, LeagueName, "lge"));
        }
        // A progress line every 50 runs.
        if (tally.runs % 50 == 0)
            say("after " + std::to_string(tally.runs) + " runs: " + std::to_string(tally.kills) +
                " kills, " + std::to_string(tally.inconsistent) + " inconsistent");
    }
    // The last season's printed lines are counted too.
    endSeasonLines();
    return tally;
}

// Two lines of counts, then the verdict from passed().
std::string describe(const Tally& t) {
    return std::to_string(t.kills) + " kills (" + std::to_string(t.simseasonKills) +
           " simseason, " + std::to_string(t.seasonCloseKills) + " season close, " +
           std::to_string(t.newSeasonKills) + " new season, " + std::to_string(t.scheduleKills) +
           " schedule, " + std::to_string(t.restoreKills) + " restore) in " +
           std::to_string(t.runs) + " runs; " + std::to_string(t.recoveries) + " recoveries; " +
           std::to_string(t.seasons) + " seasons finished; " + std::to_string(t.gamesPrinted) +
           " games printed\n" + std::to_string(t.inconsistent) + " inconsistent leagues, " +
           std::to_string(t.leftovers) + " leftover files, " + std::to_string(t.lostGames) +
           " printed games lost, " + std::to_string(t.tornRestores) + " restores left half done\n" +
           (t.passed() ? "killtest: passed" : "killtest: FAILED");
}

}  // namespace killtest
