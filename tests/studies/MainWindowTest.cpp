// The studies opened from the main window's tool list: what they show, and the main window's
// listing and tables, which are its own again once they close.
#include <string>
#include <vector>

#include "StudyFixture.h"
#include "dialogs/Form27.h"
#include "main/Form1.h"
#include "main/Form6.h"
#include "patterns/Form18.h"
#include "patterns/Form33.h"
#include "patterns/Form38.h"

namespace studytest {
namespace {

using mainwin::Form1;
using patterns::Form18;

// Runs a study from the main window and checks what it shows, what it puts in the shared
// core::Common tables, and that the main window's values are back afterwards. Each test snapshots
// the lists and tables, registers a script for the modal window, then picks the tool, which runs
// the script before returning. Scripts must therefore be registered first, and each must close its
// window so that the comparison after enter() is reached.
class StudiesFromMainWindow : public StudyFixture {
  protected:
    StudiesFromMainWindow() {
        putDraws("msena.dat", {{1, {1, 2, 3, 4, 5, 6}},
                               {2, {1, 7, 8, 9, 10, 11}},
                               {3, {1, 7, 12, 13, 14, 15}},
                               {4, {2, 7, 16, 17, 18, 19}}});
        putDraws("quina.dat", {{5, {1, 2, 3, 4, 5}}, {6, {2, 3, 4, 5, 6}}, {9, {3, 4, 5, 6, 7}}});
    }
    Form1& start() {
        return openWindow<Form1>();
    }
    // Everything the main window's charts, report and printout read.
    struct Tables {
        Lines draws, frequencies, delays;
        // Copied by value, so a snapshot keeps its numbers while a study rewrites core::Common.
        // Index n - 1 belongs to number n.
        std::array<int16_t, 181> frequency, lastDraw;
        int16_t first, last, game;
        bool operator==(const Tables&) const = default;
    };
    Tables tables(const Form1& f) {
        const core::Common& c = core::common();
        return {lines(f.List1),   lines(f.List2),   lines(f.List3),  c.NumberFrequency,
                c.NumberLastDraw, c.RangeFirstDraw, c.RangeLastDraw, c.CurrentGame};
    }
    // Returns once the chosen tool's window has closed, so what a test compares next is the state
    // left behind.
    void enter(Form1& f, int item) {
        f.List4.userSelect(item);
        f.Command6.userClick();
    }
};

TEST_F(StudiesFromMainWindow, ThePastDrawStudyStudiesTheMainWindowsRangeAndLeavesItsListingAlone) {
    Form1& f = start();
    f.Text1[0].userFill("2");
    f.Command11.userClick();
    ASSERT_EQ(f.List1.listCount(), 3);
    const Tables before = tables(f);

    host.whenShown<Form18>([&](Form18& w) {
        EXPECT_TRUE(w.Option1[0].value());
        EXPECT_EQ(w.Text1[0].text(), "2");
        EXPECT_EQ(w.Text1[1].text(), "4");
        EXPECT_EQ(lines(w.List1).size(), 3u);
        EXPECT_EQ(f.mousePointer(), ui::MousePointer::Default);
        w.Option1[2].userClick();  // Quina, its whole file
        EXPECT_EQ(w.List1.listCount(), 3);
        // Number 1 is in one Quina draw but in draws 2 and 3 of the Mega Sena range, so 1 here
        // instead of 2 shows that the shared table now holds the study's counts.
        EXPECT_EQ(core::common().NumberFrequency[0], 1);
        host.whenShown<patterns::Form38>([](patterns::Form38& help) {
            EXPECT_EQ(core::common().CurrentGame, 3);  // the explanation works with Quina
            help.Command1.userClick();
        });
        w.Command4.userClick();
        w.Command1.userClick();
    });
    enter(f, 1);
    EXPECT_EQ(tables(f), before);
    EXPECT_EQ(f.Text1[0].text(), "2");
    EXPECT_EQ(f.mousePointer(), ui::MousePointer::Default);
}

TEST_F(StudiesFromMainWindow, OpenedOnQuinaTheStudyTakesTheWholeQuinaFile) {
    Form1& f = start();
    f.Command1[2].userClick();
    // The main window lists draw 6 alone while the study must show 5 to 9; a range narrower than
    // the file tells the two apart.
    f.Text1[0].userFill("6");
    f.Text1[1].userFill("6");
    f.Command11.userClick();
    const Tables before = tables(f);
    host.whenShown<Form18>([&](Form18& w) {
        EXPECT_TRUE(w.Option1[2].value());
        EXPECT_EQ(w.Text1[0].text(), "5");
        EXPECT_EQ(w.Text1[1].text(), "9");
        EXPECT_EQ(w.List12.text(), "0009 - 03 04 05 06 07   -   ( 5 )");
        w.userKeyPress(27);
    });
    enter(f, 1);
    EXPECT_EQ(tables(f), before);
    EXPECT_EQ(core::common().CurrentGame, 3);
}

// A study reached through another window of the tool list (as the picks and the filters reach
// it) leaves the main window's tables to the relisting too.
TEST_F(StudiesFromMainWindow, AStudyOpenedDeeperDownIsUndoneWhenTheToolWindowCloses) {
    Form1& f = start();
    const Tables before = tables(f);
    host.whenShown<mainwin::Form6>([&](mainwin::Form6& report) {
        host.whenShown<Form18>([](Form18& w) {
            w.Option1[2].userClick();
            w.Command1.userClick();
        });
        ui::app().form<Form18>().showModal();
        // The deeper study has closed, but its Quina range starting at draw 5 is still in the
        // shared variables; the main window's values are expected back only after the report
        // closes too.
        EXPECT_EQ(core::common().RangeFirstDraw, 5);
        report.userClose();
    });
    enter(f, 0);
    EXPECT_EQ(tables(f), before);
}

TEST_F(StudiesFromMainWindow, ThePairStudyOpensOnTrincaAndTheListingStays) {
    Form1& f = start();
    const Tables before = tables(f);
    host.whenShown<patterns::Form33>([&](patterns::Form33& w) {
        EXPECT_TRUE(w.Option1[3].value());
        w.Option1[0].userClick();
        host.whenShown<dialogs::Form27>([](dialogs::Form27& box) { box.Command1.userClick(); });
        w.Command5.userClick();
        // In the Mega Sena file 01 and 02 meet in draw 1 alone, 01 and 07 in draws 2 and 3. No
        // other pair comes twice, so that one ends the list ordered by count.
        EXPECT_EQ(w.List1.list(0), "01 e 02    ( 001 vez )");
        EXPECT_EQ(w.List2.list(w.List2.listCount() - 1), "002 vezes    ( 01 e 07 )");
        w.userKeyPress(27);
    });
    enter(f, 6);
    EXPECT_EQ(tables(f), before);
    EXPECT_EQ(host.modalLog(), (Lines{"Form33", "Form27"}));
}

}  // namespace
}  // namespace studytest
