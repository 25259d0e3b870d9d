// One request line to the automation server, answered against a small window of every
// kind of control, with the queued action then carried out.
#include <QApplication>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cstdlib>

#include "ui/automation_server.h"

namespace {

QWidget* makeWindow() {
    auto* window = new QWidget;
    window->setWindowTitle(QStringLiteral("Fuzz Window"));
    auto* column = new QVBoxLayout(window);
    auto* ok = new QPushButton(QStringLiteral("OK"), window);
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto* list = new QListWidget(window);
    list->setObjectName(QStringLiteral("lstTeams"));
    list->addItems({QStringLiteral("Comets"), QStringLiteral("Rangers")});
    auto* combo = new QComboBox(window);
    combo->setObjectName(QStringLiteral("cboWeek"));
    combo->addItems({QStringLiteral("1"), QStringLiteral("2")});
    auto* edit = new QLineEdit(window);
    edit->setObjectName(QStringLiteral("txtCall"));
    auto* option = new QRadioButton(QStringLiteral("Run"), window);
    option->setObjectName(QStringLiteral("optPlay_0"));
    for (QWidget* w : std::initializer_list<QWidget*>{ok, list, combo, edit, option})
        column->addWidget(w);
    window->show();
    return window;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char name[] = "automation_request";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QApplication(argc, argv);
    }();
    static QPointer<QWidget> window;
    if (window.isNull()) window = makeWindow();
    if (!window->isVisible()) window->show();  // a "close" request hides it

    const QByteArray line(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // A picture is written wherever the request says; the fuzzer must not write files.
    if (QJsonDocument::fromJson(line).object().value("op").toString() == QLatin1String("grab"))
        return 0;
    ui::answerRequestLine(line);
    app->processEvents();
    return 0;
}
