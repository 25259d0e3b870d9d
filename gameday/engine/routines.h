// The routines of one game, shared by the parts of the engine. Every routine
// works on the one game state through Game; nothing passes between plays
// except through that state. Tests call single routines with planned draws.
#pragma once

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <string>
#include <string_view>

#include "gameday/engine/game_state.h"
#include "gameday/engine/seam.h"
#include "gameday/engine/tables.h"
#include "leaguefiles/random.h"

namespace engine {

struct Game {
    GameState& s;
    const Tables& t;
    leaguefiles::Random& rnd;
    Seam& seam;
    int u(int n) { return rnd.uniform(n); }
};

// Raised when END is typed: the game stops at once and nothing is saved.
struct GameAbandoned {};

inline bool computerCoaches(const GameState& s, int side) {
    return s.coachControl == 3 || s.coachControl == side;
}
inline int sign(int v) { return (v > 0) - (v < 0); }
inline int pow2(int exp) { return exp <= 0 ? 1 : 1 << exp; }
// round_half_even(whole + n / d) for a divisor d > 0, worked in integers: play seconds are
// made so at almost every snap, and the decimal form's test of the half mispredicted. The
// same value: a fraction r / d is either exactly a half or at least 1 / (2d) from one.
inline int roundedSum(int whole, int n, int d) {
    int q = n / d, r = n % d;
    const int below = r < 0;  // floor division
    q -= below;
    r += d & -below;
    const int t = whole + q;
    return t + ((2 * r > d) | ((2 * r == d) & (t & 1)));
}

// Texts and logs. A text of several parts is put together in the event line itself.

// Words, a number and words as one part of a play text. The number is written only when the
// text is: a game without texts makes one at almost every snap and keeps none of them.
// signPlaced: a number not below 0 gets a leading blank, as signPlace() writes it.
class NumberText {
public:
    NumberText(std::string_view before, int value, std::string_view after, bool signPlaced = false)
        : before_(before), after_(after), value_(value), signPlaced_(signPlaced) {}
    // The text, put together on the stack: a number as a string of its own, joined as
    // three parts, was a large share of a play's time.
    explicit operator std::string_view() const {
        char* p = put(text_, before_);
        *p = ' ';  // kept only when sign-placed and not below 0: no branch on the sign
        p += signPlaced_ & (value_ >= 0);
        p = std::to_chars(p, p + 11, value_).ptr;
        return {text_, static_cast<size_t>(put(p, after_) - text_)};
    }

private:
    // Words are cut at kWords characters (no text comes near it): the buffer holds both
    // with a blank and any number.
    static constexpr size_t kWords = 40;
    static char* put(char* p, std::string_view words) {
        words = words.substr(0, kWords);
        return std::copy(words.begin(), words.end(), p);
    }
    std::string_view before_, after_;
    int value_;
    bool signPlaced_;
    mutable char text_[2 * kWords + 12];
};

// One part of a text: words, or a NumberText.
class TextPart {
public:
    TextPart(std::string_view words) : words_(words) {}
    TextPart(const std::string& words) : words_(words) {}
    TextPart(const char* words) : words_(words) {}
    TextPart(const NumberText& number) : number_(&number) {}
    std::string_view text() const { return number_ ? std::string_view(*number_) : words_; }

private:
    std::string_view words_;
    const NumberText* number_ = nullptr;
};

// The writing of texts, for a game that keeps them.
void writeLogText(Game& g, std::initializer_list<TextPart> parts);
void writeSayText(Game& g, std::initializer_list<TextPart> parts);

// Print a play text (logText), or print it and make it the play text (sayText), from one or
// more parts: words, or a NumberText. Inline, and the parts are taken as they are and made a
// list only when texts are kept: a game without them makes one at almost every snap and skips
// it at once.
inline bool skipText(Game& g) {
    if (g.s.keepEvents) return false;
    g.s.eventLineOpen = true;
    return true;
}
template <class... Parts>
void logText(Game& g, const Parts&... parts) {
    if (!skipText(g)) writeLogText(g, {TextPart(parts)...});
}
template <class... Parts>
void sayText(Game& g, const Parts&... parts) {
    g.s.play.textMark = Play::Mark::Other;
    if (!skipText(g)) writeSayText(g, {TextPart(parts)...});
}
// The same with the parts in braces.
inline void logText(Game& g, std::initializer_list<TextPart> parts) {
    if (!skipText(g)) writeLogText(g, parts);
}
inline void sayText(Game& g, std::initializer_list<TextPart> parts) {
    g.s.play.textMark = Play::Mark::Other;
    if (!skipText(g)) writeSayText(g, parts);
}
void scoringLine(Game& g, std::string_view text);
// Shows the scoreboard, rain in the cold turned to snow first. Inline: a game refreshes some
// 500 times, and one nobody watches (no texts kept) only turns the rain.
inline void refresh(Game& g) {
    Weather& w = g.s.weather;
    if (w.precipitation > 0 && w.temperature <= 32) [[unlikely]] {
        w.precipitation = 3;
        w.precipitationText = "Snow";
    }
    if (g.s.keepEvents) g.seam.refreshScoreboard(g.s);
}
// The calls of both sides opening a snap's event line. Inline: a game without texts skips
// it at every snap.
void writeEventLineWithCalls(Game& g);
inline void startEventLineWithCalls(Game& g) {
    if (!skipText(g)) writeEventLineWithCalls(g);
}
std::string conversionCaption(const GameState& s);

// Draw helpers over the state.
int weatherFactor(Game& g);
inline int luck(Game& g, int side, int player, int k, int n = 5) {
    return sign(rating(g.s, side, player, k) - g.u(n));
}
int returnLookup(Game& g, const Cumulative& table, int side, int player, int k);
int ownReturnYards(Game& g);    // the own-return / loose-ball table
int looseBallAdvance(Game& g);  // own-return table, kept in the field
int opponentReturnYards(Game& g, int range);
int blockedKickReturn(Game& g);
// The defence picks up a blocked kick ("FG" or "punt") behind the line and runs it back.
void returnBlockedKick(Game& g, int blocker, int loss, const char* kick);
// The matchup of the two calls from the table. Inline: every run and pass reads it.
inline int matchup(const Game& g) {
    const Play& p = g.s.play;
    const int row = 9 * (p.group - 1) + p.number;
    // Calls outside the table read its unused corner, always 0; chosen, not branched to.
    const bool known = (row >= 1) & (row <= 27) & (p.defensivePlay >= 1) & (p.defensivePlay <= 25);
    return g.t.matchup[known ? row : 0][known ? p.defensivePlay : 0];
}

// Calls. The computer's entries are written into the play's own strings, which keep their
// buffers from snap to snap: a returned string was copied there at every snap.
// The computer also returns its call as numbers, applied as they are: reading them back from
// the entry it had just written cost more than the rest of the call. In a game without texts
// (keepEvents false) only a kick's entry ("PU", "FG") is written: nothing else reads them.
// An offensive call's four digits: group, play, runner, formation; group 0 for none (a kick).
struct OffensiveCode {
    int group = 0, number = 0, runner = 0, formation = 0;
};
// A defensive call: formation 1..7 and play 1..25.
struct DefensiveCode {
    int formation = 0, play = 0;
};
void offensiveCall(Game& g);
OffensiveCode computerOffensiveEntry(Game& g, std::string& entry);
bool applyOffensiveCall(Game& g, const std::string& entry);
bool applyOffensiveCode(Game& g, const OffensiveCode& c);  // digits 0..9
// Line-up place of runner 0..9 in formation 0..9 whose descriptor is `desc` (its backs and
// wide receivers the digits at 1 and 3); 0 where the runner has no place in the formation.
int runnerPlace(const std::string& desc, int runner, int formation);
void defensiveCall(Game& g);
DefensiveCode computerDefensiveEntry(Game& g, std::string& entry);
bool applyDefensiveCall(Game& g, const std::string& entry);
bool applyDefensiveCode(Game& g, const DefensiveCode& c);
void specialTeamsLineup(GameState& s, char variant);  // 'K' kickoff, 'P' punt, 'F' kick, '2'
// At a game's start: each run play weighed 5, and no runner weights kept from another game.
void fillRunPlayWeights(GameState& s);
bool isCommonCommand(const std::string& entry);  // CONTROL SUB STAT LOG END, typed by either side
void handleCommonCommand(Game& g, const std::string& entry, int side);
// A typed entry as the calls read it: letters in capitals.
std::string typedEntry(std::string entry);
// An entry set a character at a time; an assignment went through the library's copy of
// any length, whose branches mispredicted on entries of two to four characters.
inline void setEntry(std::string& entry, std::initializer_list<char> chars) {
    entry.clear();
    for (const char c : chars) entry.push_back(c);
}

// Plays.
void runYardage(Game& g);
int runGain(Game& g, const TablePair& pair, int runType, int m);
const TablePair& runTables(const Game& g, int runType);
void runOutcome(Game& g);
int runSeconds(Game& g);  // the play seconds of a run of play.yards
void passPlay(Game& g);
void completion(Game& g);
void incompletePass(Game& g);
void interception(Game& g);
int passRush(Game& g, int receiver);  // sets the sacker, returns -1, 0, +1
// Late in a half a play may end out of bounds, stopping the clock.
void sidelineCheck(Game& g);
// Fumble, touchdown or safety after a gain. Inline: every run and catch makes it, and the
// sideline check it leads to is made only late in a half.
inline void ballSecurityCheck(Game& g) {
    GameState& s = g.s;
    Play& p = s.play;
    p.fumble = false;
    p.safety = false;
    if (s.ballOn + p.yards < 100) p.fumble = g.u(s.fumbleRange) < p.fumbleChance;
    p.touchdown = s.ballOn + p.yards >= 100;
    p.safety = s.ballOn + p.yards <= 0 && !p.fumble;
    if (p.fumble || p.touchdown || p.safety) return;
    // The last five minutes of a half, tested as one condition.
    if (((s.quarter == 2) | (s.quarter >= 4)) & (s.secondsLeft <= 300)) sidelineCheck(g);
}
void fumble(Game& g, int kind);
void safety(Game& g);
void addPoints(Game& g, int points);
// Fouls: `list` holds two-digit codes, each followed by a point; an empty list stands for
// the general fouls of a scrimmage play, called on one play in 30. foul() draws one code
// and enforces it. penalty() is inline: most plays draw no foul, and the check costs less
// than a call.
void foul(Game& g, std::string_view list);
inline void penalty(Game& g, std::string_view list) {
    if (g.s.play.kickPlay) return;
    if (list.empty() && g.u(30) != 1) return;
    foul(g, list);
}
bool computerAcceptsPenalty(const GameState& s, bool defenseDecides, int y);

// Down, distance and clock.
// A run or pass is snapped: third and fourth down attempts, the huddle, the event line.
void startScrimmagePlay(Game& g, int huddleSeconds);
void downAndDistance(Game& g);
void firstDownBookkeeping(Game& g, bool print);
void runClock(Game& g);  // runs play.seconds, then sets it 0
void timeouts(Game& g, int& s, int& h);
// The rarer parts of the clock, kept out of runClock (see clock.cpp).
void endOfQuarter(Game& g);
void lateInHalfClock(Game& g, int L, int& sec, int& h);  // timeouts, two-minute warning

// Injuries and depth.
void injuryCheck(Game& g);
void injuryAfterPlay(Game& g);  // the check's draw said a play hurt someone
// At the end of a quarter: the injury countdown, the depth charts back in roster order and the
// injured moved down, in one pass over each roster.
void injuriesAtQuarterEnd(GameState& s);
void injuryCountdown(GameState& s);
void resetDepthCharts(GameState& s);
void moveInjuredDown(GameState& s);

// Kicks and scores.
void coinToss(Game& g);
void kickoff(Game& g, int spot);
void touchback(Game& g);
void punt(Game& g);
// A returner drawn by 2 to the power of the return rating k, 14 (punt returns) or 15 (kick
// returns); with no rated player, fallbackBase + uniform 1..fallbackRange. The weights are kept
// for the game; forgetReturners() drops them (the coin toss opening a game calls it).
int chooseReturner(Game& g, int sideNo, int k, int fallbackBase, int fallbackRange);
void forgetReturners(GameState& s);
// Fakes of punts and field goals. kind: 1 pass completed, 2 incomplete,
// 3 intercepted, 4 run by `carrier`, 5 `carrier` tackled behind the line.
void fakeKick(Game& g, int kind, int carrier, int extraSeconds);
// Roughing the kicker (15 yards and a first down) or running into him (5 yards; always
// beyond the 30, else when uniform 1..100 is below `limit`), charged to the defence.
void foulOnKicker(Game& g, int limit);
void fieldGoal(Game& g);
void touchdown(Game& g);
// The Extrapt form: a conversion choice ('D' or 'S') after a touchdown, or
// with conversion mode 0 an announcement with only the "Kickoff" button. Its label is the
// name of the side with the ball followed by `what` (" TOUCHDOWN!!!").
char conversionForm(Game& g, std::string_view what, int mode);
void announcement(Game& g, std::string_view what);
void kickoffAfterScore(Game& g, int spot, int quarterBefore);

// The snap loop.
void gameLoop(Game& g);
bool deadBallFoulPossible(const GameState& s);
std::string finalMessage(const GameState& s);

}  // namespace engine
