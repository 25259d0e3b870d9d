// The defensive call: formation digit 1..7 and play 01..25, typed or made by
// the computer, and the defensive line-up.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "gameday/engine/routines.h"

namespace engine {
namespace {

// Base 4-3: DE1, DE2, DT1, DT2, LB1, LB2, LB3, CB1, CB2, SA2, SA1.
constexpr int kBaseSlots[12] = {0, 27, 28, 31, 32, 34, 35, 36, 41, 42, 46, 45};

// The formations by name, in the order of the shipped formations 1..7, and the places each
// changes from the base 4-3.
struct FormationChange {
    const char* name;  // six characters
    int changes[3][2];  // place, slot
};
constexpr FormationChange kChanges[8] = {
    {"", {}},  // the base 4-3, by no name
    {"L3B2D6", {{4, 35}, {6, 47}, {7, 43}}},
    {"L3B3D5", {{4, 36}, {7, 43}, {0, 0}}},
    {"L3B4D4", {{4, 37}, {0, 0}, {0, 0}}},
    {"L4B1D6", {{6, 47}, {7, 43}, {0, 0}}},
    {"L4B2D5", {{7, 43}, {0, 0}, {0, 0}}},
    {"L4B3D4", {}},
    {"L4B4D3", {{10, 37}, {0, 0}, {0, 0}}},
};

// Each formation's whole line-up by place 1..11, made once: the changes differ in number
// from formation to formation, and the loop over them mispredicted at most calls.
struct Formation {
    const char* name = "";
    std::array<int, 12> slots{};
};
constexpr auto kFormations = [] {
    std::array<Formation, 8> t{};
    for (size_t f = 0; f < t.size(); ++f) {
        t[f].name = kChanges[f].name;
        std::copy(std::begin(kBaseSlots), std::end(kBaseSlots), t[f].slots.begin());
        for (const auto& c : kChanges[f].changes)
            if (c[0] != 0) t[f].slots[c[0]] = c[1];
    }
    return t;
}();

// The formation 1..7 named `name` (six characters), or none. Formation f is looked for first
// where the shipped tables have it: a search from the start mispredicted where it stopped.
// The six characters are compared at once, in place: no copy of the name is made.
const Formation* formationNamed(const std::string& name, int f) {
    const auto named = [&](int i) { return std::memcmp(name.data(), kFormations[i].name, 6) == 0; };
    if (named(f)) return &kFormations[f];
    for (int i = 1; i < static_cast<int>(kFormations.size()); ++i)
        if (named(i)) return &kFormations[i];
    return nullptr;
}

}  // namespace

bool applyDefensiveCall(Game& g, const std::string& e) {
    if (e.size() < 3) return false;
    if (e[1] < '0' || e[1] > '9' || e[2] < '0' || e[2] > '9') return false;
    return applyDefensiveCode(g, {e[0] - '0', 10 * (e[1] - '0') + (e[2] - '0')});
}

bool applyDefensiveCode(Game& g, const DefensiveCode& c) {
    const int f = c.formation;
    const int pp = c.play;
    if (f < 1 || f > 7 || pp < 1 || pp > 25) return false;

    GameState& s = g.s;
    s.play.defensiveFormation = f;
    s.play.defensivePlay = pp;
    Side& def = s.side[s.defense];
    // Names are kept as six characters, the width of every recognised name; any other name
    // lines up in the base 4-3 (entry 0).
    const std::string& name = g.t.defensiveFormations[f];
    const Formation* fc = name.size() == 6 ? formationNamed(name, f) : nullptr;
    const std::array<int, 12>& slots = (fc ? *fc : kFormations[0]).slots;
    for (int i = 1; i <= 11; ++i) def.lineup[i] = def.depth[slots[i]];
    if (s.keepEvents) g.seam.clearPlayText(s);
    if (pp == 11) {
        const int x = 7 + g.u(4);
        if (x != 11) std::swap(def.lineup[x], def.lineup[11]);
    }
    return true;
}

void defensiveCall(Game& g) {
    GameState& s = g.s;
    bool computerNext = false;
    for (;;) {
        if (s.gameOver) return;
        const bool computer = computerCoaches(s, s.defense) || computerNext;
        computerNext = false;
        std::string& e = s.play.defensiveEntry;
        DefensiveCode code;  // the computer's call; formation 0 where the entry is read
        if (computer)
            code = computerDefensiveEntry(g, e);
        else
            e = typedEntry(g.seam.defensiveEntry(s));
        if (!computer) {
            if (e.empty()) continue;
            if (e == "0") {
                computerNext = true;
                continue;
            }
            if (isCommonCommand(e)) {
                handleCommonCommand(g, e, s.defense);
                continue;
            }
        }
        if (code.formation > 0 ? applyDefensiveCode(g, code) : applyDefensiveCall(g, e)) return;
        if (computer) computerNext = true;
    }
}

}  // namespace engine
