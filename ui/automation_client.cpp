/*
 * Talks to the automation server of each running program through Unix sockets named after process
 * ids in the automation folder. Each request is one compact JSON line on a new connection, and the
 * first line read back within the timeout is the reply. listWindows asks every socket for its
 * windows and turns the JSON into Window and Control values, which findWindow and the wait loops
 * filter by pattern. The action functions build a request, ask() adds the window id, and send()
 * reduces the reply to a Result, so every action needs a Window taken from a listing.
 */
#include "ui/automation_client.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "ui/automation_folder.h"
#include "ui/title_pattern.h"

namespace ui::automation {
namespace {

using Clock = std::chrono::steady_clock;

std::string socketPath(long long pid) {
    return automationFolder() + "/" + std::to_string(pid) + ".sock";
}

// Connects to a socket file; false with errno set when nobody listens.
int connectTo(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Returns the descriptor, or -1 with errno from the failing step; sun_path must also hold the
    // terminating zero, so a path exactly its size is refused.
    if (path.size() >= sizeof(address.sun_path)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        // close() may change errno, and request() decides from errno whether the socket is stale.
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return -1;
    }
    return fd;
}

// send may take only part of the data, so it loops; MSG_NOSIGNAL turns a closed peer into a false
// return instead of SIGPIPE, and a zero-byte send counts as failure.
bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Returns the text before the first newline; any bytes after it are dropped. The deadline covers
// the whole read, and timeout, error or the peer closing first all give nullopt, as does a
// timeoutMs of zero or less.
std::optional<std::string> readLine(int fd, int timeoutMs) {
    std::string line;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    char buffer[4096];
    while (true) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return std::nullopt;
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return std::nullopt;
        const ssize_t n = recv(fd, buffer, sizeof(buffer), 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        // Only the new bytes are searched: a whole text may come in thousands of pieces.
        const size_t from = line.size();
        line.append(buffer, static_cast<size_t>(n));
        if (const auto end = line.find('\n', from); end != std::string::npos)
            return line.substr(0, end);
    }
}

// Bad JSON or a non-object becomes an empty object, whose ok reads false and whose strings read
// empty.
QJsonObject parse(const std::string& line) {
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(line));
    return doc.isObject() ? doc.object() : QJsonObject{};
}

std::string text(const QJsonObject& o, const char* key) {
    return o.value(key).toString().toStdString();
}

// Absent fields keep the defaults: false flags, no items and selected -1.
Control readControl(const QJsonObject& o) {
    Control c;
    c.id = text(o, "id");
    c.name = text(o, "name");
    c.type = text(o, "type");
    c.text = text(o, "text");
    c.enabled = o.value("enabled").toBool();
    c.visible = o.value("visible").toBool();
    for (const QJsonValue& item : o.value("items").toArray())
        c.items.push_back(item.toString().toStdString());
    c.selected = o.value("selected").toInt(-1);
    c.checked = o.value("checked").toBool();
    c.truncated = o.value("truncated").toBool();
    return c;
}

// pid and program come from the socket name and the listing reply, not the window JSON; later
// requests use pid to reach the server again.
Window readWindow(const QJsonObject& o, long long pid, const std::string& program) {
    Window w;
    w.pid = pid;
    w.program = program;
    w.id = text(o, "id");
    w.title = text(o, "title");
    w.windowClass = text(o, "class");
    w.name = text(o, "name");
    w.active = o.value("active").toBool();
    w.modal = o.value("modal").toBool();
    w.blocked = o.value("blocked").toBool();
    w.topmost = o.value("topmost").toBool();
    w.truncated = o.value("truncated").toBool();
    for (const QJsonValue& c : o.value("controls").toArray())
        w.controls.push_back(readControl(c.toObject()));
    return w;
}

// The reply to a request about window, or nothing when the program does not answer.
std::optional<QJsonObject> ask(const Window& window, QJsonObject request) {
    request["window"] = QString::fromStdString(window.id);
    // Compact JSON has no newlines, so the request stays one line as the protocol needs.
    const auto reply = automation::request(
        window.pid, QJsonDocument(request).toJson(QJsonDocument::Compact).toStdString());
    if (!reply) return std::nullopt;
    return parse(*reply);
}

// An unparsable reply reads as not ok with an empty error.
Result send(const Window& window, QJsonObject request) {
    const auto answer = ask(window, std::move(request));
    if (!answer) return {false, "program " + std::to_string(window.pid) + " does not answer"};
    return {answer->value("ok").toBool(), text(*answer, "error")};
}

}  // namespace

std::optional<std::string> request(long long pid, const std::string& jsonLine, int timeoutMs) {
    const std::string path = socketPath(pid);
    // errno is tested before processAlive(), whose kill() may change it; a refused or missing
    // socket whose process still lives is kept.
    const int fd = connectTo(path);
    if (fd < 0) {
        // A socket left by a program that is gone: nobody will ever answer it.
        if ((errno == ECONNREFUSED || errno == ENOENT) && !processAlive(pid))
            ::unlink(path.c_str());
        return std::nullopt;
    }
    std::optional<std::string> reply;
    if (writeAll(fd, jsonLine + "\n")) reply = readLine(fd, timeoutMs);
    ::close(fd);
    return reply;
}

