/*
 * Menu commands that run a modal flow and then return to the menu. Each catches FileError and
 * shows its text in an OK box titled "KRO", so a file failure never escapes to the menu.
 * selectLeague writes the pointer only when chosenLeague gives a name, and editLeague writes back
 * through saveLeagueEdit only when the form was not cancelled. createNewLeague asks for settings,
 * name, two questions and the team placement, in that order, before createLeague writes anything.
 */
#include "commissioner/commands.h"

#include <QString>
#include <array>

#include "commissioner/league_creation.h"
#include "commissioner/league_selection.h"
#include "commissioner/league_settings.h"
#include "commissioner/name_dialog.h"
#include "commissioner/select_window.h"
#include "commissioner/settings_window.h"
#include "commissioner/team_screen.h"
#include "leaguefiles/error.h"
#include "leaguefiles/league_dir.h"
#include "leaguefiles/templates.h"
#include "ui/message_box.h"

namespace commissioner {
namespace {

void tell(const std::string& text) {
    ui::messageBox(QString::fromStdString(text), ui::Buttons::Ok, QStringLiteral("KRO"));
}

// True only when the answer is Yes; the answer to each question is a separate flag in the request.
bool yes(const char* question) {
    return ui::messageBox(QString::fromUtf8(question), ui::Buttons::YesNo, QStringLiteral("KRO"),
                          ui::Icon::Question, 2) == ui::Answer::Yes;
}

}  // namespace

void selectLeague(const std::filesystem::path& dir) {
    try {
        // The current name is upper-cased for the select window, and chosenLeague compares against
        // it without case.
        const std::string old = upper(leaguefiles::readLeagueName(dir));
        const QString result = runSelectWindow(dir, QString::fromStdString(old));
        if (const auto name = chosenLeague(result.toStdString(), old))
            leaguefiles::writeLeagueName(dir, *name);
    } catch (const leaguefiles::FileError& e) {
        tell(e.what());
    }
}

void editLeague(const std::filesystem::path& dir) {
    try {
        const std::string name = leaguefiles::readLeagueName(dir);
        const auto file = leaguefiles::leagueFilePath(dir, name, "lge");
        const leaguefiles::League league = leaguefiles::readLeague(file);
        const auto form = settingsForEdit(league);
        // A league file whose team count matches no known size gives no form. That case is
        // reported like any other file error.
        if (!form) throw leaguefiles::FileError("League file holds no league size", file);
        const auto edited =
            runSettingsForm(QStringLiteral("Edit the Default League"), *form, league);
        if (edited) saveLeagueEdit(dir, file, *edited);
    } catch (const leaguefiles::FileError& e) {
        tell(e.what());
    }
}

void createNewLeague(const std::filesystem::path& dir, leaguefiles::Random& rng) {
    NewLeague request;
    const auto league = runSettingsForm(QStringLiteral("Create A New League"), LeagueSettings{});
    // The name dialog runs only when settings were accepted. A cancel at either step shows
    // CancelledMessage, and nothing has been written.
    const auto name = league ? runNameDialog(dir) : std::nullopt;
    if (!league || !name) {
        tell(std::string(CancelledMessage));
        return;
    }
    request.league = *league;
    request.name = name->name;
    request.overwrite = name->overwrite;
    request.rename = yes("Do you want to rename all the players and randomize their ratings?");
    request.resetYears = yes("Do you want to reset all the players years to zero?");
    try {
        // The labels need the team templates; without them nothing can be created.
        const auto templates = leaguefiles::resolve(dir, leaguefiles::TeamTemplatesFile);
        std::array<std::string, 32> labels;
        // Labels come from the team templates numbered 1 to TemplateTeams; a missing or damaged
        // template file throws before the team screen opens.
        for (int g = 1; g <= leaguefiles::TemplateTeams; ++g)
            labels[g - 1] = teamLabel(leaguefiles::readTemplateTeam(templates, g));
        request.placement = runTeamScreen(request.league, labels);
        createLeague(dir, request, rng);
    } catch (const leaguefiles::FileError& e) {
        // "\r" breaks lines in the box text. The wording relies on createLeague leaving the
        // directory and active league as they were when it throws.
        tell("League " + request.name + " was not created:\r" + e.what() +
             "\rThe league files and the active league are as they were.");
        return;
    }
    tell(createdMessage(request.name));
}

}  // namespace commissioner
