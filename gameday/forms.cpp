/*
 * Builds and runs the game's small modal Qt forms. Each public function makes a dialog parented to
 * the background window, sets it up through newForm, adds labels, option buttons and push buttons
 * in display order, blocks in ui::showModal, and then reads the checked option. The option buttons
 * of a form share one exclusive QButtonGroup, so checkedIndex finds at most one checked option,
 * and it reads 0 when none is checked. Engine texts are Windows-1252 bytes and go through qtext
 * before they are shown.
 */
#include "gameday/forms.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gameday/qtext.h"
#include "ui/modal_form.h"
#include "ui/program.h"
#include "ui/timers.h"

namespace gameday {
namespace {

// Installs the QVBoxLayout that addLabel, addButton and addOptions reach through form.layout(), so
// those helpers must be called after this one; until a layout is set, layout() is null.
QDialog* newForm(QDialog& form, const char* name, const QString& caption) {
    form.setObjectName(QString::fromLatin1(name));
    form.setWindowTitle(caption);
    form.setWindowIcon(ui::suiteIcon());
    form.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    new QVBoxLayout(&form);
    return &form;
}

QLabel* addLabel(QDialog& form, const char* name, const QString& text) {
    auto* l = new QLabel(text, &form);
    l->setObjectName(QString::fromLatin1(name));
    form.layout()->addWidget(l);
    return l;
}

QPushButton* addButton(QDialog& form, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, &form);
    b->setObjectName(QString::fromLatin1(name));
    form.layout()->addWidget(b);
    return b;
}

// Option buttons named Option1_0, Option1_1, ...
std::vector<QRadioButton*> addOptions(QDialog& form, const QStringList& captions, int checked) {
    // The group is owned by the form and keeps the options exclusive; each button's id is its
    // caption's position. A checked value outside 0..size-1, such as -1, leaves every option
    // unchecked.
    auto* group = new QButtonGroup(&form);
    std::vector<QRadioButton*> options;
    for (int i = 0; i < captions.size(); ++i) {
        auto* o = new QRadioButton(captions[i], &form);
        o->setObjectName(QStringLiteral("Option1_%1").arg(i));
        o->setChecked(i == checked);
        group->addButton(o, i);
        form.layout()->addWidget(o);
        options.push_back(o);
    }
    return options;
}

// Returns the position of the first checked option, or 0 when none is checked, so an untouched
// choice reads as the first option.
int checkedIndex(const std::vector<QRadioButton*>& options) {
    for (size_t i = 0; i < options.size(); ++i)
        if (options[i]->isChecked()) return static_cast<int>(i);
    return 0;
}

}  // namespace

void showWelcome(const QString& text) {
    QDialog form(ui::backgroundWindow());
    newForm(form, "frmTodaysGame", QStringLiteral("Welcome To The Veltran Football League"));
    addLabel(form, "lblWelcome", text);
    QPushButton* play = addButton(form, "cmdPlay", QStringLiteral("Play Game"));
    play->setDefault(true);
    QObject::connect(play, &QPushButton::clicked, &form, &QDialog::accept);
    ui::showModal(form);
}

// The preselected index is both the option checked at the start and the answer when the form is
// closed by its frame instead of by the button.
int chooseOption(const QString& caption, const QStringList& captions, int preselected,
                 const QString& button) {
    QDialog form(ui::backgroundWindow());
    newForm(form, "Ccontrol", caption);
    const auto options = addOptions(form, captions, preselected);
    QPushButton* go = addButton(form, "Command1", button);
    go->setDefault(true);
    QObject::connect(go, &QPushButton::clicked, &form, &QDialog::accept);
    // Closing the form by its frame keeps the preselected choice.
    if (ui::showModal(form) != QDialog::Accepted) return preselected;
    return checkedIndex(options);
}

// The answer is the option's position: 0 humans, 1 computer for the visitor, 2 computer for the
// home team, 3 computer for both.
int selectCoaches(const QString& visitorName, const QString& homeName) {
    return chooseOption(QStringLiteral("Select Coaches"),
                        {QStringLiteral("HUMANS control both teams"),
                         QStringLiteral("COMPUTER controls ") + visitorName,
                         QStringLiteral("COMPUTER controls ") + homeName,
                         QStringLiteral("COMPUTER controls both teams")},
                        3, QStringLiteral("Play the Game"));
}

