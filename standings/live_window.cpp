/*
 * Shows the standings grid for one league, rebuilds it every 15 seconds, and stores the window's
 * place and stay-on-top choice when it closes. refresh first checks that the active league is
 * still the one shown. When it is not, or when Restart is pressed, restart_ is set and closeEvent
 * starts a new copy of the program. The place is read from the position file during construction
 * and written back in closeEvent, converting between pixels and twips.
 */
#include "standings/live_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "leaguefiles/cp1252.h"
#include "leaguefiles/error.h"
#include "leaguefiles/league_dir.h"
#include "leaguefiles/league_file.h"
#include "standings/position_file.h"
#include "tally/format.h"
#include "tally/standings_grid.h"
#include "tally/standings_report.h"
#include "ui/launcher.h"
#include "ui/message_box.h"
#include "ui/timers.h"

namespace standings {

// build() runs before the timer exists, so a failing first read throws out of the constructor
// without any timer having started.
LiveWindow::LiveWindow(tally::LeagueView view) : view_(std::move(view)) {
    setObjectName(QStringLiteral("frmLiveStandings"));
    setWindowTitle(QStringLiteral("KRO Live Standings - ") +
                   QString::fromStdString(leaguefiles::cp1252ToUtf8(view_.base)));
    grid_ = new tally::StandingsGrid(this);
    stayOnTop_ = new QCheckBox(QStringLiteral("Stay On Top"), this);
    stayOnTop_->setObjectName(QStringLiteral("Check1"));
    auto* restart = new QPushButton(QStringLiteral("Restart"), this);
    restart->setObjectName(QStringLiteral("Command1"));
    exit_ = new QPushButton(QStringLiteral("Exit"), this);
    exit_->setObjectName(QStringLiteral("cmdExit"));
    connect(stayOnTop_, &QCheckBox::toggled, this, &LiveWindow::setStayOnTop);
    // The flag is set before close() so that closeEvent sees it and starts the new copy.
    connect(restart, &QPushButton::clicked, this, [this] {
        restart_ = true;
        close();
    });
    connect(exit_, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(stayOnTop_);
    buttons->addStretch();
    buttons->addWidget(restart);
    buttons->addWidget(exit_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addLayout(buttons);

    build();
    place();
    // 15000 ms is a refresh every 15 seconds.
    timer_ = ui::repeating(this, 15000, [this] { refresh(); });
}

void LiveWindow::build() { grid_->show(tally::readStandings(view_)); }

void LiveWindow::refresh() {
    try {
        std::string name = leaguefiles::readLeagueName(view_.dir);
        // Both names are upper-cased before comparing, so a change only in letter case does not
        // count as another league.
        if (leaguefiles::upperCp1252(name) != leaguefiles::upperCp1252(view_.base)) {
            // Another league is active now: a fresh copy reads it.
            restart_ = true;
            close();
            return;
        }
        build();
    } catch (const std::exception& e) {
        fail(e);
    }
}

void LiveWindow::fail(const std::exception& error) {
    // The timer stops before the modal message box, so no further refresh can fire while it is
    // open.
    timer_->stop();
    ui::messageBox(QString::fromStdString(error.what()), ui::Buttons::Ok, QStringLiteral("KRO"),
                   ui::Icon::Critical);
    close();
}

void LiveWindow::place() {
    Placement placement = readPlacement(leaguefiles::resolve(view_.dir, PositionFile));
    adjustSize();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // This is the centred default: for example, a 1920-pixel-wide screen at x 0 and an
    // 800-pixel-wide frame give x 560.
    QPoint at(screen.x() + (screen.width() - frameGeometry().width()) / 2,
              screen.y() + (screen.height() - frameGeometry().height()) / 2);
    // Only stored coordinates override the centre; stored twips are divided by 15, so 4500 becomes
    // 300 pixels.
    if (placement.top) at.setY(*placement.top / TwipsPerPixel);
    if (placement.left) at.setX(*placement.left / TwipsPerPixel);
    move(at);
    stayOnTop_->setChecked(placement.stayOnTop);
}

// Changing a window flag hides a visible Qt widget, so the position is kept, restored, and the
// window is shown again if it was visible.
void LiveWindow::setStayOnTop(bool on) {
    const QPoint where = pos();
    const bool wasShown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    move(where);
    if (wasShown) show();
}

bool LiveWindow::event(QEvent* event) {
    // Each time the window becomes active, the focus moves to Exit.
    if (event->type() == QEvent::WindowActivate) exit_->setFocus();
    return QWidget::event(event);
}

void LiveWindow::closeEvent(QCloseEvent* event) {
    // The stored position is the normal window's, not the minimised one's.
    if (isMinimized()) showNormal();
    // Pixels are multiplied back into twips, so y 300 is stored as 4500.
    const QPoint at = pos();  // the frame position, as move() sets it
    try {
        writePosition(leaguefiles::resolve(view_.dir, PositionFile), stayOnTop_->isChecked(),
                      at.y() * TwipsPerPixel, at.x() * TwipsPerPixel);
    } catch (const leaguefiles::FileError& e) {
        ui::messageBox(QString::fromStdString(e.what()), ui::Buttons::Ok, QStringLiteral("KRO"),
                       ui::Icon::Warning);
    }
    // The new copy starts after the position has been written, so it reads the new place. A failed
    // write only warns and does not stop the close.
    if (restart_) ui::startProgram(QStringLiteral("standings.exe"));
    event->accept();
}

}  // namespace standings
