// A printed report on a machine without a printer becomes a PDF file in the current
// folder (each test runs in a fresh one) whose text is the text the recording printer keeps for the same report; the
// user is told the file's name.
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <sstream>

#include "DesktopFixture.h"
#include "core/Format.h"
#include "dialogs/Form27.h"
#include "dialogs/ReportFrame.h"
#include "ui/HeadlessHost.h"
#include "ui/Ui.h"

namespace {

using desktoptest::DesktopTest;

class ReportForm : public ui::Form {
public:
    ReportForm() : ui::Form("ReportForm") {
        Command1.setCaption("&Imprimir");
        Command1.move(120, 120, 1215, 375);
        Command1.onClick = [this] { Command1_Click(); };
    }
    ui::CommandButton Command1{this, "Command1"};
    bool printed = false;

    // A listing long enough for two pages: a heading in Times New Roman and the bets in
    // Courier New, with accents.
    void Command1_Click() {
        printed = dialogs::ReportFrame(*this, dialogs::reports::DrawListing, [](ui::Printer& p) {
            p.print("     Listagem da Mega Sena do Concurso 0001 ao 0090 (Freqüência)");
            p.print(dialogs::reportRule());
            p.setFontName("Courier New");
            for (int n = 1; n <= 90; ++n)
                p.print("     " + core::ZeroPad(std::to_string(n), 4) + " - 04 12 23 34 45 " +
                        core::ZeroPad(std::to_string(n % 60 + 1), 2));
        });
    }
};

// The lines of a text as a reader compares them: blanks at both ends dropped, runs of
// blanks as one, empty lines left out.
std::vector<std::string> normalized(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        std::istringstream words(line);
        std::string word, joined;
        while (words >> word) joined += (joined.empty() ? "" : " ") + word;
        if (!joined.empty()) out.push_back(joined);
    }
    return out;
}

std::vector<std::string> pdfLines(const std::string& file, int& pages) {
    std::vector<std::string> lines;
    pages = 0;
    FILE* pipe = popen(("pdftotext -layout '" + file + "' - 2>/dev/null").c_str(), "r");
    if (!pipe) return lines;
    std::string current;
    int c;
    while ((c = std::fgetc(pipe)) != EOF) {
        if (c == '\f') ++pages;
        if (c == '\n' || c == '\f') {
            lines.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(c);
        }
    }
    pclose(pipe);
    return lines;
}

class DesktopPrintTest : public DesktopTest {};

TEST_F(DesktopPrintTest, AReportWithoutAPrinterIsAPdfHoldingTheRecordedLines) {
    if (std::system("pdftotext -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is not installed";
    auto& form = ui::app().form<ReportForm>();
    showWindow(form);
    whileModal([&] {
        auto* question = ui::app().loaded<dialogs::Form27>();
        ASSERT_NE(question, nullptr);
        click(question->Command1);  // "&Sim"
    });
    click(form.Command1);
    ASSERT_TRUE(form.printed);
    const std::string file = host->desktopPrinter().lastFile();
    ASSERT_FALSE(file.empty());
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(file)));
    EXPECT_EQ(QDir(".").entryList({"Zelvora-*.pdf"}).size(), 1u);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find(QFileInfo(QString::fromStdString(file)).fileName().toStdString()), std::string::npos);

    int pages = 0;
    const std::vector<std::string> fromPdf = normalized(pdfLines(file, pages));
    EXPECT_EQ(pages, 2) << "ninety bets and the head run on to a second page";

    // The same report on the recording printer of the tests.
    host.reset();
    std::vector<std::string> recorded;
    {
        ui::HeadlessHost headless;
        headless.whenShown<dialogs::Form27>([](dialogs::Form27& f) { f.Command1.userClick(); });
        auto& again = ui::app().form<ReportForm>();
        again.show();
        again.Command1.userClick();
        recorded = normalized(headless.recordingPrinter().lastDocumentLines());
    }
    ASSERT_GT(recorded.size(), 90u);
    EXPECT_EQ(fromPdf, recorded);
}

TEST_F(DesktopPrintTest, PrintedLinesAdvanceByTheFontsLineHeightAndBreakAtTheBottom) {
    desktop::DesktopPrinter& printer = host->desktopPrinter();
    printer.setFontName("Times New Roman");
    printer.setFontSize(10);
    const double height = printer.textHeight();
    EXPECT_NEAR(height, 230, 3) << "a 10-point line of Liberation Serif";
    printer.print("     primeira");
    EXPECT_NEAR(printer.currentY(), height, 0.01);
    int lines = 1;
    while (printer.page() == 1) {
        printer.print("linha");
        ++lines;
    }
    EXPECT_EQ(lines - 1, static_cast<int>(printer.pageHeight() / height));
    printer.endDoc();
    EXPECT_FALSE(printer.lastFile().empty());
}

}  // namespace
