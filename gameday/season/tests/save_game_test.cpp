/*
 * Exercises saveGameResults against a fixture league written into a temporary directory.
 * writeLeague lays down teams, named players and empty record books, and gameOf and sampleGame
 * build an engine::GameState from one schedule record. Each TEST saves such a game and reads the
 * team, player, schedule, record-book and league files back. snapshot maps every file name to its
 * contents, so comparing two snapshots checks that a refused, skipped or failed save changed no
 * byte. Each TEST starts from its own TempDir, so results only accumulate where a test saves twice
 * on purpose.
 */
#include "gameday/season/save_game.h"

#include <gtest/gtest.h>

#include <map>

#include "gameday/season/tests/league_fixture.h"
#include "leaguefiles/error.h"
#include "leaguefiles/file_io.h"
#include "leaguefiles/league_change.h"
#include "leaguefiles/league_file.h"
#include "leaguefiles/player_record.h"
#include "leaguefiles/record_file.h"
#include "leaguefiles/records_file.h"
#include "leaguefiles/stat_index.h"
#include "leaguefiles/team_record.h"

namespace season {
namespace {

namespace fs = std::filesystem;
using testing::fixtureFile;
using testing::TempDir;

// Eight teams give four games a week, which gameOf uses to turn a schedule record number into its
// week.
constexpr int Teams = 8;
// Postseason slots in the tests below are addressed as Weeks + 1 and Weeks + 4.
constexpr int Weeks = 14;

// "P<record number>": each player of the league has his own name.
std::string firstName(size_t record) {
    std::string name = "P";
    name += std::to_string(record);
    return name;
}

// The fixture league with its players (every one healthy, season totals new) and
// empty record books.
void writeLeague(const fs::path& dir) {
    testing::writeFixtureLeague(dir, Teams);
    // Fifty player records per team: roster place p of team t is record (t - 1) * 50 + p, counted
    // from 1, hence firstName(i + 1) for vector index i.
    std::vector<leaguefiles::PlayerRecord> players(Teams * 50);
    for (size_t i = 0; i < players.size(); ++i) {
        players[i].setFirstName(firstName(i + 1));
        players[i].setLastName("Last");
        players[i].resetForNewSeason();
        // Every player starts uninjured, so an injury read back after a save (2 or 3 below) can
        // only have come from that save.
        players[i].setInjury(0);
    }
    leaguefiles::writeAll(fixtureFile(dir, "pla"), players);
    // For each of the three game tables, an individual and a team record book start from their
    // initial contents; the tests read these books back under names such as irg, trg, irp, trp and
    // trc.
    for (auto table : {leaguefiles::RegularSeasonGame, leaguefiles::PlayoffGame,
                       leaguefiles::ChampionshipGame}) {
        leaguefiles::writeAll(
            fixtureFile(dir, std::string(leaguefiles::individualRecordsExt(table))),
            leaguefiles::initialIndividualRecords());
        leaguefiles::writeAll(fixtureFile(dir, std::string(leaguefiles::teamRecordsExt(table))),
                              leaguefiles::initialTeamBestRecords());
    }
}

// A game of schedule record `record` with nothing recorded yet.
engine::GameState gameOf(const fs::path& dir, int record, int gameType = 0) {
    // The pairing is read from the schedule file, so a test that rewrites a slot must write the
    // schedule before building the game.
    const leaguefiles::ScheduleRecord r =
        leaguefiles::readRecord<leaguefiles::ScheduleRecord>(fixtureFile(dir, "sch"), record);
    engine::GameState g;
    g.gameType = gameType;
    // With four games a week, records 1 to 4 fall in week 1 and records 5 to 8 in week 2.
    g.week = (record - 1) / (Teams / 2) + 1;
    // Quarter 4 is a game ended in regulation; tests that need extra periods set 5 or 6 together
    // with overtime.
    g.quarter = 4;
    for (int s = 1; s <= 2; ++s) {
        // Side 1 is the visitor and side 2 the home team; index 0 is not used.
        engine::Side& side = g.side[s];
        side.team = s == 1 ? r.visitor() : r.home();
        side.name = testing::fixtureNickname(side.team);
        // These statistic keys start at kNotYet rather than zero, so a 0 the game records (roster
        // place 7 below) is kept, while a key never touched reads -999 in the saved files.
        for (int k : {4, 8, 14, 35, 39, 53, 62}) side.stats[k] = engine::kNotYet;
        for (int p = 1; p <= engine::kRosterSize; ++p) {
            // Each roster name matches the name writeLeague gave the player record, e.g. team 3,
            // place 6 is "P106 Last".
            side.roster[p].name = firstName(static_cast<size_t>((side.team - 1) * 50 + p));
            side.roster[p].name += " Last";
            for (int k : {4, 8, 14, 35, 39, 53, 62}) side.roster[p].stats[k] = engine::kNotYet;
        }
    }
    return g;
}

// Keeps the side's score and its statistic 87 equal; tests change both only through this helper.
void score(engine::GameState& g, int visitor, int home) {
    g.side[1].score = visitor;
    g.side[2].score = home;
    g.side[1].stats[87] = visitor;
    g.side[2].stats[87] = home;
}

// A 24-17 visitor win with a few statistics of every kind.
engine::GameState sampleGame(const fs::path& dir, int record) {
    // The teams come from schedule record 1, so the tests read team numbers back from g rather
    // than assuming them.
    engine::GameState g = gameOf(dir, record);
    score(g, 24, 17);
    engine::Side& v = g.side[1];
    // The regular-season files keep 1845 seconds as 30 minutes and 45 seconds (30 * 60 + 45), and
    // the home side's 1755 as 29 and 15.
    v.stats[91] = 1845;
    v.stats[3] = 2;
    v.stats[7] = 1;
    v.stats[2] = 100;
    v.stats[4] = 65;
    // Only roster place 6 carries the side's 100 and 65, so exactly one player can take them in
    // the player file and the record book.
    v.roster[6].stats[2] = 100;
    v.roster[6].stats[4] = 65;
    v.roster[7].stats[4] = 0;  // a run for no gain is his season's longest so far
    // Injury arrives as text with leading spaces, and the player file is expected to store it as
    // the number 2.
    v.roster[6].injury = "   2";
    g.side[2].stats[91] = 1755;
    return g;
}

// The league's files as the next program to open it sees them (the journal settled).
std::map<std::string, std::string> snapshot(const fs::path& dir) {
    leaguefiles::closeLeague(dir);
    std::map<std::string, std::string> files;
    // Every file in the directory is taken, including those no save should touch, so any stray
    // write shows up as a difference.
    for (const auto& e : fs::directory_iterator(dir))
        files[e.path().filename().string()] = leaguefiles::readFile(e.path());
    return files;
}

// Team record t belongs to team t, and player record k to (team - 1) * 50 + roster place.
leaguefiles::TeamRecord team(const fs::path& dir, int t) {
    return leaguefiles::readRecord<leaguefiles::TeamRecord>(fixtureFile(dir, "tms"), t);
}
leaguefiles::PlayerRecord player(const fs::path& dir, int k) {
    return leaguefiles::readRecord<leaguefiles::PlayerRecord>(fixtureFile(dir, "pla"), k);
}
leaguefiles::ScheduleRecord scheduleRecord(const fs::path& dir, int k) {
    return leaguefiles::readRecord<leaguefiles::ScheduleRecord>(fixtureFile(dir, "sch"), k);
}

// Saves sample game 1, then checks both team records, the runner's player record, the schedule
// slot, and the regular-season books, and checks that the playoff book stays at its initial
// contents.
TEST(SaveGame, RegularSeasonGameAddsToEveryFile) {
    TempDir dir;
    writeLeague(dir.path());
    const engine::GameState g = sampleGame(dir.path(), 1);
    const int v = g.side[1].team, h = g.side[2].team;
    saveGameResults(g, dir.path(), 1);

    const leaguefiles::TeamRecord winner = team(dir.path(), v), loser = team(dir.path(), h);
    EXPECT_EQ(winner.own(92), 30);
    EXPECT_EQ(winner.own(91), 45);
    EXPECT_EQ(winner.own(97), 24);
    EXPECT_EQ(winner.own(98), 3);
    EXPECT_EQ(winner.own(99), 1);
    EXPECT_EQ(winner.own(2), 100);
    EXPECT_EQ(winner.own(4), 65);
    EXPECT_EQ(winner.opp(4), -999);  // the other side never ran
    EXPECT_EQ(winner.opp(97), 17);
    EXPECT_EQ(winner.opp(99), 0);
    // One game leaves 200 in the winner's head-to-head code and 2 in the loser's; the points
    // margin is 24 - 17 = 7, signed for each side.
    EXPECT_EQ(winner.h2hRecord(h), 200);
    EXPECT_EQ(winner.h2hPoints(h), 7);
    EXPECT_EQ(loser.own(99), 0);
    EXPECT_EQ(loser.opp(99), 1);
    // The loser's opponent column takes the winner's 65, while the winner's opp(4) stays -999
    // because side 2 left that key at kNotYet.
    EXPECT_EQ(loser.opp(4), 65);
    EXPECT_EQ(loser.own(92), 29);
    EXPECT_EQ(loser.own(91), 15);
    EXPECT_EQ(loser.h2hRecord(v), 2);
    EXPECT_EQ(loser.h2hPoints(v), -7);

    const leaguefiles::PlayerRecord runner = player(dir.path(), (v - 1) * 50 + 6);
    EXPECT_EQ(runner.stat(2), 100);
    EXPECT_EQ(runner.stat(4), 65);
    EXPECT_EQ(runner.injury(), 2);
    EXPECT_EQ(player(dir.path(), (v - 1) * 50 + 7).stat(4), 0);
    // Player 7's recorded 0 is saved as 0, while player 8, who never ran, keeps -999.
    EXPECT_EQ(player(dir.path(), (v - 1) * 50 + 8).stat(4), -999);
    EXPECT_EQ(player(dir.path(), (h - 1) * 50 + 1).injury(), 0);

    const leaguefiles::ScheduleRecord r = scheduleRecord(dir.path(), 1);
    // Status '4' marks a game decided in four periods.
    EXPECT_EQ(r.status(), '4');
    EXPECT_EQ(r.visitorScore(), 24);
    EXPECT_EQ(r.homeScore(), 17);

    const auto irg =
        leaguefiles::readAll<leaguefiles::IndividualRecord>(fixtureFile(dir.path(), "irg"));
    // Slot 1 of the book takes the runner's 100, with names, season and week taken from the game;
    // slot 0 keeps its initial holder.
    EXPECT_EQ(irg[1].playerName(), g.side[1].roster[6].name);
    EXPECT_EQ(irg[1].team(), g.side[1].name);
    EXPECT_EQ(irg[1].opponent(), g.side[2].name);
    EXPECT_EQ(irg[1].value(), 100);
    EXPECT_EQ(irg[1].season(), 1);
    EXPECT_EQ(irg[1].week(), 1);
    EXPECT_EQ(irg[0].playerName(), "Nobody");
    const auto trg =
        leaguefiles::readAll<leaguefiles::TeamBestRecord>(fixtureFile(dir.path(), "trg"));
    EXPECT_EQ(trg[96].team(), g.side[1].name);  // points
    EXPECT_EQ(trg[96].value(), 24);
    EXPECT_EQ(trg[91].value(), 30);  // possession minutes
    EXPECT_EQ(trg[90].value(), 45);  // the seconds part
    EXPECT_EQ(leaguefiles::readAll<leaguefiles::TeamBestRecord>(fixtureFile(dir.path(), "trp"))[96]
                  .team(),
              "No Team");
}

// After a win in week 1, the same two teams meet again in slot 1 of week 9 and tie 10-10.
TEST(SaveGame, SecondMeetingAddsToTheTallies) {
    TempDir dir;
    writeLeague(dir.path());
    engine::GameState g = sampleGame(dir.path(), 1);
    saveGameResults(g, dir.path(), 1);
    // The same pairing again, put into a later week's slot: a tie this time.
    auto schedule = testing::readSchedule(dir.path());
    const int later = leaguefiles::scheduleRecordNumber(9, 1, Teams);
    // Index later - 1 of the zero-based vector is schedule record later; it is written with status
    // '-' and 0-0, like the other unplayed slots the tests write.
    schedule[later - 1] =
        leaguefiles::ScheduleRecord::make('-', g.side[1].team, g.side[2].team, 0, 0);
    testing::writeSchedule(dir.path(), schedule);
    g = gameOf(dir.path(), later);
    score(g, 10, 10);
    g.side[1].stats[4] = 30;
    saveGameResults(g, dir.path(), later);

    const leaguefiles::TeamRecord a = team(dir.path(), g.side[1].team),
                                  b = team(dir.path(), g.side[2].team);
    // 200 + 101 = 301 for a win and a tie, and 2 + 101 = 103 for a loss and a tie; the tie adds
    // nothing to the margin of 7.
    EXPECT_EQ(a.h2hRecord(g.side[2].team), 301);
    EXPECT_EQ(b.h2hRecord(g.side[1].team), 103);
    EXPECT_EQ(a.h2hPoints(g.side[2].team), 7);
    // The tie counts in own(100) for both teams, while the earlier win stays at own(99) = 1.
    EXPECT_EQ(a.own(100), 1);
    EXPECT_EQ(b.own(100), 1);
    EXPECT_EQ(a.own(99), 1);
    // The tie's run of 30 does not replace 65, while points add up to 24 + 10 = 34.
    EXPECT_EQ(a.own(4), 65);  // the longest run stands
    EXPECT_EQ(a.own(97), 34);
    EXPECT_EQ(a.own(91), 45);  // seconds parts are summed as they are
}

// Each case uses a fresh league and checks the schedule status character: regular-season games
// keep the quarter reached (4 or 5, tied or not), while a playoff game in quarter 6 records '5'
// when tied and '6' when decided.
TEST(SaveGame, PeriodsPlayedInTheSchedule) {
    struct Case {
        int visitor, home, quarter, gameType;
        char status;
    };
    const Case cases[] = {{24, 17, 4, 0, '4'},
                          {20, 20, 5, 0, '5'},
                          {27, 24, 5, 0, '5'},
                          {20, 20, 6, 1, '5'},
                          {23, 20, 6, 1, '6'}};
    for (const Case& c : cases) {
        TempDir dir;
        writeLeague(dir.path());
        // Playoff cases use slot 2 of week Weeks + 1, rewritten to pair teams 3 and 5 before the
        // game is built.
        const int record =
            c.gameType == 0 ? 1 : leaguefiles::scheduleRecordNumber(Weeks + 1, 2, Teams);
        auto schedule = testing::readSchedule(dir.path());
        schedule[record - 1] = leaguefiles::ScheduleRecord::make('-', 3, 5, 0, 0);
        testing::writeSchedule(dir.path(), schedule);
        engine::GameState g = gameOf(dir.path(), record, c.gameType);
        score(g, c.visitor, c.home);
        g.quarter = c.quarter;
        g.overtime = c.quarter > 4;
        saveGameResults(g, dir.path(), record);
        EXPECT_EQ(scheduleRecord(dir.path(), record).status(), c.status)
            << c.visitor << "-" << c.home << " in quarter " << c.quarter;
    }
}

// A playoff game adds injuries and fills the playoff books, but leaves the team file byte for byte
// and the season statistics at zero.
TEST(SaveGame, PlayoffGameLeavesTheSeasonTotalsAlone) {
    TempDir dir;
    writeLeague(dir.path());
    const int record = leaguefiles::scheduleRecordNumber(Weeks + 1, 2, Teams);
    auto schedule = testing::readSchedule(dir.path());
    schedule[record - 1] = leaguefiles::ScheduleRecord::make('-', 3, 5, 0, 0);
    testing::writeSchedule(dir.path(), schedule);
    engine::GameState g = gameOf(dir.path(), record, 1);
    score(g, 14, 21);
    g.side[1].stats[91] = 1845;
    g.side[1].roster[6].stats[2] = 80;
    g.side[2].roster[3].injury = "3";
    const std::string teamsBefore = leaguefiles::readFile(fixtureFile(dir.path(), "tms"));
    saveGameResults(g, dir.path(), record);

    EXPECT_EQ(leaguefiles::readFile(fixtureFile(dir.path(), "tms")), teamsBefore);
    // Record 2 * 50 + 6 is team 3's place 6, the visitor's runner; record 4 * 50 + 3 is team 5's
    // place 3, whose injury text "3" is stored.
    EXPECT_EQ(player(dir.path(), 2 * 50 + 6).stat(2), 0);
    EXPECT_EQ(player(dir.path(), 4 * 50 + 3).injury(), 3);
    const auto trp =
        leaguefiles::readAll<leaguefiles::TeamBestRecord>(fixtureFile(dir.path(), "trp"));
    EXPECT_EQ(trp[90].value(), 1845);      // possession kept in whole seconds
    EXPECT_EQ(trp[96].team(), "No Team");  // points are not summed outside the season
    // The runner's 80 goes to the playoff book irp, and irg stays at 0.
    EXPECT_EQ(leaguefiles::readAll<leaguefiles::IndividualRecord>(fixtureFile(dir.path(), "irp"))[1]
                  .value(),
              80);
    EXPECT_EQ(leaguefiles::readAll<leaguefiles::IndividualRecord>(fixtureFile(dir.path(), "irg"))[1]
                  .value(),
              0);
    EXPECT_EQ(scheduleRecord(dir.path(), record).homeScore(), 21);
}

// The championship record in the last round's slot 1, decided in the second overtime.
engine::GameState championship(const fs::path& dir, int& record) {
    // Slot 1 of week Weeks + 4 pairs team 1 as visitor with team 6 at home; the home side wins
    // 23-20 in quarter 6, which the champion text marks (OT2).
    record = leaguefiles::scheduleRecordNumber(Weeks + 4, 1, Teams);
    auto schedule = testing::readSchedule(dir);
    schedule[record - 1] = leaguefiles::ScheduleRecord::make('-', 1, 6, 0, 0);
    testing::writeSchedule(dir, schedule);
    engine::GameState g = gameOf(dir, record, 2);
    score(g, 20, 23);
    g.quarter = 6;
    g.overtime = true;
    return g;
}

// The championship save sets league state 2, leaves season, title, teams and division names
// unchanged, and adds the first champion record with the winner named first.
TEST(SaveGame, ChampionshipEntersTheChampionAndEndsTheSeason) {
    TempDir dir;
    writeLeague(dir.path());
    int record = 0;
    const engine::GameState g = championship(dir.path(), record);
    const leaguefiles::League before = leaguefiles::readLeague(fixtureFile(dir.path(), "lge"));
    saveGameResults(g, dir.path(), record);

    const leaguefiles::League after = leaguefiles::readLeague(fixtureFile(dir.path(), "lge"));
    EXPECT_EQ(after.state, 2);
    EXPECT_EQ(after.season, before.season);
    EXPECT_EQ(after.title, before.title);
    EXPECT_EQ(after.teams, before.teams);
    EXPECT_EQ(after.divisionNames, before.divisionNames);
    const auto champions =
        leaguefiles::readAll<leaguefiles::ChampionRecord>(fixtureFile(dir.path(), "chm"));
    ASSERT_EQ(champions.size(), 1u);
    EXPECT_EQ(champions[0].text(), "City06 Team06 23   City01 Team01 20  (OT2)");
    EXPECT_EQ(leaguefiles::readAll<leaguefiles::TeamBestRecord>(fixtureFile(dir.path(), "trc"))[86]
                  .value(),
              23);
    EXPECT_EQ(scheduleRecord(dir.path(), record).status(), '6');
}

// Neither an exhibition nor an abandoned game may change any file; both saves are compared against
// one snapshot taken before them.
TEST(SaveGame, ExhibitionsAndAbandonedGamesWriteNothing) {
    TempDir dir;
    writeLeague(dir.path());
    const auto before = snapshot(dir.path());
    engine::GameState g = sampleGame(dir.path(), 1);
    g.exhibition = true;
    saveGameResults(g, dir.path(), 1);
    g.exhibition = false;
    g.abandoned = true;
    saveGameResults(g, dir.path(), 1);
    EXPECT_EQ(snapshot(dir.path()), before);
}

TEST(SaveGame, RefusedSavesLeaveTheLeagueAsItWas) {
    TempDir dir;
    writeLeague(dir.path());
    // The first save of record 1 sets the baseline that every refused save is compared against.
    saveGameResults(sampleGame(dir.path(), 1), dir.path(), 1);
    const auto played = snapshot(dir.path());
    // The same result again would count the game twice.
    EXPECT_THROW(saveGameResults(sampleGame(dir.path(), 1), dir.path(), 1), leaguefiles::FileError);
    // A record that holds another pairing.
    engine::GameState other = sampleGame(dir.path(), 1);
    // other is record 1's game, so its teams do not match the pairing in schedule record 2.
    EXPECT_THROW(saveGameResults(other, dir.path(), 2), leaguefiles::FileError);
    // A statistic too large for its 16-bit field.
    engine::GameState huge = sampleGame(dir.path(), 3);
    huge.side[1].stats[2] = 40000;
    EXPECT_THROW(saveGameResults(huge, dir.path(), 3), leaguefiles::FileError);
    // All three refused saves leave every file as it was after the first save.
    EXPECT_EQ(snapshot(dir.path()), played);

    // With trg removed, the save must name the missing file in its error; the comparison uses a
    // snapshot taken after the removal, so every other file must stay unchanged.
    fs::remove(fixtureFile(dir.path(), "trg"));
    const auto missing = snapshot(dir.path());
    try {
        saveGameResults(sampleGame(dir.path(), 3), dir.path(), 3);
        FAIL() << "saved without its team records file";
    } catch (const leaguefiles::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("TEST.trg"), std::string::npos) << e.what();
    }
    EXPECT_EQ(snapshot(dir.path()), missing);
}

// A league file without write permission is the save error and nothing changes, also for
// root; a league file that is a link keeps its link and its target takes the game.
TEST(SaveGame, ReadOnlyFileIsASaveErrorAndALinkIsWrittenThrough) {
    TempDir dir;
    writeLeague(dir.path());
    const fs::path players = fixtureFile(dir.path(), "pla");
    const auto perms = fs::status(players).permissions();
    fs::permissions(players, fs::perms::owner_read | fs::perms::group_read);
    const auto before = snapshot(dir.path());
    try {
        saveGameResults(sampleGame(dir.path(), 1), dir.path(), 1);
        ADD_FAILURE() << "saved into a read-only player file";
    } catch (const leaguefiles::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("TEST.pla"), std::string::npos) << e.what();
    }
    EXPECT_EQ(snapshot(dir.path()), before);
    // Restoring the original bits lets the second part write the player file again.
    fs::permissions(players, perms);

