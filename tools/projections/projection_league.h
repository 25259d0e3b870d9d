#pragma once
// The league a projection starts from, read once: the season league (teams with their
// season totals, the schedule with every result so far) and every roster with its injuries.
#include <array>
#include <filesystem>
#include <vector>

#include "gameday/engine/game_state.h"
#include "gameday/season/postseason_shape.h"
#include "gameday/season/season_league.h"
#include "gameday/season/tiebreakers.h"

namespace projections {

struct ProjectionLeague {
    season::SeasonLeague lg;
    season::PostseasonShape shape;
    // Team t's side at t as its games start it (names, home field, roster with its injuries),
    // read from the records once.
    std::vector<engine::Side> sides;
    // Each conference's seeds when the league is past its first postseason set-up; the
    // runs then keep these division winners.
    std::array<season::Group, 3> seeds;
};

// Reads the league in `dir` with no change landing in between. leaguefiles::FileError when a file
// is missing or damaged: a schedule shorter than the season, a player file without a full
// roster for every team.
ProjectionLeague openProjectionLeague(const std::filesystem::path& dir);

bool seasonComplete(const ProjectionLeague& start);

// The week the projection starts from: the first one with a game left to play (a
// postseason week not yet set up counts as one).
int currentWeek(const ProjectionLeague& start);

// Won, lost and tied of team t in the regular season, from its season totals.
struct Record {
    int wins = 0;
    int losses = 0;
    int ties = 0;
};
Record recordOf(const leaguefiles::TeamRecord& team);

}  // namespace projections
