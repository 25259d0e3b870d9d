/*
 * Replays, syncs and removes the league journal, and writes single edits into league files. apply
 * writes one edit through an OpenFiles cache, so each file is opened once per change. settle reads
 * the journal and keeps only its whole entries. It replays them when asked, then fsyncs every
 * touched file and every folder where an entry appeared or went. Only then does it unlink the
 * journal, clear the recorded stamp, remove strays and sync the league folder.
 * settleForeignJournal compares the journal's stat stamp with the one this process recorded, and
 * settles with replay only when they differ.
 */
#include "leaguefiles/journal_replay.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <set>

#include "leaguefiles/error.h"
#include "leaguefiles/journal.h"

namespace leaguefiles::journal {

namespace fs = std::filesystem;

namespace {

// A path that no longer exists is skipped, because a later change in the journal removed it and
// there is nothing left to make durable.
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

// An absent journal reads as an empty string. Reads interrupted by a signal are retried, and the
// whole file is gathered in 64 KiB reads.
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

}  // namespace

void step(const ChangeProbe& probe, const std::string& name) {
    if (probe) probe(name);
}

// Looks only at the mode bits of owner, group and others, not at who the process is. For example,
// 0444 gives false and 0644 gives true.
bool hasWriteBits(const struct stat& st) { return (st.st_mode & 0222) != 0; }

// Short writes resume at offset + done. A write of zero bytes counts as a failure, so the loop
// cannot spin forever.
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

// Device, inode, size and nanosecond mtime together make the stamp differ when the journal is
// replaced, grown or rewritten.
lock::Stamp stampOf(const struct stat& st) {
    return {st.st_dev, st.st_ino, st.st_size, static_cast<long long>(st.st_mtim.tv_sec),
            st.st_mtim.tv_nsec};
}

std::optional<lock::Stamp> journalStamp(const fs::path& journal) {
    struct stat st;
    if (::stat(journal.c_str(), &st) != 0) return std::nullopt;
    return stampOf(st);
}

// Closes every cached descriptor, including the ones handed in through keep.
OpenFiles::~OpenFiles() {
    for (const auto& [path, fd] : fds_) ::close(fd);
}

int OpenFiles::get(const fs::path& path, bool create) {
    auto it = fds_.find(path.string());
    if (it != fds_.end()) return it->second;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | (create ? O_CREAT : 0), 0666);
    if (fd < 0) throw FileError("Cannot open file for writing", path);
    fds_[path.string()] = fd;
    return fd;
}

// Closing the descriptor before the unlink means a later Replace of the same path in one change
// reopens and creates a fresh file. Without it, that Replace would write into the removed inode.
void OpenFiles::forget(const fs::path& path) {
    auto it = fds_.find(path.string());
    if (it == fds_.end()) return;
    ::close(it->second);
    fds_.erase(it);
}

// Replace writes from offset 0 and then truncates. For example, a 100-byte file replaced by 40
// bytes gets bytes 0..39 written and is cut to 40.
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

// Files ending in .saving or .before are always removed. A ".tmp<digits>" file is removed only
// when kill(pid, 0) fails with ESRCH: "NFL.tms.tmp4242" stays while process 4242 exists or cannot
// be signalled. A directory error ends the scan silently.
void removeStrays(const fs::path& dir) {
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::string ext = it->path().extension().string();
        bool stray = ext == ".saving" || ext == ".before";
        // The size must be over 4 so that at least one digit follows ".tmp".
        if (ext.size() > 4 && ext.compare(0, 4, ".tmp") == 0 &&
            ext.find_first_not_of("0123456789", 4) == std::string::npos) {
            const long pid = std::strtol(ext.c_str() + 4, nullptr, 10);
            stray = ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
        }
        if (stray) fs::remove(it->path(), ec);
    }
}

void settle(const fs::path& dir, const std::string& key, int dirFd, bool replay,
            const ChangeProbe& probe) {
    const fs::path journalPath = dir / std::string(JournalFile);
    const std::string data = readJournal(journalPath);
    const journal::Contents contents = journal::parse(data);
    if (replay) {
        OpenFiles files;
        // Each whole entry is replayed in order; bytes past wholeLength are ignored.
        for (const auto& change : contents.changes)
            for (const FileEdit& e : change) apply(dir, e, files, true);
    }
    // A file named in several changes is fsynced once. A Replace or Remove adds its parent folder,
    // since only these create or drop directory entries.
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
        // The league folder itself is synced through the lock's descriptor.
        if (folder.empty())
            syncFd(dirFd, dir);
        else
            syncPath(dir / folder, true);
    }
    step(probe, "checkpoint remove journal");
    // An ENOENT here is accepted, because the journal is already gone.
    if (::unlink(journalPath.c_str()) != 0 && errno != ENOENT)
        throw FileError("Cannot remove file", journalPath);
    lock::setKnownJournal(key, {});
    removeStrays(dir);
    step(probe, "checkpoint sync folder");
    // The last sync makes the journal's removal and the stray removals durable.
    syncFd(dirFd, dir);
}

// With no journal, nothing happens. A journal with the stamp this process recorded holds changes
// that were already applied, so it is left alone.
void settleForeignJournal(const fs::path& dir, const std::string& key, int dirFd,
                          const ChangeProbe& probe) {
    const std::optional<lock::Stamp> now = journalStamp(dir / std::string(JournalFile));
    if (now && !(*now == lock::knownJournal(key))) settle(dir, key, dirFd, true, probe);
}

}  // namespace leaguefiles::journal
