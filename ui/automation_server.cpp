/*
 * Serves this process's windows to automation clients. A Server accepts connections on the
 * process's socket and answers each newline-ended JSON request with one line from
 * answerRequestLine. handleAutomationRequest finds the window by id and dispatches on op: checks
 * run at once and decide the reply, while actions that change the interface are queued and hold
 * QPointers, so a widget destroyed in the meantime is skipped. startAutomation prepares the
 * folder, removes sockets of dead processes and makes the Server a child of the application
 * object.
 */
#include "ui/automation_server.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <deque>

#include "ui/automation_folder.h"
#include "ui/keystrokes.h"
#include "ui/picture_file.h"
#include "ui/synthetic_input.h"
#include "ui/window_class.h"
#include "ui/window_inventory.h"

namespace ui {
namespace {

// Set by startAutomation and given in every windows reply.
QString programName;

QJsonObject failure(const QString& error) { return {{"ok", false}, {"error", error}}; }
QJsonObject success() { return {{"ok", true}}; }

QJsonObject listWindows() {
    QJsonArray windows;
    for (QWidget* w : shownWindows()) windows.append(describeWindow(w));
    return {{"ok", true},
            {"pid", QCoreApplication::applicationPid()},
            {"program", programName},
            {"windows", windows}};
}

// With neither a control name nor a caption key the window itself is clicked; a caption key that
// is present but empty still goes through findControl. A single click on a button uses click(),
// while double clicks and other widgets get synthetic mouse input.
QJsonObject clickRequest(QWidget* window, const QJsonObject& request) {
    const QString name = request.value("control").toString();
    const QString caption = request.value("caption").toString();
    const bool twice = request.value("double").toBool();
    if (name.isEmpty() && !request.contains("caption")) {
        QPointer<QWidget> target = window;
        queue([target, twice] {
            if (target) mouseClick(target, twice);
        });
        return success();
    }
    QWidget* control = findControl(window, name, caption);
    if (control == nullptr)
        return failure("no control " + (name.isEmpty() ? '"' + caption + '"' : name));
    if (!control->isEnabled() || !control->isVisible())
        return failure("control " + control->objectName() + " is disabled or hidden");
    QPointer<QWidget> target = control;
    queue([target, twice] {
        if (target.isNull()) return;
        auto* button = qobject_cast<QAbstractButton*>(target.data());
        if (button != nullptr && !twice)
            button->click();
        else
            mouseClick(target, twice);
    });
    return success();
}

// Anything other than a list or drop-down falls back to an option group: name "size" with index 2
// clicks the button named "size_2".
QJsonObject selectRequest(QWidget* window, const QJsonObject& request) {
    const QString name = request.value("control").toString();
    const int index = request.value("index").toInt(-1);
    QWidget* control = findControl(window, name, {});
    if (control == nullptr ||
        (!qobject_cast<QListWidget*>(control) && !qobject_cast<QComboBox*>(control))) {
        // An option group: its buttons are named "<group>_<index>".
        QWidget* option = findControl(window, name + '_' + QString::number(index), {});
        auto* button = qobject_cast<QAbstractButton*>(option);
        if (button == nullptr) return failure("no list, drop-down or option group " + name);
        if (!button->isEnabled() || !button->isVisible())
            return failure("option " + option->objectName() + " is disabled or hidden");
        QPointer<QAbstractButton> target = button;
        queue([target] {
            if (target) target->click();
        });
        return success();
    }
    // Only enabled is checked here, while a click also needs the control visible.
    if (!control->isEnabled()) return failure("control " + name + " is disabled");
    if (auto* list = qobject_cast<QListWidget*>(control)) {
        if (index < 0 || index >= list->count())
            return failure("no item " + QString::number(index) + " in " + name);
        QPointer<QListWidget> target = list;
        const bool twice = request.value("double").toBool();
        queue([target, index, twice] {
            if (target.isNull()) return;
            if (twice) {
                // A real double click on the line, so every handler of one sees it.
                QListWidgetItem* item = target->item(index);
                target->scrollToItem(item);
                mouseClick(target->viewport(), true, QRectF(target->visualItemRect(item)).center());
                return;
            }
            target->setCurrentRow(index);
            // Handlers of setCurrentRow may delete the list, so the pointer is checked again
            // before itemClicked is emitted by hand.
            if (target) emit target->itemClicked(target->item(index));
        });
    } else {
        auto* combo = qobject_cast<QComboBox*>(control);
        if (index < 0 || index >= combo->count())
            return failure("no item " + QString::number(index) + " in " + name);
        QPointer<QComboBox> target = combo;
        queue([target, index] {
            if (target.isNull()) return;
            target->setCurrentIndex(index);
            // Qt emits activated only for user interaction, so it is emitted here to run the same
            // handlers.
            if (target) emit target->activated(index);
        });
    }
    return success();
}

// Only line edits and both text edit types qualify, and the whole text is replaced; in the queued
// call at most one cast succeeds, and none once the widget is gone.
QJsonObject setTextRequest(QWidget* window, const QJsonObject& request) {
    const QString name = request.value("control").toString();
    const QString text = request.value("text").toString();
    QWidget* control = findControl(window, name, {});
    if (control == nullptr) return failure("no control " + name);
    QPointer<QWidget> target = control;
    if (qobject_cast<QLineEdit*>(control) == nullptr &&
        qobject_cast<QTextEdit*>(control) == nullptr &&
        qobject_cast<QPlainTextEdit*>(control) == nullptr)
        return failure("control " + name + " is not a text box");
    if (!control->isEnabled()) return failure("control " + name + " is disabled");
    queue([target, text] {
        if (auto* e = qobject_cast<QLineEdit*>(target.data())) e->setText(text);
        if (auto* t = qobject_cast<QTextEdit*>(target.data())) t->setPlainText(text);
        if (auto* p = qobject_cast<QPlainTextEdit*>(target.data())) p->setPlainText(text);
    });
    return success();
}

// Keeps serving whatever clients do. Our clients send a request right after connecting and
// close after the reply, so a connection idle for IdleMs or beyond the newest MaxConnections
// is none of ours: it is dropped, and a flood of idle connections cannot use up the
// process's open files. Should accepting still fail (QLocalServer then stops listening and
// removes its socket), the watch listens again, so the program stays reachable.
class Server : public QObject {
public:
    static constexpr int MaxConnections = 64;
    static constexpr int IdleMs = 10000;
    static constexpr int WatchMs = 1000;

