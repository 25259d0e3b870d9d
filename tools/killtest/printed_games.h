#pragma once
// The games simseason said it played, against the games the schedule holds as played.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace killtest {

// Each game line ("Week 3: Comets 24 at Stars 17") and how often it was seen.
using GameLines = std::map<std::string, int>;

// The whole game lines of simseason's output; a line cut off by the kill is left out.
void addPrintedGames(const std::string& output, GameLines& printed);

// The line simseason prints for every game the league's schedule holds as played.
GameLines scheduledGames(const std::filesystem::path& dir);

struct GameCheck {
    std::vector<std::string> lost;  // printed more often than the schedule holds them
    int printed = 0;
};

// Every printed game must be in the schedule, as often as it was printed.
GameCheck comparePrinted(const GameLines& printed, const GameLines& scheduled);

}  // namespace killtest
