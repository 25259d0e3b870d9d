// Playing one game: from the weather and the welcome through the coin toss
// and every snap to "END OF GAME". The box score and the saving of results
// read the finished GameState.
#pragma once

#include <array>
#include <span>
#include <string>

#include "gameday/engine/game_state.h"
#include "gameday/engine/seam.h"
#include "gameday/engine/tables.h"
#include "leaguefiles/player_record.h"
#include "leaguefiles/random.h"
#include "leaguefiles/team_record.h"

namespace engine {

struct GameSetup {
    std::array<int, 3> teamNumber{};  // 1 visitor, 2 home
    std::array<leaguefiles::TeamRecord, 3> team{};
    std::array<std::string, 3> displayName;  // empty: the record's nickname
    std::array<std::array<leaguefiles::PlayerRecord, kRosterSize>, 3>
        players{};     // slots 1..50 at 0..49
    int gameType = 0;  // 0 regular season, 1 playoff, 2 championship
    bool exhibition = false;
    int week = 1;
    std::string leagueTitle;
    // False for games whose texts nobody reads (projections, the computer coaching both
    // sides): no event lines, play texts or scoring lines are made, and the seam is shown no
    // play text, welcome, final message or scoreboard between snaps. Nothing the game decides
    // changes.
    bool keepEvents = true;
    // Sides set up beforehand (setTeam), taken instead of teamNumber, team, displayName and
    // players where given: projections keep one per team from game to game.
    std::array<const Side*, 3> prepared{};
};

// The team's part of a side from its records: number, names, styles, home field and the
// roster with ratings and injuries read. displayName empty: the record's nickname.
void setTeam(Side& side, int team, const leaguefiles::TeamRecord& t, const std::string& displayName,
             std::span<const leaguefiles::PlayerRecord> players);

enum class GameEnd {
    Finished,   // played to the final whistle (or stopped by an error, then ended)
    Abandoned,  // END was typed: nothing is to be saved, the menu is not started
};

// Sets the initial values and both sides from the setup, moves injured
// players down and makes the weather. Nothing is shown yet.
void startGame(GameState& g, const GameSetup& setup, leaguefiles::Random& rnd);

// Plays a game set up by startGame: welcome, coaches, the game loop and the
// final message. An error inside the game loop ends the loop; its text is
// shown through the seam and the game goes on to the final message.
GameEnd playGame(GameState& g, const Tables& t, leaguefiles::Random& rnd, Seam& seam);

// startGame followed by playGame.
GameEnd playGame(GameState& g, const GameSetup& setup, const Tables& t, leaguefiles::Random& rnd,
                 Seam& seam);

}  // namespace engine
