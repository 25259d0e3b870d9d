#pragma once
// The writer lock of a league: flock on the league directory itself, so no lock file is
// left behind. Locks are counted per process, so a process that already holds the lock
// (a change that reads through functions that lock on their own) takes it again freely.
// Internal to the league files.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace leaguefiles::lock {

enum class Mode { Shared, Exclusive };

// The one name of a league directory in this process.
std::string keyOf(const std::filesystem::path& dir);

// Blocks until the lock is held; returns the directory's descriptor (valid while held).
// FileError when the directory cannot be opened.
int acquire(const std::string& key, Mode mode);
void release(const std::string& key, Mode mode);
bool heldHere(const std::string& key);

// The journal as this process last left it, to tell whether another process has
// written it since.
struct Stamp {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = -1;
    long long mtimeSec = 0;
    long nanos = 0;
    bool operator==(const Stamp&) const = default;
};
Stamp knownJournal(const std::string& key);
void setKnownJournal(const std::string& key, const Stamp& stamp);
// Keys of the leagues whose journal this process wrote and has not settled.
std::vector<std::string> journaledLeagues();

class Hold {
public:
    Hold(const std::string& key, Mode mode) : key_(key), mode_(mode), fd_(acquire(key, mode)) {}
    ~Hold() { release(key_, mode_); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    int fd() const { return fd_; }

private:
    std::string key_;
    Mode mode_;
    int fd_;
};

}  // namespace leaguefiles::lock
