// Field-goal attempts: the defence's guess, fouls on the kicker, fakes,
// blocks, and the kick itself.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "gameday/engine/routines.h"
#include "gameday/engine/texts.h"

namespace engine {

namespace {

// A distance band for the kick: the longest distance it covers, the success threshold's base and
// its change per point of the kick factor, and the statistic index for kicks made in the band,
// with the next index counting the band's attempts.
struct Band {
    int upTo, base, perPoint, made;
};
constexpr Band kBands[] = {{19, 995, 5, 42},  {29, 930, 10, 44}, {39, 833, 15, 46},
                           {49, 610, 20, 48}, {54, 508, 25, 50}, {59, 200, 30, 50},
                           {1000, 40, 35, 50}};

// The first band whose upTo reaches the distance, so 45 yards falls in the 49 band; the last band
// also answers anything beyond its upTo.
const Band& bandFor(int distance) {
    for (const Band& b : kBands)
        if (distance <= b.upTo) return b;
    return kBands[6];
}

const std::string& name(const GameState& s, int side, int player) {
    return s.side[side].roster[player].name;
}

}  // namespace

void fieldGoal(Game& g) {
    GameState& s = g.s;
    Play& p = s.play;
    resetPlay(s);
    specialTeamsLineup(s, 'F');
    p.conversionMode = 0;
    p.huddleSeconds = 0;

    if (s.coachControl != 0 && s.coachControl != s.offense) {
        s.blockSide = g.u(2);
    } else {
        KickDefenceView v;
        v.caption = s.side[s.offense].name + " are in FG formation.";
        v.option0 = "Block LEFT";
        v.option1 = "Block RIGHT";
        v.button = "Attempt Field Goal";
        s.blockSide = g.seam.kickDefenceForm(s, v) == 1 ? 2 : 1;
    }
    const int kicker = s.side[s.offense].lineup[2];
    s.kicker = kicker;
    // Ball on 80 makes a 37-yard kick, in the band up to 39.
    const int distance = 117 - s.ballOn;
    s.fieldGoalDistance = distance;
    const Band& band = bandFor(distance);

    // A foul on the kicker is drawn only from inside the 91, and it ends the play before any
    // block, fake or kick.
    if (s.ballOn < 91 && g.u(50) < 3) {
        foulOnKicker(g, g.u(2) == s.blockSide ? 75 : 50);
        p.text = "Kicking Penalty";
        p.textMark = Play::Mark::KickingPenalty;
        p.firstDownKind = 3;
        p.seconds = roundedSum(g.u(2) + 2, distance, 15);
        runClock(g);
        return;
    }

    // L shifts the block and fake windows of K. With a coin matching the block side, L is -10: a
    // block takes K up to 40 and a fake 41..62. Otherwise a block takes up to 60 and a fake
    // 61..82, where 61..69 is fake 1, 70..73 fake 2, 74 fake 3, 75..79 fake 4 and 80..82 fake 5 by
    // the kicker.
    const int L = g.u(2) == s.blockSide ? -10 : 10;
    const int K = g.u(1000);
    if (K > L + 50 && K <= L + 72) {
        const int holder = s.side[s.offense].lineup[1];
        if (K <= L + 59)
            fakeKick(g, 1, holder, 6);
        else if (K <= L + 63)
            fakeKick(g, 2, holder, 6);
        else if (K == L + 64)
            fakeKick(g, 3, holder, 6);
        else if (K <= L + 69)
            fakeKick(g, 4, holder, 6);
        else
            fakeKick(g, 5, kicker, 6);
        return;
    }

    if (K <= L + 50) {
        p.group = 0;
        p.kick = true;
        s.partialBlock = g.u(9) < 3;
        // A full block loses ground: draws of 5, 4 and 3 give -10, moving the ball back 10 and
        // adding 10 to go. A partial block moves nothing and falls through to the kick.
        const int loss = s.partialBlock ? 0 : 2 - g.u(8) - g.u(8) - g.u(7);
        s.ballOn += loss;
        s.yardsToGo -= loss;
        const int blocker = s.side[s.defense].lineup[g.u(11)];
        logText(g, name(s, s.offense, kicker), " has FG ", s.partialBlock ? "partially " : "",
                "BLOCKED by ", name(s, s.defense, blocker));
        addStat(s, s.offense, kicker, stat::FieldGoalsBlocked, 1);
        addStat(s, s.defense, blocker, stat::FieldGoalsBlockedByDefence, 1);
        addStat(s, s.offense, kicker, band.made + 1, 1);
        addStat(s, s.offense, kicker, stat::FieldGoalAttempts, 1);
        // After a full block, a draw of 1 lets the kicker recover and advance; any other draw
        // hands the ball to the blocker's return.
        if (!s.partialBlock) {
            if (g.u(4) == 1) {
                logText(g, name(s, s.offense, kicker), " recovers FG");
                p.ballCarrier = kicker;
                p.yards = looseBallAdvance(g);
                p.fumbleChance = 0;
                p.seconds = roundedSum(g.u(5) + 11, std::abs(p.yards), 12);
                p.text = name(s, s.offense, kicker);
                p.textMark = Play::Mark::Other;
                runOutcome(g);
                return;
            }
            returnBlockedKick(g, blocker, loss, "FG");
            return;
        }
    }

    p.kick = true;
    const int kickRating = rating(s, s.offense, kicker, 13);
    const int sf = s.side[s.offense].windFor - pow2(s.weather.precipitation) +
                   sign(kickRating - g.u(5)) + s.lastWeatherFactor;
    int f;
    // A partial block leaves the kick a threshold of 0 and is cleared here, so it does not carry
    // over to the next kick.
    if (s.partialBlock) {
        f = 0;
        s.partialBlock = false;
    } else {
        // Base plus perPoint times the kick factor, at least 1: at 45 yards with a factor of 2,
        // 610 + 40 = 650, set against a draw from 950.
        f = std::max(1, band.base + band.perPoint * sf);
    }
    p.seconds = roundedSum(g.u(2) + 2, distance, 15);
    if (g.u(950) <= f) {
        s.yardsToGoal = s.yardsToGoal + s.ballOn - 100;
        sayText(g, name(s, s.offense, kicker), NumberText("", distance, " yd FIELD GOAL", true));
        addPoints(g, 3);
        addStat(s, s.offense, kicker, stat::FieldGoals, 1);
        addStat(s, s.offense, kicker, stat::FieldGoalAttempts, 1);
        addStat(s, s.offense, kicker, band.made, 1);
        addStat(s, s.offense, kicker, band.made + 1, 1);
        recordLongest(s, s.offense, kicker, stat::LongFieldGoal, distance);
        // The announcement and the scoring line show the clock after the kick.
        const int shown = std::min(p.seconds, std::max(s.secondsLeft, 0));
        s.secondsLeft -= shown;
        refresh(g);
        announcement(g, " FIELD GOAL");
        scoringLine(g, p.text);
        s.secondsLeft += shown;
        // The quarter before the clock runs is passed on to the kickoff after the score.
        const int quarterBefore = s.quarter;
        runClock(g);
        if (!s.gameOver) startNewSeries(s);
        kickoffAfterScore(g, 30, quarterBefore);
        return;
    }
    sayText(g, name(s, s.offense, kicker), NumberText("", distance, " yd Field Goal Missed", true));
    s.side[s.offense].missedFieldGoals += std::string_view(NumberText("", distance, "", true));
    addStat(s, s.offense, kicker, band.made + 1, 1);
    addStat(s, s.offense, kicker, stat::FieldGoalAttempts, 1);
    // The defence takes over at the spot of the kick. The change of possession
    // comes before the clock, so a half that ends on the miss starts the second
    // half from a settled state.
    const int old = s.ballOn;
    exchangeSides(s);
    // Ball on 80 puts the defence on its 27, 73 yards from the goal.
    s.ballOn = 107 - old;
    s.yardsToGoal = old - 7;
    startNewSeries(s);
    runClock(g);
}

}  // namespace engine
