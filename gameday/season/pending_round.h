#pragma once
// The postseason round a week holds and has not set up yet, planned from the league as held
// in memory: what the week display writes when it reaches the week, and what a projection
// of the season applies to its own copy. Kept apart from postseason.h, which window code
// includes, since a round plan's member "slots" is a word Qt takes for itself.
#include <optional>

#include "gameday/season/round_setup.h"
#include "gameday/season/season_league.h"
#include "leaguefiles/random.h"

namespace season {

// PlayoffGame, or ChampionshipGame for the week of the championship round.
int postseasonGameType(const SeasonLeague& lg, int week);

// The plan of the round that week `week` (beyond W) holds when it is not set up yet;
// nothing when the week holds no round or is set up.
std::optional<RoundPlan> pendingRound(const SeasonLeague& lg, int week,
                                      leaguefiles::Random& random);

}  // namespace season
