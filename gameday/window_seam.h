#pragma once
// The engine's seam served by gameday's windows: the scoreboard, the play-call box and
// the modal forms. The computer's decisions stay in the engine; these windows only show
// them and hand back what a person chose.
#include "gameday/engine/seam.h"
#include "gameday/scoreboard.h"
#include "gameday/statistics_window.h"

namespace gameday {

class WindowSeam : public engine::Seam {
public:
    // changeControlOffered: "custom.dat" does not hide "Change Control".
    WindowSeam(Scorebrd& scoreboard, StatsContext stats, bool changeControlOffered);

    void welcome(const engine::GameState& g, const std::string& scoreboardTitle,
                 const std::string& text) override;
    int selectCoaches(const engine::GameState& g) override;
    void playText(const engine::GameState& g, std::string_view text) override;
    void clearPlayText(const engine::GameState& g) override;
    void refreshScoreboard(const engine::GameState& g) override;
    void message(const std::string& text, const std::string& title) override;
    std::string offensiveEntry(const engine::GameState& g) override;
    std::string defensiveEntry(const engine::GameState& g) override;
    bool penaltyChoice(const engine::GameState& g, const engine::PenaltyView& v) override;
    std::string timeoutAnswer(const engine::GameState& g, const std::string& prompt) override;
    bool coinTossReceive(const engine::GameState& g, const std::string& title,
                         const std::string& text) override;
    char kickoffForm(const engine::GameState& g, const engine::KickoffView& v) override;
    int kickDefenceForm(const engine::GameState& g, const engine::KickDefenceView& v) override;
    engine::ConversionAnswer conversionForm(const engine::GameState& g,
                                            const engine::ConversionView& v) override;
    void substitution(engine::GameState& g, int side) override;
    void showStatistics(const engine::GameState& g) override;
    void showLog(const engine::GameState& g) override;

private:
    Scorebrd& scoreboard_;
    StatsContext stats_;
    bool changeControlOffered_;
};

// The first value of "custom.dat" in dir: "0" hides "Change Control"; a missing or
// unreadable file hides nothing.
bool changeControlOffered(const std::filesystem::path& dir);

}  // namespace gameday
