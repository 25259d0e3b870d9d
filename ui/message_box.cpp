/*
 * Builds and runs the modal message box and input box, cutting their text and titles to readable
 * lengths first. messageBox turns the Buttons choice into ButtonSpec rows, adds one push button
 * per row and maps the clicked one back to its Answer; inputBox lays out its own QDialog. Both
 * fall back to the stored default title when given an empty one.
 */
#include "ui/message_box.h"

#include <QDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <array>
#include <vector>

#include "ui/fixed_list.h"
#include "ui/window_class.h"

namespace ui {
namespace {

// A function-local static, so the title exists on first use whatever order globals are initialised
// in; setDefaultTitle and defaultTitle share it.
QString& titleStore() {
    static QString title = QStringLiteral("KRO");
    return title;
}

// caption is the visible text, where "&" marks the shortcut letter; name becomes the button's
// object name, which carries no "&".
struct ButtonSpec {
    const char* caption;
    const char* name;
    Answer answer;
    QMessageBox::ButtonRole role;
};

std::vector<ButtonSpec> buttonSpecs(Buttons buttons) {
    switch (buttons) {
        case Buttons::Ok:
            return {{"OK", "OK", Answer::Ok, QMessageBox::AcceptRole}};
        case Buttons::YesNo:
            return {{"&Yes", "Yes", Answer::Yes, QMessageBox::YesRole},
                    {"&No", "No", Answer::No, QMessageBox::NoRole}};
        case Buttons::YesNoCancel:
            return {{"&Yes", "Yes", Answer::Yes, QMessageBox::YesRole},
                    {"&No", "No", Answer::No, QMessageBox::NoRole},
                    {"Cancel", "Cancel", Answer::Cancel, QMessageBox::RejectRole}};
    }
    return {};
}

QMessageBox::Icon boxIcon(Icon icon) {
    constexpr std::array<QMessageBox::Icon, 5> icons{QMessageBox::NoIcon, QMessageBox::Information,
                                                     QMessageBox::Question, QMessageBox::Warning,
                                                     QMessageBox::Critical};
    // Relies on Icon's enumerators being declared in the same order as this array.
    return icons[static_cast<size_t>(icon)];
}

// A message may quote what a file held, and a damaged file may hold a line of megabytes:
// a label lays out every character it is given, which froze the program for minutes. Each
// line and the whole text are cut to what a person reads, "..." marking a cut.
constexpr qsizetype LineLimit = 300;
constexpr qsizetype TextLimit = 3000;
constexpr qsizetype TitleLimit = 100;

// A 301-character line becomes its first 300 characters plus "...", 303 in all; text at or under
// the limit comes back unchanged.
QString cut(const QString& text, qsizetype limit) {
    return text.size() <= limit ? text : text.left(limit) + QStringLiteral("...");
}

QString shownText(QString text) {
    // CRLF is folded first: turning each lone CR into LF before that would make every CRLF two
    // line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) line = cut(line, LineLimit);
    // Lines are cut before the whole, so a single long line takes at most 303 characters of the
    // 3000.
    return cut(lines.join(QLatin1Char('\n')), TextLimit);
}

QString shownTitle(const QString& title) {
    return cut(title.isEmpty() ? defaultTitle() : title, TitleLimit);
}

}  // namespace

void setDefaultTitle(const QString& title) { titleStore() = title; }

QString defaultTitle() { return titleStore(); }

Answer messageBox(const QString& text, Buttons buttons, const QString& title, Icon icon,
                  int defaultButton, bool fixedPitch) {
    QMessageBox box;
    box.setObjectName(QStringLiteral("MsgBox"));
    markAsDialog(box);
    box.setWindowTitle(shownTitle(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(shownText(text));
    box.setIcon(boxIcon(icon));
    // Only labels that exist at this point change font; the buttons are added afterwards and keep
    // theirs.
    if (fixedPitch)
        for (QLabel* label : box.findChildren<QLabel*>()) label->setFont(fixedFont());
    const std::vector<ButtonSpec> specs = buttonSpecs(buttons);
    std::vector<QPushButton*> made;
    for (const ButtonSpec& spec : specs) {
        QPushButton* button = box.addButton(QString::fromUtf8(spec.caption), spec.role);
        button->setObjectName(QString::fromUtf8(spec.name));
        made.push_back(button);
    }
    // defaultButton counts from 1; values out of range fall back to the first button, so 3 with
    // YesNo picks Yes.
    const size_t chosen = defaultButton >= 1 && static_cast<size_t>(defaultButton) <= made.size()
                              ? static_cast<size_t>(defaultButton - 1)
                              : 0;
    box.setDefaultButton(made[chosen]);
    made[chosen]->setFocus();
    // Escape presses the last button, OK or Cancel; a Yes/No box gets no escape button.
    if (buttons != Buttons::YesNo) box.setEscapeButton(made.back());
    box.exec();
    for (size_t i = 0; i < made.size(); ++i)
        if (box.clickedButton() == made[i]) return specs[i].answer;
    // Reached when clickedButton matches none of the made buttons; the answer then follows the
    // button set.
    return buttons == Buttons::Ok      ? Answer::Ok
           : buttons == Buttons::YesNo ? Answer::No
                                       : Answer::Cancel;
}

std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                const QString& defaultText, double x, double y) {
    QDialog box;
    box.setObjectName(QStringLiteral("InputBox"));
    markAsDialog(box);
    box.setWindowTitle(shownTitle(title));
    auto* label = new QLabel(shownText(prompt), &box);
    label->setObjectName(QStringLiteral("lblPrompt"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMinimumWidth(260);
    auto* edit = new QLineEdit(defaultText, &box);
    edit->setObjectName(QStringLiteral("txtInput"));
    // The default text starts selected, so typing replaces it.
    edit->selectAll();
    auto* ok = new QPushButton(QStringLiteral("OK"), &box);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &box);
    cancel->setObjectName(QStringLiteral("Cancel"));
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &box, &QDialog::reject);

    auto* grid = new QGridLayout(&box);
    grid->addWidget(label, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(ok, 0, 1);
    grid->addWidget(cancel, 1, 1, Qt::AlignTop);
    grid->addWidget(edit, 2, 0, 1, 2);
    box.adjustSize();
    // Either coordinate negative leaves the box where Qt places it; otherwise x = 0.5 on an
    // available area 1920 wide starting at 0 puts the left edge at 960.
    if (x >= 0 && y >= 0) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            box.move(area.x() + static_cast<int>(x * area.width()),
                     area.y() + static_cast<int>(y * area.height()));
        }
    }
    edit->setFocus();
    // OK accepts; Cancel, Escape or closing the window reject and give nullopt.
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return edit->text();
}

}  // namespace ui
