// The schedule's shape and the season state it implies.
#include <set>

#include "gameday/season/postseason_shape.h"
#include "tools/leaguecheck/checks.h"

namespace leaguecheck {
namespace {

// A record that holds a game, played or not.
bool holdsGame(const leaguefiles::ScheduleRecord& r) {
    // Played or unplayed. Any other record, such as an empty slot, holds no game.
    return leaguefiles::isUnplayedGame(r) || leaguefiles::isPlayedGame(r);
}

// A round counts as set up once slot 1 of its week is no longer "-".
bool isSetUp(const LoadedLeague& lg, int week) { return lg.game(week, 1).status() != '-'; }

// Only unplayed games count against a week, so empty slots do not stop it counting as fully
// played.
bool allGamesPlayed(const LoadedLeague& lg, int week) {
    for (int g = 1; g <= lg.slotsPerWeek(); ++g)
        if (leaguefiles::isUnplayedGame(lg.game(week, g))) return false;
    return true;
}

void checkRegularWeek(const LoadedLeague& lg, int week, Findings& findings) {
    const std::string file = lg.fileName("sch");
    // Team numbers seen this week. A team playing itself is inserted twice, so it is also reported
    // as playing twice.
    std::set<int> seen;
    for (int g = 1; g <= lg.slotsPerWeek(); ++g) {
        const leaguefiles::ScheduleRecord& r = lg.game(week, g);
        const std::string at = LoadedLeague::where(week, g);
        // A slot without a game is reported and skipped, so its team numbers are never inserted.
        if (!holdsGame(r)) {
            findings.add(file, at + " of the regular season holds no game");
            continue;
        }
        if (r.visitor() == r.home())
            findings.add(file, at + ": team " + std::to_string(r.home()) + " plays itself");
        for (int team : {r.visitor(), r.home()})
            if (!seen.insert(team).second)
                findings.add(file,
                             at + ": team " + std::to_string(team) + " plays twice that week");
        // A played game needs at least 4 periods, so 3 is reported.
        if (leaguefiles::isPlayedGame(r) && leaguefiles::periods(r) < 4)
            findings.add(
                file, at + ": a game of " + std::to_string(leaguefiles::periods(r)) + " periods");
    }
}

// A round not yet set up must hold only empty slots. A set-up round is reported when mayBeSetUp is
// false, and any played game in it must not end level.
void checkPostseasonWeek(const LoadedLeague& lg, int week, bool mayBeSetUp, Findings& findings) {
    const std::string file = lg.fileName("sch");
    if (!isSetUp(lg, week)) {
        for (int g = 1; g <= lg.slotsPerWeek(); ++g)
            if (!leaguefiles::isEmptySlot(lg.game(week, g)))
                findings.add(file, LoadedLeague::where(week, g) +
                                       " holds a game of a round that is not set up");
        return;
    }
    if (!mayBeSetUp)
        findings.add(file, "week " + std::to_string(week) +
                               " is set up before the games it is built from were played");
    for (int g = 1; g <= lg.slotsPerWeek(); ++g) {
        const leaguefiles::ScheduleRecord& r = lg.game(week, g);
        if (leaguefiles::isPlayedGame(r) && r.visitorScore() == r.homeScore())
            findings.add(file, LoadedLeague::where(week, g) + ": a postseason game ended tied");
    }
}

}  // namespace

void checkSchedule(const LoadedLeague& lg, Findings& findings) {
    if (!lg.league || lg.schedule.empty()) return;
    const int weeks = lg.league->weeks;
    const season::PostseasonShape shape = season::postseasonShape(lg.league->teams);

    // Stays true only while no regular week holds an unplayed game.
    bool regularDone = true;
    for (int w = 1; w <= weeks; ++w) {
        checkRegularWeek(lg, w, findings);
        regularDone = regularDone && allGamesPlayed(lg, w);
    }
    // Each round is built from the one before it (the first from the regular season).
    bool previousDone = regularDone;
    for (int offset = 1; offset <= leaguefiles::PostseasonWeeks; ++offset) {
        const int week = weeks + offset;
        const bool round = season::isRound(shape, offset);
        // A week may be set up only if the shape makes it a round and the week before it (the
        // regular season for the first) is fully played. Setting up a week that is no round is
        // reported.
        checkPostseasonWeek(lg, week, round && previousDone, findings);
        // Passed on to the next week. A week not set up, or with an unplayed game left, blocks
        // every later round.
        previousDone = isSetUp(lg, week) && allGamesPlayed(lg, week);
    }

    const int championshipWeek = weeks + shape.championshipOffset;
    bool championshipPlayed = false;
    for (int g = 1; g <= lg.slotsPerWeek(); ++g)
        championshipPlayed =
            championshipPlayed || leaguefiles::isPlayedGame(lg.game(championshipWeek, g));
    // The first postseason week being set up marks the postseason as begun.
    const bool postseasonBegun = isSetUp(lg, weeks + 1);
    const int state = lg.league->state;
    // 2 once the championship is played, 1 once the first postseason week is set up, else 0. For
    // example, week 15 set up with no championship played gives 1.
    const int implied = championshipPlayed ? 2 : postseasonBegun ? 1 : 0;
    // States outside 0..2 are not compared here. Between seasons the schedule is still the
    // finished one, so comparing the state with it would always differ.
    if (state != implied && state >= 0 && state <= 2 && !lg.awaitingSchedule())
        findings.add(lg.fileName("lge"), "season state " + std::to_string(state) +
                                             ", the schedule gives " + std::to_string(implied));
}

}  // namespace leaguecheck
