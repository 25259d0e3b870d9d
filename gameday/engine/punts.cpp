// Punts: the receiving side's choice, fouls on the kicker, fakes, blocks, the
// kick's distance and fate, fair catches and returns.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "gameday/engine/routines.h"
#include "gameday/engine/texts.h"

namespace engine {

namespace {

const std::string& name(const GameState& s, int side, int player) {
    return s.side[side].roster[player].name;
}

void kickingPenaltyClock(Game& g) {
    g.s.play.text = "Kicking Penalty";
    g.s.play.textMark = Play::Mark::KickingPenalty;
    runClock(g);
}

// Fate limits (out of bounds, rolls dead) by distance.
void fateLimits(int distance, bool shortField, int& l1, int& l2) {
    // Returns two thresholds for a later draw of 1..1000: a draw up to l1 is out of bounds, and
    // one above l1 up to l2 rolls dead. Where l2 is not above l1 (under 20 yards: 707 and 0), the
    // ball never rolls dead.
    if (shortField) {
        if (distance < 20)
            l1 = 366, l2 = 78;
        else if (distance < 30)
            l1 = 332, l2 = 492;
        else
            l1 = 339, l2 = 449;
        return;
    }
    if (distance < 20)
        l1 = 707, l2 = 0;
    else if (distance < 30)
        l1 = 192, l2 = 213;
    else if (distance < 40)
        l1 = 84, l2 = 85;
    else if (distance < 50)
        l1 = 83, l2 = 103;
    else if (distance < 60)
        l1 = 318, l2 = 436;
    else
        l1 = 64, l2 = 805;
}

// Called only after exchangeSides, so ballOn counts from the receiving side's goal and the punter
// is on the defense side.
void insideTwentyCredit(GameState& s) {
    if (s.ballOn < 20) addStat(s, s.defense, s.punter, stat::PuntsInside20, 1);
}

// The loss is three dice, 3..18 yards, taken from ballOn and added to yardsToGo. From the 5, a
// 15-yard loss leaves ballOn -10, which is past the end line. Otherwise the punter recovers on 1
// in 4, and the defense runs it back in the other cases.
void blockedPunt(Game& g) {
    GameState& s = g.s;
    Play& p = s.play;
    p.group = 0;
    p.kick = true;
    const int loss = -(g.u(6) + g.u(6) + g.u(6));
    s.ballOn += loss;
    s.yardsToGo -= loss;
    logText(g, name(s, s.offense, s.punter), " has punt BLOCKED!!");
    const int blocker = s.side[s.defense].lineup[g.u(11)];
    addStat(s, s.offense, s.punter, stat::PuntsBlocked, 1);
    addStat(s, s.defense, blocker, stat::PuntsBlockedByDefence, 1);
    if (s.ballOn < -9) {
        logText(g, name(s, s.defense, blocker), " Blocks Punt out of End Zone");
        p.tackler = blocker;  // the safety goes to the blocker
        return;
    }
    if (g.u(4) == 1) {
        logText(g, name(s, s.offense, s.punter), " recovers punt");
        p.ballCarrier = s.punter;
        p.yards = looseBallAdvance(g);
        // A recovery ending at or behind the goal line is pinned at ballOn 0 with no gain.
        if (s.ballOn + p.yards < 1) {
            p.yards = 0;
            s.ballOn = 0;
        }
        p.fumbleChance = 0;
        // For example, whole 14 and an 18-yard advance give 14 + 1.5, and the half rounds to even:
        // 16 seconds.
        p.seconds = roundedSum(g.u(5) + 12, std::abs(p.yards), 12);
        p.text = name(s, s.offense, s.punter);
        p.textMark = Play::Mark::Other;
        runOutcome(g);
        return;
    }
    returnBlockedKick(g, blocker, loss, "punt");
}

}  // namespace

// Roughing is the default at 15 yards. punt passes limit 75 when a return was set and 50 against a
// block, so running into the kicker is likelier against a return.
void foulOnKicker(Game& g, int limit) {
    GameState& s = g.s;
    Play& p = s.play;
    int y = 15;
    std::string_view foul = "Roughing the Kicker";
    if (s.ballOn > 70 || g.u(100) < limit) {
        y = 5;
        foul = "Running into Kicker";
    } else {
        // Zeroing yardsToGo before the 15 yards are taken off leaves it at -15, so roughing always
        // gives a first down.
        s.yardsToGo = 0;
    }
    logText(g, foul);
    p.yards = 0;
    s.ballOn += y;
    s.yardsToGo -= y;
    // Running into the kicker gives a first down only when its 5 yards reach the line: 4th and 3
    // becomes -2.
    if (s.yardsToGo < 1) {
        p.firstDownKind = 3;
        startNewSeries(s);
        addStat(s, s.offense, 0, stat::FirstDownsBase + 3, 1);
    }
    addStat(s, s.defense, 0, stat::Penalties, 1);
    addStat(s, s.defense, 0, stat::PenaltyYards, y);
    p.firstDownClock = true;
}

// Kinds 1..3 are passes from the carrier to a receiver drawn from line-up places 2..6. Kind 4 is a
// run. Kind 5 is a loss of 10..17 yards with fumble chance 500. Third- and fourth-down attempts
// are counted for kinds 1..4 only.
void fakeKick(Game& g, int kind, int carrier, int extraSeconds) {
    GameState& s = g.s;
    Play& p = s.play;
    if (kind <= 4 && s.down == 3) addStat(s, s.offense, 0, stat::ThirdDownAttempts, 1);
    if (kind <= 4 && s.down == 4) addStat(s, s.offense, 0, stat::FourthDownAttempts, 1);
    if (kind <= 3) {
        p.passer = carrier;
        p.ballCarrier = s.side[s.offense].lineup[1 + g.u(5)];
        p.depth = 3;
        if (kind == 1)
            completion(g);
        else if (kind == 2)
            incompletePass(g);
        else
            interception(g);
        return;
    }
    p.ballCarrier = carrier;
    p.runType = 3;
    if (kind == 4) {
        // Uses the end-run tables of the carrier's family with a fixed matchup cell, since no
        // scrimmage calls were made.
        p.yards = runGain(g, runTables(g, 3), 3, g.t.matchup[1][5]);
        p.fumbleChance = 30;
    } else {
        p.yards = -9 - g.u(8);
        p.fumbleChance = 500;
    }
    keepInField(s);
    p.seconds = roundedSum(g.u(5) + extraSeconds, std::abs(p.yards), 12);
    p.huddleSeconds = 30;
    runOutcome(g);
}

void punt(Game& g) {
    GameState& s = g.s;
    Play& p = s.play;
    specialTeamsLineup(s, 'P');
    resetPlay(s);
    p.huddleSeconds = 0;
    p.firstDownKind = -1;
    p.downAtSnap = s.down;

    const int receiving = s.defense;
    // When coachControl is set and is not the kicking side, the receiving side's choice is drawn:
    // block (2) on 1 in 10, else return (1). It is always block when trailing in the last two
    // minutes from the fourth quarter on. Otherwise the form's answer 1 means block.
    if (s.coachControl != 0 && s.coachControl != s.offense) {
        s.puntDefense = g.u(10) == 1 ? 2 : 1;
        if (s.secondsLeft < 120 && s.quarter >= 4 &&
            s.side[receiving].score < s.side[s.offense].score)
            s.puntDefense = 2;
    } else {
        KickDefenceView v;
        v.caption = s.side[s.offense].name + " are in PUNT formation.";
        v.option0 = "Set up a RETURN";
        v.option1 = "Try to BLOCK it";
        v.button = "Punt";
        s.puntDefense = g.seam.kickDefenceForm(s, v) == 1 ? 2 : 1;
    }
    logText(g, "PUNTING");
    s.punter = s.side[s.offense].lineup[1];
    p.seconds = 8;

    // A foul on the kicker comes on 1 in 6 against a return and on 2 in 6 against a block. It
    // keeps the 8 seconds set above.
    if (g.u(6) <= s.puntDefense) {
        foulOnKicker(g, s.puntDefense == 1 ? 75 : 50);
        kickingPenaltyClock(g);
        return;
    }
    // Drawn only beyond the own 10 and with more than 20 seconds left.
    if (g.u(25) == 1 && s.ballOn > 10 && s.secondsLeft > 20) {
        logText(g, "Ineligible Man Downfield");
        s.ballOn -= 5;
        s.yardsToGo += 5;
        addStat(s, s.offense, 0, stat::Penalties, 1);
        addStat(s, s.offense, 0, stat::PenaltyYards, 5);
        kickingPenaltyClock(g);
        return;
    }

    const int wind = s.side[s.offense].windFor;
    int distance = 0;
    int l1 = 0, l2 = 0;
    int fake = 0;  // 1..5 as fakeKick, 6 blocked
    // Beyond the 60 the short-field table is used. Here, index 12 or less is a block, 13..17 are
    // fake kinds 1..5, and 18 is a block against a rush or else 1..10 yards. Indexes 19 and 20
    // give 11..15 and 16..20 yards, 21..64 give themselves, 65 gives 65..70, and anything higher
    // gives 71..100.
    if (s.ballOn < 61) {
        int index = drawCumulative(g.rnd, g.t.punting, 12, 66);
        // Luck applies only above 18, so the punter's rating cannot make a fake or a block. Wind
        // applies only if the index stays above 17: 18 with wind -2 stays 18.
        if (index > 18) index += sign(rating(s, s.offense, s.punter, 12) - g.u(5));
        if (index + wind > 17) index += wind;
        if (index <= 12)
            fake = 6;
        else if (index <= 17)
            fake = index - 12;
        else if (index == 18) {
            if (s.puntDefense == 2)
                fake = 6;
            else
                distance = g.u(5) + g.u(6) - 1;
        } else if (index == 19)
            distance = 10 + g.u(5);
        else if (index == 20)
            distance = 15 + g.u(5);
        else if (index <= 64)
            distance = index;
        else if (index == 65)
            distance = 64 + g.u(6);
        else
            distance = 70 + g.u(30);
        if (!fake) {
            // Every drawn distance gets 5% more, rounded half to even: 40 becomes 42, and 50 gives
            // 52.5, which becomes 52.
            distance = leaguefiles::round_half_even(distance * 1.05);
            fateLimits(distance, false, l1, l2);
        }
    } else {
        // Index 1 is a block, 2..6 are fake kinds 1..5, and 7 is a block against a rush or else 7
        // yards. Any higher index is the distance itself.
        int index = drawCumulative(g.rnd, g.t.puntIn40, 1, 40);
        if (index + wind > 6) index += wind;
        if (index <= 1)
            fake = 6;
        else if (index <= 6)
            fake = index - 1;
        else if (index == 7) {
            if (s.puntDefense == 2)
                fake = 6;
            else
                distance = 7;
        } else
            distance = index;
        if (!fake) {
            s.yardsToGoal = 0;
            fateLimits(distance, true, l1, l2);
        }
    }
    if (fake == 6) {
        blockedPunt(g);
        return;
    }
    if (fake) {
        fakeKick(g, fake, s.punter, 5);
        return;
    }

    const int r = g.u(1000);
    bool outOfBounds = r <= l1;
    bool rollsDead = r > l1 && r <= l2;
    // A deep kick that neither goes out nor rolls dead gets a fractional draw plus two dice less 3
    // added.
    if (!outOfBounds && !rollsDead && s.ballOn + distance > 90) {
        const double u = g.rnd.unit();
        distance = leaguefiles::round_half_even(distance + u + g.u(6) + g.u(6) - 3);
    }
    // The cap keeps the landing spot at most at the goal line, so after the flip ballOn is never
    // below 0.
    distance = std::min(distance, 100 - s.ballOn);
    s.puntDistance = distance;
    logText(g, name(s, s.offense, s.punter), NumberText(" punts", distance, " yards", true));
    addStat(s, s.offense, s.punter, stat::Punts, 1);
    addStat(s, s.offense, s.punter, stat::PuntYards, distance);
    recordLongest(s, s.offense, s.punter, stat::LongPunt, distance);
    // For example, a 45-yard punt from the 30 lands at 75, which becomes the receiving side's 25.
    s.ballOn = 100 - (s.ballOn + distance);
    exchangeSides(s);
    startNewSeries(s);
    // From here the punter belongs to the defense side.
    if (s.ballOn == 0) {
        touchback(g);
        p.seconds = g.u(3) + 8;
        addStat(s, s.defense, s.punter, stat::PuntTouchbacks, 1);
        runClock(g);
        return;
    }
    // Punts under 30 yards that did not reach the end zone are always treated as out of bounds.
    if (distance < 30) outOfBounds = true;
    if (rollsDead || outOfBounds) {
        logText(g, rollsDead ? "Rolls Dead" : "Out of Bounds");
        insideTwentyCredit(s);
        p.seconds = rollsDead ? g.u(5) + 8 : g.u(3) + 7;
        runClock(g);
        return;
    }

    const int returner = chooseReturner(g, s.offense, 14, 40, 8);
    p.ballCarrier = returner;
    // A ball landing inside the receiver's 10 is downed there, and the punter gets credit for an
    // inside-20 punt.
    if (s.ballOn >= 1 && s.ballOn <= 9) {
        p.seconds = g.u(6) + 9;
        logText(g, NumberText("downed on ", s.ballOn, " yard line"));
        addStat(s, s.defense, s.punter, stat::PuntsInside20, 1);
        runClock(g);
        return;
    }
    // A return needs a draw above 140 and more than 34 yards. Against a return the range is
    // 1..1000 (860 chances in 1000); against a block it is 1..500 (360 in 500). Every other case
    // is a fair catch.
    if (!(g.u(1000 / s.puntDefense) > 140 && distance > 34)) {
        logText(g, name(s, s.offense, returner), " FAIR CATCH");
        addStat(s, s.offense, returner, stat::FairCatches, 1);
        addStat(s, s.defense, s.punter, stat::PuntsFairCaught, 1);
        p.seconds = g.u(3) + 7;
        runClock(g);
        p.firstDownClock = true;
        return;
    }

    // After luck, an index below 0 loses 1..5 yards and 0..40 gains the index. Indexes 41..45 gain
    // 41..50 up to 81..90, 46 gains 91..120, and 47 gains 109.
    int index = drawCumulative(g.rnd, g.t.puntReturn, 0, 47);
    index += sign(rating(s, s.offense, returner, 14) - g.u(5));
    int yards;
    if (index < 0)
        yards = -g.u(5);
    else if (index <= 40)
        yards = index;
    else if (index <= 45)
        yards = 40 + 10 * (index - 41) + g.u(10);
    else if (index == 46)
        yards = 90 + g.u(30);
    else
        yards = 109;
    p.yards = yards;
    keepInField(s);
    // Read back from play.yards after keepInField, so the statistics and ballOn use the value it
    // left.
    yards = p.yards;
    p.conversionMode = stat::PuntReturnTd;
    addStat(s, s.offense, returner, stat::PuntReturns, 1);
    addStat(s, s.offense, returner, stat::PuntReturnYards, yards);
    recordLongest(s, s.offense, returner, stat::LongPuntReturn, yards);
    addStat(s, s.defense, s.punter, stat::PuntsReturned, 1);
    addStat(s, s.defense, s.punter, stat::PuntReturnYardsAllowed, yards);
    s.yardsToGoal = 0;
    p.seconds = roundedSum(g.u(3) + 10, std::abs(yards), 10);
    s.ballOn += yards;
    if (s.ballOn < 100) {
        startNewSeries(s);
    } else {
        p.touchdown = true;
        p.kick = true;
    }
    sayText(g, name(s, s.offense, returner), NumberText("", yards, " yard Punt Return", true));
    insideTwentyCredit(s);
    p.fumbleChance = 74;
    // Zeroed because the gain is already in ballOn.
    p.yards = 0;
    if (s.ballOn < 100) {
        // Fumble and foul checks apply only to a return that did not score. The foul, 1 in 12,
        // comes only short of the 80.
        if (g.u(s.fumbleRange) <= 74) {
            p.fumble = true;
            fumble(g, 2);
            p.seconds += 3;
        } else if (s.ballOn < 80 && g.u(12) == 1) {
            penalty(g, "06.06.17.");
        }
    }
    // The clock is run only for a ball inside the field, so a touchdown leaves it to the scoring
    // routines.
    if (s.ballOn > 0 && s.ballOn < 100) runClock(g);
}

}  // namespace engine
