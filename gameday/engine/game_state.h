// The one in-memory record of a game: both sides, the field situation, the
// weather, the values of the play being resolved and the two text logs.
// Sides are indexed 1 (visitor) and 2 (home); players, depth slots and
// line-up places are 1-based as well, element 0 is never used.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

constexpr int kVisitor = 1;
constexpr int kHome = 2;
constexpr int kRosterSize = 50;
constexpr int kPlayerStatCount = 80;  // player statistics 1..80
constexpr int kTeamStatCount = 100;   // team statistics 1..100
constexpr int kNotYet = -999;         // longest-type value before a first play
// Players 1..50 as bits of a mask, bit k for player k.
constexpr uint64_t kAllPlayers = ((uint64_t{1} << kRosterSize) - 1) << 1;

// Statistics index numbers the engine writes (the shared statistics index).
namespace stat {
constexpr int RushAttempts = 1, RushYards = 2, RushTd = 3, LongRush = 4;
constexpr int Receptions = 5, ReceivingYards = 6, ReceivingTd = 7, LongReception = 8;
constexpr int PassAttempts = 9, Completions = 10, InterceptionsThrown = 11;
constexpr int PassingYards = 12, PassingTd = 13, LongPass = 14;
constexpr int TimesSacked = 15, SackYards = 16, SacksMade = 17;
constexpr int Interceptions = 18, InterceptionYards = 19, InterceptionTd = 20,
              LongInterception = 21;
constexpr int Punts = 22, PuntYards = 23, PuntsBlocked = 24, PuntsReturned = 25;
constexpr int PuntReturnYardsAllowed = 26, PuntsFairCaught = 27, PuntTouchbacks = 28;
constexpr int PuntsInside20 = 29, LongPunt = 30;
constexpr int PuntReturns = 31, PuntReturnYards = 32, PuntReturnTd = 33, FairCatches = 34;
constexpr int LongPuntReturn = 35;
constexpr int KickoffReturns = 36, KickoffReturnYards = 37, KickoffReturnTd = 38;
constexpr int LongKickoffReturn = 39;
constexpr int FieldGoals = 40, FieldGoalAttempts = 41;  // 42..51 made/attempted by band
constexpr int FieldGoalsBlocked = 52, LongFieldGoal = 53;
constexpr int ExtraPoints = 54, ExtraPointAttempts = 55, ExtraPointsBlocked = 56;
constexpr int Fumbles = 57, OwnFumblesRecovered = 58, FumbleReturnYards = 59;
constexpr int OpponentFumblesRecovered = 60, FumbleReturnTd = 61, LongFumbleReturn = 62;
constexpr int PuntsBlockedByDefence = 63, FieldGoalsBlockedByDefence = 64;
constexpr int ExtraPointsBlockedByDefence = 65, Safeties = 66, TwoPointConversions = 67;
constexpr int OtherReturnTd = 68, Tackles = 69;
constexpr int BlockedKickReturns = 70, BlockedKickReturnYards = 71;
constexpr int FirstDownsBase = 80;  // 81 rush, 82 pass, 83 penalty (team only)
constexpr int PointsBase = 83;      // 84..87 quarters 1..4, 88 overtime (team only)
constexpr int Penalties = 89, PenaltyYards = 90, PossessionSeconds = 91;
constexpr int ThirdDownConversions = 93, ThirdDownAttempts = 94;
constexpr int FourthDownConversions = 95, FourthDownAttempts = 96;
}  // namespace stat

struct Player {
    std::string position;  // "QB", "FB", ... as in the player record
    std::string name;      // trimmed first name, a blank, trimmed last name
    int years = 0;
    // Rating k at element k, read once from the record's 16 characters: 1..15 the ratings,
    // 16 the last character; a non-digit reads 0. Element 0 is never used.
    std::array<int8_t, 17> ratings{};
    std::string injury;  // quarters still to sit out as decimal text, blank = 0
    // The number the injury text reads as, kept with it by the engine: the depth order reads
    // it for every player at each quarter.
    int quartersOut = 0;
    std::array<int, kPlayerStatCount + 1> stats{};

    bool operator==(const Player&) const = default;
};

// The computer offense's runner weights as running totals, one row per way of weighing, with
// the depth chart they were made from (computer_offense.cpp makes them again when it changes,
// and afresh for each game). Made from the side: they take no part in comparing sides.
struct RunnerWeights {
    std::array<int, 18> depth{};  // depth slots 0..17, where the runners are
    bool turf = false;
    unsigned made = 0;  // bit w: row w is made
    std::array<std::array<int, 10>, 8> totals{};

    bool operator==(const RunnerWeights&) const { return true; }
};

