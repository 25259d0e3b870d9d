// steward as a user meets it: its buttons, backup and restore, options and the file viewer,
// driven through window automation offscreen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "leaguefiles/file_io.h"
#include "leaguefiles/seq_fields.h"
#include "ui/automation_client.h"
#include "ui/tests/patience.h"
#include "ui/tests/process_support.h"
#include "ui/tests/test_support.h"

namespace {

namespace au = ui::automation;
namespace fs = std::filesystem;

// Every wait in these tests uses the shared patience, in milliseconds.
constexpr int Wait = uitest::PatienceMs;
// The manager's own window title, which its message boxes and input dialogs also carry.
const std::string Manager = "The KRO Manager";

void write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Counts lines as getline sees them, so a last line without a newline still counts, and a missing
// file gives 0.
int lines(const fs::path& file) {
    std::ifstream in(file);
    int count = 0;
    for (std::string line; std::getline(in, line);) ++count;
    return count;
}

// Every file under folder with its bytes, by path relative to it.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    // Keys are relative paths, so NFLArchive files keep their folder prefix and can be compared
    // across a delete and a restore.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] =
                leaguefiles::readFile(entry.path());
    return files;
}

class Steward : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::usePrivateRuntimeDir();
        uitest::copyPrograms(VELTRAN_BIN_DIR, programs.path, {"steward"});
        // One program, STEWARD_STANDIN, is copied under each side program's name the manager
        // launches; owner_all lets the copy run.
        for (const char* name : {"opener", "keypad", "standings", "batchplay"}) {
            fs::copy_file(STEWARD_STANDIN, programs.path / name);
            fs::permissions(programs.path / name, fs::perms::owner_all);
        }
        // league.id1 names NFL as the active league, and NFL.lge makes it the one league the
        // manager finds.
        write(kro.path / "league.id1", "NFL\r\n");
        write(kro.path / "NFL.lge", "league");
    }
    // Kills whatever the tests started, so no window outlives its test.
    void TearDown() override { uitest::killStartedPrograms(); }

    au::Window start() {
        // The league folder is passed to the manager. This throws instead of asserting because it
        // must return a window.
        manager = std::make_unique<uitest::Child>(programs.path / "steward", kro.path);
        const auto window = au::waitForWindow(Manager, Wait, "form");
        if (!window) throw std::runtime_error("the manager did not open");
        return *window;
    }

    // The named window of the manager once it takes clicks again.
    static au::Window ready(const std::string& title, const std::string& windowClass = "form") {
        // Polls until the window exists and no modal box blocks it. When the wait runs out, a
        // still-blocked window is returned anyway; only a window never found throws.
        std::optional<au::Window> found;
        uitest::waitUntil(
            [&] {
                found = au::findWindow(title, windowClass);
                return found && !found->blocked;
            },
            Wait);
        if (!found) throw std::runtime_error("no window " + title);
        return *found;
    }

    // Presses the control with that caption, or with that name when it starts "cmd" or "chk".
    static void press(const std::string& title, const std::string& caption) {
        // Captions starting with cmd or chk, such as cmdFind, click by control name; any other
        // text clicks by caption.
        const bool named = caption.starts_with("cmd") || caption.starts_with("chk");
        const au::Result r =
            named ? au::clickControl(ready(title), caption) : au::click(ready(title), caption);
        ASSERT_TRUE(r.ok) << title << " / " << caption << ": " << r.error;
    }

    // The text of the manager's message box; the box is answered with caption.
    static std::string answer(const std::string& caption) {
        // Message boxes share the manager's title but have the dialog class.
        const au::Window box = ready(Manager, "dialog");
        const au::Control* label = au::findControl(box, "qt_msgbox_label");
        const std::string text = label ? label->text : "";
        EXPECT_TRUE(au::click(box, caption).ok);
        // Gone, or followed by another box.
        uitest::waitUntil(
            [&] {
                // Done when the box is gone, a new box has opened, or the same box now shows other
                // text, so a chain of boxes can be answered one at a time.
                const auto next = au::findWindow(Manager, "dialog");
                const au::Control* l = next ? au::findControl(*next, "qt_msgbox_label") : nullptr;
                return !next || next->id != box.id || (l ? l->text : "") != text;
            },
            Wait);
        return text;
    }

    static std::string controlText(const std::string& title, const std::string& control) {
        const auto window = au::findWindow(title, "form");
        // No waiting here: a missing window or control reads as empty text.
        if (!window) return {};
        const au::Control* c = au::findControl(*window, control);
        return c ? c->text : std::string();
    }

    static void setText(const std::string& title, const std::string& control,
                        const std::string& text) {
        ASSERT_TRUE(au::setText(ready(title), control, text).ok);
        // Waits until the control reads back the text, so the change is seen before the next step.
        ASSERT_TRUE(uitest::waitUntil([&] { return controlText(title, control) == text; }, Wait));
    }

    // A backup or restore answered Yes; the final status line.
    static std::string transfer(const std::string& caption) {
        // Yes answers the confirmation. The status is then polled until it reports success or an
        // interruption, and whatever it last held is returned.
        press("Backup/Restore KRO Data", caption);
        answer("Yes");
        std::string status;
        uitest::waitUntil(
            [&] {
                status = controlText("Backup/Restore KRO Data", "lblStatus");
                return status.find("Your KRO data") != std::string::npos ||
                       status.find("Interrupted") != std::string::npos;
            },
            Wait);
        return status;
    }

    // The manager's last button press has been handled once About shows its box.
    void settle() {
        // The About box appears only after the earlier press has been handled, so answering it
        // makes the manager settle.
        press(Manager, "About The KRO Manager");
        answer("OK");
    }

    // programs holds the copied binaries, kro the league folder the manager works on, and store
    // the backup location.
    uitest::TempDir programs;
    uitest::TempDir kro;
    uitest::TempDir store;
    // Kept so a test can wait for the manager to exit.
    std::unique_ptr<uitest::Child> manager;
};