    // If listening fails, no signals are connected and the watch timer never starts, so there is
    // no later relisten.
    explicit Server(const QString& path) : path_(path) {
        server_.setSocketOptions(QLocalServer::UserAccessOption);
        if (!listen()) {
            std::fprintf(stderr, "window automation unavailable: %s\n",
                         qPrintable(server_.errorString()));
            return;
        }
        connect(&server_, &QLocalServer::newConnection, this, [this] { acceptPending(); });
        connect(&watch_, &QTimer::timeout, this, [this] { look(); });
        watch_.start(WatchMs);
    }

private:
    // A socket file left at the path would make listen fail.
    bool listen() {
        QLocalServer::removeServer(path_);
        return server_.listen(path_);
    }

    // Each new socket is served at once in case its request came with the connection; then the
    // oldest are aborted until MaxConnections remain, so 66 open drops the two oldest.
    void acceptPending() {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            open_.push_back({socket, {}});
            open_.back().sinceActive.start();
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                markActive(socket);
                serve(socket);
            });
            // deleteLater frees the socket on disconnect, and the QPointer in its Connection
            // becomes null.
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            serve(socket);
        }
        forgetClosed();
        while (open_.size() > MaxConnections) {
            if (open_.front().socket) open_.front().socket->abort();
            open_.pop_front();
        }
    }

    // The first prune leaves only live, connected sockets to touch; buffered lines are served,
    // idle sockets aborted, and the second prune drops those.
    void look() {
        if (!server_.isListening()) listen();
        forgetClosed();
        for (Connection& c : open_) {
            if (c.socket->bytesAvailable() > 0)
                serve(c.socket);
            else if (c.sinceActive.hasExpired(IdleMs))
                c.socket->abort();
        }
        forgetClosed();
    }

    // Each readyRead resets the idle clock, so a client that keeps sending is not dropped.
    void markActive(QLocalSocket* socket) {
        for (Connection& c : open_)
            if (c.socket == socket) c.sinceActive.start();
    }

    void forgetClosed() {
        std::erase_if(open_, [](const Connection& c) {
            return c.socket.isNull() || c.socket->state() != QLocalSocket::ConnectedState;
        });
    }

    // Only whole lines are answered, in arrival order; a partial line waits unless over 1 MiB is
    // buffered with no newline.
    static void serve(QLocalSocket* socket) {
        // Requests are short; a client that sends megabytes without a line end is not one of ours.
        if (!socket->canReadLine() && socket->bytesAvailable() > (1 << 20)) {
            socket->abort();
            return;
        }
        while (socket->canReadLine()) {
            socket->write(answerRequestLine(socket->readLine()));
            socket->flush();
        }
    }

    struct Connection {
        QPointer<QLocalSocket> socket;
        QElapsedTimer sinceActive;
    };

    QString path_;
    QLocalServer server_;
    QTimer watch_;
    std::deque<Connection> open_;  // oldest first
};

