// The team and player templates and the name lists, read through the league-file readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "leaguefiles/depth_chart.h"
#include "leaguefiles/file_io.h"
#include "leaguefiles/player_record.h"
#include "leaguefiles/record_file.h"
#include "leaguefiles/stat_index.h"
#include "leaguefiles/templates.h"
#include "shipped.h"

namespace {

namespace r = leaguefiles::rating;

// Template teams are read one by one with readTemplateTeam, counting from 1; each needs a
// four-letter upper-case code and a nickname that no other team uses.
TEST(TeamTemplates, ThirtyTwoInventedTeamsWithVariedSettings) {
    const auto file = shipped::file("teams.tmx");
    ASSERT_EQ(leaguefiles::recordCount(file, leaguefiles::TeamRecord::Size),
              leaguefiles::TemplateTeams);
    std::set<std::string> codes, names;
    // The values each setting takes across all teams, so the check after the loop can require
    // every allowed value to appear at least once.
    std::map<int, std::set<int>> values;  // setting -> values seen
    for (int g = 1; g <= leaguefiles::TemplateTeams; ++g) {
        const leaguefiles::TeamRecord t = leaguefiles::readTemplateTeam(file, g);
        SCOPED_TRACE(t.city() + " " + t.nickname());
        EXPECT_FALSE(t.city().empty());
        EXPECT_FALSE(t.stadium().empty());
        EXPECT_FALSE(t.coach().empty());
        const std::string code = t.code();
        EXPECT_EQ(code.size(), 4u);
        EXPECT_TRUE(
            std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isupper(c); }));
        EXPECT_TRUE(codes.insert(code).second);
        EXPECT_TRUE(names.insert(t.nickname()).second);
        // Upper bound of setting p sits at max[p - 1]: setting 2 runs 1–5 and setting 6 only 1–2.
        const int max[] = {3, 5, 3, 3, 3, 2};
        for (int p = 1; p <= 6; ++p) {
            EXPECT_GE(t.setting(p), 1);
            EXPECT_LE(t.setting(p), max[p - 1]);
            values[p].insert(t.setting(p));
        }
        // A template starts as a new league does: no games, longest plays "none yet".
        EXPECT_EQ(t.own(leaguefiles::stat::Wins), 0);
        EXPECT_EQ(t.own(leaguefiles::stat::LongestRush), leaguefiles::stat::None);
    }
    const size_t expected[] = {3, 5, 3, 3, 3, 2};  // every surface, climate, wind, rain and style
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(values[p].size(), expected[p - 1]) << "setting " << p;
}

struct Roster {
    std::vector<leaguefiles::PlayerRecord> players;  // slot 1..50 at index 0..49
    const leaguefiles::PlayerRecord& slot(int s) const { return players.at(s - 1); }
};

// Records are grouped in file order, SlotsPerTeam to a team, so record i belongs to team i /
// SlotsPerTeam and lands in its slot order.
std::vector<Roster> rosters() {
    const auto all = leaguefiles::readAll<leaguefiles::PlayerRecord>(shipped::file("players.plx"));
    std::vector<Roster> out(all.size() / leaguefiles::SlotsPerTeam);
    for (size_t i = 0; i < all.size(); ++i)
        out[i / leaguefiles::SlotsPerTeam].players.push_back(all[i]);
    return out;
}

// Each player's position must be the code of the group its slot belongs to, and jersey numbers
// must be 1–99 and unique within a team.
TEST(PlayerTemplates, FiftyPlayersPerTeamInSlotOrderWithSoundRecords) {
    ASSERT_EQ(
        leaguefiles::recordCount(shipped::file("players.plx"), leaguefiles::PlayerRecord::Size),
        32 * 50);
    for (const Roster& team : rosters()) {
        std::set<int> numbers;
        for (int s = 1; s <= leaguefiles::SlotsPerTeam; ++s) {
            const leaguefiles::PlayerRecord& p = team.slot(s);
            SCOPED_TRACE(leaguefiles::slotLabel(s) + " " + p.displayName());
            EXPECT_EQ(p.position(), leaguefiles::groupOfSlot(s).code);
            EXPECT_FALSE(p.firstName().empty());
            EXPECT_FALSE(p.lastName().empty());
            EXPECT_TRUE(numbers.insert(p.number()).second) << p.number();
            EXPECT_GE(p.number(), 1);
            EXPECT_LE(p.number(), 99);
            EXPECT_GE(p.years(), 0);
            EXPECT_LE(p.years(), 15);
            // The first r::Count characters of the rating text must each be a digit from 0 to 5,
            // and character 15 must be a blank.
            const std::string ratings(p.ratingsText());
            for (int k = 0; k < r::Count; ++k)
                EXPECT_TRUE(ratings[k] >= '0' && ratings[k] <= '5') << ratings;
            EXPECT_EQ(ratings[15], ' ');
            EXPECT_EQ(p.injury(), 0);
        }
    }
}

