#pragma once
// The codes and names of the help lists the game shows a human coach, read back from
// those very lines, so that the printed card says what the game says.
#include <string>
#include <string_view>
#include <vector>

namespace playcard {

struct Entry {
    std::string code;  // "11", "0", "FG", "12/19"
    std::string name;  // "Plunge", "QB", "Field Goal", "All"
};

struct HelpTables {
    std::vector<Entry> plays, runners, formations, commands;  // offense, codes ascending
    std::vector<Entry> defenseFormations, defensePlays, blitzes;
};

// Offense lines are read by their section headings, defense lines by the shape of the code
// (one digit a formation, two a play, "a/b" a run and a pass blitz).
HelpTables readHelpTables(const std::vector<std::string_view>& offense,
                          const std::vector<std::string_view>& defense);

}  // namespace playcard
