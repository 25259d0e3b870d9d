/*
 * Turns every record marked retired into a rookie. draftRookies walks the records in order, draws
 * a first and last name from the name-list files, and gets new ratings from rookieRatings.
 * rookieRatings looks up the position's pattern, turns each entry into a value through drawn, and
 * may then raise it depending on the team value. Every draw comes from the one Random passed in,
 * so for a given seed the order of records and of ratings fixes the whole result. nameLists checks
 * both files before anything is drawn.
 */
#include "retire/rookies.h"

#include "leaguefiles/depth_chart.h"
#include "leaguefiles/league_dir.h"
#include "leaguefiles/templates.h"
#include "retire/retirement.h"

namespace retire {
namespace {

// A rating of a rookie's pattern: a fixed value, or one of the three draws.
enum : int { D5 = -1, D2m1 = -2, Ret = -3 };

// positions holds one code or several separated by single spaces, as "CE OG OT"; patternOf reads
// it in steps of three characters.
struct Pattern {
    std::string_view positions;  // the codes that share the pattern
    std::array<int, leaguefiles::rating::Count> ratings;
};

// DUR PWR SPD RUN PAS CAT RBK PBK RDF PDF BLZ PNT KIK PRT KRT
constexpr std::array<Pattern, 11> Patterns{{
    {"QB", {D5, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"FB", {D5, 2, 1, 2, D2m1, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0}},
    {"HB", {D5, 1, 2, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, Ret, Ret}},
    {"WR", {D5, 2, 2, 0, 0, 2, 1, 0, 0, 0, 0, 0, 0, Ret, Ret}},
    {"TE", {D5, 2, 1, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"CE OG OT", {D5, 2, 2, 0, 0, 0, 2, 2, 0, 0, 0, 0, 0, 0, 0}},
    {"DE", {D5, 2, 2, 0, 0, 0, 0, 0, 2, 0, 2, 0, 0, 0, 0}},
    {"DT", {D5, 2, 2, 0, 0, 0, 0, 0, 2, 0, 1, 0, 0, 0, 0}},
    {"LB", {D5, 2, 2, 0, 0, 0, 0, 0, 2, 1, 2, 0, 0, 0, 0}},
    {"CB", {D5, 1, 2, 0, 0, 0, 0, 0, 1, 2, 1, 0, 0, Ret, Ret}},
    {"SA", {D5, 2, 2, 0, 0, 0, 0, 0, 2, 2, 2, 0, 0, Ret, 0}},
}};
// Punter and kicker are kept outside the table; patternOf checks them after the table entries.
constexpr Pattern Punter{"PU", {D5, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0}};
constexpr Pattern Kicker{"KI", {D5, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0}};

const Pattern* patternOf(std::string_view position) {
    // Only two-character codes can match any entry.
    if (position.size() != 2) return nullptr;
    for (const Pattern& p : Patterns)
        for (size_t at = 0; at + 2 <= p.positions.size(); at += 3)
            if (p.positions.substr(at, 2) == position) return &p;
    if (position == Punter.positions) return &Punter;
    if (position == Kicker.positions) return &Kicker;
    return nullptr;
}

// Turns a pattern entry into a value. D5 draws 1..5, D2m1 gives 0 or 1, and Ret gives 1..3 one
// time in six and 0 otherwise; Ret uses a second draw only after a 1. A fixed entry comes back
// unchanged without a draw.
int drawn(int entry, leaguefiles::Random& rng) {
    switch (entry) {
        case D5:
            return rng.uniform(5);
        case D2m1:
            return rng.uniform(2) - 1;
        case Ret:
            return rng.uniform(6) == 1 ? rng.uniform(3) : 0;
        default:
            return entry;
    }
}

}  // namespace

NameLists nameLists(const std::filesystem::path& dir) {
    NameLists lists{leaguefiles::resolve(dir, leaguefiles::FirstNamesFile),
                    leaguefiles::resolve(dir, leaguefiles::LastNamesFile)};
    // Called only for their checks, which throw on a list without a name; the sizes are not kept.
    leaguefiles::nameListSize(lists.first);
    leaguefiles::nameListSize(lists.last);
    return lists;
}

std::array<int, leaguefiles::rating::Count> rookieRatings(std::string_view position, int teamValue,
                                                          leaguefiles::Random& rng) {
    std::array<int, leaguefiles::rating::Count> ratings{};
    const Pattern* pattern = patternOf(position);
    // An unknown position gets all zeros and uses no draws.
    if (!pattern) return ratings;
    for (int k = 0; k < leaguefiles::rating::Count; ++k) {
        int v = drawn(pattern->ratings[k], rng);
        // Only values 1..4 can rise, so base 0 and 5 never do. Example with team value 438: a draw
        // of 900 lifts a 2 to 3, and a following draw of 300 leaves it at 3. A team of value 1250
        // rises only on draws 1251..1500.
        if (v >= 1 && v <= 4 && rng.uniform(1500) > teamValue) {
            ++v;
            // The second draw is taken even when the first rise already reached 5; the v < 5 test
            // then only blocks the increase.
            if (rng.uniform(1500) > teamValue && v < 5) ++v;
        }
        ratings[k] = v;
    }
    return ratings;
}

void draftRookies(std::vector<leaguefiles::PlayerRecord>& players, int teams,
                  const std::vector<std::string>& names, const std::vector<int>& values,
                  const NameLists& lists, leaguefiles::Random& rng,
                  std::vector<std::string>& report) {
    // Adapter so drawName draws from the same generator as the ratings.
    const auto draw = [&rng](int n) { return rng.uniform(n); };
    for (int r = 1; r <= teams * leaguefiles::SlotsPerTeam; ++r) {
        leaguefiles::PlayerRecord& p = players[r - 1];
        // Records without the mark are left entirely as they are.
        if (!isRetired(p)) continue;
        p.setFirstName(leaguefiles::drawName(lists.first, draw));
        p.setLastName(leaguefiles::drawName(lists.last, draw));
        const int t = leaguefiles::teamSlotOfRecord(r).team;
        const std::string position = p.position();
        // values, like names, is indexed by team number 1..teams.
        const auto ratings = rookieRatings(position, values[t], rng);
        // Years 0 marks the record as a newcomer.
        p.setYears(0);
        p.setRatings(ratings);
        report.push_back(position + " " + p.firstName() + " " + p.lastName() + " to " + names[t]);
    }
}

}  // namespace retire
