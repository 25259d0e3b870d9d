/*
 * Runs the statistics viewer: the league chooser, then a main-menu loop that opens each report or
 * standings window modally and returns to the menu. A Session holds the opened league and the last
 * print file. Each display first sets the print dialog's default to the report's own file, then
 * reads back ui::printFile() when the window closes. Every menu and chooser sits in its own scope,
 * so it is gone before the next window appears. The run ends by starting lobby.exe on Exit or a
 * closed chooser, or retire.exe after New Season.
 */
#include "tally/viewer.h"

#include <QStringList>

#include "leaguefiles/cp1252.h"
#include "tally/leaders.h"
#include "tally/league_choice_window.h"
#include "tally/league_totals.h"
#include "tally/menu_window.h"
#include "tally/report_window.h"
#include "tally/season_close.h"
#include "tally/standings_report.h"
#include "tally/standings_window.h"
#include "tally/team_report.h"
#include "ui/launcher.h"
#include "ui/message_box.h"
#include "ui/modal_form.h"
#include "ui/print_dialog.h"

namespace tally {

namespace {

// League files hold Windows-1252 text, which is converted to UTF-8 before Qt takes it.
QString fromFile(const std::string& text) {
    return QString::fromStdString(leaguefiles::cp1252ToUtf8(text));
}

QStringList toList(const std::vector<std::string>& lines) {
    QStringList out;
    for (const std::string& line : lines) out.append(fromFile(line));
    return out;
}

struct Session {
    tally::LeagueView view;
    QString lastPrintFile;

    // The report window for one report; the print dialog offers its file.
    void show(const tally::Report& report) {
        ui::setPrintFile(fromFile(report.printFile));
        lastPrintFile = fromFile(report.printFile);
        // The warning comes before the window, which still opens afterwards.
        if (report.noStats)
            ui::messageBox(QStringLiteral("No teams have any stats!"), ui::Buttons::Ok,
                           QStringLiteral("KRO"));
        Choosetm window;
        window.showReport(fromFile(report.caption), toList(report.lines), view.header.season,
                          lastPrintFile);
        lastPrintFile = ui::printFile();
    }

    void standings() {
        tally::StandingsTable table = tally::readStandings(view);
        const QString file = fromFile(tally::standingsPrintFile(view));
        ui::setPrintFile(file);
        lastPrintFile = file;
        // The print lines are built here from the same table the window shows.
        Winloss window(fromFile(view.base), table,
                       tally::standingsPrintLines(table, view.header.teamsPerDivision),
                       lastPrintFile);
        ui::showModal(window);
        lastPrintFile = ui::printFile();
    }

    void teamStats() {
        auto full = tally::fullNames(tally::readTeams(view));
        std::vector<int> order = tally::chooserOrder(full);
        QStringList names;
        for (int t : order) names.append(fromFile(full[static_cast<std::size_t>(t)]));
        // Item 0 is the CANCEL entry, so the chosen team is order[item - 1].
        int item = 0;
        {
            Choosetm chooser;
            item = chooser.chooseTeam(names);
        }
        // loadNames gets freshly read teams even on cancel, and before any report is built.
        tally::loadNames(view, tally::readTeams(view));
        if (item > 0) show(tally::teamReport(view, order[static_cast<std::size_t>(item) - 1]));
    }

    void leadersMenu() {
        for (;;) {
            Basemenu menu(QStringLiteral("Show League Leaders"), leadersMenuButtons());
            // A fresh menu is built on each pass, and the pressed button's number selects the
            // leaders category.
            int button = menu.ask(ExitLeaders);
            if (button == ExitLeaders) return;
            show(tally::leaders(view, button));
        }
    }

    void newSeason() {
        ui::messageBox(QStringLiteral("Saving Season Records"), ui::Buttons::Ok,
                       QStringLiteral("KRO"));
        // Names are loaded before the season is closed. The archived message follows closeSeason,
        // and retire starts last.
        tally::loadNames(view, tally::readTeams(view));
        tally::closeSeason(view);
        ui::messageBox(fromFile(tally::archivedMessage(view)), ui::Buttons::Ok,
                       QStringLiteral("KRO"));
        ui::startProgram(QStringLiteral("retire.exe"));
    }
};

}  // namespace

void runViewer() {
    LeagueChoice choice;
    {
        FrmArchiveOrCurrent chooser;
        choice = chooser.choose();
    }
    if (choice.closed) {
        ui::startProgram(QStringLiteral("lobby.exe"));
        return;
    }
    Session session{tally::openLeague(choice.dir, choice.base, choice.archived), {}};

    for (;;) {
        int button = ExitViewer;
        {
            Basemenu menu(QStringLiteral("Look At Statistics"), mainMenuButtons());
            // The button is enabled only when newSeasonAllowed accepts the league. The tests find
            // it off for a season under way and for an archived season.
            menu.setButtonEnabled(NewSeason, tally::newSeasonAllowed(session.view));
            button = menu.ask(ExitViewer);
        }
        switch (button) {
            case ShowStandings:
                session.standings();
                break;
            case ShowTeamStats:
                session.teamStats();
                break;
            case ShowOffTotals:
                session.show(tally::leagueTotals(session.view, tally::Side::Offence));
                break;
            case ShowDefTotals:
                session.show(tally::leagueTotals(session.view, tally::Side::Defence));
                break;
            case ShowLeaders:
                session.leadersMenu();
                break;
            case ShowEntireLeague:
                session.show(tally::entireLeague(session.view));
                break;
            // Returns without starting lobby.exe, since newSeason has already started retire.exe.
            case NewSeason:
                session.newSeason();
                return;
            // Exit and any other button end the run by starting the lobby.
            default:
                ui::startProgram(QStringLiteral("lobby.exe"));
                return;
        }
    }
}

}  // namespace tally
