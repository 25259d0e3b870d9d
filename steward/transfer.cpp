/*
 * Gathers every file of a backup or restore into one pending change and commits it to the
 * destination in a single step. runTransfer first checks both folders and reads the league list
 * from the program side, which is the source on a backup and the destination on a restore. A
 * restore is then checked by restoreRefusal before anything is read for copying. Next come each
 * league's files, the optional champions and suite files, and each league's archive folder, all
 * added to one Gathered set. Any helper failure throws Interrupted; runTransfer alone catches it,
 * reports the interruption and returns with nothing committed.
 */
#include "steward/transfer.h"

#include <array>
#include <map>
#include <system_error>

#include "leaguefiles/error.h"
#include "leaguefiles/file_io.h"
#include "leaguefiles/league_change.h"
#include "leaguefiles/league_dir.h"
#include "steward/backup_list.h"
#include "steward/league_list.h"

namespace steward {
namespace fs = std::filesystem;

namespace {

// The twelve files every league needs; the champions file goes with them when it is there,
// so a restored league keeps its list of champions.
constexpr std::array<const char*, 12> kLeagueExtensions{
    ".IRC", ".IRG", ".IRP", ".IRS", ".LGE", ".PLA", ".SCH", ".TMS", ".TRC", ".TRG", ".TRP", ".TRS"};
// Copied only when the source has it; unlike the twelve required extensions, a missing one does
// not interrupt.
constexpr const char* kChampionsExtension = ".CHM";
// Settings that a league directory may not hold yet; absent ones are passed over.
constexpr std::array<const char*, 5> kSuiteFiles{"TYPES.DAT", "DATABASE.DAT", "LEAGUE.ID1",
                                                 "CUSTOM.DAT", "LAYOUT.DAT"};
// markSource compares the marker's bytes with this exact text, CR LF included, so a marker with
// other content or line ends is rewritten.
constexpr const char* kMarkerLine =
    "This file is used by The KRO Manager's Backup/Restore feature.\r\n";

// Thrown by the helpers below and caught only in runTransfer, which turns it into the "Transfer
// Interrupted" status and done == false.
struct Interrupted {};

// ASCII only; it spells file names in status lines, e.g. "season1.txt" becomes "SEASON1.TXT".
std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return text;
}

// ASCII only; used where names are compared with MarkerFile or with the ".txt" and ".log" endings.
std::string lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return text;
}

// Uses the error_code overload, so a path that cannot be checked counts as absent instead of
// throwing.
bool present(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

// The create error is ignored on purpose: an existing folder passes, and only the is_directory
// check decides, so a regular file of that name interrupts.
void ensureFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directory(folder, ec);
    if (!fs::is_directory(folder, ec)) throw Interrupted{};
}

// Applies only to a file that already exists at the destination. Under KeepExistingButTexts,
// "Season1.TXT" lowers to "season1.txt" and is recopied, while "roster.prn" is kept.
bool keepExisting(ArchiveRule rule, const std::string& file) {
    switch (rule) {
        case ArchiveRule::CopyAll:
            return false;
        case ArchiveRule::KeepExisting:
            return true;
        case ArchiveRule::KeepExistingButTexts: {
            const std::string name = lower(file);
            return !name.ends_with(".txt") && !name.ends_with(".log");
        }
    }
    // Reached only for a value outside the three enumerators; such a file is recopied.
    return false;
}

// Turns an unreadable source, such as a league file that is missing, into an interruption, so
// nothing gathered so far is committed.
std::string bytesOf(const fs::path& file) {
    try {
        return leaguefiles::readFile(file);
    } catch (const leaguefiles::FileError&) {
        throw Interrupted{};
    }
}

// The set of files that lands in the destination as one change.
class Gathered {
public:
    // to_ is the destination root; every path staged in the set is taken relative to it.
    explicit Gathered(const fs::path& to) : to_(to) {}

