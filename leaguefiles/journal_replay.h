#pragma once
// Bringing the journal's changes into the league files: one edit into its file, and
// settling the journal (replaying it after a crash, syncing the files it touched and
// removing it). Internal to the league files.
#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "leaguefiles/league_change.h"
#include "leaguefiles/league_lock.h"

namespace leaguefiles::journal {

void step(const ChangeProbe& probe, const std::string& name);
bool hasWriteBits(const struct stat& st);
// All the bytes at `offset`; FileError naming `file` on failure.
void writeAll(int fd, std::string_view bytes, off_t offset, const std::filesystem::path& file);
void syncFd(int fd, const std::filesystem::path& what);
lock::Stamp stampOf(const struct stat& st);
// The journal as it stands now; nothing when there is none.
std::optional<lock::Stamp> journalStamp(const std::filesystem::path& journal);

// Descriptors of the files one change writes, opened once each.
class OpenFiles {
public:
    OpenFiles() = default;
    ~OpenFiles();
    OpenFiles(const OpenFiles&) = delete;
    OpenFiles& operator=(const OpenFiles&) = delete;
    void keep(const std::string& path, int fd) { fds_[path] = fd; }
    // The file's descriptor, opened for writing (created when `create`) the first time.
    int get(const std::filesystem::path& path, bool create);
    void forget(const std::filesystem::path& path);

private:
    std::map<std::string, int> fds_;
};

// One edit into its file. Writing again what is already there changes nothing, so a
// replay of the journal may apply an edit any number of times.
void apply(const std::filesystem::path& dir, const FileEdit& e, OpenFiles& files, bool replay);

// Leftovers of writers that ended mid-way: copies of the old two-step save and temporary
// files of whole-file writes whose process is gone.
void removeStrays(const std::filesystem::path& dir);

// With the writer lock held: replays the journal's committed changes when `replay` (a
// process may have died mid-way), syncs every file they touched, then removes the journal.
void settle(const std::filesystem::path& dir, const std::string& key, int dirFd, bool replay,
            const ChangeProbe& probe);

// With the writer lock held: a journal this process did not leave as it is now may hold a
// change that a crash interrupted; it is finished before anything else is read or written.
void settleForeignJournal(const std::filesystem::path& dir, const std::string& key, int dirFd,
                          const ChangeProbe& probe);

}  // namespace leaguefiles::journal
