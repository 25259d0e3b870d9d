/*
 * A single dialog with two uses. It shows a report as a fixed-pitch list with Print and OK, or,
 * with the list and Print hidden, it lets the user pick a team from a combo box. The constructor
 * builds all widgets once. showReport and chooseTeam reuse them, and chooseTeam puts the report
 * layout back before it returns.
 */
#include "tally/report_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/fixed_list.h"
#include "ui/modal_form.h"
#include "ui/print_dialog.h"

namespace tally {

Choosetm::Choosetm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Choosetm"));
    list_ = new ui::FixedList(this);
    list_->setObjectName(QStringLiteral("lstStats"));
    list_->setMinimumHeight(480);
    teams_ = new QComboBox(this);
    teams_->setObjectName(QStringLiteral("cboPickTeam"));
    teams_->setFont(ui::fixedFont());
    teams_->hide();
    print_ = new QPushButton(QStringLiteral("Print"), this);
    print_->setObjectName(QStringLiteral("cmdPrint"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    // With auto-default off, neither button becomes the default just because it has focus, so
    // Enter does not press Print or OK that way.
    for (QPushButton* b : {print_, ok}) b->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(print_);
    buttons->addWidget(ok);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(teams_);
    layout->addWidget(list_);
    layout->addLayout(buttons);
}

void Choosetm::showReport(const QString& caption, const QStringList& lines, int season,
                          const QString& lastPrintFile) {
    setWindowTitle(caption);
    list_->setLines(lines);
    // The lambda copies caption, season and lastPrintFile, but it reads the list's lines only when
    // clicked, so it prints whatever the list shows at that moment.
    connect(print_, &QPushButton::clicked, this, [this, caption, season, lastPrintFile] {
        ui::PrintChoice choice = ui::askPrintTarget(lastPrintFile);
        ui::printReport(choice, caption, season, std::nullopt, list_->lines());
    });
    ui::showModal(*this);
}

int Choosetm::chooseTeam(const QStringList& names) {
    setWindowTitle(QStringLiteral("Select Team"));
    list_->hide();
    print_->hide();
    teams_->clear();
    // "CANCEL" takes index 0, which moves every name up by one: for names {"A","B"}, picking "B"
    // returns 2.
    teams_->addItem(QStringLiteral("CANCEL"));
    teams_->addItems(names);
    teams_->setCurrentIndex(0);
    teams_->show();
    // The hidden list has a 480-pixel minimum height, so the minimum is cleared and the size
    // adjusted to let the dialog shrink to fit the combo box alone.
    setMinimumSize(0, 0);
    adjustSize();
    ui::showModal(*this);
    // A rejected dialog gives 0, the same as picking "CANCEL"; an index of -1 is mapped to 0 on
    // return.
    int chosen = result() == QDialog::Accepted ? teams_->currentIndex() : 0;
    // The report layout is restored here so that a later showReport finds the list and Print
    // visible.
    teams_->hide();
    list_->show();
    print_->show();
    return chosen < 0 ? 0 : chosen;
}

}  // namespace tally
