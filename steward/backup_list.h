#pragma once
// The list that marks a backup complete: written with the backup's last file, in the same
// change, it names every file of the backup with its length and a hash of its bytes. A
// backup without it, or whose files no longer match it, is incomplete and is not restored.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace steward {

inline constexpr const char* BackupListFile = "backup.lst";

// Relative path ("NFL.TMS", "NFLArchive/Box001.log") to its bytes.
using BackupFiles = std::map<std::string, std::string>;

// The list's text for these files.
std::string backupListText(const BackupFiles& files);

// What is wrong with the backup in `folder`, or nothing when it is complete: its list is
// there and every file it names is there with the bytes it was written with. `listed`
// gets the names the list holds.
std::optional<std::string> incompleteBackup(const std::filesystem::path& folder,
                                            std::map<std::string, bool>* listed = nullptr);

}  // namespace steward