TEST_F(Steward, EachSideProgramIsStartedOnceAndBroughtForwardAfterwards) {
    struct Case {
        const char* caption;
        const char* program;
        const char* title;
    };
    start();
    // Run KRO starts opener, whose window is titled Scoreboard.
    for (const Case& c : {Case{"Run KRO", "opener", "Scoreboard"},
                          Case{"Run KRO Live Standings", "standings", "KRO Live Standings - NFL"},
                          Case{"Run KRO Batchplay", "batchplay", "KRO Batchplay"}}) {
        press(Manager, c.caption);
        ASSERT_TRUE(au::waitForWindow(c.title, Wait, "form")) << c.caption;
        // The second press should bring the running program forward rather than start it again.
        press(Manager, c.caption);
        settle();
        // Each line of started-<program> in the league folder is taken as one start.
        EXPECT_EQ(lines(kro.path / (std::string("started-") + c.program)), 1) << c.caption;
    }
}

TEST_F(Steward, KeypadOpensThenCloses) {
    start();
    press(Manager, "Open/Close Keypad");
    ASSERT_TRUE(au::waitForWindow("Keypad", Wait, "form"));
    // A second press closes the keypad instead of starting another.
    press(Manager, "Open/Close Keypad");
    EXPECT_TRUE(au::waitForNoWindow("Keypad", Wait));
    EXPECT_EQ(lines(kro.path / "started-keypad"), 1);
    // Exit ends the manager process, not just its window.
    press(Manager, "Exit");
    EXPECT_TRUE(manager->waitForExit(Wait));
}

TEST_F(Steward, AboutListsLeaguesWhateverTheCaseOfTheirFiles) {
    write(kro.path / "OLD.LGE", "x");
    write(kro.path / "old.lge", "x");
    // With NFL.lge gone, the two leagues differ only in case, while league.id1 still names NFL as
    // active.
    fs::remove(kro.path / "NFL.lge");
    start();
    press(Manager, "About The KRO Manager");
    EXPECT_EQ(answer("OK"),
              "The KRO Manager Version 7.1\n\nKRO Leagues (2):\nOLD\nold\nActive League: NFL");
    // Opening About also rewrote database.dat with both names.
    EXPECT_EQ(leaguefiles::readFile(kro.path / "database.dat"), "2\r\n\"OLD\"\r\n\"old\"\r\n");
}

