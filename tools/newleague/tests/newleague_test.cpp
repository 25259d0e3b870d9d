// newleague run as a user runs it, over a small installation of templates.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "commissioner/tests/template_fixture.h"
#include "leaguefiles/depth_chart.h"
#include "leaguefiles/league_file.h"
#include "leaguefiles/player_record.h"
#include "leaguefiles/record_file.h"
#include "leaguefiles/records_file.h"
#include "leaguefiles/schedule_record.h"
#include "leaguefiles/team_record.h"

namespace fs = std::filesystem;

namespace {

// Exit code of newleague with these arguments (each quoted); output goes to out.txt in dir.
int newleague(const fs::path& dir, const std::string& args) {
    // The binary path is quoted here, but args are pasted in as written, so callers quote paths
    // themselves. Standard output and standard error both go to out.txt.
    const std::string command = std::string("'") + VELTRAN_BIN_DIR + "/newleague' " + args +
                                " > '" + (dir / "out.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    // std::system returns a wait status; a run that does not exit normally gives -1, which matches
    // no expected code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Each test gets a new folder holding the template files, and the folder is deleted afterwards.
class NewLeagueTool : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fixture::freshFolder("newleague");
        fixture::writeTemplates(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string output() { return fixture::readText(dir / "out.txt"); }
    fs::path dir;
};

// What every program expects of a league: sizes agree with the league file, every regular
// week plays each team once, divisions hold their own teams, records files are empty.
void expectValidLeague(const fs::path& dir, const std::string& name, int teams) {
    // Labels failures with the league name, since the shipped-data test checks five leagues in one
    // test.
    SCOPED_TRACE(name);
    ASSERT_EQ(leaguefiles::readLeagueName(dir), name);
    const leaguefiles::League league =
        leaguefiles::readLeague(leaguefiles::leagueFilePath(dir, name, "lge"));
    const auto size = *leaguefiles::leagueSize(teams);
    EXPECT_EQ(league.state, 0);
    EXPECT_EQ(league.season, 1);
    EXPECT_EQ(league.teams, teams);
    EXPECT_EQ(league.weeks, size.weeks);
    EXPECT_EQ(league.divisions, size.divisions);
    EXPECT_EQ(league.teamsPerDivision, size.teamsPerDivision);
    EXPECT_EQ(
        leaguefiles::readAll<leaguefiles::TeamRecord>(leaguefiles::leagueFilePath(dir, name, "tms"))
            .size(),
        static_cast<size_t>(teams));
    // Fifty player records per team; the shipped test reads them as consecutive blocks of 50.
    EXPECT_EQ(leaguefiles::readAll<leaguefiles::PlayerRecord>(
                  leaguefiles::leagueFilePath(dir, name, "pla"))
                  .size(),
              static_cast<size_t>(teams) * 50);
    // Each of the four game kinds has an individual records file and a team records file, with
    // fixed counts of 100 and 120.
    for (auto t : {leaguefiles::RegularSeasonGame, leaguefiles::PlayoffGame,
                   leaguefiles::ChampionshipGame, leaguefiles::WholeSeason}) {
        EXPECT_EQ(
            leaguefiles::recordCount(
                leaguefiles::leagueFilePath(dir, name, leaguefiles::individualRecordsExt(t)), 60),
            100);
        EXPECT_EQ(leaguefiles::recordCount(
                      leaguefiles::leagueFilePath(dir, name, leaguefiles::teamRecordsExt(t)), 40),
                  120);
    }
    EXPECT_EQ(leaguefiles::recordCount(leaguefiles::leagueFilePath(dir, name, "chm"), 80), 1);
    EXPECT_TRUE(fs::is_directory(leaguefiles::archiveFolder(dir, name)));

    const auto schedule = leaguefiles::readAll<leaguefiles::ScheduleRecord>(
        leaguefiles::leagueFilePath(dir, name, "sch"));
    // The schedule holds weeks+4 weeks of teams/2 games each; the four weeks after the regular
    // season must be empty slots.
    ASSERT_EQ(schedule.size(), static_cast<size_t>((size.weeks + 4) * teams / 2));
    for (int w = 1; w <= size.weeks + 4; ++w) {
        std::set<int> seen;
        for (int g = 1; g <= teams / 2; ++g) {
            // scheduleRecordNumber counts from 1, and the vector from 0.
            const auto& r = schedule[leaguefiles::scheduleRecordNumber(w, g, teams) - 1];
            ASSERT_EQ(r.status(), '-');
            if (w > size.weeks) {
                ASSERT_TRUE(leaguefiles::isEmptySlot(r)) << "week " << w;
                continue;
            }
            seen.insert(r.visitor());
            seen.insert(r.home());
        }
        // teams/2 games have teams places. If those places hold teams distinct values, with 1 as
        // the smallest and teams as the largest, then every team plays exactly once that week.
        if (w <= size.weeks) {
            ASSERT_EQ(seen.size(), static_cast<size_t>(teams)) << "week " << w;
            ASSERT_EQ(*seen.begin(), 1);
            ASSERT_EQ(*seen.rbegin(), teams);
        }
    }
}

TEST(NewLeagueShipped, MakesValidLeaguesOfAllFiveSizesFromTheShippedData) {
    const fs::path data = fs::path(VELTRAN_SOURCE_DIR) / "data";
    const fs::path dir = fixture::freshFolder("shipped");
    for (int teams : {8, 16, 24, 30, 32}) {
        const fs::path league = dir / std::to_string(teams);
        fs::create_directory(league);
        // Only the template files (.tmx, .plx, .rdm, .sea) are copied, so each league is built
        // from the shipped data alone.
        for (const auto& e : fs::directory_iterator(data)) {
            const std::string n = e.path().filename().string();
            if (e.is_regular_file() && (n.ends_with(".tmx") || n.ends_with(".plx") ||
                                        n.ends_with(".rdm") || n.ends_with(".sea")))
                fs::copy_file(e.path(), league / n);
        }
        const std::string name = std::string("L").append(std::to_string(teams));
        ASSERT_EQ(newleague(league, "--dir '" + league.string() + "' --name " + name + " --teams " +
                                        std::to_string(teams) + " --seed 3 --rename"),
                  0)
            << fixture::readText(league / "out.txt");
        expectValidLeague(league, name, teams);
        // Every slot holds a player of its group, numbered 1..99, renamed from the lists.
        const auto players =
            leaguefiles::readAll<leaguefiles::PlayerRecord>(league / (name + ".pla"));
        for (size_t r = 0; r < players.size(); ++r) {
            // Record r belongs to slot r%50+1 of its team's block; for example, record 51 is slot
            // 2 of the second team.
            const int slot = static_cast<int>(r % 50) + 1;
            ASSERT_EQ(players[r].position(), leaguefiles::groupOfSlot(slot).code)
                << name << " record " << r + 1;
            ASSERT_GE(players[r].number(), 1);
            ASSERT_LE(players[r].number(), 99);
            ASSERT_FALSE(players[r].lastName().empty());
        }
    }
    fs::remove_all(dir);
}

TEST_F(NewLeagueTool, SameSeedSameLeague) {
    fs::create_directories(dir / "a");
    fs::create_directories(dir / "b");
    // a and b get the same template files, so any difference in the output can come only from the
    // run itself.
    for (const char* sub : {"a", "b"}) {
        for (const auto& e : fs::directory_iterator(dir))
            if (e.is_regular_file()) fs::copy_file(e.path(), dir / sub / e.path().filename());
        ASSERT_EQ(newleague(dir, "--dir '" + (dir / sub).string() +
                                     "' --name kro --teams 16 --title 'Big Ten' --seed 42"),
                  0)
            << output();
    }
    // The name kro is given in lower case, yet the files are looked up as KRO.*.
    for (const char* ext : {"pla", "sch", "tms", "lge"})
        EXPECT_EQ(fixture::readText(dir / "a" / (std::string("KRO.") + ext)),
                  fixture::readText(dir / "b" / (std::string("KRO.") + ext)))
            << ext;
    EXPECT_EQ(leaguefiles::readLeague(dir / "a" / "KRO.lge").title, "Big Ten");
}

TEST_F(NewLeagueTool, NamesTheDivisionsGivenAndKeepsTheRest) {
    ASSERT_EQ(
        newleague(dir,
                  "--dir '" + dir.string() +
                      "' --name kro --teams 16 --divisions 'North Rim,South Rim,Gulf,Bay,Ridge'"),
        0)
        << output();
    const auto names = leaguefiles::readLeague(dir / "KRO.lge").divisionNames;
    EXPECT_EQ(names[0], "North Rim");
    EXPECT_EQ(names[1], "South Rim");
    EXPECT_EQ(names[2], "Gulf");
    EXPECT_EQ(names[3], "Bay");
    // Index 4 is the fifth division; the fifth name given is dropped and that division keeps "no
    // name".
    EXPECT_EQ(names[4], "no name");  // a 16-team league has four divisions
}

TEST_F(NewLeagueTool, RefusesBadRequestsAndWritesNothing) {
    // These files make the "Old" case find an existing league. Reading league.id1 at the end shows
    // that no refused request rewrote it.
    fixture::writeText(dir / "league.id1", "OLD\r\n");
    fixture::writeText(dir / "old.lge", "");
    const std::string d = " --dir '" + dir.string() + "'";
    // Bad arguments or a bad name exit with 2; a missing folder or an existing league exit with 1.
    const std::pair<std::string, int> cases[] = {
        {d + " --name a/b --teams 8", 2},
        {d + " --name .lge --teams 8", 2},
        {d + " --name X --teams 12", 2},
        {d + " --name X", 2},
        {d + " --name X --teams 8 --seed -1", 2},
        {d + " --name X --teams 8 --colour red", 2},
        {d + " --name X --teams 8 --divisions a,b,c,d,e,f,g,h,i", 2},
        {d + " --name Old --teams 8", 1},  // that league exists
        {" --dir '" + (dir / "none").string() + "' --name X --teams 8", 1},
    };
    for (const auto& [args, code] : cases) EXPECT_EQ(newleague(dir, args), code) << args;
    // Without the season template the arguments are valid, but creation fails with exit 1. The
    // message must name the missing file, and no league file may remain.
    fs::remove(dir / "s1t8.sea");
    EXPECT_EQ(newleague(dir, d + " --name X --teams 8"), 1);
    EXPECT_NE(output().find("s1t8.sea"), std::string::npos) << output();
    EXPECT_FALSE(fs::exists(dir / "X.lge"));
    EXPECT_EQ(leaguefiles::readLeagueName(dir), "OLD");
}

}  // namespace
