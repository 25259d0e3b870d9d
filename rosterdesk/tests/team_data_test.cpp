/*
 * Unit tests for the roster editor's team pieces: the setting names, the team form's clamping and
 * saving, the chooser's ordering, and the league store's file rules. The form tests go from
 * teamFormOf to applyTeamForm and then check the raw record bytes with rawText. The store tests
 * use the SmallLeague fixture, which writes a fresh eight-team league into a folder of its own
 * before each test and removes it afterwards.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "leaguefiles/error.h"
#include "leaguefiles/fixed_field.h"
#include "rosterdesk/league_store.h"
#include "rosterdesk/team_form.h"
#include "rosterdesk/team_order.h"
#include "rosterdesk/team_settings.h"
#include "rosterdesk/tests/small_league.h"

namespace fs = std::filesystem;
using namespace rosterdesk;

namespace {

// Each case pairs a setting position (1 to 6) and a digit with the name expected for it; a failure
// prints the position and value that broke.
TEST(TeamSettings, NamesAreCutFromTheFixedWidthLists) {
    struct Case {
        int position, value;
        const char* name;
    };
    const Case cases[] = {
        {1, 1, "Outdoor Grass"},
        {1, 2, "Outdoor Artificial"},
        {1, 3, "Indoor Artificial"},
        {2, 1, "Hot"},
        {2, 3, "Normal"},
        {2, 5, "Cold"},
        {3, 3, "Calm"},
        {4, 1, "Rainy"},
        {4, 3, "Dry"},
        {5, 1, "Pass More"},
        {5, 2, "Balanced"},
        {5, 3, "Run More"},
        {6, 1, "Aggressive Blitz"},
        {6, 2, "Normal Blitz"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(settingName(c.position, c.value), c.name) << c.position << "/" << c.value;
}

// The expected digits show the clamping: temperature 7 becomes 5, wind 9 becomes 3, precipitation
// 0 becomes 1, and the blank style digits become 1.
TEST(TeamForm, OutOfRangeDigitsAreClampedAndSavedClamped) {
    leaguefiles::TeamRecord team;
    team.setSettings("1790  xyz");  // temperature 7, wind 9, precipitation 0, blank styles
    const TeamForm form = teamFormOf(team);
    EXPECT_EQ(form.settings, (std::array<int, 6>{1, 5, 3, 1, 1, 1}));
    EXPECT_EQ(settingName(2, form.settings[1]), "Cold");

    applyTeamForm(team, form);
    // The saved field is 18 characters: the six clamped digits, then twelve spaces.
    EXPECT_EQ(team.settings(), "153111            ");
    EXPECT_EQ(team.setting(2), 5);
}

// Each text is cut to its field: city to 15 bytes, nickname at the NUL, code upper-cased and
// padded to 4 bytes at offset 30, and an empty stadium stored as 20 spaces at offset 34.
TEST(TeamForm, SavingStoresTheTypedTextsAndKeepsEveryOtherByte) {
    leaguefiles::TeamRecord team;
    team.resetForNewLeague();
    team.setCity("Old City");
    team.setH2hRecord(3, 402);
    team.setOwn(99, 7);
    team.bytes[92] = 0x5A;  // element 0 of own totals: no field names it
    const leaguefiles::TeamRecord before = team;

    TeamForm form = teamFormOf(team);
    EXPECT_EQ(form.city, "Old City       ");  // shown with its padding
    form.city = "A very long city name";
    form.nickname = std::string("Bolts\0junk", 10);
    form.code = "ab";
    form.stadium = "";
    form.coach = "Coach Z";
    form.settings = {2, 1, 3, 2, 3, 2};
    applyTeamForm(team, form);

    EXPECT_EQ(leaguefiles::rawText(team.bytes.data(), 0, 15), "A very long cit");
    EXPECT_EQ(team.nickname(), "Bolts");
    EXPECT_EQ(leaguefiles::rawText(team.bytes.data(), 30, 4), "AB  ");
    EXPECT_EQ(leaguefiles::rawText(team.bytes.data(), 34, 20), std::string(20, ' '));
    EXPECT_EQ(team.coach(), "Coach Z");
    EXPECT_EQ(team.settings(), "213232            ");
    // Every byte from 92 to the end must match the copy taken before editing, including the
    // hand-set 0x5A, so fields the form never shows survive a save.
    for (size_t b = 92; b < leaguefiles::TeamRecord::Size; ++b)
        ASSERT_EQ(team.bytes[b], before.bytes[b]) << "byte " << b;
}

// teamOrder gives 1-based team numbers sorted by byte value: Alpha Ants (4), Beta Cats (3), Beta
// Cats (5), Zeta Owls (1), alpha Bees (2), with equal names kept in file order. Entry 0 is CANCEL,
// so entry 0 or a negative entry gives team 0, and entry k gives order[k-1], for example entry 5
// gives team 2.
TEST(ChooserOrder, SortsByCharacterCodeAndMapsChooserEntries) {
    const std::vector<std::string> names = {"Zeta Owls", "alpha Bees", "Beta Cats", "Alpha Ants",
                                            "Beta Cats"};
    const std::vector<int> order = teamOrder(names);
    EXPECT_EQ(order, (std::vector<int>{4, 3, 5, 1, 2}));  // capitals before lower case
    EXPECT_EQ(chooserEntries(names, order),
              (std::vector<std::string>{"CANCEL", "Alpha Ants", "Beta Cats", "Beta Cats",
                                        "Zeta Owls", "alpha Bees"}));
    EXPECT_EQ(chosenTeam(order, 0), 0);
    EXPECT_EQ(chosenTeam(order, -1), 0);
    EXPECT_EQ(chosenTeam(order, 1), 4);
    EXPECT_EQ(chosenTeam(order, 5), 2);
}

using EditorFiles = testsupport::SmallLeague;

// Season 7 becomes "ROST007", and the code "xyz" appears upper-cased in the name. Index 2 of
// readTeams is team 3, "City3 Nick3".
TEST_F(EditorFiles, DefaultRosterFileUsesTheStoredCodeAndSeason) {
    const LeagueStore store = LeagueStore::open(dir);
    leaguefiles::TeamRecord team;
    team.setCode("xyz");
    EXPECT_EQ(store.defaultRosterFile(team), dir / "TESTArchive" / "XYZ ROST007.txt");
    EXPECT_EQ(teamDisplayName(store.readTeams()[2]), "City3 Nick3");
}

// The file is cut to 5 of its 8 teams. Opening still succeeds, and the refusal comes from
// readTeams.
TEST_F(EditorFiles, ShortTeamFileIsRefused) {
    std::vector<leaguefiles::TeamRecord> teams =
        leaguefiles::readAll<leaguefiles::TeamRecord>(dir / "TEST.tms");
    teams.resize(5);
    leaguefiles::writeAll(dir / "TEST.tms", teams);
    const LeagueStore store = LeagueStore::open(dir);
    EXPECT_THROW(store.readTeams(), leaguefiles::FileError);
}

// Without the league file, open itself throws.
TEST_F(EditorFiles, MissingLeagueFileIsReported) {
    fs::remove(dir / "TEST.lge");
    EXPECT_THROW(LeagueStore::open(dir), leaguefiles::FileError);
}

}  // namespace
