/*
 * Small changes to the shared game state: the sides' roles swap, a new set of downs opens, a
 * play's gain is kept between the goal lines, and a line-up place is read.
 */
#include "gameday/engine/game_state.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

void exchangeSides(GameState& g) { std::swap(g.offense, g.defense); }

void startNewSeries(GameState& g) {
    g.down = 1;
    g.yardsToGo = g.ballOn > 90 ? 100 - g.ballOn : 10;
    g.play.newSeries = true;
}

void keepInField(GameState& g) {
    int& y = g.play.yards;
    if (g.ballOn + y >= 100)
        y = std::max(0, 100 - g.ballOn);
    else if (g.ballOn + y <= 0)
        y = -g.ballOn;
}

int lineupPlayer(const GameState& g, int side, int place) { return g.side[side].lineup[place]; }

}  // namespace engine
