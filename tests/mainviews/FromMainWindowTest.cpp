// The main window's buttons open these windows with its pointer as it should be around them, and
// the charts and the number study work on the main window's own study.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewsFixture.h"
#include "dialogs/Form27.h"
#include "main/Form1.h"
#include "main/Form12.h"
#include "main/Form13.h"
#include "main/Form14.h"
#include "main/Form25.h"
#include "main/Form3.h"
#include "main/Form32.h"
#include "main/Form4.h"
#include "main/Form5.h"
#include "main/Form6.h"

namespace viewstest {
namespace {

using mainwin::Form1;

// Clicks the main window's buttons over small hand-written files and inspects the windows they
// open. A handler registered with host.whenShown before the click runs while the click is still in
// progress, so it can compare the opened window with the main one, and it closes that window so
// that the click can return. The game, the range and the number tables are shared through
// core::common(), which is how a child window could disturb the main window's study. The logo test
// is the exception: it never starts the main window, so it calls openFiles() itself and loads its
// windows directly.
class FromMainWindow : public ViewsFixture {
  protected:
    // Writes the files without opening them, so a test can still replace one before it calls
    // start(), as the draw zero test does with msena.dat.
    void SetUp() override {
        putDraws("msena.dat", {{1, {1, 2, 3, 4, 5, 6}}, {2, {5, 12, 23, 34, 45, 56}}});
        putDraws("ssena.dat", {{7, {1, 2, 3, 4, 5, 48}}});
        putDraws("quina.dat", {{3, {1, 2, 3, 4, 80}}});
        putDraws("trinca.dat", {{4, {25, 25, 1}}, {5, {2, 3, 4}}});
        putLines("megasena.dat", {"1;5 Jan 1999;01 02 03 04 05 06;0", "c;fim"});
        putLines("esporte.dat", {"Conc. 0001 ( 01/01/17 ) -- X 1 X X 1 X 1 1 2 1 X 1 1 "});
        putLines("federal.dat", {"Conc. 0001 ( 04/01/17 ) -- 53.823 29.714 49.809 42.480 54.244 "});
    }
    Form1& start() {
        return openWindow<Form1>();
    }
};

// One row per game: the button that chooses it, the window its charts open in, and what the first
// chart must hold.
struct ChartCase {
    const char* name;
    // Zero-based index into Command1. CurrentGame in core::Common is one higher, so Trinca is 3
    // here and 4 there.
    int gameButton;
    const char* window;
    // The game's highest number, which is both the count of chart points and the length of the
    // number lists.
    int points;
    double lastValue;  // the frequency of the game's highest number
};

// The last values follow from the draws in SetUp: 60 is in no Mega Sena draw, so 0; 48 and 80 come
// out once; 25 stands twice in Trinca draw 4, so a repeat inside one draw counts 2.
const std::vector<ChartCase> chartCases = {
    {"MegaSena", 0, "Form3", 60, 0},
    {"SuperSena", 1, "Form3", 48, 1},
    {"Quina", 2, "Form4", 80, 1},
    {"Trinca", 3, "Form32", 25, 2},
};

// GoogleTest finds this overload by the argument's namespace and prints the row's name in failure
// messages instead of its raw bytes.
void PrintTo(const ChartCase& c, std::ostream* out) { *out << c.name; }

// Joins the fixture's files and start() with GoogleTest's parameter access, so the body runs once
// for each row of chartCases.
class ChartsFromMainWindow : public FromMainWindow,
                             public ::testing::WithParamInterface<ChartCase> {};

// "&Traçar Gráfico" opens the window of the main window's game, whose charts and lists repeat
// the main window's study.
TEST_P(ChartsFromMainWindow, TracarGraficoOpensTheGamesCharts) {
    const ChartCase& c = GetParam();
    Form1& main = start();
    // The game has to be chosen before Command4 is clicked, because the same button opens a
    // different window for each game.
    main.Command1[c.gameButton].userClick();
    // The Mega Sena and Super Sena window puts the main window's pointer back as it loads.
    const bool form3 = std::string(c.window) == "Form3";
    // The three chart windows share the base ChartWindow, so one check serves them all. It
    // captures main by reference and reads it while the chart window is open.
    auto check = [&](mainwin::ChartWindow& f) {
        EXPECT_EQ(main.mousePointer(),
                  form3 ? ui::MousePointer::Default : ui::MousePointer::Hourglass);
        EXPECT_EQ(f.Graph1.pointCount(), c.points);
        EXPECT_EQ(f.Graph1.value(c.points), c.lastValue);
        // Row 0 of each combo is its heading, so the combo is one row longer than the main
        // window's list and its rows sit one lower. The assertion stops here on a wrong length,
        // before rows are compared.
        ASSERT_EQ(f.Combo1.listCount(), main.List1.listCount() + 1);
        EXPECT_EQ(f.Combo1.text(), "Listagem dos Concursos");
        EXPECT_EQ(f.Combo1.list(1), main.List1.list(0));
        EXPECT_EQ(f.Combo2.text(), "Freqüência dos Números");
        EXPECT_EQ(lines(f.Combo2).size(), static_cast<size_t>(c.points + 1));
        // With the heading in row 0 the index equals the number: for Trinca, row 25 here must
        // match row 24 of List2, both being number 25.
        EXPECT_EQ(f.Combo2.list(c.points), main.List2.list(c.points - 1));
        EXPECT_EQ(f.Combo3.text(), "Atraso dos Números");
        EXPECT_EQ(f.Combo3.list(c.points), main.List3.list(c.points - 1));
        f.Command1.userClick();
    };
    // whenShown picks the window by type at compile time, while the row gives a string, so the
    // string is matched here to register just one handler.
    if (std::string(c.window) == "Form3")
        host.whenShown<mainwin::Form3>([&](mainwin::Form3& f) { check(f); });
    if (std::string(c.window) == "Form4")
        host.whenShown<mainwin::Form4>([&](mainwin::Form4& f) { check(f); });
    if (std::string(c.window) == "Form32")
        host.whenShown<mainwin::Form32>([&](mainwin::Form32& f) { check(f); });
    main.Command4.userClick();
    // The exact log shows that the handler's window did open, and that no other did; without it, a
    // handler that never ran would go unnoticed.
    EXPECT_EQ(host.modalLog(), std::vector<std::string>{c.window});
    EXPECT_EQ(main.mousePointer(), ui::MousePointer::Default);
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique,
// so the rows' names hold no blanks.
INSTANTIATE_TEST_SUITE_P(Games, ChartsFromMainWindow, ::testing::ValuesIn(chartCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A draw numbered 0 (stored by an older program) inside the listed range: number 7 came out only
// there. The listing, its printout, the charts and the study report all count it as drawn, with
// the same delay, rather than "Nunca" on one and "xx" on another.
TEST_F(FromMainWindow, ANumberDrawnOnlyInDrawZeroCameOutEverywhere) {
    // Replaces the fixture's file before start(). Number 7 is in draw 0 alone, and 14 in no draw,
    // which gives one number on each side of the drawn or never drawn line.
    putDraws("msena.dat",
             {{0, {7, 8, 9, 10, 11, 13}}, {1, {1, 2, 3, 4, 5, 6}}, {2, {5, 12, 23, 34, 45, 56}}});
    Form1& main = start();
    main.Command1[0].userClick();
    // The range must be made to begin at 0 and listed again with Enter, so that draw 0 is inside
    // it and all three draws are listed.
    main.Text1[0].userFill("0");
    main.Text1[0].userKeyPress(ui::keys::Return);
    ASSERT_EQ(main.List1.listCount(), 3);
    EXPECT_EQ(main.List2.list(6), "Número 07 / 01 vez(es)");
    // The delay is the range's last draw less the number's last draw: 2 - 0 = 2. A last draw of 0
    // must therefore not be taken as a sign of "never drawn".
    EXPECT_EQ(main.List3.list(6), "Número 07 / 02  Concurso(s)");
    EXPECT_EQ(main.List3.list(13), "Número 14 / Nunca");

    host.whenShown<dialogs::Form27>([](dialogs::Form27& box) { box.Command1.userClick(); });
    main.Command3[1].userClick();
    // The lines are joined into one string so that the searches do not depend on which line or
    // column an entry is printed in.
    std::string printed;
    for (const std::string& line : host.recordingPrinter().lastDocumentLines()) printed += line;
    EXPECT_NE(printed.find("No. 07 / 02"), std::string::npos);
    EXPECT_EQ(printed.find("No. 07 / xx"), std::string::npos);
    EXPECT_NE(printed.find("No. 14 / xx"), std::string::npos);

    host.whenShown<mainwin::Form3>([](mainwin::Form3& f) {
        EXPECT_EQ(f.Graph2.value(7), 2);
        // Six steps of 163.3 from 1335 give x = 2314.8, which the window must read as number 7;
        // the label then shows its frequency and delay together.
        f.Graph1.userMouseMove(0, 0, 1335 + 163.3 * 6, 1000);
        EXPECT_EQ(f.Label4.caption(), "07 - F:01/A:02");
        f.Command1.userClick();
    });
    main.Command4.userClick();

    host.whenShown<mainwin::Form6>([](mainwin::Form6& f) {
        std::string report;
        for (const std::string& line : lines(f.List1)) report += line;
        EXPECT_NE(report.find("< 07 / 02 >"), std::string::npos);
        EXPECT_EQ(report.find("< 07 / xx >"), std::string::npos);
        EXPECT_NE(report.find("< 14 / xx >"), std::string::npos);
        f.Command1.userClick();
    });
    // Command6 opens the tool selected in List4, so the first entry, the study report, is selected
    // before the click.
    main.List4.userSelect(0);
    main.Command6.userClick();
}

// Draw 1 of megasena.dat must come out with its number padded to four digits and "5 Jan 1999" as
// 05/01/99. The closing "c;fim" line must add no row, since the list is compared whole.
TEST_F(FromMainWindow, DetalhesPutsThePointerBackOnceListed) {
    Form1& main = start();
    host.whenShown<mainwin::Form25>([&](mainwin::Form25& f) {
        EXPECT_EQ(main.mousePointer(), ui::MousePointer::Default);
        EXPECT_EQ(lines(f.List1),
                  std::vector<std::string>{"0001 - 01 02 03 04 05 06  # 00 #  ( 05/01/99 )"});
        f.userKeyPress(ui::keys::Escape);
    });
    main.Command10.userClick();
    EXPECT_EQ(host.modalLog(), std::vector<std::string>{"Form25"});
}

// Follows the pointer through two levels of windows: each opener shows the hourglass while its
// child is open.
TEST_F(FromMainWindow, ResultButtonsLeaveTheArrowPointer) {
    Form1& main = start();
    host.whenShown<mainwin::Form12>([&](mainwin::Form12& f) {
        EXPECT_EQ(main.mousePointer(), ui::MousePointer::Hourglass);
        EXPECT_EQ(f.List1.listCount(), 1);
        f.Command1.userClick();
    });
    main.Command12.userClick();
    EXPECT_EQ(main.mousePointer(), ui::MousePointer::Arrow);

    host.whenShown<mainwin::Form13>([&](mainwin::Form13& f) {
        // Registered inside the Form13 handler because the search is opened from that window,
        // before it is closed. "823" finds the row by the last three digits of ticket 53.823.
        host.whenShown<mainwin::Form14>([&](mainwin::Form14& search) {
            EXPECT_EQ(f.mousePointer(), ui::MousePointer::Hourglass);
            search.Text1.userType("823");
            search.Text1.userKeyPress(ui::keys::Return);
            EXPECT_EQ(search.List1.list(0), f.List1.list(0));
            search.Command1.userClick();
        });
        f.Command2.userClick();
        f.Command1.userClick();
    });
    main.Command13.userClick();
    // The log accumulates over both clicks, in the order of opening, so Form14 follows the Form13
    // that opened it.
    EXPECT_EQ(host.modalLog(), (std::vector<std::string>{"Form12", "Form13", "Form14"}));
    EXPECT_EQ(main.mousePointer(), ui::MousePointer::Arrow);
}

// The number study starts on the main window's game and hands its study back untouched.
TEST_F(FromMainWindow, EstudoDoNumeroLeavesTheMainWindowsStudy) {
    Form1& main = start();
    main.Command1[3].userClick();
    // A copy, not a reference: the study window works on this same shared object, and a reference
    // would compare it with itself.
    const core::Common before = core::common();
    host.whenShown<mainwin::Form5>([&](mainwin::Form5& f) {
        EXPECT_TRUE(f.Option1[3].value());
        EXPECT_EQ(f.Text1[1].text(), "5");
        f.Combo1.userSelect(25);
        // Number 25 stands twice in draw 4, giving one line but a count of 002. The range ends at
        // draw 5, so the delay is 5 - 4 = 1.
        EXPECT_EQ(lines(f.List1), std::vector<std::string>{"0004 - 25 25 01 "});
        EXPECT_EQ(f.Label3.caption(), "002");
        EXPECT_EQ(f.Label5.caption(), "001");
        // Moves to another game and studies a number there, so the shared values have been
        // disturbed before the window closes and must be put back.
        f.Option1[0].userClick();
        f.Combo1.userSelect(5);
        f.Command1.userClick();
    });
    main.Command7.userClick();
    const core::Common& after = core::common();
    EXPECT_EQ(after.CurrentGame, 4);
    EXPECT_EQ(after.RangeFirstDraw, before.RangeFirstDraw);
    EXPECT_EQ(after.RangeLastDraw, before.RangeLastDraw);
    EXPECT_EQ(after.NumberFrequency, before.NumberFrequency);
    EXPECT_EQ(after.NumberLastDraw, before.NumberLastDraw);
}

TEST_F(FromMainWindow, TheResultAndDetailLogosBlink) {
    openFiles();
    std::vector<ui::Form*> windows = {
        &ui::app().form<mainwin::Form25>(), &ui::app().form<mainwin::Form12>(),
        &ui::app().form<mainwin::Form13>(), &ui::app().form<mainwin::Form14>()};
    for (ui::Form* f : windows) {
        // The pictures are looked up by name because the four windows are held as plain ui::Form
        // pointers; the casts rely on both controls being picture boxes.
        auto* first = static_cast<ui::PictureBox*>(f->findControl("Picture1"));
        auto* second = static_cast<ui::PictureBox*>(f->findControl("Picture2"));
        ASSERT_EQ(f->timers().size(), 1u) << f->name();
        EXPECT_EQ(f->timers()[0]->interval(), 300);
        // The first tick swaps Picture1 for Picture2 and the second brings Picture1 back, which
        // makes one whole blink. Ticks are fired by hand, so the test does not wait for the 300
        // interval.
        host.tick(*f->timers()[0]);
        EXPECT_FALSE(first->visible()) << f->name();
        EXPECT_TRUE(second->visible()) << f->name();
        host.tick(*f->timers()[0]);
        EXPECT_TRUE(first->visible()) << f->name();
    }
}

}  // namespace
}  // namespace viewstest