// The returners' weights (2 to the power of the return rating, players 1..50) as running sums,
// then sums no draw reaches, for punt returns (row 0, rating 14) and kick returns (row 1,
// rating 15); ratings are digits, so no sum passes 50 * 2^9 and 16 bits hold them. Kept for the game: both are made at the side's first return (kickoffs.cpp), and the
// coin toss that opens a game forgets those of the last; ratings change only at a game's start.
// Made from the side: they take no part in comparing sides.
struct ReturnerWeights {
    bool made = false;
    std::array<int, 2> total{};
    std::array<std::array<int16_t, 64>, 2> sums{};

    bool operator==(const ReturnerWeights&) const { return true; }
};

struct Side {
    int team = 0;      // league team number
    std::string name;  // display name (nickname, trimmed)
    std::string city;
    std::string coach;
    std::string code;  // 4 characters, first column of event lines
    int offensiveStyle = 0;
    int defensiveStyle = 0;
    // The home field: settings digits 1..4 (surface, temperature, wind and rain classes) and
    // the stadium as the weather shows it, 20 characters.
    std::array<int, 5> homeSettings{};
    std::string stadium;
    // Values of the game; a new game starts them afresh (resetGame).
    int score = 0;
    int timeoutsUsed = 0;
    int windFor = 0;
    int reversesUsed = 0;
    int optionPassesUsed = 0;
    std::array<int, 7> runPlayWeights{};  // plays 11..16 at 1..6
    std::string missedFieldGoals;         // distances of missed field goals
    std::array<Player, kRosterSize + 1> roster{};
    std::array<int, kRosterSize + 1> depth{};  // slot -> player number
    std::array<int, 12> lineup{};              // place -> player number
    std::array<int, kTeamStatCount + 1> stats{};
    // Bit k: player k's statistics may differ from a fresh game's, as addStat and recordLongest
    // write them; a new game resets only these players (most never touch the ball). All are
    // set in a side not started yet, whose statistics are zeros.
    uint64_t statsWritten = ~uint64_t{0};
    // Bit k: player k's injury text was written during this game (a new injury or a quarter
    // sat out); the others still hold the text the game started with.
    uint64_t injuriesWritten = ~uint64_t{0};
    // Bit k may be set while player k sits out quarters (quartersOut > 0); a clear bit means
    // he does not. Set from the roster at the start (moveInjuredDown) and by an injury, kept
    // by the quarter's end, which counts down only these players. All set in a side not
    // started yet.
    uint64_t sittingOut = ~uint64_t{0};
    RunnerWeights runnerWeights;
    ReturnerWeights returnerWeights;

    bool operator==(const Side&) const = default;
};

struct Weather {
    int surface = 0;           // home settings digit 1 (3 = indoor)
    int temperatureClass = 0;  // home settings digits 2..4
    int windClass = 0;
    int precipitationClass = 0;
    int temperature = 70;   // degrees Fahrenheit
    int windLevel = 0;      // 0 none, 1 light, 2 strong
    int precipitation = 0;  // 0 clear, 1 light rain, 2 heavy rain, 3 snow
    std::string windText = "No Wind";
    std::string precipitationText = "Clear";
    std::string stadium;  // 20 characters, untrimmed

    bool operator==(const Weather&) const = default;
};

// Values of the snap being resolved; most are reset at every snap.
struct Play {
    int group = 0;               // 1 run, 2 short pass, 3 long pass, 4 punt, 5 field goal
    int number = 0;              // 1..9
    int runnerCode = 0;          // 1..10
    int formationCode = 0;       // 1..10
    int defensiveFormation = 0;  // 1..7
    int defensivePlay = 0;       // 1..25
    std::string offensiveEntry;
    std::string defensiveEntry;
    int ballCarrier = 0;
    int passer = 0;
    int tackler = 0;
    int sacker = 0;
    int yards = 0;
    int seconds = 0;
    int huddleSeconds = 35;
    int penaltyYards = 0;
    bool counts = true;
    bool penaltyAccepted = false;
    bool fumble = false;
    bool touchdown = false;
    bool safety = false;
    int fumbleChance = 0;
    int firstDownKind = 0;  // 1 rush, 2 pass, 3 penalty; 0 or -1 none
    int downAtSnap = 0;
    int conversionMode = 0;  // statistic credited for a touchdown on this play
    bool kick = false;       // kicking play: no first downs counted
    bool kickPlay = false;   // kickoff, punt or field goal: general fouls off
    bool newSeries = false;
    bool firstDownClock = false;
    std::string text;
    // What the checks of a play read of its text: kept with the text, and all that is kept of
    // it in a game without texts.
    enum class Mark : uint8_t { Other, NoPlay, KickingPenalty };
    Mark textMark = Mark::Other;
    int depth = 0;  // pass depth 1..5
    int runType = 0;

    bool operator==(const Play&) const = default;
};

struct GameState {
    std::array<Side, 3> side{};
    int offense = kVisitor;
    int defense = kHome;

