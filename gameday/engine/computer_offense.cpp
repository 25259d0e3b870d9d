// The computer's offensive call: a strategy code from the strategy table,
// turned into a play category, a play, a runner and a formation.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "gameday/engine/draws.h"
#include "gameday/engine/routines.h"

namespace engine {
namespace {

// Formation weights (formations 0..9) by runner code 1..10, for yards to go
// below 6 and otherwise.
constexpr int kFormationWeights[11][2][10] = {
    {},
    {{3, 0, 0, 5, 3, 5, 0, 3, 1, 1}, {1, 4, 4, 5, 0, 5, 4, 0, 0, 0}},  // QB
    {{0, 0, 0, 5, 3, 5, 0, 3, 1, 1}, {0, 0, 0, 5, 0, 5, 4, 0, 1, 1}},  // FB
    {{3, 0, 0, 5, 3, 5, 0, 3, 1, 1}, {1, 4, 4, 5, 0, 5, 4, 0, 1, 1}},  // HB 1
    {{0, 0, 0, 5, 0, 0, 0, 3, 1, 1}, {0, 0, 0, 5, 0, 0, 0, 0, 1, 1}},  // HB 2
    {{3, 0, 0, 5, 3, 5, 0, 0, 1, 1}, {1, 4, 4, 5, 0, 5, 4, 0, 1, 1}},  // WR 1
    {{3, 0, 0, 5, 0, 5, 0, 0, 0, 1}, {1, 4, 4, 5, 0, 5, 4, 0, 0, 1}},  // WR 2
    {{0, 1, 0, 0, 0, 0, 1, 0, 0, 0}, {0, 4, 4, 0, 0, 0, 4, 0, 0, 0}},  // WR 3
    {},                                                                // WR 4: formation 2
    {{3, 0, 0, 5, 3, 5, 0, 3, 1, 0}, {1, 4, 0, 5, 0, 5, 0, 0, 1, 0}},  // TE 1
    {{3, 0, 0, 0, 3, 0, 0, 3, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // TE 2
};
// The formation draws, by where each draw lands: the weights are constant.
constexpr auto kFormationLandings = [] {
    std::array<std::array<Landings<32>, 2>, 11> t{};
    for (int r = 0; r <= 10; ++r)
        for (int y = 0; y < 2; ++y) {
            std::array<int, 10> w{};
            std::copy(std::begin(kFormationWeights[r][y]), std::end(kFormationWeights[r][y]),
                      w.begin());
            t[r][y] = landings<32>(w);
        }
    // The fourth wide receiver lines up only in formation 3: a total of 0 lands on at[1]
    // without a draw, and the call needs no test of the runner.
    for (auto& l : t[8]) l.at[1] = 3;
    return t;
}();

// Depth slots whose players the runner weights read, by runner code 1..10.
constexpr int kRunnerSlots[11] = {0, 1, 4, 6, 7, 10, 11, 12, 13, 16, 17};

// Weight of a back for a run play by his rating 4 (a) and his rating for the play (b), each
// 0..10: 2^a + 1.5^b, rounded half to even. Looked up: the rounding branched on fractions
// that no predictor learns.
constexpr auto kBackWeights = [] {
    std::array<std::array<int, 11>, 11> t{};
    for (int a = 0; a <= 10; ++a) {
        double p15 = 1.0;
        for (int b = 0; b <= 10; ++b, p15 *= 1.5)
            t[a][b] = leaguefiles::round_half_even((a == 0 ? 1 : 1 << a) + p15);
    }
    return t;
}();

// Play categories: 1 a run by the run weights, 2 a run by the situation, 3 and 4 short
// passes, 5 and 6 long passes; and two beyond the plays.
constexpr int kFieldGoal = 7, kPunt = 8;

// What a strategy code calls for: a field goal when the kick reaches from `fieldGoalMark`
// (0: none is tried); then the category drawn by `weights`, whose second weight is the
// situation's trick-play weight where `trick` is set; or, with no weights, the category
// `fixed` plus a draw of 1..`spread` (no draw at 0). Codes marked `own` go on in their own way.
struct Strategy {
    int code = 0;
    int fieldGoalMark = 0;
    std::array<int, 6> weights{};
    bool trick = false;
    int fixed = 0;
    int spread = 0;
    bool own = false;
};
constexpr Strategy kStrategies[] = {
    {.code = 2, .weights = {70, 0, 7, 18, 17, 8}, .trick = true},
    {.code = 3, .weights = {0, 0, 7, 18, 17, 8}, .trick = true},
    {.code = 4, .fieldGoalMark = 70, .own = true},
    {.code = 5, .fieldGoalMark = 64, .own = true},
    {.code = 6, .fieldGoalMark = 60, .own = true},
    {.code = 7, .fieldGoalMark = 64, .fixed = 1},
    {.code = 8, .fieldGoalMark = 64, .fixed = 2, .spread = 2},
    {.code = 9, .fieldGoalMark = 64, .fixed = 5},
    {.code = 10, .fieldGoalMark = 64, .own = true},
    {.code = 11, .weights = {45, 5, 7, 18, 0, 0}},
    {.code = 12, .weights = {0, 0, 7, 18, 17, 0}, .trick = true},
    {.code = 13, .weights = {0, 0, 0, 0, 34, 16}, .trick = true},
    {.code = 14, .weights = {0, 0, 7, 18, 0, 0}, .trick = true},
    {.code = 15, .fixed = 5},
    {.code = 16, .own = true},
    {.code = 17, .weights = {20, 30, 3, 7, 17, 8}},
    {.code = 18, .fieldGoalMark = 64, .weights = {45, 5, 7, 18, 17, 8}},
    {.code = 19, .fieldGoalMark = 64, .fixed = 4, .spread = 2},
    {.code = 20, .fieldGoalMark = 64, .fixed = 2, .spread = 4},
    {.code = 31, .own = true},
    {.code = 32, .own = true},
    {.code = 33, .own = true},
    {.code = 51, .weights = {200, 0, 7, 18, 17, 8}},
    {.code = 52, .weights = {30, 20, 21, 54, 51, 24}},
};

// The rows by code, looked up rather than switched on: the codes follow the situation from
// snap to snap, and the jump of a switch mispredicted at most calls. The category draws of the
// codes with weights (`draw`: their number, -1 none) are made once, by where each draw lands,
// without and with the trick-play weight. Any other code is a run by the run weights.
struct StrategyRow {
    std::int8_t draw = -1;
    std::int8_t fieldGoalMark = 0;
    std::int8_t fixed = 0;
    std::int8_t spread = 0;
    bool own = false;
};
constexpr int kTrickWeight = 5;  // in the first time band, the ball from the 11 to the 79
constexpr int kWeighed = [] {
    int n = 0;
    for (const Strategy& s : kStrategies) n += s.fixed == 0 && !s.own;
    return n;
}();
constexpr auto kCategoryDraws = [] {
    std::array<std::array<Landings<255>, 2>, kWeighed> t{};
    int n = 0;
    for (const Strategy& s : kStrategies) {
        if (s.fixed != 0 || s.own) continue;
        for (int e = 0; e < 2; ++e) {
            std::array<int, 6> w = s.weights;
            if (s.trick) w[1] += e * kTrickWeight;
            t[n][e] = landings<255>(w);
        }
        ++n;
    }
    return t;
}();
constexpr auto kStrategyRows = [] {
    std::array<StrategyRow, 53> t{};
    // Set here, not as a member default: g++ 12 drops the defaults of the rows that follow
    // one assigned in a constant expression.
    for (StrategyRow& row : t) row.fixed = 1;
    int n = 0;
    for (const Strategy& s : kStrategies) {
        const bool weighed = s.fixed == 0 && !s.own;
        const auto byte = [](int v) { return static_cast<std::int8_t>(v); };
        t[s.code] = {byte(weighed ? n++ : -1), byte(s.fieldGoalMark), byte(s.fixed),
                     byte(s.spread), s.own};
    }
    return t;
}();
const StrategyRow& strategyRow(int code) {
    return kStrategyRows[static_cast<unsigned>(code) < kStrategyRows.size() ? code : 0];
}

// Plays 1..9 of the pass categories 3..6 by weight (in fives), by where each draw lands; the
// group of each category.
constexpr Landings<60, 5> kPassPlays[4] = {landings<60, 5, 9>({10, 10, 10, 10, 0, 0, 0, 0, 0}),
                                           landings<60, 5, 9>({0, 0, 0, 0, 10, 10, 10, 15, 15}),
                                           landings<60, 5, 9>({10, 10, 10, 15, 15, 0, 0, 0, 0}),
                                           landings<60, 5, 9>({0, 0, 0, 0, 0, 10, 10, 10, 10})};
constexpr int kCategoryGroup[7] = {0, 1, 1, 2, 2, 3, 3};

// How a play 11..39 weighs its runner or receiver: the formula and the rating it reads; `row`
// numbers the eight ways for the weights a side keeps.
enum class Weigh : std::int8_t { Run, Reverse, Option, Catch };
struct Weighing {
    Weigh how = Weigh::Catch;
    std::int8_t k = 0;
    std::int8_t row = 0;
};
constexpr auto kWeighings = [] {
    std::array<Weighing, 40> t{};
    for (int c = 11; c < 40; ++c)
        t[c] = c <= 13   ? Weighing{Weigh::Run, 2, 0}
               : c <= 16 ? Weighing{Weigh::Run, 3, 1}
               : c <= 18 ? Weighing{Weigh::Reverse, 3, 2}
               : c == 19 ? Weighing{Weigh::Option, 5, 3}
               : c <= 24 ? Weighing{Weigh::Catch, 4, 4}
               : c <= 29 ? Weighing{Weigh::Catch, 6, 5}
               : c <= 35 ? Weighing{Weigh::Catch, 2, 6}
                         : Weighing{Weigh::Catch, 3, 7};
    return t;
}();

// The running totals of the runner weights by `how`.
std::array<int, 10> runnerTotals(const GameState& s, int side, const Weighing& how) {
    const auto r = [&](int runner, int which) {
        return rating(s, side, s.side[side].depth[kRunnerSlots[runner]], which);
    };
    const int k = how.k;
    std::array<int, 10> w{};
    switch (how.how) {
        case Weigh::Run:
            w[0] = r(1, 4) + r(1, k);
            for (int c = 2; c <= 4; ++c)
                w[c - 1] = kBackWeights[std::clamp(r(c, 4), 0, 10)][std::clamp(r(c, k), 0, 10)];
            break;
        case Weigh::Reverse:
            for (int c = 5; c <= 10; ++c) w[c - 1] = pow2(r(c, k));
            break;
        case Weigh::Option:
            for (int c = 2; c <= 4; ++c) w[c - 1] = 1 + pow2(r(c, k));
            break;
        case Weigh::Catch:
            for (int c = 2; c <= 10; ++c) w[c - 1] = r(c, k) + pow2(r(c, 6));
            break;
    }
    // Ratings are never below 0, nor are the weights: the draw counts over their running totals.
    for (int i = 1; i < 10; ++i) w[i] += w[i - 1];
    return w;
}

// The offense's runner weights by `how`, kept from call to call: they read ten players' ratings
// (a third of the call's work), and the ratings stay for the whole game (each game forgets
// the weights kept: fillRunPlayWeights), so they change only with the depth chart or the field.
const std::array<int, 10>& keptRunnerTotals(GameState& s, const Weighing& how) {
    RunnerWeights& kept = s.side[s.offense].runnerWeights;
    const std::array<int, kRosterSize + 1>& depth = s.side[s.offense].depth;
    const bool turf = s.weather.surface == 2 || s.weather.surface == 3;
    int changed = kept.turf != turf;
    for (size_t i = 0; i < kept.depth.size(); ++i) changed |= depth[i] ^ kept.depth[i];
    if (changed != 0) [[unlikely]] {
        std::copy_n(depth.begin(), kept.depth.size(), kept.depth.begin());
        kept.turf = turf;
        kept.made = 0;
    }
    if ((kept.made >> how.row & 1) == 0) {
        kept.totals[how.row] = runnerTotals(s, s.offense, how);
        kept.made |= 1u << how.row;
    }
    return kept.totals[how.row];
}

// Strategy codes by offensive style 1..3 (0: any other), where the style swaps 2, 51 and 52.
// This and the other tables a call reads are kept in bytes: between calls the rosters a play
// reads push them out of the data cache, and smaller tables come back in fewer lines.
constexpr auto kStyleSwaps = [] {
    std::array<std::array<std::int8_t, 53>, 4> t{};
    for (auto& row : t)
        for (int c = 0; c < 53; ++c) row[c] = static_cast<std::int8_t>(c);
    t[1][2] = 52, t[1][51] = 2;
    t[2][51] = 2, t[2][52] = 2;
    t[3][2] = 51, t[3][52] = 2;
    return t;
}();

// The bands are looked up or counted, not tested one after another: they change from snap
// to snap, and a chain of comparisons mispredicted at nearly every call.

// Time band: 1 in the first and third quarters (and a playoff's overtime), else by the
// seconds left: 301 or more, 121, 61, 16, fewer.
int timeBand(const GameState& s) {
    if (s.quarter == 1 || s.quarter == 3 || (s.quarter > 4 && s.gameType == 1)) return 1;
    const int l = s.secondsLeft;
    return 1 + (l < 301) + (l < 121) + (l < 61) + (l < 16);
}

// Score band by margin, -9 (nine or more behind) .. 8 (eight or more ahead).
constexpr std::int8_t kScoreBands[18] = {7, 6, 6, 6, 6, 6, 5, 5, 5, 4, 3, 3, 3, 2, 2, 2, 2, 1};
int scoreBand(int d) { return kScoreBands[std::clamp(d, -9, 8) + 9]; }

// Field band by ball on 0..100: up to 5, 35, 65, 95, beyond.
constexpr auto kFieldBands = [] {
    std::array<std::int8_t, 101> b{};
    for (int i = 0; i <= 100; ++i) b[i] = i <= 5 ? 1 : i <= 35 ? 2 : i <= 65 ? 3 : i <= 95 ? 4 : 5;
    return b;
}();
int fieldBand(int b) { return kFieldBands[std::clamp(b, 0, 100)]; }

// Distance band by yards to go 0..11 (11 for anything longer): 1, 2..5, 6..10, more.
constexpr std::int8_t kDistanceBands[12] = {2, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4};
int distanceBand(int t) { return kDistanceBands[std::clamp(t, 0, 11)]; }

}  // namespace

OffensiveCode computerOffensiveEntry(Game& g, std::string& entry) {
    GameState& s = g.s;
    const Side& off = s.side[s.offense];
    const int T = timeBand(s);
    const int d = off.score - s.side[s.defense].score;
    const int S = scoreBand(d);
    const int L = fieldBand(s.ballOn);
    const int D = distanceBand(s.yardsToGo);
    const int down = std::clamp(s.down, 1, 4);
    const int v = g.t.strategy[T][S][L][down][D];
    int code = v > 99 ? (s.quarter == 2 ? v / 100 : v - 100 * (v / 100)) : v;

    // Tests of the situation come rarest first: a branch that goes either way mispredicts
    // half the time, one rarely taken almost never.
    const bool trickBand = (T == 1) & (s.ballOn >= 11) & (s.ballOn <= 79);
    // On first down there the offensive style swaps codes (looked up: a test of the style
    // and the code mispredicted at every other call); a cold day's style is drawn.
    const bool styled = trickBand & (s.down == 1);
    int style = off.offensiveStyle;
    if (styled & (s.weather.temperature < 15)) [[unlikely]]
        style = g.u(style);
    const int swaps = style * (styled & (style >= 1) & (style <= 3));
    if (static_cast<unsigned>(code) < kStyleSwaps[0].size()) code = kStyleSwaps[swaps][code];
    if (s.down == 4 && d < -16 && T > 1) {
        if (s.yardsToGo < 16 && s.ballOn > 19) {
            if (s.secondsLeft < 15 && s.ballOn > 20) code = s.yardsToGo > 10 ? 4 : 3;
        } else {
            code = s.ballOn > 50 ? 3 : 5;
        }
    }
    if (s.down == 4 && D == 1 && T <= 3 && S > 5 && L > 3) {
        const int x = g.u(7);
        if (d < -11 || x == 1) code = g.u(2);
    }
    if (s.secondsLeft < 25 && s.ballOn > 49 &&
        (s.quarter == 4 || (s.quarter > 4 && s.gameType == 0)) && d >= -3 && d <= 0) {
        if (off.timeoutsUsed > 2 || s.secondsLeft < 15) code = 19;
    }

    const int kick = rating(s, s.offense, 49, 13);
    const auto range = [&](int m) {
        return s.ballOn > m - kick - 2 * off.windFor + pow2(s.weather.precipitation);
    };
    const auto puntOrKick = [&] { return s.ballOn > 69 ? kFieldGoal : kPunt; };

    int C = 0;
    while (C == 0) {
        const StrategyRow& st = strategyRow(code);
        if ((st.fieldGoalMark > 0) & range(st.fieldGoalMark)) {
            C = kFieldGoal;
        } else if (!st.own) {
            if (st.fixed > 0) {
                C = st.fixed + (st.spread > 0 ? g.u(st.spread) : 0);
            } else {
                C = weightedLanding(g.rnd, kCategoryDraws[st.draw][trickBand]);
            }
        } else if (code == 4) {
            C = puntOrKick();
        } else if (code == 5 || code == 6) {
            if (s.ballOn > 70)
                code = 2;
            else
                C = puntOrKick();
        } else if (code == 10) {
            code = 16;
        } else if (code == 16) {
            if (s.ballOn > 80)
                C = 5;
            else if (d >= -16 && s.secondsLeft >= 16)
                C = 4 + g.u(2);
            else
                C = 6;
        } else {  // 31, 32, 33: go for it on short yardage, else kick
            const int x = g.u(100);
            const int limit = code == 31 ? 3 : code == 32 ? 5 : 10;
            if (s.yardsToGo > limit || x < 70 + 2 * d * s.quarter)
                code = 5;
            else
                code = code == 31 ? 1 : code == 32 ? 2 : 13;
        }
    }
    if (C == kFieldGoal || C == kPunt) {
        setEntry(entry, {C == kFieldGoal ? 'F' : 'P', C == kFieldGoal ? 'G' : 'U'});
        return {};
    }

    C -= (C == 6) & (s.ballOn > 80);  // no long pass beyond the 80
    if (s.ballOn < 6) {
        if (C == 2) C = 1;
        if (C == 3) C = 2 + g.u(2);
    }

    const int group = kCategoryGroup[C];
    int play = 1;
    if (C == 1) {
        // Plays 11..16 by their weights (a tenth of the last three in a half's last minute
        // with the lead), the two reverses and the option pass while the side has them. The
        // draw counts over running totals: the weights are never negative.
        const std::array<int, 7>& p = off.runPlayWeights;
        int late[7];
        const int* q = p.data();
        if (T > 3 && S < 4) {
            for (int i = 1; i <= 6; ++i)
                late[i] = i < 4 ? p[i] : leaguefiles::round_half_even(p[i] / 10.0);
            q = late;
        }
        const int first = T == 1;
        const int rev = first & (off.reversesUsed <= 3);
        const int opt = first & (off.optionPassesUsed <= 3);
        int t[9];
        t[0] = 5 * q[1];
        t[1] = t[0] + 4 * q[2];
        t[2] = t[1] + 3 * q[3];
        t[3] = t[2] + 3 * q[4];
        t[4] = t[3] + 3 * q[5];
        t[5] = t[4] + q[6];
        t[6] = t[5] + rev;
        t[7] = t[6] + rev;
        t[8] = t[7] + opt;
        play = weightedRunning(g.rnd, t, 9);
    } else if (C == 2) {
        play = (T < 4 || S > 3) ? 6 : 1;
    } else {
        play = weightedLanding(g.rnd, kPassPlays[C - 3]);
    }

    // Runner or receiver. On third and fourth down with 3 or more to go no run is the
    // quarterback's: his weight (the first, and the only one a pass or trick play leaves 0)
    // comes off every total (the draw's base), taken or not without a branch.
    const Weighing& how = kWeighings[10 * group + play];
    const std::array<int, 10>& kept = keptRunnerTotals(s, how);
    const bool noQb = ((s.down == 3) | (s.down == 4)) & (s.yardsToGo >= 3);
    const int runner = weightedRunning(g.rnd, kept.data(), 10, kept[0] & -int{noQb});
    const int formation =
        weightedLanding(g.rnd, kFormationLandings[runner][s.yardsToGo < 6 ? 0 : 1]);
    // The digits are read only as the call's text: a game without texts goes without them.
    if (s.keepEvents)
        setEntry(entry, {static_cast<char>('0' + group), static_cast<char>('0' + play),
                         static_cast<char>('0' + runner - 1),
                         static_cast<char>('0' + formation - 1)});
    return {group, play, runner - 1, formation - 1};
}

}  // namespace engine
