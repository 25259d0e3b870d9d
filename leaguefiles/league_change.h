#pragma once
// The one way league files change. A LeagueChange gathers the new content in memory;
// committing it makes the whole of it land or none of it, durably, with one writer at a
// time: the change goes to the league's journal first (synced), then into the files in
// place. A crash at any instant leaves a journal that the next opening of the league
// replays, so every program sees the league as before the change or as after it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace leaguefiles {

// The journal in the league directory; it exists only while a program that changed the
// league runs, or after a crash until the next opening.
inline constexpr std::string_view JournalFile = "league.jnl";

// Called with the name of each step of a change before it is taken ("journal write",
// "journal sync", "write NFL.tms", "checkpoint sync NFL.tms", ...). A test throws or
// ends the process from it to stand for a failing disk or a crash.
using ChangeProbe = std::function<void(const std::string& step)>;

struct FileEdit {
    enum Kind : uint8_t { Replace = 1, WriteAt = 2, Remove = 3 };
    Kind kind = Replace;
    std::filesystem::path file;  // inside the league directory (subfolders allowed)
    uint64_t offset = 0;         // WriteAt only
    std::string bytes;           // Replace and WriteAt
};

class LeagueChange {
public:
    // The file gets exactly these bytes (created when missing).
    void replace(const std::filesystem::path& file, std::string bytes);
    // These bytes at `offset` of an existing file, which may grow by them at its end.
    void writeAt(const std::filesystem::path& file, uint64_t offset, std::string bytes);
    void remove(const std::filesystem::path& file);

    // Record k (from 1) of a file of fixed-length records; k may be one past the last.
    template <class R>
    void putRecord(const std::filesystem::path& file, int k, const R& r) {
        writeAt(file, static_cast<uint64_t>(k - 1) * R::Size, bytesOf(&r, 1));
    }
    // Records first, first + 1, ... in one piece.
    template <class R>
    void putRecords(const std::filesystem::path& file, int first, const std::vector<R>& records) {
        writeAt(file, static_cast<uint64_t>(first - 1) * R::Size,
                bytesOf(records.data(), records.size()));
    }
    // Of records first, first + 1, ... those that differ from what `before` holds, each run
    // of neighbours in one piece: what a change of some records of a file needs to write.
    template <class R>
    void putChangedRecords(const std::filesystem::path& file, int first,
                           const std::vector<R>& before, const std::vector<R>& after) {
        size_t i = 0;
        while (i < after.size()) {
            if (i < before.size() && before[i].bytes == after[i].bytes) {
                ++i;
                continue;
            }
            size_t end = i + 1;
            while (end < after.size() &&
                   !(end < before.size() && before[end].bytes == after[end].bytes))
                ++end;
            writeAt(file, static_cast<uint64_t>(first - 1 + i) * R::Size,
                    bytesOf(after.data() + i, end - i));
            i = end;
        }
    }
    // The whole file: exactly these records.
    template <class R>
    void putAll(const std::filesystem::path& file, const std::vector<R>& records) {
        replace(file, bytesOf(records.data(), records.size()));
    }

    bool empty() const { return edits_.empty(); }
    const std::vector<FileEdit>& edits() const { return edits_; }

private:
    template <class R>
    static std::string bytesOf(const R* records, size_t count) {
        std::string out;
        out.reserve(count * R::Size);
        for (size_t i = 0; i < count; ++i)
            out.append(reinterpret_cast<const char*>(records[i].bytes.data()), R::Size);
        return out;
    }
    std::vector<FileEdit> edits_;
};

// Commits the change to the league in `dir`. Before anything is written every target is
// checked: a file or folder without write permission, a path outside the league or a
// file that cannot be opened raises FileError and nothing changes. Once the change is in
// the journal it is done: a later failure is mended from the journal.
void commitChange(const std::filesystem::path& dir, const LeagueChange& change,
                  const ChangeProbe& probe = {});

// Holds the writer lock while `fill` reads what it needs and fills the change, then
// commits it: what it read is current. An exception from `fill` commits nothing.
void changeLeague(const std::filesystem::path& dir, const std::function<void(LeagueChange&)>& fill,
                  const ChangeProbe& probe = {});

// Finishes what a crash interrupted: replays the journal's committed changes, drops a
// torn tail, syncs, removes the journal and stray temporary files. Runs by itself when a
// league is opened (readLeagueName); cheap when there is nothing to do.
void recoverLeague(const std::filesystem::path& dir, const ChangeProbe& probe = {});

// Makes every committed change durable in the files themselves and removes the journal.
// Runs by itself when the journal grows large and when the program ends normally.
void closeLeague(const std::filesystem::path& dir, const ChangeProbe& probe = {});

// One file replaced whole as one change of `dir`, by default the folder that holds it: the
// way a program writes a single settings or league file.
void replaceAsChange(const std::filesystem::path& file, std::string bytes,
                     const std::filesystem::path& dir = {});

// Held by a reader of several files: no change of another process lands while it lives.
// The process that holds it may still change the league; the lock is then upgraded, and
// another writer waiting may go first, so a change reads what it changes inside
// changeLeague, not under this lock.
class LeagueReadLock {
public:
    explicit LeagueReadLock(const std::filesystem::path& dir);
    ~LeagueReadLock();
    LeagueReadLock(const LeagueReadLock&) = delete;
    LeagueReadLock& operator=(const LeagueReadLock&) = delete;

private:
    std::string key_;
};

}  // namespace leaguefiles
