// The rosterdesk program itself, started as the menu starts it.
#include <gtest/gtest.h>

#include "rosterdesk/tests/small_league.h"
#include "ui/automation_client.h"
#include "ui/tests/patience.h"
#include "ui/tests/started_program.h"

namespace au = ui::automation;
using testsupport::StartedProgram;
using testsupport::TestDesktop;

namespace {

// One wait limit from the UI test support, used for every wait on a window, on the lobby and on
// the program's end.
constexpr int Deadline = uitest::PatienceMs;

TEST(RosterdeskProgram, MenuOffersEveryCommandAndExitStartsLobby) {
    TestDesktop desktop;
    // The league is written before the program starts, so the program reads it on start-up.
    testsupport::writeSmallLeague(desktop.league);
    StartedProgram rosterdesk(desktop.installProgram("rosterdesk"), desktop.league);

    const auto menu = au::waitForWindow("Edit Teams Or Players", Deadline);
    ASSERT_TRUE(menu);
    std::vector<std::string> captions;
    // Only controls of type "button" are collected, in the order the window reports them, so
    // labels and other controls cannot change the compared list.
    for (const auto& c : menu->controls)
        if (c.type == "button") captions.push_back(c.text);
    EXPECT_EQ(captions,
              (std::vector<std::string>{"Edit Team Data", "Edit Depth Chart", "Edit Player Data",
                                        "Print Roster", "Trade Player", "Exit"}));
    ASSERT_TRUE(au::click(*menu, "Exit").ok);
    // Exit must start the lobby and also end rosterdesk itself.
    EXPECT_TRUE(desktop.lobbyStarted(Deadline));
    EXPECT_TRUE(rosterdesk.ended(Deadline));
}

TEST(RosterdeskProgram, MissingPlayerFileIsReportedAndNothingIsWritten) {
    TestDesktop desktop;
    testsupport::writeSmallLeague(desktop.league);
    // The player file is removed, and the team records are read before the program starts, so any
    // rewrite of the team file during the run shows in the final byte comparison.
    std::filesystem::remove(desktop.league / "TEST.pla");
    const auto teamsBefore =
        leaguefiles::readAll<leaguefiles::TeamRecord>(desktop.league / "TEST.tms");
    StartedProgram rosterdesk(desktop.installProgram("rosterdesk"), desktop.league);

    auto menu = au::waitForWindow("Edit Teams Or Players", Deadline);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(au::click(*menu, "Edit Depth Chart").ok);
    const auto chooser = au::waitForWindow("Select Team", Deadline);
    ASSERT_TRUE(chooser);
    ASSERT_TRUE(au::select(*chooser, "cboTeam", 1).ok);
    ASSERT_TRUE(au::click(*chooser, "OK").ok);
    // The failure appears as a dialog titled "KRO", and one of its texts must name the missing
    // TEST.pla.
    const auto box = au::waitForWindow("KRO", Deadline, "dialog");
    ASSERT_TRUE(box);
    bool namesFile = false;
    for (const auto& c : box->controls) namesFile |= c.text.find("TEST.pla") != std::string::npos;
    EXPECT_TRUE(namesFile);
    ASSERT_TRUE(au::click(*box, "OK").ok);
    // The menu is polled until it exists and is no longer blocked, because clicking Exit while the
    // closing dialog still blocks the menu would fail.
    ASSERT_TRUE(TestDesktop::waitFor(Deadline, [&] {
        menu = au::findWindow("Edit Teams Or Players");
        return menu && !menu->blocked;
    }));
    ASSERT_TRUE(au::click(*menu, "Exit").ok);
    EXPECT_TRUE(rosterdesk.ended(Deadline));
    // After exit, the player file is still absent and every team record matches byte for byte, so
    // the failed read wrote nothing.
    EXPECT_FALSE(std::filesystem::exists(desktop.league / "TEST.pla"));
    const auto teamsAfter =
        leaguefiles::readAll<leaguefiles::TeamRecord>(desktop.league / "TEST.tms");
    ASSERT_EQ(teamsAfter.size(), teamsBefore.size());
    for (size_t t = 0; t < teamsAfter.size(); ++t)
        EXPECT_EQ(teamsAfter[t].bytes, teamsBefore[t].bytes);
}

}  // namespace
