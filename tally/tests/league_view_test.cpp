/*
 * Opens fixture leagues through the view and checks the stored names and the archive folder. It
 * also checks that damaged or missing files raise FileError naming the file. A schedule game
 * naming a team outside the league, or a team playing itself, must be refused by every report.
 */
#include "tally/league_view.h"

#include <gtest/gtest.h>

#include <functional>

#include "leaguefiles/error.h"
#include "leaguefiles/file_io.h"
#include "tally/league_totals.h"
#include "tally/team_report.h"
#include "tally/tests/fixture_league.h"

namespace tally {
namespace {

using testing::FixtureLeague;

TEST(LeagueView, NamesAsStoredAndFolders) {
    FixtureLeague fx;
    fx.write();
    LeagueView view = openLeague(fx.dir, "MYLG", false);
    // Short names come back padded to their stored width, and the slot after the last team (9 in
    // an 8-team league) holds LEAGUE; codes are padded to four characters.
    EXPECT_EQ(view.shortNames[1], "Comets         ");
    EXPECT_EQ(view.shortNames[9], "LEAGUE");
    EXPECT_EQ(view.codes[1], "T1  ");
    EXPECT_EQ(view.archiveFolder, fx.dir / "MYLGArchive");
    // The given archive folder is returned as is, though its name differs in case from the league
    // name.
    EXPECT_EQ(archiveFolderFor("/x/KRO/mylgARCHIVE", "MYLG004"), "/x/KRO/mylgARCHIVE");
}

TEST(LeagueView, DamagedFilesRaiseFileErrorNamingThePath) {
    FixtureLeague fx;
    fx.write();
    std::string teams = leaguefiles::readFile(fx.file("tms"));
    // Cuts the team file short, so it holds seven teams while the league header says eight.
    leaguefiles::replaceFile(fx.file("tms"), teams.substr(0, 628 * 7));
    try {
        openLeague(fx.dir, "MYLG", false);
        FAIL() << "a team file of 7 teams opened for 8";
    } catch (const leaguefiles::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("MYLG.tms"), std::string::npos) << e.what();
    }
    // Restores the team file and removes the player file: openLeague still succeeds, so the player
    // file is first read by readPlayers.
    leaguefiles::replaceFile(fx.file("tms"), teams);
    std::filesystem::remove(fx.file("pla"));
    LeagueView view = openLeague(fx.dir, "MYLG", false);
    EXPECT_THROW(readPlayers(view), leaguefiles::FileError);
    EXPECT_THROW(openLeague(fx.dir, "NONE", false), leaguefiles::FileError);
}

TEST(LeagueView, ScheduleNamingTeamsOutsideTheLeagueIsRefusedByEveryReport) {
    struct Case {
        int visitor, home;
        const char* message;
    };
    const Case cases[] = {{40, 2, "names team 40 in a league of 8 teams"},
                          {3, -7, "names team -7 in a league of 8 teams"},
                          {3, 3, "has team 3 playing itself"}};
    for (const Case& c : cases) {
        FixtureLeague fx;
        // A valid played game comes first, so only the next record is damaged.
        fx.game(2, 1, 1, 2, 21, 14);
        // The bad game is week 3 slot 4, which is record 12 in an 8-team league, as the expected
        // message says.
        fx.game(3, 4, c.visitor, c.home, 10, 7);
        fx.write();
        const LeagueView view = openLeague(fx.dir, "MYLG", false);
        // Team 1 plays no part in the bad game, yet its report must be refused too: the check does
        // not depend on the team being reported.
        const std::function<Report()> reports[] = {
            [&] { return teamReport(view, 1); },
            [&] { return teamReport(view, 3); },
            [&] { return entireLeague(view); },
            [&] { return leagueTotals(view, Side::Offence); },
        };
        for (const auto& report : reports) {
            try {
                report();
                ADD_FAILURE() << "a schedule record that " << c.message << " was read";
            } catch (const leaguefiles::FileError& e) {
                const std::string what = e.what();
                EXPECT_NE(what.find(std::string("Damaged schedule: record 12 ") + c.message),
                          std::string::npos)
                    << what;
                EXPECT_NE(what.find("MYLG.sch"), std::string::npos) << what;
            }
        }
    }
}

}  // namespace
}  // namespace tally
