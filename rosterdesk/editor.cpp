/*
 * Runs the editor's main loop: it opens the league store and reads the teams, then repeats the
 * menu until Exit and hands each command to Editor. Editor holds the store and the teams as last
 * read. Every team command first goes through chooseTeam, which rereads the teams, and each window
 * works on copies that it writes back through the store. A FileError from a command is shown and
 * the menu returns; a FileError at start-up ends the program with 1. On Exit the program starts
 * lobby.exe.
 */
#include "rosterdesk/editor.h"

#include <QStringList>

#include "leaguefiles/depth_chart.h"
#include "leaguefiles/error.h"
#include "leaguefiles/league_dir.h"
#include "rosterdesk/button_menu.h"
#include "rosterdesk/depth_chart_window.h"
#include "rosterdesk/league_store.h"
#include "rosterdesk/qt_text.h"
#include "rosterdesk/roster_window.h"
#include "rosterdesk/save_question.h"
#include "rosterdesk/select_players.h"
#include "rosterdesk/select_team.h"
#include "rosterdesk/team_data_window.h"
#include "rosterdesk/team_order.h"
#include "rosterdesk/trade_window.h"
#include "ui/launcher.h"
#include "ui/modal_form.h"

namespace rosterdesk {

namespace {

// The values follow the order of menuButtons, because the index that menu.ask returns is passed to
// run as the command.
enum Command { EditTeamData, EditDepthChart, EditPlayerData, PrintRoster, TradePlayer, Exit };

const QStringList menuButtons = {"Edit Team Data", "Edit Depth Chart", "Edit Player Data",
                                 "Print Roster",   "Trade Player",     "Exit"};

// The first fifteen follow the order of slotGroups, because a button's index picks the group in
// editPlayerData; Exit is last.
const QStringList positionButtons = {
    "Quarterbacks", "Fullbacks",        "Halfbacks",         "Wide Receivers", "Tight Ends",
    "Centers",      "Offensive Guards", "Offensive Tackles", "Defensive Ends", "Defensive Tackles",
    "Linebackers",  "Cornerbacks",      "Safeties",          "Kicker",         "Punter",
    "Exit"};

struct Editor {
    LeagueStore store;
    std::vector<leaguefiles::TeamRecord> teams;

    // The chooser over the teams as last read; the teams are read again afterwards.
    int chooseTeam() {
        std::vector<std::string> names;
        for (const leaguefiles::TeamRecord& t : teams) names.push_back(teamDisplayName(t));
        const int team = selectTeam(names, teamOrder(names));
        // The teams are reread after the chooser, so the next command sees the team records as
        // they are now and not as they were before the chooser opened.
        teams = store.readTeams();
        return team;
    }

    void editTeamData(int team) {
        // The callback runs on each save: it writes the form's record and rereads the teams, so
        // teams stays in step with the file.
        Editteam form(teams[team - 1], [&](const leaguefiles::TeamRecord& edited) {
            store.writeTeam(team, edited);
            teams = store.readTeams();
        });
        ui::showModal(form);
    }

    void editDepthChart(int team) {
        std::vector<leaguefiles::PlayerRecord> players = store.readTeamPlayers(team);
        // asRead keeps the state the edits started from. After each save it becomes the written
        // state, so a later save merges against what was last written.
        std::vector<leaguefiles::PlayerRecord> asRead = players;
        DepthChartWindow window(players, [&] {
            store.writeTeamPlayers(team, asRead, players);
            asRead = players;
        });
        ui::showModal(window);
    }

    void editPlayerData(int team) {
        std::vector<leaguefiles::PlayerRecord> players = store.readTeamPlayers(team);
        std::vector<leaguefiles::PlayerRecord> asRead = players;
        ButtonMenu menu(QStringLiteral("Editplyr"), QStringLiteral("Edit Players"),
                        positionButtons);
        // Exit is the index of the last button.
        const int exit = int(positionButtons.size()) - 1;
        for (;;) {
            const int button = menu.ask();
            if (button == exit) {
                // The method returns only when closeWithSaveQuestion returns true; otherwise the
                // menu is asked again with the edits kept in players.
                if (closeWithSaveQuestion([&] {
                        store.writeTeamPlayers(team, asRead, players);
                        asRead = players;
                    }))
                    return;
                continue;
            }
            const leaguefiles::SlotGroup& group = leaguefiles::slotGroups()[button];
            // The list edits players in place; nothing is written until Exit.
            SelectPlayers list(players, group.first, group.count);
            ui::showModal(list);
        }
    }

    void printRoster(int team) {
        const std::vector<leaguefiles::PlayerRecord> players = store.readTeamPlayers(team);
        const leaguefiles::TeamRecord& record = teams[team - 1];
        Choosetm window(fromFile(record.nickname()) + QStringLiteral(" Roster"), players,
                        store.league.season,
                        QString::fromStdString(store.defaultRosterFile(record).string()));
        ui::showModal(window);
    }

    void tradePlayer() {
        TradeWindow window(store, teams);
        ui::showModal(window);
    }

    void run(int command) {
        // A trade needs no team chosen up front.
        if (command == TradePlayer) return tradePlayer();
        const int team = chooseTeam();
        // A team number of 0 ends the command without opening any window.
        if (team == 0) return;
        switch (command) {
            case EditTeamData:
                return editTeamData(team);
            case EditDepthChart:
                return editDepthChart(team);
            case EditPlayerData:
                return editPlayerData(team);
            case PrintRoster:
                return printRoster(team);
        }
    }
};

}  // namespace

int runEditor() {
    Editor editor;
    try {
        editor.store = LeagueStore::open(leaguefiles::leagueDirectory());
        editor.teams = editor.store.readTeams();
    } catch (const leaguefiles::FileError& e) {
        showFailure(e.what());
        return 1;
    }
    ButtonMenu menu(QStringLiteral("Editmenu"), QStringLiteral("Edit Teams Or Players"),
                    menuButtons);
    // Each command's FileError is shown and the loop goes on, so one failed read or write does not
    // end the program.
    for (int command; (command = menu.ask()) != Exit;) {
        try {
            editor.run(command);
        } catch (const leaguefiles::FileError& e) {
            showFailure(e.what());
        }
    }
    ui::startProgram(QStringLiteral("lobby.exe"));
    return 0;
}

}  // namespace rosterdesk
