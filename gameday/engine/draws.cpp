#include <algorithm>
#include <array>
#include <cstdint>

#include "gameday/engine/routines.h"

namespace engine {
namespace {

// The weather factor by 15-degree step of the temperature down from 120 (106..120, then
// 91..105, ...; hotter goes with the first step, colder with the last). On half the draws
// it is base - uniform 1..range (range 0: base alone), on the other half 0.
struct WeatherStep {
    int8_t base, range;
};
constexpr WeatherStep kWeatherSteps[] = {{1, 4},  {1, 3}, {1, 2}, {0, 0}, {0, 0},
                                         {-1, 0}, {0, 2}, {0, 3}, {0, 4}};

// The step of each temperature 0..106, read rather than computed from the temperature at every
// call: every hotter one goes with 106, every colder one with 0.
constexpr int kHottestStepped = 106;
constexpr auto kStepByTemperature = [] {
    std::array<WeatherStep, kHottestStepped + 1> t{};
    for (int i = 0; i <= kHottestStepped; ++i) t[i] = kWeatherSteps[(120 - i) / 15];
    return t;
}();

}  // namespace

int weatherFactor(Game& g) {
    const WeatherStep w = kStepByTemperature[std::clamp(g.s.weather.temperature, 0, kHottestStepped)];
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
