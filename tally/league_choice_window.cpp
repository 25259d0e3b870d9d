/*
 * A dialog that picks which league's statistics to show: the current league, or a ".LGE" league
 * file found by browsing drives and folders. dir_ and base_ hold the chosen folder and the file
 * name without its extension. openingState resets them to the current league and hides the
 * browser, and showArchived shows the browser at the league's archive folder. choose() runs the
 * dialog modally and reports the choice, with closed set unless the show button ended it.
 */
#include "tally/league_choice_window.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "leaguefiles/cp1252.h"
#include "leaguefiles/error.h"
#include "leaguefiles/league_dir.h"
#include "leaguefiles/league_file.h"
#include "tally/format.h"
#include "ui/modal_form.h"

namespace tally {

namespace fs = std::filesystem;

namespace {

// League names are stored in Windows-1252 and converted to UTF-8 for display.
QString fromFile(const std::string& text) {
    return QString::fromStdString(leaguefiles::cp1252ToUtf8(text));
}

// The current league's name, read from the league directory; an empty name is thrown as a
// FileError naming the pointer file.
std::string currentLeagueName(const fs::path& dir) {
    std::string name = leaguefiles::readLeagueName(dir);
    if (name.empty())
        throw leaguefiles::FileError("No league named",
                                     leaguefiles::resolve(dir, leaguefiles::LeaguePointerFile));
    return name;
}

}  // namespace

FrmArchiveOrCurrent::FrmArchiveOrCurrent(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmArchiveOrCurrent"));
    setWindowTitle(QStringLiteral("KRO Statistics Viewer"));

    auto* question = new QLabel(QStringLiteral("Which Season Do You Want To See?"), this);
    question->setObjectName(QStringLiteral("Label1"));
    current_ = new QRadioButton(QStringLiteral("Current"), this);
    current_->setObjectName(QStringLiteral("Option1_0"));
    archived_ = new QRadioButton(QStringLiteral("Archived"), this);
    archived_->setObjectName(QStringLiteral("Option1_1"));
    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("Text1"));
    text_->setReadOnly(true);
    auto* show = new QPushButton(QStringLiteral("Show This League"), this);
    show->setObjectName(QStringLiteral("Command1"));
    show->setDefault(true);
    drives_ = new QComboBox(this);
    drives_->setObjectName(QStringLiteral("Drive1"));
    folderPath_ = new QLabel(this);
    folderPath_->setObjectName(QStringLiteral("lblFolder"));
    folders_ = new QListWidget(this);
    folders_->setObjectName(QStringLiteral("Dir1"));
    files_ = new QListWidget(this);
    files_->setObjectName(QStringLiteral("File1"));
    // The drive box lists drive roots, and choosing one browses from its root.
    for (const QFileInfo& drive : QDir::drives()) drives_->addItem(drive.absoluteFilePath());

    auto* grid = new QGridLayout(this);
    grid->addWidget(question, 0, 0, 1, 2);
    grid->addWidget(current_, 1, 0);
    grid->addWidget(archived_, 1, 1);
    grid->addWidget(text_, 2, 0, 1, 2);
    grid->addWidget(show, 3, 0, 1, 2);
    grid->addWidget(drives_, 4, 0, 1, 2);
    grid->addWidget(folderPath_, 5, 0, 1, 2);
    grid->addWidget(folders_, 6, 0);
    grid->addWidget(files_, 6, 1);

    connect(current_, &QRadioButton::clicked, this, [this] { openingState(); });
    connect(archived_, &QRadioButton::clicked, this, [this] { showArchived(); });
    connect(drives_, &QComboBox::activated, this,
            [this](int i) { setFolder(drives_->itemText(i).toStdString()); });
    // A single click and activation both enter a folder.
    connect(folders_, &QListWidget::itemClicked, this, &FrmArchiveOrCurrent::folderClicked);
    connect(folders_, &QListWidget::itemActivated, this, &FrmArchiveOrCurrent::folderClicked);
    connect(files_, &QListWidget::itemClicked, this, &FrmArchiveOrCurrent::fileClicked);
    connect(show, &QPushButton::clicked, this, [this] {
        shown_ = true;
        accept();
    });
    // The dialog opens on the current league with the browser hidden; a missing league name throws
    // from here.
    current_->setChecked(true);
    openingState();
}

