/*
 * Keeps which week the game-choice display shows and rebuilds its view from the league schedule on
 * every move. openWeekDisplay starts a run, displayWeek rebuilds the view and, while auto advance
 * is on, walks forward past weeks without a selectable game, and the prior and future steps move
 * one week before calling displayWeek.
 */
#include "gameday/season/week_display.h"

#include <algorithm>

#include "gameday/season/postseason.h"

namespace season {

namespace {

void showWeek(const SeasonLeague& lg, WeekDisplay& display) {
    const leaguefiles::League& l = lg.league;
    display.view = weekView(l.title, l.season, display.week, l.weeks, l.teams,
                            readWeek(lg, display.week), display.names);
}

}  // namespace

std::optional<WeekDisplay> openWeekDisplay(SeasonLeague& lg, const ShowMessage& show,
                                           leaguefiles::Random& random) {
    if (lg.league.state == 2) {
        show("The season is complete!", lg.league.title);
        return std::nullopt;
    }
    WeekDisplay display;
    // Any other nonzero state starts at the last regular-season week, from which displayWeek moves
    // on into the postseason.
    display.week = lg.league.state != 0 ? lg.league.weeks : 1;
    display.names = readTeamNames(lg);
    displayWeek(lg, display, show, random);
    return display;
}

void displayWeek(SeasonLeague& lg, WeekDisplay& display, const ShowMessage& show,
                 leaguefiles::Random& random) {
    for (;;) {
        showWeek(lg, display);
        if (nextGameSlot(display.view) != 0 || !display.autoAdvance) return;
        ++display.week;
        // Each week past the regular season is set up by postseasonStep first; a false result ends
        // the walk without showing that week.
        if (display.week > lg.league.weeks && !postseasonStep(lg, display, show, random)) return;
    }
}

void showPriorWeek(SeasonLeague& lg, WeekDisplay& display, const ShowMessage& show,
                   leaguefiles::Random& random) {
    if (display.week < 1) return;
    display.week = std::max(display.week - 1, 1);
    // Auto advance is turned off so the walk does not carry the display past the week the user
    // stepped to.
    display.autoAdvance = false;
    displayWeek(lg, display, show, random);
}

void showFutureWeek(SeasonLeague& lg, WeekDisplay& display, const ShowMessage& show,
                    leaguefiles::Random& random) {
    if (display.week >= lg.league.weeks) return;
    ++display.week;
    display.autoAdvance = false;
    displayWeek(lg, display, show, random);
}

bool weekButtonsShown(const SeasonLeague& lg, const WeekDisplay& display) {
    return display.week <= lg.league.weeks;
}

}  // namespace season
