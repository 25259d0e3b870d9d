#pragma once
// The play-calling card: every code a coach may type, and how each play fares against each
// defense by the game's own matchup table, as a Markdown page.
#include <string>

#include "gameday/engine/tables.h"
#include "tools/playcard/help_tables.h"

namespace playcard {

// Throws std::runtime_error when the help lists do not hold the 27 plays and 25 defenses
// the matchup table is laid out by.
std::string playCard(const HelpTables& help, const engine::Tables& tables);

}  // namespace playcard
