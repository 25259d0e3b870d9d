/*
 * Loads a league's files for the checks, turning each fault it meets into a finding rather than an
 * exception. loadLeague reads the league pointer, vets the name, reads the league values, then
 * reads each record file through readRecords, whose vectors start at element 1 so indexes match
 * record numbers; it ends with format checks of teams, players and schedule. A member left empty,
 * or league left unset, marks a file that could not be used.
 */
#include "tools/leaguecheck/loaded_league.h"

#include <array>
#include <cctype>

#include "commissioner/league_name.h"
#include "gameday/season/postseason_shape.h"
#include "leaguefiles/depth_chart.h"
#include "leaguefiles/error.h"
#include "leaguefiles/file_io.h"
#include "leaguefiles/fixed_field.h"
#include "leaguefiles/stat_index.h"

namespace leaguecheck {
namespace fs = std::filesystem;

void Findings::add(std::string_view file, const std::string& what) {
    lines.push_back(std::string(file) + ": " + what);
}

// Only the file name, without the directory, is kept so findings stay short.
std::string LoadedLeague::fileName(std::string_view ext) const {
    return leaguefiles::leagueFilePath(dir, name, ext).filename().string();
}

const leaguefiles::ScheduleRecord& LoadedLeague::game(int week, int slot) const {
    // Element 0 is empty, so the record number indexes directly; league must be set and the
    // schedule loaded.
    return schedule[static_cast<size_t>(
        leaguefiles::scheduleRecordNumber(week, slot, league->teams))];
}

// At season state 0 a played game in the championship week (regular weeks plus championshipOffset)
// means the schedule still holds the finished season's games.
bool LoadedLeague::awaitingSchedule() const {
    if (!league || schedule.empty() || league->state != 0) return false;
    const int week = league->weeks + season::postseasonShape(league->teams).championshipOffset;
    for (int g = 1; g <= slotsPerWeek(); ++g)
        if (leaguefiles::isPlayedGame(game(week, g))) return true;
    return false;
}

std::string LoadedLeague::where(int week, int slot) {
    return "week " + std::to_string(week) + " slot " + std::to_string(slot);
}

namespace {

// The highest digit of each team setting: surface, temperature, wind, precipitation,
// offensive style, defensive style.
constexpr std::array<int, leaguefiles::TeamRecord::Settings> SettingMaximum{3, 5, 3, 3, 3, 2};

// The records of a file of fixed-length records, element 0 empty. `expected` records
// exactly, or at least `atLeast` when expected is 0; otherwise a finding and nothing.
template <class R>
std::vector<R> readRecords(const LoadedLeague& lg, std::string_view ext, size_t expected,
                           size_t atLeast, Findings& findings) {
    const std::string file = lg.fileName(ext);
    std::string data;
    try {
        data = leaguefiles::readFile(leaguefiles::leagueFilePath(lg.dir, lg.name, ext));
    } catch (const leaguefiles::FileError& e) {
        findings.add(file, e.what());
        return {};
    }
    // The division truncates; the remainder test below rejects a partial record, e.g. 130 bytes of
    // 64-byte records.
    const size_t count = data.size() / R::Size;
    if (data.size() % R::Size != 0) {
        findings.add(file, std::to_string(data.size()) + " bytes is not a whole number of " +
                               std::to_string(R::Size) + "-byte records");
        return {};
    }
    // Files without a fixed size pass expected 0 and are held only to atLeast.
    if (expected != 0 && count != expected) {
        findings.add(file, "holds " + std::to_string(count) + " records; the league needs " +
                               std::to_string(expected));
        return {};
    }
    if (count < atLeast) {
        findings.add(file, "holds " + std::to_string(count) + " records; at least " +
                               std::to_string(atLeast) + " are needed");
        return {};
    }
    // One extra element so the file's first record lands at index 1; element 0 stays default.
    std::vector<R> records(count + 1);
    for (size_t i = 0; i < count; ++i)
        for (size_t b = 0; b < R::Size; ++b)
            records[i + 1].bytes[b] = static_cast<uint8_t>(data[i * R::Size + b]);
    return records;
}

// Compares chars directly, so a negative char from a high byte is simply not a digit.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

void checkTeamFormats(const LoadedLeague& lg, Findings& findings) {
    for (size_t t = 1; t < lg.teams.size(); ++t) {
        const std::string settings = lg.teams[t].settings();
        for (int p = 1; p <= leaguefiles::TeamRecord::Settings; ++p) {
            const char c = settings[p - 1];
            // Each setting must be a digit from 1 to its maximum: a wind setting of 4 fails
            // against its maximum of 3.
            if (!isDigit(c) || c == '0' || c - '0' > SettingMaximum[p - 1])
                findings.add(lg.fileName("tms"), "team " + std::to_string(t) + " setting " +
                                                     std::to_string(p) + " is \"" +
                                                     std::string(1, c) + "\"");
        }
    }
}

// What is wrong with one player record, or nothing.
std::string playerFault(const leaguefiles::PlayerRecord& p, int slot) {
    const leaguefiles::SlotGroup& group = leaguefiles::groupOfSlot(slot);
    // Tests run in order and only the first fault found is returned.
    if (p.position() != group.code)
        return "position \"" + p.position() + "\" in a " + std::string(group.code) + " slot";
    const std::string_view ratings = p.ratingsText();
    for (int r = 1; r <= leaguefiles::rating::Count; ++r)
        if (!isDigit(ratings[r - 1]) || ratings[r - 1] > '5')
            return "rating " + std::string(leaguefiles::rating::code(r)) + " is \"" +
                   std::string(1, ratings[r - 1]) + "\"";
    if (p.number() < 1 || p.number() > 99) return "number " + std::to_string(p.number());
    if (p.years() < 0) return "years " + std::to_string(p.years());
    // Quarters to sit out as a number, blank-padded on either side, or all blanks.
    const std::string injury = p.injuryText();
    bool numeric = true;
    // An all-blank field trims to nothing and so passes as numeric.
    for (char c : leaguefiles::trim(injury)) numeric = numeric && isDigit(c);
    if (!numeric) return "injury \"" + injury + "\"";
    return {};
}

void checkPlayerFormats(const LoadedLeague& lg, Findings& findings) {
    for (size_t r = 1; r < lg.players.size(); ++r) {
        // The slot of the record decides which position group the player must belong to.
        const leaguefiles::TeamSlot ts = leaguefiles::teamSlotOfRecord(static_cast<int>(r));
        const std::string fault = playerFault(lg.players[r], ts.slot);
        if (!fault.empty())
            findings.add(lg.fileName("pla"), "team " + std::to_string(ts.team) + " slot " +
                                                 leaguefiles::slotLabel(ts.slot) + ": " + fault);
    }
}

void checkScheduleFormats(const LoadedLeague& lg, Findings& findings) {
    const int n = lg.league->teams;
    for (size_t k = 1; k < lg.schedule.size(); ++k) {
        const leaguefiles::ScheduleRecord& r = lg.schedule[k];
        std::string fault;
        // Status may be '-', 'P' or a digit, and team numbers 0 to n; only the first failing test
        // is reported for a record.
        if (r.status() != '-' && r.status() != 'P' && !isDigit(r.status()))
            fault = "status \"" + std::string(1, r.status()) + "\"";
        else if (r.visitor() < 0 || r.visitor() > n || r.home() < 0 || r.home() > n)
            fault = "team numbers " + std::to_string(r.visitor()) + " and " +
                    std::to_string(r.home()) + " in a league of " + std::to_string(n);
        else if (r.visitorScore() < 0 || r.homeScore() < 0)
            fault = "negative score";
        if (!fault.empty())
            findings.add(lg.fileName("sch"), "record " + std::to_string(k) + ": " + fault);
    }
}

// The league file's values, or nothing (after a finding) when it cannot be read; reading
// refuses a team count, week count and divisions that fix no league shape.
std::optional<leaguefiles::League> readLeagueValues(const LoadedLeague& lg, Findings& findings) {
    const std::string file = lg.fileName("lge");
    leaguefiles::League league;
    try {
        league = leaguefiles::readLeague(leaguefiles::leagueFilePath(lg.dir, lg.name, "lge"));
    } catch (const leaguefiles::FileError& e) {
        findings.add(file, e.what());
        return std::nullopt;
    }
    // Out-of-range state or season is reported, but the values are still returned so loading
    // carries on.
    if (league.state < 0 || league.state > 2)
        findings.add(file, "season state " + std::to_string(league.state));
    if (league.season < 1) findings.add(file, "season " + std::to_string(league.season));
    return league;
}

}  // namespace

LoadedLeague loadLeague(const fs::path& dir, Findings& findings) {
    LoadedLeague lg;
    lg.dir = dir;
    std::string name;
    try {
        // Without the name no league file can be found, so loading stops with only dir set.
        name = leaguefiles::readLeagueName(dir);
    } catch (const leaguefiles::FileError& e) {
        findings.add(leaguefiles::LeaguePointerFile, e.what());
        return lg;
    }
    // The name becomes part of every path: only a name the commissioner could have made.
    const auto usable = commissioner::leagueNameFrom(name);
    // A name that leagueNameFrom rejects or alters is refused, so no path is ever built from it.
    if (!usable || *usable != name) {
        findings.add(leaguefiles::LeaguePointerFile, "\"" + name + "\" is not a league name");
        return lg;
    }
    lg.name = name;
    lg.league = readLeagueValues(lg, findings);
    // Every expected record count depends on the league's teams and weeks, so nothing more is read
    // without them.
    if (!lg.league) return lg;

    const size_t n = static_cast<size_t>(lg.league->teams);
    lg.teams = readRecords<leaguefiles::TeamRecord>(lg, "tms", n, 0, findings);
    // Each team holds SlotsPerTeam player records, so 32 teams need 32 times SlotsPerTeam.
    lg.players = readRecords<leaguefiles::PlayerRecord>(lg, "pla", n * leaguefiles::SlotsPerTeam, 0,
                                                        findings);
    lg.schedule = readRecords<leaguefiles::ScheduleRecord>(
        lg, "sch",
        static_cast<size_t>(leaguefiles::scheduleRecordCount(lg.league->weeks, lg.league->teams)),
        0, findings);
    // The champions file has no fixed size but must hold at least one record.
    lg.champions =
        readRecords<leaguefiles::ChampionRecord>(lg, leaguefiles::ChampionsExt, 0, 1, findings);
    // Each of the four record tables has an individual and a team record-book file, held to at
    // least PlayerLast and TeamLast records respectively.
    for (int table = 0; table < 4; ++table) {
        const auto t = static_cast<leaguefiles::RecordTable>(table);
        lg.individual[table] = readRecords<leaguefiles::IndividualRecord>(
            lg, leaguefiles::individualRecordsExt(t), 0, leaguefiles::stat::PlayerLast, findings);
        lg.teamBest[table] = readRecords<leaguefiles::TeamBestRecord>(
            lg, leaguefiles::teamRecordsExt(t), 0, leaguefiles::stat::TeamLast, findings);
    }
    // The format checks run even after failed reads; each loops over what loaded, so an empty
    // vector yields no findings.
    checkTeamFormats(lg, findings);
    checkPlayerFormats(lg, findings);
    checkScheduleFormats(lg, findings);
    return lg;
}

}  // namespace leaguecheck
