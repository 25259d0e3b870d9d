// The smaller pieces: scaled timers, drag-and-drop labels, the fixed-pitch list, the launcher.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QMimeData>
#include <fstream>

#include "ui/drag_label.h"
#include "ui/fixed_list.h"
#include "ui/launcher.h"
#include "ui/tests/patience.h"
#include "ui/tests/process_support.h"
#include "ui/tests/test_support.h"
#include "ui/timers.h"

namespace {

// Table-driven: an unset, non-numeric ("fast") or negative ("-2") scale leaves the interval as
// given, "0.5" turns 6000 into 3000, and "0" turns it into 0.
TEST(Timers, ScaleFromEnvironment) {
    struct Case {
        const char* scale;  // nullptr: unset
        int ms;
        int expected;
    };
    const Case cases[] = {
        {nullptr, 6000, 6000}, {"1", 2000, 2000},    {"0.5", 6000, 3000},
        {"0", 6000, 0},        {"fast", 6000, 6000}, {"-2", 6000, 6000},
    };
    for (const Case& c : cases) {
        if (c.scale == nullptr)
            unsetenv("VELTRAN_TIMER_SCALE");
        else
            setenv("VELTRAN_TIMER_SCALE", c.scale, 1);
        EXPECT_EQ(ui::scaledInterval(c.ms), c.expected) << (c.scale ? c.scale : "unset");
    }
    // Unset again so later tests in this process get unscaled timers.
    unsetenv("VELTRAN_TIMER_SCALE");
}

TEST(Timers, ScaleZeroFiresAtOnceAndAGoneOwnerNever) {
    uitest::program();
    setenv("VELTRAN_TIMER_SCALE", "0", 1);
    int fired = 0;
    QObject owner;
    // With scale 0, even a 6000 ms interval fires on the next pass of the event loop.
    ui::singleShot(&owner, 6000, [&] { ++fired; });
    auto* gone = new QObject;
    // This callback must never run because its owner is deleted first; if it did run, fired would
    // reach 100 or more.
    ui::singleShot(gone, 0, [&] { fired += 100; });
    delete gone;
    QElapsedTimer clock;
    clock.start();
    while (fired == 0 && clock.elapsed() < uitest::PatienceMs) QCoreApplication::processEvents();
    // One more pass after the first firing gives a late callback from the deleted owner the chance
    // to show up in fired.
    QCoreApplication::processEvents();
    EXPECT_EQ(fired, 1);
    unsetenv("VELTRAN_TIMER_SCALE");
}

// Delivers a drop of source onto target as the window system would at the end of a drag.
bool drop(ui::DragLabel& source, ui::DragLabel& target) {
    // The mime data is owned here, and both events only borrow it.
    std::unique_ptr<QMimeData> data(source.dragData());
    QDragEnterEvent enter(QPoint(1, 1), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &enter);
    // A refused enter means the target would never be offered the drop.
    if (!enter.isAccepted()) return false;
    QDropEvent dropped(QPointF(1, 1), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &dropped);
    return dropped.isAccepted();
}

TEST(DragLabel, DropReportsSourceAndTargetWithinItsGroup) {
    uitest::program();
    ui::DragLabel qb1("depth", 1), qb2("depth", 2), other("trade", 7);
    std::vector<std::pair<int, int>> drops;
    for (ui::DragLabel* label : {&qb1, &qb2, &other})
        label->onDropped = [&](int from, int to) { drops.emplace_back(from, to); };
    EXPECT_TRUE(drop(qb1, qb2));
    EXPECT_TRUE(drop(qb2, qb1));
    // "trade" and "depth" are different groups, so the drop is refused and no pair is recorded.
    // The pairs carry the numbers given at construction.
    EXPECT_FALSE(drop(other, qb1));
    EXPECT_EQ(drops, (std::vector<std::pair<int, int>>{{1, 2}, {2, 1}}));
}

TEST(FixedList, TabStopsEveryEightAndLinesKeptAsGiven) {
    // "ab" fills two columns, so the tab pads with six spaces to column 8. "12345678" already ends
    // on a stop, so the tab adds a full eight.
    EXPECT_EQ(ui::expandTabs("ab\tc"), QString("ab      c"));
    EXPECT_EQ(ui::expandTabs("12345678\tx"), QString("12345678        x"));
    EXPECT_EQ(ui::expandTabs("\t\t"), QString(16, ' '));
    uitest::program();
    ui::FixedList list;
    list.setLines({"Team\tW", "Lakeport\t3"});
    // lines() returns the tabs as given, while the shown item text is the expanded form.
    EXPECT_EQ(list.lines(), QStringList({"Team\tW", "Lakeport\t3"}));
    EXPECT_EQ(list.item(1)->text(), QString("Lakeport        3"));
    EXPECT_TRUE(QFontInfo(list.font()).fixedPitch());
}

TEST(Launcher, FindsByNameWithoutCaseOrExeBesideOrInLeague) {
    uitest::program();
    uitest::TempDir league;
    // The script records its working directory, so the test can check where the launcher started
    // it.
    uitest::writeScript(league.path / "Commissioner", "pwd > started.txt");
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(league.path.string())));
    const QString expected = QString::fromStdString((league.path / "Commissioner").string());
    // A leading backslash, lower case and ".EXE" all still resolve to the script "Commissioner" in
    // the current folder.
    EXPECT_EQ(ui::findProgram("\\commissioner.EXE"), expected);
    EXPECT_EQ(ui::findProgram("Commissioner.exe"), expected);
    EXPECT_TRUE(ui::findProgram("gameday.exe").isEmpty());

    // An empty result means the program started without a problem.
    EXPECT_TRUE(ui::tryStartProgram("commissioner.exe").isEmpty());
    const auto marker = league.path / "started.txt";
    std::string cwd;
    // Polls until the script has written a non-empty line, because the started program runs on its
    // own schedule.
    uitest::waitUntil(
        [&] {
            std::ifstream in(marker);
            return std::getline(in, cwd) && !cwd.empty();
        },
        uitest::PatienceMs);
    // Both sides are made canonical, so a symbolic link in either path cannot make the same folder
    // compare unequal.
    EXPECT_EQ(std::filesystem::canonical(cwd), std::filesystem::canonical(league.path));

    const QString problem = ui::tryStartProgram("gameday.exe");
    EXPECT_TRUE(problem.contains("gameday.exe")) << problem.toStdString();
    EXPECT_TRUE(problem.contains("not found")) << problem.toStdString();
    // Restored so later tests do not run inside a folder removed when league goes.
    QDir::setCurrent(before);
}

}  // namespace
