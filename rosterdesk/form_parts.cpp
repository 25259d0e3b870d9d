/*
 * Provides small widget builders shared by the editor's windows: a button that Enter does not
 * press, and heading labels set in the fixed-pitch font.
 */
#include "rosterdesk/form_parts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/fixed_list.h"

namespace rosterdesk {

QPushButton* plainButton(const QString& caption, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Without this, a QPushButton in a dialog can become the default button on focus, and Enter in
    // a line edit would press it.
    button->setAutoDefault(false);
    return button;
}

void addHeadings(QBoxLayout* layout, const std::array<std::string, 3>& headings, QWidget* parent) {
    for (size_t i = 0; i < headings.size(); ++i) {
        auto* label = new QLabel(QString::fromStdString(headings[i]), parent);
        // The labels are named lblHeading_0 to lblHeading_2 and added to the layout top to bottom.
        label->setObjectName(QStringLiteral("lblHeading_%1").arg(i));
        label->setFont(ui::fixedFont());
        label->setIndent(4);
        layout->addWidget(label);
    }
}

}  // namespace rosterdesk