TEST_F(Steward, EmptyFolderIsReportedAndNoListWritten) {
    fs::remove(kro.path / "league.id1");
    fs::remove(kro.path / "NFL.lge");
    // Started without start(), which waits for the main form, because a message box comes first
    // here.
    manager = std::make_unique<uitest::Child>(programs.path / "steward", kro.path);
    // The text names C:\KRO whatever folder the manager was given.
    EXPECT_EQ(answer("OK"), "There are no files in C:\\KRO!");
    press(Manager, "KRO File Viewer");
    EXPECT_EQ(answer("OK"), "There are no files in C:\\KRO!");
    // The file viewer still opens, and its Open reports the empty league list.
    press("KRO File Viewer", "Open");
    EXPECT_EQ(answer("OK"), "There are no leagues in the database!");
    EXPECT_FALSE(fs::exists(kro.path / "database.dat"));
}

class StewardLeague : public Steward {
protected:
    void SetUp() override {
        Steward::SetUp();
        fs::remove(kro.path / "NFL.lge");
        // The league folder gets the data files from the source tree, then NEWLEAGUE builds an
        // eight-team NFL league with a fixed seed.
        for (const auto& entry : fs::directory_iterator(fs::path(VELTRAN_SOURCE_DIR) / "data"))
            if (entry.is_regular_file())
                fs::copy_file(entry.path(), kro.path / entry.path().filename());
        const auto made = uitest::runCommand(std::string(NEWLEAGUE) + " --dir " +
                                             kro.path.string() + " --name NFL --teams 8 --seed 7");
        ASSERT_TRUE(made.ok) << made.text;
        // Three archive files with different extensions, used by the recopy test.
        write(kro.path / "NFLArchive" / "season1.txt", "season one\r\n");
        write(kro.path / "NFLArchive" / "games.log", "log\r\n");
        write(kro.path / "NFLArchive" / "roster.prn", "roster\r\n");
        start();
        press(Manager, "Backup/Restore KRO Data");
        // Each test here starts with the Backup/Restore window open and pointed at store.
        setText("Backup/Restore KRO Data", "txtLocation", store.path.string());
    }
};

TEST_F(StewardLeague, BackupDeleteRestoreGivesTheLeagueBackByteForByte) {
    EXPECT_EQ(transfer("Backup KRO Data"), "Status:      Your KRO data has been backed up!");
    std::map<std::string, std::string> league;
    // Only the league's files and league.id1 are kept for comparison.
    for (const auto& [name, bytes] : snapshot(kro.path))
        if (name.starts_with("NFL") || name == "league.id1") league[name] = bytes;
    // These guard against an empty comparison if the league was not built.
    ASSERT_EQ(league.count("NFL.pla"), 1u);
    ASSERT_EQ(league.count("NFLArchive/season1.txt"), 1u);
    // Deleting the league first shows that the restore alone brings it back.
    for (const auto& [name, bytes] : league) fs::remove(kro.path / name);
    fs::remove_all(kro.path / "NFLArchive");

    EXPECT_EQ(transfer("Restore KRO Data"), "Status:      Your KRO data has been restored!");
    const std::map<std::string, std::string> after = snapshot(kro.path);
    for (const auto& [name, bytes] : league) {
        ASSERT_EQ(after.count(name), 1u) << name;
        EXPECT_TRUE(after.at(name) == bytes) << name << " differs";
    }
    // The location typed in is remembered in path.dat.
    EXPECT_EQ(leaguefiles::readFile(kro.path / "path.dat"),
              leaguefiles::commaLine({store.path.string()}));
}

