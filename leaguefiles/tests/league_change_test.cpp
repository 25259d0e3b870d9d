#include "leaguefiles/league_change.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <thread>

#include "leaguefiles/error.h"
#include "leaguefiles/league_file.h"
#include "leaguefiles/schedule_record.h"
#include "leaguefiles/tests/temp_dir.h"

namespace leaguefiles {
namespace {

namespace fs = std::filesystem;
using Snapshot = std::map<std::string, std::string>;

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file under dir by relative path; a symbolic link shows as "-> target".
Snapshot snapshot(const fs::path& dir) {
    Snapshot s;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        const std::string name = fs::relative(e.path(), dir).generic_string();
        if (e.is_symlink())
            s[name] = "-> " + fs::read_symlink(e.path()).string();
        else if (e.is_regular_file())
            s[name] = bytesOf(e.path());
    }
    return s;
}

// A small league: a text file, a record file of three schedule records, an archive
// folder with one file.
void writeLeague(const TempDir& dir) {
    dir.write("league.id1", "A\r\n");
    dir.write("A.lge", "0,1,\"Old\"\r\n");
    std::string sch;
    for (int k = 1; k <= 3; ++k) {
        const ScheduleRecord r = ScheduleRecord::make('-', k, k + 1, 0, 0);
        sch.append(reinterpret_cast<const char*>(r.bytes.data()), ScheduleRecord::Size);
    }
    dir.write("A.sch", sch);
    fs::create_directories(dir.path / "AArchive");
    dir.write("AArchive/A1.lge", "old copy");
    dir.write("gone.txt", "to be removed");
}

// One change of every kind.
LeagueChange sampleChange(const fs::path& dir) {
    LeagueChange c;
    c.replace(dir / "A.lge", "2,1,\"New\"\r\n");
    c.putRecord(dir / "A.sch", 2, ScheduleRecord::make('4', 2, 3, 17, 24));
    c.putRecord(dir / "A.sch", 4, ScheduleRecord::make('-', 7, 8, 0, 0));
    c.replace(dir / "AArchive" / "A2.lge", "new copy");
    c.remove(dir / "gone.txt");
    return c;
}

// The league as it stands after sampleChange, found by committing it in a scratch copy.
Snapshot afterSample() {
    TempDir dir;
    writeLeague(dir);
    commitChange(dir.path, sampleChange(dir.path));
    closeLeague(dir.path);
    return snapshot(dir.path);
}

// Runs `body` in a child process and returns its exit status.
template <class F>
int inChild(F body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        body();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

TEST(LeagueChange, CommitsEveryKindOfEditAndLeavesNoJournalWhenClosed) {
    TempDir dir;
    writeLeague(dir);
    const Snapshot before = snapshot(dir.path);
    {
        const LeagueReadLock reading(dir.path);  // a reader of this process may change it
        commitChange(dir.path, sampleChange(dir.path));
    }
    EXPECT_EQ(dir.read("A.lge"), "2,1,\"New\"\r\n");
    EXPECT_EQ(dir.read("A.sch").size(), 4 * ScheduleRecord::Size);
    EXPECT_EQ(dir.read("AArchive/A2.lge"), "new copy");
    EXPECT_FALSE(fs::exists(dir.path / "gone.txt"));
    EXPECT_TRUE(fs::exists(dir.path / std::string(JournalFile)));
    closeLeague(dir.path);
    Snapshot after = snapshot(dir.path);
    EXPECT_EQ(after, afterSample());
    EXPECT_FALSE(after.count(std::string(JournalFile)));
    EXPECT_NE(after, before);
}

// Only records that differ are written, each run of neighbours as one piece; records
// beyond the old ones count as changed.
TEST(LeagueChange, ChangedRecordsAreWrittenInRuns) {
    std::vector<ScheduleRecord> before(6);
    for (int k = 0; k < 6; ++k) before[k] = ScheduleRecord::make('-', k + 1, k + 2, 0, 0);
    std::vector<ScheduleRecord> after = before;
    after[1].setStatus('4');
    after[2].setStatus('4');
    after[5].setStatus('5');
    after.push_back(ScheduleRecord::make('-', 1, 2, 0, 0));
    LeagueChange c;
    c.putChangedRecords("A.sch", 11, before, after);
    std::vector<std::pair<uint64_t, size_t>> pieces;
    for (const FileEdit& e : c.edits()) pieces.emplace_back(e.offset, e.bytes.size());
    const size_t r = ScheduleRecord::Size;
    EXPECT_EQ(pieces, (std::vector<std::pair<uint64_t, size_t>>{{11 * r, 2 * r}, {15 * r, 2 * r}}));
    LeagueChange none;
    none.putChangedRecords("A.sch", 1, before, before);
    EXPECT_TRUE(none.empty());
}

TEST(LeagueChange, RefusedChangesAlterNothing) {
    TempDir dir;
    writeLeague(dir);
    const Snapshot before = snapshot(dir.path);
    const std::vector<std::pair<const char*, LeagueChange>> refused = [&] {
        std::vector<std::pair<const char*, LeagueChange>> cases;
        LeagueChange gap;  // record 6 of a three-record file
        gap.replace(dir.path / "A.lge", "x");
        gap.putRecord(dir.path / "A.sch", 6, ScheduleRecord{});
        cases.emplace_back("gap", gap);
        LeagueChange outside;
        outside.replace(dir.path / "A.lge", "x");
        outside.replace(dir.path / ".." / "escaped.txt", "x");
        cases.emplace_back("outside", outside);
        LeagueChange missing;
        missing.replace(dir.path / "A.lge", "x");
        missing.writeAt(dir.path / "none.sch", 0, "x");
        cases.emplace_back("missing", missing);
        LeagueChange noFolder;
        noFolder.replace(dir.path / "A.lge", "x");
        noFolder.replace(dir.path / "BArchive" / "B1.lge", "x");
        cases.emplace_back("no folder", noFolder);
        return cases;
    }();
    for (const auto& [name, change] : refused) {
        EXPECT_THROW(commitChange(dir.path, change), FileError) << name;
        EXPECT_EQ(snapshot(dir.path), before) << name;
    }
    EXPECT_THROW(changeLeague(dir.path,
                              [&](LeagueChange& c) {
                                  c.replace(dir.path / "A.lge", "x");
                                  throw FileError("Damaged file");
                              }),
                 FileError);
    EXPECT_EQ(snapshot(dir.path), before);
}

// Write permission is judged by the mode bits, so the league's owner and root alike get
// the save error for a file or folder made read-only.
TEST(LeagueChange, ReadOnlyFileOrFolderIsASaveErrorAndNothingChanges) {
    const std::vector<std::string> locked{"A.lge", "A.sch", "AArchive", "."};
    for (const std::string& name : locked) {
        TempDir dir;
        writeLeague(dir);
        const fs::path path = dir.path / name;
        const fs::perms perms = fs::status(path).permissions();
        fs::permissions(path, perms & ~(fs::perms::owner_write | fs::perms::group_write |
                                        fs::perms::others_write));
        const Snapshot before = snapshot(dir.path);
        try {
            commitChange(dir.path, sampleChange(dir.path));
            ADD_FAILURE() << "changed through read-only " << name;
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find("read-only"), std::string::npos) << e.what();
        }
        EXPECT_EQ(snapshot(dir.path), before) << name;
        fs::permissions(path, perms);
    }
}

TEST(LeagueChange, SymlinkedFileKeepsItsLinkAndItsTargetGetsTheData) {
    TempDir outside;
    outside.write("real.lge", "0,1,\"Old\"\r\n");
    outside.write("real.sch", std::string(3 * ScheduleRecord::Size, '-'));
    TempDir dir;
    writeLeague(dir);
    fs::remove(dir.path / "A.lge");
    fs::remove(dir.path / "A.sch");
    fs::create_symlink(outside.path / "real.lge", dir.path / "A.lge");
    fs::create_symlink(outside.path / "real.sch", dir.path / "A.sch");
    commitChange(dir.path, sampleChange(dir.path));
    closeLeague(dir.path);
    EXPECT_TRUE(fs::is_symlink(dir.path / "A.lge"));
    EXPECT_TRUE(fs::is_symlink(dir.path / "A.sch"));
    EXPECT_EQ(outside.read("real.lge"), "2,1,\"New\"\r\n");
    EXPECT_EQ(outside.read("real.sch").size(), 4 * ScheduleRecord::Size);
    EXPECT_EQ(outside.read("real.sch").substr(ScheduleRecord::Size, 1), "4");
}

// The names of the steps of a change followed by closing the league.
std::vector<std::string> stepsOfSample() {
    TempDir dir;
    writeLeague(dir);
    std::vector<std::string> steps;
    const ChangeProbe record = [&](const std::string& s) { steps.push_back(s); };
    commitChange(dir.path, sampleChange(dir.path), record);
    closeLeague(dir.path, record);
    return steps;
}

// A crash (the process ends with no clean-up) before each step of a change, the journal's
// checkpoint included; the next opening finds the league as before or as after, with no
// journal or other file left over.
TEST(LeagueChange, CrashAtEveryStepLeavesTheLeagueBeforeOrAfter) {
    const Snapshot after = afterSample();
    const std::vector<std::string> steps = stepsOfSample();
    ASSERT_GE(steps.size(), 10u);
    bool sawBefore = false;
    bool sawAfter = false;
    for (const std::string& crash : steps) {
        TempDir dir;
        writeLeague(dir);
        const Snapshot before = snapshot(dir.path);
        const int status = inChild([&] {
            const ChangeProbe probe = [&](const std::string& s) {
                if (s == crash) ::_exit(7);
            };
            commitChange(dir.path, sampleChange(dir.path), probe);
            closeLeague(dir.path, probe);
        });
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7) << crash;
        EXPECT_EQ(readLeagueName(dir.path), "A");  // opening the league recovers it
        const Snapshot now = snapshot(dir.path);
        EXPECT_TRUE(now == before || now == after) << "crash before " << crash;
        sawBefore = sawBefore || now == before;
        sawAfter = sawAfter || now == after;
    }
    EXPECT_TRUE(sawBefore && sawAfter);
}

