// The coin toss, free kicks (kickoff and the kick after a safety), their
// returns and the touchback.
#include <algorithm>
#include <limits>
#include <string>
#include <array>

#include "gameday/engine/routines.h"
#include "gameday/engine/texts.h"

namespace engine {

int returnLookup(Game& g, const Cumulative& table, int side, int player, int k) {
    const int q = weatherFactor(g);
    int j = drawCumulative(g.rnd, table, 0, 47);
    j += luck(g, side, player, k) + q;
    if (j <= 0) return 0;
    if (j >= 41 && j <= 44) return 40 + 10 * (j - 41) + g.u(10);
    if (j == 45) return 80 + g.u(20);
    if (j == 46) return 90 + g.u(30);
    if (j < 47) return j;
    return 109;
}

namespace {

// Both rows of running sums of the weights of players 1..50, then sums no draw reaches, in one
// pass: the two ratings share a player's line in memory, and the fifty lines are what it costs.
void makeReturnerWeights(const GameState& s, int sideNo, ReturnerWeights& w) {
    int total[2] = {};
    for (int i = 1; i <= kRosterSize; ++i) {
        const int r[2] = {rating(s, sideNo, i, 14), rating(s, sideNo, i, 15)};
        for (int row = 0; row < 2; ++row) {
            total[row] += (r[row] > 0) << r[row];  // 2 to the power r, 0 unrated (never negative)
            w.sums[row][i - 1] = static_cast<int16_t>(total[row]);
        }
    }
    for (int row = 0; row < 2; ++row) {
        std::fill(w.sums[row].begin() + kRosterSize, w.sums[row].end(), INT16_MAX);
        w.total[row] = total[row];
    }
    w.made = true;
}

}  // namespace

void forgetReturners(GameState& s) {
    for (Side& side : s.side) side.returnerWeights.made = false;
}

int chooseReturner(Game& g, int sideNo, int k, int fallbackBase, int fallbackRange) {
    // Kept for the game: made anew at every return, they read a rating of all fifty players.
    ReturnerWeights& kept = g.s.side[sideNo].returnerWeights;
    if (!kept.made) [[unlikely]]
        makeReturnerWeights(g.s, sideNo, kept);
    const int row = k == 14 ? 0 : 1;
    const int total = kept.total[row];
    if (total == 0) return fallbackBase + g.u(fallbackRange);
    // The first player whose sum reaches the draw (one with a weight, as the sums rise there):
    // one past the count of sums below it. Counted over all at once rather than halved: the
    // sums are seldom in the nearest cache at a return, and each halving waited on the last.
    const auto r = static_cast<int16_t>(g.u(total));
    int below = 0;
    for (const int16_t sum : kept.sums[row]) below += sum < r;
    return std::min(below + 1, kRosterSize);
}

void touchback(Game& g) {
    g.s.ballOn = 20;
    startNewSeries(g.s);
    logText(g, "Touchback");
}

void coinToss(Game& g) {
    GameState& s = g.s;
    s.kickoffPending = false;
    s.play.seconds = 0;
    s.play.huddleSeconds = 0;
    Side* side = s.side.data();
    if (s.quarter == 1 || s.quarter == 5) {
        // The toss opens every game: the returners' weights kept are the last game's.
        if (s.quarter == 1) forgetReturners(s);
        s.offense = g.u(2);
        s.defense = 3 - s.offense;
        const std::string& winner = side[s.defense].name;
        logText(g, winner, " have won the coin toss");
        bool receive = true;
        if (!computerCoaches(s, s.defense))
            receive = g.seam.coinTossReceive(
                s, winner + " have won the coin toss",
                "Do you wish to receive the ball?\r\n(No = Receive in 2nd half)");
        if (receive) {
            logText(g, winner, " elects to receive");
            const int w = side[kVisitor].windFor;
            side[s.offense].windFor = w;
            side[s.defense].windFor = -w;
            s.openingReceiver = s.defense;
        } else {
            const int w = side[kHome].windFor;
            side[s.offense].windFor = w;
            side[s.defense].windFor = -w;
            exchangeSides(s);
            s.openingReceiver = s.defense;
            s.ballOn = 35;
            s.down = 1;
            s.yardsToGo = 10;
            return;
        }
    } else {
        s.offense = s.openingReceiver;
        s.defense = 3 - s.offense;
        const int w = std::abs(side[kVisitor].windFor);
        side[s.offense].windFor = w;
        side[s.defense].windFor = -w;
    }
    s.ballOn = 35;
    s.down = 1;
    s.yardsToGo = 10;
}

void kickoff(Game& g, int spot) {
    GameState& s = g.s;
    Play& p = s.play;
    s.yardsToGoal = 0;
    resetPlay(s);
    s.kickSpot = spot;
    s.ballOn = spot;
    exchangeSides(s);
    specialTeamsLineup(s, 'K');
    p.conversionMode = stat::KickoffReturnTd;
    p.firstDownKind = -1;
    p.huddleSeconds = 0;
    p.downAtSnap = 0;
    p.kick = true;
    if (s.gameOver) return;
    const int kicking = s.defense;

    char type = 'D';
    if (computerCoaches(s, kicking)) {
        const int l = s.secondsLeft;
        if (s.quarter == 4 && l < 300) {
            const int margin = s.side[kicking].score - s.side[s.offense].score;
            if (margin < 0)
                type = (margin < -8 || l < 121) ? 'O' : 'D';
            else
                type = (l < 15 || (l < 60 && margin > 8)) ? 'S' : 'D';
        }
    } else {
        KickoffView v;
        const Side& k = s.side[kicking];
        const Side& r = s.side[s.offense];
        std::string clock = clockText(s.secondsLeft);
        clock.erase(0, clock.find_first_not_of(' '));
        v.caption = k.name + signPlace(k.score) + "   " + r.name + signPlace(r.score) +
                    "     Qtr:" + signPlace(s.quarter) + "   Time Remaining: " + clock;
        v.label = "Kickoff by " + k.name;
        type = g.seam.kickoffForm(s, v);
        if (type != 'S' && type != 'O') type = 'D';
    }
    s.kickType = type;

    s.kicker = s.side[kicking].lineup[3];
    int distance;
    if (type == 'D') {
        // 38 yards and five more for every band limit the draw passes: counted, as where a
        // draw lands cannot be foreseen.
        const int r = g.u(3456);
        int base = 38;
        for (int limit : {41, 95, 334, 1315, 2607, 3083}) base += 5 * (r > limit);
        distance = base + g.u(10);
    } else if (type == 'S') {
        distance = 35 + g.u(20);
    } else {
        p.kickPlay = true;
        distance = 9 + g.u(9);
    }
    s.kickDistance = distance;
    s.ballOn = 100 - distance - spot;
    const std::string& kickerName = s.side[kicking].roster[s.kicker].name;
    logText(g, kickerName, NumberText(" kicks", distance, " yards", true));

    const bool onside = type == 'O';
    if (onside && g.u(7) == 1) {
        // The kicking team recovers and keeps the ball.
        p.conversionMode = stat::OtherReturnTd;
        logText(g, s.side[kicking].name, " recover");
        const int player = s.side[kicking].lineup[1 + g.u(10)];
        p.yards = 0;
        logText(g, " ", s.side[kicking].roster[player].name, " 0 onside kick return");
        exchangeSides(s);
        s.ballOn = 100 - s.ballOn;
        startNewSeries(s);
        p.seconds = g.u(3);
        runClock(g);
        return;
    }
    if (g.u(35) == 1 && type == 'D' && distance < 70) {
        s.ballOn = 65 - spot;
        logText(g, NumberText("Out of Bounds - Kick placed on the ", s.ballOn, " yd line"));
        p.yards = 0;
        p.seconds = 0;
        startNewSeries(s);
        return;
    }
    const bool returned = s.ballOn > 0 || g.u(20) <= s.ballOn + 10;
    if (!returned) {
        p.yards = 0;
        p.seconds = 0;
        touchback(g);
        runClock(g);
        return;
    }

    const int returner = chooseReturner(g, s.offense, 15, 3, 12);
    p.ballCarrier = returner;
    int yards;
    if (!onside) {
        yards = returnLookup(g, g.t.kickoffReturn, s.offense, returner, 15);
        if (yards > 80) yards += g.u(30);
        if (type == 'S' && g.u(2) == 1) yards = g.u(yards);
    } else {
        yards = looseBallAdvance(g);
        if (g.u(2) == 1) yards = 0;
        yards = std::max(yards, 0);
    }
    p.yards = yards;
    keepInField(s);
    yards = p.yards;
    s.ballOn += yards;
    if (s.ballOn <= 0) {
        p.seconds = 0;
        touchback(g);
        runClock(g);
        return;
    }
    addStat(s, s.offense, returner, stat::KickoffReturns, 1);
    addStat(s, s.offense, returner, stat::KickoffReturnYards, yards);
    recordLongest(s, s.offense, returner, stat::LongKickoffReturn, yards);
    sayText(g, s.side[s.offense].roster[returner].name,
            NumberText("", yards, " yard Kickoff Return", true));
    p.seconds = roundedSum(g.u(5) + 4, yards, 10);
    p.fumbleChance = 58;
    if (s.ballOn < 100) {
        if (g.u(s.fumbleRange) <= 58) {
            p.fumble = true;
            fumble(g, 2);
            p.seconds += 3;
        } else if (yards < 60 && g.u(12) == 1) {
            penalty(g, "06.06.17.");
        }
    }
    if (s.ballOn >= 100) {
        touchdown(g);
    } else if (s.ballOn > 0) {
        startNewSeries(s);
        p.yards = 0;
        runClock(g);
    } else {
        safety(g);
    }
}

}  // namespace engine
