// standings: the active league's standings kept on screen while games are played.
#include <QString>
#include <exception>

#include "leaguefiles/league_dir.h"
#include "leaguefiles/league_file.h"
#include "standings/live_window.h"
#include "tally/league_view.h"
#include "ui/message_box.h"
#include "ui/program.h"

// If finding the league folder, reading the league name or building the window throws, a critical
// message is shown and the program returns 1 without entering the event loop.
int main(int argc, char** argv) {
    ui::Program program(argc, argv, "standings");
    std::unique_ptr<standings::LiveWindow> window;
    try {
        const auto dir = leaguefiles::leagueDirectory();
        window = std::make_unique<standings::LiveWindow>(
            tally::openLeague(dir, leaguefiles::readLeagueName(dir), false));
    } catch (const std::exception& e) {
        ui::messageBox(QString::fromStdString(e.what()), ui::Buttons::Ok, QStringLiteral("KRO"),
                       ui::Icon::Critical);
        return 1;
    }
    window->show();
    // The exit code is whatever the event loop returns once the window closes.
    return program.run();
}
