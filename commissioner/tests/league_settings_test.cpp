/*
 * Exercises the league settings form. chooseSize maps a team count to divisions and enables,
 * colours and names the eight division boxes, and saveSettings turns the form into a League with
 * sizes from the size table. settingsForEdit and saveLeagueEdit edit an existing league. An
 * unsupported size leaves the form unchanged, and a save or edit from one gives nullopt. The last
 * test writes the league file in two forms to show that an edit keeps a state another program
 * wrote in the meantime.
 */
#include "commissioner/league_settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "commissioner/tests/template_fixture.h"
#include "leaguefiles/league_change.h"

namespace {

using commissioner::BoxColour;

TEST(LeagueSettings, SizeEnablesOneBoxPerDivision) {
    // Divisions per size are 8→2, 16→4, 24→6, 30→6 and 32→8. Boxes past the count are grey with
    // "no name", the first half are blue and the rest red; with 6 divisions, boxes 1–3 are blue
    // and 4–6 red.
    const std::pair<int, int> cases[] = {{8, 2}, {16, 4}, {24, 6}, {30, 6}, {32, 8}};
    for (const auto& [teams, divisions] : cases) {
        commissioner::LeagueSettings form;
        commissioner::chooseSize(form, teams);
        EXPECT_EQ(form.divisions, divisions);
        for (int box = 1; box <= 8; ++box) {
            EXPECT_EQ(form.enabled[box - 1], box <= divisions) << teams << " box " << box;
            const BoxColour colour = box > divisions        ? BoxColour::Grey
                                     : box <= divisions / 2 ? BoxColour::Blue
                                                            : BoxColour::Red;
            EXPECT_EQ(commissioner::boxColour(form, box), colour) << teams << " box " << box;
            if (box > divisions) {
                EXPECT_EQ(form.divisionNames[box - 1], "no name");
            }
        }
    }
}

TEST(LeagueSettings, TypedNamesStayWhileTheirBoxStaysEnabled) {
    commissioner::LeagueSettings form;
    commissioner::chooseSize(form, 32);
    form.divisionNames = {"A", "B", "C", "D", "E", "F", "G", "H"};
    // Shrinking from 32 to 16 teams keeps the names of boxes 1..4 and resets boxes 5..8.
    commissioner::chooseSize(form, 16);
    EXPECT_EQ(form.divisionNames, (std::array<std::string, 8>{"A", "B", "C", "D", "no name",
                                                              "no name", "no name", "no name"}));
    commissioner::chooseSize(form, 12);  // not a size: nothing changes
    EXPECT_EQ(form.teams, 16);
}

TEST(LeagueSettings, SaveTakesSizesFromTheTable) {
    commissioner::LeagueSettings form;
    commissioner::chooseSize(form, 30);
    form.title = "Big League";
    const auto league = commissioner::saveSettings(form);
    ASSERT_TRUE(league);
    EXPECT_EQ(league->title, "Big League");
    EXPECT_EQ(league->teams, 30);
    // 30 teams give 16 weeks and 6 divisions of 5 teams.
    EXPECT_EQ(league->weeks, 16);
    EXPECT_EQ(league->divisions, 6);
    EXPECT_EQ(league->teamsPerDivision, 5);

    form.teams = 12;
    EXPECT_EQ(commissioner::saveSettings(form), std::nullopt);
}

TEST(LeagueSettings, EditingWritesNoNameBeyondTheDivisions) {
    leaguefiles::League league;
    league.state = 1;
    league.season = 4;
    league.title = "Old";
    league.teams = 16;
    league.weeks = 16;
    league.divisions = 4;
    league.teamsPerDivision = 4;
    league.divisionNames = {"A", "B", "C", "D", "junk", "junk", "junk", "junk"};
    // An existing league locks the size and enables one box per division.
    auto form = commissioner::settingsForEdit(league);
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->sizeLocked);
    EXPECT_EQ(std::count(form->enabled.begin(), form->enabled.end(), true), 4);
    form->title = "Renamed";
    // Saving against the league keeps its state and season, and writes "no name" past the
    // divisions in place of the stored junk.
    const auto saved = commissioner::saveSettings(*form, league);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->state, 1);
    EXPECT_EQ(saved->season, 4);
    EXPECT_EQ(saved->title, "Renamed");
    EXPECT_EQ(saved->divisionNames, (std::array<std::string, 8>{"A", "B", "C", "D", "no name",
                                                                "no name", "no name", "no name"}));

    league.teams = 12;  // a damaged league file
    EXPECT_EQ(commissioner::settingsForEdit(league), std::nullopt);
}

TEST(LeagueSettings, AnEditKeepsTheStateAnotherProgramWroteWhileTheFormWasOpen) {
    const std::filesystem::path dir = fixture::freshFolder("edit");
    const std::filesystem::path file = dir / "NFL.lge";
    leaguefiles::League league;
    leaguefiles::writeLeagueLineForm(file, league);
    auto form = commissioner::settingsForEdit(league);
    ASSERT_TRUE(form);
    form->title = "Renamed";
    form->divisionNames[0] = "North";
    const auto edited = commissioner::saveSettings(*form, league);
    ASSERT_TRUE(edited);

    leaguefiles::League meanwhile = league;  // the game program sets up the postseason
    meanwhile.state = 1;
    leaguefiles::writeLeagueCommaForm(file, meanwhile);
    // The state 1 written meanwhile in comma form survives the save, while the edited title and
    // first division name are applied.
    commissioner::saveLeagueEdit(dir, file, *edited);

    const leaguefiles::League saved = leaguefiles::readLeague(file);
    EXPECT_EQ(saved.state, 1);
    EXPECT_EQ(saved.title, "Renamed");
    EXPECT_EQ(saved.divisionNames[0], "North");
    std::filesystem::remove_all(dir);
}

}  // namespace
