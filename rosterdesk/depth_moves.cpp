/*
 * Holds depth chart rules for a team's players in memory: which slots are first string, and when a
 * drag between two slots exchanges their records.
 */
#include "rosterdesk/depth_moves.h"

#include <array>
#include <utility>

#include "leaguefiles/depth_chart.h"

namespace rosterdesk {

namespace {
// First-string players per group, in the groups' slot order (QB, FB, HB, ... PU).
const std::array<int, 15> firstStringCount = {1, 1, 2, 4, 2, 1, 2, 2, 2, 2, 4, 3, 3, 1, 1};
}  // namespace

bool isFirstString(int slot) {
    const auto& groups = leaguefiles::slotGroups();
    // Finds the group whose slot range [first, first + count) holds the slot, then tests the slot
    // against that group's first-string count; a group starting at slot 5 with 4 first-string
    // players makes slots 5 to 8 first string.
    for (size_t g = 0; g < groups.size(); ++g)
        if (slot >= groups[g].first && slot < groups[g].first + groups[g].count)
            return slot < groups[g].first + firstStringCount[g];
    // A slot outside every group is not first string.
    return false;
}

bool dropPlayer(std::vector<leaguefiles::PlayerRecord>& players, int from, int to) {
    // Slots outside 1..size and a drop onto the same slot are refused, which keeps the indexing
    // below in range.
    if (from < 1 || to < 1 || from > int(players.size()) || to > int(players.size()) || from == to)
        return false;
    if (players[from - 1].position() != players[to - 1].position()) return false;
    std::swap(players[from - 1], players[to - 1]);
    return true;
}

}  // namespace rosterdesk
