#pragma once
// Writing back a team's players that the editor held while the user worked: only what the
// editor changed is written, onto the records as they are in the file now, so a game saved
// meanwhile keeps its statistics and injuries.
#include <optional>
#include <vector>

#include "leaguefiles/player_record.h"

namespace rosterdesk {

struct PlayerWrite {
    int slot;  // 1..50
    leaguefiles::PlayerRecord record;
};

// `asRead` are the team's 50 players as the editor read them, `edited` what it made of them
// (depth chart exchanges, field edits), `current` the file's records now. A record the editor
// left alone is not written. A changed one is the file's record of the player it came from,
// with each field the editor changed taken from `edited`. Nothing when the file changed
// meanwhile and a moved record's origin cannot be told.
std::optional<std::vector<PlayerWrite>> mergeTeamPlayers(
    const std::vector<leaguefiles::PlayerRecord>& asRead,
    const std::vector<leaguefiles::PlayerRecord>& edited,
    const std::vector<leaguefiles::PlayerRecord>& current);

}  // namespace rosterdesk
