/*
 * Builds a throwaway league in memory and writes it with the league-file writers, so tests can
 * open it through the reports. The constructor fills the header, the teams, 50 player slots per
 * team and an all-unplayed schedule. game() and record() let a test edit these vectors, and
 * nothing reaches disk until write(). Tests make their edits, call write(), then open the league;
 * the destructor deletes the whole folder.
 */
#include "tally/tests/fixture_league.h"

#include <unistd.h>
#include <atomic>

#include "leaguefiles/depth_chart.h"
#include "leaguefiles/league_change.h"
#include "leaguefiles/record_file.h"
#include "leaguefiles/records_file.h"

namespace tally::testing {

namespace {

// One nickname per team number, so teamCount must be at most 32.
const char* const Nicknames[] = {
    "Comets",   "Rockets", "Meteors", "Quasars", "Pulsars",  "Novas",    "Orbiters", "Zeniths",
    "Voyagers", "Falcons", "Ravens",  "Hawks",   "Owls",     "Condors",  "Eagles",   "Kestrels",
    "Bears",    "Wolves",  "Lynxes",  "Foxes",   "Badgers",  "Otters",   "Bisons",   "Elks",
    "Tigers",   "Pumas",   "Jaguars", "Cougars", "Panthers", "Leopards", "Lions",    "Cheetahs"};

}  // namespace

FixtureLeague::FixtureLeague(int teamCount) {
    // The counter gives each fixture in one process its own folder, and the process id keeps
    // parallel test processes apart.
    static std::atomic<int> serial{0};
    dir = std::filesystem::temp_directory_path() /
          ("tally-fixture-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    // Clears anything left in a folder of the same name, so the league starts empty.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);

    // Weeks, divisions and teams per division all come from leagueSize, so teamCount must be a
    // count it accepts.
    auto size = *leaguefiles::leagueSize(teamCount);
    league.state = 0;
    league.season = 4;
    league.title = "Fixture League";
    league.teams = size.teams;
    league.weeks = size.weeks;
    league.divisions = size.divisions;
    league.teamsPerDivision = size.teamsPerDivision;
    // All eight division-name slots are set; slots past the league's divisions read "no name".
    for (int d = 0; d < 8; ++d)
        league.divisionNames[d] =
            d < size.divisions ? std::string("Division ") + std::to_string(d + 1) : "no name";

    teams.resize(static_cast<std::size_t>(teamCount));
    for (int t = 1; t <= teamCount; ++t) {
        auto& team = this->team(t);
        team.setCity(std::string("City") + std::to_string(t));
        team.setNickname(Nicknames[t - 1]);
        team.setCode(std::string("T") + std::to_string(t));
        team.setSettings("322222");
        team.resetForNewSeason();
    }
    // Players are stored team by team, 50 slots each; team 2 slot 1 is index 50, as player()
    // computes.
    players.resize(static_cast<std::size_t>(teamCount) * 50);
    for (int t = 1; t <= teamCount; ++t)
        for (int slot = 1; slot <= 50; ++slot) {
            auto& p = player(t, slot);
            p.setPosition(leaguefiles::groupOfSlot(slot).code);
            p.setFirstName(std::string("F") + std::to_string(t));
            p.setLastName(std::string("Slot") + std::to_string(slot));
            p.setRatingsText("333333333333333 ");
            p.resetForNewSeason();
        }
    // Every schedule record starts unplayed ('-', no teams, no scores) until game() overwrites it.
    int count = leaguefiles::scheduleRecordCount(league.weeks, teamCount);
    schedule.assign(static_cast<std::size_t>(count),
                    leaguefiles::ScheduleRecord::make('-', 0, 0, 0, 0));
}

FixtureLeague::~FixtureLeague() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

void FixtureLeague::game(int week, int slot, int visitor, int home, int visitorScore, int homeScore,
                         int periods) {
    // Zero periods marks the game unplayed; any other count sets its status through periodsStatus.
    char status = periods == 0 ? '-' : leaguefiles::periodsStatus(periods);
    // Record numbers are 1-based: in an 8-team league week 3 slot 4 is record 12, stored at index
    // 11.
    schedule[static_cast<std::size_t>(leaguefiles::scheduleRecordNumber(week, slot, league.teams)) -
             1] = leaguefiles::ScheduleRecord::make(status, visitor, home, visitorScore, homeScore);
}

void FixtureLeague::record(int t, int won, int lost, int tied, int pointsFor, int pointsAgainst) {
    auto& team = this->team(t);
    // Wins and losses share index 99 on the two sides, ties go to both sides of 100, and the
    // points go to index 84.
    team.setOwn(99, won);
    team.setOpp(99, lost);
    team.setOwn(100, tied);
    team.setOpp(100, tied);
    team.setOwn(84, pointsFor);
    team.setOpp(84, pointsAgainst);
}

std::filesystem::path FixtureLeague::file(const std::string& ext) const {
    return leaguefiles::leagueFilePath(dir, name, ext);
}

void FixtureLeague::write() const {
    leaguefiles::writeLeagueName(dir, name);
    leaguefiles::writeLeagueLineForm(file("lge"), league);
    leaguefiles::writeAll(file("tms"), teams);
    leaguefiles::writeAll(file("pla"), players);
    leaguefiles::writeAll(file("sch"), schedule);
    // The record books are only created when missing, so a second write() keeps books a test
    // changed in between.
    if (!std::filesystem::exists(file("irs")))
        leaguefiles::writeAll(file("irs"), leaguefiles::initialIndividualRecords());
    if (!std::filesystem::exists(file("trs")))
        leaguefiles::writeAll(file("trs"), leaguefiles::initialTeamBestRecords());
    // The archive folder is the league name plus "Archive", inside the league folder.
    std::filesystem::create_directories(dir / (name + "Archive"));
    // The league is left as a program leaves it when it ends: no journal for a later
    // opening to replay over files a test removes or damages on purpose.
    leaguefiles::closeLeague(dir);
}

}  // namespace tally::testing