// QDir::System is needed because sockets are not regular files. The own pid's socket is kept, and
// others only go when their process is gone.
void removeStaleSockets(const QString& folder) {
    const QStringList names =
        QDir(folder).entryList({QStringLiteral("*.sock")}, QDir::System | QDir::Files);
    for (const QString& name : names) {
        bool ok = false;
        const long long pid = name.chopped(5).toLongLong(&ok);
        if (ok && pid != QCoreApplication::applicationPid() && !processAlive(pid))
            QFile::remove(folder + '/' + name);
    }
}

}  // namespace

// A parse error or a non-object such as an array gets a failure carrying Qt's message; every reply
// ends with one newline.
QByteArray answerRequestLine(const QByteArray& line) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    const QJsonObject reply = doc.isObject() ? handleAutomationRequest(doc.object())
                                             : failure("not a JSON object: " + error.errorString());
    return QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n';
}

// Every op but "windows" first resolves the window id, so an unknown op with a bad id reports the
// window.
QJsonObject handleAutomationRequest(const QJsonObject& request) {
    const QString op = request.value("op").toString();
    if (op == QLatin1String("windows")) return listWindows();
    QWidget* window = findWindow(request.value("window").toString());
    if (window == nullptr) return failure("no window " + request.value("window").toString());
    QPointer<QWidget> target = window;
    // Only input ops are refused on a blocked window; activate, close, topmost, text and grab
    // still run.
    const bool input = op == QLatin1String("click") || op == QLatin1String("keys") ||
                       op == QLatin1String("select") || op == QLatin1String("settext");
    if (input && isBlocked(window))
        return failure("window " + window->windowTitle() + " is blocked by a modal window");
    if (op == QLatin1String("click")) return clickRequest(window, request);
    if (op == QLatin1String("select")) return selectRequest(window, request);
    if (op == QLatin1String("settext")) return setTextRequest(window, request);
    if (op == QLatin1String("keys")) {
        // Parsing now puts bad keystroke syntax in the reply instead of losing it in the queued
        // call.
        auto keys = parseKeystrokes(request.value("keys").toString().toStdString());
        if (!keys) return failure("bad keystrokes: " + request.value("keys").toString());
        queue([target, keys = std::move(*keys)] {
            if (target.isNull()) return;
            bringToFront(*target);
            typeKeys(target, keys, 0);
        });
        return success();
    }
    if (op == QLatin1String("activate")) {
        queue([target] {
            if (target) bringToFront(*target);
        });
        return success();
    }
    if (op == QLatin1String("close")) {
        queue([target] {
            if (target) target->close();
        });
        return success();
    }
    // Not queued: the text is read from the control's current state within this reply.
    if (op == QLatin1String("text")) {
        QWidget* control = findControl(window, request.value("control").toString(), {});
        if (control == nullptr) return failure("no control " + request.value("control").toString());
        QJsonObject reply = describeFullText(control);
        reply["ok"] = true;
        return reply;
    }
    if (op == QLatin1String("grab")) {
        // A picture of the window as it is drawn now, for people looking at a headless run.
        const QString file = request.value("file").toString();
        if (file.isEmpty()) return failure("no file named");
        // The save happens before the reply, so ok means the file was written.
        if (const auto problem = pictureFileProblem(file.toStdString()))
            return failure("cannot save " + file + ": " + QString::fromStdString(*problem));
        if (!window->grab().save(file, "PNG")) return failure("cannot save " + file);
        return success();
    }
    if (op == QLatin1String("topmost")) {
        // A missing on field means on.
        const bool on = request.value("on").toBool(true);
        queue([target, on] {
            if (target.isNull()) return;
            // setWindowFlag() would hide the window, and hiding a modal dialog ends it.
            const Qt::WindowFlags flags =
                target->windowFlags().setFlag(Qt::WindowStaysOnTopHint, on);
            // overrideWindowFlags changes the flags without hiding; the native window, when one
            // exists, gets them too.
            target->overrideWindowFlags(flags);
            if (QWindow* handle = target->windowHandle()) handle->setFlags(flags);
        });
        return success();
    }
    return failure("unknown op " + op);
}

void startAutomation(const QString& program) {
    programName = program;
    trackWindowStacking();
    const std::string problem = prepareAutomationFolder();
    if (!problem.empty()) {
        std::fprintf(stderr, "window automation unavailable: %s\n", problem.c_str());
        return;
    }
    const QString folder = QString::fromStdString(automationFolder());
    removeStaleSockets(folder);
    const QString path =
        folder + '/' + QString::number(QCoreApplication::applicationPid()) + ".sock";
    // A Unix socket address holds at most 107 bytes of path plus the terminating zero.
    if (path.toLocal8Bit().size() > 107) {
        std::fprintf(stderr, "window automation unavailable: socket path too long: %s\n",
                     qPrintable(path));
        return;
    }
    (new Server(path))->setParent(qApp);
}

}  // namespace ui
