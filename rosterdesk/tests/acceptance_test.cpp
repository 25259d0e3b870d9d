// Every command of the editor on a league made by newleague, and the files afterwards.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "commissioner/tests/template_fixture.h"
#include "leaguefiles/depth_chart.h"
#include "leaguefiles/fixed_field.h"
#include "leaguefiles/league_file.h"
#include "leaguefiles/player_record.h"
#include "leaguefiles/record_file.h"
#include "leaguefiles/team_record.h"
#include "rosterdesk/tests/editor_user.h"

namespace fs = std::filesystem;
using namespace testsupport;

namespace {

// Each test gets a fresh folder holding the templates and a league named ACC of 8 teams, built by
// newleague with seed 5. That folder becomes the working directory. newleague's output goes to
// out.txt and is shown if the build fails.
struct EditorOnNewLeague : ::testing::Test, EditorSession {
    fs::path dir;
    void SetUp() override {
        dir = fixture::freshFolder("rdacc");
        fixture::writeTemplates(dir);
        const std::string command = std::string("'") + VELTRAN_BIN_DIR + "/newleague' --dir '" +
                                    dir.string() + "' --name ACC --teams 8 --seed 5 > '" +
                                    (dir / "out.txt").string() + "' 2>&1";
        // std::system returns the shell's wait status, so WIFEXITED and WEXITSTATUS check that
        // newleague ended normally with 0.
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << fixture::readText(dir / "out.txt");
        enter(dir);
    }
    void TearDown() override {
        leave();
        fs::remove_all(dir);
    }
    template <class R>
    std::vector<R> read(const char* ext) const {
        return leaguefiles::readAll<R>(leaguefiles::leagueFilePath(dir, "ACC", ext));
    }
};

// Chooses the team shown under this name in the chooser.
void chooseTeamNamed(const std::string& name) {
    // The window is kept: the control's items live in it.
    const au::Window chooser = waitUnblocked("Select Team");
    // The entry's position in the combo box is the index that select needs.
    const auto& entries = control(chooser, "cboTeam").items;
    const auto at = std::find(entries.begin(), entries.end(), name);
    if (at == entries.end()) throw UserStuck("no team " + name + " in the chooser");
    select("Select Team", "cboTeam", int(at - entries.begin()));
    click("Select Team", "OK");
}

// Drives each menu command once from the user's thread. Then it applies the same edits by hand to
// the records read before the run, and demands that both files match them byte for byte.
TEST_F(EditorOnNewLeague, EveryMenuCommandLeavesExactlyItsEdits) {
    auto teams = read<leaguefiles::TeamRecord>("tms");
    auto players = read<leaguefiles::PlayerRecord>("pla");
    ASSERT_EQ(teams.size(), 8u);
    const int t = 3;
    leaguefiles::TeamRecord& team = teams[t - 1];
    // The chooser lists city and nickname joined as teamDisplayName builds them. So the team is
    // found under its old name before the edit and under its new name afterwards.
    const std::string oldName = team.city() + " " + team.nickname();
    const std::string newName = team.city() + " Raptors";
    const int kicker = leaguefiles::playerRecordNumber(t, 49);
    ASSERT_LE(players[kicker - 1].years(), 30);

    run([&] {
        click(Menu, "Edit Team Data");
        chooseTeamNamed(oldName);
        setText("Edit Team Data", "txtNickname", "Raptors");
        setText("Edit Team Data", "txtAbbreviation", "rap");
        // Temperature is setting 2, so 5 lands in the second digit of the settings text.
        setSlider("Editteam", "sldTemperature", 5);
        click("Edit Team Data", "Exit");
        answer("Save data before closing?", "Yes");
        answer("Data saved!", "OK");

        click(Menu, "Edit Depth Chart");
        chooseTeamNamed(newName);
        dropLabel("Depthchart", "lblPlayer_11", "lblPlayer_9");  // WR3 onto WR1
        click("Depth Chart (Drag And Drop To Change Position)", "Exit");
        answer("Save data before closing?", "Yes");
        answer("Data saved!", "OK");

        click(Menu, "Edit Player Data");
        chooseTeamNamed(newName);
        click("Edit Players", "Kicker");
        select("Click Player To Edit Ratings", "lstPlayers", 0);
        setText("Change Player Data", "txtLastName", "Boot");
        setSlider("Changrat", "sldRating_12", 5);
        click("Change Player Data", "Exit");
        click("Click Player To Edit Ratings", "Exit");
        click("Edit Players", "Exit");
        answer("Save data before closing?", "Yes");
        answer("Data saved!", "OK");

        click(Menu, "Print Roster");
        chooseTeamNamed(newName);
        click("Raptors Roster", "Print");
        // Entry 1 of the print target sends the roster to the file read at the end of the test.
        select("Print", "optPrintTarget", 1);
        click("Print", "OK");
        click("Raptors Roster", "OK");

        click(Menu, "Trade Player");
        // The templates make every player a quarterback: the list holds the whole league,
        // one line per record, and the kickers of teams 3 and 5 trade places.
        waitUntil("Trade Player", [](const au::Window& w) {
            // 8 teams of 50 players give 400 lines.
            return findNamed(w, "lstTrade")->items.size() == 400;
        });
        // Row r holds record r + 1, so these two rows are the two kickers' records.
        doubleClickRow("Trade", "lstTrade", leaguefiles::playerRecordNumber(3, 49) - 1);
        doubleClickRow("Trade", "lstTrade", leaguefiles::playerRecordNumber(5, 49) - 1);
        click("Trade Player", "Make Trade");
        answer("Do you wish to make this trade?", "Yes");
        answer("Trade accepted!", "OK");
        click("Trade Player", "Exit");
        click(Menu, "Exit");
    });

    team.setNickname("Raptors");
    // The form upper-cases the typed "rap".
    team.setCode("RAP");
    // Texts the form saves untouched are cut before a NUL that follows their first character
    // (the template teams leave stadium and coach as NULs).
    const auto cut = [&](size_t offset, size_t width) {
        const std::string raw = leaguefiles::rawText(team.bytes.data(), offset, width);
        return raw.substr(0, raw.find('\0', 1));
    };
    team.setStadium(cut(34, 20));
    team.setCoach(cut(54, 20));
    // The expected settings keep the six digits, with temperature changed to 5.
    std::string settings = team.settings().substr(0, 6);
    settings[1] = '5';
    team.setSettings(settings);
    const auto teamsAfter = read<leaguefiles::TeamRecord>("tms");
    ASSERT_EQ(teamsAfter.size(), teams.size());
    // Compared byte by byte so that a failure names the team and the byte.
    for (size_t i = 0; i < teams.size(); ++i)
        for (size_t b = 0; b < leaguefiles::TeamRecord::Size; ++b)
            ASSERT_EQ(teamsAfter[i].bytes[b], teams[i].bytes[b])
                << "team " << i + 1 << " byte " << b;

    const int first = leaguefiles::playerRecordNumber(t, 1);
    // The drop exchanges two depth-chart slots of team 3, its records 10 and 12.
    std::swap(players[first - 1 + 9], players[first - 1 + 11]);
    leaguefiles::PlayerRecord& k = players[kicker - 1];
    k.setLastName("Boot");
    std::string ratings(k.ratingsText());
    ratings[12] = '5';
    ratings[15] = ' ';
    k.setRatingsText(ratings);
    // The trade comes after the kicker's edits in the run, so the record with "Boot" and the new
    // rating moves to team 5's slot 49.
    std::swap(players[leaguefiles::playerRecordNumber(3, 49) - 1],
              players[leaguefiles::playerRecordNumber(5, 49) - 1]);
    const auto playersAfter = read<leaguefiles::PlayerRecord>("pla");
    ASSERT_EQ(playersAfter.size(), players.size());
    for (size_t r = 0; r < players.size(); ++r)
        ASSERT_EQ(playersAfter[r].bytes, players[r].bytes) << "record " << r + 1;

    const std::string roster =
        fixture::readText(leaguefiles::archiveFolder(dir, "ACC") / "RAP ROST001.txt");
    // The report opens with a CRLF, then the title taken from the window caption and season 1, and
    // holds 52 line feeds in all.
    EXPECT_EQ(roster.substr(0, 29), "\r\nRaptors Roster  Season  1\r\n");
    EXPECT_EQ(std::count(roster.begin(), roster.end(), '\n'), 52);
}

}  // namespace
