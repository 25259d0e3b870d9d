#pragma once
// How long a test waits for what it needs (a window, a file, a process end, a reply). Far
// beyond what a slow or busy machine takes, so only a fault reaches it; waits end as soon
// as their condition holds, so a passing test never spends it.
namespace uitest {

inline constexpr int PatienceMs = 120000;

}  // namespace uitest
