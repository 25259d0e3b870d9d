// Backup and restore between two folders: what is copied, the archive rules, interruptions.
#include <gtest/gtest.h>

#include <functional>

#include <filesystem>
#include <fstream>
#include <map>

#include "leaguefiles/file_io.h"
#include "steward/backup_list.h"
#include "steward/league_list.h"
#include "steward/transfer.h"

namespace fs = std::filesystem;
using steward::ArchiveRule;
using steward::Direction;

namespace {

// The test league's file extensions in lower case: the twelve required ones plus the optional
// champions file. runTransfer finds them under its own upper-case spelling, because resolving
// names ignores case.
const std::vector<std::string> kExtensions{"irc", "irg", "irp", "irs", "lge", "pla", "sch",
                                           "tms", "trc", "trg", "trp", "trs", "chm"};

// Each test gets its own folder under the temp directory, named after the test, which holds a
// program folder and a backup store.
class TransferTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Any folder left over from an earlier run of the same test is removed first, so each test
        // starts from the files SetUp writes.
        base = fs::temp_directory_path() /
               ("stw-transfer-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(base);
        live = base / "kro";
        store = base / "store";
        fs::create_directories(live);
        fs::create_directories(store);
        // The program folder gets every league file, the four suite files and an archive holding a
        // .txt, a .log and a .prn file, one for each outcome of the archive rules.
        for (const std::string& ext : kExtensions) write(live / ("NFL." + ext), "nfl " + ext);
        for (const char* f : {"league.id1", "types.dat", "custom.dat", "layout.dat"})
            write(live / f, f);
        fs::create_directories(live / "NFLArchive");
        write(live / "NFLArchive" / "season1.txt", "report one");
        write(live / "NFLArchive" / "games.log", "log one");
        write(live / "NFLArchive" / "roster.prn", "roster one");
        // The league list names only this league, and runTransfer takes its leagues from this
        // list.
        steward::writeLeagueList(live / "database.dat", {"NFL"});
    }
    void TearDown() override { fs::remove_all(base); }

    static void write(const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // The program folder is the source on a backup and the destination on a restore; status lines
    // are collected only when lines is given.
    steward::TransferResult transfer(Direction direction, ArchiveRule rule,
                                     std::vector<std::string>* lines = nullptr) {
        steward::Transfer t;
        t.direction = direction;
        t.from = direction == Direction::Backup ? live : store;
        t.to = direction == Direction::Backup ? store : live;
        t.rule = rule;
        return steward::runTransfer(t, [&](const std::string& line) {
            if (lines) lines->push_back(line);
        });
    }
    bool run(Direction direction, ArchiveRule rule, std::vector<std::string>* lines = nullptr) {
        return transfer(direction, rule, lines).done;
    }

    // Every file under a folder with its bytes.
    static std::map<std::string, std::string> snapshot(const fs::path& folder) {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(folder))
            if (e.is_regular_file())
                files[e.path().lexically_relative(folder).generic_string()] =
                    leaguefiles::readFile(e.path());
        return files;
    }

    fs::path base;
    fs::path live, store;
};

TEST_F(TransferTest, BackupCopiesLeagueSuiteAndArchiveFilesAnnouncingEach) {
    std::vector<std::string> lines;
    ASSERT_TRUE(run(Direction::Backup, ArchiveRule::CopyAll, &lines));
    for (const std::string& ext : kExtensions)
        EXPECT_EQ(leaguefiles::readFile(store / ("NFL." + ext)), "nfl " + ext);
    EXPECT_EQ(leaguefiles::readFile(store / "league.id1"), "league.id1");
    EXPECT_EQ(leaguefiles::readFile(store / "NFLArchive" / "roster.prn"), "roster one");
    const std::string marker = "This file is used by The KRO Manager's Backup/Restore feature.\r\n";
    // The marker is written to both sides: into the backup's archive as part of the set, and into
    // the program folder's archive because it was missing there.
    EXPECT_EQ(leaguefiles::readFile(store / "NFLArchive" / "backup.dat"), marker);
    EXPECT_EQ(leaguefiles::readFile(live / "NFLArchive" / "backup.dat"), marker);
    ASSERT_FALSE(lines.empty());
    // Status names come from the upper-case extensions in the code, not from the lower-case files
    // on disk.
    EXPECT_EQ(lines.front(), "Status:      Backing up NFL.IRC");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Status:      Backing up LEAGUE.ID1"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Status:      Backing up SEASON1.TXT"),
              lines.end());
    EXPECT_EQ(lines.back(), "Status:      Your KRO data has been backed up!");
}

