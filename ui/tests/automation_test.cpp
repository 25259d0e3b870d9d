// The automation server's protocol details: the private folder, stale sockets, errors,
// lists and drop-downs, topmost.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

#include "ui/automation_client.h"
#include "ui/automation_folder.h"
#include "ui/message_box.h"
#include "ui/modal_form.h"
#include "ui/program.h"
#include "ui/tests/patience.h"
#include "ui/tests/process_support.h"
#include "ui/tests/test_support.h"

namespace {

namespace au = ui::automation;

// The program must have made its private automation folder owner-only: of the permission bits
// 0777, only 0700 may be set, so no other user can reach the sockets inside it.
TEST(Automation, PrivateFolderAndStaleSocketsRemoved) {
    uitest::program();
    struct stat info {};
    ASSERT_EQ(stat(ui::automationFolder().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // A socket file left by a process that is gone.
    const pid_t child = fork();
    // The child exits at once and is reaped on the next line, so its pid names a process that is
    // gone; that is what makes the socket file below stale.
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    // Named as the server names its sockets, pid plus ".sock" in the private folder, as
    // idleConnection below also relies on; an empty regular file is enough here.
    const std::string stale = ui::automationFolder() + "/" + std::to_string(child) + ".sock";
    std::ofstream{stale};
    ASSERT_TRUE(std::filesystem::exists(stale));
    // A listing request has to be served first, and by the time it is answered the stale file is
    // expected to be removed.
    uitest::serveWhile([] { EXPECT_FALSE(au::listWindows().empty()); });
    EXPECT_FALSE(std::filesystem::exists(stale));
}

// The client thread's request can only be answered while the main thread keeps calling
// ui::stayResponsive, as a long computation does between its steps; the loop ends once the answer
// arrives or after 20 seconds.
TEST(Automation, AnsweredDuringALongComputationThatStaysResponsive) {
    uitest::program();
    // Atomic because the client thread writes it while the main thread's loop reads it.
    std::atomic<bool> answered = false;
    std::thread client([&] { answered = !au::listWindows().empty(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!answered && std::chrono::steady_clock::now() < deadline) ui::stayResponsive();
    client.join();
    EXPECT_TRUE(answered);
}

// A connection to this process's own socket that sends nothing; -1 when refused.
int idleConnection() {
    // The same name as the server's socket, so this reaches this process's own server; the copy
    // takes path.size() + 1 bytes to bring the terminating NUL along.
    const std::string path = ui::automationFolder() + "/" + std::to_string(getpid()) + ".sock";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // SOCK_CLOEXEC keeps these descriptors out of any program this process starts; when socket()
    // itself fails, fd is -1 and is returned as it is.
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// True when any reply to a window listing comes back, whatever it says.
bool answers() { return au::request(getpid(), R"({"op":"windows"})").has_value(); }

TEST(Automation, ReachableUnderAFloodOfIdleConnectionsAndAfterAcceptingFails) {
    uitest::program();
    // The usual open-file limit of a desktop session. The client's ends of the connections
    // count against it too, so 600 idle connections held without dropping any use it up.
    rlimit saved{};
    // The limit in force is saved so it can be put back once serveWhile returns.
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    // Only the soft limit is lowered, to 1024 or to the hard limit if that is smaller; both ends
    // of every connection live in this one process, so 600 connections would need about 1200
    // descriptors.
    low.rlim_cur = std::min<rlim_t>(1024, saved.rlim_max);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);

    uitest::serveWhile([] {
        std::vector<int> idle;
        for (int i = 0; i < 600; ++i)
            if (const int fd = idleConnection(); fd >= 0) idle.push_back(fd);
        // The server must still answer while these connections stay open and send nothing.
        EXPECT_TRUE(uitest::waitUntil(answers, uitest::PatienceMs))
            << "not reachable with idle connections open";
        // Once they are closed, the freed descriptors must leave the server reachable again.
        for (const int fd : idle) close(fd);
        EXPECT_TRUE(uitest::waitUntil(answers, uitest::PatienceMs));

        // Every file in use: the server's accept fails, and it must listen again afterwards.
        std::vector<int> filler;
        // dup is called until it fails, so every descriptor the lowered limit allows is in use.
        for (int fd; (fd = dup(STDERR_FILENO)) >= 0;) filler.push_back(fd);
        // One descriptor is given back so the client's socket below can be made; the server then
        // has none left to accept it with.
        close(filler.back());
        filler.pop_back();
        const int last = idleConnection();
        ASSERT_GE(last, 0);
        // Once accepting it failed, the server has closed its end (QLocalServer stops
        // listening then); only after that are the files given back.
        EXPECT_TRUE(uitest::waitUntil(
            [last] {
                // A timeout of 0 only checks; POLLIN is reported once the server's end is closed
                // and a read would return end of file.
                pollfd p{last, POLLIN, 0};
                return poll(&p, 1, 0) > 0;
            },
            uitest::PatienceMs));
        // Only now are the descriptors given back, so the next check passes only if the server
        // starts listening again on its own.
        for (const int fd : filler) close(fd);
        EXPECT_TRUE(uitest::waitUntil(answers, uitest::PatienceMs))
            << "not reachable after accepting failed";
        close(last);
    });
    // The original limit is restored, and one more request checks that the server answers under
    // it.
    setrlimit(RLIMIT_NOFILE, &saved);
    uitest::serveWhile([] { EXPECT_TRUE(answers()); });
}

TEST(Automation, ListingCutsLongTextsAndTheTextRequestGivesThemWhole) {
    uitest::program();
    // Some 3 MB in a text box, as a file the viewer opened; a label and a list item as long.
    std::string line(79, 'v');
    // Each line is 79 characters plus a newline, 80 in all; 40000 of them make 3,200,000
    // characters, far past the 4096-character cut.
    line += '\n';
    std::string big;
    for (int i = 0; i < 40000; ++i) big += line;
    // 10000 characters, also over 4096, so the list is cut per item.
    const std::string longItem(10000, 'i');
    uitest::withClient(
        [&] {
            // The client works against the dialog that the second lambda shows and must close it
            // at the end so that lambda's showModal returns.
            const auto form = au::waitForWindow("Viewer", uitest::PatienceMs, "form");
            ASSERT_TRUE(form);
            struct Case {
                const char* control;
                std::string whole;
            };
            const Case cases[] = {
                {"txtFile", big}, {"lblLong", std::string(5000, 'l')}, {"txtShort", "short text"}};
            for (const Case& c : cases) {
                const au::Control* control = au::findControl(*form, c.control);
                ASSERT_NE(control, nullptr) << c.control;
                // Texts over 4096 characters are listed as their first 4096 with truncated set:
                // txtFile (3,200,000) and lblLong (5000) are cut and txtShort (10) is not, while
                // fullText must still give every character.
                const bool cut = c.whole.size() > 4096;
                EXPECT_EQ(control->text, cut ? c.whole.substr(0, 4096) : c.whole) << c.control;
                EXPECT_EQ(control->truncated, cut) << c.control;
                EXPECT_EQ(au::fullText(*form, c.control), c.whole) << c.control;
            }
            const au::Control* list = au::findControl(*form, "lstItems");
            ASSERT_NE(list, nullptr);
            // The list is marked truncated because one item was cut; the short item stays whole.
            EXPECT_TRUE(list->truncated);
            EXPECT_EQ(list->items, (std::vector<std::string>{"short", longItem.substr(0, 4096)}));
            // The raw text request for a list gives its items uncut, so the full 10000-character
            // item appears in the reply.
            const auto items = au::request(
                form->pid, R"({"op":"text","window":")" + form->id + R"(","control":"lstItems"})");
            ASSERT_TRUE(items);
            EXPECT_NE(items->find(longItem), std::string::npos);
            // A control name that is not on the form gives no text at all.
            EXPECT_FALSE(au::fullText(*form, "txtNothing"));
            EXPECT_TRUE(au::close(*form).ok);
        },
        [&] {
            QDialog form;
            form.setWindowTitle("Viewer");
            // The widgets are created with the form as parent, so the form owns them and deletes
            // them when it goes.
            auto* layout = new QVBoxLayout(&form);
            auto* file = new QPlainTextEdit(&form);
            file->setObjectName("txtFile");
            file->setPlainText(QString::fromStdString(big));
            auto* label = new QLabel(QString(5000, QLatin1Char('l')), &form);
            label->setObjectName("lblLong");
            auto* shortText = new QLineEdit("short text", &form);
            shortText->setObjectName("txtShort");
            auto* list = new QListWidget(&form);
            list->setObjectName("lstItems");
            list->addItems({"short", QString::fromStdString(longItem)});
            for (QWidget* w : std::initializer_list<QWidget*>{file, label, shortText, list})
                layout->addWidget(w);
            return ui::showModal(form);
        });
}

TEST(Automation, GrabSavesOnlyANewPictureOutsideLeagueFolders) {
    uitest::program();
    uitest::TempDir league, pictures;
    // This folder holds LEAGUE.ID1 and a team file, and every grab into it below is expected to
    // fail.
    std::ofstream(league.path / "LEAGUE.ID1") << "KRO\r\n";
    std::ofstream(league.path / "KRO.tms") << "team file";
    // A file with a .png name but other contents, which must not be overwritten.
    std::ofstream(pictures.path / "notes.png") << "not a picture";
    uitest::withClient(
        [&] {
            const auto form = au::waitForWindow("Grab Me", uitest::PatienceMs, "form");
            ASSERT_TRUE(form);
            struct Case {
                std::filesystem::path file;
                bool saved;
            };
            // Only first.png in the pictures folder saves; a .txt name, an existing .png that is
            // not a picture, any file in the league folder and a folder that does not exist all
            // fail.
            const Case cases[] = {
                {pictures.path / "first.png", true},
                {pictures.path / "first.png", true},  // over a picture of its own
                {pictures.path / "picture.txt", false},
                {pictures.path / "notes.png", false},
                {league.path / "KRO.tms", false},
                {league.path / "window.png", false},
                {pictures.path / "none" / "x.png", false},
            };
            for (const Case& c : cases) {
                // The order matters: the second first.png case writes over the picture the first
                // case saved, which is allowed where the unrelated notes.png is not.
                const au::Result result = au::grab(*form, c.file.string());
                EXPECT_EQ(result.ok, c.saved) << c.file << ": " << result.error;
            }
            EXPECT_TRUE(au::close(*form).ok);
        },
        [&] {
            QDialog form;
            form.setWindowTitle("Grab Me");
            form.resize(120, 80);
            return ui::showModal(form);
        });
    // After the form closes, the saved picture must start with the PNG signature, and each refused
    // file must be untouched or absent.
    std::ifstream png(pictures.path / "first.png", std::ios::binary);
    std::string head(4, '\0');
    png.read(head.data(), 4);
    EXPECT_EQ(head, "\x89PNG");
    std::ifstream notes(pictures.path / "notes.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(notes), {}), "not a picture");
    std::ifstream team(league.path / "KRO.tms");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(team), {}), "team file");
    EXPECT_FALSE(std::filesystem::exists(league.path / "window.png"));
}

TEST(Automation, KeysAfterOneThatOpensAModalWindowGoToThatWindow) {
    uitest::program();
    QString call, answer;
    uitest::withClient(
        [] {
            const auto form = au::waitForWindow("Make Call", uitest::PatienceMs, "form");
            ASSERT_TRUE(form);
            // "~" is Enter. The first Enter fires returnPressed, whose slot opens an input box and
            // waits in it, so "yes~" must reach that input box and accept it rather than go to the
            // line edit.
            EXPECT_TRUE(au::sendKeys(*form, "1221{ENTER}yes~").ok);
        },
        [&] {
            QDialog form;
            form.setWindowTitle("Make Call");
            auto* box = new QLineEdit(&form);
            box->setObjectName("txtCall");
            new QVBoxLayout(&form);
            form.layout()->addWidget(box);
            // The slot records what was typed so far, then blocks in the input box until it is
            // answered; value_or turns a cancel into text that would fail the check below.
            QObject::connect(box, &QLineEdit::returnPressed, [&] {
                call = box->text();
                answer = ui::inputBox("Sure?", "Confirm").value_or("(cancelled)");
                // Accepting only after the input box returns is what ends the form's showModal.
                form.accept();
            });
            box->setFocus();
            return ui::showModal(form);
        });
    EXPECT_EQ(call, QString("1221"));
    EXPECT_EQ(answer, QString("yes"));
}

// A form with a list, a drop-down and a text box; what the client chose, read back after OK.
struct Chosen {
    // Every index starts at -1, so a signal that never fired shows up as -1 in the checks after
    // the form closes.
    int row = -1, clicked = -1, doubled = -1, combo = -1;
    QString text, selectedText;
};

TEST(Automation, ListsDropDownsTextsAndErrors) {
    uitest::program();
    const Chosen chosen = uitest::withClient(
        [] {
            auto form = au::waitForWindow("Pick Team", uitest::PatienceMs, "form");
            ASSERT_TRUE(form);
            // name is the form's object name, not its title.
            EXPECT_EQ(form->name, "Pickteam");
            const au::Control* list = au::findControl(*form, "lstTeams");
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->items, (std::vector<std::string>{"Lakeport", "Brandon", "Corvale"}));
            // Indexes count from 0, so 2 selects Corvale and 1 selects Week 2.
            EXPECT_TRUE(au::select(*form, "lstTeams", 2).ok);
            EXPECT_TRUE(au::select(*form, "cboWeek", 1).ok);
            EXPECT_TRUE(au::setText(*form, "txtCity", "Northgate").ok);
            // Double-clicking the text box selects its whole text, which the form reads back as
            // selectedText.
            EXPECT_TRUE(au::doubleClick(*form, "txtCity").ok);
            // After this, row, click and double click must all come out as 1, so the earlier
            // selection of 2 is overridden.
            EXPECT_TRUE(au::doubleClickItem(*form, "lstTeams", 1).ok);
            EXPECT_TRUE(au::setTopmost(*form, true).ok);

            // A copy with an id no window has, to check that a request to a missing window fails.
            au::Window gone = *form;
            gone.id = "w999999";
            struct Bad {
                au::Result result;
                const char* what;
            };
            // Every request runs as the array is built, in order, before the loop checks it. Index
            // 3 is past the last of three items, setText refuses a list, and "{NOPE}" is not a
            // keystroke name.
            const Bad bad[] = {
                {au::select(*form, "lstTeams", 3), "item past the end"},
                {au::select(*form, "lstNothing", 0), "no such list"},
                {au::click(*form, "No Such Button"), "no such caption"},
                {au::setText(*form, "lstTeams", "x"), "not a text box"},
                {au::sendKeys(*form, "{NOPE}"), "bad keystrokes"},
                {au::click(gone, "OK"), "no such window"},
            };
            for (const Bad& b : bad) {
                EXPECT_FALSE(b.result.ok) << b.what;
                EXPECT_FALSE(b.result.error.empty()) << b.what;
            }
            // The topmost request may take effect after its reply, so the window is listed again
            // until its topmost flag shows.
            ASSERT_TRUE(uitest::waitUntil(
                [&] {
                    form = au::findWindow("Pick Team");
                    return form && form->topmost;
                },
                uitest::PatienceMs));
            EXPECT_EQ(au::findControl(*form, "lstTeams")->selected, 1);
            // The topmost form is expected first in the listing.
            EXPECT_EQ(au::listWindows().front().title, "Pick Team");
            // OK is connected to accept, so this click ends showModal and lets the form's lambda
            // read back the choices.
            EXPECT_TRUE(au::click(*form, "OK").ok);
        },
        [] {
            QDialog form;
            form.setObjectName("Pickteam");
            form.setWindowTitle("Pick Team");
            auto* layout = new QVBoxLayout(&form);
            auto* list = new QListWidget(&form);
            list->setObjectName("lstTeams");
            list->addItems({"Lakeport", "Brandon", "Corvale"});
            auto* combo = new QComboBox(&form);
            combo->setObjectName("cboWeek");
            combo->addItems({"Week 1", "Week 2"});
            auto* city = new QLineEdit(&form);
            city->setObjectName("txtCity");
            auto* ok = new QPushButton("OK", &form);
            for (QWidget* w : std::initializer_list<QWidget*>{list, combo, city, ok})
                layout->addWidget(w);
            Chosen result;
            QObject::connect(list, &QListWidget::itemClicked,
                             [&](QListWidgetItem* item) { result.clicked = list->row(item); });
            QObject::connect(list, &QListWidget::itemDoubleClicked,
                             [&](QListWidgetItem* item) { result.doubled = list->row(item); });
            QObject::connect(ok, &QPushButton::clicked, &form, &QDialog::accept);
            ui::showModal(form);
            // Read after showModal returns; the widgets still exist because form lives until the
            // end of this lambda.
            result.row = list->currentRow();
            result.combo = combo->currentIndex();
            result.text = city->text();
            result.selectedText = city->selectedText();
            return result;
        });
    // Line 2 chosen, then line 1 double-clicked.
    EXPECT_EQ(chosen.row, 1);
    EXPECT_EQ(chosen.clicked, 1);
    EXPECT_EQ(chosen.doubled, 1);
    EXPECT_EQ(chosen.selectedText, QString("Northgate"));
    EXPECT_EQ(chosen.combo, 1);
    EXPECT_EQ(chosen.text, QString("Northgate"));
}

}  // namespace
