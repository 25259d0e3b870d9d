/*
 * Exchanges players between teams. teamOrder shuffles the team numbers into a 1-based order.
 * signPlayers then gives each team in that order three exchanges, in which a random slot of it is
 * swapped with a random slot of the same group in a random team. Whole records are swapped in
 * place one after another, so a later signing can move a player who arrived earlier, and each
 * exchange writes a report line for both sides.
 */
#include "retire/signings.h"

#include <utility>

#include "leaguefiles/depth_chart.h"

namespace retire {
namespace {

std::string signingLine(const leaguefiles::PlayerRecord& p, const std::string& from,
                        const std::string& to) {
    return p.position() + " " + p.firstName() + " " + p.lastName() + " of " + from + " to " + to;
}

}  // namespace

std::vector<int> teamOrder(int teams, leaguefiles::Random& rng) {
    std::vector<int> order(teams + 1);
    for (int t = 0; t <= teams; ++t) order[t] = t;
    // Element 0 never takes part, since the draws give 1..teams; for example, with 3 teams, order
    // starts {0,1,2,3} and each of entries 1..3 is swapped with entry 1, 2 or 3.
    for (int i = 1; i <= teams; ++i) std::swap(order[rng.uniform(teams)], order[i]);
    return order;
}

void signPlayers(std::vector<leaguefiles::PlayerRecord>& players, const std::vector<int>& order,
                 const std::vector<std::string>& names, leaguefiles::Random& rng,
                 std::vector<std::string>& report) {
    const int teams = static_cast<int>(order.size()) - 1;
    for (int i = 1; i <= teams; ++i) {
        for (int k = 0; k < 3; ++k) {
            const int s1 = rng.uniform(leaguefiles::SlotsPerTeam);
            const leaguefiles::SlotGroup& group = leaguefiles::groupOfSlot(s1);
            // For a group of several slots, s2 is any of group.first .. group.first + count - 1; a
            // single-slot group pairs the slot with itself.
            const int s2 = group.count > 1 ? group.first + rng.uniform(group.count) - 1 : s1;
            const int a = order[i];
            // b may equal a, and with s2 equal to s1 both references name one record; the address
            // check skips that swap, but the two report lines are still written.
            const int b = order[rng.uniform(teams)];
            leaguefiles::PlayerRecord& inA = players[leaguefiles::playerRecordNumber(a, s1) - 1];
            leaguefiles::PlayerRecord& inB = players[leaguefiles::playerRecordNumber(b, s2) - 1];
            if (&inA != &inB) std::swap(inA, inB);
            // After the swap inA holds the player who came from b, so his line reads from b to a,
            // and inB's line reads the other way.
            report.push_back(signingLine(inA, names[b], names[a]));
            report.push_back(signingLine(inB, names[a], names[b]));
        }
    }
}

}  // namespace retire
