#include "leaguefiles/league_change.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

#include "leaguefiles/error.h"
#include "leaguefiles/journal.h"
#include "leaguefiles/league_lock.h"

namespace lf {
namespace {

namespace fs = std::filesystem;

// Past this size the journal is settled into the files at the end of a change: about
// 140 league games of a 32-team league, so a season syncs the files a few times.
constexpr off_t CheckpointSize = 4 << 20;

void step(const ChangeProbe& probe, const std::string& name) {
    if (probe) probe(name);
}

bool hasWriteBits(const struct stat& st) { return (st.st_mode & 0222) != 0; }

void writeAll(int fd, std::string_view bytes, off_t offset, const fs::path& file) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                                   offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw FileError("Cannot write file", file);
        done += static_cast<size_t>(n);
    }
}

void syncFd(int fd, const fs::path& what) {
    if (::fsync(fd) != 0) throw FileError("Cannot sync", what);
}

void syncPath(const fs::path& path, bool folder) {
    const int fd = ::open(path.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return;  // removed by a later change
        throw FileError("Cannot open file", path);
    }
    const int r = ::fsync(fd);
    ::close(fd);
    if (r != 0) throw FileError("Cannot sync", path);
}

lock::Stamp stampOf(const struct stat& st) {
    return {st.st_dev, st.st_ino, st.st_size, static_cast<long long>(st.st_mtim.tv_sec),
            st.st_mtim.tv_nsec};
}

std::optional<lock::Stamp> journalStamp(const fs::path& journal) {
    struct stat st;
    if (::stat(journal.c_str(), &st) != 0) return std::nullopt;
    return stampOf(st);
}

// Descriptors of the files one change writes, opened once each.
class OpenFiles {
public:
    ~OpenFiles() {
        for (const auto& [path, fd] : fds_) ::close(fd);
    }
    void keep(const std::string& path, int fd) { fds_[path] = fd; }
    int get(const fs::path& path, bool create) {
        auto it = fds_.find(path.string());
        if (it != fds_.end()) return it->second;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | (create ? O_CREAT : 0), 0666);
        if (fd < 0) throw FileError("Cannot open file for writing", path);
        fds_[path.string()] = fd;
        return fd;
    }
    void forget(const fs::path& path) {
        auto it = fds_.find(path.string());
        if (it == fds_.end()) return;
        ::close(it->second);
        fds_.erase(it);
    }

private:
    std::map<std::string, int> fds_;
};

// One edit into its file. Writing again what is already there changes nothing, so a
// replay of the journal may apply an edit any number of times.
void apply(const fs::path& dir, const FileEdit& e, OpenFiles& files, bool replay) {
    const fs::path path = dir / e.file;
    switch (e.kind) {
        case FileEdit::Replace: {
            const int fd = files.get(path, true);
            writeAll(fd, e.bytes, 0, path);
            if (::ftruncate(fd, static_cast<off_t>(e.bytes.size())) != 0)
                throw FileError("Cannot write file", path);
            break;
        }
        case FileEdit::WriteAt:
            // A replay may meet a file that a later change removed; that change removes it again.
            writeAll(files.get(path, replay), e.bytes, static_cast<off_t>(e.offset), path);
            break;
        case FileEdit::Remove:
            files.forget(path);
            if (::unlink(path.c_str()) != 0 && errno != ENOENT)
                throw FileError("Cannot remove file", path);
            break;
    }
}

// Leftovers of writers that ended mid-way: copies of the old two-step save and temporary
// files of whole-file writes whose process is gone.
void removeStrays(const fs::path& dir) {
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::string ext = it->path().extension().string();
        bool stray = ext == ".saving" || ext == ".before";
        if (ext.size() > 4 && ext.compare(0, 4, ".tmp") == 0 &&
            ext.find_first_not_of("0123456789", 4) == std::string::npos) {
            const long pid = std::strtol(ext.c_str() + 4, nullptr, 10);
            stray = ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
        }
        if (stray) fs::remove(it->path(), ec);
    }
}

