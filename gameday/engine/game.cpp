// The start of a game (sides, rosters, weather), the welcome and the choice
// of coaches, the snap loop with its dispatch, and the final message.
#include "gameday/engine/game.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <exception>
#include <iterator>
#include <string>
#include <string_view>

#include "gameday/engine/routines.h"
#include "gameday/engine/texts.h"

namespace engine {
namespace {

std::string trim(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Temperature band by temperature class (1..4, other) and week band.
int temperatureBand(leaguefiles::Random& rnd, int c, int week) {
    const int wb = week >= 1 && week <= 4     ? 0
                   : week <= 8 && week >= 5   ? 1
                   : week >= 9 && week <= 12  ? 2
                   : week >= 13 && week <= 16 ? 3
                                              : 4;
    struct Draw {
        int n, plus;
    };
    static constexpr Draw kTable[5][5] = {{{4, 0}, {3, 1}, {3, 2}, {3, 2}, {2, 3}},
                                          {{4, 0}, {4, 1}, {3, 2}, {2, 3}, {2, 3}},
                                          {{3, 1}, {3, 2}, {4, 3}, {5, 3}, {5, 3}},
                                          {{3, 1}, {4, 2}, {4, 3}, {4, 4}, {5, 4}},
                                          {{3, 1}, {5, 2}, {5, 3}, {5, 4}, {6, 4}}};
    const Draw d = kTable[c >= 1 && c <= 4 ? c - 1 : 4][wb];
    return rnd.uniform(d.n) + d.plus;
}

// The settings name wind and rain classes from 1 (most) to 3 (least): the
// chance of wind or rain falls as the class rises.
int weatherLevel(leaguefiles::Random& rnd, int n, int cls) {
    const int chance = cls >= 1 && cls <= 3 ? 4 - cls : cls;
    if (rnd.uniform(n) > chance) return 0;
    return rnd.uniform(n) <= chance ? 2 : 1;
}

void makeWeather(GameState& g, leaguefiles::Random& rnd) {
    Weather& w = g.weather;
    if (w.surface == 3) {
        w.temperature = 70;
        w.windLevel = 0;
        w.precipitation = 0;
    } else {
        const int band = temperatureBand(rnd, w.temperatureClass, g.week);
        const int base = band >= 1 && band <= 9 ? 100 - 10 * band : 0;
        w.windLevel = weatherLevel(rnd, 8, w.windClass);
        w.precipitation = weatherLevel(rnd, 12, w.precipitationClass);
        w.temperature =
            base + rnd.uniform(12) - (w.windLevel + w.precipitation) * 2 * w.temperatureClass;
        if (w.precipitation > 0 && w.temperature < 33) w.precipitation = 3;
    }
    static const char* const kWind[] = {"No Wind", "Light Wind", "Strong Wind"};
    static const char* const kRain[] = {"Clear", "Light Rain", "Heavy Rain", "Snow"};
    w.windText = kWind[w.windLevel];
    w.precipitationText = kRain[w.precipitation];
    g.side[kVisitor].windFor = w.windLevel;
    g.side[kHome].windFor = -w.windLevel;
    g.fumbleRange = 1300 - 100 * w.precipitation;
}

}  // namespace

bool deadBallFoulPossible(const GameState& s) {
    // Only after a scrimmage call, between the 10s, and not late in the game.
    return s.play.group >= 1 && s.play.group < 4 && s.ballOn >= 11 && s.ballOn <= 89 &&
           (s.quarter <= 3 || s.secondsLeft > 120);
}

namespace {

void snap(Game& g) {
    GameState& s = g.s;
    Play& p = s.play;
    s.eventLineOpen = false;
    refresh(g);
    resetPlay(s);
    if (s.gameOver) return;
    if (s.ballOn >= 100) {
        touchdown(g);
        return;
    }
    if (s.ballOn <= 0) {
        safety(g);
        return;
    }
    offensiveCall(g);
    if (deadBallFoulPossible(s) && g.u(30) == 10) {
        sayText(g, {s.side[s.offense].name, " on Offense - Dead Ball Penalty"});
        p.seconds = 0;
        p.huddleSeconds = 0;
        penalty(g, g.u(100) > 50 ? "02." : "19.18.");
        return;
    }
    if (s.kickoffPending || s.gameOver) return;
    // A game without texts keeps only what the checks read of the play's text.
    if (s.keepEvents)
        p.text = "NO PLAY";
    else
        p.text.clear();
    p.textMark = Play::Mark::NoPlay;
    if (p.group == 1 && p.number <= 8) {
        runYardage(g);
        runOutcome(g);
    } else if (p.group >= 1 && p.group <= 3) {
        passPlay(g);
    } else if (p.group == 4 || p.group == 5) {
        if (p.group == 4)
            punt(g);
        else
            fieldGoal(g);
        if (p.textMark == Play::Mark::KickingPenalty) return;
        if (s.ballOn < 100) s.yardsToGoal = 100 - s.ballOn;
    } else {
        return;
    }
    refresh(g);
    if (s.ballOn >= 100) {
        touchdown(g);
    } else if (s.ballOn > 0) {
        injuryCheck(g);
        downAndDistance(g);
        runClock(g);
    } else {
        safety(g);
    }
}

}  // namespace

std::string finalMessage(const GameState& s) {
    const Side& v = s.side[kVisitor];
    const Side& h = s.side[kHome];
    const Side& first = v.score > h.score ? v : h;
    const Side& second = v.score > h.score ? h : v;
    return "END OF GAME   \r\n" + first.name + "  " + signPlace(first.score) + "\r\n" +
           second.name + "  " + signPlace(second.score);
}

void gameLoop(Game& g) {
    GameState& s = g.s;
    while (!s.gameOver) {
        s.eventLineOpen = false;
        if (s.kickoffPending) {
            coinToss(g);
            kickoff(g, 30);
            s.yardsToGoal = 100 - s.ballOn;
            startNewSeries(s);
            refresh(g);
        }
        while (!s.gameOver && !s.kickoffPending) snap(g);
    }
}

namespace {

// Game statistics before the first play: 0, and kNotYet where the longest of a kind is kept.
template <size_t N>
constexpr std::array<int, N> freshStats() {
    std::array<int, N> stats{};
    for (int i : {stat::LongRush, stat::LongReception, stat::LongPass, stat::LongPuntReturn,
                  stat::LongKickoffReturn, stat::LongFieldGoal, stat::LongFumbleReturn})
        stats[static_cast<size_t>(i)] = kNotYet;
    return stats;
}
constexpr auto kFreshTeamStats = freshStats<kTeamStatCount + 1>();
constexpr auto kFreshPlayerStats = freshStats<kPlayerStatCount + 1>();

// Statistics as a fresh game's. Copied in two halves: each is short enough for the compiler to
// write as a few vector stores, where the whole became a string instruction that is slow to
// start (both teams and some 50 players a game).
template <size_t N>
void setFreshStats(std::array<int, N>& stats, const std::array<int, N>& fresh) {
    constexpr size_t kHalf = N / 2;
    std::memcpy(stats.data(), fresh.data(), kHalf * sizeof(int));
    std::memcpy(stats.data() + kHalf, fresh.data() + kHalf, (N - kHalf) * sizeof(int));
}

// Every value a game changes back to its start; the sides' teams and rosters stay. Strings
// and the event lines keep their buffers from game to game.
void resetGame(GameState& g) {
    for (int sideNo = kVisitor; sideNo <= kHome; ++sideNo) {
        Side& side = g.side[sideNo];
        side.score = 0;
        side.timeoutsUsed = 0;
        side.windFor = 0;
        side.reversesUsed = 0;
        side.optionPassesUsed = 0;
        side.runPlayWeights = {};
        side.missedFieldGoals.clear();
        side.lineup = {};  // the depth charts are set afresh at the start
        setFreshStats(side.stats, kFreshTeamStats);
        for (uint64_t w = side.statsWritten & kAllPlayers; w != 0; w &= w - 1)
            setFreshStats(side.roster[std::countr_zero(w)].stats, kFreshPlayerStats);
        side.statsWritten = 0;
        side.injuriesWritten = 0;
    }
    g.offense = kVisitor;
    g.defense = kHome;
    g.quarter = 1;
    g.secondsLeft = 900;
    g.down = 1;
    g.yardsToGo = 10;
    g.ballOn = 35;
    g.yardsToGoal = 0;
    g.kickoffPending = true;
    g.gameOver = false;
    g.overtime = false;
    g.overtimeClosed = false;
    g.coachControl = 3;
    g.possessionAtSnap = kVisitor;
    g.weather = {};
    g.fumbleRange = 1300;
    g.lastWeatherFactor = 0;
    g.play = {};
    g.kickType = 'D';
    g.kickSpot = 30;
    g.kickDistance = 0;
    g.openingReceiver = 0;
    g.kicker = 0;
    g.puntDefense = 1;
    g.punter = 0;
    g.puntDistance = 0;
    g.blockSide = 1;
    g.fieldGoalDistance = 0;
    g.partialBlock = false;
    std::move(g.events.begin(), g.events.end(), std::back_inserter(g.spareLines));
    g.events.clear();
    g.events.reserve(200);
    g.scoring.clear();
    g.scoring.reserve(32);
    g.eventLineOpen = false;
    g.abandoned = false;
}

void setPlayer(Player& p, const leaguefiles::PlayerRecord& r) {
    p.position.assign(r.positionView());
    r.putDisplayName(p.name);
    p.years = r.years();
    // Through local copies, so the sixteen are converted at once.
    uint8_t text[16], digits[16];
    std::memcpy(text, r.ratingsText().data(), 16);
    for (int k = 0; k < 16; ++k) {
        const auto d = static_cast<uint8_t>(text[k] - '0');
        digits[k] = static_cast<uint8_t>((d <= 9) * d);
    }
    std::memcpy(p.ratings.data() + 1, digits, 16);
    setInjuryText(p, r.injuryView());
}

// A position or injury text, copied only where it differs: positions lie alike in every
// roster and most injury texts are blank, and a copy is a call. Their usual lengths, two and
// four, are compared as one word.
void copyShortText(std::string& to, const std::string& from) {
    const size_t n = from.size();
    if (to.size() == n && ((n == 2 && std::memcmp(to.data(), from.data(), 2) == 0) ||
                           (n == 4 && std::memcmp(to.data(), from.data(), 4) == 0)))
        return;
    to = from;
}

// The team's part of a side, as setTeam sets it, from a side prepared beforehand.
void copyTeam(Side& to, const Side& from) {
    to.team = from.team;
    to.name = from.name;
    to.city = from.city;
    to.coach = from.coach;
    to.code = from.code;
    to.offensiveStyle = from.offensiveStyle;
    to.defensiveStyle = from.defensiveStyle;
    to.homeSettings = from.homeSettings;
    to.stadium = from.stadium;
    for (int i = 1; i <= kRosterSize; ++i) {
        Player& p = to.roster[i];
        const Player& q = from.roster[i];
        copyShortText(p.position, q.position);
        p.name = q.name;
        p.years = q.years;
        p.ratings = q.ratings;
        copyShortText(p.injury, q.injury);
        p.quartersOut = q.quartersOut;
    }
}

}  // namespace

void setTeam(Side& side, int team, const leaguefiles::TeamRecord& t, const std::string& displayName,
             std::span<const leaguefiles::PlayerRecord> players) {
    side.team = team;
    side.name = trim(displayName.empty() ? t.nickname() : displayName);
    side.city = trim(t.city());
    side.coach = trim(t.coach());
    side.code = t.code();
    side.code.resize(4, ' ');
    side.offensiveStyle = t.setting(5);
    side.defensiveStyle = t.setting(6);
    for (int k = 1; k <= 4; ++k) side.homeSettings[static_cast<size_t>(k)] = t.setting(k);
    side.stadium = t.stadium();
    side.stadium.resize(20, ' ');
    for (int i = 1; i <= kRosterSize; ++i)
        setPlayer(side.roster[i], players[static_cast<size_t>(i - 1)]);
}

void startGame(GameState& g, const GameSetup& setup, leaguefiles::Random& rnd) {
    resetGame(g);
    g.gameType = setup.gameType;
    g.exhibition = setup.exhibition;
    g.week = setup.week;
    g.leagueTitle = setup.leagueTitle;
    g.keepEvents = setup.keepEvents;
    for (int sideNo = kVisitor; sideNo <= kHome; ++sideNo) {
        if (const Side* prepared = setup.prepared[sideNo])
            copyTeam(g.side[sideNo], *prepared);
        else
            setTeam(g.side[sideNo], setup.teamNumber[sideNo], setup.team[sideNo],
                    setup.displayName[sideNo], setup.players[sideNo]);
    }
    const Side& home = g.side[kHome];
    g.weather.surface = home.homeSettings[1];
    g.weather.temperatureClass = home.homeSettings[2];
    g.weather.windClass = home.homeSettings[3];
    g.weather.precipitationClass = home.homeSettings[4];
    g.weather.stadium = home.stadium;
    resetDepthCharts(g);
    moveInjuredDown(g);
    makeWeather(g, rnd);
    g.lastWeatherFactor = 2 * g.weather.temperatureClass;
}

GameEnd playGame(GameState& s, const Tables& t, leaguefiles::Random& rnd, Seam& seam) {
    Game g{s, t, rnd, seam};
    const Side& v = s.side[kVisitor];
    const Side& h = s.side[kHome];
    if (s.keepEvents) {
        const std::string text = h.coach + " of the " + h.city + " " + h.name + "\r\n" +
                                 " welcomes " + "\r\n" + v.coach + " of the " + v.city + " " +
                                 v.name + "\r\n" + " to " + trim(s.weather.stadium) + ".\r\n" +
                                 "Today's Weather: " + s.weather.precipitationText + ", " +
                                 s.weather.windText + ".\r\n" +
                                 "Temperature: " + std::to_string(s.weather.temperature) + "\xB0 F";
        seam.welcome(s, "KRO Scoreboard - " + v.city + " at " + h.city, text);
        seam.clearPlayText(s);
    }
    refresh(g);
    try {
        s.coachControl = seam.selectCoaches(s);
        fillRunPlayWeights(s);
        gameLoop(g);
    } catch (const GameAbandoned&) {
        return GameEnd::Abandoned;
    } catch (const std::exception& e) {
        seam.message(e.what(), "KRO");
    }
    if (s.keepEvents) seam.message(finalMessage(s), "KRO");
    return GameEnd::Finished;
}

GameEnd playGame(GameState& g, const GameSetup& setup, const Tables& t, leaguefiles::Random& rnd,
                 Seam& seam) {
    startGame(g, setup, rnd);
    return playGame(g, t, rnd, seam);
}

}  // namespace engine