TEST_F(StewardLeague, DoNotRecopyKeepsArchiveFilesAndAltSendRecopiesTexts) {
    ASSERT_EQ(transfer("Backup KRO Data"), "Status:      Your KRO data has been backed up!");
    // Marks the backup copies, so any later copy shows as changed bytes.
    for (const char* f : {"season1.txt", "games.log", "roster.prn"})
        write(store.path / "NFLArchive" / f, "old");
    write(store.path / "NFL.lge", "old");
    // With chkNoRecopy pressed, archive files already in the backup stay as they are, while
    // NFL.lge is copied again.
    press("Backup/Restore KRO Data", "chkNoRecopy");
    ASSERT_EQ(transfer("Backup KRO Data"), "Status:      Your KRO data has been backed up!");
    EXPECT_NE(leaguefiles::readFile(store.path / "NFL.lge"), "old");
    for (const char* f : {"season1.txt", "games.log", "roster.prn"})
        EXPECT_EQ(leaguefiles::readFile(store.path / "NFLArchive" / f), "old") << f;
    // Alt. Send copies season1.txt and games.log again but leaves roster.prn as it was.
    ASSERT_EQ(transfer("Alt. Send"), "Status:      Your KRO data has been backed up!");
    EXPECT_EQ(leaguefiles::readFile(store.path / "NFLArchive" / "season1.txt"), "season one\r\n");
    EXPECT_EQ(leaguefiles::readFile(store.path / "NFLArchive" / "games.log"), "log\r\n");
    EXPECT_EQ(leaguefiles::readFile(store.path / "NFLArchive" / "roster.prn"), "old");
}

TEST_F(StewardLeague, RestoreOverwritesLiveFilesAndCancelCopiesNothing) {
    ASSERT_EQ(transfer("Backup KRO Data"), "Status:      Your KRO data has been backed up!");
    // The backed-up bytes, read before the live files are changed.
    const std::string backedUpTeams = leaguefiles::readFile(kro.path / "NFL.tms");
    const std::string backedUpPointer = leaguefiles::readFile(kro.path / "league.id1");
    write(kro.path / "NFL.tms", "played on since");
    write(kro.path / "league.id1", "OTHER\r\n");
    press("Backup/Restore KRO Data", "Restore KRO Data");
    // No on the confirmation brings a cancellation notice, and league.id1 keeps its change.
    EXPECT_EQ(answer("No"),
              "Are you sure you want to restore your KRO data from " + store.path.string() + "?");
    EXPECT_EQ(answer("OK"), "The KRO data restoration has been cancelled!");
    EXPECT_EQ(leaguefiles::readFile(kro.path / "league.id1"), "OTHER\r\n");
    // Alt. Get restores like Restore, overwriting both changed files.
    ASSERT_EQ(transfer("Alt. Get"), "Status:      Your KRO data has been restored!");
    EXPECT_EQ(leaguefiles::readFile(kro.path / "NFL.tms"), backedUpTeams);
    EXPECT_EQ(leaguefiles::readFile(kro.path / "league.id1"), backedUpPointer);
}

TEST_F(StewardLeague, ARestoreFromABackupThatLacksAFileIsRefusedWithAMessage) {
    ASSERT_EQ(transfer("Backup KRO Data"), "Status:      Your KRO data has been backed up!");
    // The backup loses one league file before the restore.
    std::filesystem::remove(store.path / "NFL.pla");
    write(kro.path / "NFL.tms", "played on since");
    press("Backup/Restore KRO Data", "Restore KRO Data");
    answer("Yes");
    EXPECT_EQ(answer("OK"), "The backup at " + store.path.string() +
                                " is incomplete: NFL.pla is missing. Nothing has been restored.");
    EXPECT_EQ(controlText("Backup/Restore KRO Data", "lblStatus"),
              "Status:      Transfer Interrupted");
    // The live file keeps its later change, so nothing was copied before the check failed.
    EXPECT_EQ(leaguefiles::readFile(kro.path / "NFL.tms"), "played on since");
}

