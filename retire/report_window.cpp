/*
 * Builds the report dialog: two fixed-width lists side by side, each filled once from the line
 * list it is given, with a centred Exit button underneath. Pressing Exit, or Enter since it is the
 * default button, closes the dialog through accept. The lists, the button and the layouts are all
 * given the dialog as parent, so Qt deletes them with it and the class keeps no members of its
 * own.
 */
#include "retire/report_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "retire/new_season.h"
#include "ui/fixed_list.h"
#include "ui/program.h"

namespace retire {

FrmRetire::FrmRetire(const QStringList& left, const QStringList& right, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmRetire"));
    setWindowTitle(QString::fromUtf8(ReportTitle.data(), ReportTitle.size()));
    setWindowIcon(ui::suiteIcon());

    // The longest line: position, two names of 10 and two team names of 15.
    constexpr int Columns = 62;
    // Both lists take the same column count, so lines of either side are laid out to the same
    // width.
    auto* signings = new ui::FixedList(this, Columns);
    signings->setObjectName(QStringLiteral("List1"));
    signings->setLines(left);
    auto* rookies = new ui::FixedList(this, Columns);
    rookies->setObjectName(QStringLiteral("List2"));
    rookies->setLines(right);
    // A fixed minimum height keeps both lists tall enough to show many report lines before
    // scrolling.
    for (ui::FixedList* list : {signings, rookies}) list->setMinimumHeight(420);

    auto* exit = new QPushButton(QStringLiteral("Exit"), this);
    exit->setObjectName(QStringLiteral("cmdExit"));
    exit->setDefault(true);
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);

    auto* lists = new QHBoxLayout;
    lists->addWidget(signings);
    lists->addWidget(rookies);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(exit);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(buttons);
}

}  // namespace retire
