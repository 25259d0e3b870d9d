/*
 * Builds one league per process in a temporary folder and keeps it resettable between fuzz inputs.
 * On first use, scratch() makes the folder, installs the shipped data, creates the league with a
 * constant seed, then snapshots every regular file's bytes by relative path. restoreLeague returns
 * the folder to that snapshot. writeInput overwrites one file as it stands, while putInput
 * restores first. The folder is removed when the static is destroyed at exit.
 */
#include "fuzz/scratch_league.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <vector>

#include "commissioner/league_creation.h"
#include "leaguefiles/file_io.h"
#include "tools/simseason/install_data.h"

namespace fs = std::filesystem;

namespace fuzz {
namespace {

// Only the constructor fills the snapshot, after the league exists, so a restore brings back the
// created league and not just the shipped data.
struct Scratch {
    fs::path folder;
    std::map<fs::path, std::string> files;  // by path inside the folder: the first bytes

    // Any failure here aborts, since no target can run without its league.
    Scratch() {
        const char* tmp = std::getenv("TMPDIR");
        // An unset or empty TMPDIR falls back to /tmp; mkdtemp rewrites the X's in place, so the
        // pattern must stay a writable string.
        std::string pattern =
            std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/veltran-fuzz-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("veltran fuzz: cannot make a scratch folder");
            std::abort();
        }
        // Only now does the pattern hold the folder's real name.
        folder = pattern;
        simseason::installData(fs::path(VELTRAN_SOURCE_DIR) / "data", folder);
        commissioner::NewLeague request;
        request.league = leaguefiles::League{};
        request.name = LeagueName;
        leaguefiles::Random rng(7);
        commissioner::createLeague(folder, request, rng);
        // Keys are relative, so the snapshot does not depend on the folder's random name.
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files[fs::relative(entry.path(), folder)] = leaguefiles::readFile(entry.path());
    }
    // The error_code overload keeps a failed removal from throwing during exit.
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

// Function-local static: built on the first call by any target and destroyed at normal exit.
Scratch& scratch() {
    static Scratch s;
    return s;
}

// Truncation means a short input leaves none of the old bytes; an open or write failure aborts
// instead of running on the wrong file.
void writeBytes(const fs::path& file, const char* data, size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
    if (!out) {
        std::perror(("veltran fuzz: cannot write " + file.string()).c_str());
        std::abort();
    }
}

}  // namespace

const fs::path& leagueFolder() { return scratch().folder; }

void restoreLeague() {
    Scratch& s = scratch();
    // Extra entries are collected first and removed after the walk, so removal cannot disturb the
    // iterator; directories made since are left in place.
    std::vector<fs::path> extra;
    for (const auto& entry : fs::recursive_directory_iterator(s.folder))
        if (!entry.is_directory() && !s.files.contains(fs::relative(entry.path(), s.folder)))
            extra.push_back(entry.path());
    for (const fs::path& p : extra) fs::remove(p);
    // Reading to compare costs far less than writing every file again.
    for (const auto& [name, bytes] : s.files) {
        const fs::path file = s.folder / name;
        // A file that exists and still matches is skipped.
        if (fs::is_regular_file(file) && leaguefiles::readFile(file) == bytes) continue;
        // Recreates parent folders in case they are gone.
        fs::create_directories(file.parent_path());
        writeBytes(file, bytes.data(), bytes.size());
    }
}

fs::path writeInput(const std::string& name, const uint8_t* data, size_t size) {
    const fs::path file = leagueFolder() / name;
    writeBytes(file, reinterpret_cast<const char*>(data), size);
    return file;
}

fs::path putInput(const std::string& name, const uint8_t* data, size_t size) {
    restoreLeague();
    return writeInput(name, data, size);
}

// count must be nonzero. With count 2 and first byte 7, this returns 1 and data moves past that
// byte; an empty input returns 0 and is left unchanged.
size_t pickFile(const uint8_t*& data, size_t& size, size_t count) {
    if (size == 0) return 0;
    const size_t k = data[0] % count;
    ++data;
    --size;
    return k;
}

}  // namespace fuzz
