/*
 * Tests the next-season run end to end on disk: team values, loading a played league, starting and
 * saving the next season, refusing damaged files, and edits made by another program between the
 * start and the save. The PlayedLeague fixture writes an 8-team played season. Each test loads it,
 * runs startNextSeason with a seeded Random and reads the files back. Edits to teams and league
 * made meanwhile are kept, while an edited player or a season already turned makes saveSeason
 * throw and leaves all three files unchanged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "leaguefiles/depth_chart.h"
#include "leaguefiles/error.h"
#include "leaguefiles/file_io.h"
#include "leaguefiles/league_change.h"
#include "leaguefiles/record_file.h"
#include "leaguefiles/stat_index.h"
#include "retire/new_season.h"
#include "retire/retirement.h"
#include "retire/team_values.h"
#include "retire/tests/fixture_season.h"

namespace retire {
namespace {

namespace fs = std::filesystem;

TEST(TeamValue, WinsAndHalfTiesPerGame) {
    const struct {
        int wins, losses, ties, value;
    } cases[] = {
        {0, 0, 0, 250}, {0, 14, 0, 250}, {14, 0, 0, 1250},
        {7, 7, 0, 750}, {1, 6, 1, 438},  // 1.5 / 8 * 1000 + 250 = 437.5, halves to even
        {5, 2, 1, 938},                  // 5.5 / 8 * 1000 + 250 = 937.5
    };
    for (const auto& c : cases) {
        leaguefiles::TeamRecord t;
        t.setOwn(leaguefiles::stat::Wins, c.wins);
        t.setOpp(leaguefiles::stat::Wins, c.losses);
        t.setOwn(leaguefiles::stat::Ties, c.ties);
        // teamValue reads only the own count of ties.
        t.setOpp(leaguefiles::stat::Ties, c.ties);
        EXPECT_EQ(teamValue(t), c.value) << c.wins << "-" << c.losses << "-" << c.ties;
    }
}

// A played 8-team season on disk: varied ratings, years, statistics and injuries.
struct PlayedLeague : ::testing::Test {
    testing::Folder folder;
    // All eight teams with the fixture's defaults, varied by the constructor below.
    Season played = testing::fixtureSeason(8);
    PlayedLeague() {
        // A fixed seed gives the same played season on every run.
        leaguefiles::Random rng(7);
        for (auto& p : played.players) {
            std::array<int, leaguefiles::rating::Count> r;
            // Ratings 0..5, years 0..17 and injuries 0..2, with statistics set so the reset to
            // zero or None can be seen.
            for (int& v : r) v = rng.uniform(6) - 1;
            p.setRatings(r);
            p.setYears(rng.uniform(18) - 1);
            p.setStat(leaguefiles::stat::RushYards, rng.uniform(900));
            p.setStat(leaguefiles::stat::LongestRush, rng.uniform(80));
            p.setInjury(rng.uniform(3) - 1);
        }
        for (int t = 1; t <= 8; ++t) {
            leaguefiles::TeamRecord& team = played.teams[t - 1];
            // Team t goes t and 14 - t, from 1-13 up to 8-6, so team values differ.
            team.setOwn(leaguefiles::stat::Wins, t);
            team.setOpp(leaguefiles::stat::Wins, 14 - t);
            team.setOwn(leaguefiles::stat::LongestPass, 60 + t);
            // A nonzero head-to-head entry against the next team, with 8 wrapping to 1, so the
            // reset to 0 can be checked.
            team.setH2hRecord(t % 8 + 1, 202);
            team.setH2hPoints(t % 8 + 1, -3);
        }
        testing::writeSeason(folder.path, played);
    }
    fs::path file(const char* ext) const {
        return leaguefiles::leagueFilePath(folder.path, "TEST", ext);
    }
    Season load() const {
        return loadSeason(folder.path, "TEST", leaguefiles::readLeague(file("lge")));
    }
};

TEST_F(PlayedLeague, TheNextSeasonIsSavedWholeAndReadsBackValid) {
    Season season = load();
    leaguefiles::Random rng(2026);
    // The report comes from the start; the files are written only by saveSeason.
    const Report report = startNextSeason(season, nameLists(folder.path), rng);
    saveSeason(folder.path, season);

    const leaguefiles::League league = leaguefiles::readLeague(file("lge"));
    EXPECT_EQ(league.state, 0);
    EXPECT_EQ(league.season, 2);
    EXPECT_EQ(league.divisionNames, played.league.divisionNames);

    const auto players = leaguefiles::readAll<leaguefiles::PlayerRecord>(file("pla"));
    // 8 teams times 50 slots.
    ASSERT_EQ(players.size(), 400u);
    int rookies = 0;
    for (int r = 1; r <= 400; ++r) {
        const leaguefiles::PlayerRecord& p = players[r - 1];
        EXPECT_EQ(p.position(),
                  leaguefiles::groupOfSlot(leaguefiles::teamSlotOfRecord(r).slot).code)
            << r;
        EXPECT_FALSE(isRetired(p)) << r;
        // Injuries are cleared to four spaces.
        EXPECT_EQ(p.injuryText(), "    ");
        for (int i = 1; i <= leaguefiles::stat::PlayerLast; ++i)
            EXPECT_EQ(p.stat(i), leaguefiles::stat::isMaxType(i) ? leaguefiles::stat::None : 0)
                << r << ":" << i;
        // Years 0 counts a rookie here, and the report sizes below are checked against that count.
        rookies += p.years() == 0;
    }
    for (const auto& t : leaguefiles::readAll<leaguefiles::TeamRecord>(file("tms"))) {
        for (int i = 1; i <= leaguefiles::stat::TeamLast; ++i) {
            EXPECT_EQ(t.own(i), 0);
            EXPECT_EQ(t.opp(i), 0);
        }
        for (int o = 1; o <= leaguefiles::TeamRecord::LastOpponent; ++o) {
            EXPECT_EQ(t.h2hRecord(o), 0);
            EXPECT_EQ(t.h2hPoints(o), 0);
        }
    }

    // 1 heading, 8 teams times 3 signings times 2 lines, a blank and a second heading, then one
    // line per retiree; retirees and rookies are equal in number.
    ASSERT_EQ(report.left.size(), 1 + 48 + 2 + static_cast<size_t>(rookies));
    EXPECT_EQ(report.left[0], "FREE AGENT/TRADE SIGNINGS");
    EXPECT_EQ(report.left[49], " ");
    EXPECT_EQ(report.left[50], "RETIRED VETERANS");
    ASSERT_EQ(report.right.size(), 1 + static_cast<size_t>(rookies));
    EXPECT_EQ(report.right[0], "ROOKIES");
    EXPECT_GT(rookies, 0);
    for (size_t k = 1; k < report.right.size(); ++k)
        EXPECT_THAT(report.right[k],
                    ::testing::MatchesRegex("[A-Z][A-Z] [A-C][a-z]+ [DE][a-z]+ to Team[1-8]"));
}

// Each case rewrites the good season, damages one file, and expects load to throw a FileError that
// names that file.
TEST_F(PlayedLeague, DamagedOrMissingFilesAreRefusedByName) {
    const struct {
        const char* what;
        std::function<void(const PlayedLeague&)> damage;
        const char* named;
    } cases[] = {
        {"no team file", [](const PlayedLeague& l) { fs::remove(l.file("tms")); }, "TEST.tms"},
        {"seven teams",
         [](const PlayedLeague& l) {
             auto teams = l.played.teams;
             teams.pop_back();
             leaguefiles::writeAll(l.file("tms"), teams);
         },
         "TEST.tms"},
        {"a player short",
         [](const PlayedLeague& l) {
             auto players = l.played.players;
             players.pop_back();
             leaguefiles::writeAll(l.file("pla"), players);
         },
         "TEST.pla"},
        {"a broken player record",
         [](const PlayedLeague& l) {
             std::string bytes = leaguefiles::readFile(l.file("pla"));
             // Dropping the last byte leaves a partial record.
             leaguefiles::replaceFile(l.file("pla"), bytes.substr(0, bytes.size() - 1));
         },
         "TEST.pla"},
        {"a team count of no league size",
         [](const PlayedLeague& l) {
             leaguefiles::League league = l.played.league;
             // Seven is a team count with no league size.
             league.teams = 7;
             leaguefiles::writeLeagueLineForm(l.file("lge"), league);
         },
         "TEST.lge"},
    };
    for (const auto& c : cases) {
        testing::writeSeason(folder.path, played);
        c.damage(*this);
        try {
            load();
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const leaguefiles::FileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

// Another program's edits made while the report window is open, as one change of its own.
void editMeanwhile(const fs::path& dir,
                   const std::function<void(leaguefiles::LeagueChange&)>& fill) {
    leaguefiles::changeLeague(dir, fill);
}

TEST_F(PlayedLeague, EditsOfTeamsAndLeagueMadeWhileTheReportIsOpenAreKept) {
    Season season = load();
    leaguefiles::Random rng(5);
    startNextSeason(season, nameLists(folder.path), rng);

    leaguefiles::League retitled = leaguefiles::readLeague(file("lge"));
    retitled.title = "Renamed Meanwhile";
    leaguefiles::TeamRecord third =
        leaguefiles::readRecord<leaguefiles::TeamRecord>(file("tms"), 3);
    third.setNickname("Renamed");
    third.setSetting(5, 1);
    editMeanwhile(folder.path, [&](leaguefiles::LeagueChange& c) {
        c.replace(file("lge"), leaguefiles::leagueLineForm(retitled));
        c.putRecord(file("tms"), 3, third);
    });
    // The save comes after the other program's change.
    saveSeason(folder.path, season);

    const leaguefiles::League league = leaguefiles::readLeague(file("lge"));
    EXPECT_EQ(league.title, "Renamed Meanwhile");
    EXPECT_EQ(league.state, 0);
    EXPECT_EQ(league.season, 2);
    const leaguefiles::TeamRecord team =
        leaguefiles::readRecord<leaguefiles::TeamRecord>(file("tms"), 3);
    EXPECT_EQ(team.nickname(), "Renamed");
    EXPECT_EQ(team.setting(5), 1);
    // Wins and head-to-head back at 0 show the season reset still reached team 3 along with the
    // other program's nickname and setting.
    EXPECT_EQ(team.own(leaguefiles::stat::Wins), 0);  // the run's own change is made all the same
    EXPECT_EQ(team.h2hRecord(4), 0);
}

TEST_F(PlayedLeague, ARunOverTakenByAnotherChangeIsRefusedAndChangesNothing) {
    const struct {
        const char* what;
        std::function<void(const PlayedLeague&)> meanwhile;
        std::string_view message;
    } cases[] = {
        {"a player edited",
         [](const PlayedLeague& l) {
             leaguefiles::PlayerRecord p =
                 leaguefiles::readRecord<leaguefiles::PlayerRecord>(l.file("pla"), 7);
             p.setYears(p.years() + 1);
             editMeanwhile(l.folder.path,
                           [&](leaguefiles::LeagueChange& c) { c.putRecord(l.file("pla"), 7, p); });
         },
         PlayersChangedMessage},
        {"the season turned by another run",
         [](const PlayedLeague& l) {
             leaguefiles::League next = leaguefiles::readLeague(l.file("lge"));
             next.state = 0;
             next.season += 1;
             editMeanwhile(l.folder.path, [&](leaguefiles::LeagueChange& c) {
                 c.replace(l.file("lge"), leaguefiles::leagueLineForm(next));
             });
         },
         SeasonChangedMessage},
    };
    // For each case: a fresh season, a start, the other change, a snapshot of the files, a save
    // expected to throw with the case's message, and a byte-for-byte comparison.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::writeSeason(folder.path, played);
        Season season = load();
        leaguefiles::Random rng(5);
        startNextSeason(season, nameLists(folder.path), rng);
        c.meanwhile(*this);
        // The snapshot is taken after the other change, so the comparison shows that the refused
        // save wrote nothing.
        const std::string files[] = {leaguefiles::readFile(file("lge")),
                                     leaguefiles::readFile(file("tms")),
                                     leaguefiles::readFile(file("pla"))};
        try {
            saveSeason(folder.path, season);
            ADD_FAILURE() << "saved";
        } catch (const leaguefiles::FileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(leaguefiles::readFile(file("lge")), files[0]);
        EXPECT_EQ(leaguefiles::readFile(file("tms")), files[1]);
        EXPECT_EQ(leaguefiles::readFile(file("pla")), files[2]);
    }
}

}  // namespace
}  // namespace retire
