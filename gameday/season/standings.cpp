/*
 * Computes the values the postseason tie-breakers compare from a Standings. Per-team values come
 * from the TeamStanding at index t, and head-to-head values come from that team's per-opponent
 * arrays. Division, conference and schedule values add those head-to-head elements over a range of
 * team numbers taken from the shape, so teams are treated as numbered from 1 and grouped in
 * contiguous blocks. codePercentage turns a head-to-head code into a rounded percentage.
 */
#include "gameday/season/standings.h"

namespace season {

namespace {

// at throws std::out_of_range for a team number outside teams, while element below reads 0 for an
// opponent index outside its array.
const TeamStanding& team(const Standings& st, int t) { return st.teams.at(t); }

// The value at element s of a head-to-head array; teams beyond the array never met.
int element(const std::array<int, 33>& values, int s) {
    return s >= 0 && s < static_cast<int>(values.size()) ? values[s] : 0;
}

// Sum of f(s) over the teams first..last.
template <class F>
int sumOver(int first, int last, F f) {
    int sum = 0;
    for (int s = first; s <= last; ++s) sum += f(s);
    return sum;
}

}  // namespace

// Two per win and one per tie: 9 wins and 2 ties give 20.
int standingPoints(const Standings& st, int t) { return 2 * team(st, t).wins + team(st, t).ties; }

int netPoints(const Standings& st, int t) { return team(st, t).points - team(st, t).pointsAgainst; }

int netTouchdowns(const Standings& st, int t) {
    return team(st, t).touchdowns - team(st, t).touchdownsAgainst;
}

int headToHead(const Standings& st, int t, int s) { return element(team(st, t).headToHead, s); }

int headToHeadPoints(const Standings& st, int t, int s) {
    return element(team(st, t).headToHeadPoints, s);
}

int divisionCode(const Standings& st, int t) {
    // Division d covers teams (d-1)*perDivision+1 through d*perDivision. With perDivision 4, a
    // team in division 3 sums opponents 9 to 12, and its own element is in that range.
    const int first = (divisionOf(st.shape, t) - 1) * st.shape.perDivision + 1;
    return sumOver(first, first + st.shape.perDivision - 1,
                   [&](int s) { return headToHead(st, t, s); });
}

int divisionNetPoints(const Standings& st, int t) {
    const int first = (divisionOf(st.shape, t) - 1) * st.shape.perDivision + 1;
    return sumOver(first, first + st.shape.perDivision - 1,
                   [&](int s) { return headToHeadPoints(st, t, s); });
}

int conferenceCode(const Standings& st, int t) {
    // Conference 1 is teams 1 to half and the other conference is half+1 to teams, so with 30
    // teams conference 2 sums 16 to 30.
    const int half = st.shape.teams / 2;
    const int first = conferenceOf(st.shape, t) == 1 ? 1 : half + 1;
    return sumOver(first, first + half - 1, [&](int s) { return headToHead(st, t, s); });
}

int strengthOfSchedule(const Standings& st, int t) {
    // Adds the standing points of each team that t has a non-zero head-to-head code against, once
    // per opponent however many times they met.
    return sumOver(1, st.shape.teams,
                   [&](int s) { return headToHead(st, t, s) > 0 ? standingPoints(st, s) : 0; });
}

int codePercentage(int code, bool zeroRule) {
    const int wins = code / 200;
    int rest = code - 200 * wins;
    if (zeroRule && wins == 0 && rest == 0) rest = 1;
    const long long num = 1000LL * wins;
    const long long den = wins + rest;
    if (den == 0) return 0;
    // wins / (wins + rest) * 1000, halves to the even neighbour, computed exactly.
    long long q = num / den;
    const long long twiceRem = 2 * (num % den);
    // Example: code 215 is 1 win with rest 15, so num 1000 and den 16 give q 62 with remainder 8.
    // twiceRem 16 equals den and q is even, so the result stays 62 rather than 63.
    if (twiceRem > den || (twiceRem == den && q % 2 != 0)) ++q;
    return static_cast<int>(q);
}

}  // namespace season
