/*
 * A modal viewer and editor for the files in a league's archive folder. The constructor builds the
 * league and file lists, the editor, the buttons and the status line, then restores the stored
 * window place. Closing asks about unsaved changes before it stores the place again. Open and Save
 * both go through chosenFile, which turns the two list choices, or a typed name for "Other", into
 * a path. Text is converted from file bytes to editor text on the way in and back on the way out.
 * loading_ keeps a programmatic load from counting as an edit, and modified_ drives the save
 * question.
 */
#include "steward/viewer_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <optional>
#include <system_error>

#include "leaguefiles/error.h"
#include "leaguefiles/file_io.h"
#include "leaguefiles/league_change.h"
#include "leaguefiles/league_dir.h"
#include "steward/league_list.h"
#include "steward/main_window.h"
#include "steward/qt_text.h"
#include "steward/settings_files.h"
#include "steward/viewer_file.h"
#include "ui/fixed_list.h"
#include "ui/message_box.h"
#include "ui/modal_form.h"
#include "ui/program.h"

namespace steward {
namespace {

const QString Title = QStringLiteral("The KRO Manager");
const QString Caption = QStringLiteral("KRO File Viewer");

// Plain OK message under the program title, used for the viewer's warnings and notices.
void tell(const QString& text) { ui::messageBox(text, ui::Buttons::Ok, Title); }

// The small "Find" window; the text asked for, or nothing when it was closed.
std::optional<QString> askFindText(QWidget* parent, const QString& last) {
    QDialog box(parent);
    box.setObjectName(QStringLiteral("frmFind"));
    box.setWindowTitle(QStringLiteral("Find"));
    auto* row = new QHBoxLayout(&box);
    row->addWidget(new QLabel(QStringLiteral("Find What:"), &box));
    // Starts with the previous search text, so pressing Enter repeats it.
    auto* text = new QLineEdit(last, &box);
    text->setObjectName(QStringLiteral("txtFind"));
    text->setMinimumWidth(220);
    row->addWidget(text);
    auto* find = new QPushButton(QStringLiteral("Find"), &box);
    find->setObjectName(QStringLiteral("cmdFind"));
    find->setDefault(true);
    row->addWidget(find);
    // Only the Find button accepts; closing the box any other way rejects, which the caller sees
    // as nothing.
    QObject::connect(find, &QPushButton::clicked, &box, &QDialog::accept);
    if (ui::showModal(box) != QDialog::Accepted) return std::nullopt;
    return text->text();
}

// Prints text in "Courier New" 10, page after page; false when no printer takes it.
bool printText(const QString& text) {
    // With no default printer nothing is printed, and the caller reports the failure.
    if (QPrinterInfo::defaultPrinter().isNull()) return false;
    QPrinter printer(QPrinterInfo::defaultPrinter());
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QFont font = ui::fixedFont(10);
    painter.setFont(font);
    const int lineHeight = painter.fontMetrics().lineSpacing();
    const int pageHeight = painter.viewport().height();
    // y is the baseline of the next line, so the first line starts one line height down.
    int y = lineHeight;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // A new page starts before drawing once the baseline passes the viewport height. With a
        // 15-pixel line and a 1000-pixel page, lines at 15 to 990 fit (66 lines), and the 67th, at
        // 1005, goes to a new page.
        if (y > pageHeight) {
            if (!printer.newPage()) return false;
            y = lineHeight;
        }
        painter.drawText(0, y, ui::expandTabs(line));
        y += lineHeight;
    }
    // The result of end() becomes the function's result.
    return painter.end();
}

class ViewerWindow : public QDialog {
public:
    ViewerWindow() {
        setObjectName(QStringLiteral("frmFileViewer"));
        setWindowTitle(Caption);
        folder_ = leaguefiles::leagueDirectory();
        auto* column = new QVBoxLayout(this);
        auto* choices = new QHBoxLayout;
        column->addLayout(choices);
        choices->addWidget(new QLabel(QStringLiteral("League:"), this));
        leagues_ = new QComboBox(this);
        leagues_->setObjectName(QStringLiteral("cboLeague"));
        choices->addWidget(leagues_);
        choices->addWidget(new QLabel(QStringLiteral("File:"), this));
        files_ = new QComboBox(this);
        files_->setObjectName(QStringLiteral("cboFile"));
        choices->addWidget(files_);
        choices->addStretch();
        text_ = new QTextEdit(this);
        text_->setObjectName(QStringLiteral("rtbText"));
        text_->setAcceptRichText(false);
        text_->setLineWrapMode(QTextEdit::NoWrap);
        text_->setFont(ui::fixedFont(10));
        text_->setMinimumSize(640, 400);
        column->addWidget(text_);
        // Edits mark the text as modified and say so in the status line; load() raises loading_
        // around setPlainText, so filling the editor does not count as an edit.
        connect(text_, &QTextEdit::textChanged, this, [this] {
            if (loading_) return;
            modified_ = true;
            status_->setText(QStringLiteral("File modified."));
        });
        auto* buttons = new QHBoxLayout;
        column->addLayout(buttons);
        connect(addButton(buttons, "cmdOpen", "Open"), &QPushButton::clicked, this,
                &ViewerWindow::open);
        // The bool that save() returns is dropped here; settleChanges uses it.
        connect(addButton(buttons, "cmdSave", "Save"), &QPushButton::clicked, this,
                [this] { save(); });
        connect(addButton(buttons, "cmdPrint", "Print"), &QPushButton::clicked, this,
                &ViewerWindow::print);
        connect(addButton(buttons, "cmdFind", "Find"), &QPushButton::clicked, this,
                &ViewerWindow::find);
        // Find Next stays disabled until a search has found a match, and each load() disables it
        // again.
        findNext_ = addButton(buttons, "cmdFindNext", "Find Next");
        findNext_->setEnabled(false);
        connect(findNext_, &QPushButton::clicked, this, &ViewerWindow::searchOn);
        connect(addButton(buttons, "cmdExit", "Exit"), &QPushButton::clicked, this,
                &QDialog::close);
        auto* bottom = new QHBoxLayout;
        column->addLayout(bottom);
        status_ = new QLabel(this);
        status_->setObjectName(QStringLiteral("lblStatus"));
        bottom->addWidget(status_, 1);
        printAll_ = new QRadioButton(QStringLiteral("&Print Entire Document"), this);
        printAll_->setObjectName(QStringLiteral("optPrint_0"));
        printAll_->setChecked(true);
        bottom->addWidget(printAll_);
        auto* printSelection = new QRadioButton(QStringLiteral("Print &Selected Text"), this);
        printSelection->setObjectName(QStringLiteral("optPrint_1"));
        bottom->addWidget(printSelection);
        // The lists are filled before the window is placed, and the stored place is used only when
        // the file held one.
        fillLists();
        const ViewerPlacement placement = readViewerPlacement(folder_);
        if (placement.stored) {
            setGeometry(placement.left, placement.top, placement.width, placement.height);
            // State 2 means maximised, as closeEvent writes it; states 1 and 0 restore only the
            // geometry.
            if (placement.state == 2) setWindowState(Qt::WindowMaximized);
        }
    }

