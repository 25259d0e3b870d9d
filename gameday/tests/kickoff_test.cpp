// The kickoff form inside the test process: its label and the kick chosen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "gameday/forms.h"
#include "ui/tests/test_support.h"

namespace {

TEST(Kickoff, Label2NamesTheKickerAndTheChosenKickIsReturned) {
    uitest::program();
    QString label;
    // Runs once kickoffForm's modal loop is going. It reads Label2 (left empty if absent, which
    // fails the last check), then picks Option1_2 and presses Command1, which must make the form
    // return 'O'.
    QTimer::singleShot(0, [&] {
        QWidget* form = QApplication::activeModalWidget();
        ASSERT_NE(form, nullptr);
        if (auto* l = form->findChild<QLabel*>(QStringLiteral("Label2"))) label = l->text();
        form->findChild<QRadioButton*>(QStringLiteral("Option1_2"))->click();
        form->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    QTimer guard;
    guard.setSingleShot(true);
    // Closes any modal still open after 20 seconds, so a stuck form ends the test instead of
    // hanging it.
    QObject::connect(&guard, &QTimer::timeout, &uitest::closeOpenModals);
    guard.start(20000);
    EXPECT_EQ(gameday::kickoffForm({"KICKOFF", "Kickoff by Rams"}), 'O');
    EXPECT_EQ(label, QStringLiteral("Kickoff by Rams"));
}

}  // namespace
