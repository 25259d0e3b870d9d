/*
 * Derives per-team data from the team records: the nickname used in report lines and a value from
 * the finished season's results, which rookieRatings compares with its draws. Both vectors are
 * indexed by team number, with element 0 left empty.
 */
#include "retire/team_values.h"

#include "leaguefiles/random.h"
#include "leaguefiles/stat_index.h"

namespace retire {

int teamValue(const leaguefiles::TeamRecord& team) {
    const int wins = team.own(leaguefiles::stat::Wins);
    const int ties = team.own(leaguefiles::stat::Ties);
    // Losses are read as the opponents' wins.
    const int losses = team.opp(leaguefiles::stat::Wins);
    int games = wins + losses + ties;
    // A team with no games divides by 1, so its value is 0 / 1 * 1000 + 250 = 250.
    if (games == 0) games = 1;
    // Example: 7-7-0 gives 7 / 14 * 1000 + 250 = 750.
    return leaguefiles::round_half_even((wins + 0.5 * ties) / games * 1000 + 250);
}

std::vector<std::string> teamNames(const std::vector<leaguefiles::TeamRecord>& teams, int count) {
    std::vector<std::string> names(count + 1);
    for (int t = 1; t <= count; ++t) names[t] = teams[t - 1].nickname();
    return names;
}

std::vector<int> teamValues(const std::vector<leaguefiles::TeamRecord>& teams, int count) {
    std::vector<int> values(count + 1);
    for (int t = 1; t <= count; ++t) values[t] = teamValue(teams[t - 1]);
    return values;
}

}  // namespace retire
