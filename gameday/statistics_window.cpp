/*
 * Shows one game's box score or event summary in a modal dialog, with buttons to switch view,
 * print or exit. showView builds a fresh dialog for one view and reports whether it was closed by
 * the switch button, and showGameStatistics reopens it with the view flipped until it is closed
 * any other way. The print handler picks the box log or events log name for the season inside the
 * league archive folder.
 */
#include "gameday/statistics_window.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "gameday/qtext.h"
#include "gameday/season/box_score.h"
#include "leaguefiles/box_log.h"
#include "ui/fixed_list.h"
#include "ui/modal_form.h"
#include "ui/print_dialog.h"
#include "ui/program.h"

namespace gameday {
namespace {

enum class Next { Exit, Toggle };

Next showView(const engine::GameState& g, const StatsContext& context, bool displayingEvents) {
    const QString caption =
        QString::fromLatin1(displayingEvents ? season::EventsCaption : season::BoxScoreCaption);
    // The lines are built once per opening and shared by the list and the print handler, so both
    // carry the same text.
    const QStringList lines =
        qlines(displayingEvents ? season::gameEventsLines(g) : season::boxScoreLines(g));
    QDialog form(ui::backgroundWindow());
    form.setObjectName(QStringLiteral("frmShowStats"));
    form.setWindowTitle(caption);
    form.setWindowIcon(ui::suiteIcon());
    form.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(&form);
    auto* list = new ui::FixedList(&form);
    list->setObjectName(QStringLiteral("lstStats"));
    list->setLines(lines);
    list->setMinimumHeight(420);
    layout->addWidget(list);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    auto button = [&](const char* name, const QString& text) {
        auto* b = new QPushButton(text, &form);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
        return b;
    };
    QPushButton* plays = button("cmdPlays", displayingEvents ? QStringLiteral("Show Stats")
                                                             : QStringLiteral("Show Events"));
    QPushButton* print = button("cmdPrint", QStringLiteral("Print"));
    QPushButton* exitButton = button("cmdExit", QStringLiteral("Exit"));
    exitButton->setDefault(true);
    exitButton->setFocus();

    // Exit stays the result unless the switch handler runs, so closing the window by its frame
    // also ends the loop.
    Next next = Next::Exit;
    // The handlers capture the dialog's locals by reference, which stay valid because they can
    // only run while showModal keeps the dialog open.
    QObject::connect(plays, &QPushButton::clicked, &form, [&] {
        next = Next::Toggle;
        form.accept();
    });
    QObject::connect(exitButton, &QPushButton::clicked, &form, &QDialog::accept);
    QObject::connect(print, &QPushButton::clicked, &form, [&] {
        const std::string name = displayingEvents ? leaguefiles::boxEventsName(context.season)
                                                  : leaguefiles::boxLogName(context.season);
        const QString file = QString::fromStdString((context.archive / name).string());
        // The print file is set before the target is asked for, and the page break is derived from
        // the number of lines.
        ui::setPrintFile(file);
        const ui::PrintChoice choice = ui::askPrintTarget(file);
        ui::printReport(choice, caption, context.season, g.week, lines,
                        season::printedPageBreak(static_cast<int>(lines.size())));
    });
    ui::showModal(form);
    return next;
}

}  // namespace

void showGameStatistics(const engine::GameState& g, const StatsContext& context, bool events) {
    while (showView(g, context, events) == Next::Toggle) events = !events;
}

}  // namespace gameday
