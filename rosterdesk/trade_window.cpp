/*
 * The "Trade Player" dialog shows a row of position options, the league-wide list for the chosen
 * position, two read-only selection boxes and "Make Trade". choosePosition reloads list_ from the
 * store and empties the boxes. A double-click on a list line fills a box through pickLine, and a
 * double-click on a box empties it through eventFilter. makeTrade checks the boxes, asks the
 * question, has the store exchange the two records and then reloads the same position. The dialog
 * holds references to the store and the team list, so both must outlive it.
 */
#include "rosterdesk/trade_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "leaguefiles/depth_chart.h"
#include "leaguefiles/error.h"
#include "rosterdesk/form_parts.h"
#include "rosterdesk/player_lines.h"
#include "rosterdesk/qt_text.h"
#include "rosterdesk/save_question.h"
#include "ui/fixed_list.h"
#include "ui/message_box.h"

namespace rosterdesk {

namespace {
// The title of every message box this dialog shows.
const QString title = QStringLiteral("KRO");
// Position choices: the first nine on the first row.
constexpr int FirstRow = 9;
}  // namespace

TradeWindow::TradeWindow(const LeagueStore& store,
                         const std::vector<leaguefiles::TeamRecord>& teams, QWidget* parent)
    : QDialog(parent), store_(store), teams_(teams) {
    setObjectName(QStringLiteral("Trade"));
    setWindowTitle(QStringLiteral("Trade Player"));
    auto* layout = new QVBoxLayout(this);
    auto* options = new QGridLayout;
    const auto& groups = leaguefiles::slotGroups();
    // Option i goes to row i / 9 and column i % 9; for example, option 10 lands on row 1, column
    // 1.
    for (int i = 0; i < int(groups.size()); ++i) {
        auto* option =
            new QRadioButton(QString::fromUtf8(groups[i].code.data(), groups[i].code.size()), this);
        option->setObjectName(QStringLiteral("optPosition_%1").arg(i));
        // Only the first option starts checked, matching the choosePosition(0) call at the end of
        // the constructor.
        option->setChecked(i == 0);
        connect(option, &QRadioButton::clicked, this, [this, i] { choosePosition(i); });
        options->addWidget(option, i / FirstRow, i % FirstRow);
    }
    layout->addLayout(options);
    addHeadings(layout, tradeHeadings(), this);
    view_ = new ui::FixedList(this, 72);
    view_->setObjectName(QStringLiteral("lstTrade"));
    view_->setMinimumHeight(320);
    connect(view_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // The view row indexes list_.lines because choosePosition adds the lines to the view in
        // list order.
        pickLine(boxes_, list_.lines[view_->row(item)]);
        showBoxes();
    });
    layout->addWidget(view_);

    auto* boxes = new QHBoxLayout;
    first_ = new QLineEdit(this);
    first_->setObjectName(QStringLiteral("txtTrade_0"));
    second_ = new QLineEdit(this);
    second_->setObjectName(QStringLiteral("txtTrade_1"));
    for (QLineEdit* box : {first_, second_}) {
        box->setReadOnly(true);
        box->setFont(ui::fixedFont());
        // The filter lets double-clicks on the read-only boxes reach eventFilter, where they empty
        // the box.
        box->installEventFilter(this);
    }
    boxes->addWidget(first_);
    boxes->addWidget(new QLabel(QStringLiteral("for"), this));
    boxes->addWidget(second_);
    layout->addLayout(boxes);

    auto* make = plainButton(QStringLiteral("Make Trade"), QStringLiteral("cmdMakeTrade"), this);
    auto* exit = plainButton(QStringLiteral("Exit"), QStringLiteral("cmdExit"), this);
    connect(make, &QPushButton::clicked, this, &TradeWindow::makeTrade);
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(make);
    buttons->addWidget(exit);
    buttons->addStretch();
    layout->addLayout(buttons);
    // This call comes last because it uses view_, first_ and second_, which must exist by then.
    choosePosition(0);
}

void TradeWindow::choosePosition(int index) {
    position_ = index;
    // The boxes are emptied along with the list because their texts point at lines of the old
    // position.
    view_->clear();
    boxes_ = {};
    showBoxes();
    // list_ is reset before the read, so a FileError leaves an empty list instead of stale lines
    // whose records a later trade would use.
    list_ = {};
    try {
        list_ = tradeList(teams_,
                          store_.readPosition(std::string(leaguefiles::slotGroups()[index].code)));
    } catch (const leaguefiles::FileError& e) {
        showFailure(e.what());
    }
    for (const std::string& line : list_.lines) view_->addLine(fromFile(line));
}

void TradeWindow::showBoxes() {
    first_->setText(fromFile(boxes_.first));
    second_->setText(fromFile(boxes_.second));
}

bool TradeWindow::eventFilter(QObject* watched, QEvent* event) {
    // A double-click on a selection box empties it.
    if (event->type() == QEvent::MouseButtonDblClick) {
        // Returning true keeps the default double-click handling from running; all other events go
        // on to QDialog.
        if (watched == first_) boxes_.first.clear();
        if (watched == second_) boxes_.second.clear();
        showBoxes();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TradeWindow::makeTrade() {
    if (const auto refusal = tradeRefusal(boxes_)) {
        ui::messageBox(fromFile(*refusal), ui::Buttons::Ok, title);
        return;
    }
    // The boxes hold only the first 25 characters, so findLine maps them back to full lines and
    // record numbers. If either box matches no line, the method returns without a message.
    const int a = findLine(list_, boxes_.first);
    const int b = findLine(list_, boxes_.second);
    if (a < 0 || b < 0) return;
    const QString question = fromFile(tradeQuestion(list_.lines[a], list_.lines[b]));
    // The two player lines in fixed pitch, so that their columns line up.
    if (ui::messageBox(question, ui::Buttons::YesNo, title, ui::Icon::None, 1, true) !=
        ui::Answer::Yes) {
        // A "No" answer announces the cancellation and empties both boxes, but the list stays as
        // it was.
        ui::messageBox(QStringLiteral("Trade cancelled!"), ui::Buttons::Ok, title);
        boxes_ = {};
        showBoxes();
        return;
    }
    // The acceptance is announced once the player file holds the trade.
    try {
        // Player record numbers are passed here, not list indexes.
        store_.exchangePlayers(list_.records[a], list_.records[b]);
        ui::messageBox(QStringLiteral("Trade accepted!"), ui::Buttons::Ok, title);
    } catch (const leaguefiles::FileError& e) {
        // On failure the error is shown, and the position is still reread below, so the list shows
        // whatever the file now holds.
        showFailure(e.what());
    }
    // The list is read again; it keeps the traded position.
    choosePosition(position_);
}

}  // namespace rosterdesk
