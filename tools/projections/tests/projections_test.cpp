// Season projections on leagues made from the shipped data: the chances add up run by run,
// the result does not depend on the thread count, a decided regular season gives certain
// postseason places, and the tool leaves the league's own files as they were.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "commissioner/league_creation.h"
#include "gameday/season/round_setup.h"
#include "leaguefiles/league_change.h"
#include "leaguefiles/league_file.h"
#include "tools/projections/projection_table.h"
#include "tools/projections/run_all.h"
#include "tools/simseason/tests/tool_test_support.h"

namespace {

namespace fs = std::filesystem;
using namespace projections;

using tooltest::runTool;
using tooltest::ToolRun;

// Read in binary, so CR bytes survive; the report check below strips them itself.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every file below `dir` outside `skip`, by relative path.
std::map<std::string, std::string> snapshot(const fs::path& dir, const fs::path& skip) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;
        // Only files directly inside skip are left out; the comparison is with the parent folder,
        // so files in a deeper subfolder would still be kept.
        if (e.path().parent_path() == skip) continue;
        // Keys are relative to dir, so two snapshots of the same folder compare equal whenever
        // every file's bytes are the same.
        files[fs::relative(e.path(), dir).string()] = contents(e.path());
    }
    return files;
}

class Projections : public ::testing::Test {
protected:
    void SetUp() override { dir = tooltest::scratchFolder("projections-test"); }
    void TearDown() override { fs::remove_all(dir); }

    void makeLeague(int teams) {
        tooltest::makeTestLeague(dir, teams);
        // The tables are loaded from dir only after makeTestLeague has installed the shipped data
        // there.
        tables = engine::loadTables(dir);
    }

    void simseason(long long games) {
        const ToolRun run =
            runTool("simseason", quotedDir() + " --seed 11 --games " + std::to_string(games));
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }

    std::string quotedDir() const { return "--dir '" + dir.string() + "'"; }

    Tally project(long long runs, uint64_t seed = 5, int threads = 2) {
        // The league is reopened on every call, so a projection sees the games that simseason has
        // saved since the last one.
        return runProjection(openProjectionLeague(dir), tables, runs, seed, threads);
    }

    fs::path dir;
    engine::Tables tables;
};

// Regular-season games of each team in the schedule.
std::vector<int> scheduledGames(const ProjectionLeague& start) {
    // Unplayed games count as well as played ones, so the figure is each team's whole regular
    // season, which every run completes.
    std::vector<int> games(start.lg.teams.size(), 0);
    for (int w = 1; w <= start.lg.league.weeks; ++w)
        for (const leaguefiles::ScheduleRecord& r : season::readWeek(start.lg, w))
            if (leaguefiles::isUnplayedGame(r) || leaguefiles::isPlayedGame(r)) {
                ++games[static_cast<size_t>(r.visitor())];
                ++games[static_cast<size_t>(r.home())];
            }
    return games;
}

// Every run crowns one team per division and one champion, sends the league's number of
// teams into the postseason and two into the final, and gives each team its whole season.
void expectSumsHold(const ProjectionLeague& start, const Tally& tally) {
    const season::PostseasonShape& shape = start.shape;
    const long long n = tally.runs;
    TeamTally sum;
    const std::vector<int> games = scheduledGames(start);
    for (int t = 1; t <= shape.teams; ++t) {
        const TeamTally& s = tally.teams.at(static_cast<size_t>(t));
        sum.divisionTitles += s.divisionTitles;
        sum.postseasons += s.postseasons;
        sum.byes += s.byes;
        sum.championshipGames += s.championshipGames;
        sum.championships += s.championships;
        // Every run plays out the whole schedule, so each team's decisions over n runs total n
        // times its scheduled games.
        EXPECT_EQ(s.wins + s.losses + s.ties, n * games[static_cast<size_t>(t)]) << "team " << t;
        const Record now = recordOf(start.lg.teams[static_cast<size_t>(t)]);
        // Games already played keep their results in every run, so the summed wins and losses can
        // never fall below n times the current record.
        EXPECT_GE(s.wins, n * now.wins) << "team " << t;
        EXPECT_GE(s.losses, n * now.losses) << "team " << t;
        EXPECT_LE(s.divisionTitles, s.postseasons) << "team " << t;
        EXPECT_LE(s.byes, s.postseasons) << "team " << t;
        EXPECT_LE(s.championshipGames, s.postseasons) << "team " << t;
        EXPECT_LE(s.championships, s.championshipGames) << "team " << t;
    }
    // Teams with a bye per conference: 2 for 32- or 30-team leagues, 3 for 24, and none otherwise.
    // For example, 32 teams over 6 runs give 6 × 2 × 2 = 24 byes.
    const int byesPerConference = shape.teams == 32 || shape.teams == 30 ? 2
                                  : shape.teams == 24                    ? 3
                                                                         : 0;
    EXPECT_EQ(sum.divisionTitles, n * shape.divisions);
    // The factor 2 counts shape.seeds once for each of two conferences.
    EXPECT_EQ(sum.postseasons, n * 2 * shape.seeds);
    EXPECT_EQ(sum.byes, n * 2 * byesPerConference);
    // Two teams reach the final in each run, and one of them wins it.
    EXPECT_EQ(sum.championshipGames, 2 * n);
    EXPECT_EQ(sum.championships, n);
}

