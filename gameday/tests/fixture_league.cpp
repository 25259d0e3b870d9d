/*
 * Builds an eight-team league named TEST in a given folder. The shared data files are copied in,
 * and each team and its 50 players come from the templates and are reset. A double round-robin
 * schedule is written, and every records table starts from its initial contents. Team t's players
 * fill player records (t-1)*50+1 to t*50.
 */
#include "gameday/tests/fixture_league.h"

#include <vector>

#include "leaguefiles/league_file.h"
#include "leaguefiles/player_record.h"
#include "leaguefiles/record_file.h"
#include "leaguefiles/records_file.h"
#include "leaguefiles/schedule_record.h"
#include "leaguefiles/team_record.h"
#include "leaguefiles/templates.h"

namespace gameday::testing {

namespace fs = std::filesystem;

// Four games a week and 56 in all, with each pair meeting twice.
constexpr int Teams = 8;
constexpr int Weeks = 14;

void writeFixtureLeague(const fs::path& dir) {
    const fs::path data = fs::path(VELTRAN_SOURCE_DIR) / "data";
    // Regular files of the source data folder are copied over anything already in dir.
    for (const auto& e : fs::directory_iterator(data))
        if (e.is_regular_file())
            fs::copy_file(e.path(), dir / e.path().filename(),
                          fs::copy_options::overwrite_existing);
    auto file = [&](std::string_view ext) { return leaguefiles::leagueFilePath(dir, "TEST", ext); };
    leaguefiles::writeLeagueName(dir, "TEST");
    leaguefiles::League league;
    league.title = "Test League";
    leaguefiles::writeLeagueLineForm(file("lge"), league);
    fs::create_directories(dir / "TESTArchive");

    std::vector<leaguefiles::TeamRecord> teams;
    std::vector<leaguefiles::PlayerRecord> players;
    for (int t = 1; t <= Teams; ++t) {
        teams.push_back(leaguefiles::readTemplateTeam(dir / "teams.tmx", t));
        teams.back().resetForNewLeague();
        for (int slot = 1; slot <= 50; ++slot) {
            players.push_back(leaguefiles::readTemplatePlayer(dir / "players.plx", t, slot));
            players.back().resetForNewLeague();
        }
    }
    leaguefiles::writeAll(file("tms"), teams);
    leaguefiles::writeAll(file("pla"), players);

    // A double round robin by the circle method: team 8 stays, the others turn.
    std::vector<leaguefiles::ScheduleRecord> schedule;
    for (int w = 1; w <= Weeks; ++w) {
        // Rotation r repeats for weeks 8 to 14 with the sides swapped. Week 1 pairs 8-1, 2-7, 3-6,
        // 4-5; week 2 pairs 8-2, 3-1, 4-7, 5-6.
        const int r = (w - 1) % 7;
        for (int g = 0; g < Teams / 2; ++g) {
            int a = g == 0 ? 8 : (r + g) % 7 + 1;
            int b = (r + 7 - g) % 7 + 1;
            if (w > 7) std::swap(a, b);
            schedule.push_back(leaguefiles::ScheduleRecord::make('-', a, b, 0, 0));
        }
    }
    // Filler records with team 0 pad the schedule (or the resize cuts it) to the count the format
    // gives for 14 weeks of 8 teams.
    schedule.resize(leaguefiles::scheduleRecordCount(Weeks, Teams),
                    leaguefiles::ScheduleRecord::make('-', 0, 0, 0, 0));
    leaguefiles::writeAll(file("sch"), schedule);
    for (auto table : {leaguefiles::RegularSeasonGame, leaguefiles::PlayoffGame,
                       leaguefiles::ChampionshipGame, leaguefiles::WholeSeason}) {
        leaguefiles::writeAll(file(leaguefiles::individualRecordsExt(table)),
                              leaguefiles::initialIndividualRecords());
        leaguefiles::writeAll(file(leaguefiles::teamRecordsExt(table)),
                              leaguefiles::initialTeamBestRecords());
    }
    leaguefiles::writeAll(file(leaguefiles::ChampionsExt), leaguefiles::initialChampions());
}

}  // namespace gameday::testing
