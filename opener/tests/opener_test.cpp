// opener offscreen in a league directory: the splash, then lobby's menu.
#include <gtest/gtest.h>

#include <sys/types.h>

#include "ui/automation_client.h"
#include "ui/message_box.h"
#include "ui/tests/patience.h"
#include "ui/tests/process_support.h"
#include "ui/tests/test_support.h"

namespace {

namespace au = ui::automation;

// Each test gets a private runtime directory and copies of opener and lobby, since the tests
// expect lobby's menu once the splash ends.
class Opener : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::usePrivateRuntimeDir();
        uitest::copyPrograms(VELTRAN_BIN_DIR, programs.path, {"opener", "lobby"});
    }
    void TearDown() override { uitest::killStartedPrograms(); }

    // Starts opener in the league directory with VELTRAN_TIMER_SCALE set. A scale of 1000
    // stretches the splash timer beyond the tests' patience, and 0.02 lets it run out almost at
    // once.
    std::unique_ptr<uitest::Child> start(const std::string& timerScale) {
        return std::make_unique<uitest::Child>(
            programs.path / "opener", league.path,
            std::vector<std::string>{"VELTRAN_TIMER_SCALE=" + timerScale});
    }

    // The menu must belong to lobby and hold exactly six buttons.
    static void expectMenu() {
        const auto menu = au::waitForWindow("Veltran Football League", uitest::PatienceMs, "form");
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->program, "lobby");
        int buttons = 0;
        for (const au::Control& c : menu->controls) buttons += c.type == "button" ? 1 : 0;
        EXPECT_EQ(buttons, 6);
    }

    uitest::TempDir programs;
    uitest::TempDir league;
};

// Returns true when any control's text equals the given text exactly.
bool hasText(const au::Window& w, const std::string& text) {
    for (const au::Control& c : w.controls)
        if (c.text == text) return true;
    return false;
}

TEST_F(Opener, KeyOrClickEndsTheSplashAtOnce) {
    // The timer is scaled far beyond any test's deadline, so only the input can end the splash.
    for (const bool byKey : {true, false}) {
        auto opener = start("1000");
        const auto splash = au::waitForWindow("KRO Splash", uitest::PatienceMs);
        ASSERT_TRUE(splash);
        EXPECT_EQ(splash->name, "frmKROSplash");
        for (const char* text :
             {"VELTRAN FOOTBALL LEAGUE", "Warning: Game may be addictive.", "Version 2.8"})
            EXPECT_TRUE(hasText(*splash, text)) << text;
        // The first round ends the splash with a key, the second with a click on the window.
        ASSERT_TRUE(byKey ? au::sendKeys(*splash, "x").ok : au::clickWindow(*splash).ok);
        expectMenu();
        EXPECT_TRUE(opener->waitForExit(uitest::PatienceMs));
        // Ends this round's lobby, so that the next round's expectMenu cannot find the previous
        // menu.
        uitest::killStartedPrograms();
    }
}

TEST_F(Opener, TimerEndsTheSplashWithoutInput) {
    auto opener = start("0.02");
    expectMenu();
    EXPECT_TRUE(opener->waitForExit(uitest::PatienceMs));
}

TEST_F(Opener, WindowsOfTwoProgramsListedFromAnotherProcessWhileModal) {
    auto opener = start("1000");
    const auto splash = au::waitForWindow("KRO Splash", uitest::PatienceMs);
    ASSERT_TRUE(splash);
    EXPECT_EQ(splash->program, "opener");
    ASSERT_TRUE(au::sendKeys(*splash, "{ENTER}").ok);
    expectMenu();
    // opener ends once lobby's menu is up.
    ASSERT_TRUE(opener->waitForExit(uitest::PatienceMs));
    // No gameday lies beside lobby: lobby reports it in a modal message box.
    const auto menu = au::findWindow("Veltran Football League");
    ASSERT_TRUE(menu);
    ASSERT_TRUE(au::click(*menu, "Play A Game").ok);
    ASSERT_TRUE(au::waitForWindow("KRO", uitest::PatienceMs, "dialog"));

    // This test process is a program too; while both message boxes are open, veltran-auto
    // (another process) lists the windows of both programs.
    uitest::CommandOutput listed;
    // The second function shows a "Checking" message box from this test process. The first
    // function waits for that box, runs veltran-auto windows while both boxes are open, then
    // clicks OK to close it.
    uitest::withClient(
        [&] {
            ASSERT_TRUE(au::waitForWindow("Checking", uitest::PatienceMs, "dialog"));
            listed = uitest::runCommand(std::string(VELTRAN_BIN_DIR) + "/veltran-auto windows");
            const auto box = au::findWindow("Checking", "dialog");
            ASSERT_TRUE(box);
            // The click's result is not checked, because the listing has already been taken.
            au::click(*box, "OK");
        },
        [] { return ui::messageBox("Both programs are listed.", ui::Buttons::Ok, "Checking"); });
    // The listing must show lobby's menu blocked behind its modal "KRO" box, and this process's
    // "Checking" box as the active modal window.
    ASSERT_TRUE(listed.ok);
    EXPECT_NE(listed.text.find("lobby w"), std::string::npos) << listed.text;
    EXPECT_NE(listed.text.find("dialog \"KRO\" name=MsgBox"), std::string::npos) << listed.text;
    EXPECT_NE(listed.text.find("form \"Veltran Football League\" name=frmMainMenu blocked"),
              std::string::npos)
        << listed.text;
    EXPECT_NE(listed.text.find("uitest w"), std::string::npos) << listed.text;
    EXPECT_NE(listed.text.find("dialog \"Checking\" name=MsgBox active modal"), std::string::npos)
        << listed.text;
    // A form titled "KRO" and named frmBackground is also listed as blocked.
    EXPECT_NE(listed.text.find("\"KRO\" name=frmBackground blocked"), std::string::npos)
        << listed.text;
}

}  // namespace
