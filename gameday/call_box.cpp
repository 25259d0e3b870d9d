/*
 * Shows the play-call dialog and returns what was typed. askCall builds a modal form, adding the
 * offense's formation on defence, around a CallEdit. CallEdit keeps the typed entry in its own
 * string and shows it through shownEntry, so a masked call displays X's while the real characters
 * are kept. Enter accepts the form, and the entry is read back once showModal returns.
 */
#include "gameday/call_box.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/modal_form.h"
#include "ui/program.h"

namespace gameday {
namespace {

// The entry and the displayed text differ when masked, so entry is the only source of the call.
class CallEdit : public QLineEdit {
public:
    CallEdit(QDialog& box, bool masked) : QLineEdit(&box), box_(box), masked_(masked) {}
    QString entry;

protected:
    // The base handler is never called, so none of the line edit's own editing or cursor keys take
    // effect; only the keys handled here change anything.
    void keyPressEvent(QKeyEvent* e) override {
        const int key = e->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            box_.accept();
            return;
        }
        if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
            // chop(1) on an empty entry leaves it empty.
            entry.chop(1);
        } else {
            const QString t = e->text();
            // Only one ASCII letter or digit is accepted: multi-character text, punctuation and
            // letters above code 127 are dropped.
            if (t.size() != 1 || !t[0].isLetterOrNumber() || t[0].unicode() > 127) return;
            entry += t.toUpper();
        }
        setText(shownEntry(entry, masked_));
    }

private:
    QDialog& box_;
    bool masked_;
};

}  // namespace

// Masked "12A" shows "XXX", while masked "A12" shows as it is, since only a leading digit triggers
// the mask.
QString shownEntry(const QString& entry, bool masked) {
    if (masked && !entry.isEmpty() && entry[0].isDigit())
        return QString(entry.size(), QLatin1Char('X'));
    return entry;
}

QString askCall(const CallBox& box) {
    QDialog form(ui::backgroundWindow());
    form.setObjectName(QStringLiteral("Makecall"));
    form.setWindowTitle(box.offense ? QStringLiteral("OFFENSE") : QStringLiteral("DEFENSE"));
    form.setWindowIcon(ui::suiteIcon());
    form.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    form.setStyleSheet(box.offense ? QStringLiteral("QDialog { background: #008000; }")
                                   : QStringLiteral("QDialog { background: #800000; }"));
    auto* layout = new QVBoxLayout(&form);
    if (!box.offense) {
        auto* caption = new QLabel(QStringLiteral("Offensive Formation:"), &form);
        caption->setObjectName(QStringLiteral("lblFormation"));
        auto* panel = new QLabel(box.formation.join(QLatin1Char('\n')), &form);
        panel->setObjectName(QStringLiteral("pctFormation"));
        for (QLabel* l : {caption, panel}) {
            l->setStyleSheet(QStringLiteral("color: white;"));
            layout->addWidget(l);
        }
    }
    // The edit holds a reference to the form, which is also its parent and outlives it.
    auto* edit = new CallEdit(form, box.masked);
    edit->setObjectName(QStringLiteral("txtCall"));
    layout->addWidget(edit);
    edit->setFocus();
    ui::showModal(form);
    // The entry is returned however the dialog ended; the edit still exists because the stack form
    // owns it until return.
    return edit->entry;
}

}  // namespace gameday
