// The keypad as a program: its buttons, its layout errors, and keys arriving in the windows
// the buttons name (windows of this test process standing in for the game's).
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <fstream>

#include "keypad/layout_file.h"
#include "leaguefiles/file_io.h"
#include "ui/automation_client.h"
#include "ui/message_box.h"
#include "ui/tests/patience.h"
#include "ui/tests/process_support.h"
#include "ui/tests/test_support.h"

namespace {

namespace au = ui::automation;
namespace fs = std::filesystem;

// count, then 20 pairs: the first ones given, the rest "offense" / "1221".
std::string layoutText(const std::string& count,
                       const std::vector<std::pair<std::string, std::string>>& first) {
    // The count line, then exactly 20 quoted target/key pairs, each line ending in CR LF. Entries
    // of `first` past the twentieth are ignored. With three given pairs, pairs 4 to 20 are
    // "offense" / "1221".
    std::string text = count + "\r\n";
    for (size_t k = 0; k < 20; ++k) {
        const auto& [target, key] =
            k < first.size() ? first[k] : std::pair<std::string, std::string>{"offense", "1221"};
        text += "\"" + target + "\"\r\n\"" + key + "\"\r\n";
    }
    return text;
}

class KeypadProgram : public ::testing::Test {
protected:
    // Each test starts from keypad.dat holding the reset word, which readPosition treats as
    // "centre". A first line of "0" afterwards can only have been written by the keypad.
    void SetUp() override {
        uitest::program();
        uitest::usePrivateRuntimeDir();
        std::ofstream(league.path / "keypad.dat", std::ios::binary) << "keypad\r\n0\r\n0\r\n";
    }
    // Kills what the tests started, so a test that fails before its keypad exits leaves none
    // running into the next test.
    void TearDown() override { uitest::killStartedPrograms(); }

    // layout.dat is written before the child starts in league.path. A second call replaces both
    // the file and the previous Child.
    void start(const std::string& layout) {
        std::ofstream(league.path / "layout.dat", std::ios::binary) << layout;
        keypad = std::make_unique<uitest::Child>(fs::path(VELTRAN_BIN_DIR) / "keypad", league.path);
    }

    // Clicks button k of the keypad from the client thread.
    static void press(int k) {
        // Waits for the form on every press, so press can be called before the keypad window is
        // up. An ASSERT here returns only from press, not from the caller's lambda.
        const auto pad = au::waitForWindow("Keypad", uitest::PatienceMs, "form");
        ASSERT_TRUE(pad);
        EXPECT_TRUE(au::clickControl(*pad, "Command" + std::to_string(k)).ok);
    }

    uitest::TempDir league;
    std::unique_ptr<uitest::Child> keypad;
};

// With count 12, Command1..Command12 are visible; Command13..Command20 exist but are hidden. Each
// caption is the key of its pair.
TEST_F(KeypadProgram, CountTwelveShowsTwelveCaptionedButtonsOnTop) {
    start(layoutText("12", {{"offense", "1221"}, {"timeout", "Y"}, {"special", "Enter"}}));
    uitest::serveWhile([] {
        const auto pad = au::waitForWindow("Keypad", uitest::PatienceMs, "form");
        ASSERT_TRUE(pad);
        EXPECT_TRUE(pad->topmost);
        for (int k = 1; k <= 20; ++k) {
            const au::Control* b = au::findControl(*pad, "Command" + std::to_string(k));
            ASSERT_NE(b, nullptr) << k;
            EXPECT_EQ(b->visible, k <= 12) << k;
        }
        // The loop above asserted that every control exists, so these lookups are not null.
        // Command2 shows the key "Y" of the second pair.
        EXPECT_EQ(au::findControl(*pad, "Command2")->text, "Y");
        EXPECT_EQ(au::findControl(*pad, "Command3")->text, "Enter");
    });
}

TEST_F(KeypadProgram, InvalidLayoutGivesTheMessageAndEnds) {
    // Two invalid layouts: count 13, which is not an allowed count, and a file that ends after one
    // target line. Each run starts a new keypad and expects the message, then the process ending
    // once OK is clicked.
    for (const std::string& layout : {layoutText("13", {}), std::string("12\r\n\"offense\"\r\n")}) {
        start(layout);
        uitest::serveWhile([] {
            const auto box = au::waitForWindow("KRO", uitest::PatienceMs, "dialog");
            ASSERT_TRUE(box);
            ASSERT_NE(au::findControl(*box, keypad::InvalidLayoutMessage), nullptr);
            EXPECT_TRUE(au::click(*box, "OK").ok);
        });
        EXPECT_TRUE(keypad->waitForExit(uitest::PatienceMs));
    }
}

TEST_F(KeypadProgram, ButtonsTypeIntoTheWindowsTheyNameAndExitSavesThePosition) {
    start(layoutText("12", {{"offense", "1221"},
                            {"timeout", "Y"},
                            {"special", "Enter"},
                            {"defense", "601"},
                            {"special", "Exit"}}));
    // A window titled OFFENSE stands in for the target "offense". returnPressed copies the edit's
    // text, so `entered` fills only when Enter arrives.
    QWidget call;
    call.setWindowTitle("OFFENSE");
    auto* callBox = new QLineEdit(&call);
    new QVBoxLayout(&call);
    call.layout()->addWidget(callBox);
    QString entered;
    QObject::connect(callBox, &QLineEdit::returnPressed, [&] { entered = callBox->text(); });
    call.show();

    // Offense: the call and Enter. Defense names no open window: nothing anywhere.
    uitest::serveWhile([&] {
        // Button 4 ("defense" / "601") is pressed first. Had its keys gone into the open OFFENSE
        // box, `entered` would not equal "1221".
        press(4);
        press(1);
        EXPECT_TRUE(uitest::waitUntil([&] { return !entered.isEmpty(); }, uitest::PatienceMs));
    });
    EXPECT_EQ(entered, "1221");
    call.hide();

    // Timeout: the key in lower case and Enter, in the timeout question.
    const auto answer = uitest::withClient(
        [] { press(2); }, [] { return ui::inputBox("Take a timeout?", "Time is running out!"); });
    EXPECT_EQ(answer, QString("y"));

    // Special Enter: only Enter, to the box titled KRO.
    const auto ok =
        uitest::withClient([] { press(3); }, [] { return ui::messageBox("Touchdown!"); });
    EXPECT_EQ(ok, ui::Answer::Ok);

    // Button 5 is special "Exit". The keypad ends and writes "0" in place of the reset word.
    uitest::serveWhile([] { press(5); });
    ASSERT_TRUE(keypad->waitForExit(uitest::PatienceMs));
    const std::string saved = leaguefiles::readFile(league.path / "keypad.dat");
    EXPECT_TRUE(saved.starts_with("\"0\"\r\n")) << saved;
}

}  // namespace
