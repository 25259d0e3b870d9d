// playcard: prints the play-calling card (Markdown) from the help lists and the matchup
// table of the data folder given.
//   playcard DATA_DIR > docs/play-card.md
#include <exception>
#include <iostream>

#include "gameday/help_lists.h"
#include "tools/playcard/play_card.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: playcard DATA_DIR\n";
        return 2;
    }
    try {
        const auto help = playcard::readHelpTables(gameday::offenseHelp(), gameday::defenseHelp());
        std::cout << playcard::playCard(help, engine::loadTables(argv[1]));
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "playcard: " << e.what() << "\n";
        return 1;
    }
}
