// The slip-page printers against the recording printer: where each mark and slot text lands.
#include <functional>
#include <string>
#include <vector>

#include "SlipsFixture.h"
#include "core/Format.h"
#include "core/Text.h"
#include "printing/Form17.h"
#include "printing/SlipPages.h"

namespace slipstest {
namespace {

using printing::CountNumbers;

// The marks every slip of a game carries whatever its bets: row 0 and the timing marks.
struct FixedForm {
    const char* name;
    std::function<void(int16_t, int16_t)> print;  // a page with teimosinha 0
    // Printed at the head of every slot's text, so an empty slot still shows the bare prefix.
    std::string prefix;
    // Bet slots on one slip. A page holds two slips, so SlipPage entries from 0 to perSlip - 1
    // belong to slip 1 and the next perSlip to slip 2; Mega's entry 4 is slip 2's first bet.
    int perSlip;
    // Twips from one row to the next, counted from row 0 at y 1000.
    int pitch;
    std::vector<Mark> top;  // with x relative to the slip's left edge
    // Rows below row 0 that carry a mark at the slip's left edge, numbered from 1.
    int timingRows;
};

// Tests pick entries by position (0 Mega, 1 Super, 2 Quina, 3 Trinca), so the order must stay. The
// vector is built once and lives until the program ends, which keeps references to its entries
// valid.
const std::vector<FixedForm>& fixedForms() {
    static const std::vector<FixedForm> forms = {
        {"Mega",
         [](int16_t m, int16_t w) { printing::PrintMegaPage(m, w, 0); },
         "M:",
         4,
         230,
         {{0, 1000, 170, 150}, {250, 1000, 220, 150}, {605, 1000, 220, 150}},
         31},
        {"Super",
         [](int16_t m, int16_t w) { printing::PrintSuperPage(m, w, 0); },
         "S:",
         2,
         280,
         {{0, 1000, 170, 120},
          {250, 1000, 220, 120},
          {605, 1000, 220, 120},
          {970, 1000, 220, 120},
          {1690, 1000, 220, 120}},
         15},
        {"Quina",
         [](int16_t m, int16_t w) { printing::PrintQuinaPage(m, w, 0); },
         "Q:",
         2,
         280,
         {{0, 1000, 170, 150},
          {250, 1000, 220, 150},
          {970, 1000, 220, 150},
          {1690, 1000, 220, 150}},
         21},
        {"Trinca",
         [](int16_t m, int16_t w) { printing::PrintTrincaPage(m, w); },
         "T:",
         3,
         230,
         {{0, 1000, 170, 150}, {250, 1000, 220, 150}, {1700, 1000, 220, 150}},
         32},
    };
    return forms;
}

// Places one slip's fixed marks for a given left edge. The left mark of row 0 comes from the top
// list, so the loop starts at row 1: Mega's first timing mark lies at y 1000 + 230 + 15 = 1245 and
// its last, row 31, at 8145.
std::multiset<Mark> fixedMarks(const FixedForm& form, int left) {
    std::multiset<Mark> out;
    for (auto [x, y, w, h] : form.top) out.insert({left + x, y, w, h});
    for (int i = 1; i <= form.timingRows; ++i)
        out.insert({left, 1000 + form.pitch * i + 15, 170, 120});
    return out;
}

// The marks of a page other than the fixed ones of both slips.
std::multiset<Mark> variableMarks(const ui::PrintedPage& page, const FixedForm& form, int margin,
                                  int width) {
    // Works on a copy and strikes out each fixed mark it finds, so what is left is what the bets,
    // counts and window choices added.
    std::multiset<Mark> all = marks(page);
    for (int left : {margin, margin + width}) {
        for (const Mark& m : fixedMarks(form, left)) {
            // Erasing through the iterator takes out a single mark. Erasing by value would drop
            // all equal ones and hide a mark printed twice.
            auto it = all.find(m);
            EXPECT_NE(it, all.end()) << form.name << " lacks a fixed mark at x " << std::get<0>(m)
                                     << " y " << std::get<1>(m);
            // EXPECT_NE lets the test go on after a miss, and erasing end() is undefined, hence
            // the second check.
            if (it != all.end()) all.erase(it);
        }
    }
    return all;
}

// A grid mark of the three number grids.
Mark cell(int left, int pitch, int row, int column) {
    // Columns run from 1 to 10. On a slip at 540, row 1 column 1 gives x 540 + 250 + 360 = 1150
    // and y 1245; column 10 gives x 4390.
    return {left + 250 + 360 * column, 1000 + pitch * row + 15, 220, 120};
}
// Trinca's marks are 170 wide instead of 220 and sit on the row line itself, without the 15 twips
// that cell adds.
Mark trincaCell(int left, int row, int column) {
    return {left + 640 + 360 * column, 1000 + 230 * row, 170, 120};
}

using SlipPages = SlipsFixture;

TEST_F(SlipPages, EmptyPageOfEachGameCarriesOnlyBothSlipsFixedMarksAndBarePrefixes) {
    for (const FixedForm& form : fixedForms()) {
        SCOPED_TRACE(form.name);
        // The recorder keeps earlier documents, and page(0) would go on returning the first game's
        // page without this.
        host.recordingPrinter().clear();
        core::common().SlipPage = {};
        form.print(540, 4660);
        ASSERT_EQ(documents().size(), 1u);
        const ui::PrintedPage& p = page(0);
        std::multiset<Mark> rest = variableMarks(p, form, 540, 4660);
        if (form.prefix == "T:") {
            // Trinca's stake "1" is marked on both slips even with no bet.
            EXPECT_EQ(rest, (std::multiset<Mark>{trincaCell(540, 32, 5), trincaCell(5200, 32, 5)}));
        } else {
            EXPECT_TRUE(rest.empty());
        }
        // The head run of two blanks comes first, before any slot text; slotTexts relies on the
        // same order.
        std::vector<TextRun> expected = {{0, 200, "  "}};
        for (int slot = 0; slot < 2 * form.perSlip; ++slot) {
            // Slip 2's texts start at twice the margin plus the width (540 + 540 + 4660 = 5740),
            // not 600 in from its edge as on slip 1. The y restarts at 0 there: Mega's slot 5 is
            // at y 150.
            const int x = slot < form.perSlip ? 540 + 600 : 540 + 540 + 4660;
            expected.push_back({x, 150 * (slot % form.perSlip), form.prefix});
        }
        EXPECT_EQ(runs(p), expected);
        for (const ui::PrintedRun& r : p.runs) {
            EXPECT_EQ(r.fontName, "Times New Roman");
            EXPECT_EQ(r.fontSize, 8);
        }
    }
}

// Each bet takes seven rows of the slip, so bet 3 starts at row 22 and its number 41, in the fifth
// row of a grid, lands in row 26. The count in row 29 is that of each slip's first bet, while the
// teimosinha passed to the printer is marked on both slips.
TEST_F(SlipPages, MegaPageMarksNumbersCountAndTeimosinhaOnEachSlip) {
    auto& page0 = core::common().SlipPage;
    page0[0] = "01 10 11 25 33 60";
    page0[3] = "41 42 43 44 45 46";
    page0[4] = "02 03 04 05 06 07 08";
    printing::PrintMegaPage(540, 4660, 2);
    const FixedForm& mega = fixedForms()[0];
    const int l1 = 540, l2 = 5200;
    // These are written out in twips, so they check the arithmetic of cell as well as the printer.
    // For 33, row 4 column 3: x 540 + 250 + 1080 = 1870, y 1000 + 920 + 15 = 1935.
    std::multiset<Mark> expected = {// slip 1, bet 0 in rows 1-6: 01 10 | 11 | 25 | 33 | 60
                                    {1150, 1245, 220, 120},
                                    {4390, 1245, 220, 120},
                                    {1150, 1475, 220, 120},
                                    {2590, 1705, 220, 120},
                                    {1870, 1935, 220, 120},
                                    {4390, 2395, 220, 120},
                                    // count 6 in row 29 column 1, teimosinha 2 in row 31 column 1
                                    {1150, 7685, 220, 120},
                                    {1150, 8145, 220, 120},
                                    // slip 2: count 7 in column 2, teimosinha
                                    cell(l2, 230, 29, 2),
                                    cell(l2, 230, 31, 1)};
    // slip 1, bet 3: rows 22-27, the 41-46 row is the bet's fifth
    for (int c = 1; c <= 6; ++c) expected.insert(cell(l1, 230, 26, c));
    for (int c = 2; c <= 8; ++c) expected.insert(cell(l2, 230, 1, c));
    EXPECT_EQ(variableMarks(page(0), mega, 540, 4660), expected);
    EXPECT_EQ(slotTexts(0),
              (std::vector<std::string>{"M:01 10 11 25 33 60", "M:", "M:", "M:41 42 43 44 45 46",
                                        "M:02 03 04 05 06 07 08", "M:", "M:", "M:"}));
}

TEST_F(SlipPages, SuperAndQuinaPlaceTheirSecondBetBelowTheFirstBlock) {
    struct Case {
        const char* name;
        std::function<void()> print;
        // Rows from the start of one bet to the start of the next. A number n of bet 1 falls in
        // row rowsPerBet + (n + 9) / 10: Super's 50 in 6 + 5 = 11, Quina's 80 in 9 + 8 = 17.
        int pitch, rowsPerBet;
        std::string bet;
        int row, column;
    } cases[] = {
        {"Super 50 in bet 1", [] { printing::PrintSuperPage(540, 4660, 0); }, 280, 6, "50", 11, 10},
        {"Super 41", [] { printing::PrintSuperPage(540, 4660, 0); }, 280, 6, "41", 11, 1},
        {"Quina 80 in bet 1", [] { printing::PrintQuinaPage(540, 4660, 0); }, 280, 9, "80", 17, 10},
        {"Quina 01", [] { printing::PrintQuinaPage(540, 4660, 0); }, 280, 9, "01", 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.recordingPrinter().clear();
        core::common().SlipPage = {};
        // Slot 0 stays empty, so no count mark appears and the bet's number must be the one
        // variable mark on the page.
        core::common().SlipPage[1] = c.bet;
        c.print();
        // The row step also tells the games apart: 6 is Super, anything else Quina.
        const FixedForm& form = fixedForms()[c.rowsPerBet == 6 ? 1 : 2];
        EXPECT_EQ(variableMarks(page(0), form, 540, 4660),
                  (std::multiset<Mark>{cell(540, c.pitch, c.row, c.column)}));
    }
}

TEST_F(SlipPages, CountMarkFollowsTheCountOfTheSlipsFirstBetWithinEachGamesRange) {
    // Builds "01 02 03" up to count, with optional blanks around it that the count must ignore.
    auto numbers = [](int count, const std::string& before = "", const std::string& after = "") {
        std::string text = before;
        for (int n = 1; n <= count; ++n)
            text += (n > 1 ? " " : "") + core::ZeroPad(std::to_string(n), 2);
        return text + after;
    };
    // The column is the count less the game's smallest bet, plus 1. Mega and Super mark 6 to 15 in
    // columns 1 to 10, Quina 5 to 8 in columns 1 to 4; a count outside the range leaves the row
    // without a mark.
    struct Case {
        const char* name;
        int game;  // index into fixedForms
        std::string bet;
        int countRow;
        int column;  // 0: no count mark
    } cases[] = {
        {"Mega 5", 0, numbers(5), 29, 0},
        {"Mega 15", 0, numbers(15), 29, 10},
        {"Mega 16", 0, numbers(16), 29, 0},
        {"Super 6", 1, numbers(6), 13, 1},
        {"Super 15", 1, numbers(15), 13, 10},
        {"Quina 5", 2, numbers(5), 19, 1},
        {"Quina pair wheel 6", 2, numbers(6, " "), 19, 2},
        {"Quina pair wheel 8", 2, numbers(8, " "), 19, 4},
        {"Quina 9", 2, numbers(9), 19, 0},
        {"hot pick Quina 7", 2, numbers(7, "", " "), 19, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.recordingPrinter().clear();
        core::common().SlipPage = {};
        core::common().SlipPage[0] = c.bet;
        const FixedForm& form = fixedForms()[c.game];
        if (c.game == 0) printing::PrintMegaPage(540, 4660, 0);
        if (c.game == 1) printing::PrintSuperPage(540, 4660, 0);
        if (c.game == 2) printing::PrintQuinaPage(540, 4660, 0);
        std::multiset<Mark> rest = variableMarks(page(0), form, 540, 4660);
        // A trimmed bet of n numbers has 3n - 1 characters, so six numbers give 17 / 3 + 1 = 6.
        const int count = core::charLength(core::trim(c.bet)) / 3 + 1;
        // every number of the bet is marked, blanks around it or not
        for (int n = 1; n <= count; ++n) {
            // The + 9 keeps a multiple of ten in its own row: 10 is row 1 column 10, 11 is row 2
            // column 1.
            const int row = (n + 9) / 10;
            auto it = rest.find(cell(540, form.pitch, row, n - 10 * (row - 1)));
            ASSERT_NE(it, rest.end()) << n;
            rest.erase(it);
        }
        if (c.column == 0)
            EXPECT_TRUE(rest.empty());
        else
            EXPECT_EQ(rest, (std::multiset<Mark>{cell(540, form.pitch, c.countRow, c.column)}));
        // CountNumbers trims the string it is given, so this would show a printer that counted on
        // the slot's own text.
        EXPECT_EQ(slotTexts(0).front(), form.prefix + c.bet);  // the slot text keeps its blanks
    }
}

TEST_F(SlipPages, TrincaMarksEachPositionInItsOwnGridWithTheWindowsTeimosinhaAndStake) {
    // PrintTrincaPage has no teimosinha argument; it follows the options of this window, which
    // must therefore be clicked before printing.
    printing::Form17& window = ui::app().form<printing::Form17>();
    window.Option1[11].userClick();  // teimosinha "6"
    window.Option1[13].userClick();  // stake "10"
    auto& slots = core::common().SlipPage;
    slots[0] = "05 05 12";
    slots[4] = "20 03";
    printing::PrintTrincaPage(540, 4660);
    const int l1 = 540, l2 = 5200;
    // A bet takes ten rows and each of its positions three, so the row is 10 * bet + 3 * position
    // + (n + 9) / 10, bet and position from 0. The 12 in position 2 of bet 0 falls in row 6 + 2 =
    // 8, the 20 of bet 1 in row 10 + 2 = 12.
    std::multiset<Mark> expected = {
        trincaCell(l1, 1, 5), trincaCell(l1, 4, 5), trincaCell(l1, 8, 2),
        // slip 2, bet 1: 20 in row 2 of its first grid, column 10; 03 in its second grid
        trincaCell(l2, 12, 10), trincaCell(l2, 14, 3), trincaCell(l1, 31, 7), trincaCell(l2, 31, 7),
        trincaCell(l1, 32, 8), trincaCell(l2, 32, 8)};
    EXPECT_EQ(variableMarks(page(0), fixedForms()[3], 540, 4660), expected);
    EXPECT_EQ(expected.count({2980, 1230, 170, 120}), 1u);  // 05 of position 1: x L+640+1800
    EXPECT_EQ(slotTexts(0),
              (std::vector<std::string>{"T:05 05 12", "T:", "T:", "T:", "T:20 03", "T:"}));
}

// Without the range check a number would run into a neighbouring grid: 31 in the second position
// would land in row 3 + 4 = 7, the first row of the third position.
TEST_F(SlipPages, TrincaMarksNoNumberOutsideAPositionsGridOfOneToThirty) {
    core::common().SlipPage[0] = "00 31 xx";
    core::common().SlipPage[1] = "30 25 01 02";  // only the first three are marked
    printing::PrintTrincaPage(540, 4660);
    EXPECT_EQ(variableMarks(page(0), fixedForms()[3], 540, 4660),
              (std::multiset<Mark>{trincaCell(540, 13, 10), trincaCell(540, 16, 5),
                                   trincaCell(540, 17, 1), trincaCell(540, 32, 5),
                                   trincaCell(5200, 32, 5)}));
}

TEST_F(SlipPages, MarginZeroPutsSlipOneAtThePageEdgeAndSlipTwoTextsAtTheWidth) {
    core::common().SlipPage[4] = "07";
    printing::PrintMegaPage(0, 4660, 0);
    const ui::PrintedPage& p = page(0);
    EXPECT_EQ(marks(p).count({0, 1000 + 230 + 15, 170, 120}), 1u);
    EXPECT_EQ(marks(p).count({4660, 1000 + 230 + 15, 170, 120}), 1u);
    std::vector<TextRun> r = runs(p);
    // One head run and eight slot texts, so r[1] is slot 0 and r[5] is slot 4, the first of slip
    // 2.
    ASSERT_EQ(r.size(), 9u);
    EXPECT_EQ(r[1], (TextRun{600, 0, "M:"}));
    EXPECT_EQ(r[5], (TextRun{4660, 0, "M:07"}));
    EXPECT_EQ(marks(p).count(cell(4660, 230, 1, 7)), 1u);
}

// The result is the number of blanks plus 1, so empty text counts as 1, below the 5 or 6 at which
// count marks begin.
TEST_F(SlipPages, CountNumbersTrimsItsTextAndCountsTheBlanksLeft) {
    struct Case {
        std::string text, trimmed, count;
    } cases[] = {
        {"", "", "1"},
        {"05 12 23 34 45 56", "05 12 23 34 45 56", "6"},
        {" 01 02 03 ", "01 02 03", "3"},
        {"07", "07", "1"},
    };
    for (Case c : cases) {
        // CountNumbers changes its argument, so it gets a copy and c.text stays whole for the
        // failure message.
        std::string text = c.text;
        EXPECT_EQ(CountNumbers(text), c.count) << c.text;
        EXPECT_EQ(text, c.trimmed);
        // The count is also left as a number in the shared module variables, and must agree with
        // the returned text.
        EXPECT_EQ(core::common().ScratchCount, std::stoi(c.count));
    }
}

}  // namespace
}  // namespace slipstest
