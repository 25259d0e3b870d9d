// frmKROprint and the print routine, driven as a user drives them.
#include <gtest/gtest.h>

#include <QPrinter>
#include <fstream>
#include <sstream>

#include "ui/automation_client.h"
#include "ui/print_dialog.h"
#include "ui/tests/patience.h"
#include "ui/tests/process_support.h"
#include "ui/tests/test_support.h"

namespace {

namespace au = ui::automation;

// Reads the whole file in binary, so CR LF line ends and PDF bytes come back unchanged; a file
// that cannot be opened gives an empty string.
std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Throws instead of returning null, so a missing control fails the test with its name rather than
// through a null pointer.
const au::Control& control(const au::Window& w, const std::string& name) {
    const au::Control* c = au::findControl(w, name);
    if (c == nullptr) throw std::runtime_error("no control " + name);
    return *c;
}

std::optional<au::Window> printDialog() {
    return au::waitForWindow("Print", uitest::PatienceMs, "form");
}

// Chooses "File:", the file box text and Append or Replace, then OK.
void chooseFile(const std::string& file, bool replace) {
    auto dialog = printDialog();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(au::select(*dialog, "optPrintTarget", 1).ok);
    ASSERT_TRUE(au::setText(*dialog, "txtPrintFile", file).ok);
    ASSERT_TRUE(au::select(*dialog, "optPrintAppend", replace ? 1 : 0).ok);
    ASSERT_TRUE(au::click(*dialog, "OK").ok);
}

TEST(PrintDialog, CancelDiscardsStateAndReopensInPrinterMode) {
    uitest::program();
    // The stored print file shows in the file box in place of the name passed to askPrintTarget.
    ui::setPrintFile("standings.txt");
    const ui::PrintChoice cancelled = uitest::withClient(
        [] {
            auto dialog = printDialog();
            ASSERT_TRUE(dialog);
            EXPECT_EQ(dialog->name, "frmKROprint");
            EXPECT_EQ(control(*dialog, "txtPrintFile").text, "standings.txt");
            // File mode is chosen and then cancelled, so none of it may carry over to the next
            // opening.
            ASSERT_TRUE(au::select(*dialog, "optPrintTarget", 1).ok);
            ASSERT_TRUE(au::click(*dialog, "Cancel").ok);
        },
        [] { return ui::askPrintTarget("last.txt"); });
    EXPECT_TRUE(cancelled.cancelled);

    const ui::PrintChoice printer = uitest::withClient(
        [] {
            auto dialog = printDialog();
            ASSERT_TRUE(dialog);
            // After the cancel the dialog is back in printer mode: printer checked, the append
            // options hidden with Append checked, and the file box disabled and showing the name
            // passed in.
            EXPECT_TRUE(control(*dialog, "optPrintTarget_0").checked);
            EXPECT_FALSE(control(*dialog, "optPrintTarget_1").checked);
            EXPECT_FALSE(control(*dialog, "optPrintAppend_0").visible);
            EXPECT_FALSE(control(*dialog, "optPrintAppend_1").visible);
            EXPECT_TRUE(control(*dialog, "optPrintAppend_0").checked);
            const au::Control& box = control(*dialog, "txtPrintFile");
            EXPECT_FALSE(box.enabled);
            EXPECT_EQ(box.text, "last.txt");
            // "File:" shows the append options and opens the file box.
            ASSERT_TRUE(au::select(*dialog, "optPrintTarget", 1).ok);
            // The file box becomes enabled after the select's reply, so the dialog is listed again
            // until it is.
            ASSERT_TRUE(uitest::waitUntil(
                [&] {
                    dialog = printDialog();
                    return dialog && control(*dialog, "txtPrintFile").enabled;
                },
                uitest::PatienceMs));
            EXPECT_TRUE(control(*dialog, "optPrintAppend_1").visible);
            // Switching back to the printer before OK makes the result the printer target "prn:".
            ASSERT_TRUE(au::select(*dialog, "optPrintTarget", 0).ok);
            ASSERT_TRUE(au::click(*dialog, "OK").ok);
        },
        [] { return ui::askPrintTarget("last.txt"); });
    EXPECT_FALSE(printer.cancelled);
    EXPECT_EQ(printer.target, QString("prn:"));
}

TEST(PrintDialog, ReplaceWritesAfreshAndAppendKeepsBoth) {
    uitest::TempDir dir;
    const std::string file = (dir.path / "report.txt").string();
    // One report's output: a blank line, the title with its season, then each line, all ending in
    // CR LF, with the tab kept as it is.
    const std::string once = "\r\nRushing  Season  3\r\nline one\r\n\tTabbed\r\n";

    const ui::PrintChoice replace =
        uitest::withClient([&] { chooseFile(file, true); }, [] { return ui::askPrintTarget({}); });
    ASSERT_FALSE(replace.cancelled);
    EXPECT_FALSE(replace.append);
    // Choosing Replace neither creates nor empties the file; only printReport writes it.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(ui::printReport(replace, "Rushing", 3, std::nullopt, {"line one", "\tTabbed"}));
    EXPECT_EQ(fileText(file), once);

    // The dialog kept "File:", the file box and Replace; the user switches to Append twice.
    for (int i = 0; i < 2; ++i) {
        // Each append adds one more copy, so two appends after the first report leave three.
        const ui::PrintChoice append = uitest::withClient([&] { chooseFile(file, false); },
                                                          [] { return ui::askPrintTarget({}); });
        EXPECT_TRUE(append.append);
        EXPECT_TRUE(ui::printReport(append, "Rushing", 3, std::nullopt, {"line one", "\tTabbed"}));
    }
    EXPECT_EQ(fileText(file), once + once + once);

    // Replace on an existing file keeps it until the new report is written in its place.
    const ui::PrintChoice again =
        uitest::withClient([&] { chooseFile(file, true); }, [] { return ui::askPrintTarget({}); });
    // Choosing Replace over the existing file leaves all three copies in place until the report is
    // printed.
    EXPECT_EQ(fileText(file), once + once + once);
    EXPECT_TRUE(ui::printReport(again, "Rushing", 3, std::nullopt, {"line one", "\tTabbed"}));
    EXPECT_EQ(fileText(file), once);
}

TEST(PrintDialog, FailuresShowThePrintingError) {
    uitest::program();
    struct Case {
        const char* what;
        ui::PrintChoice choice;
    };
    // An empty target and a path in a folder that does not exist both fail to print.
    const Case cases[] = {
        {"empty file box", {false, "", true}},
        {"missing folder", {false, "/nonexistent-folder/x.txt", false}},
    };
    for (const Case& c : cases) {
        std::string text;
        const bool printed = uitest::withClient(
            [&] {
                // Each failure shows an error box titled "KRO"; its last non-empty label is kept
                // as the message, and clicking OK lets printReport return.
                const auto box = au::waitForWindow("KRO", uitest::PatienceMs, "dialog");
                ASSERT_TRUE(box) << c.what;
                for (const au::Control& control : box->controls)
                    if (control.type == "label" && !control.text.empty()) text = control.text;
                au::click(*box, "OK");
            },
            [&] { return ui::printReport(c.choice, "Passing", 1, 2, {"x"}); });
        EXPECT_FALSE(printed) << c.what;
        EXPECT_EQ(text, "An Error Has Occurred During Printing.\nOperation ABORTED.") << c.what;
    }
}

TEST(PrintDialog, CancelledChoicePrintsNothing) {
    uitest::program();
    // A default-constructed choice prints nothing and returns false.
    EXPECT_FALSE(ui::printReport(ui::PrintChoice{}, "Passing", 1, std::nullopt, {"x"}));
}

TEST(PrintDialog, PrinterOutputRunsOverPages) {
    uitest::program();
    uitest::TempDir dir;
    const QString pdf = QString::fromStdString((dir.path / "out.pdf").string());
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QStringList lines;
    // The 200 lines plus the title line make 201.
    for (int i = 1; i <= 200; ++i) lines.append(QString("line %1\twith a tab").arg(i));
    ASSERT_TRUE(ui::printLines(printer, "Passing  Season  2", lines));
    const std::string text = fileText(pdf.toStdString());
    size_t pages = 0;
    // Every page object in the PDF holds "/Type /Page" followed by a newline; requiring the
    // newline keeps "/Type /Pages" from being counted.
    for (size_t at = text.find("/Type /Page\n"); at != std::string::npos;
         at = text.find("/Type /Page\n", at + 1))
        ++pages;
    EXPECT_GE(pages, 3u);  // 201 lines of 10-point type do not fit on two pages
}

TEST(PrintDialog, PrinterTurnsThePageBeforeTheLineAskedFor) {
    uitest::program();
    struct Case {
        int lines, breakBefore;
        size_t pages;
    };
    // 54 lines fit on one page of 10-point type; the break asked for makes two.
    for (const Case c : {Case{54, 0, 1}, Case{54, 53, 2}, Case{52, 53, 1}}) {
        SCOPED_TRACE(std::to_string(c.lines) + " lines, break " + std::to_string(c.breakBefore));
        uitest::TempDir dir;
        const QString pdf = QString::fromStdString((dir.path / "out.pdf").string());
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QStringList lines;
        for (int i = 1; i <= c.lines; ++i) lines.append(QString("line %1").arg(i));
        ASSERT_TRUE(
            ui::printLines(printer, "Game Statistics  Season  2  Week  3", lines, c.breakBefore));
        const std::string text = fileText(pdf.toStdString());
        size_t pages = 0;
        for (size_t at = text.find("/Type /Page\n"); at != std::string::npos;
             at = text.find("/Type /Page\n", at + 1))
            ++pages;
        EXPECT_EQ(pages, c.pages);
    }
}

}  // namespace
