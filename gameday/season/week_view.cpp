/*
 * Turns a league's title, week and schedule records into the texts of the week display. weekView
 * builds the caption and heading, then one GameLine per record in record order, and nextGameSlot
 * reads back the first selectable line as a one-based slot. Numbers go through withSignPlace,
 * which the tests show leaving a space before a non-negative value.
 */
#include "gameday/season/week_view.h"

#include "gameday/season/postseason_shape.h"

namespace season {

std::string pickteamCaption(const std::string& title, int season) {
    return title + " Season #" + withSignPlace(season);
}

std::string weekHeading(int week, int weeks, int teams) {
    if (week <= weeks) return "WEEK " + withSignPlace(week);
    // Weeks past the regular season are rounds counted from 1, so week 17 of 16 is round 1, and
    // the name also depends on the team count.
    return roundName(teams, week - weeks);
}

namespace {

std::string resultText(const leaguefiles::ScheduleRecord& r, const TeamNames& names) {
    const bool homeWon = r.homeScore() >= r.visitorScore();  // a tie lists the home team first
    const int winner = homeWon ? r.home() : r.visitor();
    const int loser = homeWon ? r.visitor() : r.home();
    const int winnerScore = homeWon ? r.homeScore() : r.visitorScore();
    const int loserScore = homeWon ? r.visitorScore() : r.homeScore();
    return names.at(winner) + " " + withSignPlace(winnerScore) + " " + names.at(loser) + " " +
           withSignPlace(loserScore);
}

// " (OT)" after one overtime period, " (OT2)" after two, and so on.
std::string overtimeMark(const leaguefiles::ScheduleRecord& r) {
    const int p = leaguefiles::periods(r);
    // Regulation counts as four periods, so p - 4 is the number of overtimes, and the number is
    // left out only when it is one.
    if (p <= 4) return "";
    return " (OT" + (p > 5 ? std::to_string(p - 4) : std::string()) + ")";
}

}  // namespace

GameLine gameLine(const leaguefiles::ScheduleRecord& r, const TeamNames& names) {
    // An unplayed slot is selectable only when both teams are set; otherwise it is an empty line.
    if (r.status() == '-') {
        if (r.visitor() != 0 && r.home() != 0)
            return {names.at(r.visitor()) + " at " + names.at(r.home()), true};
        return {};
    }
    std::string text;
    // For any other status a missing visitor marks the home team's bye and a missing home team
    // shows "----"; the overtime mark is appended in every case.
    if (r.visitor() == 0 && r.home() == 0)
        text = "";
    else if (r.visitor() == 0)
        text = names.at(r.home()) + "  BYE";
    else if (r.home() == 0)
        text = "----";
    else
        text = resultText(r, names);
    return {text + overtimeMark(r), false};
}

WeekView weekView(const std::string& title, int season, int week, int weeks, int teams,
                  std::span<const leaguefiles::ScheduleRecord> records, const TeamNames& names) {
    WeekView view{pickteamCaption(title, season), weekHeading(week, weeks, teams), {}};
    for (const leaguefiles::ScheduleRecord& r : records) view.lines.push_back(gameLine(r, names));
    return view;
}

int nextGameSlot(const WeekView& view) {
    for (size_t i = 0; i < view.lines.size(); ++i)
        if (view.lines[i].selectable) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace season
