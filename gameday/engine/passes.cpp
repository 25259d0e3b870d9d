// Passing plays: the outcome chain (attempt, incompletion, interception,
// pressure, sack, fumble), the pass rush, and the three endings.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "gameday/engine/draws.h"
#include "gameday/engine/routines.h"
#include "gameday/engine/texts.h"

namespace engine {
namespace {

// Blitzing places of defensive plays 11..25.
void blitzers(int play, int out[3], int& n) {
    // Fills out with the places of the blitzers and n with their count (0 to 3); any play outside
    // 11..25 leaves n at 0. Plays 12..18 and 19..25 pair off onto the same places, and only play
    // 11 sends place 11.
    n = 0;
    switch (play) {
        case 11:
            out[n++] = 11;
            break;
        case 12:
        case 19:
            out[n++] = 5;
            out[n++] = 6;
            out[n++] = 7;
            break;
        case 13:
        case 20:
            out[n++] = 6;
            break;
        case 14:
        case 21:
            out[n++] = 5;
            break;
        case 15:
        case 22:
            out[n++] = 7;
            break;
        case 16:
        case 23:
            out[n++] = 5;
            out[n++] = 6;
            break;
        case 17:
        case 24:
            out[n++] = 6;
            out[n++] = 7;
            break;
        case 18:
        case 25:
            out[n++] = 5;
            out[n++] = 7;
            break;
    }
}

// The depth of a pass by play (10 * group + number: 21..24 short, 25..29 screens, 31..35
// medium, 36..39 long; below 21 as short, above 39 as long), and the ball-on beyond
// which it is thrown at medium depth (3) instead.
struct PassDepth {
    // depth is the pass depth 1..4; nearFrom is the ball-on past which that depth is overridden to
    // 3.
    int depth, nearFrom;
};
// Indexed by play minus 20, after clamping to 20..40, so the 21 entries cover every play. For
// example, play 37 with the ball on 85 gives {4, 80}, and 85 > 80 throws it at depth 3.
constexpr PassDepth kPassDepths[] = {
    {1, 95}, {1, 95}, {1, 95}, {1, 95}, {1, 95},           // 20..24
    {2, 95}, {2, 95}, {2, 95}, {2, 95}, {2, 95},           // 25..29
    {3, 95}, {3, 95}, {3, 95}, {3, 95}, {3, 95}, {3, 95},  // 30..35
    {4, 80}, {4, 80}, {4, 80}, {4, 80}, {4, 80},           // 36..40
};
static_assert(std::size(kPassDepths) == 21);

const std::string& name(const GameState& s, int side, int player) {
    return s.side[side].roster[player].name;
}

// Declared ahead because sack calls completionAttempt before its definition.
void evaluation(Game& g, int i);
void completionAttempt(Game& g);

// A receiver's kind: the tables of a catch go by it.
enum Receiver { kWideReceiver, kTightEnd, kHalfback, kOtherReceiver };

// Counted from the three tests (one at most holds), not branched to: the receivers of a
// game's catches are mixed, and a test per position mispredicted.
Receiver receiverKind(const GameState& s, int receiver) {
    const int wr = positionIs(s, s.offense, receiver, "WR");
    const int te = positionIs(s, s.offense, receiver, "TE");
    const int hb = positionIs(s, s.offense, receiver, "HB");
    // kOtherReceiver is 3, so a WR gives 3 - 3 = 0, a TE 3 - 2 = 1, an HB 3 - 1 = 2, and anyone
    // else stays at 3. This matches the enum order and the column order of the tables below.
    return static_cast<Receiver>(kOtherReceiver - 3 * wr - 2 * te - hb);
}

// The catch's fumble chance by pass depth 1..4 and receiver kind (WR, TE, HB, other).
constexpr int kCatchFumbleChances[5][4] = {
    {0, 0, 0, 0}, {21, 21, 18, 21}, {3, 21, 21, 21}, {20, 14, 16, 23}, {8, 1, 1, 1},
};

// The yardage tables of a catch by depth and receiver kind: quick passes (depths 1 and 2)
// a table pair, deeper ones a cumulative table.
constexpr TablePair Tables::*kQuickTables[2][4] = {
    {&Tables::fbQuick, &Tables::fbQuick, &Tables::hbQuick, &Tables::fbQuick},
    {&Tables::wrQuick, &Tables::teQuick, &Tables::teQuick, &Tables::teQuick},
};
// Row 0 is depth 3 and row 1 is depth 4; an other receiver on a long pass reads the halfback
// table.
constexpr Cumulative Tables::*kCatchTables[2][4] = {
    {&Tables::wrShort, &Tables::teShort, &Tables::hbShort, &Tables::fbShort},
    {&Tables::wrLong, &Tables::teLong, &Tables::hbLong, &Tables::hbLong},
};

// The tackler of a caught pass, by the yards gained (drawn apart from that of a run: see
// runs.cpp).
void chooseCatchTackler(Game& g) {
    // Picks a lineup place from the yards gained; g.u(n) draws 1..n, so each branch names a band
    // of places.
    GameState& s = g.s;
    const int y = s.play.yards;
    int place;
    // A loss can be stopped by any of places 1..7.
    if (y < 0) {
        place = g.u(7);
    } else if (y <= 4) {
        // A gain of 0..4 yards goes to places 5..11.
        place = g.u(7) + 4;
    } else if (y <= 9) {
        // 1..3 move to 5..7 and 4 draws again: the second draw, rarely made, is the one branch.
        place = g.u(7);
        // Places 5..7 are reached both directly and from 1..3, so they carry double weight; a draw
        // of 4 becomes any of 1..4.
        if (place == 4)
            place = g.u(4);
        else
            place += 4 * (place < 4);
    } else {
        // Ten yards or more goes to places 8..11.
        place = g.u(4) + 7;
    }
    s.play.tackler = s.side[s.defense].lineup[place];
}

// The sack check and the move of the ball that follows it; a fumble goes to
// the fumble routine after the ball has moved.
void sackCheck(Game& g) {
    GameState& s = g.s;
    Play& p = s.play;
    // The foul draw is skipped once the ball is loose.
    ballSecurityCheck(g);
    if (!p.fumble) penalty(g, "");
    // counts is cleared by an accepted foul, which wipes out the sack statistics with the play.
    // SackYards takes the negative yards as they stand.
    if (p.counts) {
        addStat(s, s.offense, p.passer, stat::TimesSacked, 1);
        addStat(s, s.offense, p.passer, stat::SackYards, p.yards);
        addStat(s, s.defense, p.sacker, stat::SacksMade, 1);
        addStat(s, s.defense, p.tackler, stat::Tackles, 1);
    }
    // The ball moves before the fumble routine runs, so the fumble starts from the spot of the
    // sack.
    s.ballOn += p.yards + p.penaltyYards;
    if (p.fumble) {
        p.ballCarrier = p.passer;
        fumble(g, 1);
    }
}

// A loss behind the line charged as a sack, from the keep-in-field step on.
void sackLoss(Game& g, bool sackHuddle) {
    GameState& s = g.s;
    Play& p = s.play;
    // Runs before the text and the clock, so both use the yards it leaves.
    keepInField(s);
    sayText(g, name(s, s.defense, p.sacker), " sacks ", name(s, s.offense, p.passer),
            NumberText(" for ", -p.yards, " yard loss"));
    p.seconds = roundedSum(7 + g.u(5), std::abs(p.yards), 10);
    if (sackHuddle) p.huddleSeconds = 12;
    // The sacker is made the tackler so that sackCheck credits him with the tackle.
    p.tackler = p.sacker;
    logText(g, "Tackle by ", name(s, s.defense, p.sacker));
    sackCheck(g);
}

void scramble(Game& g) {
    GameState& s = g.s;
    Play& p = s.play;
    // In the fourth quarter or later, under 15 seconds and short of the 95, the passer throws it
    // away nine times in ten (a draw of 2..10).
    if (s.quarter >= 4 && s.secondsLeft < 15 && s.ballOn < 95 && g.u(10) > 1) {
        incompletePass(g);
        return;
    }
    logText(g, name(s, s.offense, p.passer), " UNDER PRESSURE!");
    // Draws -1..41 plus the passer's luck; the two ends of the range are open-ended cases.
    const int j = drawCumulative(g.rnd, g.t.scramble, -1, 41) + luck(g, s.offense, p.passer, 4);
    if (j < 0) {
        // A loss is drawn from five weights.
        p.yards = -weighted(g.rnd, {866, 933, 181, 116, 116});
    } else if (j > 40) {
        const int gl = 100 - s.ballOn;
        // A long run with more than 40 yards to the goal adds up to 1.2 times that distance to 41;
        // otherwise it goes the whole distance to the goal.
        p.yards = gl > 40 ? 40 + 1 + static_cast<int>(std::floor(1.2 * gl * g.rnd.unit())) : gl;
    } else {
        p.yards = j;
    }
    p.fumbleChance = 83;
    keepInField(s);
    // The intended receiver is kept so that passRush leaves him out of the protection if the
    // scramble turns into a sack.
    const int receiver = p.ballCarrier;
    p.ballCarrier = p.passer;
    if (p.yards < 0) {
        // A scramble behind the line is charged as a sack; passRush chooses the sacker.
        passRush(g, receiver);
        sackLoss(g, false);
        return;
    }
    // A gain is timed and finished as a run, with a 33-second huddle.
    p.seconds = roundedSum(8 + g.u(5), std::abs(p.yards), 10);
    p.huddleSeconds = 33;
    runOutcome(g);
}

void sack(Game& g) {
    GameState& s = g.s;
    Play& p = s.play;
    const int receiver = p.ballCarrier;
    p.ballCarrier = p.passer;
    logText(g, name(s, s.offense, p.passer), " UNDER PRESSURE!");
    // The blitz table is used for any defensive play above 10, and the draw falls in -2..20.
    int j = drawCumulative(g.rnd, p.defensivePlay > 10 ? g.t.sackBlitz : g.t.sackNormal, -2, 20);
    // passRush returns +1 when the protection wins and -1 when the rush wins, so good protection
    // lowers j. It also sets p.sacker.
    j -= passRush(g, receiver);
    // From -2 the pass gets away to a receiver drawn from places 2..6 and is attempted.
    if (j < -1) {
        p.ballCarrier = s.side[s.offense].lineup[g.u(5) + 1];
        completionAttempt(g);
        return;
    }
    // A j of -1 or 0 is thrown away incomplete to the same kind of receiver.
    if (j <= 0) {
        p.ballCarrier = s.side[s.offense].lineup[g.u(5) + 1];
        incompletePass(g);
        return;
    }
    // j of 1..19 is the loss in yards; 20 (the top of the range) becomes a loss of 20..23.
    p.yards = j > 19 ? -(19 + g.u(4)) : -j;
    sackLoss(g, true);
}

void fumbleDroppingBack(Game& g) {
    GameState& s = g.s;
    Play& p = s.play;
    // Both branches use the game's fumble range as the chance of losing the ball.
    p.fumbleChance = s.fumbleRange;
    if (g.u(2) == 1) {
        sayText(g, name(s, s.offense, p.passer), " FUMBLES dropping back to pass");
        // A fumble on the dropback loses 6..12 yards and is charged as a sack.
        p.yards = -5 - g.u(7);
        passRush(g, p.ballCarrier);
        p.ballCarrier = p.passer;
        sackLoss(g, true);
    } else {
        sayText(g, name(s, s.offense, p.passer), " FUMBLES snap");
        // A fumbled snap loses 1..3 yards, but never more than the ball-on, so it cannot go behind
        // the goal line.
        p.yards = std::max(-g.u(3), -s.ballOn);
        p.ballCarrier = p.passer;
        p.seconds = runSeconds(g);
        runOutcome(g);
    }
}

void evaluation(Game& g, int i) {
    GameState& s = g.s;
    Play& p = s.play;
    int q = weatherFactor(g);
    // The limit is 11 at or inside the 80, 10 from 81 to 90, and 9 beyond 90.
    const int limit = 9 + (s.ballOn < 81) + (s.ballOn <= 90);  // counted: the ball moves
    // A deep pass into a wind below -1 loses one more point of weather, and that value is
    // recorded.
    if (p.depth == 4 && s.side[s.offense].windFor < -1) s.lastWeatherFactor = --q;
    // The coverage matchup and the passer's luck lower i; a higher i is worse for the passer.
    i = i - matchup(g) - luck(g, s.offense, p.passer, 5);
    // For example, on the 50 with q = 0 the limit is 11: i of 11 or less is attempted, 12..19
    // falls incomplete, and 20 or more is intercepted. The sign of q moves the cut by one at most.
    if (i > limit + sign(q)) {
        if (i > 19)
            interception(g);
        else
            incompletePass(g);
        return;
    }
    completionAttempt(g);
}

void completionAttempt(Game& g) {
    GameState& s = g.s;
    Play& p = s.play;
    // The chance of a drop is the precipitation in fiftieths.
    if (g.u(50) <= s.weather.precipitation) {
        incompletePass(g);
        return;
    }
    // One short pass in 800 is tipped. A draw of 1 sends it to place 1, and 2..6 send it to places
    // 7..11; depth 1 then makes it a quick catch.
    if (p.depth < 4 && g.u(800) == 1) {
        const int k = g.u(6);
        p.ballCarrier = s.side[s.offense].lineup[k == 1 ? 1 : k + 5];
        p.depth = 1;
        logText(g, "Pass is tipped");
    }
    completion(g);
}

}  // namespace

// P sums protection: places 7..11 at rating 8 plus one each, place 1 at rating 4, and one back at
// rating 8.
int passRush(Game& g, int receiver) {
    GameState& s = g.s;
    Play& p = s.play;
    const Side& off = s.side[s.offense];
    int P = 0;
    for (int place = 7; place <= 11; ++place) P += rating(s, s.offense, off.lineup[place], 8) + 1;
    P += rating(s, s.offense, off.lineup[1], 4);
    const int f = p.formationCode - 1;
    // Formations 1..3 add place 1, 4..7 place 1 or 2, and the rest one of places 1..3; the back is
    // skipped when he is the intended receiver.
    const int b = f <= 2 ? 1 : f <= 6 ? g.u(2) : g.u(3);
    if (off.lineup[b] != receiver) P += rating(s, s.offense, off.lineup[b], 8);

    const Side& def = s.side[s.defense];
    // w holds each defensive place's rush weight. Places 1..4 always rush, the blitzers are added,
    // and all other places stay at 0.
    int w[12] = {};
    for (int place = 1; place <= 4; ++place)
        w[place] = 2 + rating(s, s.defense, def.lineup[place], 11);
    int bl[3], n;
    blitzers(p.defensivePlay, bl, n);
    for (int i = 0; i < n; ++i) w[bl[i]] = 2 + rating(s, s.defense, def.lineup[bl[i]], 11);
    int R = weatherFactor(g);
    for (int place = 1; place <= 11; ++place) R += w[place];
    // The result is +1 if the protection's draw is higher, -1 if the rush's is, and 0 on a tie.
    const int result = sign(g.u(P) - g.u(R));

    // The sacker: the rushers and, ten times as likely, the blitzers; a linebacker at places
    // 5..7 adds his rating, blitzing or not.
    int sums[11], total = 0;
    for (int place = 1; place <= 11; ++place) {
        const int player = def.lineup[place];
        // Computed as 0 or 1 rather than branched. A non-blitzing linebacker thus has a chance to
        // be the sacker even though his rush weight is 0.
        const int linebacker = (place >= 5) & (place <= 7) & positionIs(s, s.defense, player, "LB");
        total +=
            (place >= 5 ? 10 * w[place] : w[place]) + linebacker * rating(s, s.defense, player, 11);
        sums[place - 1] = total;
    }
    // The first place whose sum reaches the draw, else the last: the places below it counted
    // (the sums never fall), as where a draw lands cannot be foreseen.
    const int r = g.u(total);
    int below = 0;
    // For example, with sums 3, 5, 5, ... and r = 4, one sum lies below, so the sacker is place 2.
    for (const int sum : sums) below += sum < r;
    p.sacker = def.lineup[std::min(below + 1, 11)];
    return result;
}

void passPlay(Game& g) {
    GameState& s = g.s;
    Play& p = s.play;
    // Sets up the scrimmage play before any of the pass's fields are written.
    startScrimmagePlay(g, 29);
    Side& off = s.side[s.offense];
    p.passer = off.lineup[1];
    const int play = 10 * p.group + p.number;
    // Play 19 is the option pass: the ball carrier throws to one of places 2..6, or to place 1 if
    // the draw lands on himself.
    if (play == 19) {
        p.passer = p.ballCarrier;
        const int x = g.u(5);
        p.ballCarrier = off.lineup[x + 1];
        if (p.ballCarrier == p.passer) p.ballCarrier = off.lineup[1];
        // Depth 5 sends it to the option branch below; beyond the 80 it is a depth-3 pass and
        // takes the quarterback's table instead.
        p.depth = s.ballOn > 80 ? 3 : 5;
    } else {
        // Read from a table rather than a chain of comparisons: the call is the
        // computer's draw, and the comparisons of the chain mispredicted.
        const PassDepth& d = kPassDepths[std::clamp(play, 20, 40) - 20];
        p.depth = s.ballOn > d.nearFrom ? 3 : d.depth;
    }

    // Quick passes skip the evaluation. On 1..1000, 659 draws are attempted (559 from the 91 on),
    // then incompletions up to 985 (975), and the rest are intercepted.
    if (p.depth <= 2) {
        const int x = g.u(1000);
        const bool near = s.ballOn >= 91;
        if (x <= (near ? 559 : 659))
            completionAttempt(g);
        else if (x <= (near ? 975 : 985))
            incompletePass(g);
        else
            interception(g);
    } else if (p.depth <= 4) {
        // Draws 1..23: 1..20 go to the evaluation, 21 is a scramble, 22 a sack, and 23 a fumble on
        // the dropback.
        const int i = drawCumulative(g.rnd, p.depth == 3 ? g.t.qbShort : g.t.qbLong, 1, 23);
        if (i <= 20) {
            evaluation(g, i);
        } else if (i == 21) {
            scramble(g);
        } else if (i == 22) {
            // The ball is more likely to come loose on a long-pass sack.
            p.fumbleChance = p.depth == 3 ? 95 : 148;
            sack(g);
        } else {
            fumbleDroppingBack(g);
        }
    } else {
        // The count is kept per side: the first option pass goes deep at 4, the second and third
        // at 3, and later ones at 2.
        const int used = ++off.optionPassesUsed;
        p.depth = used == 1 ? 4 : used <= 3 ? 3 : 2;
        const int i = drawCumulative(g.rnd, g.t.hbOption, 1, 23);
        if (i > 20) {
            // The runner keeps it for 2..6 yards; beyond the 90 that drops by 1..3, to -1..5.
            p.yards = g.u(3) + g.u(3);
            if (s.ballOn > 90) p.yards += g.u(3) - 4;
            p.fumbleChance = 1;
            p.ballCarrier = p.passer;
            keepInField(s);
            p.seconds = runSeconds(g);
            runOutcome(g);
        } else {
            evaluation(g, i);
        }
    }
}

void incompletePass(Game& g) {
    GameState& s = g.s;
    Play& p = s.play;
    p.yards = 0;
    // Depth 1 takes 5..7 seconds and each depth after it one more second, so depth 4 takes 6..8.
    p.seconds = g.u(3) + p.depth + 1 + (p.depth == 1 ? 2 : 0);
    p.huddleSeconds = 0;
    sayText(g, "Incomplete pass by ", name(s, s.offense, p.passer));
    logText(g, "Intended for ", name(s, s.offense, p.ballCarrier));
    p.fumble = false;
    // One play in 15 short of the 99 draws a foul from the list for its depth; the empty list
    // falls back to the general one.
    if (s.ballOn < 99 && g.u(15) == 1)
        penalty(g, p.depth <= 2 ? "03.21." : "03.03.03.03.21.21.21.21.22.22.23.");
    else
        penalty(g, "");
    // An attempt is charged only when no accepted foul has cancelled the play.
    if (p.counts) addStat(s, s.offense, p.passer, stat::PassAttempts, 1);
    // An accepted foul moves the ball from the line of scrimmage.
    s.ballOn += p.penaltyYards;
}

void interception(Game& g) {
    GameState& s = g.s;
    Play& p = s.play;
    // The passer's years out of 40, and the weather, turn some interceptions into incompletions.
    if (g.u(40) <= s.side[s.offense].roster[p.passer].years || g.u(50) <= s.weather.precipitation) {
        incompletePass(g);
        return;
    }
    // Zeroed while the ball changes hands and set again once the return is known.
    s.yardsToGoal = 0;
    p.conversionMode = stat::InterceptionTd;
    int depth = p.depth;
    int d;
    // d is how far downfield the ball is caught: depth 1 gives -9..0, depth 2 gives 0..5, depth 3
    // gives 6..17, and deeper passes 18..40.
    switch (depth) {
        case 1:
            d = 1 - g.u(10);
            break;
        case 2:
            d = g.u(6) - 1;
            break;
        case 3:
            d = 5 + g.u(12);
            break;
        default:
            d = 17 + g.u(23);
            break;
    }
    // The cap keeps the catch at most nine yards into the end zone.
    if (s.ballOn + d >= 110) d = 109 - s.ballOn;
    const int old = s.ballOn;
    exchangeSides(s);
    // The spot is measured again from the other goal: ball on 40 and d = 20 puts the new offense
    // on its own 40. A catch in the end zone gives 0 or less.
    s.ballOn = 100 - d - old;

    // The interceptor: the side that now has the ball.
    const Side& def = s.side[s.offense];
    int v[12] = {};
    const auto mark = [&](int from, int to) {
        for (int place = from; place <= to; ++place)
            v[place] = 1 + rating(s, s.offense, def.lineup[place], 10);
    };
    // The bands of x out of 5214 choose which places may intercept. Depths 1 and 2 split the first
    // two bands between places 1..2 and 3..4, while depth 3 gives both bands to places 5..9.
    const int x = g.u(5214);
    if (depth <= 3) {
        if (x <= 130)
            depth == 3 ? mark(5, 9) : mark(1, 2);
        else if (x <= 192)
            depth == 3 ? mark(5, 9) : mark(3, 4);
        else if (x <= 2336)
            mark(5, 7);
        else if (x <= 4480)
            mark(8, 9);
        else
            mark(10, 11);
    } else {
        // A deep ball goes to places 8..9 for x in 43..1822, and to 5..7 otherwise.
        if (x >= 43 && x <= 1822)
            mark(8, 9);
        else
            mark(5, 7);
    }
    // Blitzers cannot intercept a deeper pass; under play 11 a random place among 8..11 is removed
    // instead.
    if (depth >= 3) {
        if (p.defensivePlay == 11) {
            v[7 + g.u(4)] = 0;
        } else {
            int bl[3], n;
            blitzers(p.defensivePlay, bl, n);
            for (int i = 0; i < n; ++i) v[bl[i]] = 0;
        }
    }
    int total = 0;
    for (int place = 1; place <= 11; ++place) total += v[place];
    // If every weight is 0, a random place among 8..11 intercepts.
    const int place = total > 0 ? weighted(g.rnd, v + 1, 11) : 7 + g.u(4);
    const int interceptor = def.lineup[place];
    p.ballCarrier = interceptor;

    int ret = returnLookup(g, depth == 4 ? g.t.intLong : g.t.intShort, s.offense, interceptor,
                           depth == 4 ? 3 : 2);
    // A return that would leave the ball at or behind the interceptor's goal line gains nothing.
    if (s.ballOn + ret <= 0) ret = 0;
    p.yards = ret;
    keepInField(s);
    // keepInField may shorten p.yards, so the return is read back from it.
    ret = p.yards;
    s.ballOn += ret;
    startNewSeries(s);
    p.seconds = leaguefiles::round_half_even(5 + g.u(5) + d / 10.0 + ret / 10.0);
    p.huddleSeconds = 0;
    logText(g, NumberText("Intercepted (", d, " yards downfield)"));
    sayText(g, name(s, s.offense, interceptor),
            NumberText("", ret, " yard Interception return", true));
    // A spot still at or behind the goal line is a touchback.
    if (s.ballOn <= 0) touchback(g);
    if (s.ballOn < 100) s.yardsToGoal = 100 - s.ballOn;
    // After the exchange the passer belongs to s.defense, so his statistics are charged there.
    addStat(s, s.defense, p.passer, stat::PassAttempts, 1);
    addStat(s, s.defense, p.passer, stat::InterceptionsThrown, 1);
    addStat(s, s.offense, interceptor, stat::Interceptions, 1);
    addStat(s, s.offense, interceptor, stat::InterceptionYards, ret);
    recordLongest(s, s.offense, interceptor, stat::LongInterception, ret);
    // A return into the end zone is timed by the touchdown.
    if (s.ballOn < 100) runClock(g);
}

void completion(Game& g) {
    GameState& s = g.s;
    Play& p = s.play;
    const Side& off = s.side[s.offense];
    const int f = p.formationCode - 1;
    if ((p.depth == 3 || p.depth == 4) && p.group == 3) {
        const int x = g.u(100);
        // Group-3 deep passes change targets when the draw is above 61 at depth 3 (39 in 100) or
        // above 73 at depth 4 (27 in 100).
        if (x > 12 * p.depth + 25) {
            int place;
            // At depth 3 the new target is one of places 2..6. At depth 4 the formation narrows
            // the choice to 3..6, 4..6, or 5..6.
            if (p.depth == 3)
                place = g.u(5) + 1;
            else if (f <= 2)
                place = g.u(4) + 2;
            else if (f <= 6)
                place = g.u(3) + 3;
            else
                place = g.u(2) + 4;
            p.ballCarrier = off.lineup[place];
        }
    }
    p.conversionMode = stat::ReceivingTd;
    p.firstDownKind = 2;
    const Receiver kind = receiverKind(s, p.ballCarrier);
    // Any depth outside 1..4 carries no fumble chance.
    p.fumbleChance = p.depth >= 1 && p.depth <= 4 ? kCatchFumbleChances[p.depth][kind] : 0;
    // Only plays 12 and 19, the three-place blitzes, add a point.
    const int blitz = (p.defensivePlay == 12 || p.defensivePlay == 19) ? 1 : 0;
    int yards;
    if (p.depth <= 2) {
        const TablePair& pair = g.t.*kQuickTables[p.depth == 1 ? 0 : 1][kind];
        int q = weatherFactor(g) + blitz;
        s.lastWeatherFactor = q;
        const int shortTotal = pair.shortTable.at(30);
        // r chooses the long table in proportion to its total against the short table's.
        const int r = g.u(shortTotal + pair.longTable.at(46));
        if (r > shortTotal) {
            const int i = drawCumulative(g.rnd, pair.longTable, -2, 46) +
                          luck(g, s.offense, p.ballCarrier, p.depth == 1 ? 3 : 2) + q;
            // Below the table's range the pass loses 1..10 yards at depth 1 and 1..3 at depth 2.
            if (i < 0)
                yards = -(p.depth == 1 ? g.u(10) : g.u(3));
            else if (i > 40)
                yards = 100 - s.ballOn > 40 ? 10 * i - 370 + g.u(10) : 100 - s.ballOn;
            else
                yards = i;
        } else {
            // On the short table the weather, luck and matchup subtract, and the result is clamped
            // to the chart's rows 1..30.
            int i = drawCumulative(g.rnd, pair.shortTable, 1, 30) - matchup(g) -
                    luck(g, s.offense, p.ballCarrier, p.depth == 1 ? 2 : 3) - q;
            i = std::clamp(i, 1, 30);
            yards = (p.depth == 1 ? g.t.screenChart : g.t.quickChart)[i][3];
        }
    } else {
        const Cumulative& table = g.t.*kCatchTables[p.depth == 3 ? 0 : 1][kind];
        const int i = drawCumulative(g.rnd, table, 1, table.last());
        const int q = weatherFactor(g) + blitz;
        s.lastWeatherFactor = q;
        const int total = i + q + luck(g, s.offense, p.ballCarrier, p.depth == 3 ? 2 : 3);
        if (p.depth == 3) {
            // For example, a total of 4 gives a gain of 8, which becomes 9 outside the 90; a gain
            // of 0 stays 0. A gain of 31 from inside the 70 gives 31..40.
            const int gain = total + 4;
            if (gain <= 30) {
                yards = gain;
                if (s.ballOn <= 90) yards += sign(gain);
            } else {
                yards = s.ballOn < 70 ? 10 * gain - 280 + g.u(10) : 100 - s.ballOn;
            }
        } else {
            const int gain = total + 17;
            // A gain of 41 from inside the 60 gives 41..50; from the 60 on, anything past 40 goes
            // to the goal.
            yards = gain <= 40 ? gain : s.ballOn < 60 ? 10 * gain - 370 + g.u(10) : 100 - s.ballOn;
        }
    }
    p.yards = yards;
    // Outside the 90 each depth beyond 1 adds a yard, up to 3.
    if (s.ballOn < 90) p.yards += p.depth - 1;
    keepInField(s);
    sayText(g, name(s, s.offense, p.ballCarrier), NumberText(" ", p.yards, " yard pass from "),
            name(s, s.offense, p.passer));
    p.seconds = roundedSum(5 + g.u(5), std::abs(p.yards), 10);
    const bool td = s.ballOn + p.yards >= 100;
    if (td) p.touchdown = true;
    // A touchdown has no tackler to choose or credit.
    if (!td) {
        chooseCatchTackler(g);
        logText(g, "Tackle by ", name(s, s.defense, p.tackler));
    }
    ballSecurityCheck(g);
    // Only a catch that was not fumbled can draw a foul; one play in 15 does so beyond the 1.
    if (!p.fumble) {
        if (s.ballOn > 1 && g.u(15) == 1)
            penalty(g, p.depth <= 2 ? "01.03.20.20." : "03.04.20.20.");
        else
            penalty(g, "");
    }
    if (p.counts) {
        // Read once: the compiler cannot tell that a statistic written is not one of them.
        const int off = s.offense, receiver = p.ballCarrier, passer = p.passer, y = p.yards;
        addStat(s, off, receiver, stat::Receptions, 1);
        addStat(s, off, receiver, stat::ReceivingYards, y);
        recordLongest(s, off, receiver, stat::LongReception, y);
        addStat(s, off, passer, stat::PassAttempts, 1);
        addStat(s, off, passer, stat::Completions, 1);
        addStat(s, off, passer, stat::PassingYards, y);
        recordLongest(s, off, passer, stat::LongPass, y);
        if (!td) addStat(s, s.defense, p.tackler, stat::Tackles, 1);
    }
    s.ballOn += p.yards + p.penaltyYards;
    if (p.fumble) {
        // The catch still gained its yards: the distance to go shrinks with them.
        s.yardsToGo -= p.yards;
        // The yards are already counted in ballOn and yardsToGo when the fumble routine takes
        // over.
        p.yards = 0;
        fumble(g, 1);
    }
}

}  // namespace engine
