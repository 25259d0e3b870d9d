#pragma once
// What the programs do with a league's files, run over the scratch league: every report of
// the statistics viewer, every page of the record book and one league game played and saved.
#include <cstddef>
#include <cstdint>

#include "gameday/engine/tables.h"

namespace fuzz {

// The outcome tables as shipped, read once before any input changes them.
const engine::Tables& shippedTables();

// Plays and saves the league's next game, computer against computer.
void playLeagueGame(const engine::Tables& tables);

// Writes the input as table file `name`, loads every table and, when they load, plays a game
// with them.
void playWithTable(const char* name, const uint8_t* data, size_t size);

// Reads the league the way the programs do, then plays a game; each program's reads stop at
// their first FileError, anything else escapes.
void useLeague();

}  // namespace fuzz
