/*
 * Adapts the engine's Seam callbacks to gameday's Qt windows. Each override converts engine
 * strings with qtext, opens the matching form, box or scoreboard call, and converts any typed
 * answer back with bytes. All calls share the one scoreboard reference: play text and refreshes go
 * to it, call entry shows its help around the call box, and statistics hide it while they are
 * open. changeControlOffered reads "custom.dat" so the caller can pass the flag to the
 * constructor, and conversionForm hands it on.
 */
#include "gameday/window_seam.h"

#include "gameday/call_box.h"
#include "gameday/forms.h"
#include "gameday/qtext.h"
#include "gameday/substitution_window.h"
#include "leaguefiles/error.h"
#include "leaguefiles/league_dir.h"
#include "leaguefiles/seq_fields.h"
#include "ui/message_box.h"

namespace gameday {

// Only a readable first field that is exactly "0" returns false. A missing file, an empty file or
// a FileError while reading all return true.
bool changeControlOffered(const std::filesystem::path& dir) {
    const std::filesystem::path file = leaguefiles::resolve(dir, "custom.dat");
    if (!std::filesystem::exists(file)) return true;
    try {
        leaguefiles::FieldReader fields = leaguefiles::FieldReader::fromFile(file);
        return fields.atEnd() || fields.text() != "0";
    } catch (const leaguefiles::FileError&) {
        return true;
    }
}

WindowSeam::WindowSeam(Scorebrd& scoreboard, StatsContext stats, bool changeControlOffered)
    : scoreboard_(scoreboard),
      stats_(std::move(stats)),
      changeControlOffered_(changeControlOffered) {}

void WindowSeam::welcome(const engine::GameState& g, const std::string& scoreboardTitle,
                         const std::string& text) {
    // CR LF pairs become single newlines before the text is shown. The scoreboard is opened and
    // shown only after showWelcome returns.
    showWelcome(qtext(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    scoreboard_.open(g, qtext(scoreboardTitle));
    scoreboard_.show();
}

int WindowSeam::selectCoaches(const engine::GameState& g) {
    return gameday::selectCoaches(qtext(g.side[engine::kVisitor].name),
                                  qtext(g.side[engine::kHome].name));
}

void WindowSeam::playText(const engine::GameState&, std::string_view text) {
    scoreboard_.printPlayText(std::string(text));
}

void WindowSeam::clearPlayText(const engine::GameState&) { scoreboard_.clearPlayText(); }

void WindowSeam::refreshScoreboard(const engine::GameState& g) { scoreboard_.refresh(g); }

void WindowSeam::message(const std::string& text, const std::string& title) {
    ui::messageBox(qtext(text), ui::Buttons::Ok, qtext(title));
}

std::string WindowSeam::offensiveEntry(const engine::GameState& g) {
    scoreboard_.showHelp(true);
    // The offence's call box gets true as its first flag, a second flag set only when coachControl
    // is 0, and no formation lines. The scoreboard help is shown before the box and hidden after
    // it.
    const QString entry = askCall({true, g.coachControl == 0, {}});
    scoreboard_.hideHelp();
    return bytes(entry);
}

std::string WindowSeam::defensiveEntry(const engine::GameState& g) {
    const engine::Side& offense = g.side[g.offense];
    QStringList formation;
    // Builds one "position name" line for each of the offence's line-up places 1 to 6, to show to
    // the defence. A place holding a number outside 1..kRosterSize adds no line, so the list can
    // be shorter than six.
    for (int place = 1; place <= 6; ++place) {
        const int player = offense.lineup[place];
        if (player < 1 || player > engine::kRosterSize) continue;
        formation << qtext(offense.roster[player].position) + QLatin1Char(' ') +
                         qtext(offense.roster[player].name);
    }
    scoreboard_.showHelp(false);
    const QString entry = askCall({false, false, formation});
    scoreboard_.hideHelp();
    return bytes(entry);
}

bool WindowSeam::penaltyChoice(const engine::GameState&, const engine::PenaltyView& v) {
    return penaltyForm(v);
}

std::string WindowSeam::timeoutAnswer(const engine::GameState&, const std::string& prompt) {
    const auto answer =
        ui::inputBox(qtext(prompt), QStringLiteral("Time is running out!"), {}, 0.36, 0.47);
    // A cancelled input box gives no value and becomes an empty string.
    return answer ? bytes(*answer) : std::string();
}

bool WindowSeam::coinTossReceive(const engine::GameState&, const std::string& title,
                                 const std::string& text) {
    // Returns true only for a Yes answer. Any other answer means the side does not receive.
    return ui::messageBox(qtext(text), ui::Buttons::YesNo, qtext(title)) == ui::Answer::Yes;
}

char WindowSeam::kickoffForm(const engine::GameState&, const engine::KickoffView& v) {
    return gameday::kickoffForm(v);
}

int WindowSeam::kickDefenceForm(const engine::GameState&, const engine::KickDefenceView& v) {
    return chooseOption(qtext(v.caption), {qtext(v.option0), qtext(v.option1)}, 0, qtext(v.button));
}

engine::ConversionAnswer WindowSeam::conversionForm(const engine::GameState&,
                                                    const engine::ConversionView& v) {
    const engine::ConversionAnswer answer = gameday::conversionForm(v, changeControlOffered_);
    // The play text is cleared after the conversion form closes and before the answer goes back to
    // the engine.
    scoreboard_.clearPlayText();
    return answer;
}

void WindowSeam::substitution(engine::GameState& g, int side) { showSubstitution(g, side); }

void WindowSeam::showStatistics(const engine::GameState& g) {
    // Statistics and log share showGameStatistics and differ only in its final flag. The
    // scoreboard is hidden while that window is open and shown again afterwards.
    scoreboard_.hide();
    showGameStatistics(g, stats_, false);
    scoreboard_.show();
}

void WindowSeam::showLog(const engine::GameState& g) {
    scoreboard_.hide();
    showGameStatistics(g, stats_, true);
    scoreboard_.show();
}

}  // namespace gameday
