// Fouls of scrimmage plays and returns: one code drawn from a list, its
// yards, the accept and decline outcomes in words, the decision and its
// enforcement.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "gameday/engine/routines.h"

namespace engine {
namespace {

// Nine codes of two digits, each followed by a dot; the draw is uniform over entries, so repeated
// codes are more likely.
const char* const kGeneralList = "01.01.03.03.05.20.20.20.20.";

const char* ordinal(int down) {
    static const char* const k[] = {"1st", "2nd", "3rd", "4th"};
    // The clamp turns any down outside 1..4 into the nearest of them.
    return k[std::clamp(down, 1, 4) - 1];
}

struct Outcome {
    int down, toGo, spot, a, b;  // a has the ball, b is the other side
};

// The outcome of a foul in words, after the deciding side's name and ":".
std::string words(const GameState& s, const std::string& head, Outcome o) {
    // The distance to go is never shown as longer than the distance to the goal.
    o.toGo = std::min(o.toGo, 100 - o.spot);
    const std::string& a = s.side[o.a].name;
    const std::string& b = s.side[o.b].name;
    // The safety is credited to the current defense, whichever side o.a names.
    if (o.spot <= 0) return head + " SAFETY for " + s.side[s.defense].name;
    std::string t = head + " " + a;
    if (o.spot >= 100) return t + " TOUCHDOWN";
    // A spot past midfield is on b's half: spot 65 reads as b's 35.
    std::string place = o.spot == 50  ? "50"
                        : o.spot > 50 ? b + " " + std::to_string(100 - o.spot)
                                      : a + " " + std::to_string(o.spot);
    return t + " " + ordinal(o.down) + " and " + std::to_string(o.toGo) + " on the " + place +
           " yard line";
}

void charge(GameState& s, int side, int y) {
    addStat(s, side, 0, stat::Penalties, 1);
    // The yards are charged as a positive count whichever way the foul moved the ball.
    addStat(s, side, 0, stat::PenaltyYards, std::abs(y));
}

void firstDownByPenalty(Game& g) {
    g.s.play.firstDownKind = 3;
    firstDownBookkeeping(g, true);
}

}  // namespace

// y is signed; p is its size. When the offense decides, it declines if the play scored, or if the
// play gained more than the foul without going past either goal and made the line. Short of the
// line, it accepts only on third or fourth down.
bool computerAcceptsPenalty(const GameState& s, bool defenseDecides, int y) {
    const int yp = s.play.yards;
    const int t = s.yardsToGo;
    const int b = s.ballOn;
    const int p = std::abs(y);
    if (!defenseDecides) {
        if (b + yp >= 100) return false;
        if (b + yp > 0 && p < yp) return yp >= t ? false : s.down >= 3;
        return true;
    }
    // The defense takes a foul that erases a score and refuses one that would undo a safety.
    if (b + yp >= 100) return true;
    if (b + yp <= 0) return false;
    if (yp >= t || (b > 60 && t - yp <= 9)) return true;
    switch (s.down) {
        case 1:
            if (b >= 21 && yp >= -2) return true;
            if (yp < 6 && t > 4 && (yp < 1 || p < 6)) return t - yp < 10 && p > 9;
            return true;
        case 2:
            if ((b >= 21 && yp >= -2) || yp >= 6 || t <= 4 || (yp >= 1 && p >= 6) || t - yp <= 6)
                return true;
            return t - yp < 10 && p > 9;
        case 3:
            // Third down declines only when both groups of conditions hold.
            return !((b <= 20 || yp < 1 || t - yp > 4) && (b + yp <= 70 || t - yp > 9 || yp < 0));
        default:
            // On fourth down a failed play is declined, leaving the ball to the defense on downs.
            return false;
    }
}

void foul(Game& g, std::string_view list) {
    GameState& s = g.s;
    Play& p = s.play;
    if (list.empty()) list = kGeneralList;
    // Codes of three characters: the nearest whole number of them (a third is never a half).
    const int n = std::max(1, static_cast<int>((list.size() + 1) / 3));
    const int k = g.u(n);
    // k is 1..n, so entry k begins at character 3(k - 1).
    const int code = 10 * (list[3 * (k - 1)] - '0') + (list[3 * (k - 1) + 1] - '0');
    const int b = s.ballOn;

    std::string_view text;
    int y = 0;
    switch (code) {
        case 1:
        case 5:
        case 2:
            if (b < 2) return;
            text = code == 1   ? "OFFENSE OFFSIDES "
                   : code == 5 ? "OFFENSE MOTION "
                               : "OFFENSE FALSE START ";
            // Inside the 10 the foul is half the distance to the offense's goal: a ball on 7 loses
            // 3.
            y = b < 10 ? -(b / 2) : -5;
            // A false start wipes out the play's yards.
            if (code == 2) p.yards = 0;
            break;
        case 3:
        case 4:
        case 6:
            if (b < (code == 6 ? 10 : 2)) return;
            text = code == 3   ? "OFFENSE HOLDING "
                   : code == 4 ? "OFFENSE PASS INTERFERENCE "
                               : "ILLEGAL BLOCK ";
            // Holding and similar fouls lose 10 yards, or half the distance inside the 20. Illegal
            // blocks are skipped inside the 10, the rest inside the 2.
            y = b < 20 ? -(b / 2) : -10;
            break;
        case 17: {
            if (b > 90) return;
            const int x = g.u(8);
            text = x == 1   ? "FACE MASK (15) "
                   : x <= 4 ? "FACE MASK (5) "
                   : x <= 7 ? "PILING ON "
                            : "UNNECESSARY ROUGHNESS ";
            // x = 1 and x = 5..8 are 15 yards; x = 2..4 are 5.
            y = (x >= 2 && x <= 4) ? 5 : 15;
            // When the full yards would be more than half the way to the goal, half is given: a
            // ball on 80 gets 10 instead of 15.
            if (b > 100 - 2 * y) y = (100 - b) / 2;
            break;
        }
        case 18:
        case 19:
            if (b < 2) return;
            text = code == 18 ? "DEFENSE OFFSIDES (Unabated to QB) " : "DEFENSE ENCROACHMENT ";
            y = 5;
            p.yards = 0;
            break;
        case 20:
        case 21:
        case 23:
            if (b > 98) return;
            text = code == 20   ? "DEFENSE OFFSIDES "
                   : code == 21 ? "DEFENSIVE HOLDING "
                                : "DEFENSE ILLEGAL CONTACT ";
            // Inside the 10 the defense gives half the remaining distance.
            y = b > 90 ? (100 - b) / 2 : 5;
            break;
        case 22:
            if (b > 98) return;
            text = "DEFENSIVE PASS INTERFERENCE ";
            // At depth 3 the foul costs 6..10 yards, otherwise 18..35; the cap keeps the ball at
            // the 99 at most.
            y = p.depth == 3 ? 5 + g.u(5) : 17 + g.u(18);
            y = std::min(y, 99 - b);
            break;
        default:
            return;
    }
    if (code != 22) p.huddleSeconds = 0;

    const int off = s.offense, def = s.defense;
    const bool offensiveFoul = code <= 6;
    const bool defenseDecides = code <= 5 || code == 17;
    const int decider = defenseDecides ? def : off;
    // y is negative for fouls by the offense, so accepting lengthens the distance to go.
    Outcome accept{s.down, s.yardsToGo - y, b + y, off, def};
    if (code == 6 || code == 17 || code >= 21) accept = {1, 10, b + y, off, def};
    if (code >= 18 && code <= 20 && accept.toGo < 1) accept.down = 1, accept.toGo = 10;
    const std::string& deciderName = s.side[decider].name;

    // Only these five codes offer a choice; every other code is enforced at once below.
    const bool choice = code == 1 || code == 3 || code == 4 || code == 5 || code == 20;
    bool accepted = true;
    if (choice) {
        // The decline outcome is the play as run. Past fourth down the other side takes over at
        // first and 10 from the mirrored spot, so 40 becomes 60.
        Outcome decline{s.down + 1, s.yardsToGo - p.yards, b + p.yards, off, def};
        if (decline.toGo < 1) {
            decline.down = 1, decline.toGo = 10;
        } else if (decline.down > 4) {
            decline = {1, 10, 100 - decline.spot, def, off};
        }
        // The form is built only when it is shown: with the computer on both sides nobody sees it.
        const auto ask = [&](bool showAccept, bool showDecline) {
            PenaltyView v;
            v.playText = p.text;
            // The distance is shown as a positive number for every choice code: code 20 carries
            // +y, and the others carry negative y.
            v.description = std::string(text) + std::to_string(code == 20 ? y : -y) + " yds";
            v.acceptText = words(s, deciderName + " ACCEPT:", accept);
            v.declineText = words(s, deciderName + " DECLINE:", decline);
            v.decider = decider;
            v.showAccept = showAccept;
            v.showDecline = showDecline;
            return g.seam.penaltyChoice(s, v);
        };
        if (computerCoaches(s, decider)) {
            accepted = computerAcceptsPenalty(s, defenseDecides, y);
            // Unless coachControl is 3, the form is still shown, offering only the computer's
            // choice.
            if (s.coachControl != 3) accepted = ask(accepted, !accepted);
        } else {
            accepted = ask(true, true);
        }
        if (accepted) {
            // A first down by penalty when the foul's yards alone make the line.
            if (p.yards < s.yardsToGo && decider == off && s.yardsToGo - y < 1)
                firstDownByPenalty(g);
            // The ball is not moved here; callers add penaltyYards to ballOn after the play.
            p.penaltyYards = y;
            p.yards = 0;
            --s.down;
            // Clearing counts keeps the wiped-out play out of the statistics.
            p.counts = false;
            charge(s, offensiveFoul ? off : def, y);
        } else {
            p.penaltyYards = 0;
            p.counts = true;
        }
        if (code == 20) p.firstDownClock = true;
    } else {
        // Codes enforced here move ballOn themselves, so penaltyYards is zeroed and callers do not
        // move the ball a second time.
        p.penaltyYards = 0;
        switch (code) {
            case 2:
                // y is negative, so the distance to go grows by the yards lost.
                s.yardsToGo -= y;
                s.ballOn += y;
                p.counts = false;
                charge(s, off, y);
                break;
            case 6:
            case 17:
                s.ballOn += y;
                startNewSeries(s);
                p.counts = true;
                charge(s, code == 6 ? off : def, y);
                if (code == 17) p.firstDownClock = true;
                break;
            case 18:
            case 19:
                p.firstDownKind = 3;
                s.yardsToGo -= y;
                s.ballOn += y;
                if (s.yardsToGo < 1) {
                    startNewSeries(s);
                    firstDownByPenalty(g);
                }
                p.counts = false;
                charge(s, def, y);
                p.firstDownClock = true;
                break;
            default:  // 21, 22, 23: automatic first down
                s.ballOn += y;
                firstDownByPenalty(g);
                p.yards = 0;
                startNewSeries(s);
                p.counts = false;
                charge(s, def, y);
                p.firstDownClock = true;
                break;
        }
    }
    p.penaltyAccepted = accepted;
    if (accepted) {
        logText(g, {"Penalty Accepted: ", text});
    } else {
        logText(g, {"Penalty Refused: ", text});
        // A refused foul never stops the clock for a first down, whatever the code set earlier.
        p.firstDownClock = false;
    }
}

}  // namespace engine
