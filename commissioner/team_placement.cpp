/*
 * Helpers the team screen uses to move teams between places and to label them, with places and
 * teams numbered from 1.
 */
#include "commissioner/team_placement.h"

#include <utility>

namespace commissioner {

Placement identityPlacement() {
    Placement p{};
    for (int i = 1; i <= 32; ++i) p[i] = i;
    return p;
}

void exchangePlaces(Placement& placement, int a, int b) {
    if (a < 1 || a > 32 || b < 1 || b > 32) return;
    std::swap(placement[a], placement[b]);
}

int divisionOfPlace(int place, int teamsPerDivision) { return (place - 1) / teamsPerDivision + 1; }

std::string teamLabel(const leaguefiles::TeamRecord& team) {
    std::string city = team.city();
    // Pads or cuts the city to exactly 15 characters so the nicknames line up.
    city.resize(15, ' ');
    return city + " " + team.nickname();
}

}  // namespace commissioner
