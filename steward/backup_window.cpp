/*
 * A modal dialog that backs up the league folder to a typed location or restores it from there.
 * Four buttons share one transfer path, differing only in direction and whether archives follow
 * the alternate rule. The location is saved before the confirmation question; the transfer buttons
 * are then disabled while runTransfer reports progress into the status label. Texts supplies the
 * wording for each direction, and refreshLeagueList runs once when the dialog is built.
 */
#include "steward/backup_window.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "leaguefiles/error.h"
#include "leaguefiles/league_dir.h"
#include "steward/main_window.h"
#include "steward/qt_text.h"
#include "steward/running_programs.h"
#include "steward/settings_files.h"
#include "steward/suite_windows.h"
#include "steward/transfer.h"
#include "ui/message_box.h"
#include "ui/modal_form.h"
#include "ui/program.h"

namespace steward {
namespace {

const QString Title = QStringLiteral("The KRO Manager");

// The three messages that differ between backup and restore; transfer picks one set by direction.
struct Texts {
    const char* question;
    const char* cancelled;
    const char* interrupted;
};

const Texts kBackupTexts{
    "Are you sure you want to backup your KRO data to ", "The KRO data backup has been cancelled!",
    "The KRO data backup was interrupted. Ensure that your specified location is correct and "
    "that you have permission to access it."};
const Texts kRestoreTexts{
    "Are you sure you want to restore your KRO data from ",
    "The KRO data restoration has been cancelled!",
    "The KRO data restoration was interrupted. Ensure that your specified location is correct "
    "and that you have permission to access it."};

class BackupWindow : public QDialog {
public:
    BackupWindow() {
        setObjectName(QStringLiteral("frmBackup"));
        setWindowTitle(QStringLiteral("Backup/Restore KRO Data"));
        auto* grid = new QGridLayout(this);
        grid->addWidget(new QLabel(QStringLiteral("Location:"), this), 0, 0);
        // Starts with the location stored in the league folder, converted from file bytes for
        // display.
        location_ = new QLineEdit(fromFile(readLocation(leaguefiles::leagueDirectory())), this);
        location_->setObjectName(QStringLiteral("txtLocation"));
        location_->setMinimumWidth(360);
        grid->addWidget(location_, 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Option:"), this), 1, 0);
        noRecopy_ = new QCheckBox(
            QStringLiteral("Do not recopy league archive files if they already exist."), this);
        noRecopy_->setObjectName(QStringLiteral("chkNoRecopy"));
        grid->addWidget(noRecopy_, 1, 1);
        status_ = new QLabel(QString::fromStdString(statusLine("Ready")), this);
        status_->setObjectName(QStringLiteral("lblStatus"));
        grid->addWidget(status_, 2, 0, 1, 2);
        auto* row = new QHBoxLayout;
        grid->addLayout(row, 3, 0, 1, 2);
        // Each button's object name, caption, direction and whether the alternate archive rule
        // applies; the lambda captures the Spec by value because the braced list is a temporary
        // that ends with the loop.
        struct Spec {
            const char* name;
            const char* caption;
            Direction direction;
            bool alt;
        };
        for (const Spec& s : {Spec{"cmdBackup", "Backup KRO Data", Direction::Backup, false},
                              Spec{"cmdRestore", "Restore KRO Data", Direction::Restore, false},
                              Spec{"cmdAltSend", "Alt. Send", Direction::Backup, true},
                              Spec{"cmdAltGet", "Alt. Get", Direction::Restore, true}}) {
            auto* button = addButton(row, s.name, s.caption);
            // Only these four are kept, so transfer can disable them while Exit stays usable.
            transferButtons_.push_back(button);
            connect(button, &QPushButton::clicked, this,
                    [this, s] { transfer(s.direction, s.alt); });
        }
        connect(addButton(row, "cmdExit", "Exit"), &QPushButton::clicked, this, &QDialog::accept);
        // Rebuilds the league list file whenever the dialog opens; a failure only shows a message
        // and the dialog still opens.
        refreshLeagueList();
    }

private:
    QPushButton* addButton(QHBoxLayout* row, const char* name, const char* caption) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        button->setObjectName(QString::fromUtf8(name));
        row->addWidget(button);
        return button;
    }

    // Calls ui::stayResponsive after each update, because runTransfer calls back here while it
    // still runs inside the button's click handler.
    void setStatus(const std::string& line) {
        status_->setText(fromFile(line));
        ui::stayResponsive();
    }

    void transfer(Direction direction, bool alt) {
        const Texts& texts = direction == Direction::Backup ? kBackupTexts : kRestoreTexts;
        // Refuses while the game suite runs, judged from the window list without this process's
        // own windows.
        if (gameRunning(suiteWindows(), ownPid())) {
            ui::messageBox(
                QStringLiteral("You must close KRO before you can backup/restore any data!"),
                ui::Buttons::Ok, Title);
            return;
        }
        const QString location = location_->text();
        // A blank or whitespace-only location is refused, but the untrimmed text is what gets
        // saved and used.
        if (location.trimmed().isEmpty()) {
            ui::messageBox(QStringLiteral("You must input a location!"), ui::Buttons::Ok, Title);
            return;
        }
        const std::filesystem::path folder = leaguefiles::leagueDirectory();
        try {
            // Saved before the question, so the location is remembered even if the user then
            // answers No; a failure to save stops everything.
            writeLocation(folder, toFile(location));
        } catch (const leaguefiles::FileError& error) {
            ui::messageBox(QString::fromStdString(error.what()), ui::Buttons::Ok, Title,
                           ui::Icon::Critical);
            return;
        }
        // Any answer other than Yes counts as cancelling.
        if (ui::messageBox(QString::fromUtf8(texts.question) + location + QStringLiteral("?"),
                           ui::Buttons::YesNo, Title, ui::Icon::Question) != ui::Answer::Yes) {
            ui::messageBox(QString::fromUtf8(texts.cancelled), ui::Buttons::Ok, Title);
            return;
        }
        // Keeps another transfer from being started from this dialog until this one returns.
        for (QPushButton* button : transferButtons_) button->setEnabled(false);
        setStatus(statusLine("Preparing to transfer files..."));
        const std::filesystem::path other = std::filesystem::path(location.toStdString());
        Transfer t;
        t.direction = direction;
        // A backup copies from the league folder to the location; a restore copies the other way
        // round.
        t.from = direction == Direction::Backup ? folder : other;
        t.to = direction == Direction::Backup ? other : folder;
        // archiveRule combines the Alt. button choice with the no-recopy option.
        t.rule = archiveRule(alt, noRecopy_->isChecked());
        const TransferResult result =
            runTransfer(t, [this](const std::string& line) { setStatus(line); });
        // A refusal is shown in place of the interrupted message; a finished transfer with no
        // refusal shows nothing.
        if (!result.refusal.empty())
            ui::messageBox(fromFile(result.refusal), ui::Buttons::Ok, Title, ui::Icon::Warning);
        else if (!result.done)
            ui::messageBox(QString::fromUtf8(texts.interrupted), ui::Buttons::Ok, Title,
                           ui::Icon::Warning);
        // Re-enabled on every path once the transfer has run, refused and interrupted ones
        // included.
        for (QPushButton* button : transferButtons_) button->setEnabled(true);
    }

    QLineEdit* location_;
    QCheckBox* noRecopy_;
    QLabel* status_;
    std::vector<QPushButton*> transferButtons_;
};

}  // namespace

// The dialog lives in this frame, so it is destroyed as soon as showModal returns.
void showBackupWindow() {
    BackupWindow window;
    ui::showModal(window);
}

}  // namespace steward
