/*
 * Drives the roster editor's windows through a scripted user and checks the league files byte for
 * byte afterwards. Each fixture test first builds the small league, then enters it with an editor
 * session. Inside `run`, it clicks menus, fills forms and answers message boxes by title and text.
 * Once `run` returns, the test rereads the team or player file and compares every record with what
 * the edits should give. The last test builds the ratings form directly on one record, with no
 * session, to see how out-of-range stored values are shown and written back.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QSlider>
#include <fstream>
#include <utility>

#include "leaguefiles/fixed_field.h"
#include "leaguefiles/record_file.h"
#include "rosterdesk/ratings_window.h"
#include "rosterdesk/tests/editor_user.h"
#include "rosterdesk/tests/small_league.h"
#include "ui/fixed_list.h"

namespace fs = std::filesystem;
using namespace testsupport;

namespace {

// The editor run on the small league.
struct EditorWindows : SmallLeague, EditorSession {
    // `SmallLeague::SetUp` runs first so the league in `dir` is in place before the session enters
    // it.
    void SetUp() override {
        SmallLeague::SetUp();
        enter(dir);
    }
    // Teardown runs in the reverse order of setup: the session leaves before the league's own
    // teardown.
    void TearDown() override {
        leave();
        SmallLeague::TearDown();
    }
    // Reads every team record from disk on each call, so it sees what the editor saved rather than
    // a cached copy.
    std::vector<leaguefiles::TeamRecord> teamFile() const {
        return leaguefiles::readAll<leaguefiles::TeamRecord>(dir / "TEST.tms");
    }
};

// Picks team t of the small league in the chooser (its names sort in team order).
void chooseTeam(int t) {
    // Index 0 of `cboTeam` is the CANCEL entry, so `t` doubles as the 1-based team number and 0
    // returns to the menu.
    select("Select Team", "cboTeam", t);
    click("Select Team", "OK");
}

// Cancel on the save question must leave the form open with its edits, and Yes must write exactly
// those edits and nothing else.
TEST_F(EditorWindows, TeamDataCancelKeepsTheFormThenYesSavesExactlyTheEdits) {
    std::vector<leaguefiles::TeamRecord> teams = teamFile();
    teams[2].setSettings("173412");  // a temperature digit out of range
    // The altered settings are written before the editor starts, so the form opens on the
    // out-of-range digit.
    leaguefiles::writeAll(dir / "TEST.tms", teams);

    run([&] {
        click(Menu, "Edit Team Data");
        const auto chooser = waitUnblocked("Select Team");
        const auto& entries = control(chooser, "cboTeam").items;
        // Nine entries: CANCEL followed by the eight teams.
        EXPECT_EQ(entries.size(), 9u);
        EXPECT_EQ(entries.front(), "CANCEL");
        EXPECT_EQ(entries[3], "City3 Nick3");
        chooseTeam(3);

        auto form = waitUnblocked("Edit Team Data");
        // The location is shown at its full stored width of 15 characters: five letters and ten
        // spaces.
        EXPECT_EQ(control(form, "txtLocation").text, "City3          ");
        EXPECT_EQ(control(form, "lblSetting_1").text, "Cold");
        EXPECT_EQ(control(form, "lblSetting_4").text, "Pass More");
        setText("Edit Team Data", "txtLocation", "Springfield");
        setText("Edit Team Data", "txtAbbreviation", "ab");
        // Sliders are addressed by the form's class name, `Editteam`, not by its window title.
        setSlider("Editteam", "sldDefense", 1);

        click("Edit Team Data", "Exit");
        answer("Save data before closing?", "Cancel");
        answer("Command has been cancelled!", "OK");
        form = waitUnblocked("Edit Team Data");
        EXPECT_EQ(control(form, "txtAbbreviation").text, "ab");
        EXPECT_EQ(control(form, "txtLocation").text, "Springfield");
        // After the Cancel, the defense slider still sits at 1, and the setting label shows that.
        EXPECT_EQ(control(form, "lblSetting_5").text, "Aggressive Blitz");

        click("Edit Team Data", "Exit");
        answer("Save data before closing?", "Yes");
        answer("Data saved!", "OK");
        click(Menu, "Exit");
    });

    teams[2].setCity("Springfield");
    teams[2].setCode("AB");
    // Compared with 173412, the second (7 to 5), fourth (4 to 3) and sixth (2 to 1) digits differ,
    // so the save rewrites more than the defense slider alone.
    teams[2].setSettings("153311");  // precipitation 4 lowered to 3
    const auto after = teamFile();
    ASSERT_EQ(after.size(), teams.size());
    // Every byte of every team record is compared, so any stray write to another team or field
    // fails here.
    for (size_t t = 0; t < teams.size(); ++t)
        for (size_t b = 0; b < leaguefiles::TeamRecord::Size; ++b)
            ASSERT_EQ(after[t].bytes[b], teams[t].bytes[b]) << "team " << t + 1 << " byte " << b;
    // The code field starts at byte 30, is four bytes wide, and is saved upper-cased and
    // space-padded: "ab" is stored as "AB  ".
    EXPECT_EQ(leaguefiles::rawText(after[2].bytes.data(), 30, 4), "AB  ");
}

TEST_F(EditorWindows, DepthChartDropWithinAPositionIsSaved) {
    const auto before = playerFile();
    run([&] {
        click(Menu, "Edit Depth Chart");
        // Choosing CANCEL must return to the menu without opening the chart.
        chooseTeam(0);  // CANCEL: back to the menu
        click(Menu, "Edit Depth Chart");
        chooseTeam(2);
        const std::string title = "Depth Chart (Drag And Drop To Change Position)";
        auto chart = waitUnblocked(title);
        // A slot's label ends with the injury in brackets when there is one.
        EXPECT_EQ(control(chart, "lblPlayer_0").text, "QB F2s1 L2s1 (3)");
        EXPECT_EQ(control(chart, "lblPlayer_49").text, "PU F2s50 L2s50");
        // Label indices are 0-based slots, so HB3 (slot 8) is `lblPlayer_7` and HB1 (slot 6) is
        // `lblPlayer_5`.
        dropLabel("Depthchart", "lblPlayer_7", "lblPlayer_5");  // HB3 onto HB1
        dropLabel("Depthchart", "lblPlayer_0", "lblPlayer_3");  // a quarterback onto a fullback
        chart = waitUnblocked(title);
        EXPECT_EQ(control(chart, "lblPlayer_5").text, "HB F2s8 L2s8");
        EXPECT_EQ(control(chart, "lblPlayer_7").text, "HB F2s6 L2s6");
        // The cross-position drop is refused: labels 0 and 3 are unchanged.
        EXPECT_EQ(control(chart, "lblPlayer_0").text, "QB F2s1 L2s1 (3)");
        EXPECT_EQ(control(chart, "lblPlayer_3").text, "FB F2s4 L2s4");
        click(title, "Exit");
        answer("Save data before closing?", "Yes");
        answer("Data saved!", "OK");
        click(Menu, "Exit");
    });
    const auto after = playerFile();
    ASSERT_EQ(after.size(), before.size());
    for (size_t r = 0; r < after.size(); ++r) {
        // Team 2's slots 6 and 8 are records 56 and 58 (50 per team), which are 0-based indices 55
        // and 57; every other record must be untouched.
        const size_t source = r == 55 ? 57 : r == 57 ? 55 : r;  // records 56 and 58
        ASSERT_EQ(after[r].bytes, before[source].bytes) << "record " << r + 1;
    }
}

TEST_F(EditorWindows, PlayerDataNoDiscardsYesSavesTheRatings) {
    const auto before = playerFile();
    const std::string list = "Click Player To Edit Ratings";
    const std::string form = "Change Player Data";
    // The edit is made twice, first to be discarded with No and then to be saved with Yes; only
    // the first pass checks the list lines.
    auto editSecondHalfback = [&](bool checkLines) {
        click("Edit Players", "Halfbacks");
        const auto players = waitUnblocked(list);
        if (checkLines) {
            const auto& lines = control(players, "lstPlayers").items;
            ASSERT_EQ(lines.size(), 4u);
            EXPECT_EQ(lines[1],
                      "HB2 F1s7 L1s7                   7  1 2 3  4 5 0  1 2  3 4 5  0 1  2 3");
        }
        select(list, "lstPlayers", 1);
        const auto ratings = waitUnblocked(form);
        EXPECT_EQ(control(ratings, "lblPosition").text, "HB");
        EXPECT_EQ(control(ratings, "txtFirstName").text, "F1s7");
        EXPECT_EQ(control(ratings, "sldInjury").text, "0");
        setText(form, "txtFirstName", "Zed");
        // Moving the years slider to 25, injury to 4, rating 0 to 0 and rating 14 to 5 gives the
        // redrawn line checked below.
        setSlider("Changrat", "sldYears", 25);
        setSlider("Changrat", "sldInjury", 4);
        setSlider("Changrat", "sldRating_0", 0);
        setSlider("Changrat", "sldRating_14", 5);
        click(form, "Exit");
        EXPECT_TRUE(au::waitForNoWindow(form, Deadline));
        // Waiting for "HB2 Zed" makes sure the list has been redrawn after the form closed before
        // its line is read.
        const auto redrawn = waitUnblocked(list, "HB2 Zed");
        EXPECT_EQ(control(redrawn, "lstPlayers").items.at(1),
                  "HB2 Zed L1s7 (4)               25  0 2 3  4 5 0  1 2  3 4 5  0 1  2 5");
        click(list, "Exit");
    };
    run([&] {
        click(Menu, "Edit Player Data");
        chooseTeam(1);
        editSecondHalfback(true);
        click("Edit Players", "Exit");
        // Cancel returns to the player list, while No closes it without writing, so the second
        // pass starts again from the unchanged file.
        answer("Save data before closing?", "Cancel");
        answer("Command has been cancelled!", "OK");
        click("Edit Players", "Exit");
        answer("Save data before closing?", "No");
        answer("Data not saved!", "OK");

        click(Menu, "Edit Player Data");
        chooseTeam(1);
        editSecondHalfback(false);
        click("Edit Players", "Exit");
        answer("Save data before closing?", "Yes");
        answer("Data saved!", "OK");
        click(Menu, "Exit");
    });
    auto expected = before;
    // Index 6 is team 1's slot 7: QB holds slots 1 to 3, FB 4 to 5 and HB from 6, so slot 7 is
    // HB2.
    leaguefiles::PlayerRecord& edited = expected[6];
    edited.setFirstName("Zed");
    edited.setYears(25);
    edited.setInjuryText(" 4");
    // The saved text has fifteen digits, where rating 0 became 0 and rating 14 became 5, followed
    // by a space.
    edited.setRatingsText("023450123450125 ");
    const auto after = playerFile();
    ASSERT_EQ(after.size(), expected.size());
    for (size_t r = 0; r < after.size(); ++r)
        ASSERT_EQ(after[r].bytes, expected[r].bytes) << "record " << r + 1;
}

TEST_F(EditorWindows, RosterPrintsToTheDefaultFileInTheArchive) {
    run([&] {
        click(Menu, "Print Roster");
        chooseTeam(4);
        const auto roster = waitUnblocked("Nick4 Roster");
        const auto& lines = control(roster, "lstRoster").items;
        ASSERT_EQ(lines.size(), 50u);
        // The roster line shows a dot where the player list shows a 0.
        EXPECT_EQ(lines[0], " QB F4s1 L4s1              1  1 2 3  4 5 .  1 2  3 4 5  . 1  2 3 4");
        click("Nick4 Roster", "Print");
        // Option 1 sends the print to a file, and the default name is built from the team code "T4
        // " and season 7 under the archive folder.
        select("Print", "optPrintTarget", 1);
        const auto dialog = waitUnblocked("Print");
        EXPECT_EQ(control(dialog, "txtPrintFile").text,
                  (dir / "TESTArchive" / "T4  ROST007.txt").string());
        click("Print", "OK");
        click("Nick4 Roster", "OK");
        click(Menu, "Exit");
    });
    std::ifstream in(dir / "TESTArchive" / "T4  ROST007.txt", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.substr(0, 29), "\r\nNick4 Roster  Season  7\r\n Q");
    // 52 line ends: the leading blank line, the title line, and 50 player lines, each ending in CR
    // LF.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 52);
    EXPECT_NE(text.find(" PU F4s50 L4s50            0  1 2 3  4 5 .  1 2  3 4 5  . 1  2 3 4\r\n"),
              std::string::npos);
}

TEST_F(EditorWindows, TradeRefusesOneTeamThenExchangesTwoQuarterbacks) {
    const auto before = playerFile();
    const std::string title = "Trade Player";
    // `doubleClickRow` addresses the list by the form's class name, `Trade`, not by its title.
    auto doubleClick = [](int row) { doubleClickRow("Trade", "lstTrade", row); };
    run([&] {
        click(Menu, "Trade Player");
        auto trade = waitUnblocked(title);
        const auto& lines = control(trade, "lstTrade").items;
        // The quarterback list has 24 lines: three per team for eight teams, so row 5 is team 2's
        // QB3.
        ASSERT_EQ(lines.size(), 24u);
        EXPECT_EQ(lines[5],
                  "T2   F2s3 L2s3               3   3 1 2 3  4 5 .  1 2  3 4 5  . 1  2 3");
        // Rows 0 and 1 are both team 1 players, so the trade must be refused.
        doubleClick(0);
        doubleClick(1);
        click(title, "Make Trade");
        answer("You must select 2 different players from 2 different teams!", "OK");

        // Switching the position reloads the list with fullbacks (slot 4 is FB1) and clears both
        // boxes.
        select(title, "optPosition", 1);  // fullbacks: the boxes empty
        trade = waitUnblocked(title, "T1   F1s4 L1s4");
        EXPECT_EQ(control(trade, "txtTrade_0").text, "");
        select(title, "optPosition", 0);
        trade = waitUnblocked(title, "T1   F1s1 L1s1");
        doubleClick(0);
        doubleClick(5);
        trade = waitUnblocked(title);
        // Each box holds the first 25 characters of the chosen line.
        EXPECT_EQ(control(trade, "txtTrade_0").text, "T1   F1s1 L1s1           ");
        EXPECT_EQ(control(trade, "txtTrade_1").text, "T2   F2s3 L2s3           ");
        click(title, "Make Trade");
        // The question's player lines in fixed pitch, so their columns line up.
        bool fixedPitch = false;
        // Inspects the live question box's labels to check that the player lines use
        // `ui::fixedFont`.
        onWindow("MsgBox", [&](QWidget& box) {
            for (QLabel* l : box.findChildren<QLabel*>())
                if (l->text().contains("T2   F2s3 L2s3")) fixedPitch = l->font() == ui::fixedFont();
        });
        EXPECT_TRUE(fixedPitch);
        answer("Do you wish to make this trade?", "No");
        answer("Trade cancelled!", "OK");
        // After No, the test waits until the first box is cleared before picking the same two rows
        // again.
        waitUntil(title,
                  [](const au::Window& w) { return findNamed(w, "txtTrade_0")->text.empty(); });
        doubleClick(0);
        doubleClick(5);
        click(title, "Make Trade");
        answer("Do you wish to make this trade?", "Yes");
        answer("Trade accepted!", "OK");
        // The team code stays with the list row while the player moves, so row 0 now shows team
        // 2's former QB3 under T1.
        trade = waitUnblocked(title, "T1   F2s3 L2s3");
        EXPECT_EQ(control(trade, "lstTrade").items.at(0).substr(0, 25),
                  "T1   F2s3 L2s3           ");
        EXPECT_EQ(control(trade, "txtTrade_0").text, "");
        click(title, "Exit");
        click(Menu, "Exit");
    });
    const auto after = playerFile();
    ASSERT_EQ(after.size(), before.size());
    for (size_t r = 0; r < after.size(); ++r) {
        // Team 1 QB1 is record 1 and team 2 QB3 is record 53, which are 0-based indices 0 and 52.
        const size_t source = r == 0 ? 52 : r == 52 ? 0 : r;  // team 1 QB1 and team 2 QB3
        ASSERT_EQ(after[r].bytes, before[source].bytes) << "record " << r + 1;
    }
}

// The years slider stops at 30 and the rating sliders at 5, so the stored 33 and 7 appear only in
// the labels.
TEST(RatingsWindow, ShowsValuesBeyondTheSlidersAsStoredAndKeepsThemUnlessEdited) {
    program();
    leaguefiles::PlayerRecord player = samplePlayer(1, 5);
    player.setYears(33);
    player.setRatingsText("7x3450123450123Z");
    const leaguefiles::PlayerRecord stored = player;
    const auto shown = [](QWidget& form, const QString& name) {
        return std::pair(form.findChild<QLabel*>(QStringLiteral("lbl") + name)->text(),
                         form.findChild<QSlider*>(QStringLiteral("sld") + name)->value());
    };
    {
        rosterdesk::Changrat form(player);
        EXPECT_EQ(shown(form, "Years"), std::pair(QStringLiteral("33"), 30));
        EXPECT_EQ(shown(form, "Rating_0"), std::pair(QStringLiteral("7"), 5));
        form.reject();
    }
    // Rejecting an unedited form leaves every byte of the record as it was.
    EXPECT_EQ(player.bytes, stored.bytes);  // opened and closed: nothing changed
    {
        rosterdesk::Changrat form(player);
        form.findChild<QSlider*>(QStringLiteral("sldRating_1"))->setValue(4);
        EXPECT_EQ(shown(form, "Rating_1"), std::pair(QStringLiteral("4"), 4));
        form.reject();
    }
    EXPECT_EQ(player.years(), 33);
    // After only rating 1 was moved, the whole text is rewritten: 7 is kept, x becomes 4 and the
    // sixteenth character Z becomes a space, while years stays 33.
    EXPECT_EQ(player.ratingsText(), "743450123450123 ");
}

}  // namespace
