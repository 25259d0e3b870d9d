/*
 * Builds a read-only roster window. Each player record becomes one text line through rosterLine
 * and fromFile, and the lines are shown under the roster headings in a fixed list. The lines are
 * also kept in lines_, so Print sends exactly what is shown. The caption becomes the printed
 * report's title, and the season and roster file are kept only for printing.
 */
#include "rosterdesk/roster_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "rosterdesk/form_parts.h"
#include "rosterdesk/player_lines.h"
#include "rosterdesk/qt_text.h"
#include "ui/fixed_list.h"
#include "ui/print_dialog.h"

namespace rosterdesk {

Choosetm::Choosetm(const QString& caption, const std::vector<leaguefiles::PlayerRecord>& players,
                   int season, const QString& rosterFile, QWidget* parent)
    : QDialog(parent), season_(season), rosterFile_(rosterFile) {
    setObjectName(QStringLiteral("Choosetm"));
    setWindowTitle(caption);
    // The roster file goes to the print module while the window is built, before any Print click
    // can happen.
    ui::setPrintFile(rosterFile);
    for (const leaguefiles::PlayerRecord& player : players)
        lines_.append(fromFile(rosterLine(player)));

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    addHeadings(layout, rosterHeadings(), this);
    auto* list = new ui::FixedList(this, 70);
    list->setObjectName(QStringLiteral("lstRoster"));
    list->setLines(lines_);
    list->setMinimumHeight(440);
    layout->addWidget(list);

    auto* print = plainButton(QStringLiteral("Print"), QStringLiteral("cmdPrint"), this);
    auto* ok = plainButton(QStringLiteral("OK"), QStringLiteral("cmdOK"), this);
    connect(print, &QPushButton::clicked, this, &Choosetm::PrintRoutine);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(print);
    buttons->addWidget(ok);
    buttons->addStretch();
    layout->addSpacing(6);
    layout->addLayout(buttons);
}

void Choosetm::PrintRoutine() {
    // The user's choice of target, with rosterFile_ offered, decides where printReport sends the
    // title, season and stored lines.
    const ui::PrintChoice choice = ui::askPrintTarget(rosterFile_);
    ui::printReport(choice, windowTitle(), season_, std::nullopt, lines_);
}

}  // namespace rosterdesk