    int quarter = 1;
    int secondsLeft = 900;
    int down = 1;
    int yardsToGo = 10;
    int ballOn = 35;
    int yardsToGoal = 0;
    bool kickoffPending = true;
    bool gameOver = false;
    bool overtime = false;
    bool overtimeClosed = false;  // a score was recorded in overtime
    int gameType = 0;             // 0 regular season, 1 playoff, 2 championship
    bool exhibition = false;
    int week = 1;
    int coachControl = 3;  // 0 humans, 1 computer visitor, 2 computer home, 3 both
    int possessionAtSnap = kVisitor;
    std::string leagueTitle;

    Weather weather;
    int fumbleRange = 1300;
    int lastWeatherFactor = 0;

    Play play;

    // Free kicks, punts and field goals.
    char kickType = 'D';
    int kickSpot = 30;
    int kickDistance = 0;
    int openingReceiver = 0;
    int kicker = 0;
    int puntDefense = 1;
    int punter = 0;
    int puntDistance = 0;
    int blockSide = 1;
    int fieldGoalDistance = 0;
    bool partialBlock = false;

    std::vector<std::string> events;   // game event lines
    std::vector<std::string> scoring;  // scoring summary lines
    bool eventLineOpen = false;
    bool keepEvents = true;  // false: event lines, play texts and scoring lines are skipped
    // Event lines of the previous game, emptied and kept for their buffers: a game writes
    // some 170 lines, and allocating each anew cost a tenth of a computer game's time.
    std::vector<std::string> spareLines;

    bool abandoned = false;  // END was typed: nothing is to be saved

    bool operator==(const GameState&) const = default;
};

// Small access routines every part of the engine shares.

// Rating k (1..15) of a player. Speed and kicking play one better on artificial turf.
// Speed and kicking are bits of a mask, so a rating picked at run time needs no test of which.
inline int rating(const GameState& g, int side, int player, int k) {
    constexpr unsigned kTurfRatings = 1u << 3 | 1u << 13;
    if (k < 1 || k > 16) return 0;
    const bool turf = g.weather.surface == 2 || g.weather.surface == 3;
    return g.side[side].roster[player].ratings[k] + static_cast<int>((kTurfRatings >> k) & turf);
}
// The player's position is `code` ("QB", "LB", ...), compared without regard to case.
// The codes are capital letters: clearing the lower-case bit matches a letter in either case
// and nothing else, and both letters are tested at once (the positions a play meets are mixed,
// and a test per letter mispredicted).
inline bool positionIs(const GameState& g, int side, int player, const char (&code)[3]) {
    const std::string& p = g.side[side].roster[player].position;
    if (p.size() != 2) return false;
    return ((p[0] & 0xDF) == code[0]) & ((p[1] & 0xDF) == code[1]);
}
// Quarters still to sit out, read from the injury text: leading blanks, an optional sign,
// digits; anything else ends the number.
inline int injuryQuarters(const Player& p) {
    const std::string& t = p.injury;
    size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    const bool negative = i < t.size() && t[i] == '-';
    if (negative || (i < t.size() && t[i] == '+')) ++i;
    int v = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) v = 10 * v + (t[i] - '0');
    return negative ? -v : v;
}
// The injury text as the record holds it, and the number it reads as.
inline void setInjuryText(Player& p, std::string_view text) {
    p.injury.assign(text);
    p.quartersOut = injuryQuarters(p);
}
// Adds to the team's statistic and, for a player 1..50, to his (players keep 1..80).
inline void addStat(GameState& g, int side, int player, int index, int amount) {
    Side& s = g.side[side];
    if (player >= 1 && player <= kRosterSize && index <= kPlayerStatCount) {
        s.roster[player].stats[index] += amount;
        s.statsWritten |= uint64_t{1} << player;
    }
    s.stats[index] += amount;
}
inline void recordLongest(GameState& g, int side, int player, int index, int value) {
    Side& s = g.side[side];
    if (player >= 1 && player <= kRosterSize) {
        int& p = s.roster[player].stats[index];
        p = std::max(p, value);
        s.statsWritten |= uint64_t{1} << player;
    }
    s.stats[index] = std::max(s.stats[index], value);
}
void exchangeSides(GameState& g);  // offense and defense change; ball on is left to the caller
void startNewSeries(GameState& g);
void keepInField(GameState& g);
// The values of a play back to a snap's start. Inline: some 260 times a game.
inline void resetPlay(GameState& g) {
    Play& p = g.play;
    p.group = 0;
    p.huddleSeconds = 35;
    p.fumble = false;
    p.fumbleChance = 0;
    p.penaltyAccepted = false;
    p.counts = true;
    p.penaltyYards = 0;
    p.touchdown = false;
    p.kickPlay = false;
    g.possessionAtSnap = g.offense;
    p.downAtSnap = 0;
    p.firstDownKind = 0;
    p.newSeries = false;
    p.kick = false;
    p.tackler = 0;
}
int lineupPlayer(const GameState& g, int side, int place);

}  // namespace engine