TEST_F(StewardLeague, UnusableLocationInterruptsWithTheMessage) {
    // A regular file as the location cannot hold a backup.
    write(store.path / "a-file", "x");
    setText("Backup/Restore KRO Data", "txtLocation", (store.path / "a-file").string());
    press("Backup/Restore KRO Data", "Backup KRO Data");
    answer("Yes");
    EXPECT_EQ(answer("OK"),
              "The KRO data backup was interrupted. Ensure that your specified location is correct "
              "and that you have "
              "permission to access it.");
    EXPECT_EQ(controlText("Backup/Restore KRO Data", "lblStatus"),
              "Status:      Transfer Interrupted");
    const auto window = ready("Backup/Restore KRO Data");
    const au::Control* backup = au::findControl(window, "cmdBackup");
    ASSERT_NE(backup, nullptr);
    // The Backup button is enabled again after the interruption, and the file at the location is
    // untouched.
    EXPECT_TRUE(backup->enabled);
    EXPECT_EQ(leaguefiles::readFile(store.path / "a-file"), "x");

    // An empty location is refused before any confirmation, so only OK is answered.
    setText("Backup/Restore KRO Data", "txtLocation", "");
    press("Backup/Restore KRO Data", "Backup KRO Data");
    EXPECT_EQ(answer("OK"), "You must input a location!");
}

TEST_F(Steward, OptionsWriteCheckedResetsAndLeaveTheOthers) {
    const std::vector<std::string> positionFiles{"fileview.dat", "batchplay.dat", "standings.dat",
                                                 "keypad.dat"};
    // Every position file and the layout start as kept, so any write shows; custom.dat holds 0,
    // meaning hidden.
    for (const std::string& f : positionFiles) write(kro.path / f, "kept");
    write(kro.path / "layout.dat", "kept");
    write(kro.path / "custom.dat", "0\r\n");
    start();
    press(Manager, "Options");
    const au::Window options = ready("Options");
    const au::Control* hide = au::findControl(options, "chkHideChangeControl");
    ASSERT_NE(hide, nullptr);
    // The checkbox reflects the 0 in custom.dat.
    EXPECT_TRUE(hide->checked);

    // Saving with no file types is refused, and so is removing with nothing selected.
    press("Options", "Save And Exit");
    EXPECT_EQ(answer("OK"), "You must have at least one file type!");
    press("Options", "Remove");
    EXPECT_EQ(answer("OK"), "You must select a file type to remove!");
    press("Options", "Add");
    const au::Window input = ready(Manager, "dialog");
    ASSERT_TRUE(au::setText(input, "txtInput", "../../NFL.pla").ok);  // outside the archive folder
    ASSERT_TRUE(au::click(input, "OK").ok);
    // A type leading out of the archive folder is refused with a message that quotes it.
    EXPECT_NE(answer("OK").find("The file type \"../../NFL.pla\" is not allowed"),
              std::string::npos);
    press("Options", "Add");
    const au::Window again = ready(Manager, "dialog");
    ASSERT_TRUE(
        au::setText(again, "txtInput", " \"season1\" ").ok);  // quotes would break types.dat
    ASSERT_TRUE(au::click(again, "OK").ok);
    // Unchecks hiding, so custom.dat becomes 1.
    press("Options", "chkHideChangeControl");
    press("Options", "Reset Keypad Layout");
    press("Options", "Reset KRO Batchplay Window Position");
    press("Options", "Save And Exit");
    ASSERT_TRUE(au::waitForNoWindow("Options", Wait));
    // The blanks and quotes around season1 were dropped before saving.
    EXPECT_EQ(leaguefiles::readFile(kro.path / "types.dat"), "1\r\n\"season1\"\r\n");
    EXPECT_EQ(leaguefiles::readFile(kro.path / "custom.dat"), "1\r\n");
    // The default layout is 41 lines, batchplay resets to the number 0, and the unchecked resets
    // leave their files alone.
    EXPECT_EQ(lines(kro.path / "layout.dat"), 41);
    EXPECT_EQ(leaguefiles::readFile(kro.path / "batchplay.dat"), "0\r\n");
    for (const char* f : {"fileview.dat", "standings.dat", "keypad.dat"})
        EXPECT_EQ(leaguefiles::readFile(kro.path / f), "kept");

    press(Manager, "Options");
    press("Options", "Reset Keypad Window Position");
    // Cancel discards the checked reset, so keypad.dat keeps its bytes.
    press("Options", "Cancel");
    ASSERT_TRUE(au::waitForNoWindow("Options", Wait));
    EXPECT_EQ(leaguefiles::readFile(kro.path / "keypad.dat"), "kept");
}

