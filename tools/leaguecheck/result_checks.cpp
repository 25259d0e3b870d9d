// Each team's record against the regular-season results of the schedule.
#include "gameday/season/season_league.h"
#include "leaguefiles/stat_index.h"
#include "tools/leaguecheck/checks.h"

namespace leaguecheck {
namespace {

// What the schedule gives one team, in the tie-breakers' terms, and its losses.
struct FromSchedule {
    // Totals built from played games, compared field by field with what standingsOf gives for the
    // stored team records.
    season::TeamStanding standing;
    // Kept apart from standing because stored losses are read from the team record's opponents'
    // wins, not from the standings.
    int losses = 0;
};

// Between seasons the schedule is the last season's, and the new season has no results.
std::vector<FromSchedule> resultsOfSchedule(const LoadedLeague& lg) {
    // One zeroed entry per team plus the unused element 0. It is returned unfilled between
    // seasons, so every stored total must then be 0.
    std::vector<FromSchedule> teams(static_cast<size_t>(lg.league->teams) + 1);
    if (lg.awaitingSchedule()) return teams;
    for (int w = 1; w <= lg.league->weeks; ++w)
        for (int g = 1; g <= lg.slotsPerWeek(); ++g) {
            const leaguefiles::ScheduleRecord& r = lg.game(w, g);
            // A game where a team plays itself is left out, since counting it would credit both
            // sides to one team. The schedule check reports it.
            if (!leaguefiles::isPlayedGame(r) || r.visitor() == r.home()) continue;
            const int side[2] = {r.visitor(), r.home()};
            const int score[2] = {r.visitorScore(), r.homeScore()};
            for (int s = 0; s < 2; ++s) {
                FromSchedule& t = teams[static_cast<size_t>(side[s])];
                const int own = score[s], other = score[1 - s];
                const int opponent = side[1 - s];
                t.standing.wins += own > other;
                t.losses += own < other;
                t.standing.ties += own == other;
                t.standing.points += own;
                t.standing.pointsAgainst += other;
                // A win adds 200, a loss 2 and a tie 101 to the tally against that opponent. For
                // example, a win and a loss against team 3 give 202, which the stored head-to-head
                // must equal.
                t.standing.headToHead[opponent] += own > other ? 200 : own < other ? 2 : 101;
                t.standing.headToHeadPoints[opponent] += own - other;
            }
        }
    return teams;
}

}  // namespace

void checkResults(const LoadedLeague& lg, Findings& findings) {
    // Needs league, schedule and teams, since a missing one is already a finding.
    if (!lg.league || lg.schedule.empty() || lg.teams.empty()) return;
    const std::vector<FromSchedule> expected = resultsOfSchedule(lg);
    season::SeasonLeague sl;
    sl.league = *lg.league;
    // Only the league is set in the SeasonLeague handed to standingsOf.
    const season::Standings stored = season::standingsOf(sl, lg.teams);
    const std::string file = lg.fileName("tms");
    for (int t = 1; t <= lg.league->teams; ++t) {
        const season::TeamStanding& have = stored.teams[static_cast<size_t>(t)];
        const season::TeamStanding& want = expected[static_cast<size_t>(t)].standing;
        const leaguefiles::TeamRecord& team = lg.teams[static_cast<size_t>(t)];
        const std::string who = "team " + std::to_string(t) + " (" + team.nickname() + ") ";
        const auto compare = [&](const std::string& what, int stored, int fromSchedule) {
            if (stored != fromSchedule)
                findings.add(file, who + what + " " + std::to_string(stored) +
                                       ", the schedule gives " + std::to_string(fromSchedule));
        };
        compare("wins", have.wins, want.wins);
        // A team's losses are checked against its opponents' wins column, and its opponents' ties
        // column must equal its own ties.
        compare("losses", team.opp(leaguefiles::stat::Wins),
                expected[static_cast<size_t>(t)].losses);
        compare("ties", have.ties, want.ties);
        compare("opponents' ties", team.opp(leaguefiles::stat::Ties), want.ties);
        compare("points", have.points, want.points);
        compare("points against", have.pointsAgainst, want.pointsAgainst);
        // Compared for every opponent number up to LastOpponent, not only the league's teams.
        for (int o = 1; o <= leaguefiles::TeamRecord::LastOpponent; ++o) {
            const std::string against = "against team " + std::to_string(o);
            compare("head-to-head " + against, have.headToHead[o], want.headToHead[o]);
            compare("head-to-head points " + against, have.headToHeadPoints[o],
                    want.headToHeadPoints[o]);
        }
    }
}

}  // namespace leaguecheck
