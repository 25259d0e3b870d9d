/*
 * Turns league files into the text lines that simseason prints: division standings, a champion
 * line once the season is finished, and one line per game. Standings give wins, ties and points
 * but not losses, so losses are derived from the schedule's played games minus wins and ties.
 */
#include "tools/simseason/season_report.h"

#include <cstdio>

#include "leaguefiles/record_file.h"
#include "leaguefiles/records_file.h"

namespace simseason {

namespace {

// Regular-season games each team has played, from the schedule.
std::vector<int> gamesPlayed(const season::SeasonLeague& lg) {
    // One element more than there are teams, so team numbers index the vector directly and element
    // 0 stays 0.
    std::vector<int> games(static_cast<size_t>(lg.league.teams) + 1, 0);
    for (int w = 1; w <= lg.league.weeks; ++w)
        for (const leaguefiles::ScheduleRecord& r : season::readWeek(lg, w))
            if (leaguefiles::isPlayedGame(r)) {
                ++games[static_cast<size_t>(r.visitor())];
                ++games[static_cast<size_t>(r.home())];
            }
    return games;
}

}  // namespace

std::vector<std::string> standingsLines(const season::SeasonLeague& lg) {
    const std::vector<leaguefiles::TeamRecord> teams = season::readTeams(lg);
    const season::Standings st = season::standingsOf(lg, teams);
    const season::TeamNames names = season::readTeamNames(lg);
    const std::vector<int> games = gamesPlayed(lg);
    std::vector<std::string> lines;
    char buf[128];
    for (int d = 1; d <= lg.league.divisions; ++d) {
        lines.push_back(lg.league.divisionNames[static_cast<size_t>(d - 1)]);
        for (int t : leaguefiles::teamsOfDivision(lg.league, d)) {
            const season::TeamStanding& s = st.teams[static_cast<size_t>(t)];
            // For example, 10 games played with 6 wins and 1 tie give 3 losses.
            const int lost = games[static_cast<size_t>(t)] - s.wins - s.ties;
            // The name is left-aligned in 16 columns, followed by the record and then points for
            // and against.
            std::snprintf(buf, sizeof buf, "  %-16s %2d-%2d-%d  %4d %4d", names[t].c_str(), s.wins,
                          lost, s.ties, s.points, s.pointsAgainst);
            lines.push_back(buf);
        }
    }
    return lines;
}

std::string championLine(const season::SeasonLeague& lg) {
    // Only a finished league, with state 2, has a champion line.
    if (lg.league.state != 2) return {};
    const auto champions = leaguefiles::readChampions(lg.file(leaguefiles::ChampionsExt));
    const size_t at = static_cast<size_t>(lg.league.season) - 1;
    // Season 1 is element 0. Checking season < 1 covers the case where the cast above wrapped a
    // non-positive season to a huge index.
    if (lg.league.season < 1 || at >= champions.size()) return {};
    return "Champion: " + champions[at].text();
}

std::string gameLine(const std::string& visitor, const std::string& home, int week,
                     int visitorScore, int homeScore, bool overtime) {
    // For example, "Week 3: Comets 21 at Rays 17 (OT)", with " (OT)" present only after overtime.
    return "Week " + std::to_string(week) + ": " + visitor + " " + std::to_string(visitorScore) +
           " at " + home + " " + std::to_string(homeScore) + (overtime ? " (OT)" : "");
}

}  // namespace simseason
