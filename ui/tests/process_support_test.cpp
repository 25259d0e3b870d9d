// Programs started by tests get the settings the test gives them, whatever the test runner's
// own environment holds.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ui/tests/patience.h"
#include "ui/tests/process_support.h"
#include "ui/tests/test_support.h"

namespace {

// The environment a process was started with.
std::vector<std::string> startEnvironment(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/environ", std::ios::binary);
    std::vector<std::string> entries;
    for (std::string entry; std::getline(in, entry, '\0');) entries.push_back(entry);
    return entries;
}

TEST(ProcessSupport, AChildsOwnSettingsReplaceInheritedOnesOfTheSameName) {
    uitest::TempDir dir;
    // It waits on a pipe nobody writes to, without a process of its own that would outlive it.
    ASSERT_EQ(mkfifo((dir.path / "never").c_str(), 0600), 0);
    uitest::writeScript(dir.path / "idle", "read line < never");
    // Set in the caller's environment, as a developer's shell may have it. A program reading
    // its settings finds the first entry of a name, so a second one would go unseen.
    setenv("VELTRAN_TIMER_SCALE", "5", 1);
    setenv("VELTRAN_TEST_KEPT", "inherited", 1);
    const uitest::Child child(dir.path / "idle", dir.path,
                              {"VELTRAN_TIMER_SCALE=0", "VELTRAN_TEST_NEW=own"});
    unsetenv("VELTRAN_TIMER_SCALE");
    unsetenv("VELTRAN_TEST_KEPT");
    // The kernel shows the environment once the program's start has got that far.
    std::vector<std::string> started;
    ASSERT_TRUE(uitest::waitUntil(
        [&] { return !(started = startEnvironment(child.pid())).empty(); }, uitest::PatienceMs));
    std::vector<std::string> ours;
    for (const std::string& entry : started)
        if (entry.starts_with("VELTRAN_")) ours.push_back(entry);
    std::sort(ours.begin(), ours.end());
    EXPECT_EQ(ours, (std::vector<std::string>{"VELTRAN_TEST_KEPT=inherited", "VELTRAN_TEST_NEW=own",
                                              "VELTRAN_TIMER_SCALE=0"}));
}

}  // namespace
