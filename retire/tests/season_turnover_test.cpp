// A whole turn of the season as the user makes it: a league from the shipped templates plays
// its season, tally's "New Season" closes it, then retire and fixtures, each started by the
// one before.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "commissioner/league_creation.h"
#include "gameday/engine/game.h"
#include "gameday/engine/seam.h"
#include "gameday/engine/tables.h"
#include "gameday/season/game_choice.h"
#include "gameday/season/save_game.h"
#include "gameday/season/week_display.h"
#include "leaguefiles/depth_chart.h"
#include "leaguefiles/record_file.h"
#include "leaguefiles/schedule_record.h"
#include "leaguefiles/schedule_template.h"
#include "leaguefiles/stat_index.h"
#include "retire/retirement.h"
#include "retire/tests/fixture_season.h"
#include "ui/automation_client.h"
#include "ui/tests/patience.h"
#include "ui/tests/process_support.h"

namespace retire {
namespace {

namespace fs = std::filesystem;
namespace au = ui::automation;

constexpr int Deadline = uitest::PatienceMs;
// Every league file path in this test is built from this short name by file().
constexpr const char* Name = "TURN";

fs::path file(const fs::path& dir, const char* ext) {
    return leaguefiles::leagueFilePath(dir, Name, ext);
}

// Every shipped data file of the installation beside the league.
void install(const fs::path& dir) {
    // Copies every regular file in the source data folder except the build and readme files and
    // hidden files, so the league folder holds the templates the programs read, such as s2t8.sea.
    const fs::path data = fs::path(VELTRAN_SOURCE_DIR) / "data";
    for (const auto& entry : fs::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name != "CMakeLists.txt" && name != "README.md" &&
            name.front() != '.')
            fs::copy_file(entry.path(), dir / name);
    }
}

// The season played through, every game computer against computer and saved as the game
// program saves it, postseason included, until the league reports the season complete.
void playSeason(const fs::path& dir, leaguefiles::Random& rng) {
    // Tables are loaded once, while the league and the week display are reopened on every pass
    // because each saved game changes the files they read.
    const engine::Tables tables = engine::loadTables(dir);
    const season::ShowMessage quiet = [](const std::string&, const std::string&) {};
    // Each pass plays one game, so a season that never ends stops after 100 passes at the FAIL
    // below instead of looping forever.
    for (int played = 0; played < 100; ++played) {
        season::SeasonLeague lg = season::openSeasonLeague(dir);
        const auto display = season::openWeekDisplay(lg, quiet, rng);
        // No display means no week is left to play, which ends the season normally.
        if (!display) return;
        const auto choice = season::chooseNextGame(lg, *display);
        ASSERT_TRUE(choice) << "week " << display->week << " offers no game";
        // Teams and players are reread for every game so each game sees what the previous one
        // saved.
        const auto teams = leaguefiles::readAll<leaguefiles::TeamRecord>(file(dir, "tms"));
        const auto players = leaguefiles::readAll<leaguefiles::PlayerRecord>(file(dir, "pla"));
        engine::GameSetup setup;
        // Index 0 is unused: side 1 is the visitor and side 2 the home team, as in the loop over
        // sides.
        setup.teamNumber = {0, choice->visitorTeam, choice->homeTeam};
        for (int side : {1, 2}) {
            const int team = setup.teamNumber[side];
            setup.team[side] = teams[team - 1];
            // Each side takes all SlotsPerTeam records of its team; record numbers are 1-based,
            // hence the minus one.
            for (int slot = 1; slot <= leaguefiles::SlotsPerTeam; ++slot)
                setup.players[side][slot - 1] =
                    players[leaguefiles::playerRecordNumber(team, slot) - 1];
        }
        setup.gameType = choice->gameType;
        setup.week = choice->week;
        setup.leagueTitle = lg.league.title;
        engine::GameState game;
        engine::AutoSeam seam;
        engine::playGame(game, setup, tables, rng, seam);
        // Results are saved to the schedule record the choice came from, as the game program saves
        // them.
        season::saveGameResults(game, dir, choice->record);
    }
    FAIL() << "the season never ended";
}

// Throws instead of asserting so it can return the window by value; gtest reports an exception
// escaping a test as a failure.
au::Window window(const std::string& title, const std::string& windowClass = {}) {
    auto w = au::waitForWindow(title, Deadline, windowClass);
    if (!w) throw std::runtime_error("no window " + title);
    return *w;
}

// Presses OK on the message box that shows this text.
void answer(const std::string& text) {
    // Searches every open dialog, whatever its title, and keeps the first one whose label contains
    // the text.
    std::optional<au::Window> box;
    const bool shown = uitest::waitUntil(
        [&] {
            for (const au::Window& w : au::listWindows())
                if (w.windowClass == "dialog")
                    for (const auto& c : w.controls)
                        if (c.type == "label" && c.text.find(text) != std::string::npos) {
                            box = w;
                            return true;
                        }
            return false;
        },
        Deadline);
    // If the wait fails, ASSERT returns from this helper before *box is used; the caller carries
    // on.
    ASSERT_TRUE(shown) << "no message " << text;
    EXPECT_TRUE(au::click(*box, "OK").ok);
}

TEST(SeasonTurnover, APlayedSeasonBecomesAValidSecondSeason) {
    uitest::usePrivateRuntimeDir();
    testing::Folder folder;
    const fs::path dir = folder.path / "league", programs = folder.path / "programs";
    fs::create_directories(dir);
    fs::create_directories(programs);
    install(dir);
    uitest::copyPrograms(VELTRAN_BIN_DIR, programs, {"tally", "retire", "fixtures"});
    uitest::writeStandIn(programs, "lobby");

    // The fixed seed drives both league creation and every game, so each run plays the same
    // season.
    leaguefiles::Random rng(11);
    commissioner::NewLeague request;
    request.name = Name;
    request.league.title = "Turnover League";
    commissioner::createLeague(dir, request, rng);
    playSeason(dir, rng);
    // A fatal failure inside playSeason returns only from the helper, so the test has to stop here
    // itself.
    ASSERT_FALSE(HasFatalFailure());
    // State 2 is the completed season that ended the play loop.
    ASSERT_EQ(leaguefiles::readLeague(file(dir, "lge")).state, 2);
    // The first schedule's bytes are kept to prove later that fixtures wrote a different one.
    const auto firstSchedule = leaguefiles::readFile(file(dir, "sch"));

    uitest::Child tally(programs / "tally", dir);
    ASSERT_TRUE(au::click(window("KRO Statistics Viewer"), "Show This League").ok);
    ASSERT_TRUE(au::click(window("Look At Statistics"), "New Season").ok);
    answer("Saving Season Records");
    answer("have been archived!");
    answer("Setting Up The New Season");
    const au::Window report = window("Retirees, Free Agents, And Rookies");
    // List2 holds the ROOKIES heading and one line per rookie, so its size minus one counts the
    // rookies.
    const size_t rookies = au::findControl(report, "List2")->items.size() - 1;
    ASSERT_TRUE(au::click(report, "Exit").ok);
    answer("The new schedule has been written!");
    ASSERT_EQ(uitest::standInRan(dir, "lobby", Deadline), dir.string());
    EXPECT_TRUE(tally.waitForExit(Deadline));

    const leaguefiles::League league = leaguefiles::readLeague(file(dir, "lge"));
    EXPECT_EQ(league.state, 0);
    EXPECT_EQ(league.season, 2);
    EXPECT_EQ(league.title, "Turnover League");

    // A fresh schedule from the even-season template: teams only move within their division.
    const auto schedule = leaguefiles::readAll<leaguefiles::ScheduleRecord>(file(dir, "sch"));
    // 72 records are 18 weeks of 4 games each, for 8 teams.
    ASSERT_EQ(schedule.size(), 72u);
    EXPECT_NE(leaguefiles::readFile(file(dir, "sch")), firstSchedule);
    // The even-season template for 8 teams has 14 weeks of pairings; schedule record k is compared
    // with template pairing k.
    const auto pairings = leaguefiles::readScheduleTemplate(dir / "s2t8.sea", 14, 8);
    for (int week = 1; week <= 18; ++week) {
        std::set<int> playing;
        for (int slot = 1; slot <= 4; ++slot) {
            const int k = leaguefiles::scheduleRecordNumber(week, slot, 8);
            const leaguefiles::ScheduleRecord& g = schedule[k - 1];
            EXPECT_EQ(g.status(), '-');
            EXPECT_EQ(g.visitorScore() + g.homeScore(), 0);
            // Weeks after 14 have no pairing yet, so visitor and home must both be 0.
            if (week > 14) {
                EXPECT_EQ(g.visitor() + g.home(), 0);
                continue;
            }
            // Teams may be exchanged within a division, so only the division of each side has to
            // match the template.
            EXPECT_EQ(leaguefiles::divisionOf(league, g.visitor()),
                      leaguefiles::divisionOf(league, pairings[k - 1].visitor));
            EXPECT_EQ(leaguefiles::divisionOf(league, g.home()),
                      leaguefiles::divisionOf(league, pairings[k - 1].home));
            playing.insert({g.visitor(), g.home()});
        }
        // Four games with eight distinct teams means every team plays once in each of the 14
        // weeks.
        if (week <= 14) {
            EXPECT_EQ(playing.size(), 8u) << "week " << week;
        }
    }

    const auto players = leaguefiles::readAll<leaguefiles::PlayerRecord>(file(dir, "pla"));
    // 400 records: 8 teams of 50 slots.
    ASSERT_EQ(players.size(), 400u);
    size_t newcomers = 0;
    for (int r = 1; r <= 400; ++r) {
        const leaguefiles::PlayerRecord& p = players[r - 1];
        // Each record's position must match the group of its slot, so rookies replaced retirees in
        // place with the same position.
        EXPECT_EQ(p.position(),
                  leaguefiles::groupOfSlot(leaguefiles::teamSlotOfRecord(r).slot).code)
            << r;
        EXPECT_FALSE(isRetired(p)) << r;
        EXPECT_EQ(p.injuryText(), "    ") << r;
        for (int i : {leaguefiles::stat::RushYards, leaguefiles::stat::Tackles})
            EXPECT_EQ(p.stat(i), 0) << r;
        // The longest rush is reset to the None marker, not to 0.
        EXPECT_EQ(p.stat(leaguefiles::stat::LongestRush), leaguefiles::stat::None) << r;
        // A record with zero years counts as a newcomer, and the count must equal the rookie lines
        // in the report.
        newcomers += p.years() == 0;
    }
    EXPECT_EQ(newcomers, rookies);
    EXPECT_GT(rookies, 50u);
    for (const leaguefiles::TeamRecord& t :
         leaguefiles::readAll<leaguefiles::TeamRecord>(file(dir, "tms")))
        for (int i = 1; i <= leaguefiles::stat::TeamLast; ++i) {
            // Own and opponent totals start the new season at zero, and so do head-to-head entries
            // up to LastOpponent.
            EXPECT_EQ(t.own(i), 0) << i;
            EXPECT_EQ(t.opp(i), 0) << i;
            if (i <= leaguefiles::TeamRecord::LastOpponent) {
                EXPECT_EQ(t.h2hRecord(i), 0);
            }
        }
}

}  // namespace
}  // namespace retire
