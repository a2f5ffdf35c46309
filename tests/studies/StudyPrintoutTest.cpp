// The past-draw study's printout, against the recording printer.
#include <algorithm>
#include <string>
#include <vector>

#include "StudyFixture.h"
#include "core/Text.h"
#include "dialogs/Form27.h"
#include "dialogs/ReportFrame.h"
#include "patterns/Form18.h"

namespace studytest {
namespace {

using patterns::Form18;

// Drives the past-draw study window up to its print button and compares what reached the recording
// printer, run by run. Each test writes its draw file, opens the data files and sets the module
// variables before it opens the window, because the window already holds a study when it appears:
// two tests print without pressing Command2. The answer to the confirmation box has to be
// registered before Command3 is clicked. Pages are flattened into one list here, so the checks can
// index runs without caring where a page ends.
std::vector<ui::PrintedRun> runs(const ui::PrintedDocument& document) {
    std::vector<ui::PrintedRun> out;
    for (const ui::PrintedPage& page : document.pages)
        out.insert(out.end(), page.runs.begin(), page.runs.end());
    return out;
}

class StudyPrintout : public StudyFixture {
  protected:
    // Mega Sena draws 1 to 3; rows (2 2 1 1) twice and (3 2 1) once.
    Form18& studied() {
        // Rows are tens: draw 1 has 1 2, 11 12, 21 and 31, giving (2 2 1 1); draw 3 gives the
        // same, and draw 2, with three numbers in the first row, gives (3 2 1).
        putDraws(
            "msena.dat",
            {{1, {1, 2, 11, 12, 21, 31}}, {2, {1, 2, 3, 11, 12, 21}}, {3, {3, 4, 13, 14, 23, 60}}});
        openFiles();
        core::common().CurrentGame = 1;
        core::common().RangeFirstDraw = 1;
        core::common().RangeLastDraw = 3;
        return openWindow<Form18>();
    }
    void answer(bool yes) {
        // Only registers the script; it runs while the click on Command3 is showing the box, so a
        // call after that click would come too late.
        host.whenShown<dialogs::Form27>([yes](dialogs::Form27& w) {
            EXPECT_EQ(w.caption(), "Confirmar Impressão");
            EXPECT_EQ(w.Label1.caption(), "Tem certeza que deseja imprimir os dados agora ?");
            (yes ? w.Command1 : w.Command2).userClick();
        });
    }
    const ui::RecordingPrinter& printer() { return host.recordingPrinter(); }
};

TEST_F(StudyPrintout, PrintsTheGameTheRangeStudiedAndTheStatisticsWithColumnsLinedUp) {
    Form18& f = studied();
    // A range typed after the study is not the study's: the printout names the range studied.
    f.Text1[0].userFill("");
    f.Text1[1].userFill("150");
    answer(true);
    f.Command3.userClick();
    ASSERT_EQ(printer().documents().size(), 1u);
    const std::vector<ui::PrintedRun> printed = runs(printer().documents()[0]);
    const std::string rule = dialogs::reportRule();

    Lines head;
    for (size_t i = 0; i < 9; ++i) head.push_back(printed[i].text);
    EXPECT_EQ(head,
              (Lines{"", "", "     ", dialogs::productLine(41), rule, "  Estudos da Mega Sena",
                     "     Concurso Inicial: 0001", "       Concurso Final: 0003", rule}));
    EXPECT_EQ(printed[5].fontName, "Courier New");
    EXPECT_TRUE(printed[5].bold);
    EXPECT_EQ(printed[6].fontName, "Courier New");
    EXPECT_FALSE(printed[6].bold);
    EXPECT_EQ(printed[8].fontName, "Times New Roman");

    // The body: List2 without its first and last line, each line after 5 blanks.
    EXPECT_EQ(printed[9].text, "       Estudo das Linhas");
    EXPECT_EQ(printed[9].fontName, "Times New Roman");
    EXPECT_EQ(printed[10].text, rule);
    // Two draws of three are 66.66...%, and the printout is expected to cut this to 66.6, not
    // round it to 66.7.
    EXPECT_EQ(printed[11].text,
              "     002 vezes  ( 66.6% )  -  " + core::fitChars("( 2 2 1 1 )", 30));
    EXPECT_EQ(printed[12].text, "     001 vez    ( 33.3% )  -  " + core::fitChars("( 3 2 1 )", 30));
    EXPECT_EQ(printed[13].text, "     ");
    EXPECT_EQ(printed[14].text, rule);
    EXPECT_EQ(printed[15].text, "       Estudo das Colunas");
    for (size_t i = 9; i + 1 < printed.size(); ++i) {
        // A closing bracket marks a statistics line. Only those need the fixed-width font, since
        // their columns must line up.
        const bool stat = printed[i].text.find(')') != std::string::npos;
        EXPECT_EQ(printed[i].fontName, stat ? "Courier New" : "Times New Roman") << printed[i].text;
        if (stat) {
            // Five blanks, three digits, a blank and "vezes" with two blanks, or "vez" with four,
            // take 16 characters, so the bracket stands at position 17 either way.
            EXPECT_EQ(core::midChars(printed[i].text, 17, 1), "(") << printed[i].text;
        }
    }
    // Nine heading runs, the list without its first and last line, and one closing rule.
    EXPECT_EQ(printed.size(), 9 + (f.List2.listCount() - 2) + 1u);

    // The last body line is the last statistics line of the largest gaps (9, 8 and 36), then the
    // closing rule.
    EXPECT_EQ(printed[printed.size() - 2].text,
              "     001 vez    ( 33.3% )  -  " + core::fitChars("( 36 )", 30));
    EXPECT_EQ(printed.back().text, rule);
    EXPECT_EQ(printed.back().fontName, "Times New Roman");
    EXPECT_EQ(f.mousePointer(), ui::MousePointer::Default);
}

TEST_F(StudyPrintout, ARowFiveHeadingPrintsAsListed) {
    putDraws("quina.dat", {{1, {1, 2, 3, 4, 5}}});
    openFiles();
    core::common().CurrentGame = 3;
    Form18& f = openWindow<Form18>();
    answer(true);
    f.Command3.userClick();
    const Lines printed = printer().lastDocumentLines();
    // Five of the seven blanks are the printout's margin, the other two belong to the list line
    // itself.
    EXPECT_NE(std::find(printed.begin(), printed.end(), "       <=40 e >= 41"), printed.end());
    EXPECT_NE(std::find(printed.begin(), printed.end(), "  Estudos da Quina"), printed.end());
}

TEST_F(StudyPrintout, NoIsAnsweredWithNothingAndAStudyWithoutDrawsNeitherAsksNorPrints) {
    Form18& f = studied();
    answer(false);
    f.Command3.userClick();
    EXPECT_TRUE(printer().documents().empty());
    EXPECT_EQ(printer().openDocument(), nullptr);

    // The file ends at draw 3, so a range starting at 500 holds no draw and Command2 leaves
    // nothing to print.
    f.Text1[0].userFill("500");
    f.Command2.userClick();
    f.Command3.userClick();  // no question: an unexpected message box would fail the test
    EXPECT_TRUE(printer().documents().empty());
    // One entry, from the box answered No; the click after the empty study added none.
    EXPECT_EQ(host.modalLog(), Lines{"Form27"});
}

}  // namespace
}  // namespace studytest
