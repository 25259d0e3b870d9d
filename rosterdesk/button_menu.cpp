/*
 * Builds a dialog with one button per caption, stacked vertically. Pressing a button stores its
 * index and accepts the dialog. ask() shows the dialog modally and returns that index, or the last
 * button's index when the dialog is closed any other way.
 */
#include "rosterdesk/button_menu.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "ui/modal_form.h"

namespace rosterdesk {

ButtonMenu::ButtonMenu(const QString& objectName, const QString& caption,
                       const QStringList& buttons, QWidget* parent)
    : QDialog(parent), last_(int(buttons.size()) - 1) {
    setObjectName(objectName);
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < int(buttons.size()); ++i) {
        auto* button = new QPushButton(buttons[i], this);
        button->setObjectName(QStringLiteral("Command1_%1").arg(i));
        button->setAutoDefault(false);
        button->setMinimumWidth(240);
        // Each lambda captures its own button index, and accept() ends the modal loop.
        connect(button, &QPushButton::clicked, this, [this, i] {
            chosen_ = i;
            accept();
        });
        layout->addWidget(button);
    }
}

int ButtonMenu::ask() {
    // Reset on every call so a close without a press returns the last button, not the previous
    // answer.
    chosen_ = last_;
    ui::showModal(*this);
    return chosen_;
}

}  // namespace rosterdesk
