/*
 * Builds the JSON view that automation gets of the program's windows: which top-level windows are
 * shown and in what order, the controls in each, and their texts, states and items. Ids are stored
 * as a widget property the first time a widget is seen, so a widget keeps the same id across
 * listings. findWindow and findControl accept these ids as well as names, titles and captions.
 * Window order follows recent activation only after trackWindowStacking has run. Listed texts are
 * cut at ListedTextLimit and flagged as truncated, while describeFullText returns them whole.
 */
#include "ui/window_inventory.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <algorithm>
#include <limits>

#include "ui/program.h"
#include "ui/title_pattern.h"
#include "ui/window_class.h"

namespace ui {
namespace {

// One counter serves both prefixes, so ids are unique across windows and controls, for example w1,
// c2, c3. A widget that already has an id keeps it whatever prefix is passed later.
QString idOf(QWidget* widget, char prefix) {
    static int next = 0;
    static constexpr const char* kIdProperty = "veltranId";
    QString id = widget->property(kIdProperty).toString();
    if (id.isEmpty()) {
        id = QLatin1Char(prefix) + QString::number(++next);
        widget->setProperty(kIdProperty, id);
    }
    return id;
}

// Windows in the order they were last shown or activated, the most recent first.
class StackingOrder : public QObject {
public:
    std::vector<QPointer<QWidget>> recent;

    // Always returns false, so the filter only watches and the event still reaches the widget.
    // Destroyed windows and the widget itself are erased before the front insert, so each live
    // window appears at most once.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && widget->isWindow()) {
                std::erase_if(recent, [widget](const QPointer<QWidget>& w) {
                    return w.isNull() || w == widget;
                });
                recent.insert(recent.begin(), widget);
            }
        }
        return false;
    }
};

// A QPointer becomes null if the filter is destroyed along with qApp, and trackWindowStacking then
// installs a new one.
QPointer<StackingOrder> stacking;

bool isTopmost(const QWidget* window) {
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

}  // namespace

void trackWindowStacking() {
    // Repeated calls install the filter only once.
    if (!stacking.isNull()) return;
    stacking = new StackingOrder;
    stacking->setParent(qApp);
    qApp->installEventFilter(stacking);
}

std::vector<QWidget*> shownWindows() {
    std::vector<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = widget->windowType();
        if (widget->isVisible() && type != Qt::Popup && type != Qt::ToolTip &&
            type != Qt::Desktop && type != Qt::SplashScreen)
            windows.push_back(widget);
    }
    // A window not seen since tracking began is not found, so its rank equals recent.size() and it
    // sorts after every tracked window. Without tracking, every rank is 0.
    auto rank = [](QWidget* window) {
        if (stacking == nullptr) return 0L;
        const auto it = std::find(stacking->recent.begin(), stacking->recent.end(), window);
        return static_cast<long>(it - stacking->recent.begin());
    };
    // The background stays behind the program's own windows, whatever was activated last.
    auto behind = [](QWidget* w) { return w == backgroundWindow(); };
    // Topmost windows come first, the background window comes last among the rest, and the most
    // recently shown or activated comes first otherwise. stable_sort keeps Qt's order for ties.
    std::stable_sort(windows.begin(), windows.end(), [&](QWidget* a, QWidget* b) {
        if (isTopmost(a) != isTopmost(b)) return isTopmost(a);
        if (behind(a) != behind(b)) return behind(b);
        return rank(a) < rank(b);
    });
    return windows;
}

// A window is blocked only while a modal is active and neither the window nor any of its parents
// is that modal. A window with no modal active is never blocked.
bool isBlocked(QWidget* window) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return false;
    for (QWidget* w = window; w != nullptr; w = w->parentWidget())
        if (w == modal) return false;
    return true;
}

namespace {

// Order matters: radio buttons and check boxes are also QAbstractButtons, so they must be tested
// before the general button case.
QString controlType(QWidget* w) {
    if (qobject_cast<QRadioButton*>(w)) return QStringLiteral("option");
    if (qobject_cast<QCheckBox*>(w)) return QStringLiteral("check");
    if (qobject_cast<QAbstractButton*>(w)) return QStringLiteral("button");
    if (qobject_cast<QLabel*>(w)) return QStringLiteral("label");
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
        qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w))
        return QStringLiteral("text");
    if (qobject_cast<QListWidget*>(w)) return QStringLiteral("list");
    if (qobject_cast<QComboBox*>(w)) return QStringLiteral("combo");
    if (qobject_cast<QAbstractSlider*>(w)) return QStringLiteral("slider");
    if (qobject_cast<QGroupBox*>(w)) return QStringLiteral("frame");
    // Only a plain, named QFrame counts. Subclasses such as QLabel fail the exact meta-object
    // test, and unnamed frames are treated as containers.
    if (w->metaObject() == &QFrame::staticMetaObject && !w->objectName().isEmpty())
        return QStringLiteral("frame");
    // An empty type means the widget is not a control; collectControls still looks inside it.
    return {};
}

QString controlText(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* t = qobject_cast<QTextEdit*>(w)) return t->toPlainText();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) return s->text();
    if (auto* l = qobject_cast<QListWidget*>(w))
        return l->currentItem() ? l->currentItem()->text() : QString();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* s = qobject_cast<QAbstractSlider*>(w)) return QString::number(s->value());
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    return {};
}