TEST(PlayerTemplates, RatingsFitThePositionsAndStartersLeadBackups) {
    const std::vector<Roster> teams = rosters();
    // League average of a rating at a slot.
    auto average = [&](int slot, int rating) {
        double sum = 0;
        for (const Roster& t : teams) sum += t.slot(slot).rating(rating);
        return sum / teams.size();
    };
    struct Skill {
        const char* what;
        int starter, backup, rating;
    };
    // Each entry pairs a starter slot with a backup slot at the same place and the rating that
    // matters there, for example quarterback slot 1 against slot 2 on passing.
    const Skill skills[] = {
        {"QB passing", 1, 2, r::PAS},         {"HB running", 6, 8, r::RUN},
        {"WR catching", 10, 14, r::CAT},      {"TE blocking", 16, 18, r::RBK},
        {"OT pass blocking", 24, 26, r::PBK}, {"DE blitzing", 27, 29, r::BLZ},
        {"DT run defence", 31, 33, r::RDF},   {"LB run defence", 34, 38, r::RDF},
        {"CB pass defence", 41, 44, r::PDF},  {"SA pass defence", 45, 48, r::PDF}};
    for (const Skill& s : skills) {
        SCOPED_TRACE(s.what);
        EXPECT_GE(average(s.starter, s.rating), 3.0);
        // Starters must beat their backups by more than 0.3 on average: 3.6 against 3.2 passes,
        // 3.4 against 3.2 fails.
        EXPECT_GT(average(s.starter, s.rating), average(s.backup, s.rating) + 0.3);
    }
    // Linemen do not catch and receivers do not tackle; every team has its specialists.
    for (const Roster& t : teams) {
        // Slots 19–26 are treated as linemen and 10–15 as receivers, in line with the slots in the
        // skills table.
        for (int s = 19; s <= 26; ++s) EXPECT_EQ(t.slot(s).rating(r::CAT), 0);
        for (int s = 10; s <= 15; ++s) EXPECT_EQ(t.slot(s).rating(r::RDF), 0);
        EXPECT_GE(t.slot(49).rating(r::KIK), 2);
        EXPECT_GE(t.slot(50).rating(r::PNT), 2);
        int kickReturners = 0;
        // Counts every player with any kick-return rating; a team needs at least two of these but
        // only one punt returner.
        for (int s = 1; s <= 50; ++s) kickReturners += t.slot(s).rating(r::KRT) > 0;
        EXPECT_GE(kickReturners, 2);
        EXPECT_TRUE(
            std::any_of(t.players.begin(), t.players.end(),
                        [](const leaguefiles::PlayerRecord& p) { return p.rating(r::PRT) > 0; }));
    }
    // Teams differ in strength: the starters' ratings of the best team clearly top the worst.
    std::vector<int> talent;
    for (const Roster& t : teams) {
        int sum = 0;
        // Starter slots only, each summed over ratings 1..r::Count; ratings are numbered from 1
        // here, while ratingsText above is scanned from index 0.
        for (int s : {1,  4,  6,  7,  10, 11, 12, 16, 19, 21, 22, 24, 25, 27,
                      28, 31, 32, 34, 35, 36, 37, 41, 42, 43, 45, 46, 47})
            for (int k = 1; k <= r::Count; ++k) sum += t.slot(s).rating(k);
        talent.push_back(sum);
    }
    // Integer arithmetic: with a worst team at 400, the best must exceed 400 * 11 / 10 = 440.
    EXPECT_GT(*std::max_element(talent.begin(), talent.end()),
              *std::min_element(talent.begin(), talent.end()) * 11 / 10);
}

TEST(NameLists, HoldManyPaddedNamesEachOnce) {
    struct List {
        const char* file;
        int atLeast;
    };
    // A name list is a run of 10-byte names padded with blanks, so its byte count must be a
    // multiple of ten.
    for (const List l : {List{"name1.rdm", 400}, List{"name2.rdm", 800}}) {
        SCOPED_TRACE(l.file);
        const std::string bytes = leaguefiles::readFile(shipped::file(l.file));
        ASSERT_EQ(bytes.size() % 10, 0u);
        const int size = leaguefiles::nameListSize(shipped::file(l.file));
        EXPECT_GE(size, l.atLeast);
        std::set<std::string> seen;
        for (int k = 1; k <= size; ++k) {
            // The picker ignores its argument and returns k, so drawName yields names 1..size in
            // order.
            const std::string name =
                leaguefiles::drawName(shipped::file(l.file), [k](int) { return k; });
            ASSERT_EQ(name.size(), 10u);
            // A name made only of blanks has no other character, so find_last_not_of returns npos.
            const size_t end = name.find_last_not_of(' ');
            ASSERT_NE(end, std::string::npos) << "an empty name at " << k;
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
            EXPECT_TRUE(seen.insert(name).second) << name;
        }
    }
}

}  // namespace
