// gameday: one game of the league, from "Is this a league game?" through the scoreboard
// and the box score to the saving of its results; then the menu.
#include <chrono>
#include <optional>

#include "gameday/engine/game.h"
#include "gameday/engine/tables.h"
#include "gameday/game_choice_window.h"
#include "gameday/qtext.h"
#include "gameday/scoreboard.h"
#include "gameday/season/box_score.h"
#include "gameday/season/game_setup.h"
#include "gameday/season/postseason.h"
#include "gameday/season/save_game.h"
#include "gameday/statistics_window.h"
#include "gameday/window_seam.h"
#include "gameday/work_area.h"
#include "leaguefiles/error.h"
#include "leaguefiles/league_dir.h"
#include "ui/launcher.h"
#include "ui/message_box.h"
#include "ui/program.h"

namespace {

void showError(const std::exception& e) {
    // Shows the exception's text as a critical box titled "KRO".
    ui::messageBox(gameday::qtext(e.what()), ui::Buttons::Ok, QStringLiteral("KRO"),
                   ui::Icon::Critical);
}

uint64_t clockSeed() {
    // The clock's tick count seeds a generator; the chooser and the game each read the clock
    // separately.
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// The game to play, or nothing when the user cancels or the season is over.
std::optional<season::GameChoice> chooseGame(season::SeasonLeague& lg,
                                             leaguefiles::Random& random) {
    const QString title = gameday::qtext(lg.league.title);
    const season::ShowMessage show = [](const std::string& text, const std::string& boxTitle) {
        ui::messageBox(gameday::qtext(text), ui::Buttons::Ok, gameday::qtext(boxTitle));
    };
    // Any answer but Yes, including closing the box, leads to the exhibition chooser.
    if (ui::messageBox(QStringLiteral("Is this a league game?"), ui::Buttons::YesNo, title) !=
        ui::Answer::Yes)
        return gameday::pickExhibition(lg, random);
    // State 2 is treated as a completed season: only the notice is shown, and no game is chosen.
    if (lg.league.state == 2) {
        ui::messageBox(QString::fromLatin1(season::SeasonCompleteText), ui::Buttons::Ok, title);
        return std::nullopt;
    }
    std::optional<season::WeekDisplay> display = season::openWeekDisplay(lg, show, random);
    if (!display) return std::nullopt;
    return gameday::pickLeagueGame(lg, *display, show, random);
}

}  // namespace

int main(int argc, char** argv) {
    ui::Program program(argc, argv, "gameday");
    gameday::fitActiveWindowOnWorkAreaChange();
    leaguefiles::Random random(clockSeed());
    const std::filesystem::path dir = leaguefiles::leagueDirectory();

    season::SeasonLeague lg;
    engine::Tables tables;
    std::optional<season::GameChoice> choice;
    engine::GameSetup setup;
    // A failure while opening the league, loading the tables, choosing the game or loading its
    // setup ends the program with code 1, without starting the menu.
    try {
        lg = season::openSeasonLeague(dir);
        ui::setDefaultTitle(QStringLiteral("KRO"));
        tables = engine::loadTables(dir);
        choice = chooseGame(lg, random);
        if (choice) setup = season::loadGameSetup(lg, *choice);
    } catch (const std::exception& e) {
        showError(e);
        return 1;
    }

    // Without a choice, nothing is played or saved, and the program goes straight to the menu.
    if (choice) {
        const gameday::StatsContext stats{lg.league.season,
                                          leaguefiles::archiveFolder(dir, lg.name)};
        gameday::Scorebrd scoreboard;
        gameday::WindowSeam seam(scoreboard, stats, gameday::changeControlOffered(dir));
        engine::GameState g;
        leaguefiles::Random gameRandom(clockSeed());
        // An abandoned game ends the program with 0: nothing is saved, and the menu is not
        // started.
        if (engine::playGame(g, setup, tables, gameRandom, seam) == engine::GameEnd::Abandoned)
            return 0;
        // Result flags are set before the statistics window and the save, which both see the
        // finished state.
        season::setResultFlags(g);
        scoreboard.hide();
        gameday::showGameStatistics(g, stats);
        try {
            season::saveGameResults(g, dir, choice->record);
        } catch (const std::exception& e) {
            showError(e);
        }
    }
    ui::startProgram(QStringLiteral("lobby.exe"));
    return 0;
}
