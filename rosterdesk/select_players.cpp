/*
 * Shows count consecutive players of a team, from 1-based slot first, one fixed-width line each,
 * and opens the ratings form of a clicked player. The form works on the record inside players_
 * itself. So after it closes, fill() rebuilds every line from the vector to show new names,
 * ratings and injury colours.
 */
#include "rosterdesk/select_players.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "rosterdesk/form_parts.h"
#include "rosterdesk/player_lines.h"
#include "rosterdesk/qt_text.h"
#include "rosterdesk/ratings_window.h"
#include "ui/fixed_list.h"
#include "ui/modal_form.h"

namespace rosterdesk {

SelectPlayers::SelectPlayers(std::vector<leaguefiles::PlayerRecord>& players, int first, int count,
                             QWidget* parent)
    : QDialog(parent), players_(players), first_(first), count_(count) {
    setObjectName(QStringLiteral("SelectPlayers"));
    setWindowTitle(QStringLiteral("Click Player To Edit Ratings"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    addHeadings(layout, playerListHeadings(), this);
    list_ = new ui::FixedList(this, 72);
    list_->setObjectName(QStringLiteral("lstPlayers"));
    list_->setMinimumHeight(160);
    QPalette palette = list_->palette();
    palette.setColor(QPalette::Base, QColor(96, 140, 186));
    list_->setPalette(palette);
    layout->addWidget(list_);
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // List rows start at 0 and slots at 1: with first_ 49, row 0 is slot 49, which is record
        // players_[48].
        const int slot = first_ + list_->row(item);
        Changrat form(players_[slot - 1], this);
        ui::showModal(form);
        fill();
    });
    auto* exit = plainButton(QStringLiteral("Exit"), QStringLiteral("cmdExit"), this);
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    layout->addSpacing(6);
    layout->addWidget(exit);
    fill();
}

void SelectPlayers::fill() {
    list_->clear();
    for (int place = 1; place <= count_; ++place) {
        // place runs 1..count_, so place 1 reads index first_ - 1, the same record that row 0
        // opens; line place - 1 is the one just added.
        const leaguefiles::PlayerRecord& player = players_[first_ + place - 2];
        list_->addLine(fromFile(playerListLine(player, place)));
        // Injured players in black, the others in white.
        list_->item(place - 1)->setForeground(player.injury() > 0 ? Qt::black : Qt::white);
    }
}

}  // namespace rosterdesk
