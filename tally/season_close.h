// Closing a finished season: season records, then archive copies of its files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "leaguefiles/league_change.h"
#include "tally/league_view.h"

namespace tally {

// "New Season" is offered only for the active league once its season is finished.
bool newSeasonAllowed(const LeagueView& view);

// Puts into `change` every ".irs" and ".trs" record that the season beats: every player's
// season figures and every team's own totals by the record rule, with "----" as opponent
// and W as week.
void putSeasonRecords(leaguefiles::LeagueChange& change, const LeagueView& view);

// Puts into `change` copies of ".lge", ".pla", ".sch" and ".tms" in the league's archive
// folder as base name + season tag, replacing older copies; returns the copies. The folder
// must exist.
std::vector<std::filesystem::path> putArchiveCopies(leaguefiles::LeagueChange& change,
                                                    const LeagueView& view);

// The season records and the archive copies as one change of the league; returns the copies.
std::vector<std::filesystem::path> closeSeason(const LeagueView& view);

// Each half on its own, as a change of its own.
void saveSeasonRecords(const LeagueView& view);
std::vector<std::filesystem::path> archiveSeason(const LeagueView& view);

std::string archivedMessage(const LeagueView& view);

}  // namespace tally
