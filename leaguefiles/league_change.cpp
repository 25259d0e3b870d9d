#include "leaguefiles/league_change.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

#include "leaguefiles/error.h"
#include "leaguefiles/journal.h"
#include "leaguefiles/journal_replay.h"
#include "leaguefiles/league_lock.h"

namespace leaguefiles {
namespace {

namespace fs = std::filesystem;
using namespace journal;

// Past this size the journal is settled into the files at the end of a change: about
// 140 league games of a 32-team league, so a season syncs the files a few times.
constexpr off_t CheckpointSize = 4 << 20;

void settleAtExit() {
    for (const std::string& key : lock::journaledLeagues()) {
        try {
            closeLeague(key);
        } catch (const std::exception&) {
            // The journal stays; the next opening of the league settles it.
        }
    }
}

// The path relative to the league directory; FileError when it lies outside. Paths are
// taken as callers build them, from the directory (leagueFilePath), or else as names
// inside it.
fs::path relativePath(const fs::path& dir, const fs::path& file) {
    std::error_code ec;
    const fs::path base = fs::absolute(dir, ec).lexically_normal();
    fs::path rel = fs::absolute(file, ec).lexically_normal().lexically_relative(base);
    if (!journal::isInside(rel) && file.is_relative()) rel = file.lexically_normal();
    if (!journal::isInside(rel)) throw FileError("The file is not in the league folder", file);
    return rel;
}

struct Planned {
    std::vector<FileEdit> edits;  // paths relative to the league directory
    OpenFiles files;              // the existing targets, opened for writing
};

// Every check before the journal is touched: targets inside the league, writable by their
// permission bits (root ignores them, the league's owner does not), openable, and record
// writes within or at the end of their files.
void plan(const fs::path& dir, const LeagueChange& change, Planned& p) {
    struct stat st;
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        throw FileError("Path not found", dir);
    if (!hasWriteBits(st)) throw FileError("The league folder is read-only", dir);
    std::map<std::string, std::optional<uint64_t>> sizes;  // nothing: absent
    std::map<std::string, fs::path> relative;              // a file has many edits
    for (const FileEdit& original : change.edits()) {
        FileEdit e = original;
        auto known = relative.find(original.file.native());
        if (known == relative.end())
            known =
                relative.emplace(original.file.native(), relativePath(dir, original.file)).first;
        e.file = known->second;
        const fs::path path = dir / e.file;
        const std::string name = e.file.generic_string();
        if (!sizes.count(name)) {
            if (::stat(path.c_str(), &st) == 0) {
                if (!S_ISREG(st.st_mode)) throw FileError("Not a file", path);
                if (!hasWriteBits(st)) throw FileError("The file is read-only", path);
                const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
                if (fd < 0) throw FileError("Cannot open file for writing", path);
                p.files.keep(path.string(), fd);
                sizes[name] = static_cast<uint64_t>(st.st_size);
            } else if (errno == ENOENT) {
                sizes[name] = std::nullopt;
            } else {
                throw FileError("Cannot open file", path);
            }
        }
        std::optional<uint64_t>& size = sizes[name];
        if (e.kind != FileEdit::WriteAt &&
            (e.kind == FileEdit::Replace ? !size : size.has_value())) {
            // The entry in its folder appears or goes: the folder must allow it.
            const fs::path folder = path.parent_path();
            if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
                throw FileError("Path not found", path);
            if (!hasWriteBits(st) || ::access(folder.c_str(), W_OK) != 0)
                throw FileError("The folder is read-only", folder);
        }
        switch (e.kind) {
            case FileEdit::Replace:
                size = e.bytes.size();
                break;
            case FileEdit::Remove:
                size = std::nullopt;
                break;
            case FileEdit::WriteAt:
                if (!size) throw FileError("File not found", path);
                if (e.offset > *size)
                    throw FileError("Cannot write beyond the end of the file", path);
                size = std::max(*size, e.offset + e.bytes.size());
                break;
        }
        p.edits.push_back(std::move(e));
    }
}

// With the writer lock held.
void commitLocked(const fs::path& dir, const std::string& key, int dirFd,
                  const LeagueChange& change, const ChangeProbe& probe) {
    if (change.empty()) return;
    settleForeignJournal(dir, key, dirFd, probe);
    Planned p;
    plan(dir, change, p);

    const fs::path journalPath = dir / std::string(JournalFile);
    const std::string entry = journal::encode(p.edits);
    step(probe, "journal write");
    bool created = false;
    int jfd = ::open(journalPath.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (jfd < 0 && errno == ENOENT) {
        jfd = ::open(journalPath.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        created = jfd >= 0;
    }
    if (jfd < 0) throw FileError("Cannot write the league journal", journalPath);
    struct stat st;
    ::fstat(jfd, &st);
    const off_t before = st.st_size;
    try {
        writeAll(jfd, entry, before, journalPath);
        step(probe, "journal sync");
        if (::fdatasync(jfd) != 0) throw FileError("Cannot sync", journalPath);
        if (created) {
            step(probe, "journal folder sync");
            syncFd(dirFd, dir);
        }
    } catch (...) {
        // Not committed: the entry must not be replayed later.
        if (created)
            ::unlink(journalPath.c_str());
        else
            (void)::ftruncate(jfd, before);
        ::close(jfd);
        throw;
    }
    static const bool atExit = (std::atexit(settleAtExit), true);
    (void)atExit;

    // Committed. What follows only copies the journal into the files; a failure here is
    // mended by replaying it.
    try {
        for (const FileEdit& e : p.edits) {
            step(probe,
                 (e.kind == FileEdit::Remove ? "remove " : "write ") + e.file.generic_string());
            apply(dir, e, p.files, false);
        }
    } catch (const std::exception&) {
        ::close(jfd);
        try {
            settle(dir, key, dirFd, true, {});
        } catch (const std::exception& again) {
            throw FileError(std::string("The change is saved in the league journal and will be "
                                        "completed when the league is next opened: ") +
                            again.what());
        }
        return;
    }
    ::fstat(jfd, &st);
    ::close(jfd);
    lock::setKnownJournal(key, stampOf(st));
    if (st.st_size > CheckpointSize) settle(dir, key, dirFd, false, probe);
}

}  // namespace

void LeagueChange::replace(const fs::path& file, std::string bytes) {
    edits_.push_back({FileEdit::Replace, file, 0, std::move(bytes)});
}

void LeagueChange::writeAt(const fs::path& file, uint64_t offset, std::string bytes) {
    edits_.push_back({FileEdit::WriteAt, file, offset, std::move(bytes)});
}

void LeagueChange::remove(const fs::path& file) {
    edits_.push_back({FileEdit::Remove, file, 0, {}});
}

void commitChange(const fs::path& dir, const LeagueChange& change, const ChangeProbe& probe) {
    const std::string key = lock::keyOf(dir);
    lock::Hold hold(key, lock::Mode::Exclusive);
    commitLocked(dir, key, hold.fd(), change, probe);
}

void changeLeague(const fs::path& dir, const std::function<void(LeagueChange&)>& fill,
                  const ChangeProbe& probe) {
    const std::string key = lock::keyOf(dir);
    lock::Hold hold(key, lock::Mode::Exclusive);
    settleForeignJournal(dir, key, hold.fd(), probe);
    LeagueChange change;
    fill(change);
    commitLocked(dir, key, hold.fd(), change, probe);
}

void recoverLeague(const fs::path& dir, const ChangeProbe& probe) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return;  // no league here; its reader says so
    const std::string key = lock::keyOf(dir);
    if (lock::heldHere(key)) return;  // this process is inside a change or a read
    const std::optional<lock::Stamp> now = journalStamp(dir / std::string(JournalFile));
    if (!now) {
        static std::set<std::string> cleaned;  // stray files are looked for once per process
        if (cleaned.insert(key).second) {
            lock::Hold hold(key, lock::Mode::Exclusive);
            removeStrays(dir);
        }
        return;
    }
    if (*now == lock::knownJournal(key)) return;
    lock::Hold hold(key, lock::Mode::Exclusive);
    settleForeignJournal(dir, key, hold.fd(), probe);
}

void replaceAsChange(const fs::path& file, std::string bytes, const fs::path& dir) {
    LeagueChange change;
    change.replace(file, std::move(bytes));
    const fs::path folder = !dir.empty()             ? dir
                            : file.has_parent_path() ? file.parent_path()
                                                     : fs::path(".");
    commitChange(folder, change);
}

void closeLeague(const fs::path& dir, const ChangeProbe& probe) {
    const std::string key = lock::keyOf(dir);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        lock::setKnownJournal(key, {});
        return;
    }
    lock::Hold hold(key, lock::Mode::Exclusive);
    const std::optional<lock::Stamp> now = journalStamp(dir / std::string(JournalFile));
    if (now) settle(dir, key, hold.fd(), !(*now == lock::knownJournal(key)), probe);
}

LeagueReadLock::LeagueReadLock(const fs::path& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return;  // nothing to read; the reads say so
    recoverLeague(dir);
    key_ = lock::keyOf(dir);
    lock::acquire(key_, lock::Mode::Shared);
}

LeagueReadLock::~LeagueReadLock() {
    if (!key_.empty()) lock::release(key_, lock::Mode::Shared);
}

}  // namespace leaguefiles
