// The Subbing window inside the test process: a drop exchanges two slots only when the
// substitution rule allows it, and the labels show the depth chart as it then stands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QTimer>

#include "gameday/engine/game_state.h"
#include "gameday/substitution_window.h"
#include "ui/drag_label.h"
#include "ui/tests/patience.h"
#include "ui/tests/test_support.h"

namespace {

// Visitor quarterbacks in slots 1..3 (the third out for two quarters) and a halfback in 6.
engine::GameState sideWithInjuredBackup() {
    // Each slot from 1 to kRosterSize starts out holding the player of its own number, so a depth
    // entry equal to its slot means nothing moved. Only player 3 gets an injury, the one-character
    // string '2'.
    engine::GameState g;
    engine::Side& s = g.side[engine::kVisitor];
    s.name = "Rams";
    for (int slot = 1; slot <= engine::kRosterSize; ++slot) {
        s.depth[slot] = slot;
        s.roster[slot].name = "Player " + std::to_string(slot);
    }
    s.roster[3].injury.assign(1, '2');
    return g;
}

// One drag from slot from onto slot to, and whether the substitution rule is expected to exchange
// them.
struct Drop {
    int from, to;
    bool exchanged;
};

TEST(Subbing, DropExchangesHealthyPlayersOfOneGroupOnly) {
    uitest::program();
    const Drop drops[] = {
        {2, 1, true},   // QB2 onto QB1
        {3, 1, false},  // the injured QB3 onto QB1
        {1, 3, false},  // QB1 onto the injured QB3
        {6, 1, false},  // a halfback onto a quarterback
    };
    for (const Drop& d : drops) {
        SCOPED_TRACE(std::to_string(d.from) + " onto " + std::to_string(d.to));
        engine::GameState g = sideWithInjuredBackup();
        QString fromText, toText;
        // showSubstitution runs a modal form and blocks until it closes. This zero-delay timer
        // fires inside that form's event loop, finds it as the active modal widget, performs the
        // drop, reads both labels and clicks Done so the call can return.
        QTimer::singleShot(0, [&] {
            QWidget* form = QApplication::activeModalWidget();
            ASSERT_NE(form, nullptr);
            auto* from = form->findChild<ui::DragLabel*>(QStringLiteral("lblSlot_%1").arg(d.from));
            auto* to = form->findChild<ui::DragLabel*>(QStringLiteral("lblSlot_%1").arg(d.to));
            ASSERT_TRUE(from && to);
            // Calls the target label's drop handler directly with the source and target slots
            // instead of simulating a mouse drag.
            to->onDropped(d.from, d.to);
            fromText = from->text();
            toText = to->text();
            form->findChild<QPushButton*>(QStringLiteral("cmdDone"))->click();
        });
        // If the form never closes, the guard closes every open modal after PatienceMs, so a
        // failed case ends instead of hanging the loop.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &uitest::closeOpenModals);
        guard.start(uitest::PatienceMs);
        gameday::showSubstitution(g, engine::kVisitor);

        const engine::Side& s = g.side[engine::kVisitor];
        // For {2, 1, true}, slot 2 must now hold player 1 and slot 1 player 2. For a refused drop,
        // each slot keeps its own number.
        const int atFrom = d.exchanged ? d.to : d.from, atTo = d.exchanged ? d.from : d.to;
        EXPECT_EQ(s.depth[d.from], atFrom);
        EXPECT_EQ(s.depth[d.to], atTo);
        // A label ends with its player's name, plus " (2)" only when that player is number 3. For
        // example, after the refused {3, 1} drop, slot 1 ends " Player 1" with no suffix.
        const auto shown = [&](const QString& text, int player) {
            EXPECT_TRUE(text.endsWith(QStringLiteral(" Player %1").arg(player)) ||
                        text.endsWith(QStringLiteral(" Player %1 (2)").arg(player)))
                << text.toStdString();
            EXPECT_EQ(text.endsWith(QStringLiteral(" (2)")), player == 3) << text.toStdString();
        };
        shown(fromText, atFrom);
        shown(toText, atTo);
    }
}

TEST(Subbing, FormShowsTheSideTheLineupSlotsAndTheInjuredInTheirColours) {
    uitest::program();
    engine::GameState g = sideWithInjuredBackup();
    // Swaps players 1 and 3, so the injured player stands in slot 1 and that label must carry the
    // " (2)" suffix.
    g.side[engine::kVisitor].depth[1] = 3;  // the injured quarterback in a line-up slot
    g.side[engine::kVisitor].depth[3] = 1;
    struct Case {
        int slot;
        QString text;
        QColor back, fore;
        int row, column;
    };
    // Slots 1, 4, 47 and 50 expect a blue background and the rest light gray. The injured slot 1
    // is the only blue one with black text. The row and column checks place slots 26 and 47 in
    // grid columns 1 and 2.
    const Case cases[] = {
        {1, "QB1 Player 3 (2)", Qt::blue, Qt::black, 0, 0},
        {2, "QB2 Player 2", Qt::lightGray, Qt::black, 1, 0},
        {4, "FB1 Player 4", Qt::blue, Qt::white, 3, 0},
        {5, "FB2 Player 5", Qt::lightGray, Qt::black, 4, 0},
        {26, "OT3 Player 26", Qt::lightGray, Qt::black, 5, 1},
        {47, "SA3 Player 47", Qt::blue, Qt::white, 6, 2},
        {50, "PU1 Player 50", Qt::blue, Qt::white, 9, 2},
    };
    QTimer::singleShot(0, [&] {
        QWidget* form = QApplication::activeModalWidget();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Substitute"));
        auto* layout = qobject_cast<QGridLayout*>(form->layout());
        ASSERT_NE(layout, nullptr);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.slot);
            auto* l = form->findChild<ui::DragLabel*>(QStringLiteral("lblSlot_%1").arg(c.slot));
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l->text(), c.text);
            EXPECT_TRUE(l->autoFillBackground());
            EXPECT_EQ(l->palette().color(QPalette::Window), c.back);
            EXPECT_EQ(l->palette().color(QPalette::WindowText), c.fore);
            int row, column, rows, columns;
            // Reads each label's grid cell from the form's QGridLayout, so placement is checked as
            // well as text and colours.
            layout->getItemPosition(layout->indexOf(l), &row, &column, &rows, &columns);
            EXPECT_EQ(row, c.row);
            EXPECT_EQ(column, c.column);
        }
        auto* done = form->findChild<QPushButton*>(QStringLiteral("cmdDone"));
        ASSERT_NE(done, nullptr);
        EXPECT_EQ(done->text(), QStringLiteral("Return To Game"));
        done->click();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &uitest::closeOpenModals);
    // This guard waits a fixed 20000 ms instead of PatienceMs.
    guard.start(20000);
    gameday::showSubstitution(g, engine::kVisitor);
}

}  // namespace
