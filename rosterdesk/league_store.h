#pragma once
// The editor's reads and writes of the active league's team and player files.
#include <filesystem>
#include <string>
#include <vector>

#include "leaguefiles/league_file.h"
#include "leaguefiles/player_record.h"
#include "leaguefiles/team_record.h"

namespace rosterdesk {

inline constexpr const char* PlayersChangedMessage =
    "These players were changed by another program while you edited them; your changes have not "
    "been saved.";

struct LeagueStore {
    std::filesystem::path dir;
    std::string name;  // active league name as read from the pointer file
    leaguefiles::League league;

    // Reads the league pointer and league file of dir. FileError when either fails.
    static LeagueStore open(const std::filesystem::path& dir);

    std::filesystem::path teamFile() const;
    std::filesystem::path playerFile() const;

    // All N team records.
    std::vector<leaguefiles::TeamRecord> readTeams() const;
    // The team data the editor changes (names, code, stadium, coach, settings) written onto
    // the record as it is in the file now, as one change: the statistics a game added
    // while the form was open are kept.
    void writeTeam(int team, const leaguefiles::TeamRecord& record) const;

    // The 50 players of a team in slot order, and writing back what the editor made of
    // them (mergeTeamPlayers) as one change. FileError with PlayersChangedMessage, nothing
    // written, when another program's change cannot be kept with the editor's.
    std::vector<leaguefiles::PlayerRecord> readTeamPlayers(int team) const;
    void writeTeamPlayers(int team, const std::vector<leaguefiles::PlayerRecord>& asRead,
                          const std::vector<leaguefiles::PlayerRecord>& players) const;

    // The players of one position across the league, in player-file order, with their
    // record numbers.
    struct PositionPlayer {
        int record;
        leaguefiles::PlayerRecord player;
    };
    std::vector<PositionPlayer> readPosition(const std::string& position) const;

    // Exchanges two whole records of the player file as they are now, as one change: each
    // player takes the other's team and slot.
    void exchangePlayers(int recordA, int recordB) const;

    // Archive folder + the code field as stored (4 characters) + "ROST" + season as three
    // digits + ".txt".
    std::filesystem::path defaultRosterFile(const leaguefiles::TeamRecord& team) const;
};

}  // namespace rosterdesk
