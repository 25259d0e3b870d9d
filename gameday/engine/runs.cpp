// Running plays: the yardage from the runner's tables and the run outcome
// (text, tackler, ball security, foul, statistics, ball moved).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "gameday/engine/draws.h"
#include "gameday/engine/routines.h"

namespace engine {
namespace {

// Fumble chance by runner family (FB, HB, other) and run type 1..3.
constexpr int kRunFumbleChance[3][3] = {{30, 30, 37}, {37, 30, 28}, {1, 3, 23}};

// Counted from both tests (one at most holds), not branched to: the runners are mixed.
int family(const GameState& s, int side, int player) {
    return 2 - 2 * positionIs(s, side, player, "FB") - positionIs(s, side, player, "HB");
}

// Run tables by run type (plunge, off tackle, end run) and runner family.
constexpr TablePair Tables::*kRunTables[3][3] = {
    {&Tables::fbPlunge, &Tables::hbPlunge, &Tables::qbPlunge},
    {&Tables::fbOffTackle, &Tables::hbOffTackle, &Tables::qbOffTackle},
    {&Tables::fbEndRun, &Tables::hbEndRun, &Tables::qbEndRun},
};

// Run types other than 1 and 2 run to the end; the column is counted, not branched to.
const TablePair& runTablesOf(const Tables& t, int runType, int family) {
    const int column = (runType != 1) + ((runType != 1) & (runType != 2));
    return t.*kRunTables[column][family];
}

// round_half_even(yards * 0.9) for the gains of a run, made once with that very rounding: a
// run of the visitor on first or second down is cut so, and the decimal rounding's test of
// the half mispredicted.
constexpr int kLeastGain = -128;
constexpr auto kNineTenths = [] {
    std::array<int16_t, 384> t{};
    for (int i = 0; i < static_cast<int>(t.size()); ++i)
        t[i] = static_cast<int16_t>(leaguefiles::round_half_even((i + kLeastGain) * 0.9));
    return t;
}();

int nineTenths(int yards) {
    const unsigned i = static_cast<unsigned>(yards - kLeastGain);
    return i < kNineTenths.size() ? kNineTenths[i] : leaguefiles::round_half_even(yards * 0.9);
}

// The tackler of a run, by the yards gained. Drawn apart from that of a catch (passes.cpp):
// each place is then reached from one kind of play only, and a test of the kind mispredicted
// as runs and passes alternate; each kept beside its one caller, where it is inlined.
void chooseRunTackler(Game& g) {
    GameState& s = g.s;
    const int y = s.play.yards;
    const int dp = s.play.defensivePlay;
    int place;
    if (y < 0) {
        place = g.u(dp == 11 ? 5 : dp <= 10 ? 4 : 7);
        if (dp == 11 && place == 5) place = 11;
    } else if (y <= 5) {
        const int x = g.u(5);
        place = x <= 3 ? x + 4 : g.u(x == 4 ? 7 : 11);
    } else if (y <= 9) {
        place = g.u(7) + 4;
        const int play = 10 * s.play.group + s.play.number;
        if ((play == 14 || play == 15 || play == 17 || play == 18) && (place == 8 || place == 9))
            place += 2;
    } else {
        place = g.u(11);
        if (place < 5) place += 7;
    }
    s.play.tackler = s.side[s.defense].lineup[place];
}

}  // namespace

const TablePair& runTables(const Game& g, int runType) {
    return runTablesOf(g.t, runType, family(g.s, g.s.offense, g.s.play.ballCarrier));
}

int runGain(Game& g, const TablePair& pair, int runType, int m) {
    GameState& s = g.s;
    const int carrier = s.play.ballCarrier;
    const int q = weatherFactor(g);
    const int shortTotal = pair.shortTable.at(35);
    const int r = g.u(shortTotal + pair.longTable.at(47));
    int yards;
    if (r > shortTotal) {
        int i = drawCumulative(g.rnd, pair.longTable, -2, 47);
        const int k = rating(s, s.offense, carrier, runType == 3 ? 3 : 2);
        i += sign(k - g.u(7 - s.offense)) + q;
        if (i == 0) {
            int n;
            if (runType == 1) {
                n = weighted(g.rnd, {350, 350, 252, 252});
            } else if (runType == 2) {
                n = weighted(g.rnd, {112, 112, 112, 112, 112, 109, 109, 109, 109, 109});
            } else {
                n = weighted(g.rnd, {48, 48, 15, 15, 32, 32, 42, 14, 10, 23});
                if (n == 10) n = 9 + g.u(4);
            }
            yards = -n;
            if (s.ballOn > 90)
                yards = leaguefiles::round_half_even(static_cast<double>(yards) / g.u(2));
        } else if (i >= 41 && i <= 44) {
            yards = 40 + 10 * (i - 41) + g.u(10);
        } else if (i == 45) {
            yards = 80 + g.u(20);
        } else if (i == 46) {
            yards = 90 + g.u(30);
        } else if (i < 47) {
            yards = i;
        } else {
            yards = 110;
        }
    } else {
        int i = drawCumulative(g.rnd, pair.shortTable, 1, 35);
        i = std::clamp(i - luck(g, s.offense, carrier, 4) - m - q, 1, 35);
        yards = g.t.rushing[i][4];
    }
    // Chosen, not branched to: the down and the side change from snap to snap, and even a
    // single test of them mispredicted.
    const int cut = nineTenths(yards);
    const int early = (s.offense == kVisitor) & ((s.down == 1) | (s.down == 2));
    return yards + ((cut - yards) & -early);
}

void runYardage(Game& g) {
    GameState& s = g.s;
    Play& p = s.play;
    startScrimmagePlay(g, 31);
    // Run type by play number (1 plunge, 2 off tackle, 3 end run, 5 reverse; 0: drawn from
    // 1..3), read from a table: the call is drawn, and a chain of comparisons mispredicted.
    static constexpr int kRunTypes[] = {2, 1, 2, 2, 3, 3, 0, 5, 5};
    int type = kRunTypes[std::clamp(p.number, 0, 8)];
    if (type == 0) type = g.u(3);
    p.runType = type;
    const int m = matchup(g);
    Side& off = s.side[s.offense];
    if (type == 5) {
        ++off.reversesUsed;
        int lk = rating(s, s.offense, p.ballCarrier, 3) - g.u(5);
        if (off.reversesUsed > 3) lk -= off.reversesUsed;
        const int x = g.u(135);
        int cls = x <= 6 ? 1 : x <= 23 ? 2 : x <= 99 ? 3 : x <= 128 ? 4 : x <= 131 ? 5 : 6;
        if (lk < 0 && cls < 6) ++cls;
        if (lk > 0 && cls > 1) --cls;
        if (s.ballOn > 90 && cls < 6) ++cls;
        const int sum = g.u(6) + g.u(6) + g.u(6);
        p.yards = g.t.reverse[sum][cls];
        p.fumbleChance = 11;
    } else {
        const int f = family(s, s.offense, p.ballCarrier);
        p.yards = runGain(g, runTablesOf(g.t, type, f), type, m);
        p.fumbleChance = kRunFumbleChance[f][type - 1];
    }
    keepInField(s);
    p.seconds = runSeconds(g);
}

int runSeconds(Game& g) { return roundedSum(4 + g.u(4), std::abs(g.s.play.yards), 12); }

void runOutcome(Game& g) {
    GameState& s = g.s;
    Play& p = s.play;
    p.conversionMode = stat::RushTd;
    p.firstDownKind = 1;
    const Side& off = s.side[s.offense];
    sayText(g, off.roster[p.ballCarrier].name, NumberText(" ", p.yards, " yard run"));
    const bool td = s.ballOn + p.yards >= 100;
    if (td) p.touchdown = true;
    if (!td) {
        chooseRunTackler(g);
        logText(g, "Tackle by ", s.side[s.defense].roster[p.tackler].name);
    }
    ballSecurityCheck(g);
    if (!p.fumble) penalty(g, "");
    if (p.counts) {
        // Read once: the compiler cannot tell that a statistic written is not one of them.
        const int off = s.offense, runner = p.ballCarrier, y = p.yards;
        addStat(s, off, runner, stat::RushAttempts, 1);
        addStat(s, off, runner, stat::RushYards, y);
        recordLongest(s, off, runner, stat::LongRush, y);
        if (!td) addStat(s, s.defense, p.tackler, stat::Tackles, 1);
    }
    s.ballOn += p.yards + p.penaltyYards;
    if (p.fumble) fumble(g, 1);
}

}  // namespace engine
