// Creates every file of a small league the way the league's programs do and reads each
// one back unchanged.
#include <gtest/gtest.h>

#include "leaguefiles/box_log.h"
#include "leaguefiles/depth_chart.h"
#include "leaguefiles/league_dir.h"
#include "leaguefiles/league_file.h"
#include "leaguefiles/player_record.h"
#include "leaguefiles/record_file.h"
#include "leaguefiles/records_file.h"
#include "leaguefiles/report_output.h"
#include "leaguefiles/schedule_record.h"
#include "leaguefiles/stat_index.h"
#include "leaguefiles/team_record.h"
#include "temp_dir.h"

namespace {

template <class R>
void expectSameImages(const std::vector<R>& a, const std::vector<R>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].bytes, b[i].bytes) << "record " << i + 1;
}

}  // namespace

TEST(LeagueRoundTrip, EveryFileOfALeagueReadsBackUnchanged) {
    TempDir tmp;
    const auto& dir = tmp.path;
    const std::string name = "ROUND";
    leaguefiles::League league;
    league.title = "Round Trip League";
    leaguefiles::writeLeagueName(dir, name);
    leaguefiles::writeLeagueLineForm(leaguefiles::leagueFilePath(dir, name, "lge"), league);

    std::vector<leaguefiles::TeamRecord> teams(league.teams);
    for (int t = 1; t <= league.teams; ++t) {
        leaguefiles::TeamRecord& r = teams[t - 1];
        r.bytes.fill(static_cast<uint8_t>(t));  // unnamed bytes must survive too
        r.setCity("City " + std::to_string(t));
        r.setNickname("Team " + std::to_string(t));
        r.setCode("T" + std::to_string(t));
        r.setSettings("123121");
        r.resetForNewLeague();
        r.setOwn(leaguefiles::stat::Wins, t);
        r.setH2hRecord(t % league.teams + 1, 101);
    }
    std::vector<leaguefiles::PlayerRecord> players(leaguefiles::SlotsPerTeam * league.teams);
    for (int k = 1; k <= static_cast<int>(players.size()); ++k) {
        leaguefiles::PlayerRecord& p = players[k - 1];
        const leaguefiles::TeamSlot ts = leaguefiles::teamSlotOfRecord(k);
        p.setPosition(leaguefiles::groupOfSlot(ts.slot).code);
        p.setFirstName("F" + std::to_string(k));
        p.setLastName("L" + std::to_string(ts.team));
        p.setNumber(ts.slot);
        p.setRatings({1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3});
        p.resetForNewSeason();
        p.setStat(leaguefiles::stat::Tackles, k);
    }
    std::vector<leaguefiles::ScheduleRecord> schedule;
    for (int k = 1; k <= leaguefiles::scheduleRecordCount(league.weeks, league.teams); ++k)
        schedule.push_back(
            k <= league.weeks * league.teams / 2
                ? leaguefiles::ScheduleRecord::make('-', 1 + k % 8, 1 + (k + 3) % 8, 0, 0)
                : leaguefiles::ScheduleRecord::make('-', 0, 0, 0, 0));

    const auto path = [&](std::string_view ext) {
        return leaguefiles::leagueFilePath(dir, name, ext);
    };
    leaguefiles::writeAll(path("tms"), teams);
    leaguefiles::writeAll(path("pla"), players);
    leaguefiles::writeAll(path("sch"), schedule);
    for (leaguefiles::RecordTable t : {leaguefiles::RegularSeasonGame, leaguefiles::PlayoffGame,
                                       leaguefiles::ChampionshipGame, leaguefiles::WholeSeason}) {
        leaguefiles::writeAll(path(leaguefiles::individualRecordsExt(t)),
                              leaguefiles::initialIndividualRecords());
        leaguefiles::writeAll(path(leaguefiles::teamRecordsExt(t)),
                              leaguefiles::initialTeamBestRecords());
    }
    leaguefiles::writeAll(path(leaguefiles::ChampionsExt), leaguefiles::initialChampions());
    const auto archive = leaguefiles::archiveFolder(dir, name);
    std::filesystem::create_directory(archive);
    leaguefiles::writeReport(
        archive / leaguefiles::boxLogName(league.season), leaguefiles::WriteMode::Append,
        leaguefiles::reportTitle("Game Statistics", league.season, 1), {"line"});

    // A game result and a record update in place, as after a game.
    leaguefiles::ScheduleRecord played =
        leaguefiles::readRecord<leaguefiles::ScheduleRecord>(path("sch"), 3);
    played.setStatus(leaguefiles::periodsStatus(4));
    played.setVisitorScore(17);
    played.setHomeScore(20);
    leaguefiles::writeRecord(path("sch"), 3, played);
    schedule[2] = played;
    leaguefiles::IndividualRecord best =
        leaguefiles::readRecord<leaguefiles::IndividualRecord>(path("irg"), 2);
    const auto value = leaguefiles::newRecordValue(2, 143, best.value());
    ASSERT_TRUE(value);
    best.set(players[0].displayName(), teams[0].nickname(), teams[1].nickname(), *value, 1, 1);
    leaguefiles::writeRecord(path("irg"), 2, best);

    // Read back through the case-insensitive lookup, as a program started later would.
    EXPECT_EQ(leaguefiles::readLeagueName(dir), name);
    const leaguefiles::League back =
        leaguefiles::readLeague(leaguefiles::leagueFilePath(dir, "round", "LGE"));
    EXPECT_EQ(back.title, league.title);
    EXPECT_EQ(back.divisionNames, league.divisionNames);
    expectSameImages(leaguefiles::readAll<leaguefiles::TeamRecord>(path("tms")), teams);
    expectSameImages(leaguefiles::readAll<leaguefiles::PlayerRecord>(path("pla")), players);
    expectSameImages(leaguefiles::readAll<leaguefiles::ScheduleRecord>(path("sch")), schedule);
    EXPECT_EQ(leaguefiles::recordCount(path("sch"), leaguefiles::ScheduleRecord::Size), 72);
    EXPECT_EQ(leaguefiles::readRecord<leaguefiles::PlayerRecord>(path("pla"), 51).lastName(), "L2");
    EXPECT_EQ(leaguefiles::readRecord<leaguefiles::PlayerRecord>(path("pla"), 51).position(), "QB");
    const auto irg = leaguefiles::readAll<leaguefiles::IndividualRecord>(path("irg"));
    EXPECT_EQ(irg[1].playerName(), "F1 L1");
    EXPECT_EQ(irg[1].value(), 143);
    EXPECT_EQ(irg[2].playerName(), "Nobody");
    expectSameImages(leaguefiles::readAll<leaguefiles::IndividualRecord>(path("irs")),
                     leaguefiles::initialIndividualRecords());
    expectSameImages(leaguefiles::readAll<leaguefiles::TeamBestRecord>(path("trc")),
                     leaguefiles::initialTeamBestRecords());
    EXPECT_EQ(leaguefiles::readRecord<leaguefiles::ChampionRecord>(path("chm"), 1).text(),
              "NO CHAMPION");
    EXPECT_EQ(tmp.read("ROUNDArchive/Box001.log"),
              "\r\nGame Statistics  Season  1  Week  1\r\nline\r\n");
}
