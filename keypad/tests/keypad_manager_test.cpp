// The manager and the real keypad: "Open/Close Keypad" starts it, the second press closes
// it, and the keypad stores where it stood.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "leaguefiles/file_io.h"
#include "ui/automation_client.h"
#include "ui/tests/process_support.h"
#include "ui/tests/test_support.h"

namespace {

namespace au = ui::automation;

TEST(KeypadWithManager, SecondPressClosesTheKeypadWhichStoresItsPosition) {
    uitest::program();
    uitest::usePrivateRuntimeDir();
    uitest::TempDir league, programs;
    // The position reset word, and twelve buttons of twenty pairs.
    std::ofstream(league.path / "keypad.dat", std::ios::binary) << "keypad\r\n0\r\n0\r\n";
    std::string layout = "12\r\n";
    for (int k = 1; k <= 20; ++k) layout += "\"offense\"\r\n\"1221\"\r\n";
    std::ofstream(league.path / "layout.dat", std::ios::binary) << layout;
    uitest::copyPrograms(VELTRAN_BIN_DIR, programs.path, {"steward", "keypad"});
    uitest::Child manager(programs.path / "steward", league.path);
    const auto press = [](const std::string& caption) {
        const auto window = au::waitForWindow("The KRO Manager", 20000, "form");
        ASSERT_TRUE(window);
        EXPECT_TRUE(au::click(*window, caption).ok) << caption;
    };
    uitest::serveWhile([&] {
        press("Open/Close Keypad");
        ASSERT_TRUE(au::waitForWindow("Keypad", 20000, "form"));
        press("Open/Close Keypad");
        EXPECT_TRUE(au::waitForNoWindow("Keypad", 20000));
        press("Exit");
    });
    EXPECT_TRUE(manager.waitForExit(20000));
    uitest::killProgramsIn(programs.path);
    // "0", top and left in place of the reset word.
    const std::string saved = leaguefiles::readFile(league.path / "keypad.dat");
    EXPECT_TRUE(saved.starts_with("\"0\"\r\n")) << saved;
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 3) << saved;
}

}  // namespace
