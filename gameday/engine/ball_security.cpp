// Ball security after a gain, fumbles and their recovery, safeties, and the
// one routine through which every point is added.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "gameday/engine/routines.h"
#include "gameday/engine/texts.h"

namespace engine {
namespace {

// The chance in 1000 that a play (10 * group + number) ends out of bounds late in a half.
constexpr int kSidelineChances[40] = {
    0, 0,  0,  0,  0,   0,   0,  0,   0,   0,    // 0..9
    0, 0,  94, 94, 241, 241, 0,  241, 241, 241,  // 10..19
    0, 44, 44, 44, 44,  6,   6,  6,   55,  55,   // 20..29
    0, 67, 67, 67, 674, 674, 16, 16,  164, 164,  // 30..39
};

// Indexes below 0 or from 40 up get no chance.
int sidelineChance(int play) { return play >= 0 && play < 40 ? kSidelineChances[play] : 0; }

}  // namespace

// For group 3, number 4, the index is 34 with a chance of 674. A gain over 30 has a second way out
// through g.u(30) == 1. Going out clears the huddle seconds.
void sidelineCheck(Game& g) {
    const Play& p = g.s.play;
    const bool out =
        g.u(1000) <= sidelineChance(10 * p.group + p.number) || (p.yards > 30 && g.u(30) == 1);
    if (out) {
        g.s.play.huddleSeconds = 0;
        logText(g, "Out of Bounds");
    }
}

// Cumulative bands over a draw of 5984: a draw of 300 falls in the band up to 317 and gives 5 +
// g.u(5). Draws above 399 give no return.
int ownReturnYards(Game& g) {
    const int x = g.u(5984);
    if (x <= 52) return -g.u(12);
    if (x <= 106) return 1;
    if (x <= 142) return 2;
    if (x <= 194) return 2 + g.u(3);
    if (x <= 317) return 5 + g.u(5);
    if (x <= 364) return 10 + g.u(10);
    if (x <= 385) return 20 + g.u(10);
    if (x <= 399) return 30 + g.u(90);
    return 0;
}

// keepInField may change the yards, so the stored, adjusted value is returned.
int looseBallAdvance(Game& g) {
    g.s.play.yards = ownReturnYards(g);
    keepInField(g.s);
    return g.s.play.yards;
}

// Draws above 770 leave the return at 0, so with range 5984 most fumble returns are zero, while
// with 1000 most blocked-kick returns are not. The result is adjusted by keepInField and never
// negative.
int opponentReturnYards(Game& g, int range) {
    const int x = g.u(range);
    int r = 0;
    if (x <= 108)
        r = g.u(5);
    else if (x <= 255)
        r = 5 + g.u(5);
    else if (x <= 413)
        r = 10 + g.u(5);
    else if (x <= 508)
        r = 15 + g.u(5);
    else if (x <= 608)
        r = 20 + g.u(10);
    else if (x <= 693)
        r = 30 + g.u(10);
    else if (x <= 760)
        r = 40 + g.u(10);
    else if (x <= 770)
        r = 50 + g.u(70);
    g.s.play.yards = r;
    keepInField(g.s);
    return std::max(g.s.play.yards, 0);
}

int blockedKickReturn(Game& g) { return opponentReturnYards(g, 1000); }

// The ball is mirrored before exchangeSides so the spot is measured from the blocking team, now on
// offense, and then the return is added to it.
void returnBlockedKick(Game& g, int blocker, int loss, const char* kick) {
    GameState& s = g.s;
    Play& p = s.play;
    p.conversionMode = stat::OtherReturnTd;
    s.yardsToGoal = 0;
    logText(g, NumberText("", -loss, " yards behind line of scrimmage", true));
    p.ballCarrier = blocker;
    s.ballOn = 100 - s.ballOn;
    exchangeSides(s);
    p.yards = blockedKickReturn(g);
    sayText(g, s.side[s.offense].roster[blocker].name,
            NumberText("", p.yards, " yard blocked ", true), kick, " return");
    s.ballOn += p.yards;
    addStat(s, s.offense, blocker, stat::BlockedKickReturns, 1);
    addStat(s, s.offense, blocker, stat::BlockedKickReturnYards, p.yards);
    p.seconds = roundedSum(g.u(5) + 6, std::abs(p.yards), 12);
    startNewSeries(s);
}

// A touchdown play is left alone. Own recovery needs a draw below 355 + 50 × offense: 405 for side
// 1 and 455 for side 2. Otherwise the defense recovers and the sides exchange.
void fumble(Game& g, int kind) {
    GameState& s = g.s;
    Play& p = s.play;
    if (p.touchdown) return;
    addStat(s, s.offense, p.ballCarrier, stat::Fumbles, 1);
    logText(g, "!!!  FUMBLE   !!!");
    const int playYards = p.yards;
    if (g.u(1000) < 355 + 50 * s.offense) {
        p.conversionMode = stat::FumbleReturnTd;
        // With a draw under 333 the original carrier keeps the ball; otherwise a lineup place is
        // picked, and on a short gain place 6 becomes 1.
        if (g.u(1000) >= 333) {
            int place;
            if (kind == 2) {
                place = g.u(11);
            } else if (playYards < 6) {
                place = g.u(6);
                if (place == 6) place = 1;
            } else {
                place = 1 + g.u(5);
            }
            p.ballCarrier = s.side[s.offense].lineup[place];
        }
        // The play's gain comes off the distance before the recovery's advance is added to the
        // spot.
        s.yardsToGo -= playYards;
        const int r = looseBallAdvance(g);
        s.ballOn += r;
        p.yards = r;
        sayText(g, s.side[s.offense].roster[p.ballCarrier].name,
                NumberText("", r, " yard (own) fumble return", true));
        addStat(s, s.offense, p.ballCarrier, stat::OwnFumblesRecovered, 1);
        addStat(s, s.offense, p.ballCarrier, stat::FumbleReturnYards, r);
        recordLongest(s, s.offense, p.ballCarrier, stat::LongFumbleReturn, r);
        return;
    }
    p.conversionMode = stat::FumbleReturnTd;
    s.yardsToGoal = 0;
    int place;
    // The recovering defender's place depends on the gain; a 10-yard gain of another kind gives 4
    // + g.u(7).
    if (kind == 2)
        place = playYards <= 20 ? 1 + g.u(10) : g.u(11);
    else if (playYards > 0)
        place = playYards <= 5 ? 4 + g.u(3) : playYards <= 15 ? 4 + g.u(7) : 7 + g.u(4);
    else
        place = g.u(7);
    p.ballCarrier = s.side[s.defense].lineup[place];
    // After the exchange, the spot is mirrored to measure from the recovering side.
    exchangeSides(s);
    s.ballOn = 100 - s.ballOn;
    const int r = opponentReturnYards(g, 5984);
    sayText(g, s.side[s.offense].roster[p.ballCarrier].name,
            NumberText("", r, " yard (opp) fumble return", true));
    s.ballOn += r;
    // A return reaching 100 leaves yardsToGoal at 0.
    if (s.ballOn < 100) s.yardsToGoal = 100 - s.ballOn;
    addStat(s, s.offense, p.ballCarrier, stat::OpponentFumblesRecovered, 1);
    addStat(s, s.offense, p.ballCarrier, stat::FumbleReturnYards, r);
    recordLongest(s, s.offense, p.ballCarrier, stat::LongFumbleReturn, r);
    startNewSeries(s);
    p.seconds = roundedSum(p.seconds + g.u(3), std::abs(r), 12);
    p.huddleSeconds = 0;
}

// Points are credited to the side on offense. Every overtime period shares the fifth points slot
// because of min(quarter, 5), and nothing scores once overtime is closed.
void addPoints(Game& g, int points) {
    GameState& s = g.s;
    if (s.overtimeClosed) return;
    s.side[s.offense].score += points;
    addStat(s, s.offense, 0, stat::PointsBase + std::min(s.quarter, 5), points);
    refresh(g);
}

// The first exchange makes the defense the offense so that addPoints credits it; the second gives
// the ball back to the side that gave up the safety before the clock runs and the kickoff follows.
void safety(Game& g) {
    GameState& s = g.s;
    Play& p = s.play;
    s.yardsToGoal = 0;
    p.conversionMode = 0;
    // A play that named no tackler credits the safety to a defender at random.
    if (p.tackler == 0) p.tackler = s.side[s.defense].lineup[g.u(11)];
    exchangeSides(s);
    addPoints(g, 2);
    sayText(g, s.side[s.offense].roster[p.tackler].name, " SAFETY");
    addStat(s, s.offense, p.tackler, stat::Safeties, 1);
    p.seconds += 2;
    p.huddleSeconds = 0;

    // The announcement shows the clock as if the play had run.
    const int shown = std::min(p.seconds, std::max(s.secondsLeft, 0));
    s.secondsLeft -= shown;
    announcement(g, " SAFETY");
    s.secondsLeft += shown;

    scoringLine(g, p.text);
    exchangeSides(s);
    // Captured before runClock, which can end the quarter and advance s.quarter.
    const int quarterBefore = s.quarter;
    runClock(g);
    kickoffAfterScore(g, 20, quarterBefore);
}

}  // namespace engine
