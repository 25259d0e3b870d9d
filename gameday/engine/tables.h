// The outcome tables and vocabulary files of the game, read from the league
// directory once before a game and never changed afterwards.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "leaguefiles/random.h"

namespace engine {

// Width of the window a weighted draw searches: no table is longer.
constexpr int kSearchWidth = 64;

// The place of r in a window of kSearchWidth values that never fall: the count of those
// below r, at most kSearchWidth - 1. Six halvings written out: a step adds a comparison's
// outcome, never branches, and there is no loop exit to foresee; where a draw lands
// cannot be predicted, and a scan mispredicts its exit.
inline int placeInWindow(const int* window, int r) {
    static_assert(kSearchWidth == 64);
    int k = 0;
    const auto halve = [&](int half) { k += half * (window[k + half - 1] < r); };
    halve(32);
    halve(16);
    halve(8);
    halve(4);
    halve(2);
    halve(1);
    return k;
}

// A cumulative table over indices first..last: value(i) is the running total
// of the weights up to i, the last value the total weight.
struct Cumulative {
    int first = 0;
    int count = 0;
    // values[i - first] for first..last, then kSearchWidth entries above any draw: a draw
    // finds its place in a window of values that never fall.
    std::vector<int> values;
    // Where a value falls below an earlier one: reach[k], the highest of values[0..k],
    // padded likewise, for the draws to search. Empty while the values never fall (as in
    // every table shipped): the search reads the values themselves.
    std::vector<int> reach;

    Cumulative() = default;
    Cumulative(int first, std::vector<int> values);
    int last() const { return first + count - 1; }
    int at(int i) const { return values[i - first]; }
    const int* search() const { return reach.empty() ? values.data() : reach.data(); }
};

// r = uniform 1..value(z); the first index i of a..z-1 with value(i) >= r,
// else z.
inline int drawCumulative(leaguefiles::Random& rnd, const Cumulative& t, int a, int z) {
    const int r = rnd.uniform(t.at(z));
    const int* const from = t.search() + (a - t.first);
    if (a > t.first && from[-1] >= r) [[unlikely]] {
        // Values before a reach r: the highest so far says nothing about a..z-1.
        for (int i = a; i < z; ++i)
            if (t.at(i) >= r) return i;
        return z;
    }
    return a + std::min(placeInWindow(from, r), z - a);
}

// Run, quick-pass and fullback-style tables come in pairs: a short table
// (1..35 or 1..30) and a long one (-2..47 or -2..46).
struct TablePair {
    Cumulative shortTable;
    Cumulative longTable;
};

struct Tables {
    // The fixed tables hold the files' 16-bit values as 16 bits: they are read at every
    // snap, and half the size keeps more of them in the cache between snaps.
    // strategy[time 1..5][score 1..7][field 1..5][down 1..4][distance 1..4]
    std::array<std::array<std::array<std::array<std::array<int16_t, 5>, 5>, 6>, 8>, 6> strategy{};
    // matchup[offensive play row 1..27][defensive play 1..25]
    std::array<std::array<int16_t, 26>, 28> matchup{};
    std::array<std::string, 11> formations;           // 1..10, 6 characters
    // [runner 0..9][formation 0..9]: the runner's line-up place 1..11, 0 where he has none;
    // made from the formations as they load, so a call reads one byte, not their digits.
    std::array<std::array<std::int8_t, 10>, 10> runnerPlaces{};
    std::array<std::string, 28> offensivePlays;       // rows 1..27, 16 characters
    std::array<std::string, 8> defensiveFormations;   // 1..7, 6 characters
    std::array<std::string, 26> defensivePlays;       // 1..25, 14 characters
    std::array<std::string, 28> offensivePlayTitles;  // the same names trimmed
    std::array<std::string, 26> defensivePlayTitles;
    // rushing[index 1..35][edge -4..4 at 0..8]
    std::array<std::array<int16_t, 9>, 36> rushing{};
    // quick and screen pass results [index 1..30][edge -3..3 at 0..6]
    std::array<std::array<int16_t, 7>, 31> quickChart{};
    std::array<std::array<int16_t, 7>, 31> screenChart{};
    Cumulative scramble;                     // -1..41
    TablePair fbPlunge, hbPlunge, qbPlunge;  // S 1..35, L -2..47
    TablePair fbOffTackle, hbOffTackle, qbOffTackle;
    TablePair fbEndRun, hbEndRun, qbEndRun;
    TablePair wrQuick, teQuick, hbQuick, fbQuick;   // S 1..30, L -2..46
    Cumulative qbShort, qbLong;                     // 1..23
    Cumulative hbOption;                            // 1..23
    Cumulative wrShort, teShort, fbShort, hbShort;  // 1..33
    Cumulative wrLong, teLong, hbLong;              // 1..29
    Cumulative sackNormal, sackBlitz;               // -2..20
    Cumulative intShort, intLong;                   // 0..47
    Cumulative kickoffReturn;                       // 0..47
    Cumulative puntReturn;                          // -1..47
    Cumulative punting;                             // 12..66
    Cumulative puntIn40;                            // 1..40
    // reverse[dice sum 3..18][gain class 1..6]
    std::array<std::array<int16_t, 7>, 19> reverse{};
};

// Reads every table file from dir (names found without regard to case).
// leaguefiles::FileError names the file and the value that failed.
Tables loadTables(const std::filesystem::path& dir);

}  // namespace engine
