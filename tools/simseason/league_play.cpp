/*
 * Plays one league game straight from the league files. The league is reopened on each call, so
 * the call sees every game saved before it. A finished league (state 2) stops at once. Otherwise
 * the week display and the game choice pick the game, the engine plays it with the computer on
 * both sides, and the result flags are set before the game is saved.
 */
#include "tools/simseason/league_play.h"

#include "gameday/engine/game.h"
#include "gameday/season/box_score.h"
#include "gameday/season/game_setup.h"
#include "gameday/season/postseason.h"
#include "gameday/season/save_game.h"
#include "gameday/season/week_display.h"

namespace simseason {

std::optional<PlayedGame> playNextGame(const std::filesystem::path& dir,
                                       const engine::Tables& tables, leaguefiles::Random& random,
                                       std::string& stopReason) {
    stopReason.clear();
    season::SeasonLeague lg = season::openSeasonLeague(dir);
    if (lg.league.state == 2) {
        stopReason = season::SeasonCompleteText;
        return std::nullopt;
    }
    // Every message except the setup news becomes the stop reason, so the last such message is the
    // one reported.
    const season::ShowMessage show = [&](const std::string& text, const std::string&) {
        // "Setting Up Postseason" is news, not a reason to stop.
        if (text != season::SettingUpText) stopReason = text;
    };
    std::optional<season::WeekDisplay> display = season::openWeekDisplay(lg, show, random);
    if (!display) {
        // A display that cannot open without saying why is treated as a completed season.
        if (stopReason.empty()) stopReason = season::SeasonCompleteText;
        return std::nullopt;
    }
    std::optional<season::GameChoice> choice = season::chooseNextGame(lg, *display);
    if (!choice) {
        if (stopReason.empty())
            stopReason = "No game of week " + std::to_string(display->week) + " can be played.";
        return std::nullopt;
    }
    const engine::GameSetup setup = season::loadGameSetup(lg, *choice);
    PlayedGame played{*choice, {}};
    engine::AutoSeam seam;
    engine::playGame(played.game, setup, tables, random, seam);
    season::setResultFlags(played.game);
    // The game is saved into the schedule record that the choice names.
    season::saveGameResults(played.game, dir, choice->record);
    return played;
}

}  // namespace simseason
