// The past-draw study window: its lines and statistics for a range, the events that run it and
// the ranges its boxes hold afterwards, the shared tables it leaves.
#include <string>
#include <vector>

#include "StudyFixture.h"
#include "core/Text.h"
#include "patterns/Form18.h"
#include "patterns/Form38.h"

namespace studytest {
namespace {

using patterns::Form18;

std::string dashes() { return std::string(60, '-'); }
std::string padded(const std::string& pattern) { return core::fitChars(pattern, 30); }

// The lines of List2 from a section's heading to the empty line that closes it.
Lines section(const Form18& f, const std::string& heading) {
    Lines out;
    const int n = f.List2.listCount();
    for (int i = 0; i < n; ++i) {
        if (f.List2.list(i) != heading) continue;
        for (int k = i + 2; k < n && !f.List2.list(k).empty(); ++k) out.push_back(f.List2.list(k));
        break;
    }
    return out;
}

// The section headings of List2, in order: each line between two dash lines.
Lines headings(const Form18& f) {
    Lines out;
    for (int i = 1; i + 1 < f.List2.listCount(); ++i)
        if (f.List2.list(i - 1) == dashes() && f.List2.list(i + 1) == dashes())
            out.push_back(f.List2.list(i));
    return out;
}

class PastDrawStudy : public StudyFixture {
  protected:
    // Opens the study as the main window does: its game and range in the module variables.
    Form18& study(int game, int first, int last) {
        openFiles();
        core::Common& c = core::common();
        c.CurrentGame = static_cast<int16_t>(game);
        c.RangeFirstDraw = static_cast<int16_t>(first);
        c.RangeLastDraw = static_cast<int16_t>(last);
        return openWindow<Form18>();
    }
};

struct RowCase {
    const char* name;
    int row;
    std::string value;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class StudyRows : public PastDrawStudy, public ::testing::WithParamInterface<RowCase> {};

// The draw 7 with 05 08 12 23 25 56 between two other draws; every box shows it last.
TEST_P(StudyRows, EachBoxDescribesTheDrawByItsProperty) {
    putDraws("msena.dat", {{6, {1, 2, 3, 4, 5, 6}}, {7, {5, 8, 12, 23, 25, 56}}});
    Form18& f = study(1, 1, 7);
    const Form18::Row& row = f.row(GetParam().row);
    ASSERT_EQ(row.box->listCount(), 2);
    EXPECT_EQ(row.box->listIndex(), 1);
    EXPECT_EQ(row.box->text(), "0007 - 05 08 12 23 25 56   -   ( " + GetParam().value + " )");
}

INSTANTIATE_TEST_SUITE_P(
    Draw7, StudyRows,
    ::testing::Values(RowCase{"Rows", 1, "2 2 1 1"}, RowCase{"Columns", 2, "2 1 1 1 1"},
                      RowCase{"EvenOdd", 3, "3 3"}, RowCase{"LeftRight", 4, "4 2"},
                      RowCase{"LowHigh", 5, "5 1"}, RowCase{"Primes", 8, "2 4"},
                      RowCase{"Sum", 10, "129"}, RowCase{"Sequences", 11, "0"},
                      RowCase{"LargestGap", 19, "30"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PastDrawStudy, StatisticsCountEachPatternAmongTheListedDraws) {
    // Rows: (2 2 1 1) twice, (3 2 1) once; the sum has no section.
    putDraws(
        "msena.dat",
        {{1, {1, 2, 11, 12, 21, 31}}, {2, {1, 2, 3, 11, 12, 21}}, {3, {3, 4, 13, 14, 23, 60}}});
    Form18& f = study(1, 1, 3);
    EXPECT_EQ(f.List2.list(0), dashes());
    EXPECT_EQ(f.List2.list(1), "  Estudo das Linhas");
    EXPECT_EQ(f.List2.list(2), dashes());
    EXPECT_EQ(section(f, "  Estudo das Linhas"),
              (Lines{"002 vezes  ( 66.6% )  -  " + padded("( 2 2 1 1 )"),
                     "001 vez      ( 33.3% )  -  " + padded("( 3 2 1 )")}));
    EXPECT_EQ(section(f, "  Estudo de Pares / Ímpares"),
              (Lines{"002 vezes  ( 66.6% )  -  " + padded("( 2 4 )"),
                     "001 vez      ( 33.3% )  -  " + padded("( 3 3 )")}));

    // Eighteen sections in row order, each dash line, heading, dash line, lines, empty line.
    EXPECT_EQ(headings(f),
              (Lines{"  Estudo das Linhas", "  Estudo das Colunas", "  Estudo de Pares / Ímpares",
                     "  Lado Esquerdo / Direito", "  <=30 e >= 31", "  Na Moldura / Fora Dela",
                     "  Quadrantes", "  Número Primo / Não Primo", "  Na Peneira / Fora Dela",
                     "  Seqüência de Dezenas", "  Seqüência de Dezenas Pares",
                     "  Seqüência de Dezenas Ímpares", "  Números Invertidos",
                     "  Números no Espelho", "  Quatro Cantos", "  Diagonal Principal",
                     "  Diagonal Secundaria", "  Maior Distância"}));
    EXPECT_EQ(f.List2.list(f.List2.listCount() - 1), "");
}

// Quina games 1 2 3 4 (5 + g) have every largest gap g from 0 to 75: none may be dropped.
TEST_F(PastDrawStudy, TheLargestGapSectionKeepsEveryGapAGameCanHave) {
    std::vector<Draw> draws;
    for (int g = 0; g <= 75; ++g) draws.push_back({g + 1, {1, 2, 3, 4, 5 + g}});
    putDraws("quina.dat", draws);
    Form18& f = study(3, 1, 76);
    const Lines gaps = section(f, "  Maior Distância");
    ASSERT_EQ(gaps.size(), 76u);
    EXPECT_EQ(gaps.front(), "001 vez      ( 1.31% )  -  " + padded("( 0 )"));
    EXPECT_EQ(gaps.back(), "001 vez      ( 1.31% )  -  " + padded("( 75 )"));
}

TEST_F(PastDrawStudy, ARangeListsItsDrawsInFileOrderAndTheBoxesTakeTheRangeFound) {
    std::vector<Draw> draws;
    for (int n = 1; n <= 150; ++n) draws.push_back({n, {n % 50 + 1, 52, 53, 54, 55, 56}});
    draws.insert(draws.begin() + 5, {15, {7, 8, 9, 10, 11, 12}});  // a second record of draw 15
    putDraws("msena.dat", draws);
    Form18& f = study(1, 1, 150);

    f.Text1[0].userFill("10");
    f.Text1[1].userFill("20");
    f.Command2.userClick();
    Lines numbers;
    for (const std::string& line : lines(f.List1)) numbers.push_back(core::leftChars(line, 4));
    EXPECT_EQ(numbers, (Lines{"0015", "0010", "0011", "0012", "0013", "0014", "0015", "0016",
                              "0017", "0018", "0019", "0020"}));
    EXPECT_EQ(f.Text1[0].text(), "10");
    EXPECT_EQ(f.Text1[1].text(), "20");
    // Every share is taken of the 12 listed lines.
    EXPECT_EQ(section(f, "  Estudo das Linhas"),
              (Lines{"011 vezes  ( 91.6% )  -  " + padded("( 5 1 )"),
                     "001 vez      ( 8.33% )  -  " + padded("( 4 2 )")}));

    f.Text1[0].userFill("0");
    f.Text1[1].userFill("9999");
    f.Text1[1].userKeyPress(13);
    EXPECT_EQ(f.List1.listCount(), 151);
    EXPECT_EQ(f.Text1[0].text(), "1");
    EXPECT_EQ(f.Text1[1].text(), "150");
}

TEST_F(PastDrawStudy, ARangeWithoutDrawsLeavesEmptyBoxesEmptySectionsAndTheTypedRange) {
    putDraws("msena.dat", {{149, {1, 2, 3, 4, 5, 6}}, {150, {1, 2, 3, 4, 5, 7}}});
    Form18& f = study(1, 149, 150);
    f.Text1[0].userFill("500");
    f.Text1[1].userFill("600");
    f.Command2.userClick();
    for (int r = 1; r <= 19; ++r) EXPECT_EQ(f.row(r).box->listCount(), 0) << r;
    ASSERT_EQ(f.List2.listCount(), 18 * 4);
    for (int s = 0; s < 18; ++s) {
        EXPECT_EQ(f.List2.list(4 * s), dashes());
        EXPECT_EQ(f.List2.list(4 * s + 2), dashes());
        EXPECT_EQ(f.List2.list(4 * s + 3), "");
    }
    EXPECT_EQ(f.Text1[0].text(), "500");
    EXPECT_EQ(f.Text1[1].text(), "600");
    EXPECT_EQ(core::common().RangeFirstDraw, 9999);
    EXPECT_EQ(core::common().RangeLastDraw, 0);
}

// Whatever an earlier listing left in the number tables, a study holds its own range alone, and
// studying again gives the same counts.
TEST_F(PastDrawStudy, TheNumberTablesHoldTheStudiedRangeOnly) {
    putDraws("trinca.dat", {{1, {7, 7, 21}}, {2, {3, 21, 9}}, {3, {25, 1, 2}}, {0, {9, 9, 9}}});
    core::common().NumberFrequency[20] = 40;
    core::common().NumberLastDraw[24] = 99;
    Form18& f = study(4, 1, 2);
    ASSERT_EQ(f.Text1[1].text(), "3");  // the game change studied the whole file
    f.Text1[1].userFill("2");
    for (int run = 0; run < 2; ++run) {
        f.Command2.userClick();
        const core::Common& c = core::common();
        EXPECT_EQ(c.NumberFrequency[6], 2);  // a repeat counts twice
        EXPECT_EQ(c.NumberFrequency[20], 2);
        EXPECT_EQ(c.NumberFrequency[2], 1);
        EXPECT_EQ(c.NumberFrequency[24], 0);
        EXPECT_EQ(c.NumberLastDraw[20], 2);
        EXPECT_EQ(c.NumberLastDraw[24], 0);
        EXPECT_EQ(c.RangeFirstDraw, 1);
        EXPECT_EQ(c.RangeLastDraw, 2);
    }
}

struct GameCase {
    const char* name;
    int game;
    const char* file;
    std::vector<int> numbers;
    const char* label5;
    const char* heading;
    // The range the boxes hold after the load, for the main window's range 4 to 5.
    const char* first;
    const char* last;
};

void PrintTo(const GameCase& c, std::ostream* os) { *os << c.name; }

class StudyGames : public PastDrawStudy, public ::testing::WithParamInterface<GameCase> {};

// Mega Sena is selected at design, so its load studies the main window's range; the load of any
// other game selects it, which studies that game's whole file.
TEST_P(StudyGames, TheLoadSelectsTheMainWindowsGameAndStudiesIt) {
    const GameCase& g = GetParam();
    std::vector<Draw> draws;
    for (int n = 3; n <= 8; ++n) draws.push_back({n, g.numbers});
    putDraws(g.file, draws);
    Form18& f = study(g.game, 4, 5);
    EXPECT_TRUE(f.Option1[g.game - 1].value());
    EXPECT_EQ(f.Label5.caption(), g.label5);
    EXPECT_EQ(f.Text1[0].text(), g.first);
    EXPECT_EQ(f.Text1[1].text(), g.last);
    const int expected = std::stoi(g.last) - std::stoi(g.first) + 1;
    EXPECT_EQ(f.List1.listCount(), expected);
    EXPECT_EQ(f.List20.listCount(), expected);
    EXPECT_EQ(headings(f).at(4), g.heading);  // row 5's section
    EXPECT_EQ(f.mousePointer(), ui::MousePointer::Arrow);
}

INSTANTIATE_TEST_SUITE_P(
    EveryGame, StudyGames,
    ::testing::Values(
        GameCase{"MegaSena",
                 1,
                 "msena.dat",
                 {1, 2, 3, 4, 5, 6},
                 "<= 30 e >=31",
                 "  <=30 e >= 31",
                 "4",
                 "5"},
        GameCase{"SuperSena",
                 2,
                 "ssena.dat",
                 {1, 2, 3, 4, 5, 48},
                 "<= 24 e >=25",
                 "  <=24 e >= 25",
                 "3",
                 "8"},
        GameCase{
            "Quina", 3, "quina.dat", {1, 2, 3, 4, 80}, "<= 40 e >=41", "  <=40 e >= 41", "3", "8"},
        GameCase{
            "Trinca", 4, "trinca.dat", {25, 25, 1}, "<= 12 e >=13", "  <=12 e >= 13", "3", "8"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PastDrawStudy, AnotherGameDiscardsTheTypedRangeAndAnEmptyFileGivesOneToZero) {
    putDraws("msena.dat", {{1, {1, 2, 3, 4, 5, 6}}, {2, {1, 2, 3, 4, 5, 7}}});
    putDraws("quina.dat", {{12, {1, 2, 3, 4, 5}}, {40, {1, 2, 3, 4, 6}}, {30, {1, 2, 3, 4, 7}}});
    Form18& f = study(1, 1, 2);
    f.Text1[0].userFill("2");
    f.Option1[2].userClick();
    EXPECT_EQ(f.Text1[0].text(), "12");
    EXPECT_EQ(f.Text1[1].text(), "40");
    EXPECT_EQ(f.List12.listCount(), 3);
    EXPECT_EQ(f.List12.text(), "0030 - 01 02 03 04 07   -   ( 4 )");  // the last in file order

    f.Option1[3].userClick();  // no Trinca draw stored
    EXPECT_EQ(f.Text1[0].text(), "1");
    EXPECT_EQ(f.Text1[1].text(), "0");
    EXPECT_EQ(f.List1.listCount(), 0);
    EXPECT_EQ(f.Label5.caption(), "<= 12 e >=13");
}

// The hot picks load the study, then select their own game in it before showing it.
TEST_F(PastDrawStudy, ACallerSelectingAnotherGameStudiesItsWholeFileAndTheSameGameNothingMore) {
    std::vector<Draw> mega, super;
    for (int n = 90; n <= 160; ++n) mega.push_back({n, {1, 2, 3, 4, 5, 6}});
    for (int n = 7; n <= 30; ++n) super.push_back({n, {1, 2, 3, 4, 5, 48}});
    putDraws("msena.dat", mega);
    putDraws("ssena.dat", super);
    Form18& f = study(1, 100, 150);
    ASSERT_EQ(f.List1.listCount(), 51);
    f.Option1[0].setValue(true);  // already shown: no game change, the range stays
    EXPECT_EQ(f.Text1[0].text(), "100");
    EXPECT_EQ(f.Text1[1].text(), "150");
    f.Option1[1].setValue(true);
    EXPECT_EQ(f.Label5.caption(), "<= 24 e >=25");
    EXPECT_EQ(f.Text1[0].text(), "7");
    EXPECT_EQ(f.Text1[1].text(), "30");
    EXPECT_EQ(f.List1.listCount(), 24);
}

TEST_F(PastDrawStudy, RangeBoxesTakeFourDigitsAndEnterStillStudies) {
    std::vector<Draw> draws;
    for (int n = 1; n <= 12; ++n) draws.push_back({n, {1, 2, 3, 4, 5, 6}});
    putDraws("msena.dat", draws);
    Form18& f = study(1, 1, 12);
    ui::TextBox& last = f.Text1[1];
    last.userFill("");
    last.userType("1x-0 0 78");  // letters and signs are swallowed; the fifth digit too
    EXPECT_EQ(last.text(), "1007");
    f.Text1[0].userFill("11");
    EXPECT_EQ(f.List1.listCount(), 12);  // nothing is studied before Enter
    last.userKeyPress(13);
    EXPECT_EQ(f.List1.listCount(), 2);
    EXPECT_EQ(last.text(), "12");
    last.userKeyPress(8);
    EXPECT_EQ(last.text(), "1");
}

TEST_F(PastDrawStudy, HelpButtonsOpenTheirTopicsExplanationAndTheCustomStudiesTakeTheGame) {
    putDraws("quina.dat", {{1, {1, 2, 3, 4, 5}}});
    Form18& f = study(3, 1, 1);
    host.whenShown<patterns::Form38>([&](patterns::Form38& w) {
        EXPECT_EQ(core::common().StudyTopic, 5);
        EXPECT_EQ(f.mousePointer(), ui::MousePointer::Hourglass);
        EXPECT_TRUE(w.SSPanel1[4].visible());
        EXPECT_EQ(w.Label24.caption(), "<= 40 e >=41");
        w.userKeyPress(27);
    });
    f.Command9.userClick();
    EXPECT_EQ(f.mousePointer(), ui::MousePointer::Default);

    // The custom studies open through the opener the program installs; this test's own opener
    // stands for the editor, whatever an earlier test of this process installed.
    int editorOpened = 0;
    patterns::setCustomStudiesOpener([&] {
        ++editorOpened;
        EXPECT_EQ(core::common().FilterGame, 3);
        EXPECT_EQ(f.mousePointer(), ui::MousePointer::Hourglass);
    });
    f.Option1[3].userClick();
    f.Command23.userClick();
    patterns::setCustomStudiesOpener(nullptr);
    EXPECT_EQ(editorOpened, 1);
    EXPECT_EQ(core::common().FilterGame, 3);
    EXPECT_EQ(host.modalLog(), Lines{"Form38"});

    f.userKeyPress(27);
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(PastDrawStudy, TheLogoPicturesAlternateEveryTick) {
    Form18& f = study(1, 1, 1);
    EXPECT_EQ(f.Timer1.interval(), 300);
    for (int tick = 1; tick <= 3; ++tick) {
        host.tick(f.Timer1);
        EXPECT_EQ(f.Picture1.visible(), tick % 2 == 0);
        EXPECT_EQ(f.Picture2.visible(), tick % 2 == 1);
    }
}

}  // namespace
}  // namespace studytest
