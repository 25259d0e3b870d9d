// The simulator's window over windows of this test process: detection, a refused run, and
// the options written on Exit.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QWidget>

#include "batchplay/simulation.h"
#include "leaguefiles/file_io.h"
#include "ui/automation_client.h"
#include "ui/tests/process_support.h"
#include "ui/tests/test_support.h"

namespace {

namespace au = ui::automation;
namespace fs = std::filesystem;

// Milliseconds given to each waitUntil.
constexpr int Deadline = 60000;

// The first listed window whose program and title both match exactly.
std::optional<au::Window> windowOf(const std::string& program, const std::string& title) {
    for (au::Window& w : au::listWindows())
        if (w.program == program && w.title == title) return std::move(w);
    return std::nullopt;
}

// A missing control yields "(no name)" instead of "", so checks for empty text cannot pass by
// mistake.
std::string controlText(const au::Window& w, const std::string& name) {
    const au::Control* c = au::findControl(w, name);
    return c ? c->text : std::string("(no " + name + ")");
}

TEST(BatchplayWindow, RunRefusedWhenTheWeekDisplayClosedAndOptionsWrittenOnExit) {
    uitest::usePrivateRuntimeDir();
    uitest::TempDir league;
    // Detection every two seconds: the week display can close between two of them.
    uitest::Child batchplay(fs::path(VELTRAN_BIN_DIR) / "batchplay", league.path,
                            {"VELTRAN_TIMER_SCALE=2"});
    uitest::serveWhile([] {
        std::optional<au::Window> window;
        ASSERT_TRUE(uitest::waitUntil(
            [&] {
                window = windowOf("batchplay", "KRO Batchplay");
                // Waits until the first detection has filled Label4.
                return window && !controlText(*window, "Label4").empty();
            },
            Deadline));
        EXPECT_EQ(controlText(*window, "Label4"), "KRO Season Game Window Not Detected");
        EXPECT_EQ(controlText(*window, "Label7"),
                  "Status: Searching For KRO Season Game Window...");
        // With no week display, Simulate stays disabled.
        EXPECT_FALSE(au::findControl(*window, "Command1")->enabled);
        // Only digits are taken.
        EXPECT_TRUE(au::sendKeys(*window, "1x2").ok);
    });
    // A week display made in this process: a Season title with an enabled Play Next Game button,
    // which is what detection looks for.
    QWidget week;
    week.setWindowTitle("Test League Season # 1");
    auto* next = new QPushButton("Play Next Game", &week);
    next->move(10, 10);
    week.show();
    // As in the block above, batchplay's looks at this process's windows are answered while the
    // test waits.
    uitest::serveWhile([&] {
        std::optional<au::Window> window;
        ASSERT_TRUE(uitest::waitUntil(
            [&] {
                window = windowOf("batchplay", "KRO Batchplay");
                return window && controlText(*window, "Label7") == "Status: Ready";
            },
            Deadline));
        EXPECT_EQ(controlText(*window, "Label4"), "Test League Season #1");
        // The "1x2" typed earlier left "12": the x was refused.
        EXPECT_EQ(controlText(*window, "Text2"), "12");
        // Hidden on the widget's own thread, and waited for, so the press below finds no week
        // display.
        QMetaObject::invokeMethod(
            &week, [&week] { week.hide(); }, Qt::BlockingQueuedConnection);
        // Simulate is still enabled from the last detection, so the press reaches startRun, which
        // refuses with NotOpenMessage.
        ASSERT_TRUE(au::clickControl(*window, "Command1").ok);
        std::optional<au::Window> box;
        ASSERT_TRUE(uitest::waitUntil(
            [&] {
                for (au::Window& w : au::listWindows())
                    if (w.program == "batchplay" && w.windowClass == "dialog") box = std::move(w);
                return box.has_value();
            },
            Deadline));
        EXPECT_NE(au::findControl(*box, batchplay::NotOpenMessage), nullptr);
        EXPECT_TRUE(au::click(*box, "OK").ok);
        // Clicking Check1 before the box has closed and the main window takes input again could be
        // lost.
        ASSERT_TRUE(uitest::waitUntil(
            [&] { return (window = windowOf("batchplay", "KRO Batchplay")) && !window->blocked; },
            Deadline));
        EXPECT_TRUE(au::clickControl(*window, "Check1").ok);
        // Command2 should make batchplay write its options and exit, which waitForExit below
        // checks.
        EXPECT_TRUE(au::clickControl(*window, "Command2").ok);
        // Served meanwhile: a look of batchplay still out asks this process too.
        EXPECT_TRUE(batchplay.waitForExit(Deadline));
    });
    // Only the marker and the flag are checked, since the stored position depends on where the
    // window was.
    const std::string options = leaguefiles::readFile(league.path / "batchplay.dat");
    EXPECT_TRUE(options.starts_with("\"batchplayoption\"\r\n\"1\"\r\n")) << options;
}

}  // namespace
