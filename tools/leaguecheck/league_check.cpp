/*
 * Runs the whole check of one league directory. It first recovers any interrupted change and takes
 * the read lock, then loads the league and runs each invariant group, all adding to one Findings,
 * and finally turns the findings into the result with a one-line summary. Loading records its own
 * findings, and the checks leave out whatever it could not load.
 */
#include "tools/leaguecheck/league_check.h"

#include <optional>

#include "leaguefiles/error.h"
#include "leaguefiles/league_change.h"
#include "leaguefiles/schedule_record.h"
#include "tools/leaguecheck/checks.h"

namespace leaguecheck {
namespace {

std::string plural(size_t n, const std::string& word) {
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

// "32 teams, season 3, state 1, 256 of 256 regular-season games played".
std::string describe(const LoadedLeague& lg) {
    std::string text = "league " + lg.name;
    if (!lg.league) return text;
    text += ": " + std::to_string(lg.league->teams) + " teams, season " +
            std::to_string(lg.league->season) + ", state " + std::to_string(lg.league->state);
    if (lg.schedule.empty()) return text;
    // For a league awaiting its schedule, the played games belong to the finished postseason, so
    // no count of played regular-season games is given.
    if (lg.awaitingSchedule()) return text + ", awaiting its schedule";
    int played = 0;
    for (int w = 1; w <= lg.league->weeks; ++w)
        for (int g = 1; g <= lg.slotsPerWeek(); ++g)
            played += leaguefiles::isPlayedGame(lg.game(w, g));
    return text + ", " + std::to_string(played) + " of " +
           std::to_string(lg.league->weeks * lg.slotsPerWeek()) + " regular-season games played";
}

}  // namespace

CheckResult checkLeague(const std::filesystem::path& dir) {
    Findings findings;
    std::error_code ec;
    // Tested before closeLeague, which settles the journal; afterwards its presence could no
    // longer tell that a recovery took place.
    const bool interrupted =
        std::filesystem::exists(dir / std::string(leaguefiles::JournalFile), ec);
    // Finishes or undoes an interrupted change, as opening the league in any program does,
    // and settles the journal; the read lock then keeps a writer from changing files
    // between their reads.
    std::optional<leaguefiles::LeagueReadLock> lock;
    try {
        leaguefiles::closeLeague(dir);
        lock.emplace(dir);
    } catch (const leaguefiles::FileError& e) {
        // A failed recovery or lock becomes a finding rather than ending the run; the checks still
        // go over whatever the files now hold.
        findings.add(leaguefiles::JournalFile, std::string("recovery failed: ") + e.what());
    }
    const LoadedLeague lg = loadLeague(dir, findings);
    checkSchedule(lg, findings);
    checkResults(lg, findings);
    checkTotals(lg, findings);
    checkRecords(lg, findings);
    checkStrayFiles(dir, findings);

    // Without a usable name there is no league to describe, so a fixed phrase stands in the
    // summary.
    const std::string league = (lg.name.empty() ? std::string("no usable league") : describe(lg)) +
                               (interrupted ? " (an interrupted change was recovered first)" : "");
    CheckResult result{std::move(findings.lines), {}};
    result.summary =
        result.findings.empty()
            ? "leaguecheck: consistent, " + league
            : "leaguecheck: " + plural(result.findings.size(), "finding") + ", " + league;
    return result;
}

}  // namespace leaguecheck