TEST_F(Projections, ChancesAddUpOnAFreshLeagueAndAfterHalfASeason) {
    makeLeague(32);
    const Tally fresh = project(6);
    EXPECT_EQ(fresh.runs, 6);
    expectSumsHold(openProjectionLeague(dir), fresh);

    simseason(128);
    const ProjectionLeague half = openProjectionLeague(dir);
    // 32 teams play 16 games a week, so 128 games finish weeks 1 to 8, and week 9 is current.
    EXPECT_EQ(currentWeek(half), 9);
    const Tally later = project(6);
    expectSumsHold(half, later);
    const std::vector<std::string> lines = tableLines(half, later);
    // Expected: one line, plus eight, plus one line per team.
    EXPECT_EQ(lines.size(), 1u + 8u + 32u);
    EXPECT_NE(lines[0].find("Bye"), std::string::npos) << lines[0];
}

TEST_F(Projections, TheSameSeedGivesTheSameTallyWhateverTheThreads) {
    makeLeague(16);
    simseason(20);
    const Tally one = project(7, 3, 1);
    // One thread and three threads must give equal tallies, while seed 4 must differ from seed 3.
    EXPECT_EQ(project(7, 3, 3), one);
    EXPECT_NE(project(7, 4, 1), one);
    // Run i is the same wherever it falls: five runs and runs 5 and 6 played alone make
    // the seven.
    Tally pieces = project(5, 3, 2);
    const ProjectionLeague start = openProjectionLeague(dir);
    // The scratch and outcome are reused for both runs, the way a worker would reuse them.
    RunScratch scratch;
    RunOutcome outcome;
    for (long long i : {5, 6}) {
        const int games = playRun(start, tables, runSeed(3, i), scratch, outcome);
        add(pieces, outcome, games);
    }
    EXPECT_EQ(pieces, one);
}

TEST_F(Projections, ADecidedRegularSeasonGivesTheGameProgramsPostseason) {
    makeLeague(16);
    const ProjectionLeague fresh = openProjectionLeague(dir);
    // 16 teams play 8 games a week, so weeks × 8 games finish the regular season.
    simseason(static_cast<long long>(fresh.lg.league.weeks) * 8);
    const Tally decided = project(8);
    expectSumsHold(openProjectionLeague(dir), decided);
    std::set<int> certain;
    for (int t = 1; t <= 16; ++t) {
        const TeamTally& s = decided.teams[static_cast<size_t>(t)];
        // Once the season is decided, every one of the 8 runs gives the same places, so each count
        // is 0 or 8.
        EXPECT_TRUE(s.postseasons == 0 || s.postseasons == 8) << "team " << t;
        EXPECT_TRUE(s.divisionTitles == 0 || s.divisionTitles == 8) << "team " << t;
        if (s.postseasons == 8) certain.insert(t);
    }

    // The game program sets up the first round and plays its first game.
    simseason(1);
    const ProjectionLeague started = openProjectionLeague(dir);
    std::set<int> inRound;
    int loser = 0;
    for (const leaguefiles::ScheduleRecord& r :
         season::readWeek(started.lg, started.lg.league.weeks + 1)) {
        if (!leaguefiles::isPlayedGame(r) && !leaguefiles::isUnplayedGame(r)) continue;
        inRound.insert({r.visitor(), r.home()});
        if (leaguefiles::isPlayedGame(r))
            loser = season::winnerOf(r) == r.home() ? r.visitor() : r.home();
    }
    // With 16 teams there are no byes, so every postseason team appears in the first round.
    EXPECT_EQ(inRound, certain);
    ASSERT_NE(loser, 0);
    const Tally later = project(8);
    expectSumsHold(started, later);
    // The loser of the game already played is out, so no run can send it to the final.
    EXPECT_EQ(later.teams[static_cast<size_t>(loser)].championshipGames, 0);
    for (int t = 1; t <= 16; ++t)
        EXPECT_EQ(later.teams[static_cast<size_t>(t)].postseasons, certain.count(t) ? 8 : 0);
}