// Every control of a window in child order; the insides of a control are not controls.
void collectControls(QWidget* parent, std::vector<QWidget*>& out) {
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w == nullptr || w->isWindow()) continue;
        const QString type = controlType(w);
        if (!type.isEmpty()) out.push_back(w);
        // Recursion only goes into non-controls and frames, so the inner widgets of a spin box or
        // combo box are never listed. Child windows are skipped here because they are listed as
        // windows of their own.
        if (type.isEmpty() || type == QLatin1String("frame")) collectControls(w, out);
    }
}

std::vector<QWidget*> controlsOf(QWidget* window) {
    std::vector<QWidget*> out;
    collectControls(window, out);
    return out;
}

// The texts of a listing, cut at a limit; remembers whether any was cut.
struct Capped {
    qsizetype limit;
    bool cut = false;
    QString operator()(const QString& text) {
        // One Capped covers a control's text and all of its items, so a cut anywhere marks the
        // whole control as truncated.
        if (text.size() <= limit) return text;
        cut = true;
        return text.left(limit);
    }
};

// A text box's text, without copying more than limit + 1 characters of a long document.
QString documentText(const QTextDocument* document, qsizetype limit) {
    // characterCount includes the final paragraph separator, so a document of exactly limit
    // characters is copied whole.
    if (document->characterCount() <= limit + 1) return document->toPlainText();
    QTextCursor cursor(const_cast<QTextDocument*>(document));
    // Selecting limit + 1 characters from the start returns more than limit, so Capped still sees
    // the text as too long and sets truncated.
    cursor.setPosition(static_cast<int>(limit + 1), QTextCursor::KeepAnchor);
    return cursor.selection().toPlainText();
}

QString listedText(QWidget* w, qsizetype limit) {
    if (auto* t = qobject_cast<QTextEdit*>(w)) return documentText(t->document(), limit);
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return documentText(p->document(), limit);
    return controlText(w);
}

QJsonArray itemsOf(QWidget* w, Capped& capped) {
    QJsonArray items;
    if (auto* list = qobject_cast<QListWidget*>(w))
        for (int i = 0; i < list->count(); ++i) items.append(capped(list->item(i)->text()));
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        for (int i = 0; i < combo->count(); ++i) items.append(capped(combo->itemText(i)));
    return items;
}

QJsonObject describeControl(QWidget* w) {
    const QString type = controlType(w);
    Capped capped{ListedTextLimit};
    QJsonObject c{{"id", idOf(w, 'c')},
                  {"name", w->objectName()},
                  {"type", type},
                  {"text", capped(listedText(w, ListedTextLimit))},
                  {"enabled", w->isEnabled()},
                  {"visible", w->isVisible()}};
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        c["items"] = itemsOf(w, capped);
        c["selected"] = list->currentRow();
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        c["items"] = itemsOf(w, capped);
        c["selected"] = combo->currentIndex();
    } else if (auto* button = qobject_cast<QAbstractButton*>(w);
               button && type != QLatin1String("button")) {
        c["checked"] = button->isChecked();
    }
    if (capped.cut) c["truncated"] = true;
    return c;
}

}  // namespace

QJsonObject describeFullText(QWidget* control) {
    // With no practical limit nothing is cut, so no truncated field is ever added.
    Capped whole{std::numeric_limits<qsizetype>::max()};
    // Uses controlText rather than listedText, so a text box's whole document is returned.
    QJsonObject reply{{"text", controlText(control)}};
    if (qobject_cast<QListWidget*>(control) || qobject_cast<QComboBox*>(control))
        reply["items"] = itemsOf(control, whole);
    return reply;
}

QJsonObject describeWindow(QWidget* window) {
    QJsonArray controls;
    for (QWidget* w : controlsOf(window)) controls.append(describeControl(w));
    // Caps only the title here, because each control is capped and flagged by its own Capped.
    Capped capped{ListedTextLimit};
    QJsonObject described{{"id", idOf(window, 'w')},
                          {"title", capped(window->windowTitle())},
                          {"class", isDialogWindow(*window) ? "dialog" : "form"},
                          {"name", window->objectName()},
                          {"active", QApplication::activeWindow() == window},
                          {"modal", window->isModal()},
                          {"blocked", isBlocked(window)},
                          {"topmost", isTopmost(window)},
                          {"controls", controls}};
    if (capped.cut) described["truncated"] = true;
    return described;
}

QWidget* findWindow(const QString& key) {
    const std::vector<QWidget*> windows = shownWindows();
    // Ids are checked across all windows before any name or title, so an id wins over a window
    // whose title happens to equal it. Searching also gives ids to windows that had none.
    for (QWidget* w : windows)
        if (idOf(w, 'w') == key) return w;
    for (QWidget* w : windows)
        if (w->objectName().compare(key, Qt::CaseInsensitive) == 0 ||
            w->windowTitle().compare(key, Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

QWidget* findControl(QWidget* window, const QString& name, const QString& caption) {
    const std::vector<QWidget*> controls = controlsOf(window);
    auto matches = [&](QWidget* w) {
        // With a name given, the caption is ignored and the match is by id or by object name
        // without case. Otherwise the caption is compared without '&' markers and without case.
        if (!name.isEmpty())
            return idOf(w, 'c') == name || w->objectName().compare(name, Qt::CaseInsensitive) == 0;
        return captionMatches(caption.toStdString(), controlText(w).toStdString());
    };
    // A shown control wins over a hidden one of the same caption.
    for (QWidget* w : controls)
        if (w->isVisible() && matches(w)) return w;
    // Reached only when no visible control matched, so a hidden control can still be found.
    for (QWidget* w : controls)
        if (matches(w)) return w;
    return nullptr;
}

}  // namespace ui
