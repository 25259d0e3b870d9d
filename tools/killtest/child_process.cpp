/*
 * Runs a child process and ends it with SIGKILL if it outlives a deadline. start forks: the child
 * either execs a program whose standard output feeds a pipe, or runs a function. finish then owns
 * the pipe's read end, reading output until end of file and then reaping the child with waitpid.
 * The kill is sent at most once, and ChildEnd records whether it did the killing, the exit code
 * and the output.
 */
#include "tools/killtest/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <stdexcept>

namespace killtest {
namespace {

using Clock = std::chrono::steady_clock;

// Starts the child; with `outputFd`, its standard output goes to a pipe read there.
pid_t start(const std::function<void()>& inChild, int* outputFd) {
    int fds[2] = {-1, -1};
    // O_CLOEXEC keeps both pipe ends out of the exec'd program. Only the dup2 copy on standard
    // output, which does not carry the flag, survives exec.
    if (outputFd && ::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        if (outputFd) ::dup2(fds[1], STDOUT_FILENO);
        // inChild returns only if exec failed or the work returned without exiting; _exit(127)
        // then ends the child without running the parent's exit handlers.
        inChild();
        ::_exit(127);
    }
    // The parent closes its write end so that read sees end of file once the child's copies are
    // gone.
    if (outputFd) {
        ::close(fds[1]);
        *outputFd = fds[0];
    }
    return pid;
}

// Reads the child's output until `deadline` (then kills it) or until it ends; waits for it.
ChildEnd finish(pid_t pid, int outputFd, std::optional<Clock::time_point> deadline) {
    ChildEnd end;
    bool sent = false;
    char buf[4096];
    for (;;) {
        // -1 makes poll wait without limit once there is no deadline or the kill has been sent.
        int timeout = -1;
        if (deadline && !sent) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Clock::now());
            // A deadline already past gives 0, so poll returns at once and the kill follows.
            timeout = static_cast<int>(std::max<long long>(0, left.count()));
        }
        // Reached when no pipe was asked for or after end of file. Before the kill, WNOHANG and
        // 200 µs sleeps check the deadline; afterwards, waitpid blocks.
        if (outputFd < 0) {
            // Nothing to read: wait for the child's end or the moment to kill it.
            int status = 0;
            const pid_t done = ::waitpid(pid, &status, deadline && !sent ? WNOHANG : 0);
            if (done == pid) {
                // Counts as killed only if this code sent the signal and SIGKILL ended the child.
                // A child that exited before the signal landed counts as ended by itself.
                end.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL && sent;
                // -1 unless the child exited normally.
                end.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                return end;
            }
            if (deadline && !sent && Clock::now() >= *deadline) {
                ::kill(pid, SIGKILL);
                sent = true;
            } else if (deadline && !sent) {
                ::usleep(200);
            }
            continue;
        }
        pollfd p{outputFd, POLLIN, 0};
        // poll returns 0 only when the timeout ran out, that is, at the deadline. Output left in
        // the pipe is still read after the kill until end of file.
        const int ready = ::poll(&p, 1, timeout);
        // An interrupted poll is retried with a freshly computed timeout.
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) {
            ::kill(pid, SIGKILL);
            sent = true;
            continue;
        }
        const ssize_t n = ::read(outputFd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        // 0 is end of file; a read error also ends reading, and the child is then reaped above.
        if (n <= 0) {
            ::close(outputFd);
            outputFd = -1;
            continue;
        }
        end.output.append(buf, static_cast<size_t>(n));
    }
}

// argv[0] is the program path. On success execv never returns; on failure control returns to
// start's _exit(127).
void execute(const std::string& program, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
}

}  // namespace

// The deadline counts from just after the fork.
ChildEnd runProgramAndKill(const std::string& program, const std::vector<std::string>& args,
                           std::chrono::microseconds delay) {
    int fd = -1;
    const pid_t pid = start([&] { execute(program, args); }, &fd);
    return finish(pid, fd, Clock::now() + delay);
}

// No pipe: output stays empty, and the exit code is whatever `work` returned.
ChildEnd runForkAndKill(const std::function<int()>& work, std::chrono::microseconds delay) {
    const pid_t pid = start([&] { ::_exit(work()); }, nullptr);
    return finish(pid, -1, Clock::now() + delay);
}

// No deadline, so finish waits for the program's own end.
ChildEnd runProgram(const std::string& program, const std::vector<std::string>& args) {
    int fd = -1;
    const pid_t pid = start([&] { execute(program, args); }, &fd);
    return finish(pid, fd, std::nullopt);
}

}  // namespace killtest
