// The about box's slide, and "Entrar..." with the items of the tool list.
#include <string>
#include <vector>

#include "MainFixture.h"
#include "main/Form10.h"
#include "main/Form6.h"
#include "patterns/Form18.h"

namespace maintest {
namespace {

using mainwin::Form1;
using mainwin::Form10;

class AboutBox : public MainFixture {};

TEST_F(AboutBox, PictureSlidesRightThenLeftAndIsBackEvery140Ticks) {
    Form1& f = start();
    // The count lives in shared state, so a stale 55 would start the slide partway unless the
    // window sets it to 0 while opening, which the script checks first.
    core::common().ScratchCount = 55;  // left over from another window
    host.whenShown<Form10>([&](Form10& w) {
        EXPECT_EQ(w.caption(), "Sobre o Zelvora Vs. 4.4");
        EXPECT_EQ(w.Label1.caption(), "Zelvora Vs. 4.4 / 32 Bits");
        EXPECT_EQ(core::common().ScratchCount, 0);
        EXPECT_EQ(w.Picture1.left(), 210);
        EXPECT_EQ(w.Timer2.interval(), 50);
        struct Stop {
            int ticks;
            int left;
        };
        // Each tick moves the picture by 3: 69 ticks to the right give 210 + 207 = 417, the next
        // 70 to the left give 417 - 210 = 207, and tick 140 turns right again, back to 210. Tick
        // 420 ends the third full round.
        const Stop stops[] = {{69, 417}, {139, 207}, {140, 210}, {141, 213}, {420, 210}};
        int done = 0;
        for (const Stop& s : stops) {
            // The tick count carries over from stop to stop, so the numbers in the table are
            // totals since the window opened.
            for (; done < s.ticks; ++done) host.tick(w.Timer2);
            EXPECT_EQ(w.Picture1.left(), s.left) << s.ticks;
        }
        w.userKeyPress(27);
    });
    f.Command8.userClick();
    EXPECT_EQ(ui::app().loaded<Form10>(), nullptr);

    // Each opening starts again from the designed place.
    host.whenShown<Form10>([&](Form10& w) {
        EXPECT_EQ(w.Picture1.left(), 210);
        host.advance(500);  // 10 ticks of 50 ms
        EXPECT_EQ(w.Picture1.left(), 240);
        w.Command1.userClick();
    });
    f.Command8.userClick();
}

class ToolList : public MainFixture {};

TEST_F(ToolList, EnterKeepsTheMainWindowsGameAroundTheWindowItOpens) {
    putDraws("quina.dat", {{1, {1, 2, 3, 4, 5}}});
    Form1& f = start();
    // Index 2 is the Quina, whose CurrentGame value is 3. That is the value expected back after
    // the tool window has put 1 there.
    f.Command1[2].userClick();
    f.List4.userSelect(0);
    ASSERT_EQ(f.List4.text(), "Mais detalhes sobre o estudo numérico.....");
    host.whenShown<mainwin::Form6>([&](mainwin::Form6& w) {
        EXPECT_EQ(f.mousePointer(), ui::MousePointer::Hourglass);
        core::common().CurrentGame = 1;  // whatever the window leaves there
        w.userClose();
    });
    f.Command6.userClick();
    EXPECT_EQ(host.modalLog(), std::vector<std::string>{"Form6"});
    EXPECT_EQ(core::common().CurrentGame, 3);
    EXPECT_EQ(f.mousePointer(), ui::MousePointer::Default);
}

TEST_F(ToolList, PastDrawStudyItemListsTheMainWindowsGameAgainForItsRange) {
    putDraws("quina.dat", {{1, {1, 2, 3, 4, 5}}, {2, {6, 7, 8, 9, 10}}, {3, {1, 7, 11, 12, 13}}});
    Form1& f = start();
    f.Command1[2].userClick();
    // Setting the box lists nothing by itself, so the two rows seen at the end, draws 2 and 3,
    // come from the listing made after the study window closes.
    f.Text1[0].setText("2");
    f.List4.userSelect(1);
    ASSERT_EQ(f.List4.text(), "Estudo de Concursos Anteriores");
    host.whenShown<patterns::Form18>([](patterns::Form18& w) { w.Command1.userClick(); });
    f.Command6.userClick();
    EXPECT_EQ(f.List1.listCount(), 2);
    EXPECT_EQ(f.List1.list(0), "0002 - 06 07 08 09 10 ");
    EXPECT_EQ(f.List2.listCount(), 80);
    EXPECT_EQ(core::common().RangeFirstDraw, 2);
    EXPECT_EQ(core::common().CurrentGame, 3);
}

}  // namespace
}  // namespace maintest