TEST_F(Projections, TheToolLeavesTheLeagueAsItWasAndFilesItsTable) {
    makeLeague(8);
    simseason(5);
    // The tool files its report in the archive folder, so that folder is left out of the snapshot.
    const fs::path archive = leaguefiles::archiveFolder(dir, "TEST");
    const auto before = snapshot(dir, archive);
    // The CSV is written beside the league folder, not inside it, so it cannot change the
    // snapshot.
    const fs::path csv = dir.parent_path() / (dir.filename().string() + ".csv");
    const ToolRun run = runTool(
        "projections", quotedDir() + " --runs 9 --seed 2 --threads 2 --csv '" + csv.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(snapshot(dir, archive), before);
    EXPECT_FALSE(fs::exists(dir / std::string(leaguefiles::JournalFile)));

    // After 5 games, 8 teams play 4 games a week, so week 2 is current, matching W02 in the report
    // name.
    const std::string report = contents(archive / "Proj001W02.txt");
    ASSERT_FALSE(report.empty());
    std::string shown;  // the report in CR LF lines is the table shown, after an empty line
    // substr(2) drops the leading CR LF empty line; the loop then removes the remaining CRs.
    for (char c : report.substr(2))
        if (c != '\r') shown += c;
    EXPECT_EQ(run.output, shown);
    EXPECT_NE(run.output.find("(9 runs, seed 2)"), std::string::npos) << run.output;

    std::istringstream lines(contents(csv));
    fs::remove(csv);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) ++count;
    // One heading line plus one line per team.
    EXPECT_EQ(count, 1 + 8);

    // The same seed with one thread and no CSV must print exactly the same table.
    const ToolRun again = runTool("projections", quotedDir() + " --runs 9 --seed 2 --threads 1");
    EXPECT_EQ(again.output, run.output);
}

TEST_F(Projections, AFinishedSeasonIsSaidToBeCompleteAndBadRequestsAreRefused) {
    makeLeague(8);
    // 1000 is more than a season holds, so simseason plays until the season is complete.
    simseason(1000);
    // Nothing is skipped here, since neither a completed season nor a refused request may write
    // any file, not even a report.
    const auto before = snapshot(dir, {});
    struct Case {
        std::string args;
        int exitCode;
        std::string says;
    };
    const Case cases[] = {
        {quotedDir(), 0, "The season is complete!"},
        {"", 2, "usage"},
        {quotedDir() + " --runs 0", 2, "--runs must be a positive number"},
        {quotedDir() + " --threads x", 2, "--threads must be a positive number"},
        {quotedDir() + " --seed -1", 2, "--seed must be"},
        {"--dir '" + (dir / "missing").string() + "'", 1, "no such folder"},
    };
    for (const Case& c : cases) {
        const ToolRun run = runTool("projections", c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args << "\n" << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.args << "\n" << run.output;
    }
    EXPECT_EQ(snapshot(dir, {}), before);
}

// The edge figures show exactness only when exact: 1 of 10000 (0.01%) shows 0.1, not 0.0, and 9999
// of 10000 shows 99.9, not 100.0; 1 of 3 rounds to 33.3.
TEST(ProjectionFigures, ChancesShowExactEndsOnlyWhenExact) {
    struct Case {
        long long count, runs;
        const char* shown;
    };
    for (const Case& c : {Case{0, 1000, "0.0"}, Case{1000, 1000, "100.0"}, Case{1, 10000, "0.1"},
                          Case{9999, 10000, "99.9"}, Case{1, 3, "33.3"}})
        EXPECT_EQ(percent(c.count, c.runs), c.shown) << c.count << "/" << c.runs;
}

}  // namespace