std::string readJournal(const fs::path& journal) {
    const int fd = ::open(journal.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return {};
        throw FileError("Cannot open file", journal);
    }
    std::string data;
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            throw FileError("Cannot read file", journal);
        }
        if (n == 0) break;
        data.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return data;
}

// With the writer lock held: replays the journal's committed changes when `replay` (a
// process may have died mid-way), syncs every file they touched, then removes the journal.
void settle(const fs::path& dir, const std::string& key, int dirFd, bool replay,
            const ChangeProbe& probe) {
    const fs::path journalPath = dir / std::string(JournalFile);
    const std::string data = readJournal(journalPath);
    const journal::Contents contents = journal::parse(data);
    if (replay) {
        OpenFiles files;
        for (const auto& change : contents.changes)
            for (const FileEdit& e : change) apply(dir, e, files, true);
    }
    std::set<std::string> synced;
    std::set<std::string> folders;  // where files appeared or went; "" the league folder
    for (const auto& change : contents.changes)
        for (const FileEdit& e : change) {
            const std::string name = e.file.generic_string();
            if (e.kind != FileEdit::WriteAt) folders.insert(e.file.parent_path().generic_string());
            if (e.kind == FileEdit::Remove || !synced.insert(name).second) continue;
            step(probe, "checkpoint sync " + name);
            syncPath(dir / e.file, false);
        }
    // The folders' entries are made durable before the journal goes: without a file system
    // journal the removal of ours could reach the disk before them.
    for (const std::string& folder : folders) {
        step(probe, "checkpoint sync folder " + folder);
        if (folder.empty()) syncFd(dirFd, dir); else syncPath(dir / folder, true);
    }
    step(probe, "checkpoint remove journal");
    if (::unlink(journalPath.c_str()) != 0 && errno != ENOENT)
        throw FileError("Cannot remove file", journalPath);
    lock::setKnownJournal(key, {});
    removeStrays(dir);
    step(probe, "checkpoint sync folder");
    syncFd(dirFd, dir);
}

// With the writer lock held: a journal this process did not leave as it is now may hold a
// change that a crash interrupted; it is finished before anything else is read or written.
void settleForeignJournal(const fs::path& dir, const std::string& key, int dirFd,
                          const ChangeProbe& probe) {
    const std::optional<lock::Stamp> now = journalStamp(dir / std::string(JournalFile));
    if (now && !(*now == lock::knownJournal(key))) settle(dir, key, dirFd, true, probe);
}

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
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) throw FileError("Path not found", dir);
    if (!hasWriteBits(st)) throw FileError("The league folder is read-only", dir);
    std::map<std::string, std::optional<uint64_t>> sizes;  // nothing: absent
    std::map<std::string, fs::path> relative;              // a file has many edits
    for (const FileEdit& original : change.edits()) {
        FileEdit e = original;
        auto known = relative.find(original.file.native());
        if (known == relative.end())
            known = relative.emplace(original.file.native(), relativePath(dir, original.file)).first;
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
        if (e.kind != FileEdit::WriteAt && (e.kind == FileEdit::Replace ? !size : size.has_value())) {
            // The entry in its folder appears or goes: the folder must allow it.
            const fs::path folder = path.parent_path();
            if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
                throw FileError("Path not found", path);
            if (!hasWriteBits(st) || ::access(folder.c_str(), W_OK) != 0)
                throw FileError("The folder is read-only", folder);
        }
        switch (e.kind) {
            case FileEdit::Replace: size = e.bytes.size(); break;
            case FileEdit::Remove: size = std::nullopt; break;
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
        if (created) ::unlink(journalPath.c_str()); else (void)::ftruncate(jfd, before);
        ::close(jfd);
        throw;
    }
    static const bool atExit = (std::atexit(settleAtExit), true);
    (void)atExit;

    // Committed. What follows only copies the journal into the files; a failure here is
    // mended by replaying it.
    try {
        for (const FileEdit& e : p.edits) {
            step(probe, (e.kind == FileEdit::Remove ? "remove " : "write ") + e.file.generic_string());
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

}  // namespace lf