TEST_F(Steward, FileViewerOpensEditsSavesAndFinds) {
    write(kro.path / "types.dat", "1\r\n\"season1\"\r\n");
    fs::create_directory(kro.path / "NFLArchive");
    write(kro.path / "NFLArchive" / "season1.txt", "Tigers 21\r\nBears 14\r\n");
    // A pattern, since the title gains the league and file names once a file is open.
    const std::string viewer = "KRO File Viewer*";
    start();
    press(Manager, "KRO File Viewer");
    // With no text loaded, Save and Print only show a notice.
    press(viewer, "Save");
    EXPECT_EQ(answer("OK"), "There is no data to save!");
    press(viewer, "Print");
    EXPECT_EQ(answer("OK"), "There is no data to print!");
    // Open loads the first type from the NFL archive, and its CRLF line ends read as LF.
    press(viewer, "Open");
    ASSERT_TRUE(uitest::waitUntil(
        [&] { return controlText(viewer, "lblStatus") == "File opened."; }, Wait));
    EXPECT_EQ(ready(viewer).title, "KRO File Viewer - NFL - season1.txt");
    EXPECT_EQ(controlText(viewer, "rtbText"), "Tigers 21\nBears 14\n");

    setText(viewer, "rtbText", "Tigers 28\nBears 14\nTigers win\n");
    // Any edit changes the status.
    EXPECT_EQ(controlText(viewer, "lblStatus"), "File modified.");
    press(viewer, "Save");
    ASSERT_TRUE(
        uitest::waitUntil([&] { return controlText(viewer, "lblStatus") == "File saved."; }, Wait));
    // Saving writes the LF line ends back as CRLF.
    EXPECT_EQ(leaguefiles::readFile(kro.path / "NFLArchive" / "season1.txt"),
              "Tigers 28\r\nBears 14\r\nTigers win\r\n");

    press(viewer, "cmdFind");
    setText("Find", "txtFind", "zebra");
    press("Find", "Find");
    EXPECT_EQ(answer("OK"), "zebra was not found!");
    press(viewer, "cmdFind");
    setText("Find", "txtFind", "tigers");
    // Search ignores case, so tigers finds Tigers. The text holds two, so Find and one Find Next
    // reach both, and the second Find Next reports none left.
    press("Find", "Find");
    ASSERT_TRUE(uitest::waitUntil(
        [&] {
            const auto w = au::findWindow(viewer, "form");
            const au::Control* next = w ? au::findControl(*w, "cmdFindNext") : nullptr;
            return next && next->enabled && !w->blocked;
        },
        Wait));
    press(viewer, "Find Next");
    press(viewer, "Find Next");
    EXPECT_EQ(answer("OK"), "tigers was not found!");

    // A changed text asks before another file is opened; a name leaving the folder is refused.
    setText(viewer, "rtbText", "changed\n");
    // After picking the entry at index 1 and answering No to saving, an input box asks for a name,
    // and one leaving the folder is refused.
    ASSERT_TRUE(au::select(ready(viewer), "cboFile", 1).ok);
    press(viewer, "Open");
    EXPECT_EQ(answer("No"), "Do you want to save the changes?");
    const au::Window input = ready(Manager, "dialog");
    ASSERT_TRUE(au::setText(input, "txtInput", "../NFL.lge").ok);
    ASSERT_TRUE(au::click(input, "OK").ok);
    EXPECT_NE(answer("OK").find("is not allowed"), std::string::npos);
    // Answering No left the saved file as it was.
    EXPECT_EQ(leaguefiles::readFile(kro.path / "NFLArchive" / "season1.txt"),
              "Tigers 28\r\nBears 14\r\nTigers win\r\n");

    press(viewer, "Exit");
    EXPECT_EQ(answer("No"), "Do you want to save the changes?");
    ASSERT_TRUE(au::waitForNoWindow(viewer, Wait));
    // Closing the viewer writes fileview.dat, six lines here.
    EXPECT_EQ(lines(kro.path / "fileview.dat"), 6);
}

}  // namespace
