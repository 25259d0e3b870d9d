#include <algorithm>

#include "gameday/engine/routines.h"

namespace engine {
namespace {

// The weather factor by 15-degree step of the temperature down from 120 (106..120, then
// 91..105, ...; hotter goes with the first step, colder with the last). On half the draws
// it is base - uniform 1..range (range 0: base alone), on the other half 0.
struct WeatherStep {
    int base, range;
};
constexpr WeatherStep kWeatherSteps[] = {{1, 4},  {1, 3}, {1, 2}, {0, 0}, {0, 0},
                                         {-1, 0}, {0, 2}, {0, 3}, {0, 4}};

}  // namespace

int weatherFactor(Game& g) {
    // The step computed rather than searched: a chain of comparisons mispredicts as the
    // temperature changes from game to game.
    const int step = std::clamp((120 - g.s.weather.temperature) / 15, 0, 8);
    const WeatherStep& w = kWeatherSteps[step];
    const int coin = g.u(2);
    int q;
    if (w.range == 0)
        q = w.base * (coin - 1);  // no second draw: no branch on the coin
    else
        q = coin != 1 ? w.base - g.u(w.range) : 0;
    g.s.lastWeatherFactor = q;
    return q;
}

}  // namespace engine
