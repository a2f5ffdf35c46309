// The draw listing as the user drives it: the game buttons, the range boxes and their keys,
// "Listar Todos os Conc.", "&Refazer", and what the lists and the study tables then hold.
#include <string>
#include <vector>

#include "MainFixture.h"

namespace maintest {
namespace {

using mainwin::Form1;
using Lines = std::vector<std::string>;

// Lists draws from files built in the test and compares the three lists, the range boxes and the
// shared study tables with values worked out by hand. Starting the program already lists Mega
// Sena, so the files must be in the folder before start(). List1 holds the draws of the range in
// file order. List2 counts how often each number occurs in them, and List3 shows how far the
// highest draw listed is from the last listed draw holding the number. After a listing that finds
// draws, the range boxes receive the lowest and highest draw numbers found.
class Listing : public MainFixture {};

// One game's file and what its button must show. `highest` is the game's largest number and so the
// row count of List2 and List3. `logos` gives the visibility of Picture3, Picture4 and Picture5,
// and Trinca shows none of them.
struct GameCase {
    const char* name;
    int button;  // Command1 index
    const char* file;
    std::vector<Draw> draws;
    Lines drawLines;
    int highest;
    // Lines of List2 and List3 at some numbers (index = number - 1).
    std::vector<std::pair<int, std::string>> frequencies;
    std::vector<std::pair<int, std::string>> delays;
    bool logos[3];
};

// The delay is the highest draw minus the last draw with the number: Super Sena's 48 was last in
// draw 120 of 122, giving 02, while a number never drawn reads "Nunca". Frequencies count
// occurrences and not draws, so Trinca's 5, twice in draw 30 and once in 31, gives 03.
const GameCase gameCases[] = {
    {"MegaSena",
     0,
     "msena.dat",
     {{7, {5, 12, 23, 34, 45, 56}}, {8, {1, 5, 9, 33, 48, 60}}},
     {"0007 - 05 12 23 34 45 56 ", "0008 - 01 05 09 33 48 60 "},
     60,
     {{5, "Número 05 / 02 vez(es)"}, {12, "Número 12 / 01 vez(es)"}, {2, "Número 02 / 00 vez(es)"}},
     {{5, "Número 05 / 00  Concurso(s)"},
      {12, "Número 12 / 01  Concurso(s)"},
      {60, "Número 60 / 00  Concurso(s)"},
      {2, "Número 02 / Nunca"}},
     {true, false, false}},
    {"SuperSena",
     1,
     "ssena.dat",
     {{120, {2, 4, 6, 8, 10, 48}}, {121, {1, 3, 5, 7, 9, 11}}, {122, {2, 13, 14, 15, 16, 17}}},
     {"0120 - 02 04 06 08 10 48 ", "0121 - 01 03 05 07 09 11 ", "0122 - 02 13 14 15 16 17 "},
     48,
     {{2, "Número 02 / 02 vez(es)"}, {48, "Número 48 / 01 vez(es)"}},
     {{48, "Número 48 / 02  Concurso(s)"},
      {2, "Número 02 / 00  Concurso(s)"},
      {47, "Número 47 / Nunca"}},
     {false, true, false}},
    {"Quina",
     2,
     "quina.dat",
     {{1500, {10, 20, 30, 40, 80}}},
     {"1500 - 10 20 30 40 80 "},
     80,
     {{80, "Número 80 / 01 vez(es)"}, {79, "Número 79 / 00 vez(es)"}},
     {{80, "Número 80 / 00  Concurso(s)"}, {1, "Número 01 / Nunca"}},
     {false, false, true}},
    {"TrincaWithARepeat",
     3,
     "trinca.dat",
     {{30, {5, 5, 12}}, {31, {25, 1, 5}}},
     {"0030 - 05 05 12 ", "0031 - 25 01 05 "},
     25,
     {{5, "Número 05 / 03 vez(es)"},
      {12, "Número 12 / 01 vez(es)"},
      {25, "Número 25 / 01 vez(es)"}},
     {{5, "Número 05 / 00  Concurso(s)"},
      {12, "Número 12 / 01  Concurso(s)"},
      {24, "Número 24 / Nunca"}},
     {false, false, false}},
};

class ListingGames : public MainFixture, public ::testing::WithParamInterface<GameCase> {};

TEST_P(ListingGames, ButtonListsEveryDrawWithFrequencyAndDelay) {
    const GameCase& g = GetParam();
    putDraws(g.file, g.draws);
    Form1& f = start();
    // This leaves a first draw of 50 in the box. The Mega Sena and Trinca cases lie wholly below
    // it, so their rows show that a game button lists every draw whatever the box holds.
    f.Text1[0].setText("50");
    f.Command1[g.button].userClick();

    EXPECT_EQ(lines(f.List1), g.drawLines);
    // Every number has a row, drawn or not, so number n always stands at row n - 1.
    ASSERT_EQ(f.List2.listCount(), g.highest);
    ASSERT_EQ(f.List3.listCount(), g.highest);
    for (const auto& [n, text] : g.frequencies) EXPECT_EQ(f.List2.list(n - 1), text) << n;
    for (const auto& [n, text] : g.delays) EXPECT_EQ(f.List3.list(n - 1), text) << n;
    // The cases hold their draws in ascending order, so the first and last of them are also the
    // lowest and highest.
    EXPECT_EQ(f.Text1[0].text(), std::to_string(g.draws.front().number));
    EXPECT_EQ(f.Text1[1].text(), std::to_string(g.draws.back().number));
    // CurrentGame counts from 1, the buttons from 0.
    EXPECT_EQ(core::common().CurrentGame, g.button + 1);
    EXPECT_EQ(f.Picture3.visible(), g.logos[0]);
    EXPECT_EQ(f.Picture4.visible(), g.logos[1]);
    EXPECT_EQ(f.Picture5.visible(), g.logos[2]);
    EXPECT_EQ(f.List1.listIndex(), 0);
    EXPECT_EQ(f.List2.listIndex(), 0);
    EXPECT_EQ(f.List3.listIndex(), 0);
    EXPECT_EQ(f.mousePointer(), ui::MousePointer::Default);
}

INSTANTIATE_TEST_SUITE_P(Listing, ListingGames, ::testing::ValuesIn(gameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Draw 12 stored after draw 15, both holding 7; draw 15 stored twice.
const std::vector<Draw> outOfOrder = {
    {10, {1, 2, 3, 4, 5, 6}},
    {15, {7, 8, 9, 10, 11, 12}},
    {12, {7, 20, 21, 22, 23, 24}},
    {15, {30, 31, 32, 33, 34, 35}},
};

TEST_F(Listing, OutOfOrderAndRepeatedDrawNumbersFollowFileOrder) {
    putDraws("msena.dat", outOfOrder);
    Form1& f = start();
    EXPECT_EQ(lines(f.List1), (Lines{"0010 - 01 02 03 04 05 06 ", "0015 - 07 08 09 10 11 12 ",
                                     "0012 - 07 20 21 22 23 24 ", "0015 - 30 31 32 33 34 35 "}));
    const core::Common& c = core::common();
    EXPECT_EQ(c.RangeFirstDraw, 10);
    EXPECT_EQ(c.RangeLastDraw, 15);
    EXPECT_EQ(c.NumberFrequency[6], 2);
    // Index 6 is number 7. It is in draws 15 and 12, and the one later in the file counts as the
    // last, though its number is lower. The delay is then 15 - 12 = 3, where going by the highest
    // draw number would give 0.
    EXPECT_EQ(c.NumberLastDraw[6], 12);
    EXPECT_EQ(f.List2.list(6), "Número 07 / 02 vez(es)");
    EXPECT_EQ(f.List3.list(6), "Número 07 / 03  Concurso(s)");
    EXPECT_EQ(f.List3.list(29), "Número 30 / 00  Concurso(s)");
}

TEST_F(Listing, RangeBoxesChooseTheDrawsAndReceiveTheLowestAndHighestFound) {
    std::vector<Draw> draws;
    // Draw n holds n and 20 + n beside four fixed numbers. A low number therefore marks a single
    // draw, while 40 is in all of them.
    for (int n = 1; n <= 11; ++n) draws.push_back({n, {n, 20 + n, 40, 41, 42, 43}});
    putDraws("msena.dat", draws);
    Form1& f = start();
    f.Text1[0].setText("5");
    f.Text1[1].setText("20");
    f.Command11.userClick();  // "&Refazer"
    // The range 5 to 20 meets only draws 5 to 11, which is seven. The last box then changes from
    // 20 to the 11 really found.
    EXPECT_EQ(f.List1.listCount(), 7);
    EXPECT_EQ(f.List1.list(0), "0005 - 05 25 40 41 42 43 ");
    EXPECT_EQ(f.Text1[0].text(), "5");
    EXPECT_EQ(f.Text1[1].text(), "11");
    EXPECT_EQ(f.List3.list(10), "Número 11 / 00  Concurso(s)");  // last drawn in the highest draw
    // 11 - 5 = 6, counted from the highest draw listed and not from the 20 typed.
    EXPECT_EQ(f.List3.list(4), "Número 05 / 06  Concurso(s)");
    EXPECT_EQ(f.List3.list(0), "Número 01 / Nunca");  // only in draw 1, outside
    EXPECT_EQ(f.List2.list(39), "Número 40 / 07 vez(es)");

    // A range without draws: nothing listed or selected, the boxes keep their text.
    f.Text1[0].setText("30");
    f.Text1[1].setText("40");
    f.Command11.userClick();
    EXPECT_EQ(f.List1.listCount(), 0);
    EXPECT_EQ(f.List1.listIndex(), -1);
    EXPECT_EQ(f.List3.list(39), "Número 40 / Nunca");
    EXPECT_EQ(f.Text1[0].text(), "30");
    EXPECT_EQ(f.Text1[1].text(), "40");
    // With no draw found, the lowest stays at 9999 and the highest at 0. These limits are not
    // copied to the boxes, which keep 30 and 40.
    EXPECT_EQ(core::common().RangeFirstDraw, 9999);
    EXPECT_EQ(core::common().RangeLastDraw, 0);

    // First above last lists nothing either.
    f.Text1[0].setText("9");
    f.Text1[1].setText("3");
    f.Command11.userClick();
    EXPECT_EQ(f.List1.listCount(), 0);
}

TEST_F(Listing, ListAllDisablesTheBoxesAndCoversEveryDraw) {
    // The draws are out of order so that the lowest, 2, is the last record and the highest, 9, is
    // the middle one.
    putDraws("quina.dat", {{4, {1, 2, 3, 4, 5}}, {9, {6, 7, 8, 9, 10}}, {2, {1, 7, 11, 12, 13}}});
    Form1& f = start();
    f.Command1[2].userClick();
    // No draw lies between 5 and 6, so the three rows that follow can only come from the tick box
    // overriding the range.
    f.Text1[0].setText("5");
    f.Text1[1].setText("6");
    f.Check1.userClick();
    EXPECT_FALSE(f.Text1[0].enabled());
    EXPECT_FALSE(f.Text1[1].enabled());
    EXPECT_EQ(f.List1.listCount(), 3);
    EXPECT_EQ(f.Text1[0].text(), "2");
    EXPECT_EQ(f.Text1[1].text(), "9");
    // Every later listing covers 1 to 9999 too, whatever the boxes hold.
    f.Text1[0].setText("9");
    f.Command11.userClick();
    EXPECT_EQ(f.List1.listCount(), 3);
    f.Check1.userClick();
    EXPECT_TRUE(f.Text1[0].enabled());
    EXPECT_EQ(f.List1.listCount(), 3);  // boxes hold 2 and 9 again
    EXPECT_EQ(core::common().CurrentGame, 3);
}

TEST_F(Listing, RangeBoxKeysTakeFourDigitsBackspaceAndEnterLists) {
    std::vector<Draw> draws;
    for (int n = 1; n <= 12; ++n) draws.push_back({n, {1, 2, 3, 4, 5, 6}});
    putDraws("msena.dat", draws);
    Form1& f = start();
    ui::TextBox& last = f.Text1[1];
    EXPECT_EQ(last.text(), "12");
    last.userFocus();
    // The caret goes after the "12" so that the typed digits are added behind it.
    last.setSelStart(2);
    // The 3 and the 4 complete "1234"; the letter, the sign and the space are dropped, and the 7
    // finds the box full.
    last.userType("3a-4 7");  // letters and signs are swallowed; the fifth digit too
    EXPECT_EQ(last.text(), "1234");
    last.userKeyPress(8);  // Backspace still works in a full box
    EXPECT_EQ(last.text(), "123");

    f.Text1[0].userFill("10");
    last.userFill("11");
    EXPECT_EQ(f.List1.listCount(), 12);  // nothing lists before Enter
    // Enter in the last box lists with both boxes, 10 to 11.
    last.userKeyPress(13);
    EXPECT_EQ(last.text(), "11");  // Enter is swallowed after listing
    EXPECT_EQ(lines(f.List1), (Lines{"0010 - 01 02 03 04 05 06 ", "0011 - 01 02 03 04 05 06 "}));
}

TEST_F(Listing, AFrequencyAbove99ShowsThreeDigits) {
    std::vector<Draw> draws;
    // n % 24 + 1 runs from 1 to 24 and never gives 25, so 25 comes once per draw and reaches 100.
    for (int n = 1; n <= 100; ++n) draws.push_back({n, {n % 24 + 1, 25, 12, 24, 23, 22}});
    putDraws("trinca.dat", draws);  // only the first three numbers of a Trinca record count
    Form1& f = start();
    f.Command1[3].userClick();
    EXPECT_EQ(f.List2.list(24), "Número 25 / 100 vez(es)");
    // Number 22 comes first in draws 21, 45, 69 and 93, hence 04. It also fills the sixth place of
    // every record, so counting past the third would add 100 more.
    EXPECT_EQ(f.List2.list(21), "Número 22 / 04 vez(es)");
    EXPECT_EQ(f.List1.list(0), "0001 - 02 25 12 ");
}

TEST_F(Listing, DamagedRecordsAreSkippedAndAPartialTailIsNotADraw) {
    putDraws("msena.dat", {{1, {1, 2, 3, 4, 5, 6}},
                           {2, {0, 2, 3, 4, 5, 6}},
                           {3, {7, 8, 9, 10, 11, 61}},
                           {4, {1, 2, 3, 4, 5, 60}}});
    // Four bytes are less than a nine-byte record. They begin like a draw 5 holding 1 and 2, which
    // must neither be listed nor counted.
    put("msena.dat", bytesOf("msena.dat") + std::string("\x05\x00\x01\x02", 4));
    std::vector<Asked> told;
    // The notice appears during start(), so its answer has to be ready before that.
    answer("Ok", &told);
    Form1& f = start();
    EXPECT_EQ(lines(f.List1), (Lines{"0001 - 01 02 03 04 05 06 ", "0004 - 01 02 03 04 05 60 "}));
    // Only draws 1 and 4 count towards number 1. The records with a 0 and a 61 are passed over
    // whole, their valid numbers included.
    EXPECT_EQ(f.List2.list(0), "Número 01 / 02 vez(es)");
    // The start-up names the damage the listing passes over.
    ASSERT_EQ(told.size(), 1u);
    // The comparison stops at the first line break, so it covers only the paragraph about this
    // file. The two bad records and the partial tail are reported separately.
    EXPECT_EQ(told[0].text.substr(0, told[0].text.find("\n")),
              "O arquivo msena.dat tem 2 registro(s) que não formam um concurso, o primeiro no "
              "registro 2. Ele termina com 4 bytes que não formam um concurso. O arquivo como "
              "estava foi copiado para msena.dat.danificado.");
}

}  // namespace
}  // namespace maintest
