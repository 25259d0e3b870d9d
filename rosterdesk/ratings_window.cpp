/*
 * Builds the Change Player Data dialog over one player record held by reference. The constructor
 * copies the record's values into opened_ and edited_. The sliders write edited_ directly through
 * references bound to its fields, while the name boxes are read back only when the dialog closes.
 * reject, which Exit, Escape and the close button all reach, then stores the differences into the
 * record through applyRatingsForm, so the caller's vector holds the changes.
 */
#include "rosterdesk/ratings_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include "rosterdesk/form_parts.h"
#include "rosterdesk/qt_text.h"
#include "rosterdesk/ratings_form.h"

namespace rosterdesk {

namespace {

// A slider with its value shown beside it, on one row of the grid. The label shows the
// value as stored even where the slider can only come near it; moving the slider sets
// `value` from then on.
QSlider* addSlider(QGridLayout* grid, int row, const QString& label, const QString& name, int max,
                   int& value) {
    QWidget* parent = grid->parentWidget();
    grid->addWidget(new QLabel(label, parent), row, 0);
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(name);
    slider->setRange(0, max);
    // A page step of 1 makes a click on the track move the slider by one step, which suits ranges
    // as small as 0 to 5.
    slider->setPageStep(1);
    // setValue clamps an out-of-range value, but it runs before the connect below, so the clamp
    // does not overwrite the stored value.
    slider->setValue(value);
    auto* shown = new QLabel(QString::number(value), parent);
    // The value label takes the slider's name with its three-letter prefix replaced by "lbl":
    // sldYears gives lblYears.
    shown->setObjectName(QStringLiteral("lbl") + name.mid(3));
    shown->setMinimumWidth(30);
    // value refers to a field of the dialog's edited_, and the slider belongs to the dialog, so
    // the slider cannot outlive the field.
    QObject::connect(slider, &QSlider::valueChanged, shown, [shown, &value](int v) {
        value = v;
        shown->setText(QString::number(v));
    });
    grid->addWidget(slider, row, 1);
    grid->addWidget(shown, row, 2);
    return slider;
}

}  // namespace

Changrat::Changrat(leaguefiles::PlayerRecord& player, QWidget* parent)
    : QDialog(parent), player_(player), opened_(ratingsFormOf(player)), edited_(opened_) {
    setObjectName(QStringLiteral("Changrat"));
    setWindowTitle(QStringLiteral("Change Player Data"));
    const RatingsForm& form = opened_;
    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(2);
    grid->addWidget(new QLabel(QStringLiteral("Position"), this), 0, 0);
    auto* position = new QLabel(fromFile(form.position), this);
    position->setObjectName(QStringLiteral("lblPosition"));
    grid->addWidget(position, 0, 1);

    first_ = new QLineEdit(fromFile(form.firstName), this);
    first_->setObjectName(QStringLiteral("txtFirstName"));
    last_ = new QLineEdit(fromFile(form.lastName), this);
    last_->setObjectName(QStringLiteral("txtLastName"));
    grid->addWidget(new QLabel(QStringLiteral("First Name"), this), 1, 0);
    grid->addWidget(first_, 1, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Last Name"), this), 2, 0);
    grid->addWidget(last_, 2, 1, 1, 2);

    addSlider(grid, 3, QStringLiteral("Injured (Qtrs)"), QStringLiteral("sldInjury"), MaxInjury,
              edited_.injury);
    QSlider* years = addSlider(grid, 4, QStringLiteral("Years"), QStringLiteral("sldYears"),
                               MaxYears, edited_.years);
    for (int p = 1; p <= leaguefiles::rating::Count; ++p) {
        const auto label = leaguefiles::rating::label(p);
        addSlider(grid, 4 + p, QString::fromUtf8(label.data(), label.size()),
                  QStringLiteral("sldRating_%1").arg(p - 1), MaxRating, edited_.ratings[p - 1]);
    }

    // Enter moves on from the first name to the last name, and from there to the years.
    connect(first_, &QLineEdit::returnPressed, last_, [this] { last_->setFocus(); });
    connect(last_, &QLineEdit::returnPressed, years, [years] { years->setFocus(); });
    // The dialog's eventFilter sees these boxes' focus events.
    first_->installEventFilter(this);
    last_->installEventFilter(this);

    auto* exit = plainButton(QStringLiteral("Exit"), QStringLiteral("cmdExit"), this);
    connect(exit, &QPushButton::clicked, this, &Changrat::reject);
    // The Exit row comes right after the last rating row, 4 + Count.
    grid->addWidget(exit, 5 + leaguefiles::rating::Count, 0, 1, 3);
}

bool Changrat::eventFilter(QObject* watched, QEvent* event) {
    // Entering a text box selects its whole text (after the click has placed the cursor).
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}

void Changrat::reject() {
    // The names are read from the boxes only here and converted to Windows-1252 before
    // applyRatingsForm compares them with the opened values.
    edited_.firstName = toFile(first_->text());
    edited_.lastName = toFile(last_->text());
    applyRatingsForm(player_, opened_, edited_);
    QDialog::reject();
}

}  // namespace rosterdesk
