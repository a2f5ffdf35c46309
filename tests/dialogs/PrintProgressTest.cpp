// A long report on the headless host: the progress window tells each page as it is printed,
// and closing it ("Cancelar", Esc, the close box) stops the print at the next page, while the
// pages are counted or while they are printed: the recording printer's document ends aborted,
// the notice says that nothing was printed, and the next print is whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Common.h"
#include "core/Format.h"
#include "dialogs/Form27.h"
#include "dialogs/PrintProgress.h"
#include "dialogs/ReportFrame.h"
#include "ui/App.h"
#include "ui/HeadlessHost.h"

using namespace dialogs;

namespace {

class ReportWindow : public ui::Form {
  public:
    ReportWindow() : ui::Form("ReportWindow") {}
};

// After the long head (its product line at 20 points) a page of the recording printer holds 69
// lines of 10 points: 1,000 numbered lines and the closing rule run to 15 pages.
constexpr int LongReportLines = 1000;
constexpr int LongReportPages = 15;

class PrintProgressTest : public ::testing::Test {
  protected:
    void SetUp() override {
        core::resetCommon();
        host.alwaysWhenShown<Form27>([this](Form27& f) {
            // The question is answered "&Sim"; a notice is kept and closed.
            if (f.Command3.visible()) {
                notices.push_back(f.caption() + ": " + f.Label1.caption());
                f.Command3.userClick();
            } else {
                f.Command1.userClick();
            }
        });
        // Whatever the user does while the print goes on, the window's text is kept.
        host.whileWorking([this] {
            auto* progress = ui::app().loaded<PrintProgress>();
            ASSERT_NE(progress, nullptr) << "events are let happen only while the window is open";
            shown.push_back(progress->Label1.caption());
            if (userAt && stop && shown.back() == *userAt) stop(*progress);
        });
    }

    // The report of `lines` numbered lines; counts the lines the body printed in each run.
    bool print(int lines) {
        bodyLines.clear();
        return ReportFrame(
            window, reports::DrawListing,
            [&, lines](ui::Printer& p) {
                bodyLines.push_back(0);
                for (int i = 1; i <= lines; ++i) {
                    p.print("     " + core::ZeroPad(std::to_string(i), 4) + " - 01 02 03 04 05 06");
                    ++bodyLines.back();
                }
            },
            ui::MousePointer::Arrow);
    }

    std::function<void(PrintProgress&)> stop;
    const std::string* userAt = nullptr;

    ui::HeadlessHost host;
    ReportWindow window;
    std::vector<std::string> notices;
    std::vector<std::string> shown;
    std::vector<int> bodyLines;
};

TEST_F(PrintProgressTest, ALongReportTellsEveryPageAsItIsCountedAndPrinted) {
    ASSERT_TRUE(print(LongReportLines));
    const auto& docs = host.recordingPrinter().documents();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_FALSE(docs[0].aborted);
    ASSERT_EQ(docs[0].pages.size(), static_cast<size_t>(LongReportPages));
    EXPECT_EQ(docs[0].lines().back(), reportRule());

    // Counted from the page that shows the window, then printed from the second (the head
    // began the first before the count).
    std::vector<std::string> expected;
    for (int page = ProgressFromPage; page <= LongReportPages; ++page)
        expected.push_back("Preparando a impressão: " + std::to_string(page) + " páginas");
    for (int page = 2; page <= LongReportPages; ++page)
        expected.push_back("Imprimindo a página " + std::to_string(page) + " de 15");
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(bodyLines, (std::vector<int>{LongReportLines, LongReportLines}));
    EXPECT_EQ(ui::app().loaded<PrintProgress>(), nullptr) << "the window goes at the end";
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(window.mousePointer(), ui::MousePointer::Arrow);
}

TEST_F(PrintProgressTest, AShortReportShowsNoProgress) {
    // Three pages: below the page that shows the window.
    ASSERT_TRUE(print(3 * 69 - 10));
    EXPECT_EQ(host.recordingPrinter().documents().back().pages.size(),
              static_cast<size_t>(ProgressFromPage - 1));
    EXPECT_EQ(host.doEventsCalls(), 0);
    EXPECT_EQ(ui::app().loaded<PrintProgress>(), nullptr);
    EXPECT_TRUE(notices.empty());
}

struct StopCase {
    const char* name;
    const char* when;  // the window's text at which the user stops the print
    void (*stop)(PrintProgress&);
    size_t pagesDrawn;  // the pages of the aborted document
};

const StopCase stopCases[] = {
    {"CancelarWhilePrinting", "Imprimindo a página 6 de 15",
     [](PrintProgress& w) { w.Command1.userClick(); }, 5},
    {"EscWhilePrinting", "Imprimindo a página 14 de 15",
     [](PrintProgress& w) { w.userKeyPress(27); }, 13},
    {"CloseBoxWhilePrinting", "Imprimindo a página 2 de 15",
     [](PrintProgress& w) { w.userClose(); }, 1},
    {"CancelarWhileCounting", "Preparando a impressão: 9 páginas",
     [](PrintProgress& w) { w.Command1.userClick(); }, 1},
};

class StopTest : public PrintProgressTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopTest, StopsAtTheNextPageAndNothingIsPrinted) {
    const StopCase& c = GetParam();
    const std::string when = c.when;
    userAt = &when;
    stop = c.stop;
    EXPECT_FALSE(print(LongReportLines));

    const auto& docs = host.recordingPrinter().documents();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_TRUE(docs[0].aborted);
    EXPECT_EQ(docs[0].pages.size(), c.pagesDrawn);
    EXPECT_EQ(host.recordingPrinter().openDocument(), nullptr);
    EXPECT_EQ(shown.back(), when) << "no page after the one the user stopped at";
    ASSERT_FALSE(bodyLines.empty());
    EXPECT_LT(bodyLines.back(), LongReportLines) << "the body stops with the print";
    EXPECT_EQ(notices,
              std::vector<std::string>{"Impressão: A impressão foi cancelada: nada foi impresso."});
    EXPECT_EQ(ui::app().loaded<PrintProgress>(), nullptr);
    EXPECT_EQ(window.mousePointer(), ui::MousePointer::Arrow);

    // The next print is whole, from its first page.
    userAt = nullptr;
    notices.clear();
    ASSERT_TRUE(print(LongReportLines));
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_FALSE(docs[1].aborted);
    EXPECT_EQ(docs[1].pages.size(), static_cast<size_t>(LongReportPages));
    EXPECT_TRUE(notices.empty());
}

INSTANTIATE_TEST_SUITE_P(PrintProgress, StopTest, ::testing::ValuesIn(stopCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
