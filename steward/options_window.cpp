/*
 * A modal dialog that edits three kinds of settings in the league folder: whether the change
 * control button is hidden, the file viewer's list of file types, and one-shot resets of window
 * positions and the keypad layout. It loads the current values when built, and Add and Remove
 * change only the on-screen list. Save writes the types, then the hide flag, then each checked
 * reset. Cancel writes nothing.
 */
#include "steward/options_window.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "leaguefiles/error.h"
#include "leaguefiles/league_dir.h"
#include "steward/qt_text.h"
#include "steward/settings_files.h"
#include "steward/viewer_file.h"
#include "ui/message_box.h"
#include "ui/modal_form.h"

namespace steward {
namespace {

const QString Title = QStringLiteral("The KRO Manager");

// Pairs each reset with its caption; the index into kResetBoxes also names the checkbox and
// indexes resets_.
struct ResetBox {
    Reset reset;
    const char* caption;
};

constexpr std::array<ResetBox, 5> kResetBoxes{{
    {Reset::FileViewerPosition, "Reset KRO File Viewer Window Position"},
    {Reset::BatchplayPosition, "Reset KRO Batchplay Window Position"},
    {Reset::StandingsPosition, "Reset KRO Live Standings Window Position"},
    {Reset::KeypadPosition, "Reset Keypad Window Position"},
    {Reset::KeypadLayout, "Reset Keypad Layout"},
}};

class OptionsWindow : public QDialog {
public:
    OptionsWindow() {
        setObjectName(QStringLiteral("frmOptions"));
        setWindowTitle(QStringLiteral("Options"));
        const std::filesystem::path folder = leaguefiles::leagueDirectory();
        auto* column = new QVBoxLayout(this);
        hide_ = new QCheckBox(QStringLiteral("Hide KRO's Change Control Button"), this);
        hide_->setObjectName(QStringLiteral("chkHideChangeControl"));
        hide_->setChecked(changeControlHidden(folder));
        column->addWidget(hide_);
        column->addWidget(new QLabel(QStringLiteral("KRO File Viewer File Types:"), this));
        types_ = new QListWidget(this);
        types_->setObjectName(QStringLiteral("lstTypes"));
        for (const std::string& type : readFileTypes(folder)) types_->addItem(fromFile(type));
        column->addWidget(types_);
        auto* listButtons = new QHBoxLayout;
        column->addLayout(listButtons);
        connect(addButton(listButtons, "cmdAdd", "Add"), &QPushButton::clicked, this,
                &OptionsWindow::add);
        connect(addButton(listButtons, "cmdRemove", "Remove"), &QPushButton::clicked, this,
                &OptionsWindow::remove);
        for (size_t i = 0; i < kResetBoxes.size(); ++i) {
            auto* box = new QCheckBox(QString::fromUtf8(kResetBoxes[i].caption), this);
            // Object names run from chkReset_0 to chkReset_4 in the order of kResetBoxes.
            box->setObjectName(QStringLiteral("chkReset_%1").arg(i));
            column->addWidget(box);
            resets_[i] = box;
        }
        auto* row = new QHBoxLayout;
        column->addLayout(row);
        connect(addButton(row, "cmdSave", "Save And Exit"), &QPushButton::clicked, this,
                &OptionsWindow::save);
        connect(addButton(row, "cmdCancel", "Cancel"), &QPushButton::clicked, this,
                &QDialog::reject);
    }

private:
    QPushButton* addButton(QHBoxLayout* row, const char* name, const char* caption) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        button->setObjectName(QString::fromUtf8(name));
        row->addWidget(button);
        return button;
    }

    void add() {
        auto type = ui::inputBox(QStringLiteral("Please input a file type to add:"), Title);
        // A cancelled input box adds nothing.
        if (!type) return;
        // A double quote would end the quoted field in "types.dat" early.
        const QString cleaned = type->remove(QLatin1Char('"')).trimmed();
        // Quotes are stripped before trimming, so the input ` "txt" ` becomes `  txt  ` and then
        // `txt`; input that was only quotes and spaces adds nothing.
        if (cleaned.isEmpty()) return;
        // The check runs on the Windows-1252 bytes that would be stored; when it finds a problem,
        // its reason is shown and nothing is added.
        if (const auto problem = fileTypeProblem(toFile(cleaned))) {
            ui::messageBox(fromFile(*problem), ui::Buttons::Ok, Title);
            return;
        }
        types_->addItem(cleaned);
    }

    void remove() {
        // A current row alone is not enough: the item must also be selected, so a row left current
        // after its selection was cleared is not removed.
        if (types_->currentRow() < 0 || types_->currentItem() == nullptr ||
            !types_->currentItem()->isSelected()) {
            ui::messageBox(QStringLiteral("You must select a file type to remove!"),
                           ui::Buttons::Ok, Title);
            return;
        }
        // takeItem hands the item over, so it is deleted here.
        delete types_->takeItem(types_->currentRow());
    }

    void save() {
        // An empty list is refused before anything is written.
        if (types_->count() == 0) {
            ui::messageBox(QStringLiteral("You must have at least one file type!"), ui::Buttons::Ok,
                           Title);
            return;
        }
        std::vector<std::string> types;
        for (int i = 0; i < types_->count(); ++i) types.push_back(toFile(types_->item(i)->text()));
        const std::filesystem::path folder = leaguefiles::leagueDirectory();
        // Writing stops at the first file error: earlier writes stay, later ones are skipped, and
        // the dialog stays open.
        try {
            writeFileTypes(folder, types);
            writeChangeControl(folder, hide_->isChecked());
            for (size_t i = 0; i < kResetBoxes.size(); ++i)
                if (resets_[i]->isChecked()) writeReset(folder, kResetBoxes[i].reset);
        } catch (const leaguefiles::FileError& error) {
            ui::messageBox(QString::fromStdString(error.what()), ui::Buttons::Ok, Title,
                           ui::Icon::Critical);
            return;
        }
        accept();
    }

    QCheckBox* hide_;
    QListWidget* types_;
    // Sized from kResetBoxes so the two stay in step; filled in by the constructor.
    std::array<QCheckBox*, kResetBoxes.size()> resets_{};
};

}  // namespace

void showOptionsWindow() {
    OptionsWindow window;
    ui::showModal(window);
}

}  // namespace steward
