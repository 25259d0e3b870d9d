#pragma once
// Backup and restore: every league's files, the suite's settings files and the leagues'
// archive folders, copied from one folder to another.
#include <filesystem>
#include <functional>
#include <string>

namespace steward {

enum class Direction { Backup, Restore };

// What happens to a file that already exists in the destination archive folder.
enum class ArchiveRule {
    CopyAll,               // copied again
    KeepExisting,          // left alone
    KeepExistingButTexts,  // left alone unless it ends in ".txt" or ".log"
};

// The rule of "Backup"/"Restore" (the check box decides) or of "Alt. Send"/"Alt. Get".
ArchiveRule archiveRule(bool altButton, bool doNotRecopy);

struct Transfer {
    std::filesystem::path from, to;
    Direction direction = Direction::Backup;
    ArchiveRule rule = ArchiveRule::CopyAll;
};

inline constexpr const char* MarkerFile = "backup.dat";

struct TransferResult {
    bool done = false;
    std::string refusal;  // a restore refused before anything changed: the message saying why
};

// The leagues are those of the league list "database.dat" in the program folder. Each file
// is announced to status as its status line while the set is gathered; then the whole set
// lands in the destination as one change, with nothing of it if any part fails ("Status:
// Transfer Interrupted", done false, the destination as it was). A backup ends with the
// list that marks it complete (backup.lst). A restore first checks that the backup is
// complete and holds every file of every league in the list; otherwise it is refused with
// a message and nothing is changed.
TransferResult runTransfer(const Transfer& transfer,
                           const std::function<void(const std::string&)>& status);

// The status line of a step, e.g. "Status:      Backing up NFL.TMS".
std::string statusLine(const std::string& text);

}  // namespace steward
