// commissioner: selects the active league, edits it and creates new leagues.
#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "commissioner/commands.h"
#include "leaguefiles/league_dir.h"
#include "ui/launcher.h"
#include "ui/modal_form.h"
#include "ui/program.h"

namespace {

// The menu buttons in order. A button's index is the command number main switches on, so
// reordering the captions changes which command each button runs.
constexpr std::array<const char*, 4> MenuCaptions{
    "&Select New Default League", "&Edit the Default League", "Create a &New League", "E&xit"};
// Index of "E&xit". It is also returned when the menu is closed without pressing a button, so
// closing the window acts as Exit.
constexpr int ExitChoice = 3;

// Shows the menu until a button is pressed; its index, or Exit when the menu is closed.
int menuChoice() {
    QDialog menu;
    menu.setObjectName(QStringLiteral("frmCommissioner"));
    menu.setWindowTitle(QStringLiteral("Commissioner"));
    auto* column = new QVBoxLayout(&menu);
    column->setContentsMargins(24, 24, 24, 24);
    for (size_t i = 0; i < MenuCaptions.size(); ++i) {
        auto* button = new QPushButton(QString::fromUtf8(MenuCaptions[i]), &menu);
        button->setObjectName(QStringLiteral("Command1_%1").arg(i));
        button->setMinimumSize(280, 36);
        column->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, &menu,
                         [&menu, i] { menu.done(static_cast<int>(i) + 1); });
    }
    const int result = ui::showModal(menu);
    // Undoes the shift, so results 1..4 become 0..3. Any result below 1, such as a closed menu,
    // maps to ExitChoice.
    return result >= 1 ? result - 1 : ExitChoice;
}

}  // namespace

int main(int argc, char** argv) {
    ui::Program program(argc, argv, "commissioner");
    // One clock-seeded random source is shared by every league created during this run.
    leaguefiles::Random rng = leaguefiles::Random::fromClock();
    const auto dir = leaguefiles::leagueDirectory();
    for (;;) {
        // A fresh menu dialog is built on every pass. Only the default branch leaves the loop.
        switch (menuChoice()) {
            case 0:
                commissioner::selectLeague(dir);
                break;
            case 1:
                commissioner::editLeague(dir);
                break;
            case 2:
                commissioner::createNewLeague(dir, rng);
                break;
            default:
                // The lobby program is started before the commissioner returns.
                ui::startProgram(QStringLiteral("lobby.exe"));
                return 0;
        }
    }
}
