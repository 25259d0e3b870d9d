#pragma once
// The ratings form ("Change Player Data"): names, injury, years and the fifteen ratings
// of one player; closing it stores them into the player held in memory.
#include <QDialog>
#include <array>

#include "leaguefiles/player_record.h"
#include "rosterdesk/ratings_form.h"

class QLineEdit;

namespace rosterdesk {

class Changrat : public QDialog {
public:
    Changrat(leaguefiles::PlayerRecord& player, QWidget* parent = nullptr);
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    leaguefiles::PlayerRecord& player_;
    const RatingsForm opened_;
    RatingsForm edited_;  // a slider's value enters only when the user moves it
    QLineEdit* first_;
    QLineEdit* last_;
};

}  // namespace rosterdesk
