// A printed report on a machine without a printer becomes a PDF file in the current
// folder (each test runs in a fresh one) whose text is the text the recording printer keeps
// for the same report; the user is told the file's name and its folder in full. One print
// command is one file however many pages it has, and a file that cannot be written is
// reported as such.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <sstream>

#include "DesktopFixture.h"
#include "LongReport.h"
#include "PdfText.h"
#include "core/Format.h"
#include "dialogs/Form27.h"
#include "dialogs/PrintProgress.h"
#include "dialogs/ReportFrame.h"
#include "printing/Form17.h"
#include "ui/HeadlessHost.h"
#include "ui/Ui.h"

namespace {

using desktoptest::DesktopTest;
using desktoptest::pdfPageLines;
using desktoptest::pdfPages;
using desktoptest::pdfPageTexts;
using desktoptest::pdfText;
using desktoptest::words;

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

bool hasPdfTools() {
    return std::system("pdfinfo -v >/dev/null 2>&1") == 0 &&
           std::system("pdftotext -v >/dev/null 2>&1") == 0;
}

class DesktopPrintTest : public DesktopTest {
  protected:
    QStringList pdfFiles() { return QDir(".").entryList({"*.pdf"}, QDir::Files); }
    // The notice of a written PDF names the file and its folder in full.
    std::string writtenNotice(const std::string& file) {
        const QFileInfo info(QString::fromStdString(file));
        return "Impressão: Não há impressora instalada: o relatório foi gravado no arquivo " +
               info.fileName().toStdString() + " na pasta " + QDir::currentPath().toStdString() +
               ".";
    }
    // The report of ReportForm, answered "&Sim" in the question and printed by a click.
    bool printReport() {
        auto& form = ui::app().form<ReportForm>();
        if (!form.isVisible()) showWindow(form);
        whileModal([&] {
            auto* question = ui::app().loaded<dialogs::Form27>();
            ASSERT_NE(question, nullptr);
            click(question->Command1);  // "&Sim"
        });
        click(form.Command1);
        return form.printed;
    }
    // Nine Quina bets queued in the slip printer and printed by a click on its Quina button:
    // four bets a page, three pages.
    void printNineQuinaSlips() {
        auto& slips = ui::app().form<printing::Form17>();
        showWindow(slips);
        for (int i = 1; i <= 9; ++i)
            slips.queue(2).addItem(core::ZeroPad(std::to_string(i), 5) + " - 01 02 03 04 " +
                                   core::ZeroPad(std::to_string(10 + i), 2));
        click(slips.Command1[2]);
    }
};

TEST_F(DesktopPrintTest, AReportWithoutAPrinterIsAPdfHoldingTheRecordedLines) {
    if (!hasPdfTools()) GTEST_SKIP() << "pdfinfo and pdftotext are not installed";
    ASSERT_TRUE(printReport());
    const std::string file = host->desktopPrinter().lastFile();
    ASSERT_FALSE(file.empty());
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(file)));
    EXPECT_EQ(QDir(".").entryList({"Zelvora-*.pdf"}).size(), 1u);
    EXPECT_EQ(notices, std::vector<std::string>{writtenNotice(file)});

    const std::vector<std::string> fromPdf = words(pdfText(file));
    EXPECT_EQ(pdfPageLines(file).size(), 2u) << "ninety bets and the head run on to a second page";
    EXPECT_EQ(pdfPages(file), 2);

    // The same report on the recording printer of the tests.
    host.reset();
    std::vector<std::string> recorded;
    {
        ui::HeadlessHost headless;
        headless.whenShown<dialogs::Form27>([](dialogs::Form27& f) { f.Command1.userClick(); });
        auto& again = ui::app().form<ReportForm>();
        again.show();
        again.Command1.userClick();
        recorded = words(headless.recordingPrinter().lastDocumentLines());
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

TEST_F(DesktopPrintTest, OneSlipPrintCommandIsOnePdfWithAPagePerSlipPageAndOneNotice) {
    if (!hasPdfTools()) GTEST_SKIP() << "pdfinfo and pdftotext are not installed";
    printNineQuinaSlips();
    ASSERT_EQ(pdfFiles().size(), 1) << pdfFiles().join(" ").toStdString();
    const std::string file = host->desktopPrinter().lastFile();
    EXPECT_EQ(QFileInfo(QString::fromStdString(file)).fileName(), pdfFiles().front());
    EXPECT_EQ(pdfPages(file), 3);
    EXPECT_EQ(notices, std::vector<std::string>{writtenNotice(file)});
    // The slot texts above the slips: four bets a page, in their order.
    const std::vector<std::string> onPage = pdfPageTexts(file);
    ASSERT_EQ(onPage.size(), 3u);
    for (int i = 1; i <= 9; ++i) {
        SCOPED_TRACE(i);
        const std::string& page = onPage[static_cast<std::size_t>((i - 1) / 4)];
        EXPECT_NE(page.find("Q:01 02 03 04 " + std::to_string(10 + i)), std::string::npos) << page;
    }

    // The next command is a document of its own.
    notices.clear();
    click(ui::app().loaded<printing::Form17>()->Command1[2]);
    EXPECT_EQ(pdfFiles().size(), 2);
    EXPECT_EQ(notices.size(), 1u);
}

// Where the PDF cannot be created (its folder is a file here, which holds even for root),
// nothing is left behind and the user reads that the report was not written, for a report
// and for the slips alike.
TEST_F(DesktopPrintTest, APdfThatCannotBeWrittenIsReportedAsNotWritten) {
    struct Case {
        const char* name;
        std::function<void()> print;
    } cases[] = {
        {"a report", [this] { printReport(); }},
        {"the slips", [this] { printNineQuinaSlips(); }},
    };
    {
        QFile blocker("blocker");
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    const std::string folder = QDir::current().absoluteFilePath("blocker").toStdString();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        host->desktopPrinter().setFolder("blocker");
        c.print();
        EXPECT_EQ(host->desktopPrinter().lastFile(), "");
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].rfind("Impressão: Não há impressora instalada e o relatório não pôde "
                                   "ser gravado: o arquivo Zelvora-",
                                   0),
                  0u)
            << notices[0];
        EXPECT_NE(notices[0].find(" não pôde ser criado na pasta " + folder + "."),
                  std::string::npos)
            << notices[0];
        EXPECT_TRUE(pdfFiles().isEmpty());
        EXPECT_TRUE(QFileInfo("blocker").isFile());
        ui::app().reset();
    }
    // The folder put right, the next command is written and told as written.
    notices.clear();
    host->desktopPrinter().setFolder(".");
    ASSERT_TRUE(printReport());
    ASSERT_EQ(pdfFiles().size(), 1);
    EXPECT_EQ(notices, std::vector<std::string>{writtenNotice(host->desktopPrinter().lastFile())});
}

