// The offensive call: a four-digit code (group, play, runner, formation) or a
// command, typed or made by the computer, and the line-ups that follow from it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>

#include "gameday/engine/routines.h"

namespace engine {
namespace {

// Depth-chart slots of skill places 2..6 by formation 0..9. This and the tables below are
// kept in bytes: fewer cache lines to read back at each call.
constexpr std::int8_t kFormationSlots[10][5] = {
    {6, 10, 11, 16, 17}, {6, 10, 11, 12, 16}, {6, 10, 11, 12, 13}, {6, 7, 10, 11, 16},
    {4, 6, 10, 16, 17},  {4, 6, 10, 11, 16},  {4, 6, 10, 11, 12},  {4, 6, 7, 16, 17},
    {4, 6, 7, 10, 16},   {4, 6, 7, 10, 11}};

// Places 1 and 7..11: QB1, OT2, OG2, CE1, OG1, OT1.
constexpr int kFixedPlaces[6][2] = {{1, 1}, {7, 25}, {8, 22}, {9, 19}, {10, 21}, {11, 24}};

// The digit at e[i], 0 where there is none.
int digitAt(const std::string& e, size_t i) {
    const unsigned d = i < e.size() ? static_cast<unsigned char>(e[i]) - unsigned{'0'} : 10;
    return d <= 9 ? static_cast<int>(d) : 0;
}

// Line-up place of a runner in a formation: base + perBack * backs + perWide * wides, the
// backs and wide receivers counted in the formation's descriptor; base 0 where the runner
// has no place in the formation.
struct PlaceRule {
    std::int8_t base = 0, perBack = 0, perWide = 0;
};
constexpr PlaceRule placeRule(int r, int f) {
    const auto in = [f](std::initializer_list<int> l) {
        for (int x : l)
            if (x == f) return true;
        return false;
    };
    // Tight ends are 5 - backs - wides: 7 - tights and 8 - tights count both.
    switch (r) {
        case 0:
            return {1};
        case 1:
            return f >= 3 ? PlaceRule{2} : PlaceRule{};
        case 2:
            return f <= 3 ? PlaceRule{2} : PlaceRule{3};
        case 3:
            if (!in({3, 5, 7, 8, 9})) return {};
            return f == 3 ? PlaceRule{3} : PlaceRule{4};
        case 4:
            return f != 7 ? PlaceRule{2, 1} : PlaceRule{};
        case 5:
            return !in({4, 7, 8}) ? PlaceRule{3, 1} : PlaceRule{};
        case 6:
            return in({1, 2, 6}) ? PlaceRule{4, 1} : PlaceRule{};
        case 7:
            return f == 2 ? PlaceRule{5, 1} : PlaceRule{};
        case 8:
            return !in({2, 6, 9}) ? PlaceRule{2, 1, 1} : PlaceRule{};
        case 9:
            return in({0, 4, 7}) ? PlaceRule{3, 1, 1} : PlaceRule{};
    }
    return {};
}
// By runner 0..9 and formation 0..9, looked up: a switch on the runner mispredicted its
// jump at most calls.
constexpr auto kPlaceRules = [] {
    std::array<std::array<PlaceRule, 10>, 10> t{};
    for (int r = 0; r < 10; ++r)
        for (int f = 0; f < 10; ++f) t[r][f] = placeRule(r, f);
    return t;
}();

// Runners 0..9 a play allows (bit r), by its group and number digits as 0..99: runs 11..16
// the quarterback and backs, the reverses 17 and 18 the receivers, the option 19 the backs,
// passes anyone but the quarterback; none for a code that is no play (group 0 or beyond 3,
// number 0). [1]: with the ball beyond the 80, where the long passes 36..39 are refused.
constexpr auto kAllowedRunners = [] {
    std::array<std::array<std::uint16_t, 100>, 2> t{};
    for (int play = 11; play < 40; ++play) {
        if (play % 10 == 0) continue;
        const unsigned m = play <= 16 ? 0x00F : play <= 18 ? 0x3F0 : play == 19 ? 0x00E : 0x3FE;
        t[0][play] = m;
        t[1][play] = play >= 36 ? 0 : m;
    }
    return t;
}();

}  // namespace

void fillRunPlayWeights(GameState& s) {
    for (int side = 1; side <= 2; ++side) {
        for (int i = 1; i <= 6; ++i) s.side[side].runPlayWeights[i] = 5;
        s.side[side].runnerWeights.made = 0;  // made from another game's rosters
    }
}

int runnerPlace(const std::string& desc, int runner, int formation) {
    const PlaceRule& rule = kPlaceRules[runner][formation];
    if (rule.base == 0) return 0;
    return rule.base + rule.perBack * digitAt(desc, 1) + rule.perWide * digitAt(desc, 3);
}

bool applyOffensiveCall(Game& g, const std::string& e) {
    return applyOffensiveCode(g, {digitAt(e, 0), digitAt(e, 1), digitAt(e, 2), digitAt(e, 3)});
}

bool applyOffensiveCode(Game& g, const OffensiveCode& c) {
    GameState& s = g.s;
    const int f = c.formation;
    const int group = c.group;
    const int number = c.number;
    const int r = c.runner;
    const int place = g.t.runnerPlaces[r][f];
    if (place == 0) return false;
    if ((kAllowedRunners[s.ballOn > 80][10 * group + number] >> r & 1) == 0) return false;

    Play& p = s.play;
    p.group = group;
    p.number = number;
    p.runnerCode = r + 1;
    p.formationCode = f + 1;
    Side& off = s.side[s.offense];
    for (const auto& fp : kFixedPlaces) off.lineup[fp[0]] = off.depth[fp[1]];
    for (int i = 0; i < 5; ++i) off.lineup[2 + i] = off.depth[kFormationSlots[f][i]];
    p.ballCarrier = off.lineup[place];
    return true;
}

void handleCommonCommand(Game& g, const std::string& e, int side) {
    GameState& s = g.s;
    if (e == "CONTROL") {
        s.coachControl = g.seam.selectCoaches(s);
    } else if (e == "SUB") {
        g.seam.substitution(s, side);
    } else if (e == "STAT") {
        g.seam.showStatistics(s);
    } else if (e == "LOG") {
        g.seam.showLog(s);
    } else if (e == "END") {
        s.abandoned = true;
        throw GameAbandoned{};
    }
}

bool isCommonCommand(const std::string& e) {
    return e == "CONTROL" || e == "SUB" || e == "STAT" || e == "LOG" || e == "END";
}

std::string typedEntry(std::string e) {
    for (char& c : e)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return e;
}

void offensiveCall(Game& g) {
    GameState& s = g.s;
    bool computerNext = false;
    int refused = 0;
    for (;;) {
        if (s.gameOver || s.kickoffPending || s.ballOn >= 100) return;
        resetPlay(s);
        const bool computer = computerCoaches(s, s.offense) || computerNext;
        computerNext = false;
        std::string& e = s.play.offensiveEntry;
        OffensiveCode code;  // the computer's play; group 0 where the entry is read
        if (computer)
            code = computerOffensiveEntry(g, e);
        else
            e = typedEntry(g.seam.offensiveEntry(s));
        if (!computer) {
            if (e.empty()) continue;
            if (e == "0") {
                computerNext = true;
                continue;
            }
            if (isCommonCommand(e)) {
                handleCommonCommand(g, e, s.offense);
                continue;
            }
        }
        if (code.group == 0 && e == "PU") {
            if (s.ballOn < 71) {
                s.play.group = 4;
                return;
            }
            g.seam.message("You are too close to punt!\r\nGo for it or kick a field goal!", "KRO");
            continue;
        }
        if (code.group == 0 && e == "FG") {
            if (s.ballOn > 46) {
                s.play.group = 5;
                return;
            }
            g.seam.message("You are too far away to try a field goal!\r\nGo for it or punt!",
                           "KRO");
            continue;
        }
        if (code.group > 0 ? applyOffensiveCode(g, code) : applyOffensiveCall(g, e)) {
            defensiveCall(g);
            return;
        }
        if (computer) {
            // The computer simply chooses again; tables that never give a valid call are broken.
            if (++refused > 10000)
                throw std::runtime_error("The computer offense finds no valid call");
            computerNext = true;
        }
    }
}

void specialTeamsLineup(GameState& s, char variant) {
    static constexpr int kOffense[12] = {0, 2, 5, 7, 14, 15, 18, 25, 22, 20, 23, 26};
    static constexpr int kDefense[12] = {0, 29, 28, 33, 32, 38, 39, 40, 43, 44, 48, 47};
    Play& p = s.play;
    p.offensiveEntry = "1116";
    p.defensiveEntry = "605";
    p.group = 1;
    p.number = 1;
    p.runnerCode = 7;
    p.formationCode = 2;
    p.defensiveFormation = 6;
    p.defensivePlay = 5;
    Side& off = s.side[s.offense];
    Side& def = s.side[s.defense];
    for (int i = 1; i <= 11; ++i) {
        off.lineup[i] = off.depth[kOffense[i]];
        def.lineup[i] = def.depth[kDefense[i]];
    }
    if (variant == 'P') off.lineup[1] = off.depth[50];
    if (variant == 'K') {
        off.lineup[1] = off.depth[7];
        def.lineup[3] = def.depth[49];
    }
    if (variant == 'F') off.lineup[2] = off.depth[49];
}

}  // namespace engine
