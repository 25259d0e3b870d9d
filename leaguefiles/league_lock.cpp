/*
 * Keeps one open descriptor per league directory in a process-wide registry behind a single mutex,
 * and turns per-process counts of shared and exclusive holders into flock calls on that
 * descriptor. The first holder of a kind takes the flock; when the last exclusive holder leaves
 * while shared holders remain, the lock drops to shared; when no holder is left, the descriptor is
 * closed. The registry also carries each league's journal stamp, which keeps an entry alive after
 * its lock is gone. Every function is keyed by the canonical string that keyOf returns.
 */
#include "leaguefiles/league_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <system_error>
#include <vector>

#include "leaguefiles/error.h"

namespace leaguefiles::lock {
namespace {

// One league's entry. fd is -1 while no holder remains, and the entry outlives that only while
// journal differs from the default Stamp.
struct Held {
    int fd = -1;
    int shared = 0;
    int exclusive = 0;
    Stamp journal;
};

// Function-local statics, so the mutex and the registry exist on first use whatever the order of
// static initialisation.
std::mutex& guard() {
    static std::mutex m;
    return m;
}

std::map<std::string, Held>& registry() {
    static std::map<std::string, Held> held;
    return held;
}

// A signal that interrupts the blocking wait restarts it; any other error becomes FileError naming
// the key.
void lockFd(int fd, int how, const std::string& key) {
    while (::flock(fd, how) != 0)
        if (errno != EINTR) throw FileError("Cannot lock the league", key);
}

}  // namespace

std::string keyOf(const std::filesystem::path& dir) {
    // Resolving links costs a look-up per path component; a program asks for the same
    // league directory many times.
    static std::map<std::string, std::string> known;
    // Only absolute paths are cached, since a relative path resolves against the current
    // directory, which may change between calls.
    const bool absolute = dir.is_absolute();
    if (absolute) {
        std::lock_guard<std::mutex> g(guard());
        auto it = known.find(dir.native());
        if (it != known.end()) return it->second;
    }
    std::error_code ec;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(dir, ec);
    // When weakly_canonical fails, the key falls back to the absolute path cleaned up lexically,
    // with no links resolved.
    if (ec) canonical = std::filesystem::absolute(dir, ec).lexically_normal();
    // Only existing directories are cached, so a path asked for before its directory exists is
    // resolved again on a later call.
    if (absolute && std::filesystem::is_directory(canonical, ec)) {
        std::lock_guard<std::mutex> g(guard());
        known.emplace(dir.native(), canonical.string());
    }
    return canonical.string();
}

int acquire(const std::string& key, Mode mode) {
    std::unique_lock<std::mutex> g(guard());
    Held& h = registry()[key];
    if (h.fd < 0) {
        h.fd = ::open(key.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (h.fd < 0) throw FileError("Path not found", key);
    }
    // Exclusive takes the flock whenever no exclusive holder exists; with one shared holder that
    // converts the same descriptor's lock to LOCK_EX. Shared takes it only when nothing is held,
    // since an exclusive lock already covers a reader.
    const bool take = mode == Mode::Exclusive ? h.exclusive == 0 : h.shared + h.exclusive == 0;
    const int fd = h.fd;
    if (mode == Mode::Exclusive)
        ++h.exclusive;
    else
        ++h.shared;
    // The counts are raised before the mutex is dropped, so the blocking flock does not stall
    // other keys and threads.
    g.unlock();
    if (take) {
        try {
            lockFd(fd, mode == Mode::Exclusive ? LOCK_EX : LOCK_SH, key);
        } catch (...) {
            // The count raised above is undone before the error leaves.
            release(key, mode);
            throw;
        }
    }
    return fd;
}

void release(const std::string& key, Mode mode) {
    std::lock_guard<std::mutex> g(guard());
    auto it = registry().find(key);
    if (it == registry().end()) return;
    Held& h = it->second;
    if (mode == Mode::Exclusive)
        --h.exclusive;
    else
        --h.shared;
    if (h.exclusive > 0) return;
    // The last exclusive holder leaving while readers remain drops the lock back to shared.
    if (h.shared > 0) {
        if (mode == Mode::Exclusive) ::flock(h.fd, LOCK_SH);
        return;
    }
    ::close(h.fd);  // closing the only descriptor releases the lock
    h.fd = -1;
    // An entry with a journal stamp stays so knownJournal still answers after the lock is
    // released.
    if (h.journal == Stamp{}) registry().erase(it);
}

bool heldHere(const std::string& key) {
    std::lock_guard<std::mutex> g(guard());
    auto it = registry().find(key);
    return it != registry().end() && it->second.fd >= 0;
}

Stamp knownJournal(const std::string& key) {
    std::lock_guard<std::mutex> g(guard());
    auto it = registry().find(key);
    return it == registry().end() ? Stamp{} : it->second.journal;
}

void setKnownJournal(const std::string& key, const Stamp& stamp) {
    std::lock_guard<std::mutex> g(guard());
    // Creates an entry with no descriptor when the league has none yet.
    registry()[key].journal = stamp;
}

std::vector<std::string> journaledLeagues() {
    std::lock_guard<std::mutex> g(guard());
    std::vector<std::string> keys;
    for (const auto& [key, h] : registry())
        if (!(h.journal == Stamp{})) keys.push_back(key);
    return keys;
}

}  // namespace leaguefiles::lock