    // Escape and other rejections go through close(), so closeEvent's save question and position
    // write also run for them.
    void reject() override { close(); }

protected:
    void closeEvent(QCloseEvent* event) override {
        // Cancelling the save question, or a save that fails, keeps the window open.
        if (!settleChanges()) {
            event->ignore();
            return;
        }
        // Fields in the order top, left, width, height, state; state is 2 when maximised, 1 when
        // minimised, else 0.
        ViewerPlacement placement{true,
                                  geometry().y(),
                                  geometry().x(),
                                  geometry().width(),
                                  geometry().height(),
                                  isMaximized() ? 2 : (isMinimized() ? 1 : 0)};
        // A failed write of the position is reported, but the window still closes.
        try {
            writeViewerPlacement(folder_, placement);
        } catch (const leaguefiles::FileError& error) {
            ui::messageBox(QString::fromStdString(error.what()), ui::Buttons::Ok, Title,
                           ui::Icon::Critical);
        }
        event->accept();
        // Ends the modal loop through the base class; the overridden reject() would call close()
        // again.
        QDialog::reject();
    }

private:
    // Button named and captioned from the given texts, added to the row and owned by the window.
    QPushButton* addButton(QHBoxLayout* row, const char* name, const char* caption) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        button->setObjectName(QString::fromUtf8(name));
        row->addWidget(button);
        return button;
    }

