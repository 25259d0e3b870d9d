// leaguecheck on leagues played through the game program's own code: a league as the
// programs leave it is consistent, and each kind of damage is found.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "commissioner/league_creation.h"
#include "fixtures/schedule_writer.h"
#include "gameday/engine/tables.h"
#include "leaguefiles/league_change.h"
#include "leaguefiles/league_file.h"
#include "leaguefiles/player_record.h"
#include "leaguefiles/record_file.h"
#include "leaguefiles/records_file.h"
#include "leaguefiles/schedule_record.h"
#include "leaguefiles/team_record.h"
#include "retire/new_season.h"
#include "tally/league_view.h"
#include "tally/season_close.h"
#include "tools/leaguecheck/league_check.h"
#include "tools/simseason/install_data.h"
#include "tools/simseason/league_play.h"

namespace {

namespace fs = std::filesystem;

fs::path freshDir(const std::string& tag) {
    // The pid and a counter keep directories of parallel runs and repeated calls apart, and any
    // leftover of the same name is cleared first.
    static int count = 0;
    const fs::path dir =
        fs::temp_directory_path() /
        ("leaguecheck-test-" + std::to_string(getpid()) + "-" + tag + std::to_string(++count));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// An 8-team league "TEST" with `games` games played (all of them: to the champion).
fs::path playedLeague(int games) {
    // The league is built from the installed data with a fixed seed. Games are played until
    // `games` is reached or playNextGame returns false, which is how the large count reaches the
    // champion.
    const fs::path dir = freshDir("league");
    simseason::installData(fs::path(VELTRAN_SOURCE_DIR) / "data", dir);
    commissioner::NewLeague request;
    request.league.teams = 8;
    request.name = "TEST";
    leaguefiles::Random rng(11);
    commissioner::createLeague(dir, request, rng);
    const engine::Tables tables = engine::loadTables(dir);
    std::string stop;
    // The loop body is empty, as playNextGame does the work and its false return ends the loop
    // early.
    for (int g = 0; g < games && simseason::playNextGame(dir, tables, rng, stop); ++g) {
    }
    leaguefiles::closeLeague(dir);  // as a program leaves the league when it ends
    return dir;
}

fs::path file(const fs::path& dir, const std::string& ext) {
    return leaguefiles::leagueFilePath(dir, "TEST", ext);
}

// Read-modify-write of record k of the file with extension ext, so each damage changes only the
// fields its edit touches.
template <class R>
void change(const fs::path& dir, const std::string& ext, int k,
            const std::function<void(R&)>& edit) {
    R r = leaguefiles::readRecord<R>(file(dir, ext), k);
    edit(r);
    leaguefiles::writeRecord(file(dir, ext), k, r);
}

// The first played regular-season game.
int firstPlayedGame(const fs::path& dir) {
    // k + 1 turns the vector index into the record number change() takes. 0 means no game has been
    // played.
    const auto schedule = leaguefiles::readAll<leaguefiles::ScheduleRecord>(file(dir, "sch"));
    for (size_t k = 0; k < schedule.size(); ++k)
        if (leaguefiles::isPlayedGame(schedule[k])) return static_cast<int>(k) + 1;
    return 0;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

// Two leagues are built once per suite: one after 20 games and one played to its champion. Each
// case damages its own copy, so both originals stay as the programs left them.
class LeagueCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        midSeason = playedLeague(20).string();
        finished = playedLeague(1000).string();
    }
    static void TearDownTestSuite() {
        fs::remove_all(midSeason);
        fs::remove_all(finished);
    }
    // A copy of one of the two leagues, for one case to damage.
    static fs::path copyOf(const std::string& original) {
        const fs::path dir = freshDir("copy");
        // recursive takes the archive subfolder along, and overwrite_existing allows copying into
        // the freshly made empty directory.
        fs::copy(original, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        return dir;
    }
    static inline std::string midSeason, finished;
};

// Both the partly played and the finished league must give no findings and a consistent summary.
TEST_F(LeagueCheck, LeaguesAsTheProgramsLeaveThemAreConsistent) {
    for (const std::string& dir : {midSeason, finished}) {
        const leaguecheck::CheckResult result = leaguecheck::checkLeague(dir);
        EXPECT_TRUE(result.findings.empty()) << joined(result.findings);
        EXPECT_NE(result.summary.find("consistent, league TEST: 8 teams"), std::string::npos)
            << result.summary;
    }
    const leaguefiles::League league = leaguefiles::readLeague(file(finished, "lge"));
    EXPECT_EQ(league.state, 2);  // the finished league did reach its champion
}

TEST_F(LeagueCheck, TheTurnOfASeasonIsConsistentAtEachStep) {
    const fs::path dir = copyOf(finished);
    // The archive folder exists before closeSeason makes its archive copies.
    fs::create_directories(dir / "TESTArchive");
    tally::closeSeason(tally::openLeague(dir, "TEST", false));  // season records, archive copies
    leaguecheck::CheckResult closed = leaguecheck::checkLeague(dir);
    EXPECT_TRUE(closed.findings.empty()) << joined(closed.findings);

    retire::Season season =
        retire::loadSeason(dir, "TEST", leaguefiles::readLeague(file(dir, "lge")));
    leaguefiles::Random rng(3);
    retire::startNextSeason(season, retire::nameLists(dir), rng);
    retire::saveSeason(dir, season);
    // The new season is saved but no schedule is written yet. awaitingSchedule keeps the checks
    // from comparing the new season against the old schedule.
    leaguecheck::CheckResult result = leaguecheck::checkLeague(dir);
    EXPECT_TRUE(result.findings.empty()) << joined(result.findings);
    EXPECT_NE(result.summary.find("season 2, state 0, awaiting its schedule"), std::string::npos)
        << result.summary;

    // With 8 teams each week has 4 slots, so the 56 games of the summary are 14 weeks' worth, none
    // yet played.
    fixtures::writeSchedule(dir, "TEST", leaguefiles::readLeague(file(dir, "lge")), rng);
    result = leaguecheck::checkLeague(dir);
    EXPECT_TRUE(result.findings.empty()) << joined(result.findings);
    EXPECT_NE(result.summary.find("season 2, state 0, 0 of 56"), std::string::npos)
        << result.summary;
    fs::remove_all(dir);
}

TEST_F(LeagueCheck, EachDamageIsFound) {
    using Damage = std::function<void(const fs::path&)>;
    struct Case {
        std::string name;
        // Points at midSeason or finished, which SetUpTestSuite has filled before the test body
        // runs.
        const std::string* league;
        Damage damage;
        std::string finding;  // a line holding this text must be reported
    };
    const Case cases[] = {
        {"a win too many", &midSeason,
         [](const fs::path& d) {
             // Raises one stored team statistic of team 1, which a team-file comparison then
             // reports on team 1.
             change<leaguefiles::TeamRecord>(d, "tms", 1,
                                             [](auto& t) { t.setOwn(99, t.own(99) + 1); });
         },
         "TEST.tms: team 1 ("},
        {"a played game shown unplayed (counted, then offered again)", &midSeason,
         [](const fs::path& d) {
             // The stored team totals still include this game while the schedule no longer shows
             // it played, so a comparison reports the gap.
             change<leaguefiles::ScheduleRecord>(d, "sch", firstPlayedGame(d),
                                                 [](auto& r) { r.setStatus('-'); });
         },
         ", the schedule gives "},
        {"head-to-head points", &midSeason,
         [](const fs::path& d) {
             change<leaguefiles::TeamRecord>(
                 d, "tms", 2, [](auto& t) { t.setH2hPoints(3, t.h2hPoints(3) + 7); });
         },
         "head-to-head points against team 3"},
        {"a player's yards not in the team's totals", &midSeason,
         [](const fs::path& d) {
             change<leaguefiles::PlayerRecord>(d, "pla", 6,
                                               [](auto& p) { p.setStat(2, p.stat(2) + 5); });
         },
         "statistic 2 of the players sums to"},
        {"an opponents' total", &midSeason,
         [](const fs::path& d) {
             change<leaguefiles::TeamRecord>(d, "tms", 4,
                                             [](auto& t) { t.setOpp(12, t.opp(12) + 1); });
         },
         "statistic 12 of the opponents' totals"},
        {"touchdowns that their kinds do not make", &midSeason,
         [](const fs::path& d) {
             change<leaguefiles::TeamRecord>(d, "tms", 5,
                                             [](auto& t) { t.setOwn(98, t.own(98) + 1); });
         },
         "their kinds sum to"},
        {"season state behind the schedule", &finished,
         [](const fs::path& d) {
             leaguefiles::League l = leaguefiles::readLeague(file(d, "lge"));
             l.state = 1;
             leaguefiles::writeLeagueCommaForm(file(d, "lge"), l);
         },
         "TEST.lge: season state 1, the schedule gives 2"},
        {"a team count that fixes no league", &midSeason,
         [](const fs::path& d) {
             leaguefiles::League l = leaguefiles::readLeague(file(d, "lge"));
             l.teams = 10;
             leaguefiles::writeLeagueCommaForm(file(d, "lge"), l);
         },
         "TEST.lge: Damaged league file (no league of 10 teams"},
        {"a team file one team short", &midSeason,
         [](const fs::path& d) {
             // Cuts the team file to seven whole records, one short of the league's 8 teams.
             fs::resize_file(file(d, "tms"), 7 * leaguefiles::TeamRecord::Size);
         },
         "TEST.tms: holds 7 records; the league needs 8"},
        {"a player file with a torn record", &midSeason,
         [](const fs::path& d) {
             // Three bytes short of 400 records leaves a partial last record.
             fs::resize_file(file(d, "pla"), 400 * leaguefiles::PlayerRecord::Size - 3);
         },
         "is not a whole number of 220-byte records"},
        {"a missing champions file", &midSeason,
         [](const fs::path& d) { fs::remove(file(d, "chm")); }, "File not found"},
        {"a team that plays twice in a week", &midSeason,
         [](const fs::path& d) {
             // Gives record 2 the visitor of record 1, both slots of the first week, so one team
             // appears twice in it.
             const int a =
                 leaguefiles::readRecord<leaguefiles::ScheduleRecord>(file(d, "sch"), 1).visitor();
             change<leaguefiles::ScheduleRecord>(d, "sch", 2, [&](auto& r) { r.setVisitor(a); });
         },
         "plays twice that week"},
        {"a postseason game in a round not set up", &midSeason,
         [](const fs::path& d) {
             // Writes teams 1 and 2 into slot 2 of week 15, which lies after the regular season
             // and is not set up at mid-season. Slot 1, which decides set-up, is left as it was.
             change<leaguefiles::ScheduleRecord>(
                 d, "sch", leaguefiles::scheduleRecordNumber(15, 2, 8),
                 [](auto& r) { r = leaguefiles::ScheduleRecord::make('-', 1, 2, 0, 0); });
         },
         "holds a game of a round that is not set up"},
        {"a champion the championship game did not make", &finished,
         [](const fs::path& d) {
             // Text no championship game produced, compared with what championText gives for the
             // finished league's championship game.
             change<leaguefiles::ChampionRecord>(
                 d, "chm", 1, [](auto& c) { c.setText("Somebody Else 3   Nobody 0"); });
         },
         "season 1 champion \"Somebody Else 3   Nobody 0\""},
        {"a record from a season not yet played", &finished,
         [](const fs::path& d) {
             change<leaguefiles::IndividualRecord>(d, "irg", 2, [](auto& r) {
                 // Season 4 lies past the finished league's current season, so the season test
                 // rejects it.
                 r.set(r.playerName(), r.team(), r.opponent(), r.value(), 4, r.week());
             });
         },
         "TEST.irg: record 2 ("},
        {"a record from a game not played", &midSeason,
         [](const fs::path& d) {
             change<leaguefiles::TeamBestRecord>(d, "trg", 2, [](auto& r) {
                 // Week 14 lies inside the regular season but, after 20 games, holds no played
                 // game between these teams.
                 r.set(r.team(), r.opponent(), r.value(), r.season(), 14);
             });
         },
         "a game the schedule does not show played"},
        {"a player in a slot of another position", &midSeason,
         [](const fs::path& d) {
             change<leaguefiles::PlayerRecord>(d, "pla", 1, [](auto& p) { p.setPosition("KI"); });
         },
         "team 1 slot QB1: position \"KI\""},
        {"a rating beyond 5", &midSeason,
         [](const fs::path& d) {
             change<leaguefiles::PlayerRecord>(d, "pla", 56, [](auto& p) { p.setRating(3, 7); });
         },
         "team 2 slot HB1: rating SPD is \"7\""},
        {"a team setting beyond its range", &midSeason,
         [](const fs::path& d) {
             change<leaguefiles::TeamRecord>(d, "tms", 8, [](auto& t) { t.setSetting(6, 4); });
         },
         "team 8 setting 6 is \"4\""},
        {"a league pointer that leaves the folder", &midSeason,
         [](const fs::path& d) {
             // A name with ../ would lead the loader outside the folder, so the loader rejects it.
             std::ofstream(d / "league.id1", std::ios::trunc) << "../TEST\r\n";
         },
         "league.id1: Bad league name \"../TEST\""},
        {"the copy an interrupted new-season run left", &midSeason,
         [](const fs::path& d) { fs::copy_file(file(d, "tms"), d / "TEST.tms.new4242"); },
         "TEST.tms.new4242: left by an interrupted change"},
        {"a temporary file of a replace", &midSeason,
         [](const fs::path& d) { std::ofstream(d / "TESTArchive" / "custom.dat.tmp4242") << "1"; },
         "TESTArchive/custom.dat.tmp4242: left by an interrupted change"},
    };
    // Each case gets its own copy with an archive folder, so no case sees another's damage, and
    // every summary must report findings.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = copyOf(*c.league);
        fs::create_directories(dir / "TESTArchive");
        c.damage(dir);
        const leaguecheck::CheckResult result = leaguecheck::checkLeague(dir);
        EXPECT_NE(joined(result.findings).find(c.finding), std::string::npos)
            << joined(result.findings);
        EXPECT_NE(result.summary.find(" finding"), std::string::npos) << result.summary;
        fs::remove_all(dir);
    }
}

TEST_F(LeagueCheck, FinishesAChangeACrashInterruptedAndSaysSo) {
    const fs::path dir = copyOf(midSeason);
    leaguefiles::League retitled = leaguefiles::readLeague(file(dir, "lge"));
    retitled.title = "Renamed League";
    // A writer that dies once its change is in the journal, before any file has it.
    const pid_t child = fork();
    // The child commits a change to the league file. Its step hook exits 0 at the first step
    // beginning "write ", leaving the journal behind with no file yet changed.
    if (child == 0) {
        leaguefiles::LeagueChange change;
        change.replace(file(dir, "lge"), leaguefiles::leagueLineForm(retitled));
        leaguefiles::commitChange(dir, change, [](const std::string& step) {
            if (step.rfind("write ", 0) == 0) _exit(0);
        });
        // Reached only if commitChange returns without a write step, which the parent's assertion
        // then rejects.
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Exit code 0 shows the child stopped inside the write step, and the journal must remain for
    // checkLeague to find.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(fs::exists(dir / std::string(leaguefiles::JournalFile)));

    // checkLeague recovers the change before checking, so no finding is expected, the new title is
    // in place and the journal is gone.
    const leaguecheck::CheckResult result = leaguecheck::checkLeague(dir);
    EXPECT_TRUE(result.findings.empty()) << joined(result.findings);
    EXPECT_NE(result.summary.find("(an interrupted change was recovered first)"), std::string::npos)
        << result.summary;
    EXPECT_EQ(leaguefiles::readLeague(file(dir, "lge")).title, "Renamed League");
    EXPECT_FALSE(fs::exists(dir / std::string(leaguefiles::JournalFile)));
    fs::remove_all(dir);
}

int runLeaguecheck(const std::string& args, std::string& output) {
    // Runs the built tool through the shell with stderr joined to stdout. Callers quote paths
    // themselves.
    const std::string command = std::string(VELTRAN_BIN_DIR) + "/leaguecheck " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    char buf[4096];
    size_t n;
    output.clear();
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) output.append(buf, n);
    const int status = pclose(pipe);
    // The exit code, or -1 when the tool did not exit normally.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(LeagueCheck, TheToolSaysWhatItFoundInItsExitCode) {
    std::string out;
    // A consistent league exits 0, and its summary is the first line of the output.
    EXPECT_EQ(runLeaguecheck("'" + finished + "'", out), 0) << out;
    EXPECT_EQ(out.rfind("leaguecheck: consistent, league TEST", 0), 0u) << out;

    const fs::path dir = copyOf(midSeason);
    change<leaguefiles::TeamRecord>(dir, "tms", 1, [](auto& t) { t.setOwn(99, t.own(99) + 1); });
    EXPECT_EQ(runLeaguecheck("'" + dir.string() + "'", out), 1) << out;
    // One raised statistic yields 2 findings, and the summary follows them on its own line.
    EXPECT_NE(out.find("\nleaguecheck: 2 findings, league TEST"), std::string::npos) << out;
    fs::remove_all(dir);

    // A missing argument and a folder that does not exist are both bad requests, exiting 2.
    EXPECT_EQ(runLeaguecheck("", out), 2) << out;
    EXPECT_EQ(runLeaguecheck("/no/such/folder", out), 2) << out;
}

}  // namespace
