#pragma once
// One run of a projection: the rest of the season played in memory from the league's
// current state, every game with the computer coaching both sides, injuries carried from
// game to game, and the postseason set up by the game program's own round set-up.
#include <cstdint>
#include <vector>

#include "gameday/engine/game.h"
#include "gameday/engine/tables.h"
#include "tools/projections/projection_league.h"

namespace projections {

// What a team reached in one run, as bits.
enum Reached : uint8_t {
    DivisionTitle = 1,
    Postseason = 2,
    Bye = 4,
    Championship = 8,  // played the championship game
    Champion = 16,
};

struct TeamFinish {
    Record record;  // the final regular-season record
    uint8_t reached = 0;
};

// Element t is team t; element 0 unused.
using RunOutcome = std::vector<TeamFinish>;

// What one thread reuses from run to run, so a run allocates next to nothing.
struct RunScratch {
    season::SeasonLeague lg;
    std::vector<engine::Side> sides;  // each team's side, its injuries carried from game to game
    engine::GameSetup setup;
    engine::GameState game;
};

// Plays the rest of the season once with its own generator seeded by `seed`; returns the
// number of games played.
int playRun(const ProjectionLeague& start, const engine::Tables& tables, uint64_t seed,
            RunScratch& scratch, RunOutcome& outcome);

}  // namespace projections