    void fillLists() {
        // The league list is read only when refreshLeagueList succeeds; a read error leaves the
        // league box empty, which open() later reports.
        if (refreshLeagueList()) {
            try {
                for (const std::string& league :
                     readLeagueList(leaguefiles::resolve(folder_, LeagueListFile)))
                    leagues_->addItem(fromFile(league));
            } catch (const leaguefiles::FileError& error) {
                ui::messageBox(QString::fromStdString(error.what()), ui::Buttons::Ok, Title,
                               ui::Icon::Critical);
            }
        }
        // The file types come first and "Other" goes last; chosenFile recognises it by its final
        // index.
        for (const std::string& type : readFileTypes(folder_)) files_->addItem(fromFile(type));
        files_->addItem(QStringLiteral("Other"));
    }

    // With unsaved changes: asks whether to save them; false when the user cancelled.
    bool settleChanges() {
        if (!modified_) return true;
        const ui::Answer answer =
            ui::messageBox(QStringLiteral("Do you want to save the changes?"),
                           ui::Buttons::YesNoCancel, Title, ui::Icon::Question);
        if (answer == ui::Answer::Cancel) return false;
        // Yes saves, and a refused or failed save stops the caller just as Cancel does.
        if (answer == ui::Answer::Yes) return save();
        return true;
    }

    // The file the two lists name, asking for the name of an "Other" file.
    std::optional<std::filesystem::path> chosenFile(QString& shownName) {
        const std::string league = toFile(leagues_->currentText());
        std::string name;
        // The last entry is "Other", added last by fillLists.
        if (files_->currentIndex() == files_->count() - 1) {
            const auto typed = ui::inputBox(
                QStringLiteral("Please input the filename that is located in C:\\KRO\\") +
                    leagues_->currentText() + QStringLiteral("Archive\\:"),
                Title);
            if (!typed) return std::nullopt;
            // The name is trimmed and converted to file bytes before the check, so the check sees
            // the exact name used in the path.
            name = toFile(typed->trimmed());
            // A name that otherNameProblem rejects is refused with its reason, and nothing is
            // opened.
            if (const auto problem = otherNameProblem(name)) {
                tell(fromFile(*problem));
                return std::nullopt;
            }
        } else {
            // A listed type becomes a file name through archiveFileName: "Roster" becomes
            // "Roster.txt", because its fourth character from the end is not ".".
            name = archiveFileName(toFile(files_->currentText()));
        }
        // shownName is set only on success; the caller puts it in the window title.
        shownName = fromFile(name);
        return archiveFilePath(folder_, league, name);
    }

    void open() {
        // Without leagues there is no folder to open from, so opening stops before any question
        // about changes.
        if (leagues_->count() == 0) {
            tell(QStringLiteral("There are no leagues in the database!"));
            return;
        }
        if (!settleChanges()) return;
        QString name;
        const auto file = chosenFile(name);
        if (!file) return;
        std::string bytes;
        try {
            // A read error is treated like an empty file: the editor starts blank and the user is
            // told a new file will be created on save.
            bytes = leaguefiles::readFile(*file);
        } catch (const leaguefiles::FileError&) {
            bytes.clear();
        }
        // Empty bytes skip conversion and load an empty editor; otherwise editorText gives UTF-8
        // text with "\n" line ends.
        load(bytes.empty() ? QString() : QString::fromStdString(editorText(bytes)));
        // The path is kept even for a missing file, so Save writes to it without asking again.
        file_ = *file;
        setWindowTitle(Caption + QStringLiteral(" - ") + leagues_->currentText() +
                       QStringLiteral(" - ") + name);
        status_->setText(QStringLiteral("File opened."));
        if (bytes.empty())
            tell(
                QStringLiteral("The specified file is empty or does not exist. A new file will be "
                               "created when the "
                               "file is saved."));
    }

    // loading_ is raised only around setPlainText, so the textChanged signal it fires leaves
    // modified_ alone. The file then counts as unchanged, and Find Next is turned off.
    void load(const QString& text) {
        loading_ = true;
        text_->setPlainText(text);
        loading_ = false;
        modified_ = false;
        findNext_->setEnabled(false);
    }