engine::ConversionAnswer conversionForm(const engine::ConversionView& v,
                                        bool changeControlOffered) {
    QDialog form(ui::backgroundWindow());
    newForm(form, "Extrapt", qtext(v.caption));
    addLabel(form, "Label2", qtext(v.label));
    const auto options =
        addOptions(form, {QStringLiteral("Extra Point"), QStringLiteral("2 Point Conversion")},
                   v.preselected == 'S' ? 1 : 0);
    // Mode 0 is the plain announcement, so no conversion choice is shown for it even when
    // showOptions is set.
    for (QRadioButton* o : options) o->setVisible(v.showOptions && v.conversionMode != 0);
    QPushButton* go = addButton(form, "Command1", qtext(v.command1Caption));
    go->setVisible(v.showCommand1);
    go->setDefault(true);
    QPushButton* change = addButton(form, "Command2", QStringLiteral("Change Control"));
    change->setVisible(v.showChangeControl && changeControlOffered);

    engine::ConversionAnswer answer;
    QObject::connect(go, &QPushButton::clicked, &form, &QDialog::accept);
    // The timer stays null when the form does not close itself; the Change Control handler checks
    // it before stopping it.
    QTimer* timer = nullptr;
    if (v.closesItself)
        timer = ui::repeating(&form, 2000, [&] {
            // Once Change Control is pressed, the tick no longer presses Command1, so the human's
            // choice is waited for.
            if (!answer.changedControl) go->click();
        });
    // Hands the decision to the human: it records changedControl, stops the automatic press, shows
    // the options for a real conversion, and swaps Change Control for Command1.
    QObject::connect(change, &QPushButton::clicked, &form, [&] {
        answer.changedControl = true;
        if (timer) timer->stop();
        for (QRadioButton* o : options) o->setVisible(v.conversionMode != 0);
        change->hide();
        go->show();
    });
    ui::showModal(form);
    // Read however the form was closed, so closing by the frame keeps the preselected or last
    // checked option.
    answer.choice = checkedIndex(options) == 1 ? 'S' : 'D';
    return answer;
}

char kickoffForm(const engine::KickoffView& v) {
    QDialog form(ui::backgroundWindow());
    newForm(form, "Kickoff", qtext(v.caption));
    addLabel(form, "Label2", qtext(v.label));
    const auto options = addOptions(
        form, {QStringLiteral("Deep"), QStringLiteral("Squib"), QStringLiteral("Onside")}, 0);
    QPushButton* kick = addButton(form, "Command1", QStringLiteral("Kickoff"));
    kick->setDefault(true);
    QObject::connect(kick, &QPushButton::clicked, &form, &QDialog::accept);
    ui::showModal(form);
    // Deep starts checked, and the three options map by position: 0 gives 'D', 1 'S', 2 'O'.
    return "DSO"[checkedIndex(options)];
}

bool penaltyForm(const engine::PenaltyView& v) {
    QDialog form(ui::backgroundWindow());
    newForm(form, "Penalty", QStringLiteral("PENALTY"));
    addLabel(form, "Label1", qtext(v.playText));
    addLabel(form, "Label2", qtext(v.description));
    // Clicking an option line is the decision; a computer's choice is the only line shown.
    const auto options = addOptions(form, {qtext(v.acceptText), qtext(v.declineText)}, -1);
    options[0]->setVisible(v.showAccept);
    options[1]->setVisible(v.showDecline);
    for (QRadioButton* o : options)
        QObject::connect(o, &QRadioButton::clicked, &form, &QDialog::accept);
    // Closed without a click, the answer is showAccept: a form with its accept line shown reads as
    // accepted, one with only the decline line as declined.
    if (ui::showModal(form) != QDialog::Accepted) return v.showAccept;
    return options[0]->isChecked();
}

}  // namespace gameday
