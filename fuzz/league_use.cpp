/*
 * Drives the league programs' reads over the scratch league folder: every statistics report, every
 * record-book page and one simulated game, each group run through readOrRefuse. Outcome tables are
 * loaded into a function-local static on the first call to shippedTables, while playWithTable
 * writes its input as a table file and loads every table anew. The fixed seed 11 gives each played
 * game the same random sequence.
 */
#include "fuzz/league_use.h"

#include "annals/records_view.h"
#include "fuzz/scratch_league.h"
#include "leaguefiles/league_dir.h"
#include "leaguefiles/records_file.h"
#include "tally/leaders.h"
#include "tally/league_totals.h"
#include "tally/league_view.h"
#include "tally/standings_report.h"
#include "tally/team_report.h"
#include "tools/simseason/league_play.h"

namespace fuzz {

const engine::Tables& shippedTables() {
    // Set on the first call only; later calls return these tables even if the files have changed
    // since.
    static const engine::Tables tables = engine::loadTables(leagueFolder());
    return tables;
}

void playLeagueGame(const engine::Tables& tables) {
    readOrRefuse([&] {
        leaguefiles::Random random(11);
        std::string stopReason;
        simseason::playNextGame(leagueFolder(), tables, random, stopReason);
    });
}

void playWithTable(const char* name, const uint8_t* data, size_t size) {
    putInput(name, data, size);
    // Loading runs inside readOrRefuse, so a table file that fails to load ends the run before any
    // game is played.
    readOrRefuse([&] { playLeagueGame(engine::loadTables(leagueFolder())); });
}

void useLeague() {
    const std::filesystem::path& dir = leagueFolder();
    readOrRefuse([&] {
        tally::LeagueView view = tally::openLeague(dir, LeagueName, false);
        tally::readPlayers(view);
        tally::readSchedule(view);
        tally::readStandings(view);
        for (int team = 1; team <= view.header.teams; ++team) tally::teamReport(view, team);
        tally::entireLeague(view);
        tally::leagueTotals(view, tally::Side::Offence);
        tally::leagueTotals(view, tally::Side::Defence);
        for (int i = 0; i < static_cast<int>(tally::leaderCategories().size()); ++i)
            tally::leaders(view, i);
    });
    readOrRefuse([&] {
        const auto labels =
            leaguefiles::readRecordLabels(leaguefiles::resolve(dir, leaguefiles::RecordLabelsFile));
        // Opens each record-book page numbered below annals::ExitButton, all with the same labels.
        for (int button = 0; button < annals::ExitButton; ++button)
            annals::recordsView(dir, LeagueName, button, labels);
    });
    playLeagueGame(shippedTables());
}

}  // namespace fuzz