// A long report shows its progress window over the others while the pages go on, and takes
// the click on "Cancelar" between two pages: the half-written PDF is removed and the message box
// says that nothing was printed.
TEST_F(DesktopPrintTest, CancelarStopsALongPrintAndRemovesItsPdf) {
    auto& form = ui::app().form<desktoptest::LongReportForm>();
    showWindow(form);
    form.printed = true;
    bool halfWritten = false, othersBlocked = false;
    desktoptest::PrintingUser user([this](const ui::Control& c) { click(c); }, 5);
    user.beforeStop = [&](dialogs::PrintProgress& progress) {
        halfWritten = pdfFiles().size() == 1;
        QWidget* button = widget(progress.Command1);
        othersBlocked = button && QApplication::activeModalWidget() == button->window();
    };
    click(form.Command1);

    EXPECT_FALSE(form.printed);
    EXPECT_TRUE(halfWritten) << "the PDF was being written while the pages went on";
    EXPECT_TRUE(othersBlocked) << "only the progress window takes input meanwhile";
    EXPECT_TRUE(pdfFiles().isEmpty()) << pdfFiles().join(", ").toStdString();
    ASSERT_FALSE(user.shown.empty());
    EXPECT_EQ(user.shown.back().rfind("Imprimindo a página 5 de ", 0), 0u) << user.shown.back();
    EXPECT_EQ(user.boxes,
              (std::vector<std::string>{"Tem certeza que deseja imprimir os dados agora ?",
                                        "A impressão foi cancelada: nada foi impresso."}));
    EXPECT_TRUE(notices.empty()) << "the printer's own notice says nothing of a stopped print";
    EXPECT_EQ(ui::app().loaded<dialogs::PrintProgress>(), nullptr);
}

}  // namespace
