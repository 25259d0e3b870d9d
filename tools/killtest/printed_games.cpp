/*
 * Turns simseason's printed output and the league's schedule into the same game lines and counts
 * them, so the kill test can tell whether each game simseason claimed was saved. addPrintedGames
 * gathers lines from output, scheduledGames rebuilds lines from played schedule records with
 * simseason's own gameLine, and comparePrinted matches the two counts.
 */
#include "tools/killtest/printed_games.h"

#include "gameday/season/season_league.h"
#include "leaguefiles/record_file.h"
#include "tools/simseason/season_report.h"

namespace killtest {

void addPrintedGames(const std::string& output, GameLines& printed) {
    size_t start = 0;
    // Only text ended by a newline is examined, so a last line cut short by the kill never counts;
    // repeated lines each add one.
    for (size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = output.substr(start, end - start);
        if (line.rfind("Week ", 0) == 0) ++printed[line];
    }
}

GameLines scheduledGames(const std::filesystem::path& dir) {
    const season::SeasonLeague lg = season::openSeasonLeague(dir);
    const season::TeamNames names = season::readTeamNames(lg);
    const auto schedule = leaguefiles::readAll<leaguefiles::ScheduleRecord>(lg.file("sch"));
    const int slots = lg.league.teams / 2;
    GameLines games;
    for (size_t k = 0; k < schedule.size(); ++k) {
        const leaguefiles::ScheduleRecord& r = schedule[k];
        if (!leaguefiles::isPlayedGame(r)) continue;
        // Records run week by week, teams/2 slots each: with 32 teams there are 16 slots, so index
        // 20 falls in week 20/16+1 = 2.
        const int week = static_cast<int>(k) / slots + 1;
        // Overtime began for any count but 4: a count of 10 or more keeps its first digit.
        const bool overtime = leaguefiles::periods(r) != 4;
        ++games[simseason::gameLine(names.at(static_cast<size_t>(r.visitor())),
                                    names.at(static_cast<size_t>(r.home())), week, r.visitorScore(),
                                    r.homeScore(), overtime)];
    }
    return games;
}

GameCheck comparePrinted(const GameLines& printed, const GameLines& scheduled) {
    GameCheck check;
    for (const auto& [line, count] : printed) {
        check.printed += count;
        const auto it = scheduled.find(line);
        // Lost means missing, or held fewer times than printed; scheduled games never printed are
        // not findings.
        if (it == scheduled.end() || it->second < count) check.lost.push_back(line);
    }
    return check;
}

}  // namespace killtest
