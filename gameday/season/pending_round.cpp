/*
 * Both functions place a week within the postseason through its offset past the league's W
 * regular-season weeks, checked against the shape for the team count.
 */
#include "gameday/season/pending_round.h"

#include "gameday/season/postseason_shape.h"
#include "gameday/season/week_display.h"

namespace season {

int postseasonGameType(const SeasonLeague& lg, int week) {
    const PostseasonShape shape = postseasonShape(lg.league.teams);
    const int offset = week - lg.league.weeks;
    // Only a round whose offset is the shape's championshipOffset is the championship; every other
    // week gives PlayoffGame.
    return isRound(shape, offset) && offset == shape.championshipOffset ? ChampionshipGame
                                                                        : PlayoffGame;
}

std::optional<RoundPlan> pendingRound(const SeasonLeague& lg, int week,
                                      leaguefiles::Random& random) {
    const PostseasonShape shape = postseasonShape(lg.league.teams);
    const int offset = week - lg.league.weeks;
    // A first game record whose status is not '-' means the round is already set up.
    if (!isRound(shape, offset) ||
        readScheduleRecord(lg, leaguefiles::scheduleRecordNumber(week, 1, lg.league.teams))
                .status() != '-')
        return std::nullopt;
    std::vector<leaguefiles::ScheduleRecord> previous;
    // The first round reads no earlier week, so planRound gets an empty list.
    if (offset > 1) previous = readWeek(lg, week - 1);
    return planRound(standingsOf(lg, lg.teams), offset, previous, random);
}

}  // namespace season