    bool save() {
        // An empty editor is never written; the false result also stops a close or open waiting on
        // settleChanges.
        if (text_->toPlainText().isEmpty()) {
            tell(QStringLiteral("There is no data to save!"));
            return false;
        }
        // Saving before anything was opened asks for a file through the lists, just as Open does.
        if (!file_) {
            QString name;
            file_ = chosenFile(name);
            if (!file_) return false;
        }
        try {
            std::error_code ec;
            // Makes the archive folder if it is missing; the error code is ignored, and any
            // failure is left to the write that follows.
            std::filesystem::create_directory(file_->parent_path(), ec);
            // The text goes back to file bytes (Windows-1252, CR LF) before the file is replaced.
            leaguefiles::replaceAsChange(*file_, fileBytes(text_->toPlainText().toStdString()),
                                         leaguefiles::leagueDirectory());
        } catch (const leaguefiles::FileError& error) {
            ui::messageBox(QString::fromStdString(error.what()), ui::Buttons::Ok, Title,
                           ui::Icon::Critical);
            return false;
        }
        // Only a completed write clears the modified flag.
        modified_ = false;
        status_->setText(QStringLiteral("File saved."));
        return true;
    }

    void print() {
        if (text_->toPlainText().isEmpty()) {
            tell(QStringLiteral("There is no data to print!"));
            return;
        }
        QString text =
            printAll_->isChecked() ? text_->toPlainText() : text_->textCursor().selectedText();
        // selectedText() ends lines with the Unicode paragraph separator; these become "\n" so
        // that printText splits them into lines.
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        const QString caption = windowTitle();
        // The caption shows printing while the job runs and is put back afterwards, whatever the
        // outcome.
        setWindowTitle(QStringLiteral("KRO File Viewer - Printing"));
        ui::stayResponsive();
        const bool printed = printText(text);
        setWindowTitle(caption);
        if (!printed) {
            ui::messageBox(QStringLiteral("An Error Has Occurred During Printing."),
                           ui::Buttons::Ok, Title, ui::Icon::Critical);
            tell(QStringLiteral("Operation ABORTED."));
        }
    }

    void find() {
        const auto what = askFindText(this, search_);
        if (!what) return;
        // An empty entry is refused and keeps the previous search text.
        if (what->isEmpty()) {
            tell(QStringLiteral("You must input text to find!"));
            return;
        }
        search_ = *what;
        // A new search starts at the top of the text.
        searchFrom(0);
    }

    // Find Next continues from the end of the current selection, so the match just selected is
    // passed over.
    void searchOn() { searchFrom(static_cast<size_t>(text_->textCursor().selectionEnd())); }

    // Positions are UTF-16 code units, which serve both as std::u16string indexes and as
    // QTextCursor positions.
    void searchFrom(size_t from) {
        const auto at =
            findText(text_->toPlainText().toStdU16String(), search_.toStdU16String(), from);
        // No match leaves the selection and the Find Next button as they were.
        if (!at) {
            tell(search_ + QStringLiteral(" was not found!"));
            return;
        }
        QTextCursor cursor = text_->textCursor();
        cursor.setPosition(static_cast<int>(*at));
        // Anchors at the match start and moves to its end; "cat" found at 10 selects 10 to 13.
        cursor.setPosition(static_cast<int>(*at + search_.size()), QTextCursor::KeepAnchor);
        text_->setTextCursor(cursor);
        findNext_->setEnabled(true);
    }

    std::filesystem::path folder_;
    // Empty until a file is opened or saved; Save then writes there without asking.
    std::optional<std::filesystem::path> file_;
    QComboBox* leagues_;
    QComboBox* files_;
    QTextEdit* text_;
    QLabel* status_ = nullptr;
    QPushButton* findNext_;
    QRadioButton* printAll_;
    // The last text searched for; it fills the Find box and drives Find Next.
    QString search_;
    // True only while load() fills the editor.
    bool loading_ = false;
    // Set by edits, and cleared by load() and by a successful save().
    bool modified_ = false;
};

}  // namespace

// Runs the viewer modally; each call builds a fresh window, so the lists and the stored place are
// read again.
void showFileViewer() {
    ViewerWindow window;
    ui::showModal(window);
}

}  // namespace steward
