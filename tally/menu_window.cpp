/*
 * Builds the viewer's button menus. Basemenu stacks one push button per caption, naming each
 * Command1_<index> so that setButtonEnabled can find it later. A click stores the index in chosen_
 * and accepts the dialog. ask presets chosen_ to the caller's value, so closing the dialog without
 * a click returns that value. The caption order in mainMenuButtons must match the header's index
 * constants.
 */
#include "tally/menu_window.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "tally/leaders.h"
#include "ui/modal_form.h"

namespace tally {

QStringList mainMenuButtons() {
    return {QStringLiteral("Show Standings"),
            QStringLiteral("Show Team Stats"),
            QStringLiteral("Show League *Off* Totals"),
            QStringLiteral("Show League *Def* Totals"),
            QStringLiteral("Show League Leaders"),
            QStringLiteral("Show Entire League"),
            QStringLiteral("Exit"),
            QStringLiteral("New Season")};
}

QStringList leadersMenuButtons() {
    QStringList buttons;
    for (const auto& category : tally::leaderCategories())
        buttons.append(QString::fromStdString(category.caption));
    buttons.append(QStringLiteral("Exit"));
    return buttons;
}

Basemenu::Basemenu(const QString& caption, const QStringList& buttons, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("Basemenu"));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < buttons.size(); ++i) {
        auto* button = new QPushButton(buttons[i], this);
        button->setObjectName(QStringLiteral("Command1_%1").arg(i));
        // Keeps a focused button from becoming the dialog's default.
        button->setAutoDefault(false);
        button->setMinimumWidth(260);
        connect(button, &QPushButton::clicked, this, [this, i] {
            chosen_ = i;
            accept();
        });
        layout->addWidget(button);
    }
}

void Basemenu::setButtonEnabled(int index, bool enabled) {
    // An index with no button is ignored.
    if (auto* button = findChild<QPushButton*>(QStringLiteral("Command1_%1").arg(index)))
        button->setEnabled(enabled);
}

int Basemenu::ask(int closedChoice) {
    chosen_ = closedChoice;
    ui::showModal(*this);
    return chosen_;
}

}  // namespace tally
