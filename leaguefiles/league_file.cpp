/*
 * Reads and writes the league header file and the league pointer, and checks header numbers
 * against a fixed table of league sizes. Every write goes through replaceAsChange or commitChange,
 * so it lands through the journal as one change. Reading the league name first runs recoverLeague,
 * so a crashed change is finished before anything is read. The remaining functions map 1-based
 * team numbers to divisions and conferences.
 */
#include "leaguefiles/league_file.h"

#include "leaguefiles/checks.h"
#include "leaguefiles/error.h"
#include "leaguefiles/file_io.h"
#include "leaguefiles/league_change.h"
#include "leaguefiles/league_dir.h"
#include "leaguefiles/seq_fields.h"

namespace leaguefiles {

const std::array<LeagueSize, 5>& leagueSizes() {
    // In each row, divisions times teams per division gives the team count, for example 6 × 5 =
    // 30.
    static const std::array<LeagueSize, 5> sizes{{
        {8, 14, 2, 4},
        {16, 16, 4, 4},
        {24, 16, 6, 4},
        {30, 16, 6, 5},
        {32, 16, 8, 4},
    }};
    return sizes;
}

// Returns the first row with this team count; any other count gives nothing.
std::optional<LeagueSize> leagueSize(int teams) {
    for (const LeagueSize& s : leagueSizes())
        if (s.teams == teams) return s;
    return std::nullopt;
}

std::string readLeagueName(const std::filesystem::path& dir) {
    // Recovery comes first, so the pointer read reflects any interrupted change.
    recoverLeague(dir);
    const std::filesystem::path file = resolve(dir, LeaguePointerFile);
    std::string name = FieldReader::fromFile(file).text();
    if (!isLeagueName(name))
        throw FileError("Bad league name \"" + excerpt(name) +
                            "\" (one to eight characters, without \".\" or a path separator)",
                        file);
    return name;
}

// The name is written as a CRLF-terminated line.
std::string leagueNameText(std::string_view name) { return std::string(name) + "\r\n"; }

void writeLeagueName(const std::filesystem::path& dir, std::string_view name) {
    LeagueChange change;
    // resolve keeps the spelling of an existing pointer file, so it is replaced in place rather
    // than duplicated in another case.
    change.replace(resolve(dir, LeaguePointerFile), leagueNameText(name));
    commitChange(dir, change);
}

std::filesystem::path leagueFilePath(const std::filesystem::path& dir, std::string_view name,
                                     std::string_view ext) {
    return resolve(dir, std::string(name) + "." + std::string(ext));
}

std::filesystem::path archiveFolder(const std::filesystem::path& dir, std::string_view name) {
    return resolve(dir, std::string(name) + "Archive");
}

League readLeague(const std::filesystem::path& file) { return readLeague(file, LeagueFields::All); }

League readLeague(const std::filesystem::path& file, LeagueFields fields) {
    FieldReader in = FieldReader::fromFile(file);
    League l;
    l.state = in.number();
    l.season = in.number();
    l.title = in.text();
    l.teams = in.number();
    l.weeks = in.number();
    l.divisions = in.number();
    l.teamsPerDivision = in.number();
    // With other fields, the division names are not read, but the numbers are still checked
    // against the table.
    if (fields == LeagueFields::All)
        for (std::string& name : l.divisionNames) name = in.text();
    // Every record file is sized from these numbers: a combination outside the table
    // means a damaged file, not a league.
    const std::optional<LeagueSize> size = leagueSize(l.teams);
    if (!size || size->weeks != l.weeks || size->divisions != l.divisions ||
        size->teamsPerDivision != l.teamsPerDivision)
        throw FileError("Damaged league file (no league of " + std::to_string(l.teams) +
                            " teams, " + std::to_string(l.weeks) + " weeks, " +
                            std::to_string(l.divisions) + " divisions of " +
                            std::to_string(l.teamsPerDivision) + ")",
                        file);
    return l;
}

// Drops commas, quotes, CR and LF, which would split a field in the written forms, then trims
// spaces and tabs. For example, ` "Big, Ten" ` becomes "Big Ten", and an all-blank name becomes
// empty.
std::string cleanName(std::string_view name) {
    std::string out;
    for (char c : name)
        if (c != ',' && c != '"' && c != '\r' && c != '\n') out += c;
    const size_t first = out.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const size_t last = out.find_last_not_of(" \t");
    return out.substr(first, last - first + 1);
}

namespace {

std::vector<Field> leadingFields(const League& l) {
    return {l.state, l.season,    cleanName(l.title), l.teams,
            l.weeks, l.divisions, l.teamsPerDivision};
}

std::vector<Field> divisionFields(const League& l) {
    std::vector<Field> out;
    for (const std::string& name : l.divisionNames) out.emplace_back(cleanName(name));
    return out;
}

}  // namespace

std::string leagueLineForm(const League& league) {
    return lineForm(leadingFields(league)) + lineForm(divisionFields(league));
}

std::string leagueCommaForm(const League& league) {
    return commaLine(leadingFields(league)) + commaLine(divisionFields(league));
}

void writeLeagueLineForm(const std::filesystem::path& file, const League& league) {
    replaceAsChange(file, leagueLineForm(league));
}

void writeLeagueCommaForm(const std::filesystem::path& file, const League& league) {
    replaceAsChange(file, leagueCommaForm(league));
}

// Teams are 1-based. With 4 per division, team 5 gives (5 - 1) / 4 + 1 = 2.
int divisionOf(const League& league, int team) { return (team - 1) / league.teamsPerDivision + 1; }

// The first half of the divisions form conference 1. With 8 divisions, division 4 is in conference
// 1 and division 5 in conference 2.
int conferenceOfDivision(const League& league, int division) {
    return division <= league.divisions / 2 ? 1 : 2;
}

int conferenceOf(const League& league, int team) {
    return conferenceOfDivision(league, divisionOf(league, team));
}

// With 4 teams per division, division 2 holds teams 5 to 8.
std::vector<int> teamsOfDivision(const League& league, int division) {
    std::vector<int> teams;
    for (int t = (division - 1) * league.teamsPerDivision + 1;
         t <= division * league.teamsPerDivision; ++t)
        teams.push_back(t);
    return teams;
}

}  // namespace leaguefiles