TEST_F(TransferTest, ArchiveRulesForFilesAlreadyAtTheDestination) {
    struct Case {
        ArchiveRule rule;
        bool txtRecopied, logRecopied, prnRecopied;
    };
    // Each case backs up once in full, marks the stored archive files "old" and changes a league
    // file, then backs up again under its rule.
    for (const Case& c : {Case{ArchiveRule::CopyAll, true, true, true},
                          Case{ArchiveRule::KeepExisting, false, false, false},
                          Case{ArchiveRule::KeepExistingButTexts, true, true, false}}) {
        fs::remove_all(store);
        fs::create_directories(store);
        ASSERT_TRUE(run(Direction::Backup, ArchiveRule::CopyAll));
        for (const char* f : {"season1.txt", "games.log", "roster.prn"})
            write(store / "NFLArchive" / f, "old");
        write(live / "NFL.tms", "changed");
        ASSERT_TRUE(run(Direction::Backup, c.rule));
        EXPECT_EQ(leaguefiles::readFile(store / "NFL.tms"), "changed")
            << "league files are always copied";
        EXPECT_EQ(leaguefiles::readFile(store / "NFLArchive" / "season1.txt") != "old",
                  c.txtRecopied);
        EXPECT_EQ(leaguefiles::readFile(store / "NFLArchive" / "games.log") != "old",
                  c.logRecopied);
        EXPECT_EQ(leaguefiles::readFile(store / "NFLArchive" / "roster.prn") != "old",
                  c.prnRecopied);
    }
    // The alternate button decides on its own; the check box matters only for the plain buttons.
    EXPECT_EQ(steward::archiveRule(false, false), ArchiveRule::CopyAll);
    EXPECT_EQ(steward::archiveRule(false, true), ArchiveRule::KeepExisting);
    EXPECT_EQ(steward::archiveRule(true, false), ArchiveRule::KeepExistingButTexts);
    EXPECT_EQ(steward::archiveRule(true, true), ArchiveRule::KeepExistingButTexts);
}

TEST_F(TransferTest, RestoreBringsBackADeletedLeagueAndOverwritesThePointer) {
    ASSERT_TRUE(run(Direction::Backup, ArchiveRule::CopyAll));
    for (const std::string& ext : kExtensions) fs::remove(live / ("NFL." + ext));
    fs::remove_all(live / "NFLArchive");
    // The pointer now exists only as "LEAGUE.ID1", so the restore must write into that file rather
    // than create "league.id1" beside it.
    write(live / "LEAGUE.ID1",
          "OTHER");  // another spelling of the pointer: overwritten, not doubled
    fs::remove(live / "league.id1");
    std::vector<std::string> lines;
    ASSERT_TRUE(run(Direction::Restore, ArchiveRule::CopyAll, &lines));
    for (const std::string& ext : kExtensions)
        EXPECT_EQ(leaguefiles::readFile(live / ("NFL." + ext)), "nfl " + ext);
    EXPECT_EQ(leaguefiles::readFile(live / "LEAGUE.ID1"), "league.id1");
    EXPECT_FALSE(fs::exists(live / "league.id1"));
    EXPECT_EQ(leaguefiles::readFile(live / "NFLArchive" / "season1.txt"), "report one");
    EXPECT_EQ(lines.front(), "Status:      Restoring NFL.IRC");
    EXPECT_EQ(lines.back(), "Status:      Your KRO data has been restored!");
}

