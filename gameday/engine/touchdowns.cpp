// Touchdowns, the conversion that follows, the Extrapt form, and the kickoff
// after a score.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "gameday/engine/routines.h"
#include "gameday/engine/texts.h"

namespace engine {
namespace {

// Margins after the touchdown at which the computer goes for two.
bool goesForTwo(int margin) {
    for (int m : {1, 4, -24, -18, -16, -12, -10, -5, -2})
        if (margin == m) return true;
    return false;
}

// "John Smith" -> "J Smith", appended to out.
void appendShortName(std::string& out, const std::string& name) {
    if (name.empty()) return;
    out += name[0];
    const size_t blank = name.find(' ');
    if (blank != std::string::npos) out.append(name, blank);
}

// "John Smith 12 yard pass from Bob Jones" -> "J Smith 12 yard pass from B Jones", in place.
void shortenNames(std::string& t) {
    const size_t blank = t.find(' ');
    if (blank == 0)
        t.insert(0, 1, ' ');  // the first letter, a blank, and the text from the blank on
    else if (blank != std::string::npos)
        t.erase(1, blank - 1);
    constexpr std::string_view from = "pass from ";
    const size_t at = t.find(from);
    if (at != std::string::npos && at + from.size() < t.size()) {
        const size_t letter = at + from.size();
        const size_t next = t.find(' ', letter + 1);
        t.erase(letter + 1, next == std::string::npos ? std::string::npos : next - letter - 1);
    }
}

// The conversion's note on the play text the scoring line takes: "(J Smith kick)", "(2 pt NG)".
void noteConversion(GameState& s, const std::string* scorer, std::string_view result) {
    if (!s.keepEvents) return;
    s.play.text += '(';
    if (scorer) appendShortName(s.play.text, *scorer);
    s.play.text += result;
}

}  // namespace

// The form's caption and label are texts like the play texts: made only in a game that keeps them.
char conversionForm(Game& g, std::string_view what, int mode) {
    GameState& s = g.s;
    if (s.quarter > 4) s.coachControl = 3;
    ConversionView v;
    if (s.keepEvents) {
        v.caption = conversionCaption(s);
        v.label.append(s.side[s.offense].name).append(what);
    }
    v.conversionMode = mode;
    v.preselected = 'D';
    const bool computerOffense = computerCoaches(s, s.offense);
    v.showOptions = !(mode == 0 || s.coachControl == 3 || s.coachControl == s.offense);
    v.command1Caption = mode == 0 ? "Kickoff" : "Continue";
    v.showCommand1 = s.coachControl != 3;
    v.showChangeControl = s.coachControl == 3;
    v.closesItself = s.coachControl == 3;
    if (computerOffense && mode != 0) {
        const int margin = s.side[s.offense].score - s.side[s.defense].score;
        v.preselected = goesForTwo(margin) ? 'S' : 'D';
    }
    const ConversionAnswer a = g.seam.conversionForm(s, v);
    if (a.changedControl) s.coachControl = 0;
    return a.choice == 'S' ? 'S' : 'D';
}

void announcement(Game& g, std::string_view what) { conversionForm(g, what, 0); }

void kickoffAfterScore(Game& g, int spot, int quarterBefore) {
    GameState& s = g.s;
    // A score on the last play of the half is followed by the second-half
    // kickoff the clock has already made; overtime starts with its own toss.
    if (s.gameOver || s.kickoffPending || (s.quarter == 3 && quarterBefore == 2)) return;
    refresh(g);
    kickoff(g, spot);
    s.yardsToGoal = 100 - s.ballOn;
}

void touchdown(Game& g) {
    GameState& s = g.s;
    Play& p = s.play;
    if (s.keepEvents) shortenNames(p.text);
    p.textMark = Play::Mark::Other;  // "NO PLAY" reads "N PLAY" now
    const int mode = p.conversionMode;
    if (mode > 0) addStat(s, s.offense, p.ballCarrier, mode, 1);
    if (mode == stat::ReceivingTd) addStat(s, s.offense, p.passer, stat::PassingTd, 1);
    if (mode == stat::RushTd || mode == stat::ReceivingTd) firstDownBookkeeping(g, false);
    addPoints(g, 6);
    p.huddleSeconds = 0;
    p.seconds = std::min(p.seconds, std::max(s.secondsLeft, 0));
    refresh(g);
    if (s.keepEvents) p.text += " TD ";
    const int quarterBefore = s.quarter;

    if (s.quarter >= 5) {
        p.conversionMode = 0;
        s.secondsLeft -= p.seconds;
        scoringLine(g, p.text);
        announcement(g, " TOUCHDOWN!!!");
        s.secondsLeft += p.seconds;
        runClock(g);
        s.gameOver = true;
        return;
    }
    s.secondsLeft -= p.seconds;
    const char choice = conversionForm(g, " TOUCHDOWN!!!", mode == 0 ? 0 : mode);
    p.offensiveEntry.assign(1, choice);

    if (choice == 'D') {
        specialTeamsLineup(s, 'F');
        const int kicker = s.side[s.offense].lineup[2];
        const std::string& kname = s.side[s.offense].roster[kicker].name;
        if (g.u(100) <= 95) {
            logText(g, "Extra point good!");
            noteConversion(s, &kname, " kick)");
            addPoints(g, 1);
            addStat(s, s.offense, kicker, stat::ExtraPoints, 1);
        } else if (g.u(20) == 1) {
            logText(g, "Extra point blocked!");
            noteConversion(s, &kname, " kick bkd)");
            addStat(s, s.offense, kicker, stat::ExtraPointsBlocked, 1);
            addStat(s, s.defense, s.side[s.defense].lineup[g.u(11)],
                    stat::ExtraPointsBlockedByDefence, 1);
        } else {
            logText(g, "Extra point missed!");
            noteConversion(s, &kname, " kick NG)");
        }
        addStat(s, s.offense, kicker, stat::ExtraPointAttempts, 1);
    } else {
        if (g.u(100) <= 47) {
            specialTeamsLineup(s, '2');
            int r = g.u(6);
            if (r == 1) r = g.u(6);
            const Side& off = s.side[s.offense];
            const int scorer = off.lineup[std::clamp(off.depth[r], 1, 11)];
            logText(g, "2 point conversion successful!");
            noteConversion(s, &off.roster[scorer].name, " 2 pt)");
            addPoints(g, 2);
            addStat(s, s.offense, scorer, stat::TwoPointConversions, 1);
        } else {
            logText(g, "2 point conversion failed!");
            noteConversion(s, nullptr, "2 pt NG)");
        }
    }
    scoringLine(g, p.text);
    s.secondsLeft += p.seconds;
    runClock(g);
    kickoffAfterScore(g, 30, quarterBefore);
}

}  // namespace engine
