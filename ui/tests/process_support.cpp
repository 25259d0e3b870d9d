/*
 * Tests run programs as child processes and watch them from outside. usePrivateRuntimeDir points
 * XDG_RUNTIME_DIR at a temporary folder that is removed at exit. Child starts a program in a
 * chosen folder, with an environment that childEnvironment merges, and kills and reaps it on
 * destruction unless waitForExit already saw it end. The polling helpers (standInRan, waitUntil,
 * waitForExit) share one pattern: check, give up at a steady-clock deadline, otherwise sleep
 * briefly and check again. writeStandIn's script leaves a file that standInRan polls for, and
 * killProgramsIn clears away anything still running from a folder.
 */
#include "ui/tests/process_support.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace uitest {

void usePrivateRuntimeDir() {
    // Made once per process; later calls reuse the same folder and only set the variables again.
    static const std::string dir = [] {
        char pattern[] = "/tmp/vt-rt-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (made == nullptr) throw std::runtime_error("cannot make a runtime folder");
        return std::string(made);
    }();
    static const bool removedAtExit = [] {
        // dir was constructed before this handler was registered, so it is still alive when the
        // handler runs at exit; errors are ignored so that a folder already gone does not throw.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(dir, ignored);
        });
        return true;
    }();
    (void)removedAtExit;
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    // An overwrite flag of 0 keeps a platform that the environment already chose; offscreen
    // applies only when none is set.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

void copyPrograms(const std::filesystem::path& binDir, const std::filesystem::path& dir,
                  const std::vector<std::string>& names) {
    for (const std::string& name : names)
        std::filesystem::copy_file(binDir / name, dir / name,
                                   std::filesystem::copy_options::overwrite_existing);
}

void killProgramsIn(const std::filesystem::path& dir) {
    std::error_code error;
    // /proc/<pid>/exe links hold resolved absolute paths, so the folder is resolved the same way;
    // if it cannot be resolved, nothing is killed.
    const std::filesystem::path folder = std::filesystem::canonical(dir, error);
    if (error) return;
    // The trailing slash keeps a folder "/x/dir" from matching programs in "/x/dir2".
    const std::string prefix = folder.string() + "/";
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const long long pid = std::atoll(entry.path().filename().c_str());
        // /proc entries that are not numbers give 0 and are skipped, as is this process itself.
        if (pid <= 0 || pid == getpid()) continue;
        std::error_code unreadable;
        const std::filesystem::path exe =
            std::filesystem::read_symlink(entry.path() / "exe", unreadable);
        // A process whose exe link cannot be read is left alone.
        if (!unreadable && exe.string().starts_with(prefix)) kill(static_cast<pid_t>(pid), SIGKILL);
    }
}

void writeStandIn(const std::filesystem::path& dir, const std::string& name) {
    const auto file = dir / name;
    // The script writes its working folder to a .tmp file and then renames it, so a reader sees
    // either no started- file or a complete one.
    std::ofstream(file) << "#!/bin/sh\npwd > \"started-" << name << ".tmp\" && mv \"started-"
                        << name << ".tmp\" \"started-" << name << "\"\n";
    // owner_all replaces the permissions with read, write and execute for the owner only.
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

std::string standInRan(const std::filesystem::path& league, const std::string& name,
                       int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        std::ifstream in(league / ("started-" + name));
        std::string cwd;
        // The first line is the folder the script ran in; an empty string means the file did not
        // appear before the timeout.
        if (in && std::getline(in, cwd)) return cwd;
        if (std::chrono::steady_clock::now() >= deadline) return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
}

std::vector<std::string> childEnvironment(char** inherited, const std::vector<std::string>& own) {
    // A name is what comes before the first '='. For example, inherited PATH=/a and HOME=/h with
    // own PATH=/b give HOME=/h, then PATH=/b.
    auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    std::vector<std::string> env;
    for (char** e = inherited; *e != nullptr; ++e) {
        const std::string entry = *e;
        const bool replaced = std::any_of(own.begin(), own.end(), [&](const std::string& o) {
            return nameOf(o) == nameOf(entry);
        });
        if (!replaced) env.push_back(entry);
    }
    env.insert(env.end(), own.begin(), own.end());
    return env;
}

Child::Child(const std::filesystem::path& program, const std::filesystem::path& cwd,
             const std::vector<std::string>& extraEnv) {
    // env must outlive posix_spawn because envp points into its strings; argv likewise points into
    // path.
    std::vector<std::string> env = childEnvironment(environ, extraEnv);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string path = program.string();
    char* argv[] = {path.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child starts in cwd and reads standard input from /dev/null.
    posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // posix_spawn returns an error number instead of setting errno, so any nonzero result means
    // the start failed.
    const int failed = posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) throw std::runtime_error("cannot start " + path);
}

Child::~Child() {
    // A child already reaped by waitForExit is not killed; any other is killed and reaped so no
    // zombie is left.
    if (ended_ || pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

bool Child::waitForExit(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!ended_) {
        // ended_ is set once the child is reaped, so later calls and the destructor never wait on
        // a pid that is gone.
        if (waitpid(pid_, nullptr, WNOHANG) == pid_)
            ended_ = true;
        else if (std::chrono::steady_clock::now() >= deadline)
            return false;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // The condition is checked before the deadline, so one that already holds returns without
    // sleeping.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

CommandOutput runCommand(const std::string& command) {
    CommandOutput out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof(buffer), pipe)) > 0) out.text.append(buffer, n);
    // ok only when pclose reports an exit status of 0; the output is kept either way.
    out.ok = pclose(pipe) == 0;
    return out;
}

}  // namespace uitest
