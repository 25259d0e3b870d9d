/*
 * Builds a new league in memory first: team records in placement order, players from the player
 * templates, and a first-season schedule. It then makes sure the archive folder exists and stages
 * every league file, the records and champions files, and the league pointer in one LeagueChange
 * committed at once. After the commit the league is closed and an emptied archive folder is
 * renamed to the new spelling. recordBytes turns record vectors into file bytes, and varyRatings
 * redraws a renamed player's ratings digit by digit.
 */
#include "commissioner/league_creation.h"

#include <algorithm>
#include <vector>

#include "fixtures/schedule_writer.h"
#include "leaguefiles/depth_chart.h"
#include "leaguefiles/error.h"
#include "leaguefiles/league_change.h"
#include "leaguefiles/league_dir.h"
#include "leaguefiles/player_record.h"
#include "leaguefiles/record_file.h"
#include "leaguefiles/records_file.h"
#include "leaguefiles/team_record.h"
#include "leaguefiles/templates.h"

namespace fs = std::filesystem;

namespace commissioner {
namespace {

// Both vectors are indexed by template number minus one.
struct Templates {
    std::vector<leaguefiles::TeamRecord> teams;
    std::vector<leaguefiles::PlayerRecord> players;
};

Templates readTemplates(const fs::path& dir) {
    return {
        leaguefiles::readTeamTemplates(leaguefiles::resolve(dir, leaguefiles::TeamTemplatesFile)),
        leaguefiles::readPlayerTemplates(
            leaguefiles::resolve(dir, leaguefiles::PlayerTemplatesFile))};
}

// Player slot k of team j is copied from the template player that playerRecordNumber gives for
// placement[j] and k. A shirt number outside 1..99 becomes 99.
std::vector<leaguefiles::PlayerRecord> makePlayers(const fs::path& dir, const NewLeague& r,
                                                   const Templates& t, leaguefiles::Random& rng) {
    const int n = r.league.teams;
    std::vector<leaguefiles::PlayerRecord> players;
    players.reserve(static_cast<size_t>(n) * leaguefiles::SlotsPerTeam);
    for (int j = 1; j <= n; ++j)
        for (int k = 1; k <= leaguefiles::SlotsPerTeam; ++k) {
            leaguefiles::PlayerRecord p =
                t.players[leaguefiles::playerRecordNumber(r.placement[j], k) - 1];
            if (p.number() < 1 || p.number() > 99) p.setNumber(99);
            if (r.resetYears) {
                p.setYears(0);
            } else {
                // Years are the sum of three draws less 3; all years are drawn before any name,
                // which gives the draw order createLeague promises.
                const int a = rng.uniform(6), b = rng.uniform(6), c = rng.uniform(6);
                p.setYears(a + b + c - 3);
            }
            players.push_back(p);
        }
    // Renaming is a second pass, so the names and ratings of every player are drawn after all the
    // years.
    if (r.rename) {
        const fs::path first = leaguefiles::resolve(dir, leaguefiles::FirstNamesFile);
        const fs::path last = leaguefiles::resolve(dir, leaguefiles::LastNamesFile);
        const auto draw = [&rng](int size) { return rng.uniform(size); };
        for (leaguefiles::PlayerRecord& p : players) {
            p.setFirstName(leaguefiles::drawName(first, draw));
            p.setLastName(leaguefiles::drawName(last, draw));
            p.setRatingsText(varyRatings(std::string(p.ratingsText()), rng));
        }
    }
    // Every player is reset for the new league, whether renamed or not.
    for (leaguefiles::PlayerRecord& p : players) p.resetForNewLeague();
    return players;
}

// Appends R::Size bytes of each record in vector order, so n records give n*R::Size bytes.
template <class R>
std::string recordBytes(const std::vector<R>& records) {
    std::string bytes;
    for (const R& r : records) bytes.append(reinterpret_cast<const char*>(r.bytes.data()), R::Size);
    return bytes;
}

// The league's archive folder, made when missing; FileError when it cannot be.
fs::path prepareArchive(const fs::path& dir, const std::string& name) {
    const fs::path archive = leaguefiles::resolve(dir, name);
    std::error_code ec;
    // An existing folder is kept with its contents. If it is not a directory and cannot be
    // created, creation fails before any file is touched.
    if (!fs::is_directory(archive, ec) && !fs::create_directory(archive, ec))
        throw leaguefiles::FileError("Cannot create folder", archive);
    return archive;
}

// An emptied archive folder spelled in another case takes the new league's spelling.
void respellArchive(const fs::path& archive, const fs::path& spelled) {
    std::error_code ec;
    // Only an empty folder is renamed, and a failed rename is ignored, leaving the old spelling.
    if (archive.filename() != spelled.filename() && fs::is_empty(archive, ec))
        fs::rename(archive, spelled, ec);
}

}  // namespace

std::string varyRatings(const std::string& ratings, leaguefiles::Random& rng) {
    std::string out = ratings;
    for (char& c : out) {
        // A non-digit counts as 0, so it comes out as '0'.
        const int v = c >= '0' && c <= '9' ? c - '0' : 0;
        int value = 0;
        if (v == 0)
            value = 0;
        else if (v == 1)
            value = rng.uniform(2);
        else if (v == 5)
            value = 6 - rng.uniform(2);
        else
            value = std::min(9, v + rng.uniform(3) - 2);
        c = static_cast<char>('0' + value);
    }
    return out;
}

std::string createdMessage(const std::string& name) {
    return "League called " + name + " created successfully!";
}

void createLeague(const fs::path& dir, const NewLeague& request, leaguefiles::Random& rng) {
    // The request is copied, so the caller's NewLeague keeps its unfilled fields. The copy gets
    // state 0, season 1 and the week and division counts of its size.
    NewLeague r = request;
    const auto size = leaguefiles::leagueSize(r.league.teams);
    if (!size)
        throw leaguefiles::FileError("No such league size: " + std::to_string(r.league.teams) +
                                     " teams");
    r.league.state = 0;
    r.league.season = 1;
    r.league.weeks = size->weeks;
    r.league.divisions = size->divisions;
    r.league.teamsPerDivision = size->teamsPerDivision;
    // Each team's template number is checked before any file is read.
    for (int j = 1; j <= r.league.teams; ++j)
        if (r.placement[j] < 1 || r.placement[j] > leaguefiles::TemplateTeams)
            throw leaguefiles::FileError("No template team " + std::to_string(r.placement[j]));

    // Everything is read and drawn before the first file is written.
    const Templates t = readTemplates(dir);
    std::vector<leaguefiles::TeamRecord> teams;
    for (int j = 1; j <= r.league.teams; ++j) {
        leaguefiles::TeamRecord team = t.teams[r.placement[j] - 1];
        team.resetForNewLeague();
        teams.push_back(team);
    }
    // Players are made before the schedule, so their draws come first from rng.
    const std::vector<leaguefiles::PlayerRecord> players = makePlayers(dir, r, t, rng);
    const auto schedule = fixtures::makeSchedule(dir, r.league, rng);

    // The archive folder is there before the files: a folder in the way fails the creation
    // while the old league is still whole.
    const fs::path archive = prepareArchive(dir, r.name + "Archive");

    leaguefiles::LeagueChange change;
    const auto put = [&](const std::string& name, std::string bytes) {
        // A file of this name spelled in another case goes: the new one has the spelling
        // every new league file gets.
        const fs::path existing = leaguefiles::resolve(dir, name);
        if (existing.filename() != name) change.remove(existing);
        change.replace(dir / name, std::move(bytes));
    };
    // Every league file is the league name, a dot and the extension.
    const auto file = [&](std::string_view ext) { return r.name + "." + std::string(ext); };
    put(file("lge"), leaguefiles::leagueLineForm(r.league));
    put(file("tms"), recordBytes(teams));
    put(file("pla"), recordBytes(players));
    // Each of the four record tables gets an individual records file and a team records file,
    // starting from the initial records.
    for (auto table : {leaguefiles::RegularSeasonGame, leaguefiles::PlayoffGame,
                       leaguefiles::ChampionshipGame, leaguefiles::WholeSeason}) {
        put(file(leaguefiles::individualRecordsExt(table)),
            recordBytes(leaguefiles::initialIndividualRecords()));
        put(file(leaguefiles::teamRecordsExt(table)),
            recordBytes(leaguefiles::initialTeamBestRecords()));
    }
    put(file(leaguefiles::ChampionsExt), recordBytes(leaguefiles::initialChampions()));
    put(file("sch"), recordBytes(schedule));
    // Replacing a league empties its archive within the same change. If the archive cannot be
    // read, no archive files are removed.
    if (r.overwrite) {
        std::error_code ec;
        for (const fs::directory_entry& e : fs::directory_iterator(archive, ec))
            if (e.is_regular_file(ec)) change.remove(e.path());
    }
    // The new league becomes active in the same change that makes it whole.
    put(std::string(leaguefiles::LeaguePointerFile), leaguefiles::leagueNameText(r.name));
    leaguefiles::commitChange(dir, change);
    // The league is closed right after the commit that made it whole and active.
    leaguefiles::closeLeague(dir);
    // Runs after the commit, so a folder emptied by the overwrite takes the new league's spelling.
    respellArchive(archive, dir / (r.name + "Archive"));
}

}  // namespace commissioner
