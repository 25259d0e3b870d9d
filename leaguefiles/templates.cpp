/*
 * Reads the installation's template files and draws names from the name lists. The template
 * readers either load a whole file and refuse it when it holds too few records, or fetch one
 * record by its number. drawName gets the count from nameListSize, lets the caller pick k, and
 * reads name k either as a ten-byte record or, for a last name shorter than ten bytes, from the
 * file's tail padded with blanks.
 */
#include "leaguefiles/templates.h"

#include <array>

#include "leaguefiles/depth_chart.h"
#include "leaguefiles/error.h"
#include "leaguefiles/random.h"
#include "leaguefiles/record_file.h"
#include "leaguefiles/whole_records.h"

namespace leaguefiles {
namespace {

constexpr size_t NameLength = 10;

// One entry of a name list: ten characters as they stand.
struct NameRecord {
    static constexpr size_t Size = NameLength;
    std::array<uint8_t, Size> bytes{};
};

}  // namespace

std::vector<TeamRecord> readTeamTemplates(const std::filesystem::path& file) {
    std::vector<TeamRecord> teams = readWholeRecords<TeamRecord>(file);
    // Extra records past the first 32 are kept in the returned vector.
    if (teams.size() < static_cast<size_t>(TemplateTeams))
        throw FileError("Team templates hold fewer than 32 teams", file);
    return teams;
}

std::vector<PlayerRecord> readPlayerTemplates(const std::filesystem::path& file) {
    std::vector<PlayerRecord> players = readWholeRecords<PlayerRecord>(file);
    if (players.size() < static_cast<size_t>(TemplateTeams * SlotsPerTeam))
        throw FileError("Player templates hold fewer than 32 teams of 50 players", file);
    return players;
}

TeamRecord readTemplateTeam(const std::filesystem::path& file, int g) {
    return readRecord<TeamRecord>(file, g);
}

PlayerRecord readTemplatePlayer(const std::filesystem::path& file, int g, int slot) {
    // Each team's 50 players follow those of every earlier team, so g 2 and slot 1 give record 51.
    return readRecord<PlayerRecord>(file, playerRecordNumber(g, slot));
}

int nameListSize(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) throw FileError("File not found", file);
    const auto length = std::filesystem::file_size(file, ec);
    if (ec) throw FileError("Cannot read file", file);
    // A list of 15 bytes gives 1.5, rounded to 2 names with the second cut short; one of 4 bytes
    // gives 0.4, rounded to 0, and is refused below.
    const int size = round_half_even(static_cast<double>(length) / NameLength);
    if (size < 1) throw FileError("Name list holds no name", file);
    return size;
}

std::string drawName(const std::filesystem::path& file, const std::function<int(int)>& draw) {
    const int size = nameListSize(file);
    const int k = draw(size);
    if (k < 1 || k > size)
        throw FileError("Bad record number " + std::to_string(k) + " in name list", file);
    // A last name cut short by a file of odd length reads its blanks as padding.
    const auto length = std::filesystem::file_size(file);
    // Only a name counted in by the rounding can pass the end: with 15 bytes and k 2, 20 > 15, so
    // bytes 10..14 are taken and padded to ten characters.
    if (static_cast<uintmax_t>(k) * NameLength > length) {
        const std::string data = readFile(file);
        std::string name = data.substr((k - 1) * NameLength);
        name.resize(NameLength, ' ');
        return name;
    }
    // A whole name is record k, counted from 1 as the offset (k - 1) * 10 above shows.
    const NameRecord r = readRecord<NameRecord>(file, k);
    return std::string(reinterpret_cast<const char*>(r.bytes.data()), NameLength);
}

}  // namespace leaguefiles
