/*
 * Lets the user rearrange one side's depth chart during a game by dragging one slot's label onto
 * another. Each label shows the slot, its player and any quarters out injured, coloured by whether
 * the slot is in the line-ups. A drop asks engine::substitute to exchange the slots and redraws
 * both only when it agrees. The game state is changed in place, so the dialog returns nothing.
 */
#include "gameday/substitution_window.h"

#include <algorithm>
#include <iterator>

#include <QDialog>
#include <QGridLayout>
#include <QPushButton>

#include "gameday/engine/seam.h"
#include "gameday/qtext.h"
#include "leaguefiles/depth_chart.h"
#include "ui/drag_label.h"
#include "ui/fixed_list.h"
#include "ui/modal_form.h"
#include "ui/program.h"

namespace gameday {
namespace {

// The slots the line-ups draw from: QB1, FB1, HB1, HB2, WR1..WR4, TE1, TE2, CE1, OG1, OG2,
// OT1, OT2, DE1, DE2, DT1, DT2, LB1..LB4, CB1..CB3, SA1..SA3, KI1 and PU1.
constexpr int kLineupSlots[] = {1,  4,  6,  7,  10, 11, 12, 13, 16, 17, 19, 21, 22, 24, 25, 27,
                                28, 31, 32, 34, 35, 36, 37, 41, 42, 43, 45, 46, 47, 49, 50};

// A linear search of the line-up table above.
bool inLineup(int slot) {
    return std::find(std::begin(kLineupSlots), std::end(kLineupSlots), slot) !=
           std::end(kLineupSlots);
}

// Line-up slots white on blue, the others black on grey; an injured player's text black.
void colour(QLabel& label, int slot, bool injured) {
    QPalette p = label.palette();
    const bool lineup = inLineup(slot);
    p.setColor(QPalette::Window, lineup ? QColor(Qt::blue) : QColor(Qt::lightGray));
    // An injured line-up player turns black on blue so the injury stands out; off the line-up the
    // text is black either way.
    p.setColor(QPalette::WindowText, lineup && !injured ? QColor(Qt::white) : QColor(Qt::black));
    label.setPalette(p);
    label.setAutoFillBackground(true);
}

}  // namespace

void showSubstitution(engine::GameState& g, int side) {
    QDialog form(ui::backgroundWindow());
    form.setObjectName(QStringLiteral("Subbing"));
    form.setWindowTitle(QStringLiteral("Substitute"));
    form.setWindowIcon(ui::suiteIcon());
    form.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QGridLayout(&form);
    // Indexed by slot number from 1, so element 0 stays empty.
    std::vector<ui::DragLabel*> labels(engine::kRosterSize + 1);
    const auto show = [&](int slot) {
        const engine::Side& s = g.side[side];
        // The player is found through the side's depth entry for the slot, so after an exchange
        // redrawing just the two slots shows the new order.
        const engine::Player& p = s.roster[s.depth[slot]];
        QString line =
            QString::fromStdString(leaguefiles::slotLabel(slot)) + QLatin1Char(' ') + qtext(p.name);
        const int out = engine::injuryQuarters(p);
        // A positive count of quarters out is shown in brackets, as "(2)", and marks the label as
        // injured.
        if (out > 0) line += QStringLiteral(" (%1)").arg(out);
        labels[slot]->setText(line);
        colour(*labels[slot], slot, out > 0);
    };
    for (int slot = 1; slot <= engine::kRosterSize; ++slot) {
        auto* l = new ui::DragLabel(QStringLiteral("subbing"), slot, &form);
        l->setObjectName(QStringLiteral("lblSlot_%1").arg(slot));
        l->setFont(ui::fixedFont(9));
        l->onDropped = [&](int from, int to) {
            // A refused drop leaves both the chart and the labels as they were; the handler
            // captures locals by reference, valid while showModal keeps the dialog open.
            if (!engine::substitute(g, side, from, to)) return;
            show(from);
            show(to);
        };
        labels[slot] = l;
        show(slot);
        // Three columns: slots 1..20, 21..40 and 41..50.
        layout->addWidget(l, (slot - 1) % 20, (slot - 1) / 20);
    }
    auto* done = new QPushButton(QStringLiteral("Return To Game"), &form);
    done->setObjectName(QStringLiteral("cmdDone"));
    // Row 20 lies under the twenty labels of the first column, and the button spans all three
    // columns.
    layout->addWidget(done, 20, 0, 1, 3);
    QObject::connect(done, &QPushButton::clicked, &form, &QDialog::accept);
    ui::showModal(form);
}

}  // namespace gameday
