/*
 * Turns a Tally of many runs into what a projection shows. rowOf divides a team's summed final
 * record by the number of runs and turns each stage count into a percent string. tableLines and
 * csvText both walk standingsOrder, so the screen table and the CSV list the teams in the same
 * order. tableTitle and reportFileName both use currentWeek, so the title and the file name give
 * the same week. format fills a 256-byte buffer through snprintf, which cuts longer text short.
 */
#include "tools/projections/projection_table.h"

#include <algorithm>
#include <cstdio>

#include "leaguefiles/report_output.h"

namespace projections {

namespace {

// One team's line. `now` is its record as read, the means are its final record averaged over the
// runs, and the strings are chances as percent.
struct Row {
    int team = 0;
    Record now;
    double wins = 0, losses = 0, ties = 0;  // means of the final record
    std::string division, postseason, bye, championshipGame, champion;
};

Row rowOf(const ProjectionLeague& start, const Tally& tally, int t) {
    const TeamTally& s = tally.teams.at(static_cast<size_t>(t));
    const long long n = tally.runs;
    // Divides by at least 1, so a tally of zero runs gives means of 0 instead of a division by
    // zero; percent shows "0.0" then.
    const double runs = static_cast<double>(std::max(n, 1LL));
    return {t,
            recordOf(start.lg.teams[static_cast<size_t>(t)]),
            static_cast<double>(s.wins) / runs,
            static_cast<double>(s.losses) / runs,
            static_cast<double>(s.ties) / runs,
            percent(s.divisionTitles, n),
            percent(s.postseasons, n),
            percent(s.byes, n),
            percent(s.championshipGames, n),
            percent(s.championships, n)};
}

bool anyBye(const Tally& tally) {
    return std::any_of(tally.teams.begin(), tally.teams.end(),
                       [](const TeamTally& s) { return s.byes > 0; });
}

std::string csvField(const std::string& text) {
    // Text holding a comma or a double quote is wrapped in quotes with each inner quote doubled,
    // so He said "x" becomes "He said ""x""". Other text is written as it is.
    if (text.find_first_of(",\"") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string format(const char* pattern, auto... values) {
    char buf[256];
    std::snprintf(buf, sizeof buf, pattern, values...);
    return buf;
}

}  // namespace

std::vector<int> standingsOrder(const ProjectionLeague& start) {
    const leaguefiles::League& league = start.lg.league;
    std::vector<int> order;
    for (int d = 1; d <= league.divisions; ++d) {
        std::vector<int> teams = leaguefiles::teamsOfDivision(league, d);
        // Two points a win and one a tie: 7-3-1 scores 15 and beats 7-4-0 at 14. The stable sort
        // keeps the order teamsOfDivision gives among equal points.
        std::stable_sort(teams.begin(), teams.end(), [&](int a, int b) {
            const Record ra = recordOf(start.lg.teams[static_cast<size_t>(a)]);
            const Record rb = recordOf(start.lg.teams[static_cast<size_t>(b)]);
            return 2 * ra.wins + ra.ties > 2 * rb.wins + rb.ties;
        });
        order.insert(order.end(), teams.begin(), teams.end());
    }
    return order;
}

std::string percent(long long count, long long runs) {
    // Exactly 0 and exactly all runs are the only ways to print "0.0" and "100.0". Anything else
    // is clamped into 0.1 to 99.9, so 1 of 2000 runs (0.05) shows 0.1 and 1999 of 2000 (99.95)
    // shows 99.9 instead of rounding to 100.0.
    if (runs <= 0 || count <= 0) return "0.0";
    if (count >= runs) return "100.0";
    const double p =
        std::clamp(100.0 * static_cast<double>(count) / static_cast<double>(runs), 0.1, 99.9);
    return format("%.1f", p);
}

std::string tableTitle(const ProjectionLeague& start, long long runs, uint64_t seed) {
    return leaguefiles::reportTitle("Projections", start.lg.league.season, currentWeek(start)) +
           "  (" + std::to_string(runs) + (runs == 1 ? " run" : " runs") + ", seed " +
           std::to_string(seed) + ")";
}

std::vector<std::string> tableLines(const ProjectionLeague& start, const Tally& tally) {
    // Header and rows test the same flag, so the bye column either appears in both or in neither,
    // and the columns stay aligned.
    const bool byes = anyBye(tally);
    const season::TeamNames names = season::readTeamNames(start.lg);
    std::vector<std::string> lines;
    lines.push_back(format("%-16s %-8s  %-14s  %6s %6s%s %6s %6s", "", "Now", "Mean final", "Div",
                           "Post", byes ? "    Bye" : "", "Final", "Champ"));
    int division = 0;
    // A division's name line is put before a team whenever that team's division differs from the
    // one before it.
    for (int t : standingsOrder(start)) {
        const int d = season::divisionOf(start.shape, t);
        if (d != division) {
            division = d;
            lines.push_back(start.lg.league.divisionNames[static_cast<size_t>(d - 1)]);
        }
        const Row r = rowOf(start, tally, t);
        // The name is padded to 14 characters. The current record is shown in whole numbers and
        // the mean record with one decimal each, followed by the chances, right-aligned in
        // 6-character columns.
        lines.push_back(format("  %-14s %2d-%2d-%d  %4.1f-%4.1f-%3.1f  %6s %6s%s %6s %6s",
                               names[static_cast<size_t>(t)].c_str(), r.now.wins, r.now.losses,
                               r.now.ties, r.wins, r.losses, r.ties, r.division.c_str(),
                               r.postseason.c_str(),
                               byes ? format(" %6s", r.bye.c_str()).c_str() : "",
                               r.championshipGame.c_str(), r.champion.c_str()));
    }
    return lines;
}

std::string csvText(const ProjectionLeague& start, const Tally& tally) {
    const season::TeamNames names = season::readTeamNames(start.lg);
    std::string text =
        "division,team,wins,losses,ties,mean_wins,mean_losses,mean_ties,division_pct,"
        "postseason_pct,bye_pct,championship_game_pct,champion_pct\n";
    // Names are quoted through csvField, while the percent strings go in as they are. The means
    // carry three decimals, unlike the table's one.
    for (int t : standingsOrder(start)) {
        const int d = season::divisionOf(start.shape, t);
        const Row r = rowOf(start, tally, t);
        text += csvField(start.lg.league.divisionNames[static_cast<size_t>(d - 1)]) + "," +
                csvField(names[static_cast<size_t>(t)]) +
                format(",%d,%d,%d,%.3f,%.3f,%.3f,", r.now.wins, r.now.losses, r.now.ties, r.wins,
                       r.losses, r.ties) +
                r.division + "," + r.postseason + "," + r.bye + "," + r.championshipGame + "," +
                r.champion + "\n";
    }
    return text;
}

std::string reportFileName(const ProjectionLeague& start) {
    // The season is taken modulo 1000 and the week modulo 100, so the name keeps its digit counts:
    // season 3, week 9 gives Proj003W09.txt, and season 1003 gives the same "003".
    return format("Proj%03dW%02d.txt", start.lg.league.season % 1000, currentWeek(start) % 100);
}

}  // namespace projections
