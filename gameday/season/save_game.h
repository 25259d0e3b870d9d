#pragma once
// Writing a finished league game into the league files: season totals and head-to-head
// tallies (regular season only), the result in the schedule, the players' injuries, the
// league records of the game type and, for the championship, the champion and the end of
// the season. One change of the league: all of it lands or none of it does.
#include <filesystem>

#include "gameday/engine/game_state.h"
#include "leaguefiles/league_change.h"

namespace season {

// Called with the name of each step of the save (see lf::ChangeProbe).
using SaveProbe = lf::ChangeProbe;

// Saves the game of schedule record `scheduleRecord` from the league directory `dir`.
// Exhibitions and abandoned games write nothing. lf::FileError (what failed and where)
// leaves every file of the league as it was.
void saveGameResults(const fb::GameState& g, const std::filesystem::path& dir,
                     int scheduleRecord, const SaveProbe& probe = {});

}  // namespace season