void FrmArchiveOrCurrent::openingState() {
    dir_ = leaguefiles::leagueDirectory();
    base_ = currentLeagueName(dir_);
    text_->setText(QStringLiteral("Current ") + fromFile(base_));
    current_->setChecked(true);
    // The browser is hidden, but folder_ and its lists keep their last contents.
    for (QWidget* w : std::initializer_list<QWidget*>{drives_, folderPath_, folders_, files_})
        w->hide();
}

void FrmArchiveOrCurrent::showArchived() {
    for (QWidget* w : std::initializer_list<QWidget*>{drives_, folderPath_, folders_, files_})
        w->show();
    // A league without an archive folder yet shows its own folder instead.
    fs::path archive = leaguefiles::archiveFolder(dir_, base_);
    setFolder(fs::is_directory(archive) ? archive : dir_);
}

void FrmArchiveOrCurrent::setFolder(const fs::path& folder) {
    std::error_code ec;
    // weakly_canonical resolves ".." and links where it can; on error the folder is kept as given.
    fs::path canonical = fs::weakly_canonical(folder, ec);
    folder_ = ec ? folder : canonical;
    folderPath_->setText(QString::fromStdString(folder_.string()));
    folders_->clear();
    files_->clear();
    std::vector<std::string> dirs, lges;
    // Unreadable entries are skipped, and any iteration error ends the listing with what was
    // gathered so far.
    for (fs::directory_iterator it(folder_, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (it->is_directory(ec))
            dirs.push_back(name);
        else if (name.size() > 4 &&
                 leaguefiles::upperCp1252(name.substr(name.size() - 4)) == ".LGE")
            lges.push_back(name);
    }
    std::sort(dirs.begin(), dirs.end());
    std::sort(lges.begin(), lges.end());
    // ".." is offered only when the folder has a parent that differs from itself.
    if (folder_.has_parent_path() && folder_.parent_path() != folder_)
        folders_->addItem(QStringLiteral(".."));
    for (const auto& d : dirs) folders_->addItem(QString::fromStdString(d));
    for (const auto& f : lges) files_->addItem(QString::fromStdString(f));
}

void FrmArchiveOrCurrent::folderClicked(QListWidgetItem* item) {
    if (item == nullptr) return;
    const std::string name = item->text().toStdString();
    // ".." goes to the parent; any other name is entered as a subfolder.
    setFolder(name == ".." ? folder_.parent_path() : folder_ / name);
}

void FrmArchiveOrCurrent::fileClicked(QListWidgetItem* item) {
    const std::string name = item ? item->text().toStdString() : std::string();
    // A click with no item, a name that is too short or a file that is no longer there falls back
    // to the current league.
    if (name.size() <= 4 || !fs::is_regular_file(folder_ / name)) {
        openingState();
        return;
    }
    dir_ = folder_;
    // The base is the name without its last four characters: "Saturday.LGE" gives "Saturday".
    base_ = name.substr(0, name.size() - 4);
    text_->setText(QString::fromStdString(base_));
}

LeagueChoice FrmArchiveOrCurrent::choose() {
    // shown_ is cleared before each run, so only the show button in this run sets it.
    shown_ = false;
    ui::showModal(*this);
    LeagueChoice choice;
    choice.closed = !shown_;
    // Current reads the league directory and name again; Archived returns the last file clicked,
    // or the current league if none was.
    if (current_->isChecked()) {
        choice.dir = leaguefiles::leagueDirectory();
        choice.base = currentLeagueName(choice.dir);
    } else {
        choice.dir = dir_;
        choice.base = base_;
        choice.archived = true;
    }
    return choice;
}

}  // namespace tally
