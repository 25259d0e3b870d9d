/*
 * Drives a batch of league games as a state machine over desktop listings. startRun checks for the
 * week display and builds a Run. On each look, nextPress picks the one button for the current
 * Stage; the caller presses it and hands it to pressed, which records the window so later looks
 * skip it and then advances the Stage. WeekDisplay, Welcome, Coaches, Statistics, Menu,
 * LeagueQuestion plays one game. A KRO box pressed at WeekDisplay or Statistics keeps the stage,
 * at Welcome it returns to WeekDisplay, and a season-complete box halts the run.
 */
#include "batchplay/simulation.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <string_view>

namespace batchplay {
namespace {

constexpr const char* SeasonMark = " Season # ";
constexpr const char* NextGame = "Play Next Game";
constexpr const char* NotDetected = "KRO Season Game Window Not Detected";
constexpr const char* Searching = "Status: Searching For KRO Season Game Window...";

// The first week display with its "Play Next Game" button.
const Window* weekDisplay(const std::vector<Window>& windows) {
    // Only the first form with Season in its title counts; if it lacks an enabled Play Next Game
    // button, no later match is tried.
    const std::vector<const Window*> found = findLike(windows, "*Season*", FormClass);
    if (found.empty() || findButton(*found.front(), NextGame) == nullptr) return nullptr;
    return found.front();
}

bool passedOver(const Run& run, const Window& w) {
    // The same window only when both process id and window id match.
    return w.pid == run.pressedPid && w.id == run.pressedId;
}

// The first window titled title, of classPattern, that can take a press of caption now.
std::optional<Press> pressable(const Run& run, const std::vector<Window>& windows,
                               const std::string& title, const std::string& classPattern,
                               const std::string& caption) {
    for (const Window& w : windows) {
        // Windows flagged blocked cannot take a press now and are skipped.
        if (passedOver(run, w) || w.blocked) continue;
        // findExact over a one-window list tests just this window's title and class.
        if (findExact({w}, title, classPattern) == nullptr) continue;
        if (const Control* button = findButton(w, caption)) return Press{w, button->text};
    }
    return std::nullopt;
}

std::optional<Press> kroBoxOk(const Run& run, const std::vector<Window>& windows) {
    return pressable(run, windows, "KRO", DialogClass, "OK");
}

std::optional<Press> seasonComplete(const Run& run, const std::vector<Window>& windows) {
    for (const Window& w : windows) {
        // Only dialogs with exactly one label matching "*season is complete*" qualify, and the OK
        // must sit in a box titled with the league title.
        if (passedOver(run, w) || w.windowClass != DialogClass ||
            labelsLike(w, "*season is complete*") != 1)
            continue;
        std::optional<Press> ok = pressable(run, {w}, run.leagueTitle, DialogClass, "OK");
        if (ok) {
            // halts makes pressed end the run with Halted instead of moving the stage.
            ok->halts = true;
            return ok;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string leagueTitleOf(const std::string& weekTitle) {
    const size_t at = weekTitle.find(SeasonMark);
    // Example: "VFL Season # 3" gives "VFL"; a title without the mark comes back whole.
    return at == std::string::npos ? weekTitle : weekTitle.substr(0, at);
}

Detection detect(const std::vector<Window>& windows) {
    const Window* week = weekDisplay(windows);
    if (week == nullptr) return {NotDetected, Searching, false};
    const size_t at = week->title.find(SeasonMark);
    // Example: "VFL Season # 3" gives season "3" and the label "VFL Season #3", without the space
    // after #.
    const std::string season = at == std::string::npos
                                   ? std::string()
                                   : week->title.substr(at + std::string(SeasonMark).size());
    return {leagueTitleOf(week->title) + " Season #" + season, "Status: Ready", true};
}

int gamesToSimulate(const std::string& text) {
    size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    long long n = 0;
    for (; pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])); ++pos)
        n = std::min<long long>(n * 10 + (text[pos] - '0'), INT_MAX);
    return static_cast<int>(n);
}

bool gamesBoxAccepts(char32_t c) {
    constexpr std::u32string_view Editing = U"\b\t\f.%&'(";
    return (c >= U'0' && c <= U'9') || Editing.find(c) != std::u32string_view::npos;
}

Start startRun(const std::vector<Window>& windows, const std::string& gamesText) {
    // Only empty text is refused here; "abc" passes with games 0, which still plays one game
    // because games is compared only after Statistics.
    if (gamesText.empty()) return {std::nullopt, NoGamesMessage};
    const Window* week = weekDisplay(windows);
    if (week == nullptr) return {std::nullopt, NotOpenMessage};
    Run run;
    run.games = gamesToSimulate(gamesText);
    run.gamesText = gamesText;
    // The full title is kept so later looks press Play Next Game only in this same display, by
    // exact title.
    run.weekTitle = week->title;
    run.leagueTitle = leagueTitleOf(week->title);
    return {run, {}};
}

std::string runStatus(const Run& run) {
    return "Status: Simulating Game " + std::to_string(run.game) + " of " + run.gamesText + "...";
}

std::optional<Press> nextPress(const Run& run, const std::vector<Window>& windows) {
    switch (run.stage) {
        case Stage::WeekDisplay:
            // The season-complete box is answered before anything else at this stage, so a
            // finished season halts rather than playing on.
            if (auto halt = seasonComplete(run, windows)) return halt;
            if (auto next = pressable(run, windows, run.weekTitle, "*", NextGame)) return next;
            // A notice of the game program before its week display (the postseason being set up).
            return kroBoxOk(run, windows);
        case Stage::Welcome:
            if (auto ok = kroBoxOk(run, windows)) return ok;
            return pressable(run, windows, "Welcome To The Veltran Football League", "*",
                             "Play Game");
        case Stage::Coaches:
            return pressable(run, windows, "Select Coaches", "*", "Play The Game");
        case Stage::Statistics:
            if (auto exit = pressable(run, windows, "Game Statistics", "*", "Exit")) return exit;
            return kroBoxOk(run, windows);
        case Stage::Menu:
            return pressable(run, windows, "Veltran Football League", "*", "Play A Game");
        case Stage::LeagueQuestion:
            return pressable(run, windows, run.leagueTitle, DialogClass, "&Yes");
    }
    return std::nullopt;
}

Outcome pressed(Run& run, const Press& press) {
    // Recorded first, even for a halting press, so the window on its way out is passed over by the
    // next look.
    run.pressedPid = press.window.pid;
    run.pressedId = press.window.id;
    if (press.halts) return Outcome::Halted;
    // Tells a KRO notice apart from the stage's own button, which must not move the stage the same
    // way.
    const bool kroBox = press.window.title == "KRO" && press.window.windowClass == DialogClass;
    switch (run.stage) {
        case Stage::WeekDisplay:
            if (!kroBox) run.stage = Stage::Welcome;
            break;
        case Stage::Welcome:
            run.stage = kroBox ? Stage::WeekDisplay : Stage::Coaches;
            break;
        case Stage::Coaches:
            // Set once Play The Game goes through and never cleared in this file.
            run.gameStarted = true;
            run.stage = Stage::Statistics;
            break;
        case Stage::Statistics:
            if (kroBox) break;
            // Stop is honoured only here, after a game's statistics. Example: games 3 gives game
            // 1, 2 and 3 in turn; leaving the third Statistics, 3 >= 3 gives Finished.
            if (run.game >= run.games || run.stopRequested) return Outcome::Finished;
            run.stage = Stage::Menu;
            break;
        case Stage::Menu:
            run.stage = Stage::LeagueQuestion;
            break;
        case Stage::LeagueQuestion:
            // The count rises only once the league question is answered, as the next game begins.
            ++run.game;
            run.stage = Stage::WeekDisplay;
            break;
    }
    return Outcome::Going;
}

}  // namespace batchplay