    TempDir elsewhere;
    const fs::path target = elsewhere.path() / "teams.bin";
    const fs::path teams = fixtureFile(dir.path(), "tms");
    // The team file moves to another directory and a symlink takes its place; after the save and
    // closeLeague the link must still be a link, and the moved file must hold the visitor's win.
    fs::rename(teams, target);
    fs::create_symlink(target, teams);
    const engine::GameState g = sampleGame(dir.path(), 1);
    saveGameResults(g, dir.path(), 1);
    leaguefiles::closeLeague(dir.path());
    EXPECT_TRUE(fs::is_symlink(teams));
    EXPECT_EQ(leaguefiles::readRecord<leaguefiles::TeamRecord>(target, g.side[1].team)
                  .own(leaguefiles::stat::Wins),
              1);
}

// Every step of a save fails in turn: the save either reports the failure with the league
// exactly as before, or it had already been committed and lands whole.
TEST(SaveGame, FailureAtAnyStepLeavesTheLeagueBeforeOrAfter) {
    // Runs once for a regular-season game and once for a championship, whose save also writes the
    // league and champion files.
    for (const bool final : {false, true}) {
        std::vector<std::string> steps;
        std::map<std::string, std::string> saved;
        {
            TempDir dir;
            writeLeague(dir.path());
            int record = 1;
            const engine::GameState g =
                final ? championship(dir.path(), record) : sampleGame(dir.path(), 1);
            // A first, undisturbed save records the name of every step passed to the callback, and
            // the files that result.
            saveGameResults(g, dir.path(), record,
                            [&](const std::string& s) { steps.push_back(s); });
            saved = snapshot(dir.path());
        }
        ASSERT_FALSE(steps.empty());
        // The schedule write is the last step reported.
        EXPECT_EQ(steps.back(), "write TEST.sch");
        for (const std::string& failing : steps) {
            TempDir dir;
            writeLeague(dir.path());
            int record = 1;
            const engine::GameState g =
                final ? championship(dir.path(), record) : sampleGame(dir.path(), 1);
            const auto before = snapshot(dir.path());
            bool reported = false;
            try {
                // Throwing FileError when the callback receives one chosen step makes the save
                // fail at exactly that point.
                saveGameResults(g, dir.path(), record, [&](const std::string& s) {
                    if (s == failing) throw leaguefiles::FileError("Disk full");
                });
            } catch (const leaguefiles::FileError&) {
                reported = true;
            }
            // A reported failure must leave the files as they were before the save; an unreported
            // one means the save went through, so the files must equal those of the undisturbed
            // run.
            EXPECT_EQ(snapshot(dir.path()), reported ? before : saved) << "failing at " << failing;
        }
    }
}

}  // namespace
}  // namespace season