// A failing disk at each step: the change either reports the failure and alters nothing,
// or it was already committed and lands whole.
TEST(LeagueChange, FailureAtEveryStepIsReportedWithNothingChangedOrLandsWhole) {
    const Snapshot after = afterSample();
    for (const std::string& failing : stepsOfSample()) {
        TempDir dir;
        writeLeague(dir);
        const Snapshot before = snapshot(dir.path);
        const ChangeProbe probe = [&](const std::string& s) {
            if (s == failing) throw FileError("Disk full");
        };
        bool reported = false;
        try {
            commitChange(dir.path, sampleChange(dir.path), probe);
        } catch (const FileError&) {
            reported = true;
        }
        if (reported) {
            EXPECT_EQ(snapshot(dir.path), before) << failing;
            continue;
        }
        try {
            closeLeague(dir.path, probe);
        } catch (const FileError&) {
            closeLeague(dir.path);  // a failed checkpoint is finished by the next one
        }
        EXPECT_EQ(snapshot(dir.path), after) << failing;
    }
}

// A journal cut at every length, as a crash while appending to it would leave it: the
// changes whose entries are whole land, the torn one does not.
TEST(LeagueChange, TornJournalReplaysOnlyWholeEntries) {
    TempDir scratch;
    scratch.write("A.txt", "a0");
    scratch.write("B.txt", "b0");
    const Snapshot s0 = snapshot(scratch.path);
    std::string journal;
    std::vector<Snapshot> states{s0};
    std::vector<size_t> ends{0};
    // A child commits and ends without closing, so its journal stays for us to read; the
    // next child settles it before its own change, so each journal holds one entry.
    for (const char* v : {"1", "2"}) {
        inChild([&] {
            LeagueChange c;
            c.replace(scratch.path / "A.txt", std::string("a") + v);
            c.writeAt(scratch.path / "B.txt", 1, v);
            commitChange(scratch.path, c);
        });
        journal += scratch.read(std::string(JournalFile));
        ends.push_back(journal.size());
        Snapshot s = snapshot(scratch.path);
        s.erase(std::string(JournalFile));
        states.push_back(s);
    }
    ASSERT_GT(ends[1], 0u);
    for (size_t length = 0; length <= journal.size(); ++length) {
        TempDir dir;
        dir.write("A.txt", "a0");
        dir.write("B.txt", "b0");
        dir.write(JournalFile, journal.substr(0, length));
        recoverLeague(dir.path);
        const size_t whole = length < ends[1] ? 0 : length < ends[2] ? 1 : 2;
        EXPECT_EQ(snapshot(dir.path), states[whole]) << "journal of " << length << " bytes";
    }
}

