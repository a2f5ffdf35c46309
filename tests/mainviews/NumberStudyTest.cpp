// The single-number study: its opening state, the listings, counts and delays of a number, the
// range boxes, and the main window's study left as it was when the window closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewsFixture.h"
#include "main/Form5.h"

namespace viewstest {
namespace {

using mainwin::Form5;

// Drives the single-number study window directly, without the main window. Loading the form reads
// the game from core::common() and shows the whole file's range; choosing a number, pressing Enter
// in a range box or clicking Command2 then runs the study. A study fills the list, the count in
// Label3 and the delay in Label5, and uses the shared range fields as it works, so closing the
// window has to restore them. Expected values come from the few draws written in SetUp.
class NumberStudy : public ViewsFixture {
  protected:
    void SetUp() override {
        // Draw 145 is stored after 147, and the numbers have gaps, so a delay is a difference of
        // draw numbers and not a count of records.
        putDraws("msena.dat", {{140, {5, 12, 23, 34, 45, 56}},
                               {147, {1, 5, 9, 20, 30, 60}},
                               {145, {2, 3, 4, 6, 7, 8}},
                               {150, {10, 11, 13, 14, 15, 16}}});
        putDraws("trinca.dat", {{1, {5, 5, 17}}, {2, {1, 2, 3}}, {3, {17, 4, 5}}});
        putDraws("quina.dat", {});
        openFiles();
    }
    // Chooses a number as a user does, from the drop-down list.
    static void choose(Form5& f, int number) { f.Combo1.userSelect(number); }
};

TEST_F(NumberStudy, OpensOnTheMainWindowsGameWithTheWholeFile) {
    // Set before the form is loaded, since the window takes its starting game from here. Game 4 is
    // option 3, and its 25 numbers plus the prompt make 26 rows.
    core::common().CurrentGame = 4;
    Form5& f = ui::app().form<Form5>();
    EXPECT_TRUE(f.Option1[3].value());
    EXPECT_EQ(f.Combo1.text(), "Número Desejado");
    ASSERT_EQ(f.Combo1.listCount(), 26);
    EXPECT_EQ(f.Combo1.list(1), "01");
    EXPECT_EQ(f.Combo1.list(25), "25");
    EXPECT_EQ(f.List1.listCount(), 0);
    EXPECT_EQ(f.Label3.caption(), "");
    EXPECT_EQ(f.Label5.caption(), "");
    EXPECT_EQ(f.Text1[0].text(), "1");
    EXPECT_EQ(f.Text1[1].text(), "3");
}

TEST_F(NumberStudy, ListsTheDrawsHoldingTheNumberWithItsCountAndDelay) {
    Form5& f = ui::app().form<Form5>();
    EXPECT_EQ(f.Text1[1].text(), "150");
    choose(f, 5);
    EXPECT_EQ(lines(f.List1),
              (std::vector<std::string>{"0140 - 05 12 23 34 45 56 ", "0147 - 01 05 09 20 30 60 "}));
    EXPECT_EQ(f.List1.listIndex(), 0);
    EXPECT_EQ(f.Label3.caption(), "002");
    // Number 5 last came out in draw 147 and the range ends at 150, so the delay is 3.
    EXPECT_EQ(f.Label5.caption(), "003");

    // The delay counts to the end of the range as typed; the box then shows the last draw met.
    f.Text1[1].userFill("200");
    // With 200 typed the delay is 200 - 147 = 53. The box then falls back to 150, so the same
    // click again gives 3.
    f.Command2.userClick();
    EXPECT_EQ(f.Label5.caption(), "053");
    EXPECT_EQ(f.Text1[1].text(), "150");
    f.Command2.userClick();
    EXPECT_EQ(f.Label5.caption(), "003");

    // A range that leaves out draw 140.
    f.Text1[0].userFill("141");
    // Enter in a range box runs the study again for the number already chosen.
    f.Text1[0].userKeyPress(ui::keys::Return);
    EXPECT_EQ(lines(f.List1), std::vector<std::string>{"0147 - 01 05 09 20 30 60 "});
    EXPECT_EQ(f.Label3.caption(), "001");
}

// Nothing found gives 000 for both count and delay. The end box still falls back to 150 when draws
// were met without the number, but keeps 9999 when the range 151 to 9999 met no draw.
TEST_F(NumberStudy, ANumberNeverDrawnOrAnEmptyRangeFindsNothing) {
    Form5& f = ui::app().form<Form5>();
    choose(f, 59);
    EXPECT_EQ(f.List1.listCount(), 0);
    EXPECT_EQ(f.Label3.caption(), "000");
    EXPECT_EQ(f.Label5.caption(), "000");
    EXPECT_EQ(f.Text1[1].text(), "150");

    f.Text1[0].userFill("151");
    f.Text1[1].userFill("9999");
    choose(f, 5);
    EXPECT_EQ(f.Label3.caption(), "000");
    EXPECT_EQ(f.Text1[1].text(), "9999");
}

// A pasted number gets in only as far as typing would (four digits) and is studied so; a text the
// box could never hold is refused with a beep, the study left as it was.
TEST_F(NumberStudy, APastedLongNumberIsCutToFourDigitsAndALongerTextIsRefused) {
    Form5& f = ui::app().form<Form5>();
    choose(f, 5);
    f.Text1[1].userFocus();
    f.Text1[1].selectAll();
    f.Text1[1].userPaste("99999999999999999999");
    EXPECT_EQ(f.Text1[1].text(), "9999");
    f.Command2.userClick();
    EXPECT_EQ(f.Label3.caption(), "002");
    EXPECT_EQ(f.Label5.caption(), "9852");  // 9999 - 147
    EXPECT_EQ(f.Text1[1].text(), "150");
    EXPECT_EQ(host.beeps(), 0);

    f.Text1[1].setText("99999999999999999999");
    f.Command2.userClick();
    EXPECT_EQ(host.beeps(), 1);
    EXPECT_EQ(f.Label5.caption(), "9852");
    EXPECT_EQ(f.List1.listCount(), 2);
    EXPECT_EQ(f.Text1[1].text(), "99999999999999999999");
}

// Draw 1 holds 5 twice and draw 3 once: two lines, a count of 003. The last one is the file's last
// draw, so the delay is 3 - 3 = 0.
TEST_F(NumberStudy, ATrincaRepeatCountsTwiceInOneLine) {
    Form5& f = ui::app().form<Form5>();
    f.Option1[3].userClick();
    choose(f, 5);
    EXPECT_EQ(lines(f.List1), (std::vector<std::string>{"0001 - 05 05 17 ", "0003 - 17 04 05 "}));
    EXPECT_EQ(f.Label3.caption(), "003");
    EXPECT_EQ(f.Label5.caption(), "000");
}

// Going back to the prompt clears the rows while the count, delay and range of the last study stay
// on show.
TEST_F(NumberStudy, ChoosingNoNumberEmptiesOnlyTheList) {
    Form5& f = ui::app().form<Form5>();
    choose(f, 5);
    choose(f, 0);
    EXPECT_EQ(f.List1.listCount(), 0);
    EXPECT_EQ(f.Label3.caption(), "002");
    EXPECT_EQ(f.Label5.caption(), "003");
    EXPECT_EQ(f.Text1[1].text(), "150");
}

TEST_F(NumberStudy, AnotherGameStartsAfreshAndLeavesTheMainWindowsGame) {
    Form5& f = ui::app().form<Form5>();
    choose(f, 5);
    f.Text1[0].userFill("100");
    // Changing the game discards the number, the results and the typed 100. The list has 80
    // numbers and the prompt, 81 rows, and the shared CurrentGame stays at 1.
    f.Option1[2].userClick();
    EXPECT_EQ(f.Combo1.text(), "Número Desejado");
    EXPECT_EQ(f.Combo1.listCount(), 81);
    EXPECT_EQ(f.List1.listCount(), 0);
    EXPECT_EQ(f.Label3.caption(), "");
    EXPECT_EQ(f.Label5.caption(), "");
    EXPECT_EQ(f.Text1[0].text(), "1");
    EXPECT_EQ(f.Text1[1].text(), "0");  // an empty draw file
    EXPECT_EQ(core::common().CurrentGame, 1);
    choose(f, 80);
    EXPECT_EQ(f.Label3.caption(), "000");
}

TEST_F(NumberStudy, TheRangeBoxesTakeFourDigits) {
    Form5& f = ui::app().form<Form5>();
    // The box is emptied first because it opens holding "1". Non-digits are dropped and so is the
    // 5, the fifth digit; Backspace must still work in a full box.
    f.Text1[0].userFill("");
    f.Text1[0].userType("1x2 3-45");
    EXPECT_EQ(f.Text1[0].text(), "1234");
    f.Text1[0].userKeyPress(ui::keys::Back);
    EXPECT_EQ(f.Text1[0].text(), "123");
}

// Whatever the studies did, closing puts the range back and the number tables were never written.
TEST_F(NumberStudy, ClosingLeavesTheMainWindowsStudyAsItWas) {
    // A reference to the live data, whereas frequency and lastDraw below are copies to compare
    // with later. The values 12 and 34 match no range of the files, so a restored range cannot be
    // confused with a recomputed one.
    core::Common& c = core::common();
    c.RangeFirstDraw = 12;
    c.RangeLastDraw = 34;
    c.NumberFrequency[4] = 7;
    c.NumberLastDraw[4] = 30;
    const auto frequency = c.NumberFrequency;
    const auto lastDraw = c.NumberLastDraw;
    Form5& f = ui::app().form<Form5>();
    choose(f, 5);
    f.Option1[3].userClick();
    choose(f, 17);
    // Shows that the studies really did overwrite both shared fields, so the checks after closing
    // prove a restore.
    EXPECT_EQ(c.RangeLastDraw, 3);
    EXPECT_EQ(c.RangeFirstDraw, 9999);
    f.userKeyPress(ui::keys::Escape);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(c.RangeFirstDraw, 12);
    EXPECT_EQ(c.RangeLastDraw, 34);
    EXPECT_EQ(c.NumberFrequency, frequency);
    EXPECT_EQ(c.NumberLastDraw, lastDraw);

    // Loads the window again and closes it without any study, by the other way of closing; the
    // range must survive that too.
    ui::app().form<Form5>().userClose();
    EXPECT_EQ(c.RangeLastDraw, 34);
}

}  // namespace
}  // namespace viewstest
