// Injuries during a game, the quarter-by-quarter countdown, the depth order
// that keeps injured players at the bottom of their groups, and the
// substitution rule.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>

#include "gameday/engine/draws.h"
#include "gameday/engine/routines.h"

namespace engine {
namespace {

// Position groups as first and last depth slot; kicker and punter stay put.
constexpr int kGroups[13][2] = {{1, 3},   {4, 5},   {6, 9},   {10, 15}, {16, 18},
                                {19, 20}, {21, 23}, {24, 26}, {27, 30}, {31, 33},
                                {34, 40}, {41, 44}, {45, 48}};

int groupOf(int slot) {
    for (int i = 0; i < 13; ++i)
        if (slot >= kGroups[i][0] && slot <= kGroups[i][1]) return i;
    return -1;
}

int quarters(const Side& side, int slot) { return side.roster[side.depth[slot]].quartersOut; }

// One quarter less to sit out, the text written as the countdown writes it.
void sitOutQuarter(Side& side, int player) {
    Player& p = side.roster[player];
    --p.quartersOut;
    std::string t = std::to_string(p.quartersOut);
    if (t.size() < 4) t.insert(0, 4 - t.size(), ' ');
    p.injury = t;
    side.injuriesWritten |= uint64_t{1} << player;
}

// Puts the injured players of each group with one (bit i of hurt: the player in slot i sits
// out) below the others, fewest quarters out first.
void orderGroups(Side& side, uint64_t hurt) {
    // Slots of each group as bits.
    static constexpr auto kGroupSlots = [] {
        std::array<uint64_t, 13> slots{};
        for (size_t k = 0; k < slots.size(); ++k)
            for (int i = kGroups[k][0]; i <= kGroups[k][1]; ++i) slots[k] |= uint64_t{1} << i;
        return slots;
    }();
    // The groups with an injured player are found without a branch per group: most have none.
    unsigned groups = 0;  // bit k: group k has an injured player
    for (size_t k = 0; k < kGroupSlots.size(); ++k)
        groups |= unsigned{(hurt & kGroupSlots[k]) != 0} << k;
    for (; groups != 0; groups &= groups - 1) {
        const auto& grp = kGroups[std::countr_zero(groups)];
        // Quarters by slot, exchanged along with the slots.
        int q[kRosterSize + 1];
        for (int i = grp[0]; i <= grp[1]; ++i) q[i] = quarters(side, i);
        for (int i = grp[0]; i <= grp[1]; ++i)
            for (int k = i + 1; k <= grp[1]; ++k)
                if (q[k] < q[i]) {
                    std::swap(side.depth[i], side.depth[k]);
                    std::swap(q[i], q[k]);
                }
    }
}

}  // namespace

// A player of the line-up may be hurt, once the check's draw says a play hurt someone. Out of
// line and not file-local, so the compiler keeps it out of the check: the check is made at
// every snap, and with this inside it saved and restored every register for one draw.
void injuryAfterPlay(Game& g) {
    GameState& s = g.s;
    const int sideNo = g.u(2);
    const int place = g.u(11);
    Side& side = s.side[sideNo];
    const int player = side.lineup[place];
    const int b = weighted(g.rnd, {128, 64, 32, 16, 8, 4, 2, 1, 1, 1});
    const int c = weighted(g.rnd, {144, 36, 10, 5, 2, 1, 1, 1, 1, 1});
    const int q = b * (c - rating(s, sideNo, player, 1) + 5);
    if (player < 1 || player > kRosterSize || q < 1) return;
    Player& p = side.roster[player];
    if (s.coachControl != 3)
        g.seam.message(
            p.name + " of the " + side.name + " is INJURED for " + std::to_string(q) + " quarters!",
            "KRO");
    p.quartersOut += q;
    p.injury = std::to_string(p.quartersOut);
    side.injuriesWritten |= uint64_t{1} << player;
    side.sittingOut |= uint64_t{1} << player;
    const int grp = groupOf(player);
    if (grp < 0) return;
    for (int i = kGroups[grp][0]; i < kGroups[grp][1]; ++i)
        if (quarters(side, i + 1) < quarters(side, i)) std::swap(side.depth[i], side.depth[i + 1]);
}

void injuryCheck(Game& g) {
    if (g.u(260) <= 3) injuryAfterPlay(g);
}

void injuryCountdown(GameState& s) {
    for (int sideNo = 1; sideNo <= 2; ++sideNo)
        for (int i = 1; i <= kRosterSize; ++i)
            if (s.side[sideNo].roster[i].quartersOut > 0) sitOutQuarter(s.side[sideNo], i);
}

void resetDepthCharts(GameState& s) {
    for (int sideNo = 1; sideNo <= 2; ++sideNo)
        for (int k = 0; k <= kRosterSize; ++k) s.side[sideNo].depth[k] = k;
}

void moveInjuredDown(GameState& s) {
    for (int sideNo = 1; sideNo <= 2; ++sideNo) {
        Side& side = s.side[sideNo];
        // The slots and the players that sit out, found without a branch per slot.
        uint64_t hurt = 0, players = 0;
        for (int i = 1; i <= kRosterSize; ++i) {
            hurt |= uint64_t{quarters(side, i) >= 1} << i;
            players |= uint64_t{side.roster[i].quartersOut >= 1} << i;
        }
        side.sittingOut = players;
        orderGroups(side, hurt);
    }
}

void injuriesAtQuarterEnd(GameState& s) {
    resetDepthCharts(s);
    for (int sideNo = 1; sideNo <= 2; ++sideNo) {
        Side& side = s.side[sideNo];
        // In roster order each player's slot is his number: the countdown, over only those
        // who sit out (most of a roster never does), also finds who still sits out.
        uint64_t hurt = 0;
        for (uint64_t w = side.sittingOut & kAllPlayers; w != 0; w &= w - 1) {
            const int i = std::countr_zero(w);
            const int q = side.roster[i].quartersOut;
            if (q > 0) sitOutQuarter(side, i);
            hurt |= uint64_t{q >= 2} << i;  // out for one more quarter at least
        }
        side.sittingOut = hurt;
        orderGroups(side, hurt);
    }
}

bool substitute(GameState& g, int sideNo, int slotA, int slotB) {
    if (slotA < 1 || slotA > kRosterSize || slotB < 1 || slotB > kRosterSize) return false;
    Side& side = g.side[sideNo];
    // Slots of one group share the first two characters of their labels; the
    // kicker and punter slots are groups of one.
    const int ga = groupOf(slotA), gb = groupOf(slotB);
    const bool sameGroup = ga >= 0 ? ga == gb : slotA == slotB;
    // The window shows the injury texts: the rule reads them too.
    const auto textQuarters = [&](int slot) {
        return injuryQuarters(side.roster[side.depth[slot]]);
    };
    if (!sameGroup || textQuarters(slotA) != textQuarters(slotB)) return false;
    std::swap(side.depth[slotA], side.depth[slotB]);
    return true;
}

}  // namespace engine
