/*
 * Turns a user pick into a GameChoice. A league game is read from the schedule record behind a
 * selectable line of the week display, and chooseNextGame only finds the lowest selectable slot
 * and hands it to chooseGame. An exhibition takes any two numbered teams and a random week.
 * exhibitionOrder gives the order in which the exhibition lists show the teams.
 */
#include "gameday/season/game_choice.h"

#include <utility>

namespace season {

std::optional<GameChoice> chooseGame(const SeasonLeague& lg, const WeekDisplay& display, int slot) {
    const std::vector<GameLine>& lines = display.view.lines;
    // Slots count from 1, so slot k reads lines[k - 1]; an out-of-range or unselectable slot gives
    // nothing.
    if (slot < 1 || slot > static_cast<int>(lines.size()) || !lines[slot - 1].selectable)
        return std::nullopt;
    GameChoice choice;
    // The record number comes from the week, the slot and the league's team count.
    choice.record = leaguefiles::scheduleRecordNumber(display.week, slot, lg.league.teams);
    const leaguefiles::ScheduleRecord r = readScheduleRecord(lg, choice.record);
    // A record with either team number 0 holds no game to play.
    if (r.visitor() == 0 || r.home() == 0) return std::nullopt;
    choice.visitorTeam = r.visitor();
    choice.homeTeam = r.home();
    // The names of the record's teams, not the line split at " at ": a nickname may hold it.
    choice.visitorName = display.names.at(r.visitor());
    choice.homeName = display.names.at(r.home());
    choice.week = display.week;
    choice.gameType = display.gameType;
    return choice;
}

std::optional<GameChoice> chooseNextGame(const SeasonLeague& lg, const WeekDisplay& display) {
    // nextGameSlot returns 0 when no line can be picked.
    const int slot = nextGameSlot(display.view);
    if (slot == 0) return std::nullopt;
    return chooseGame(lg, display, slot);
}

std::vector<int> exhibitionOrder(const std::vector<leaguefiles::TeamRecord>& teams) {
    std::vector<int> order;
    std::vector<std::string> padded;
    // Starts at 1, so element 0 of teams never enters the order.
    for (size_t t = 1; t < teams.size(); ++t) {
        order.push_back(static_cast<int>(t));
        padded.push_back(teams[t].nicknameField());
    }
    // A pairwise exchange sort; it also fixes where teams with equal names end up.
    for (size_t i = 0; i + 1 < order.size(); ++i)
        for (size_t j = i + 1; j < order.size(); ++j)
            if (padded[i] > padded[j]) {
                std::swap(padded[i], padded[j]);
                std::swap(order[i], order[j]);
            }
    return order;
}

std::optional<GameChoice> exhibitionGame(int visitorTeam, int homeTeam, const TeamNames& names,
                                         int weeks, leaguefiles::Random& random) {
    // names[0] is unused, so valid team numbers run from 1 to size - 1; 0 fails this check.
    const int last = static_cast<int>(names.size()) - 1;
    if (visitorTeam < 1 || visitorTeam > last || homeTeam < 1 || homeTeam > last)
        return std::nullopt;
    GameChoice choice;
    choice.visitorTeam = visitorTeam;
    choice.homeTeam = homeTeam;
    choice.visitorName = names[visitorTeam];
    choice.homeName = names[homeTeam];
    choice.week = random.uniform(weeks);
    choice.exhibition = true;
    return choice;
}

}  // namespace season
