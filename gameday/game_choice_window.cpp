/*
 * Runs the two modal choosers that yield a season::GameChoice. pickLeagueGame shows one flat
 * button per game slot of a week, fills them from display.view, and lets the user pick a slot,
 * take the next game, or step through weeks; the season functions change display, and the
 * redisplay lambda copies it back into the widgets. pickExhibition lists the teams in
 * exhibitionOrder in two combo boxes and hands the chosen team indexes to season::exhibitionGame.
 * Both return nothing when cancelled.
 */
#include "gameday/game_choice_window.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gameday/qtext.h"
#include "ui/fixed_list.h"
#include "ui/modal_form.h"
#include "ui/program.h"

namespace gameday {
namespace {

QPushButton* addButton(QDialog& form, QLayout* layout, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, &form);
    b->setObjectName(QString::fromLatin1(name));
    layout->addWidget(b);
    return b;
}

}  // namespace

std::optional<season::GameChoice> pickLeagueGame(season::SeasonLeague& lg,
                                                 season::WeekDisplay& display,
                                                 const season::ShowMessage& show,
                                                 leaguefiles::Random& random) {
    QDialog form(ui::backgroundWindow());
    form.setObjectName(QStringLiteral("Pickteam"));
    form.setWindowIcon(ui::suiteIcon());
    form.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(&form);
    auto* heading = new QLabel(&form);
    heading->setObjectName(QStringLiteral("Label1_0"));
    heading->setFont(ui::fixedFont(10));
    layout->addWidget(heading);
    std::vector<QPushButton*> lines;
    // One line per possible game of a week: with 28 teams, 14 lines named Label1_1 to Label1_14,
    // while Label1_0 is the heading. An odd team count drops the remainder.
    const int slotCount = lg.league.teams / 2;
    std::optional<season::GameChoice> chosen;
    for (int g = 1; g <= slotCount; ++g) {
        const std::string name = "Label1_" + std::to_string(g);
        QPushButton* line = addButton(form, layout, name.c_str(), {});
        line->setFlat(true);
        line->setAutoDefault(false);
        line->setFont(ui::fixedFont(10));
        // The slot number g is captured by value, so each line passes its own 1-based slot; the
        // form closes only when chooseGame yields a game, and otherwise it stays open.
        QObject::connect(line, &QPushButton::clicked, &form, [&, g] {
            chosen = season::chooseGame(lg, display, g);
            if (chosen) form.accept();
        });
        lines.push_back(line);
    }
    QPushButton* next = addButton(form, layout, "cmdPlayNext", QStringLiteral("Play Next Game"));
    QPushButton* prior = addButton(form, layout, "cmdPrior", QStringLiteral("Prior Weeks"));
    QPushButton* future = addButton(form, layout, "cmdFuture", QStringLiteral("Future Weeks"));
    QPushButton* cancel = addButton(form, layout, "cmdCancel", QStringLiteral("Cancel"));
    // With autoDefault off on these buttons and the slot lines, Enter keeps pressing Play Next
    // Game whatever has focus.
    for (QPushButton* b : {prior, future, cancel}) b->setAutoDefault(false);
    next->setDefault(true);

    // Slots beyond the week's lines get a default GameLine, so they show its empty text. This must
    // run after every week change, since the season functions only update display.
    const auto redisplay = [&] {
        form.setWindowTitle(qtext(display.view.caption));
        heading->setText(qtext(display.view.heading));
        for (int g = 1; g <= slotCount; ++g) {
            const bool exists = g <= static_cast<int>(display.view.lines.size());
            const season::GameLine line = exists ? display.view.lines[g - 1] : season::GameLine{};
            lines[g - 1]->setText(qtext(line.text));
            lines[g - 1]->setEnabled(line.selectable);
        }
        const bool shown = season::weekButtonsShown(lg, display);
        prior->setVisible(shown);
        future->setVisible(shown);
    };
    QObject::connect(next, &QPushButton::clicked, &form, [&] {
        chosen = season::chooseNextGame(lg, display);
        if (chosen) form.accept();
    });
    // Messages from stepping through weeks go through show; the widgets then follow whatever week
    // display now holds.
    QObject::connect(prior, &QPushButton::clicked, &form, [&] {
        season::showPriorWeek(lg, display, show, random);
        redisplay();
    });
    QObject::connect(future, &QPushButton::clicked, &form, [&] {
        season::showFutureWeek(lg, display, show, random);
        redisplay();
    });
    QObject::connect(cancel, &QPushButton::clicked, &form, &QDialog::reject);
    // Fills the form once before it is shown.
    redisplay();
    ui::showModal(form);
    // Stays empty when Cancel or the frame closes the form.
    return chosen;
}

std::optional<season::GameChoice> pickExhibition(const season::SeasonLeague& lg,
                                                 leaguefiles::Random& random) {
    const std::vector<leaguefiles::TeamRecord> teams = season::readTeams(lg);
    season::TeamNames names;
    for (const leaguefiles::TeamRecord& team : teams) names.push_back(team.nickname());
    // Names are indexed by team position in the file, while order gives the list order, so combo
    // entry i stands for team order[i].
    const std::vector<int> order = season::exhibitionOrder(teams);
    QDialog form(ui::backgroundWindow());
    form.setObjectName(QStringLiteral("Exhibition"));
    form.setWindowTitle(QStringLiteral("Exhibition Game"));
    form.setWindowIcon(ui::suiteIcon());
    form.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QGridLayout(&form);
    auto list = [&](const char* name, const QString& label, int row) {
        auto* l = new QLabel(label, &form);
        layout->addWidget(l, row, 0);
        auto* combo = new QComboBox(&form);
        combo->setObjectName(QString::fromLatin1(name));
        for (int t : order) combo->addItem(qtext(names[t]));
        // Index -1 leaves each box blank until the user picks a team.
        combo->setCurrentIndex(-1);
        layout->addWidget(combo, row, 1);
        return combo;
    };
    QComboBox* visitor = list("cboVis", QStringLiteral("Visitor"), 0);
    QComboBox* home = list("cbohome", QStringLiteral("Home"), 1);
    auto* play = new QPushButton(QStringLiteral("Play Game"), &form);
    play->setObjectName(QStringLiteral("cmdPlay"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &form);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    layout->addWidget(play, 2, 0);
    layout->addWidget(cancel, 2, 1);
    QObject::connect(play, &QPushButton::clicked, &form, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &form, &QDialog::reject);
    if (ui::showModal(form) != QDialog::Accepted) return std::nullopt;
    // A box left blank reads as team 0.
    const auto team = [&](QComboBox* c) {
        return c->currentIndex() >= 0 ? order[static_cast<size_t>(c->currentIndex())] : 0;
    };
    return season::exhibitionGame(team(visitor), team(home), names, lg.league.weeks, random);
}

}  // namespace gameday
