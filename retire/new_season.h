#pragma once
// The new-season run without windows: the finished season's league read whole, every change
// made in memory, and the league's files replaced together at the end.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "leaguefiles/league_file.h"
#include "leaguefiles/player_record.h"
#include "leaguefiles/random.h"
#include "leaguefiles/team_record.h"
#include "retire/rookies.h"

namespace retire {

inline constexpr std::string_view SettingUpMessage = "Setting Up The New Season";
// "\r" breaks the line in a message box.
inline constexpr std::string_view NotFromTallyMessage =
    "This Program should only be run from the NEW SEASON button\rin the tally program.  "
    "Operation ABORTED.";
inline constexpr std::string_view ReportTitle = "Retirees, Free Agents, And Rookies";

// Only a finished season (state 2) turns into the next one.
bool seasonFinished(const leaguefiles::League& league);

// The active league as the run works on it: its whole team and player files.
struct Season {
    std::string name;
    leaguefiles::League league;
    std::vector<leaguefiles::TeamRecord> teams;
    std::vector<leaguefiles::PlayerRecord> players;
    std::string playersAsRead;  // the player file's bytes when it was read
};

// Reads the team and player files of the league. FileError when the team count is not a
// league size or a file is missing, damaged or holds fewer than N teams or 50 * N players.
Season loadSeason(const std::filesystem::path& dir, const std::string& name,
                  const leaguefiles::League& league);

// The two lists of the report window: signings and retirements, and rookies.
struct Report {
    std::vector<std::string> left;
    std::vector<std::string> right;
};

// Signings, aging, retirement, rookies and depth charts, then statistics and injuries
// cleared and the league at state 0 of the next season; draws in that order.
Report startNextSeason(Season& season, const NameLists& lists, leaguefiles::Random& rng);

// Said when another program changed the player file while the run's report was open:
// the new rosters were made from players that are no longer there.
inline constexpr std::string_view PlayersChangedMessage =
    "The players were changed by another program while the new season was being set up.";
// Said when the league is no longer at the end of the season the run started from.
inline constexpr std::string_view SeasonChangedMessage =
    "The league is no longer at the end of the season being turned.";

// Writes the new season as one change: the players, the team records and the league file
// (line form). The league and team files are read again first and only what the run
// changes is changed in them (statistics, state and season), so another program's edit
// of names, settings or titles made meanwhile is kept. FileError, the league unchanged,
// when the players were changed meanwhile or the season is no longer the finished one.
void saveSeason(const std::filesystem::path& dir, const Season& season);

}  // namespace retire