// While one process reads or changes the league, a writer in another process waits; its
// change lands after.
TEST(LeagueChange, WriterWaitsForAReaderOrWriterOfAnotherProcess) {
    for (const bool firstWrites : {true, false}) {
        TempDir dir;
        dir.write("A.txt", "start");
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        const pid_t second = ::fork();
        if (second == 0) {
            char g;
            if (::read(go[0], &g, 1) != 1) ::_exit(1);
            LeagueChange c;
            c.replace(dir.path / "A.txt", "second");
            commitChange(dir.path, c);
            ::_exit(0);
        }
        const auto hold = [&] {
            ASSERT_EQ(::write(go[1], "g", 1), 1);
            // Half a second in which a writer that did not wait would long have finished.
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
            while (std::chrono::steady_clock::now() < until) {
                ASSERT_EQ(::waitpid(second, nullptr, WNOHANG), 0)
                    << "the second writer did not wait";
                std::this_thread::yield();
            }
        };
        if (firstWrites) {
            changeLeague(dir.path, [&](LeagueChange& c) {
                hold();
                c.replace(dir.path / "A.txt", "first");
            });
        } else {
            const LeagueReadLock reading(dir.path);
            hold();
            EXPECT_EQ(dir.read("A.txt"), "start");
        }
        int status = 0;
        ::waitpid(second, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        recoverLeague(dir.path);
        EXPECT_EQ(dir.read("A.txt"), "second");
        EXPECT_FALSE(fs::exists(dir.path / std::string(JournalFile)));
        ::close(go[0]);
        ::close(go[1]);
    }
}

}  // namespace
}  // namespace leaguefiles
