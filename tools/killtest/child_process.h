#pragma once
// Writers started as child processes and killed at a chosen moment.
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace killtest {

struct ChildEnd {
    bool killed = false;  // SIGKILL reached it while it ran
    int exitCode = -1;    // when it ended by itself
    std::string output;   // its standard output (programs only)
};

// Runs the program with these arguments, its standard output read through a pipe, and
// sends SIGKILL after `delay` unless it has ended by then.
ChildEnd runProgramAndKill(const std::string& program, const std::vector<std::string>& args,
                           std::chrono::microseconds delay);

// The same for a piece of this program run in a forked child: `work` returns the exit code.
ChildEnd runForkAndKill(const std::function<int()>& work, std::chrono::microseconds delay);

// Runs a program to its end; its standard output and exit code.
ChildEnd runProgram(const std::string& program, const std::vector<std::string>& args);

}  // namespace killtest
