#pragma once
// Writing a finished league game into the league files: season totals and head-to-head
// tallies (regular season only), the result in the schedule, the players' injuries, the
// league records of the game type and, for the championship, the champion and the end of
// the season. One change of the league: all of it lands or none of it does.
#include <filesystem>
#include <span>

#include "gameday/engine/game_state.h"
#include "leaguefiles/league_change.h"
#include "leaguefiles/player_record.h"
#include "leaguefiles/schedule_record.h"
#include "leaguefiles/team_record.h"

namespace season {

// What a game changes in the league, as the save writes it and as a projection of the
// season applies it in memory. The game has its result flags set (setResultFlags).
// A regular-season game's additions to both teams' season totals and head-to-head tallies.
void addToSeasonTotals(const engine::GameState& g, leaguefiles::TeamRecord& visitor,
                       leaguefiles::TeamRecord& home);
// The periods played and both scores into the game's schedule record.
void setScheduleResult(leaguefiles::ScheduleRecord& r, const engine::GameState& g);
// Each player's injury after the game: slot k of the side into roster[k - 1].
void setInjuries(std::span<leaguefiles::PlayerRecord> roster, const engine::Side& side);

// Called with the name of each step of the save (see leaguefiles::ChangeProbe).
using SaveProbe = leaguefiles::ChangeProbe;

// Saves the game of schedule record `scheduleRecord` from the league directory `dir`.
// Exhibitions and abandoned games write nothing. leaguefiles::FileError (what failed and where)
// leaves every file of the league as it was.
void saveGameResults(const engine::GameState& g, const std::filesystem::path& dir,
                     int scheduleRecord, const SaveProbe& probe = {});

}  // namespace season
