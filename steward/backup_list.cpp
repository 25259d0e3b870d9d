/*
 * Writes and checks the list that marks a backup complete. backupListText puts a header line
 * first, then one tab-separated line per file with its name, byte length and a 16-digit hex FNV-1a
 * hash. incompleteBackup reads that list back from the folder, rereads each named file and
 * compares its length and hash. The first mismatch it finds is returned as a short reason the
 * backup is incomplete.
 */
#include "steward/backup_list.h"

#include <cstdio>
#include <sstream>

#include "leaguefiles/error.h"
#include "leaguefiles/file_io.h"

namespace steward {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view Header = "KRO backup complete";

// FNV-1a, 64 bits: enough to tell a changed or torn file from the one written.
std::string hashOf(std::string_view bytes) {
    // FNV-1a 64-bit offset basis: each byte is XORed in, then the value is multiplied by the FNV
    // prime, wrapping modulo 2^64.
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char text[17];
    // Zero-padded to 16 hex digits so every hash has the same width; the 17th char holds the
    // terminator.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

}  // namespace

std::string backupListText(const BackupFiles& files) {
    std::string text = std::string(Header) + "\r\n";
    for (const auto& [name, bytes] : files)
        text += name + "\t" + std::to_string(bytes.size()) + "\t" + hashOf(bytes) + "\r\n";
    return text;
}

std::optional<std::string> incompleteBackup(const fs::path& folder,
                                            std::map<std::string, bool>* listed) {
    std::vector<std::string> lines;
    try {
        lines = leaguefiles::readLines(folder / BackupListFile);
    } catch (const leaguefiles::FileError&) {
        return "it has no list of its files (" + std::string(BackupListFile) + ")";
    }
    // An empty file or a wrong first line counts as damage, not as a backup with no files.
    if (lines.empty() || lines.front() != Header)
        return std::string(BackupListFile) + " is damaged";
    for (size_t i = 1; i < lines.size(); ++i) {
        std::istringstream fields(lines[i]);
        std::string name, size, hash;
        // Name and size end at tabs and the hash takes the rest of the line; a line with fewer
        // fields or an empty name makes the whole list damaged.
        if (!std::getline(fields, name, '\t') || !std::getline(fields, size, '\t') ||
            !std::getline(fields, hash) || name.empty())
            return std::string(BackupListFile) + " is damaged";
        std::string bytes;
        try {
            bytes = leaguefiles::readFile(folder / name);
        } catch (const leaguefiles::FileError&) {
            return name + " is missing";
        }
        if (std::to_string(bytes.size()) != size || hashOf(bytes) != hash)
            return name + " has changed";
        // A name is marked only after its file checks out, so after a later failure `listed` holds
        // just the names checked before it.
        if (listed) (*listed)[name] = true;
    }
    return std::nullopt;
}

}  // namespace steward
