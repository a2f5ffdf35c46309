// The recording printer: lines move down by the line height of their font, pages break
// where the next line would pass the bottom, fonts and positions are kept per run, and a
// document exists only once something was printed and ended.
#include <gtest/gtest.h>

#include "ui/RecordingPrinter.h"

namespace {

TEST(RecordingPrinter, LinesMoveDownByTheLineHeightOfTheirFont) {
    ui::RecordingPrinter p;
    p.setFontName("Times New Roman");
    p.setFontSize(10);
    p.print("     ");
    p.setFontSize(20);
    p.setFontBold(true);
    p.print("Zelvora Vs. 4.4");
    p.setFontBold(false);
    p.setFontSize(10);
    p.setCurrentX(1440);
    p.print("indented");
    p.endDoc();
    ASSERT_EQ(p.documents().size(), 1u);
    const auto& runs = p.documents()[0].pages.at(0).runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].y, 0);
    EXPECT_EQ(runs[1].y, 230);
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[1].fontSize, 20);
    EXPECT_EQ(runs[2].y, 230 + 460);
    EXPECT_EQ(runs[2].x, 1440);
    EXPECT_EQ(runs[2].fontName, "Times New Roman");
    EXPECT_EQ(p.lastDocumentLines(),
              (std::vector<std::string>{"     ", "Zelvora Vs. 4.4", "indented"}));
}

TEST(RecordingPrinter, PageBreaksWhereTheNextLineWouldPassTheBottom) {
    ui::RecordingPrinter p(11340, 1000);  // four lines of 230 twips fit
    p.setFontSize(10);
    for (int i = 1; i <= 9; ++i) p.print("line " + std::to_string(i));
    p.endDoc();
    ASSERT_EQ(p.documents().at(0).pages.size(), 3u);
    EXPECT_EQ(p.pageTexts(0, 0),
              (std::vector<std::string>{"line 1", "line 2", "line 3", "line 4"}));
    EXPECT_EQ(p.pageTexts(0, 2), std::vector<std::string>{"line 9"});
    EXPECT_EQ(p.documents()[0].pages[1].runs[0].y, 0);
}

TEST(RecordingPrinter, NewPageBoxesLinesAndSeparateDocuments) {
    ui::RecordingPrinter p;
    p.box(100, 100, 400, 300, true);
    p.newPage();
    EXPECT_EQ(p.page(), 2);
    p.line(0, 0, 1000, 0);
    p.printInline("A");
    p.printInline("B");
    p.endDoc();
    p.endDoc();  // nothing printed since: no empty document
    p.print("second");
    EXPECT_NE(p.openDocument(), nullptr);
    p.endDoc();
    ASSERT_EQ(p.documents().size(), 2u);
    const auto& first = p.documents()[0];
    ASSERT_EQ(first.pages.size(), 2u);
    EXPECT_TRUE(first.pages[0].boxes.at(0).filled);
    EXPECT_TRUE(first.pages[1].boxes.at(0).isLine);
    EXPECT_EQ(first.pages[1].runs.at(1).x, first.pages[1].runs.at(0).x + p.textWidth("A"));
    EXPECT_EQ(p.lastDocumentLines(), std::vector<std::string>{"second"});
    EXPECT_EQ(p.openDocument(), nullptr);
}

// A print command whose parts each end their document (a slip-page printer per page) is
// one document of one page per part; the job's end, not a part's, sends it.
TEST(RecordingPrinter, TheDocumentsEndedInsideAJobAreThePagesOfOneDocument) {
    ui::RecordingPrinter p;
    {
        ui::Printer::Job job(p);
        for (const char* part : {"slip 1", "slip 2", "slip 3"}) {
            p.setCurrentY(500);
            p.print(part);
            p.box(0, 0, 100, 100, true);
            p.endDoc();
            EXPECT_TRUE(p.documents().empty()) << "nothing is sent before the job ends";
        }
        {
            ui::Printer::Job inner(p);  // a nested job changes nothing
            p.print("slip 4");
        }
        p.endDoc();
        p.endDoc();  // nothing printed since the last part: no empty page
        EXPECT_TRUE(p.documents().empty());
    }
    ASSERT_EQ(p.documents().size(), 1u);
    const auto& pages = p.documents()[0].pages;
    ASSERT_EQ(pages.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.pageTexts(0, i), std::vector<std::string>{"slip " + std::to_string(i + 1)});
    }
    EXPECT_EQ(pages[1].runs.at(0).y, 500) << "each part starts from the top of its own page";
    EXPECT_EQ(pages[3].runs.at(0).y, 0);
    EXPECT_EQ(p.openDocument(), nullptr);

    { ui::Printer::Job empty(p); }
    EXPECT_EQ(p.documents().size(), 1u) << "a job that printed nothing sends nothing";
}

// Counting the pages draws nothing and leaves the printer as it was; the print that follows
// ends on the page counted. onPage sees every page start and can stop the document, which then
// ends aborted, while counting or while printing.
TEST(RecordingPrinter, CountedPagesAreThePrintedOnesAndOnPageCanStopTheDocument) {
    ui::RecordingPrinter p(11340, 1000);  // four lines of 10 points a page
    auto nine = [](ui::Printer& q) {
        q.setFontSize(20);
        for (int i = 1; i <= 9; ++i) q.print("line " + std::to_string(i));
    };
    p.setFontSize(10);
    p.print("head");
    std::vector<int> started;
    p.onPage = [&](int page) {
        started.push_back(page);
        return true;
    };
    EXPECT_EQ(p.countPages(nine), 5);  // two lines of 20 points a page, after the head
    EXPECT_EQ(started, (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(p.fontSize(), 10);
    EXPECT_EQ(p.currentY(), 230);
    EXPECT_EQ(p.page(), 1);
    EXPECT_EQ(p.openDocument()->pages.size(), 1u);
    EXPECT_EQ(p.openDocument()->pages[0].texts(), std::vector<std::string>{"head"});
    nine(p);
    EXPECT_EQ(p.page(), 5);
    p.endDoc();
    EXPECT_FALSE(p.documents().back().aborted);

    for (bool counting : {true, false}) {
        SCOPED_TRACE(counting);
        p.print("head");
        p.onPage = [](int page) { return page < 4; };
        EXPECT_THROW(counting ? (void)p.countPages(nine) : nine(p), ui::PrintStopped);
        EXPECT_FALSE(p.documentOpen());
        EXPECT_EQ(p.openDocument(), nullptr);
        ASSERT_TRUE(p.documents().back().aborted);
        EXPECT_EQ(p.documents().back().pages.size(), counting ? 1u : 3u);
        p.onPage = nullptr;
        p.abortDoc();  // nothing open: nothing happens
        EXPECT_EQ(p.documents().size(), counting ? 2u : 3u);
    }
}

}  // namespace