    // The source's bytes to `folder` (relative to the destination, "" for its top), under
    // the spelling a file there already has, else the source's own.
    void copy(const fs::path& source, const fs::path& folder) {
        // Reads the source's bytes at once, so an unreadable source interrupts while the set is
        // still being gathered.
        put(folder, source.filename().string(), bytesOf(source));
    }
    void put(const fs::path& folder, const std::string& name, std::string bytes) {
        // Resolving in the destination picks up a spelling that already exists there. A restored
        // "league.id1" therefore lands in an existing "LEAGUE.ID1" instead of creating a second
        // file.
        const fs::path target = leaguefiles::resolve(to_ / folder, name);
        const std::string relative = (folder / target.filename()).generic_string();
        // Only staged here: nothing reaches the destination until commit.
        change_.replace(target, bytes);
        // Records the bytes under their destination-relative name; commit turns this map into the
        // backup list.
        files_[relative] = std::move(bytes);
    }
    // A file left as it is at the destination still belongs to the backup.
    void keep(const fs::path& folder, const fs::path& existing) {
        // Records the destination's current bytes, so the backup list describes the file that
        // stays there, not the source's.
        files_[(folder / existing.filename()).generic_string()] = bytesOf(existing);
    }
    // Commits the set; `complete` adds the list that marks a backup complete, last.
    void commit(bool complete) {
        // Only backups get the list, and it is staged after every other file in the set.
        if (complete) change_.replace(to_ / BackupListFile, backupListText(files_));
        leaguefiles::commitChange(to_, change_);
        // Called only after commitChange returns; a commit that throws leaves the league unclosed,
        // and runTransfer reports the interruption.
        leaguefiles::closeLeague(to_);
    }

private:
    fs::path to_;
    leaguefiles::LeagueChange change_;
    BackupFiles files_;
};

// The marker on the side the archive is read from: written there only when it is missing,
// through the league's change when that side is the program folder.
void markSource(const fs::path& folder, bool liveSide, const fs::path& live) {
    // Looks up the marker case-insensitively; if it exists with exactly kMarkerLine, nothing is
    // written.
    const fs::path marker = leaguefiles::resolve(folder, MarkerFile);
    if (present(marker) && leaguefiles::readFile(marker) == kMarkerLine) return;
    // Writes straight to the source side, outside the gathered set. On a backup that side is the
    // program folder, so the write goes through a league change committed there.
    if (liveSide) {
        leaguefiles::LeagueChange change;
        change.replace(marker, kMarkerLine);
        leaguefiles::commitChange(live, change);
    } else {
        leaguefiles::replaceFile(marker, kMarkerLine);
    }
}

void gatherArchive(const Transfer& t, const std::string& league, const std::string& verb,
                   const fs::path& live, Gathered& set,
                   const std::function<void(const std::string&)>& status) {
    // When the source has no archive folder, the name league + "Archive" is used and ensureFolder
    // creates it empty below. Only the marker is then gathered.
    const fs::path source = leaguefiles::resolve(t.from, league + "Archive");
    const std::string folderName =
        present(source) ? source.filename().string() : league + "Archive";
    // An archive folder the destination already has keeps its own spelling; otherwise the source's
    // spelling is used.
    const fs::path destination = leaguefiles::resolve(t.to, folderName);
    const fs::path relative = destination.filename();
    ensureFolder(destination);
    // Runs after the destination check, so a missing source folder is created, while a file
    // standing in its place interrupts.
    ensureFolder(source);
    try {
        markSource(source, t.direction == Direction::Backup, live);
    } catch (const leaguefiles::FileError&) {
        throw Interrupted{};
    }
    // The destination always gets a fresh marker in the set, whatever the source holds.
    set.put(relative, MarkerFile, kMarkerLine);
    std::error_code ec;
    // If opening fails, ec is set and the iterator equals end, so the loop is skipped and the
    // check after it interrupts.
    for (fs::directory_iterator it(source, ec), end; it != end; it.increment(ec)) {
        // Subfolders and other non-regular entries are not transferred.
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        // The source's marker is skipped, since the set already holds one for the destination.
        if (lower(name) == MarkerFile) continue;
        status(statusLine(verb + upper(name)));
        const fs::path existing = leaguefiles::resolve(destination, name);
        if (present(existing) && keepExisting(t.rule, name))
            set.keep(relative, existing);
        else
            set.copy(it->path(), relative);
    }
    // An error while opening or stepping through the folder interrupts, so a partly listed archive
    // is never committed.
    if (ec) throw Interrupted{};
}

