/*
 * Builds small test leagues on disk with the leaguefiles writers and updates them the way saving a
 * result does. writeFixtureLeague writes the league name, the league line, the team records, a
 * round-robin schedule and the champions file. enterResult then rewrites one schedule record and,
 * for regular-season records, both team records, and playRegularSeason calls it for every
 * regular-season record in order. TempDir gives each test its own folder, and standingsWithWins
 * builds standings in memory without touching files.
 */
#include "gameday/season/tests/league_fixture.h"

#include <atomic>
#include <cstdio>

#include <unistd.h>

#include "leaguefiles/league_file.h"
#include "leaguefiles/record_file.h"
#include "leaguefiles/records_file.h"
#include "leaguefiles/stat_index.h"
#include "leaguefiles/team_record.h"

namespace season::testing {

TempDir::TempDir() {
    // The process id and a shared atomic counter keep folder names apart across processes and
    // across TempDirs in one process.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("season-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Removing first clears any folder left at that path before the fresh one is created.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // The error_code overload reports a failed removal in ec instead of throwing from the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

namespace {

std::string twoDigits(int n) {
    std::string out = std::to_string(n);
    // Pads single digits with one zero: 7 gives 07, and 12 stays 12.
    return out.size() < 2 ? out.insert(0, 1, '0') : out;
}

leaguefiles::League fixtureLeagueValues(int teams, int season) {
    // The optional is dereferenced directly, so teams must be a size leagueSize accepts.
    const leaguefiles::LeagueSize size = *leaguefiles::leagueSize(teams);
    leaguefiles::League league;
    league.state = 0;
    league.season = season;
    league.title = "Test League";
    league.teams = size.teams;
    league.weeks = size.weeks;
    league.divisions = size.divisions;
    league.teamsPerDivision = size.teamsPerDivision;
    return league;
}

// Week w of a round robin by the circle method: team N stays, the others turn.
std::vector<std::pair<int, int>> roundRobinWeek(int teams, int w) {
    const int turning = teams - 1;
    const int r = (w - 1) % turning;
    std::vector<std::pair<int, int>> games;
    // Example with 4 teams in week 1: turning is 3 and r is 0, so positions 0 to 3 hold teams 4,
    // 1, 2 and 3. The pairs are 4 v 3 and 1 v 2, and the second swaps below to 2 v 1. r wraps, so
    // weeks past teams - 1 repeat the cycle.
    auto at = [&](int i) { return i == 0 ? teams : (r + i - 1) % turning + 1; };
    for (int i = 0; i < teams / 2; ++i) {
        int a = at(i), b = at(teams - 1 - i);
        // Swapping when w + i is even changes which team is visitor by week and by position.
        if ((w + i) % 2 == 0) std::swap(a, b);
        games.emplace_back(a, b);
    }
    return games;
}

}  // namespace

std::string fixtureNickname(int team) { return "Team" + twoDigits(team); }
std::string fixtureCity(int team) { return "City" + twoDigits(team); }

std::filesystem::path fixtureFile(const std::filesystem::path& dir, const std::string& ext) {
    return leaguefiles::leagueFilePath(dir, "TEST", ext);
}

void writeFixtureLeague(const std::filesystem::path& dir, int teams, int season) {
    const leaguefiles::League league = fixtureLeagueValues(teams, season);
    leaguefiles::writeLeagueName(dir, "TEST");
    leaguefiles::writeLeagueLineForm(fixtureFile(dir, "lge"), league);

    std::vector<leaguefiles::TeamRecord> records(teams);
    for (int t = 1; t <= teams; ++t) {
        // records is 0-based, so team t is stored at element t - 1.
        leaguefiles::TeamRecord& r = records[t - 1];
        r.setCity(fixtureCity(t));
        r.setNickname(fixtureNickname(t));
        r.setCode(std::string("T").append(twoDigits(t)));
        r.setSettings("332222");
        r.resetForNewLeague();
    }
    leaguefiles::writeAll(fixtureFile(dir, "tms"), records);

    std::vector<leaguefiles::ScheduleRecord> schedule;
    for (int w = 1; w <= league.weeks; ++w)
        for (const auto& [v, h] : roundRobinWeek(teams, w))
            schedule.push_back(leaguefiles::ScheduleRecord::make('-', v, h, 0, 0));
    // Sizes the schedule to scheduleRecordCount, filling every record after the round robin with
    // blank '-' records for teams 0 and 0.
    schedule.resize(leaguefiles::scheduleRecordCount(league.weeks, teams),
                    leaguefiles::ScheduleRecord::make('-', 0, 0, 0, 0));
    leaguefiles::writeAll(fixtureFile(dir, "sch"), schedule);
    leaguefiles::writeAll(fixtureFile(dir, "chm"), leaguefiles::initialChampions());
}

std::vector<leaguefiles::ScheduleRecord> readSchedule(const std::filesystem::path& dir) {
    return leaguefiles::readAll<leaguefiles::ScheduleRecord>(fixtureFile(dir, "sch"));
}

void writeSchedule(const std::filesystem::path& dir,
                   const std::vector<leaguefiles::ScheduleRecord>& s) {
    leaguefiles::writeAll(fixtureFile(dir, "sch"), s);
}

void enterResult(const std::filesystem::path& dir, int record, int visitorScore, int homeScore,
                 int periods) {
    const leaguefiles::League league = leaguefiles::readLeague(fixtureFile(dir, "lge"));
    const std::filesystem::path sch = fixtureFile(dir, "sch");
    leaguefiles::ScheduleRecord game =
        leaguefiles::readRecord<leaguefiles::ScheduleRecord>(sch, record);
    game.setStatus(leaguefiles::periodsStatus(periods));
    game.setVisitorScore(visitorScore);
    game.setHomeScore(homeScore);
    leaguefiles::writeRecord(sch, record, game);
    // Only the first weeks × teams / 2 records are regular-season games; any later record keeps
    // its new score and status, and team totals are left alone.
    if (record > league.weeks * league.teams / 2) return;

    const std::filesystem::path tms = fixtureFile(dir, "tms");
    const int sides[2] = {game.visitor(), game.home()};
    const int scores[2] = {visitorScore, homeScore};
    for (int s = 0; s < 2; ++s) {
        // The loop runs once from each side's view, swapping own and other so that both team
        // records get their half of the result.
        const int own = scores[s], other = scores[1 - s];
        leaguefiles::TeamRecord team =
            leaguefiles::readRecord<leaguefiles::TeamRecord>(tms, sides[s]);
        const auto add = [&](bool ownSide, int index, int value) {
            if (ownSide)
                team.setOwn(index, team.own(index) + value);
            else
                team.setOpp(index, team.opp(index) + value);
        };
        // Each comparison adds 1 or 0, and the opponents' Wins total grows when this side lost.
        // Touchdowns count whole sevens of the score, so 24 adds 3.
        add(true, leaguefiles::stat::Wins, own > other);
        add(false, leaguefiles::stat::Wins, own < other);
        add(true, leaguefiles::stat::Ties, own == other);
        add(false, leaguefiles::stat::Ties, own == other);
        add(true, leaguefiles::stat::Points, own);
        add(false, leaguefiles::stat::Points, other);
        add(true, leaguefiles::stat::Touchdowns, own / 7);
        add(false, leaguefiles::stat::Touchdowns, other / 7);
        const int t = sides[1 - s];
        // The head-to-head tally against the other team adds 200 for a win, 2 for a loss and 101
        // for a tie. The point tally adds the margin, so 24-17 gives +7 to the winner and -7 to
        // the loser.
        team.setH2hRecord(t, team.h2hRecord(t) + (own > other ? 200 : own < other ? 2 : 101));
        team.setH2hPoints(t, team.h2hPoints(t) + own - other);
        leaguefiles::writeRecord(tms, sides[s], team);
    }
}

void playRegularSeason(const std::filesystem::path& dir, leaguefiles::Random& random) {
    const leaguefiles::League league = leaguefiles::readLeague(fixtureFile(dir, "lge"));
    const int games = league.weeks * league.teams / 2;
    for (int k = 1; k <= games; ++k) {
        // The visitor scores a multiple of 7 plus a multiple of 3. The home score copies it,
        // making a tie, when uniform(8) returns 1, and is otherwise a multiple of 7.
        const int visitor = 7 * (random.uniform(5) - 1) + 3 * (random.uniform(3) - 1);
        const int home = random.uniform(8) == 1 ? visitor : 7 * (random.uniform(5) - 1);
        enterResult(dir, k, visitor, home);
    }
}

Standings standingsWithWins(int teams, const std::vector<int>& wins) {
    // teams + 1 elements, so index t is team t and element 0 stays unused. wins.at throws if fewer
    // than teams values are given.
    Standings st{postseasonShape(teams), std::vector<TeamStanding>(teams + 1)};
    for (int t = 1; t <= teams; ++t) st.teams[t].wins = wins.at(t - 1);
    return st;
}

}  // namespace season::testing
