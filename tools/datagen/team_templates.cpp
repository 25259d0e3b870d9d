/*
 * Builds the league templates from the team and roster sources: one team record per team and one
 * player per depth-chart slot, written to teams.tmx and players.plx. One Random seeded from the
 * model serves every draw in a fixed order. Ratings start from the model's base row for the slot's
 * group and role, shifted by the team's offense or defense strength. The summary names the teams
 * whose starters' ratings add up to the least and the most.
 */
#include "tools/datagen/team_templates.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "leaguefiles/depth_chart.h"
#include "leaguefiles/player_record.h"
#include "leaguefiles/random.h"
#include "leaguefiles/record_file.h"
#include "leaguefiles/team_record.h"
#include "tools/datagen/name_lists.h"
#include "tools/datagen/team_sources.h"

namespace datagen {
namespace {

// The groups a team's offense strength moves; the others follow its defense strength.
const std::set<std::string> OffensiveGroups{"QB", "FB", "HB", "WR", "TE", "CE", "OG", "OT", "KI"};

// A base value such as 3.6 becomes 4 six times in ten and 3 otherwise, and sometimes one
// more or less; a rating the position relies on (base 1 or more) stays within 1..5, a
// side skill (base below 1) may come out 0.
int drawRating(leaguefiles::Random& rng, double base, double jitter) {
    // A base at or below zero gives 0 with no draw, including a base pushed to zero or below by a
    // weak team's shift.
    if (base <= 0) return 0;
    int v = static_cast<int>(std::floor(base));
    if (rng.unit() < base - v) ++v;
    // With jitter 0.2, u below 0.1 takes one off and u in 0.1..0.2 adds one, so each happens one
    // time in ten.
    const double u = rng.unit();
    if (u < jitter / 2)
        --v;
    else if (u < jitter)
        ++v;
    // A base of 1 or more keeps the result at least 1; every result is at most 5.
    return std::clamp(v, base >= 1 ? 1 : 0, 5);
}

// Picks uniformly among the group's numbers not yet in `taken`, indexing with uniform(size) - 1.
int drawNumber(leaguefiles::Random& rng, const std::vector<NumberRange>& ranges,
               std::set<int>& taken) {
    std::vector<int> free;
    for (const NumberRange& r : ranges)
        for (int n = r.lo; n <= r.hi; ++n)
            if (!taken.count(n)) free.push_back(n);
    // A crowded group takes any number still free.
    if (free.empty())
        for (int n = 1; n <= 99; ++n)
            if (!taken.count(n)) free.push_back(n);
    const int n = free[rng.uniform(static_cast<int>(free.size())) - 1];
    // `taken` belongs to one team, so no two players of a team share a number.
    taken.insert(n);
    return n;
}

// The record is filled with spaces first so fields the setters leave untouched are blank. The six
// settings become digits, so {2,3,1,1,2,1} gives "231121". All counters start at zero.
leaguefiles::TeamRecord teamRecord(const TeamSource& t) {
    leaguefiles::TeamRecord r;
    r.bytes.fill(' ');
    r.setCity(t.city);
    r.setNickname(t.nickname);
    r.setCode(t.code);
    r.setStadium(t.stadium);
    r.setCoach(t.coach);
    std::string digits;
    for (int s : t.settings) digits += static_cast<char>('0' + s);
    r.setSettings(digits);
    r.setOwn(0, 0);
    r.setOpp(0, 0);
    r.setH2hRecord(0, 0);
    r.setH2hPoints(0, 0);
    r.resetForNewLeague();
    return r;
}

}  // namespace

Summary buildTeamTemplates(const std::filesystem::path& src, const std::filesystem::path& out) {
    const std::vector<TeamSource> teams = readTeams(src / "teams.csv");
    const RosterModel model = readRosterModel(src / "players.txt");
    const std::vector<std::string> first = readNames(src / "first_names.txt");
    const std::vector<std::string> last = readNames(src / "last_names.txt");
    leaguefiles::Random rng(model.seed);

    std::vector<leaguefiles::TeamRecord> teamRecords;
    std::vector<leaguefiles::PlayerRecord> players;
    // Every sum is at least 0 and far below 1e9, so the first team sets both ends. With the strict
    // comparisons, a tie keeps the earlier team.
    double strongest = -1, weakest = 1e9;
    std::string strongName, weakName;
    for (const TeamSource& t : teams) {
        teamRecords.push_back(teamRecord(t));
        std::set<int> numbers;
        std::set<std::string> names;
        double talent = 0;
        for (int slot = 1; slot <= leaguefiles::SlotsPerTeam; ++slot) {
            const leaguefiles::SlotGroup& g = leaguefiles::groupOfSlot(slot);
            const std::string code(g.code);
            // The first starters[code] slots of a group are starters. With 2 starters in a group
            // starting at slot 5, slots 5 and 6 start and the rest are backups.
            const bool starter = slot - g.first < model.starters.at(code);
            const int strength =
                OffensiveGroups.count(code) ? t.offenseStrength : t.defenseStrength;
            // readRosterModel has ensured this row exists, including the backup row when the group
            // has backups, so at() finds it.
            const std::array<double, 15>& base = model.ratings.at({code, starter});

            leaguefiles::PlayerRecord p;
            p.bytes.fill(' ');
            p.setPosition(code);
            std::string name;
            // Redraws both names until the full display name is new for this team.
            do {  // no two players of a team share a name
                p.setFirstName(first[rng.uniform(static_cast<int>(first.size())) - 1]);
                p.setLastName(last[rng.uniform(static_cast<int>(last.size())) - 1]);
                name = p.displayName();
            } while (!names.insert(name).second);
            p.setNumber(drawNumber(rng, model.numbers.at(code), numbers));
            const NumberRange years = starter ? model.starterYears : model.backupYears;
            // Uniform in years.lo..years.hi.
            p.setYears(years.lo + rng.uniform(years.hi - years.lo + 1) - 1);
            std::array<int, leaguefiles::rating::Count> r{};
            for (int k = 0; k < leaguefiles::rating::Count; ++k) {
                // Only ratings the base row uses are shifted. For example, base 3.0 with strength
                // 2 and a strength_step of 0.25 gives 3.5.
                const double b = base[k] > 0 ? base[k] + strength * model.strengthStep : 0;
                r[k] = drawRating(rng, b, model.jitter);
            }
            // A returner slot's PRT and KRT are redrawn from the model's returner bases, without
            // the team's strength shift. Rating constants are 1-based, hence the -1.
            if (const auto ret = model.returners.find(slot); ret != model.returners.end()) {
                r[leaguefiles::rating::PRT - 1] = drawRating(rng, ret->second.first, model.jitter);
                r[leaguefiles::rating::KRT - 1] = drawRating(rng, ret->second.second, model.jitter);
            }
            p.setRatings(r);
            p.setStat(0, 0);
            p.resetForNewLeague();
            // Only starters count toward the team's talent, with returner ratings as finally
            // drawn.
            if (starter)
                for (int v : r) talent += v;
            players.push_back(p);
        }
        // The comma operator lets one condition update both the sum and the nickname.
        if (talent > strongest) strongest = talent, strongName = t.nickname;
        if (talent < weakest) weakest = talent, weakName = t.nickname;
    }
    leaguefiles::writeAll(out / "teams.tmx", teamRecords);
    leaguefiles::writeAll(out / "players.plx", players);
    char buf[160];
    std::snprintf(buf, sizeof buf,
                  "templates    %zu teams, %zu players; starters' ratings %s %.0f .. %s %.0f",
                  teamRecords.size(), players.size(), weakName.c_str(), weakest, strongName.c_str(),
                  strongest);
    return {buf};
}

}  // namespace datagen