TEST_F(TransferTest, UnusableLocationOrMissingLeagueFileInterrupts) {
    std::vector<std::string> lines;
    // Fields in order: from, to, direction, rule; the destination does not exist.
    steward::Transfer t{live, base / "no-such-folder", Direction::Backup, ArchiveRule::CopyAll};
    EXPECT_FALSE(steward::runTransfer(t, [&](const std::string& l) { lines.push_back(l); }).done);
    EXPECT_EQ(lines.back(), "Status:      Transfer Interrupted");

    write(base / "a-file", "x");
    t.to = base / "a-file";
    EXPECT_FALSE(steward::runTransfer(t, [](const std::string&) {}).done);
    // A regular file given as the destination interrupts and is left as it was.
    EXPECT_EQ(leaguefiles::readFile(base / "a-file"), "x");

    // A failure part of the way leaves nothing of the transfer behind.
    fs::remove(live / "NFL.pla");
    lines.clear();
    t.to = store;
    EXPECT_FALSE(steward::runTransfer(t, [&](const std::string& l) { lines.push_back(l); }).done);
    EXPECT_EQ(lines.back(), "Status:      Transfer Interrupted");
    // The .LGE file is gathered before the missing .PLA, yet it is absent, which shows that
    // nothing gathered before the failure was written.
    EXPECT_FALSE(fs::exists(store / "NFL.lge"));
    EXPECT_FALSE(fs::exists(store / steward::BackupListFile));
}

TEST_F(TransferTest, ARestoreThatCannotBeWholeIsRefusedAndTheLeagueIsUntouched) {
    struct Case {
        std::string name;
        std::function<void(const fs::path& store)> damage;
        std::string says;
    };
    // Each case damages a fresh backup in a different way and names the text the refusal message
    // must contain.
    const Case cases[] = {
        {"a league file missing", [](const fs::path& s) { fs::remove(s / "NFL.pla"); },
         "NFL.pla is missing"},
        {"a league file changed after the backup",
         [](const fs::path& s) { write(s / "NFL.tms", "torn"); }, "NFL.tms has changed"},
        {"no mark of a complete backup",
         [](const fs::path& s) { fs::remove(s / steward::BackupListFile); },
         "is incomplete: it has no list of its files"},
        {"a league of the list never backed up",
         [](const fs::path& s) {
             // Drops every file of the league, then every list line starting with "NFL.", so the
             // list stays consistent but no longer holds the league.
             for (const std::string& ext : kExtensions) fs::remove(s / ("NFL." + ext));
             const std::string list = leaguefiles::readFile(s / steward::BackupListFile);
             std::string kept;
             // Walks the list line by line; only lines ending in '\n' are looked at.
             for (size_t at = 0, nl; (nl = list.find('\n', at)) != std::string::npos; at = nl + 1)
                 if (list.compare(at, 4, "NFL.") != 0) kept += list.substr(at, nl + 1 - at);
             write(s / steward::BackupListFile, kept);
         },
         "does not hold the league NFL: NFL.IRC is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(store);
        fs::create_directories(store);
        ASSERT_TRUE(run(Direction::Backup, ArchiveRule::CopyAll));
        // The program folder is changed after the backup, so any restore that went through would
        // change it and show up in the snapshot.
        write(live / "NFL.tms", "played on since");
        const auto before = snapshot(live);
        c.damage(store);
        std::vector<std::string> lines;
        const steward::TransferResult result =
            transfer(Direction::Restore, ArchiveRule::CopyAll, &lines);
        EXPECT_FALSE(result.done);
        EXPECT_NE(result.refusal.find(c.says), std::string::npos) << result.refusal;
        EXPECT_NE(result.refusal.find("Nothing has been restored."), std::string::npos)
            << result.refusal;
        EXPECT_EQ(lines.back(), "Status:      Transfer Interrupted");
        // A refused restore must leave every file in the program folder as it was.
        EXPECT_EQ(snapshot(live), before);
    }
}

TEST_F(TransferTest, TheLeaguesAreThoseOfTheLeagueList) {
    // A league file the list does not name is not part of any transfer.
    write(live / "OLD.lge", "a league the list does not name");
    ASSERT_TRUE(run(Direction::Backup, ArchiveRule::CopyAll));
    EXPECT_FALSE(fs::exists(store / "OLD.lge"));
    // The backup still counts as complete without it.
    EXPECT_FALSE(steward::incompleteBackup(store).has_value());

    // An extra file in the store neither causes a refusal nor gets restored.
    write(store / "NEW.lge", "in the backup only");
    ASSERT_TRUE(run(Direction::Restore, ArchiveRule::CopyAll));
    EXPECT_FALSE(fs::exists(live / "NEW.lge"));
}

}  // namespace
