// The study report of the main window's current study: its lines for a small range, for counts
// and delays of three digits and for a range without draws, and its printout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewsFixture.h"
#include "dialogs/Form27.h"
#include "main/Form1.h"
#include "main/Form6.h"

namespace viewstest {
namespace {

using mainwin::Form1;
using mainwin::Form6;

// Compares the study report line by line with hand-computed text, both in its window and on the
// printer. Most reports are reached as a user would: game, range and Enter in the main window,
// then the report from the tool list. The report is built when its window loads, from the shared
// range, frequencies and last draws, so those must be ready first. The fixed line indexes used
// below follow from the layout: four heading lines, a rule, one line per decade, then the two
// number lists at seven entries a line.
const std::string rule(144, '-');

std::string blanks(int n) { return std::string(n, ' '); }

// Splits the entry lines of a list back into their entries.
std::vector<std::string> entriesOf(const std::vector<std::string>& lines) {
    // Entries are separated by three blanks between ">" and "<". In "< 05 / 02 >   < 01 / 01 >"
    // the match is at 10, so the first entry is 11 characters long and the next starts at 14, on
    // its own "<".
    std::vector<std::string> entries;
    for (const std::string& line : lines) {
        size_t start = 0;
        for (;;) {
            const size_t end = line.find(">   <", start);
            entries.push_back(line.substr(start, end == std::string::npos ? end : end + 1 - start));
            // No further separator: the rest of the line has just been taken as the last entry.
            if (end == std::string::npos) break;
            start = end + 4;
        }
    }
    return entries;
}

class StudyReport : public ViewsFixture {
  protected:
    // Starts the main window, lists `game` for first..last as a user does, and opens the report
    // from the tool list, printing it when asked; returns its lines.
    std::vector<std::string> report(int game, const char* first, const char* last,
                                    bool print = false) {
        Form1& main = ui::app().form<Form1>();
        main.show();
        // Games are numbered from 1, the buttons from 0.
        main.Command1[game - 1].userClick();
        main.Text1[0].userFill(first);
        main.Text1[1].userFill(last);
        // Enter lists the range and fills the shared study that the report reads, so it must come
        // before the report is opened.
        main.Text1[1].userKeyPress(ui::keys::Return);
        main.List4.userSelect(0);
        // Filled by the handler below while Command6's click is still running, so it is complete
        // when the click returns.
        std::vector<std::string> shown;
        host.whenShown<Form6>([&](Form6& f) {
            shown = lines(f.List1);
            EXPECT_EQ(f.List1.listIndex(), 0);
            if (print) {
                // The confirmation opens from inside the report, so its handler is registered just
                // before the print button is clicked; Command1 accepts it.
                host.whenShown<dialogs::Form27>(
                    [](dialogs::Form27& box) { box.Command1.userClick(); });
                f.Command2.userClick();
            }
            f.Command1.userClick();
        });
        main.Command6.userClick();
        return shown;
    }
    // The printout of these report lines: the long head, then each line after 5 blanks.
    static std::vector<std::string> printed(const std::vector<std::string>& reportLines) {
        // An empty report line prints as five blanks, not as an empty string; only the first two
        // lines of the head are truly empty.
        std::vector<std::string> out = {"", "", "     ", blanks(41) + "Zelvora Vs. 4.4",
                                        "     " + rule};
        for (const std::string& line : reportLines) out.push_back("     " + line);
        return out;
    }
};

// Draw 1 is left out, so 3 of 4 draws are studied, 75%. A decade counts draws, not numbers: draw 3
// with 5 twice and draw 4 with 1 and 9 give 002, and 2 of 3 is cut to 66.6%, not rounded. The
// frequency of 5 is still 02. Delays count back from draw 4: 11, last drawn in draw 2, has 02.
// Equal values stay in number order, and numbers never drawn close the delay list as xx.
TEST_F(StudyReport, ReportsASmallTrincaRange) {
    putDraws("trinca.dat", {{1, {1, 2, 3}}, {2, {11, 12, 25}}, {3, {5, 5, 21}}, {4, {24, 1, 9}}});
    const std::vector<std::string> expected = {
        blanks(66) + "Tipo de Jogo    ----->   Trinca",
        blanks(61) + "Concurso Inicial    ----->   0002",
        blanks(63) + "Concurso Final    ----->   0004",
        blanks(39) + "Total de Concursos Estudados   ----->   0003   (75%)",
        rule,
        "Quantidade de Concursos com números entre 01 e 10    ----->   002     (66.6%)",
        "Quantidade de Concursos com números entre 11 e 20    ----->   001     (33.3%)",
        "Quantidade de Concursos com números entre 21 e 25    ----->   003     (100%)",
        rule,
        "Listagem dos números mais sorteados em ordem decrescente:  (Melhor -> Pior)",
        "",
        "< 05 / 02 >   < 01 / 01 >   < 09 / 01 >   < 11 / 01 >   < 12 / 01 >   < 21 / 01 >   "
        "< 24 / 01 >",
        "< 25 / 01 >   < 02 / 00 >   < 03 / 00 >   < 04 / 00 >   < 06 / 00 >   < 07 / 00 >   "
        "< 08 / 00 >",
        "< 10 / 00 >   < 13 / 00 >   < 14 / 00 >   < 15 / 00 >   < 16 / 00 >   < 17 / 00 >   "
        "< 18 / 00 >",
        "< 19 / 00 >   < 20 / 00 >   < 22 / 00 >   < 23 / 00 >",
        rule,
        "Listagem do atraso numérico em ordem crescente:  (Melhor -> Pior)",
        "",
        "< 01 / 00 >   < 09 / 00 >   < 24 / 00 >   < 05 / 01 >   < 21 / 01 >   < 11 / 02 >   "
        "< 12 / 02 >",
        "< 25 / 02 >   < 02 / xx >   < 03 / xx >   < 04 / xx >   < 06 / xx >   < 07 / xx >   "
        "< 08 / xx >",
        "< 10 / xx >   < 13 / xx >   < 14 / xx >   < 15 / xx >   < 16 / xx >   < 17 / xx >   "
        "< 18 / xx >",
        "< 19 / xx >   < 20 / xx >   < 22 / xx >   < 23 / xx >",
        "",
        "* A notação 'xx' indica que o número nunca foi sorteado",
        rule,
    };
    EXPECT_EQ(report(4, "2", "4", true), expected);
    EXPECT_EQ(host.recordingPrinter().lastDocumentLines(), printed(expected));
}

// Trinca draws, the range as typed, and the expected ends of the total line and of the three
// decade lines.
struct ShareCase {
    const char* name;
    std::vector<Draw> draws;
    const char* first;
    const char* last;
    std::string total;
    std::vector<std::string> decades;
};

// Totals count draw numbers, not stored records: draws 1 and 200 make 200, and one of 200 is
// written .5% with no leading zero, while none is 0.00%. In the second case the file spans 10 to
// 18, which is 9, so the range 10 to 12 is 3 of 9, 33.3%. Dividing by the last draw number, 18,
// would give a different share.
const std::vector<ShareCase> shareCases = {
    {"HalfAPercent",
     {{1, {1, 2, 3}}, {200, {11, 12, 13}}},
     "1",
     "9999",
     "0200   (100%)",
     {"001     (.5%)", "001     (.5%)", "000     (0.00%)"}},
    {"AThirdOfTheFile",
     {{10, {1, 2, 3}}, {11, {4, 5, 6}}, {12, {24, 1, 11}}, {18, {7, 8, 9}}},
     "10",
     "12",
     "0003   (33.3%)",
     {"003     (100%)", "001     (33.3%)", "001     (33.3%)"}},
};

void PrintTo(const ShareCase& c, std::ostream* out) { *out << c.name; }

// Adds the rows of shareCases to the fixture, keeping report() for use in the test.
class StudyReportShares : public StudyReport, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(StudyReportShares, ShareOfTheFileAndOfEachDecade) {
    const ShareCase& c = GetParam();
    putDraws("trinca.dat", c.draws);
    const std::vector<std::string> shown = report(4, c.first, c.last);
    ASSERT_GE(shown.size(), 8u);
    EXPECT_EQ(shown[3], blanks(39) + "Total de Concursos Estudados   ----->   " + c.total);
    // The last range stops at 25, the highest Trinca number, rather than at 30.
    const char* bounds[] = {"01 e 10", "11 e 20", "21 e 25"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(shown[5 + k], std::string("Quantidade de Concursos com números entre ") +
                                    bounds[k] + "    ----->   " + c.decades[k]);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StudyReportShares, ::testing::ValuesIn(shareCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Counts and delays of three digits: every number still appears once in each list, each entry
// whole, seven to a line, in the lists' order.
TEST_F(StudyReport, ReportsEveryNumberWhenCountsReachThreeDigits) {
    // Numbers 1 to 5 are in all 120 draws, and the sixth number cycles through 6 to 59. Draw 2
    // gives 7, draw 54 gives 59 and draw 55 starts over at 6. Draw 1 would have given 6 but takes
    // 60 instead, so 6 comes out one time fewer than 7.
    std::vector<Draw> draws;
    for (int k = 1; k <= 120; ++k)
        draws.push_back({k, {1, 2, 3, 4, 5, k == 1 ? 60 : 6 + (k - 1) % 54}});
    putDraws("msena.dat", draws);
    const std::vector<std::string> shown = report(1, "1", "120", true);
    EXPECT_EQ(host.recordingPrinter().lastDocumentLines(), printed(shown));

    EXPECT_EQ(shown[3], blanks(39) + "Total de Concursos Estudados   ----->   0120   (100%)");
    EXPECT_EQ(shown[5],
              "Quantidade de Concursos com números entre 01 e 10    ----->   120     (100%)");
    // The numbers 51 to 59 came out twice each and 60 once, always in different draws: 19 of 120,
    // or 15.83%, cut to 15.8%.
    EXPECT_EQ(shown[10],
              "Quantidade de Concursos com números entre 51 e 60    ----->   019     (15.8%)");

    // Frequencies: 1 to 5 came out 120 times, 7 to 17 three times, 6 and 18 to 59 twice, 60 once.
    std::vector<std::string> frequencies;
    // Builds an entry as the report writes it. The number is padded to two digits here; the value
    // is padded by the caller and may take three.
    auto add = [&](std::vector<std::string>& to, int n, const std::string& value) {
        to.push_back("< " + std::string(n < 10 ? "0" : "") + std::to_string(n) + " / " + value +
                     " >");
    };
    for (int n = 1; n <= 5; ++n) add(frequencies, n, "120");
    for (int n = 7; n <= 17; ++n) add(frequencies, n, "03");
    // 6 shares its count of two with 18 to 59, so in number order it comes after 17 and before 18.
    add(frequencies, 6, "02");
    for (int n = 18; n <= 59; ++n) add(frequencies, n, "02");
    add(frequencies, 60, "01");
    // Sixty entries at seven a line take nine lines, 14 to 22. Comparing the split entries as one
    // sequence finds a missing, repeated or cut entry wherever the line breaks fall.
    const std::vector<std::string> frequencyLines(shown.begin() + 14, shown.begin() + 23);
    EXPECT_EQ(entriesOf(frequencyLines), frequencies);
    EXPECT_EQ(shown[23], rule);

    // Delays: 1 to 5 none; n of 6 to 59 last came out in draw 109 + (n - 6) or 55 + (n - 6);
    // 60 only in draw 1, 119 draws before the range's end.
    std::vector<std::pair<int, int>> byDelay;
    for (int n = 1; n <= 60; ++n) {
        // The draws run in ascending order, so the last match kept is the latest one.
        int last = 0;
        for (const Draw& d : draws)
            for (int x : d.numbers)
                if (x == n) last = d.number;
        byDelay.push_back({120 - last, n});
    }
    // A stable sort on the delay alone keeps equal delays in number order, because the pairs were
    // added in that order. Number 17, last out in draw 120, thus follows 1 to 5 with delay 0.
    std::stable_sort(byDelay.begin(), byDelay.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> delays;
    for (const auto& [delay, n] : byDelay)
        add(delays, n, (delay < 10 ? "0" : "") + std::to_string(delay));
    EXPECT_EQ(delays.back(), "< 60 / 119 >");
    // The delay list starts after the rule at 23, its title and an empty line, and again takes
    // nine lines.
    const std::vector<std::string> delayLines(shown.begin() + 26, shown.begin() + 35);
    EXPECT_EQ(entriesOf(delayLines), delays);
    // Every number came out: no note on "xx".
    ASSERT_EQ(shown.size(), 36u);
    EXPECT_EQ(shown[35], rule);
}

// With no draw in the range, the first and last draws stay at 9999 and 0000, and the percentages
// are left out, as there is no total to divide by. Super Sena has five decades and 48 numbers, so
// each list takes seven lines, the last with six entries. The note on xx appears because no number
// was drawn.
TEST_F(StudyReport, ARangeWithoutDrawsReportsNoShares) {
    putDraws("ssena.dat", {{1, {1, 2, 3, 4, 5, 6}}, {2, {7, 8, 9, 10, 11, 12}}});
    const std::vector<std::string> shown = report(2, "500", "600");
    ASSERT_EQ(shown.size(), 33u);
    EXPECT_EQ(shown[1], blanks(61) + "Concurso Inicial    ----->   9999");
    EXPECT_EQ(shown[2], blanks(63) + "Concurso Final    ----->   0000");
    EXPECT_EQ(shown[3], blanks(39) + "Total de Concursos Estudados   ----->   0000");
    EXPECT_EQ(shown[5], "Quantidade de Concursos com números entre 01 e 10    ----->   000");
    EXPECT_EQ(shown[9], "Quantidade de Concursos com números entre 41 e 48    ----->   000");
    EXPECT_EQ(shown[13],
              "< 01 / 00 >   < 02 / 00 >   < 03 / 00 >   < 04 / 00 >   < 05 / 00 >   "
              "< 06 / 00 >   < 07 / 00 >");
    EXPECT_EQ(shown[29],
              "< 43 / xx >   < 44 / xx >   < 45 / xx >   < 46 / xx >   < 47 / xx >   "
              "< 48 / xx >");
    EXPECT_EQ(shown[31], "* A notação 'xx' indica que o número nunca foi sorteado");
}

TEST_F(StudyReport, PrintsEveryLineAfterTheHeadWithoutAClosingRule) {
    putDraws("trinca.dat", {{1, {1, 2, 3}}, {2, {11, 12, 25}}});
    openFiles();
    // Fills the shared study by hand instead of through the main window. This must precede loading
    // the report.
    core::Common& c = core::common();
    c.CurrentGame = 4;
    c.RangeFirstDraw = 1;
    c.RangeLastDraw = 2;
    for (int n : {1, 2, 3, 11, 12, 25}) {
        // The tables are indexed from 0, so number n is at n - 1. The last draws agree with the
        // file: 1, 2 and 3 in draw 1, the others in draw 2.
        c.NumberFrequency[n - 1] = 1;
        c.NumberLastDraw[n - 1] = n < 10 ? 1 : 2;
    }
    Form6& f = ui::app().form<Form6>();
    const std::vector<std::string> shown = lines(f.List1);

    // Refusing the confirmation with Command2 must send nothing to the printer, not even an empty
    // document.
    host.whenShown<dialogs::Form27>([](dialogs::Form27& box) { box.Command2.userClick(); });
    f.Command2.userClick();
    EXPECT_TRUE(host.recordingPrinter().documents().empty());

    host.whenShown<dialogs::Form27>([](dialogs::Form27& box) {
        EXPECT_EQ(box.caption(), "Confirmar Impressão");
        box.Command1.userClick();
    });
    f.Command2.userClick();
    // One document after a refusal and an acceptance: the refused attempt left nothing behind to
    // be printed later.
    ASSERT_EQ(host.recordingPrinter().documents().size(), 1u);
    EXPECT_EQ(host.recordingPrinter().lastDocumentLines(), printed(shown));
    // The report's own rule ends the printout: the frame adds none.
    EXPECT_EQ(host.recordingPrinter().lastDocumentLines().back(), "     " + rule);
    for (const auto& page : host.recordingPrinter().documents()[0].pages) {
        for (const auto& run : page.runs) {
            // Only text of size 10 is held to the font check; runs of other sizes are passed over.
            if (run.fontSize != 10) continue;
            EXPECT_EQ(run.fontName, "Times New Roman");
        }
    }
}

}  // namespace
}  // namespace viewstest