// Why the backup in `store` cannot be restored for these leagues, or nothing.
std::optional<std::string> restoreRefusal(const fs::path& store,
                                          const std::vector<std::string>& leagues) {
    // Each refusal message starts with this text and ends with "Nothing has been restored.".
    const std::string where = "The backup at " + store.string();
    try {
        leaguefiles::recoverLeague(
            store);  // a backup cut short by a crash is finished or dropped first
    } catch (const leaguefiles::FileError& e) {
        return where + " cannot be read: " + e.what() + ". Nothing has been restored.";
    }
    std::map<std::string, bool> listed;
    // incompleteBackup also fills listed with the names in the backup list; those names are
    // checked against every required file below.
    if (const auto why = incompleteBackup(store, &listed))
        return where + " is incomplete: " + *why + ". Nothing has been restored.";
    for (const std::string& league : leagues)
        for (const char* extension : kLeagueExtensions) {
            // The key is the store's own spelling of the file when one exists there, so it matches
            // the spelling the backup list recorded.
            const std::string name =
                leaguefiles::resolve(store, league + extension).filename().string();
            if (!listed.count(name))
                return where + " does not hold the league " + league + ": " + league + extension +
                       " is missing. Nothing has been restored.";
        }
    return std::nullopt;
}

}  // namespace

ArchiveRule archiveRule(bool altButton, bool doNotRecopy) {
    // The alternate buttons take precedence: doNotRecopy is ignored for them.
    if (altButton) return ArchiveRule::KeepExistingButTexts;
    return doNotRecopy ? ArchiveRule::KeepExisting : ArchiveRule::CopyAll;
}

std::string statusLine(const std::string& text) { return "Status:      " + text; }

TransferResult runTransfer(const Transfer& t,
                           const std::function<void(const std::string&)>& status) {
    const bool backup = t.direction == Direction::Backup;
    const std::string verb = backup ? "Backing up " : "Restoring ";
    // The league list is always read from the program folder. A restore therefore uses the current
    // list, not one stored in the backup.
    const fs::path& live = backup ? t.from : t.to;
    TransferResult result;
    try {
        std::error_code ec;
        // Both folders must already exist as directories; a missing destination or a regular file
        // at either path interrupts before anything is read.
        if (!fs::is_directory(t.from, ec) || !fs::is_directory(t.to, ec)) throw Interrupted{};
        std::vector<std::string> leagues;
        try {
            leagues = readLeagueList(leaguefiles::resolve(live, LeagueListFile));
        } catch (const leaguefiles::FileError&) {
            throw Interrupted{};
        }
        if (!backup) {
            // A refusal returns before anything is gathered, leaving done false, the refusal
            // message filled in and the destination untouched.
            if (auto refusal = restoreRefusal(t.from, leagues)) {
                status(statusLine("Transfer Interrupted"));
                result.refusal = *refusal;
                return result;
            }
        }
        // Every file goes into this one set, and nothing reaches the destination before commit.
        Gathered set(t.to);
        for (const std::string& league : leagues) {
            for (const char* extension : kLeagueExtensions) {
                status(statusLine(verb + league + extension));
                // An empty folder means the destination's top level; a missing required file
                // throws from bytesOf.
                set.copy(leaguefiles::resolve(t.from, league + extension), "");
            }
            const fs::path champions = leaguefiles::resolve(t.from, league + kChampionsExtension);
            if (present(champions)) {
                status(statusLine(verb + league + kChampionsExtension));
                set.copy(champions, "");
            }
        }
        // Suite files that are absent from the source are skipped without a status line.
        for (const char* file : kSuiteFiles) {
            const fs::path source = leaguefiles::resolve(t.from, file);
            if (!present(source)) continue;
            status(statusLine(verb + file));
            set.copy(source, "");
        }
        // Runs after every league's files, so their status lines come first; each archive adds its
        // own marker and files to the same set.
        for (const std::string& league : leagues) gatherArchive(t, league, verb, live, set, status);
        try {
            // Passing backup adds the completion list only on a backup; a commit failure becomes
            // an interruption.
            set.commit(backup);
        } catch (const leaguefiles::FileError&) {
            throw Interrupted{};
        }
    } catch (const Interrupted&) {
        status(statusLine("Transfer Interrupted"));
        return result;
    }
    status(statusLine(backup ? "Your KRO data has been backed up!"
                             : "Your KRO data has been restored!"));
    result.done = true;
    return result;
}

}  // namespace steward