// A missing folder gives an empty iteration through the error code. Programs come in directory
// order, and each silent socket can take the default ten-second timeout.
std::vector<Window> listWindows() {
    std::vector<Window> windows;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(automationFolder(), error)) {
        const std::string name = entry.path().filename().string();
        // "4711.sock" gives pid 4711; a name stoll cannot read is skipped.
        if (name.size() <= 5 || name.substr(name.size() - 5) != ".sock") continue;
        long long pid = 0;
        try {
            pid = std::stoll(name.substr(0, name.size() - 5));
        } catch (const std::exception&) {
            continue;
        }
        const auto reply = request(pid, R"({"op":"windows"})");
        if (!reply) continue;
        const QJsonObject answer = parse(*reply);
        const std::string program = text(answer, "program");
        for (const QJsonValue& w : answer.value("windows").toArray())
            windows.push_back(readWindow(w.toObject(), pid, program));
    }
    return windows;
}

// First match in listing order wins; an empty windowClass matches any class.
std::optional<Window> findWindow(const std::string& pattern, const std::string& windowClass) {
    for (Window& w : listWindows())
        if (titleMatches(pattern, w.title) &&
            (windowClass.empty() || titleMatches(windowClass, w.windowClass)))
            return std::move(w);
    return std::nullopt;
}

std::optional<Window> waitForWindow(const std::string& pattern, int timeoutMs,
                                    const std::string& windowClass) {
    // At least one attempt is made even with timeoutMs zero; the deadline is checked only between
    // listings, so one slow listing can overrun it.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        if (auto w = findWindow(pattern, windowClass)) return w;
        if (Clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
}

bool waitForNoWindow(const std::string& pattern, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (findWindow(pattern)) {
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return true;
}

// Visible controls matched by caption win in a first pass, so a hidden control sharing that
// caption is passed over; the second pass takes any control by caption or by an exact name or id.
const Control* findControl(const Window& window, const std::string& nameOrCaption) {
    for (const Control& c : window.controls)
        if (c.visible && captionMatches(nameOrCaption, c.text)) return &c;
    for (const Control& c : window.controls)
        if (captionMatches(nameOrCaption, c.text) || c.name == nameOrCaption ||
            c.id == nameOrCaption)
            return &c;
    return nullptr;
}

// A caption without a control name has the server look the control up by caption; clickWindow
// sends neither, which clicks the window itself.
Result click(const Window& window, const std::string& caption) {
    return send(window, {{"op", "click"}, {"caption", QString::fromStdString(caption)}});
}

Result clickControl(const Window& window, const std::string& controlName) {
    return send(window, {{"op", "click"}, {"control", QString::fromStdString(controlName)}});
}

Result clickWindow(const Window& window) { return send(window, {{"op", "click"}}); }

Result sendKeys(const Window& window, const std::string& keys) {
    return send(window, {{"op", "keys"}, {"keys", QString::fromStdString(keys)}});
}

// For an option group the server clicks the button named "<controlName>_<index>".
Result select(const Window& window, const std::string& controlName, int index) {
    return send(
        window,
        {{"op", "select"}, {"control", QString::fromStdString(controlName)}, {"index", index}});
}

Result doubleClick(const Window& window, const std::string& controlName) {
    return send(
        window,
        {{"op", "click"}, {"control", QString::fromStdString(controlName)}, {"double", true}});
}

Result doubleClickItem(const Window& window, const std::string& listName, int index) {
    return send(window, {{"op", "select"},
                         {"control", QString::fromStdString(listName)},
                         {"index", index},
                         {"double", true}});
}

Result setText(const Window& window, const std::string& controlName, const std::string& text) {
    return send(window, {{"op", "settext"},
                         {"control", QString::fromStdString(controlName)},
                         {"text", QString::fromStdString(text)}});
}

Result activate(const Window& window) { return send(window, {{"op", "activate"}}); }

Result close(const Window& window) { return send(window, {{"op", "close"}}); }

Result setTopmost(const Window& window, bool on) {
    return send(window, {{"op", "topmost"}, {"on", on}});
}

Result grab(const Window& window, const std::string& file) {
    return send(window, {{"op", "grab"}, {"file", QString::fromStdString(file)}});
}

// Unlike send(), a reply with ok false gives nullopt, so a missing control and a silent program
// look alike.
std::optional<std::string> fullText(const Window& window, const std::string& controlName) {
    const auto answer =
        ask(window, {{"op", "text"}, {"control", QString::fromStdString(controlName)}});
    if (!answer || !answer->value("ok").toBool()) return std::nullopt;
    return text(*answer, "text");
}

}  // namespace ui::automation
