// Team totals against what they are made of: the players' statistics, the opponents'
// totals, and the parts of points and touchdowns.
#include <algorithm>
#include <array>

#include "leaguefiles/stat_index.h"
#include "tools/leaguecheck/checks.h"

namespace leaguecheck {
namespace {

namespace st = leaguefiles::stat;

// The statistics both a player record and a team record keep (70 and 71 count returns of
// blocked kicks; 72..80 have no meaning).
constexpr int SharedLast = st::BlockedKickReturnYards;

// Sums a column, or takes its largest value for a longest-play index. A longest play
// reads "none" (-999) or 0 before its first value, depending on which program reset it,
// so both read as 0 here.
struct Column {
    long long sum = 0;
    int largest = 0;
    void add(int value) {
        sum += value;
        largest = std::max(largest, value);
    }
    long long value(int index) const { return st::isMaxType(index) ? largest : sum; }
};

void checkPlayerSums(const LoadedLeague& lg, Findings& findings) {
    std::array<Column, st::TeamLast + 1> teams{}, players{};
    for (size_t t = 1; t < lg.teams.size(); ++t)
        for (int i = 1; i <= SharedLast; ++i) teams[i].add(lg.teams[t].own(i));
    for (size_t r = 1; r < lg.players.size(); ++r)
        for (int i = 1; i <= SharedLast; ++i) players[i].add(lg.players[r].stat(i));
    for (int i = 1; i <= SharedLast; ++i)
        if (teams[i].value(i) != players[i].value(i))
            findings.add(lg.fileName("pla"), "statistic " + std::to_string(i) + " of the players " +
                                                 (st::isMaxType(i) ? "reaches " : "sums to ") +
                                                 std::to_string(players[i].value(i)) +
                                                 ", the teams' totals " +
                                                 std::to_string(teams[i].value(i)));
}

void checkOpponentSums(const LoadedLeague& lg, Findings& findings) {
    std::array<Column, st::TeamLast + 1> own{}, opp{};
    for (size_t t = 1; t < lg.teams.size(); ++t)
        for (int i = 1; i <= st::TeamLast; ++i) {
            own[i].add(lg.teams[t].own(i));
            opp[i].add(lg.teams[t].opp(i));
        }
    for (int i = 1; i <= st::TeamLast; ++i)
        if (own[i].value(i) != opp[i].value(i))
            findings.add(lg.fileName("tms"), "statistic " + std::to_string(i) +
                                                 " of the opponents' totals is " +
                                                 std::to_string(opp[i].value(i)) +
                                                 " over the league, of the own totals " +
                                                 std::to_string(own[i].value(i)));
}

// Points are the sum of the quarters' points, touchdowns the sum of their kinds, on both
// sides of every team record.
void checkTeamIdentities(const LoadedLeague& lg, Findings& findings) {
    static constexpr std::array<int, 7> TouchdownKinds{
        st::RushTouchdowns,       st::ReceivingTouchdowns,     st::InterceptionReturnTouchdowns,
        st::PuntReturnTouchdowns, st::KickoffReturnTouchdowns, st::FumbleReturnTouchdowns,
        st::OtherReturnTouchdowns};
    for (size_t t = 1; t < lg.teams.size(); ++t) {
        const leaguefiles::TeamRecord& team = lg.teams[t];
        for (bool ownSide : {true, false}) {
            const auto value = [&](int i) { return ownSide ? team.own(i) : team.opp(i); };
            int quarters = 0, touchdowns = 0;
            for (int i = st::PointsQuarter1; i <= st::PointsOvertime; ++i) quarters += value(i);
            for (int i : TouchdownKinds) touchdowns += value(i);
            const std::string who = "team " + std::to_string(t) + " (" + team.nickname() + ") " +
                                    (ownSide ? "" : "opponents' ");
            if (value(st::Points) != quarters)
                findings.add(lg.fileName("tms"),
                             who + "points " + std::to_string(value(st::Points)) +
                                 ", its quarters sum to " + std::to_string(quarters));
            if (value(st::Touchdowns) != touchdowns)
                findings.add(lg.fileName("tms"),
                             who + "touchdowns " + std::to_string(value(st::Touchdowns)) +
                                 ", their kinds sum to " + std::to_string(touchdowns));
        }
    }
}

}  // namespace

void checkTotals(const LoadedLeague& lg, Findings& findings) {
    if (lg.teams.empty()) return;
    checkOpponentSums(lg, findings);
    checkTeamIdentities(lg, findings);
    if (!lg.players.empty()) checkPlayerSums(lg, findings);
}

}  // namespace leaguecheck
