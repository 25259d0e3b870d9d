// The commissioner as a user drives it, through window automation.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "commissioner/league_creation.h"
#include "commissioner/tests/template_fixture.h"
#include "leaguefiles/league_file.h"
#include "leaguefiles/player_record.h"
#include "leaguefiles/record_file.h"
#include "ui/automation_client.h"
#include "ui/tests/patience.h"
#include "ui/tests/process_support.h"
#include "ui/tests/test_support.h"

namespace fs = std::filesystem;
namespace au = ui::automation;

namespace {

// Timeout in milliseconds for every wait in these tests.
constexpr int Wait = uitest::PatienceMs;

class CommissionerWindows : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::usePrivateRuntimeDir();
        uitest::copyPrograms(VELTRAN_BIN_DIR, programs.path, {"commissioner"});
        uitest::writeStandIn(programs.path, "lobby");
        fixture::writeTemplates(league.path);
    }
    // Kills every program the test started, so a failed test leaves no window behind.
    void TearDown() override { uitest::killStartedPrograms(); }

    // A league made by the creation code, made active.
    void makeLeague(const std::string& name, int teams) {
        commissioner::NewLeague r;
        r.league.teams = teams;
        r.name = name;
        // A fixed seed, unlike the clock seed the program uses, so the prepared league is the same
        // on every run.
        leaguefiles::Random rng(1);
        commissioner::createLeague(league.path, r, rng);
    }

    au::Window menu() {
        // On a timeout the failure is recorded and an empty window returned, so the caller's next
        // action fails instead of the test stopping here.
        auto w = au::waitForWindow("Commissioner", Wait, "form");
        EXPECT_TRUE(w);
        return w.value_or(au::Window{});
    }
    void start() {
        commissioner = std::make_unique<uitest::Child>(programs.path / "commissioner", league.path);
        // Waits for the menu so every test starts from a shown window.
        menu();
    }
    // A form with this title, waiting until pred holds for it.
    au::Window form(const std::string& title,
                    const std::function<bool(const au::Window&)>& pred = {}) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(Wait);
        while (std::chrono::steady_clock::now() < deadline) {
            auto w = au::findWindow(title, "form");
            // A window marked blocked is skipped. pred lets a caller wait for a change the program
            // makes after an action, not just for the window itself.
            if (w && !w->blocked && (!pred || pred(*w))) return *w;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ADD_FAILURE() << "no window " << title;
        return {};
    }
    // The message box now open: its text must hold `text`; answered with `button`.
    void answer(const std::string& text, const std::string& button) {
        // The program's message boxes carry the title KRO.
        const auto box = au::waitForWindow("KRO", Wait, "dialog");
        ASSERT_TRUE(box) << "no message box for " << text;
        const au::Control* label = au::findControl(*box, "qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        EXPECT_NE(label->text.find(text), std::string::npos) << label->text;
        ASSERT_TRUE(au::click(*box, button).ok);
        // Waiting for the box to close keeps the next lookup from meeting it or a form it still
        // blocks.
        ASSERT_TRUE(waitGone(box->id));
    }
    bool waitGone(const std::string& id) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(Wait);
        while (std::chrono::steady_clock::now() < deadline) {
            bool found = false;
            // The window counts as gone only when no listed window has its id.
            for (const au::Window& w : au::listWindows()) found = found || w.id == id;
            if (!found) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    static const au::Control& control(const au::Window& w, const std::string& name) {
        // For a missing name, the failure is recorded and a static empty control is returned, so
        // the caller's reads give default values.
        static const au::Control none;
        const au::Control* c = au::findControl(w, name);
        EXPECT_NE(c, nullptr) << name;
        return c ? *c : none;
    }

    uitest::TempDir programs, league;
    std::unique_ptr<uitest::Child> commissioner;
};

TEST_F(CommissionerWindows, SettingsFormFollowsTheTeamCount) {
    start();
    ASSERT_TRUE(au::click(menu(), "Create a New League").ok);
    auto settings = form("Create A New League");
    EXPECT_EQ(settings.name, "Changlge");
    EXPECT_EQ(control(settings, "txtTitle").text, "New League");
    EXPECT_TRUE(control(settings, "optTeams_0").checked);
    ASSERT_TRUE(au::setText(settings, "txtDivision_1", "Comet").ok);
    ASSERT_TRUE(au::select(settings, "optTeams", 1).ok);  // 16 teams
    // Looked up again until box 3 is enabled, since the program applies the size change after the
    // click.
    settings = form("Create A New League", [](const au::Window& w) {
        return au::findControl(w, "txtDivision_3")->enabled;
    });
    for (int i = 0; i < 8; ++i) {
        const au::Control& box = control(settings, "txtDivision_" + std::to_string(i));
        // Sixteen teams enable boxes 0..3. The other four are disabled and show "no name".
        EXPECT_EQ(box.enabled, i < 4) << i;
        if (i >= 4) {
            EXPECT_EQ(box.text, "no name") << i;
        }
    }
    EXPECT_EQ(control(settings, "txtDivision_0").text, "Nebula");
    EXPECT_EQ(control(settings, "txtDivision_1").text, "Comet");  // typed names stay
    ASSERT_TRUE(au::click(settings, "Cancel").ok);
    // A cancelled creation is reported in a box before the menu returns.
    answer("League Creation Cancelled!", "OK");
    ASSERT_TRUE(au::click(menu(), "Exit").ok);
    EXPECT_TRUE(commissioner->waitForExit(Wait));
    EXPECT_FALSE(uitest::standInRan(league.path, "lobby", Wait).empty());
    EXPECT_FALSE(fs::exists(league.path / "league.id1"));
}

TEST_F(CommissionerWindows, EditingWritesNoNameBeyondTheDivisions) {
    makeLeague("SIXTEEN", 16);
    leaguefiles::League stored = leaguefiles::readLeague(league.path / "SIXTEEN.lge");
    // A state, a season and names in boxes 5..8 that creation would not give, to check which
    // fields an edit keeps.
    stored.state = 2;
    stored.season = 3;
    stored.divisionNames = {"A", "B", "C", "D", "old5", "old6", "old7", "old8"};
    leaguefiles::writeLeagueCommaForm(league.path / "SIXTEEN.lge", stored);
    start();
    ASSERT_TRUE(au::click(menu(), "Edit the Default League").ok);
    const auto settings = form("Edit the Default League");
    // An existing league's size is locked: all five options are disabled, and 16 is checked.
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(control(settings, "optTeams_" + std::to_string(i)).enabled);
    EXPECT_TRUE(control(settings, "optTeams_1").checked);
    // Only the first four names, one per division, come from the file. The rest show "no name".
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(control(settings, "txtDivision_" + std::to_string(i)).text,
                  i < 4 ? stored.divisionNames[i] : "no name");
    ASSERT_TRUE(au::setText(settings, "txtTitle", "Edited League").ok);
    ASSERT_TRUE(au::setText(settings, "txtDivision_2", "Comet").ok);
    ASSERT_TRUE(au::click(settings, "Save").ok);
    menu();
    // The file is read back after the menu returns, once the program has written it.
    const leaguefiles::League edited = leaguefiles::readLeague(league.path / "SIXTEEN.lge");
    EXPECT_EQ(edited.title, "Edited League");
    // State and season come through the edit unchanged.
    EXPECT_EQ(edited.state, 2);
    EXPECT_EQ(edited.season, 3);
    EXPECT_EQ(edited.teams, 16);
    EXPECT_EQ(edited.divisionNames, (std::array<std::string, 8>{"A", "B", "Comet", "D", "no name",
                                                                "no name", "no name", "no name"}));
    // Cancelling leaves the file as it is.
    const std::string before = fixture::readText(league.path / "SIXTEEN.lge");
    ASSERT_TRUE(au::click(menu(), "Edit the Default League").ok);
    ASSERT_TRUE(au::click(form("Edit the Default League"), "Cancel").ok);
    menu();
    EXPECT_EQ(fixture::readText(league.path / "SIXTEEN.lge"), before);
}

TEST_F(CommissionerWindows, SelectionWritesThePointerOnlyForAnotherLeague) {
    makeLeague("A", 8);
    makeLeague("B", 8);
    // The pointer names A in lower case.
    fixture::writeText(league.path / "league.id1", "a\r\n");
    start();
    // Choosing A, already current, leaves the lower-case pointer alone. Choosing B rewrites it.
    for (const auto& [file, pointer] : {std::pair{"A.lge", "a\r\n"}, std::pair{"B.lge", "B\r\n"}}) {
        ASSERT_TRUE(au::click(menu(), "Select New Default League").ok);
        auto select = form("Select A League");
        // Both passes open with A current, because the first pass does not change the pointer.
        EXPECT_EQ(control(select, "lblCurrent").text, "A");
        const auto& items = control(select, "lstLeagues").items;
        const auto at = std::find(items.begin(), items.end(), file);
        ASSERT_NE(at, items.end()) << file;
        // Selects by the entry's index, so the list order is not assumed.
        ASSERT_TRUE(au::select(select, "lstLeagues", static_cast<int>(at - items.begin())).ok);
        select = form("Select A League", [&](const au::Window& w) {
            return au::findControl(w, "lblCurrent")->text == file;
        });
        ASSERT_TRUE(au::click(select, "OK").ok);
        menu();
        EXPECT_EQ(fixture::readText(league.path / "league.id1"), pointer) << file;
    }
}

TEST_F(CommissionerWindows, CreatingALeagueThroughTheWindows) {
    start();
    ASSERT_TRUE(au::click(menu(), "Create a New League").ok);
    ASSERT_TRUE(au::click(form("Create A New League"), "Save").ok);
    auto name = form("Save New League");
    // "a/b" is refused as an illegal name, and the field is emptied for another try.
    ASSERT_TRUE(au::setText(name, "txtSaveAs", "a/b").ok);
    ASSERT_TRUE(au::click(name, "OK").ok);
    answer("ILLEGAL NAME:", "OK");
    name = form("Save New League");
    EXPECT_EQ(control(name, "txtSaveAs").text, "");
    // Accepted, and the league created from it is named TINY, as the success message shows.
    ASSERT_TRUE(au::setText(name, "txtSaveAs", "tiny.league").ok);
    ASSERT_TRUE(au::click(name, "OK").ok);
    // The creation code asks whether to rename the players (answered No) and whether to reset
    // their years (answered Yes). The years are checked below.
    answer("rename all the players", "No");
    answer("reset all the players years", "Yes");
    const auto teams = form("Select Teams (Drag And Drop)");
    EXPECT_EQ(teams.name, "Newlge");
    // A label pads the city to 15 characters and adds one blank, so its first 16 characters are
    // checked.
    EXPECT_EQ(control(teams, "lblTeam_0").text.substr(0, 16), "City1           ");
    // The second division keeps its default name.
    EXPECT_EQ(control(teams, "lblDivision_1").text, "Astral");
    // Eight teams leave 24 places unassigned, so the heading shows.
    EXPECT_TRUE(control(teams, "lblUnassigned").visible);
    ASSERT_TRUE(au::click(teams, "Exit").ok);
    answer("League called TINY created successfully!", "OK");
    menu();
    // The new league became the active one.
    EXPECT_EQ(leaguefiles::readLeagueName(league.path), "TINY");
    EXPECT_EQ(leaguefiles::readLeague(league.path / "TINY.lge").teams, 8);
    for (const auto& p : leaguefiles::readAll<leaguefiles::PlayerRecord>(league.path / "TINY.pla"))
        ASSERT_EQ(p.years(), 0);

    // The same name again: refusing to overwrite keeps the dialog, then cancel.
    const std::string before = fixture::readText(league.path / "TINY.pla");
    ASSERT_TRUE(au::click(menu(), "Create a New League").ok);
    ASSERT_TRUE(au::click(form("Create A New League"), "Save").ok);
    name = form("Save New League");
    // Only league files are listed, not the league's other files.
    EXPECT_EQ(control(name, "lstLeagues").items, std::vector<std::string>{"TINY.lge"});
    ASSERT_TRUE(au::setText(name, "txtSaveAs", "Tiny").ok);
    // "Tiny" names the existing league TINY, so the overwrite question follows.
    ASSERT_TRUE(au::click(name, "OK").ok);
    answer("File Exists.  Overwrite (Y/N)?", "No");
    ASSERT_TRUE(au::click(form("Save New League"), "Cancel").ok);
    answer("League Creation Cancelled!", "OK");
    menu();
    // Refusing and then cancelling leaves the existing league's files untouched.
    EXPECT_EQ(fixture::readText(league.path / "TINY.pla"), before);
}

TEST_F(CommissionerWindows, AFailedCreationIsReportedAndChangesNothing) {
    makeLeague("OLD", 8);
    // With this file gone, the 16-team creation below fails.
    fs::remove(league.path / "s1t16.sea");
    start();
    ASSERT_TRUE(au::click(menu(), "Create a New League").ok);
    auto settings = form("Create A New League");
    ASSERT_TRUE(au::select(settings, "optTeams", 1).ok);
    // Waits until the option shows as checked before pressing Save.
    form("Create A New League",
         [](const au::Window& w) { return au::findControl(w, "optTeams_1")->checked; });
    ASSERT_TRUE(au::click(settings, "Save").ok);
    auto name = form("Save New League");
    ASSERT_TRUE(au::setText(name, "txtSaveAs", "broken").ok);
    ASSERT_TRUE(au::click(name, "OK").ok);
    answer("rename", "No");
    answer("reset", "No");
    ASSERT_TRUE(au::click(form("Select Teams (Drag And Drop)"), "Exit").ok);
    answer("League BROKEN was not created", "OK");
    menu();
    // The failed creation leaves OLD active and writes no file for BROKEN.
    EXPECT_EQ(leaguefiles::readLeagueName(league.path), "OLD");
    EXPECT_FALSE(fs::exists(league.path / "BROKEN.lge"));
}

TEST_F(CommissionerWindows, WithoutALeagueEditAndSelectReportTheMissingFile) {
    start();
    for (const char* command : {"Edit the Default League", "Select New Default League"}) {
        ASSERT_TRUE(au::click(menu(), command).ok);
        // With no pointer file, both commands report the missing league.id1 in a box, and neither
        // creates it.
        answer("league.id1", "OK");
    }
    EXPECT_FALSE(fs::exists(league.path / "league.id1"));
    ASSERT_TRUE(au::click(menu(), "Exit").ok);
    EXPECT_TRUE(commissioner->waitForExit(Wait));
}

}  // namespace
