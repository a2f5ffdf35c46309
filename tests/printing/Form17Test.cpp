// The ink-jet slip printer driven as a user does: the queue it takes from the calling window, the
// Delete key, the margin and width boxes, and the pages each print button sends to the printer.
#include <string>
#include <vector>

#include "SlipsFixture.h"
#include "core/Common.h"
#include "core/Format.h"
#include "printing/Form17.h"
#include "tests/support/StandInBets.h"
#include "ui/Frame.h"
#include "ui/ListBox.h"
#include "ui/OptionButton.h"

namespace slipstest {
namespace {

using printing::Form17;
using Lines = std::vector<std::string>;

// A code with no case of its own falls through to Form26, which is how Caller<26>, the saved games
// window, gets its name.
constexpr const char* callerName(int code) {
    switch (code) {
        case 20:
            return "Form20";
        case 30:
            return "Form30";
        case 11:
            return "Form11";
        case 36:
            return "Form36";
        case 46:
            return "Form46";
        case 48:
            return "Form48";
        default:
            return "Form26";
    }
}

// A stand-in for a calling window: the lists the slip printer reads, and a game option that
// stores the game of its list where a generator does before it prints (PickGame for the pick
// windows' Option1, ComboGame for the wheel window's Option2). Its list's game is the one stored
// there: PickGame for the pick windows, ComboGame for Form11, Quina for Form36 and Form46, Trinca
// for Form48.
template <int Code>
class Caller : public ui::Form {
  public:
    // Passed to bets as a function pointer, so the game can be read after an option button has
    // changed it. Caller<26> ends in the Trinca branch too, but open(5) hands over its lists and
    // not its bets.
    static betlist::Game listGame() {
        if (Code == 20 || Code == 30) return testsupport::storedPickGame();
        if (Code == 11) return testsupport::storedComboGame();
        return Code == 36 || Code == 46 ? betlist::Game::Quina : betlist::Game::Trinca;
    }

    // The controls declared below are already built when this body runs. Option2 moves into Frame1
    // while Option1 stays directly on the form, so the two sets of buttons have different
    // containers.
    Caller() : ui::Form(callerName(Code)) {
        Option2[0].setContainer(Frame1);
        Option2[1].setContainer(Frame1);
        for (int i = 0; i < 3; ++i)
            Option1[i].onClick = [this, i] {
                // Only the button that is on stores its index, so a button going off cannot
                // overwrite the choice. The index is captured by value because the loop variable
                // is gone by the time of a click.
                if (Option1[i].value()) core::common().PickGame = int16_t(i);
            };
        for (int i = 0; i < 2; ++i)
            Option2[i].onClick = [this, i] {
                // ComboGame counts from one: button 0 (Mega Sena in the tests) stores 1 and button
                // 1 (Super Sena) stores 2, whereas PickGame takes the bare index.
                if (Option2[i].value()) core::common().ComboGame = int16_t(i + 1);
            };
    }
    // List1 takes the lines of a generator window. The saved games test uses List2 to List5
    // instead, one list per game.
    ui::ListBox List1{this, "List1"};
    ui::ListBox List2{this, "List2"};
    ui::ListBox List3{this, "List3"};
    ui::ListBox List4{this, "List4"};
    ui::ListBox List5{this, "List5"};
    ui::ControlArray<ui::OptionButton> Option1{this, "Option1", 3};
    ui::Frame Frame1{this, "Frame1"};
    ui::ControlArray<ui::OptionButton> Option2{this, "Option2", 2};
    // Must stay below List1, because members are built in the order of declaration and this one
    // takes a reference to it. The 4 or 5 matches the counter widths in the tests' lines: "0001 -
    // " from the pick windows, "00001 - " from the wheel windows.
    testsupport::StandInBets bets{*this, List1, Code == 20 || Code == 30 ? 4 : 5, &listGame};
};

// The generator stand-in made last.
const betlist::BetList* lastCaller = nullptr;

template <int Code>
Caller<Code>& caller(const Lines& lines) {
    // Lines are added to whatever the window already holds, so tests that loop over cases reset
    // the application first. The pointer kept in lastCaller does not own the window and is good
    // only while that window exists.
    auto& window = ui::app().form<Caller<Code>>();
    for (const std::string& line : lines) window.List1.addItem(line);
    lastCaller = &window.bets;
    return window;
}

// Consecutive numbers, padded to two digits with one space between them: numbersOf(2, 3) gives "02
// 03 04", and a count of 0 gives an empty text.
std::string numbersOf(int first, int count) {
    std::string text;
    for (int n = first; n < first + count; ++n)
        text += (n > first ? " " : "") + core::ZeroPad(std::to_string(n), 2);
    return text;
}

// Generator lines of five-digit counters for bets of these counts of numbers.
Lines wheelLines(const std::vector<int>& counts) {
    Lines out;
    // The first number cycles through 1, 2, 3, so neighbouring bets differ and a bet in the wrong
    // slot shows up. Counts {6, 7} give "00001 - 01 02 03 04 05 06" and "00002 - 02 03 04 05 06 07
    // 08". Bets three apart with equal counts have the same text.
    for (std::size_t i = 0; i < counts.size(); ++i)
        out.push_back(core::ZeroPad(std::to_string(i + 1), 5) + " - " +
                      numbersOf(static_cast<int>(i % 3) + 1, counts[i]));
    return out;
}

class SlipPrinter : public SlipsFixture {
  protected:
    // lastCaller is a file-level variable and would otherwise still point into a window of the
    // previous test.
    SlipPrinter() { lastCaller = nullptr; }
    // The slip printer as a caller opens it: the saved games window (5) with its lists of each
    // game, a generator window with its list, or nothing (0).
    Form17& open(int printCaller) {
        // Stored before the form is obtained, so it already stands when Form17 loads. The tests
        // pair 1 with Form20, 2 with Form30, 3 with Form11, 4 with Form36, 6 with Form46 and 7
        // with Form48. For these codes caller() must have run first, or the bets pointer is null.
        core::common().PrintCaller = static_cast<int16_t>(printCaller);
        printing::SlipBets from;
        if (printCaller == 5) {
            // Position in this list is the queue number: List2 feeds queue 0 and List5 feeds queue
            // 3. If the saved games window is not loaded, from.saved keeps its default.
            if (auto* saved = ui::app().loaded<Caller<26>>())
                from.saved = {&saved->List2, &saved->List3, &saved->List4, &saved->List5};
        } else if (printCaller != 0) {
            from.bets = lastCaller;
        }
        Form17& f = ui::app().form<Form17>(from);
        f.show();
        return f;
    }
    // The slot texts of every printed page, each without its game's prefix.
    std::vector<Lines> pages() {
        std::vector<Lines> out;
        for (std::size_t d = 0; d < pageCount(); ++d) {
            // A used slot such as "Q:01 02" becomes "01 02", and an unused one, which carries the
            // prefix alone, becomes empty. A text shorter than two characters would make substr
            // throw.
            Lines texts = slotTexts(d);
            for (std::string& t : texts) t = t.substr(2);
            out.push_back(texts);
        }
        return out;
    }
};

TEST_F(SlipPrinter, LoadQueuesTheCallersBetsInTheListOfTheirGame) {
    // Pick lines have a four-digit counter and a trailing space. The queue is expected to widen
    // the counter to five digits by a leading zero and to keep the rest as it is, including the
    // double space in the pair line below.
    const std::string hot = "0001 - 01 02 03 04 05 06 ";
    const std::string wheel = "00001 - 01 02 03 04 05 06 07";
    const std::string pair = "00001 -  01 02 03 04 05 06";
    struct Case {
        const char* name;
        int printCaller;
        std::function<void()> makeCaller;
        int list;
        Lines expected;
    } cases[] = {
        {"hot picks on Super Sena",
         1,
         [&] {
             caller<20>({hot, "0002 - 07 08 09 10 11 12 "}).Option1[1].setValue(true);
         },
         1,
         {"0" + hot, "00002 - 07 08 09 10 11 12 "}},
        {"chosen picks on Quina",
         2,
         [&] { caller<30>({"0001 - 01 02 03 04 05"}).Option1[2].setValue(true); },
         2,
         {"00001 - 01 02 03 04 05"}},
        {"chosen picks on Mega Sena",
         2,
         [&] { caller<30>({hot}).Option1[0].setValue(true); },
         0,
         {"0" + hot}},
        {"Mega and Super wheels on Super Sena",
         3,
         [&] { caller<11>({wheel}).Option2[1].setValue(true); },
         1,
         {wheel}},
        {"Mega and Super wheels on Mega Sena",
         3,
         [&] { caller<11>({wheel}).Option2[0].setValue(true); },
         0,
         {wheel}},
        {"Quina pair wheel", 4, [&] { caller<36>({pair}); }, 2, {pair}},
        {"Quina #2 wheels", 6, [&] { caller<46>({wheel}); }, 2, {wheel}},
        {"Trinca wheels",
         7,
         [&] {
             // The repeated 05 and the unsorted 25 01 03 must arrive unchanged: bets are neither
             // sorted nor stripped of duplicates.
             caller<48>({"00001 - 05 05 12", "00002 - 25 01 03"});
         },
         3,
         {"00001 - 05 05 12", "00002 - 25 01 03"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: the reset drops the windows of the previous case, makeCaller then
        // fills a new one and sets lastCaller, and only then can open() pass it on.
        ui::app().reset();
        c.makeCaller();
        Form17& f = open(c.printCaller);
        for (int k = 0; k < 4; ++k) {
            // All four queues are checked, so a bet that also lands in another game's list fails
            // the case. A filled queue starts with its first line selected, an empty one with -1.
            EXPECT_EQ(lines(f.queue(k)), k == c.list ? c.expected : Lines{}) << "list " << k;
            EXPECT_EQ(f.queue(k).listIndex(), k == c.list ? 0 : -1);
        }
    }
}

// Ordered by the count of their numbers, whatever the width of their counters, and within a count
// in list order.
TEST_F(SlipPrinter, SavedGamesArriveOrderedByCountAndRenumberedFromOne) {
    auto& saved = ui::app().form<Caller<26>>();
    // The counts are 8, 6, 6, 1 and 6, so the fourth line comes first and the first line last. The
    // three bets of six stay in list order, although sorting by their numbers would reverse them.
    // The six-digit counter makes its line longer without adding a number.
    for (const char* line : {"0001 - 01 02 03 04 05 06 07 08", "0002 - 01 02 03 04 05 60",
                             "0003 - 01 02 03 04 06 07", "0004 - 10", "100000 - 01 02 03 04 05 07"})
        saved.List2.addItem(line);
    saved.List4.addItem("0001 - 01 02 03 04 05 06");
    saved.List4.addItem("0002 - 10 20 30 40 50");
    saved.List5.addItem("0001 - 05 05 12");
    Form17& f = open(5);
    EXPECT_EQ(lines(f.List1),
              (Lines{"00001 - 10", "00002 - 01 02 03 04 05 60", "00003 - 01 02 03 04 06 07",
                     "00004 - 01 02 03 04 05 07", "00005 - 01 02 03 04 05 06 07 08"}));
    // The saved window's List3 was left empty, and the saved lists sit one number higher than the
    // printer's, so this one stays empty.
    EXPECT_EQ(lines(f.List2), Lines{});
    EXPECT_EQ(lines(f.List3), (Lines{"00001 - 10 20 30 40 50", "00002 - 01 02 03 04 05 06"}));
    EXPECT_EQ(lines(f.List4), (Lines{"00001 - 05 05 12"}));
    EXPECT_EQ(lines(saved.List2).front(), "0001 - 01 02 03 04 05 06 07 08");  // caller untouched
}

TEST_F(SlipPrinter, DeleteRemovesTheSelectedLineAndSelectsItsSuccessorOrTheNewLast) {
    caller<48>({"00001 - 01 02 03", "00002 - 04 05 06", "00003 - 07 08 09"});
    Form17& f = open(7);
    // Selects the middle line. After the delete, index 1 holds the former third line, which keeps
    // its counter 00003: deleting does not renumber.
    f.List4.userSelect(1);
    f.List4.userKeyDown(ui::keys::Delete);
    EXPECT_EQ(lines(f.List4), (Lines{"00001 - 01 02 03", "00003 - 07 08 09"}));
    EXPECT_EQ(f.List4.listIndex(), 1);
    f.List4.userKeyDown(ui::keys::Delete);  // the last line: the new last is selected
    EXPECT_EQ(lines(f.List4), (Lines{"00001 - 01 02 03"}));
    EXPECT_EQ(f.List4.listIndex(), 0);
    f.List4.userKeyDown(ui::keys::Delete);
    EXPECT_EQ(f.List4.listCount(), 0);
    EXPECT_EQ(f.List4.listIndex(), -1);
    f.List4.userKeyDown(ui::keys::Delete);  // nothing left: nothing happens
    f.List1.userKeyDown(ui::keys::Delete);
    EXPECT_EQ(f.List1.listCount(), 0);
}

TEST_F(SlipPrinter, MarginAndWidthBoxesTakeFourDigitsOnly) {
    Form17& f = open(0);
    EXPECT_EQ(f.Text1.text(), "540");
    EXPECT_EQ(f.Text2.text(), "4660");
    // Letters, Enter, the dot, the space and the dash are dropped, leaving 1234567, of which the
    // first four digits fit.
    f.Text1.userFill("1a2\r. 3-4567");
    EXPECT_EQ(f.Text1.text(), "1234");
    f.Text2.userFill("x\r");  // swallowed keys leave the box as it was
    EXPECT_EQ(f.Text2.text(), "4660");
    // The Enter keys typed above must not have closed the window.
    EXPECT_TRUE(f.isLoaded());
}

// A page holds two slips, each half of its slots: four and four for Mega, two and two for Super
// and Quina. Bets on one slip share a count of numbers, so a change of count moves on to the next
// slip, or to a new page from slip 2. Trinca fills its six slots whatever the counts.
TEST_F(SlipPrinter, PagesBreakWhenFullAndWhenTheCountOfNumbersChanges) {
    const std::string none;
    struct Case {
        const char* name;
        int printCaller;
        std::function<void(const Lines&)> makeCaller;
        // Serves both as the index of the queue and as that of the print button belonging to it.
        int list;
        std::vector<int> counts;
        // For Mega 6 6 8 8 8 8 8, bets 0 and 1 take the first two slots, the change to 8 skips
        // slots 2 and 3, bets 2 to 5 fill slip 2, and bet 6 opens a second page.
        std::vector<std::vector<int>> pages;  // per page and slot: the bet's index, -1 for none
    } cases[] = {
        {"five Mega bets of one count",
         3,
         [](const Lines& l) { caller<11>(l).Option2[0].setValue(true); },
         0,
         {6, 6, 6, 6, 6},
         {{0, 1, 2, 3, 4, -1, -1, -1}}},
        {"Mega 6 6 8 8 8 8 8",
         3,
         [](const Lines& l) { caller<11>(l).Option2[0].setValue(true); },
         0,
         {6, 6, 8, 8, 8, 8, 8},
         {{0, 1, -1, -1, 2, 3, 4, 5}, {6, -1, -1, -1, -1, -1, -1, -1}}},
        {"Mega 6 7 8",
         3,
         [](const Lines& l) { caller<11>(l).Option2[0].setValue(true); },
         0,
         {6, 7, 8},
         {{0, -1, -1, -1, 1, -1, -1, -1}, {2, -1, -1, -1, -1, -1, -1, -1}}},
        {"nine Super bets of one count",
         3,
         [](const Lines& l) { caller<11>(l).Option2[1].setValue(true); },
         1,
         {6, 6, 6, 6, 6, 6, 6, 6, 6},
         {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, -1, -1, -1}}},
        {"Super 6 7 7",
         3,
         [](const Lines& l) { caller<11>(l).Option2[1].setValue(true); },
         1,
         {6, 7, 7},
         {{0, -1, 1, 2}}},
        {"Quina 6 7 7", 6, [](const Lines& l) { caller<46>(l); }, 2, {6, 7, 7}, {{0, -1, 1, 2}}},
        {"Quina 5 5 5 6: slip 2 partly filled ends the page",
         6,
         [](const Lines& l) { caller<46>(l); },
         2,
         {5, 5, 5, 6},
         {{0, 1, 2, -1}, {3, -1, -1, -1}}},
        {"seven Trinca bets of any counts",
         7,
         [](const Lines& l) { caller<48>(l); },
         3,
         {3, 3, 2, 3, 1, 3, 3},
         {{0, 1, 2, 3, 4, 5}, {6, -1, -1, -1, -1, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::app().reset();
        // Pages recorded for the previous case would otherwise be counted in this one.
        host.recordingPrinter().clear();
        const Lines queued = wheelLines(c.counts);
        c.makeCaller(queued);
        Form17& f = open(c.printCaller);
        f.Command1[c.list].userClick();
        std::vector<Lines> expected;
        for (const auto& slots : c.pages) {
            Lines texts;
            // Cuts the eight characters of "00001 - " so that only the numbers are compared. An
            // index of -1 expects the empty text that pages() makes of an unused slot.
            for (int bet : slots) texts.push_back(bet < 0 ? none : queued[bet].substr(8));
            expected.push_back(texts);
        }
        EXPECT_EQ(pages(), expected);
        EXPECT_EQ(documents().size(), 1u) << "the pages of one command are one document";
        // Printing must not use up the queue, and the mouse pointer must be back to the arrow once
        // it is done.
        EXPECT_EQ(lines(f.queue(c.list)), queued);
        EXPECT_EQ(f.mousePointer(), ui::MousePointer::Arrow);
    }
}

TEST_F(SlipPrinter, PrintingTwiceGivesTheSamePagesAndAnEmptyListPrintsNothing) {
    caller<36>(wheelLines({5, 5, 5, 5, 5}));
    Form17& f = open(4);
    // Only queue 2 holds bets here, so buttons 0 and 3 meet empty lists and must not even start a
    // document.
    f.Command1[0].userClick();
    f.Command1[3].userClick();
    EXPECT_TRUE(documents().empty());
    f.Command1[2].userClick();
    f.Command1[2].userClick();
    ASSERT_EQ(documents().size(), 2u) << "one document a command";
    // Five bets at four slots a page make two pages, printed twice. This stops the test on a
    // mismatch because the loop below reads pages 0 to 3, comparing 0 with 2 and 1 with 3.
    ASSERT_EQ(pageCount(), 4u);
    for (std::size_t d = 0; d < 2; ++d) {
        EXPECT_EQ(runs(page(d)), runs(page(d + 2)));
        EXPECT_EQ(marks(page(d)), marks(page(d + 2)));
    }
}

TEST_F(SlipPrinter, EachPageUsesTheBoxesAndTheGamesTeimosinhaAsTheyStandWhenPrinted) {
    caller<46>({"00001 - 01 02 03 04 05"});
    Form17& f = open(6);
    f.Text1.userFill("0");
    f.Text2.userFill("");
    f.Option1[7].userClick();  // Quina "4": value 2
    f.Command1[2].userClick();
    f.Text2.userFill("4000");
    f.Option1[6].userClick();  // Quina "8": value 4
    f.Command1[2].userClick();
    ASSERT_EQ(documents().size(), 2u);
    // Without a width both slips stand at the margin: slip 2's texts start at 0 + 0.
    EXPECT_EQ(runs(page(0))[1], (TextRun{600, 0, "Q:01 02 03 04 05"}));
    EXPECT_EQ(runs(page(0))[3], (TextRun{0, 0, "Q:"}));
    // The mark's left edge is 250 plus 360 for each step above value 1, so value 2 stands at 610.
    // With no width between the slips both marks fall on the same spot, hence the count of 2.
    EXPECT_EQ(marks(page(0)).count({250 + 360, 1000 + 280 * 21 + 15, 220, 120}), 2u);
    EXPECT_EQ(runs(page(1))[3], (TextRun{4000, 0, "Q:"}));
    // Value 4 is three steps along, at 1330. The width of 4000 now parts the slips, so the second
    // mark is at 5330 and each place has one.
    EXPECT_EQ(marks(page(1)).count({250 + 3 * 360, 1000 + 280 * 21 + 15, 220, 120}), 1u);
    EXPECT_EQ(marks(page(1)).count({4000 + 250 + 3 * 360, 1000 + 280 * 21 + 15, 220, 120}), 1u);
}

TEST_F(SlipPrinter, CancelOrEscClosesAndTheNextOpeningStartsFromTheDesignChoices) {
    // The second pass also proves the reset: it opens the window after the first pass changed the
    // margin and two options, and expects the original options again.
    for (bool esc : {false, true}) {
        Form17& f = open(0);
        EXPECT_EQ(f.caption(), "Impressor de Volantes para a DeskJet");
        for (int k = 0; k < 3; ++k) EXPECT_EQ(f.teimosinhaValue(k), 0);
        EXPECT_TRUE(f.Option1[9].value());
        EXPECT_TRUE(f.Option1[16].value());
        f.Text1.userFill("1");
        f.Option1[0].userClick();
        f.Option1[17].userClick();
        EXPECT_EQ(f.teimosinhaValue(0), 4);
        if (esc)
            f.userKeyPress(ui::keys::Escape);
        else
            f.Command2.userClick();
        EXPECT_FALSE(f.isLoaded());
    }
    // Opens once more after the Esc pass to check that the margin typed there, 1, was not kept.
    EXPECT_EQ(ui::app().form<Form17>().Text1.text(), "540");
}

}  // namespace
}  // namespace slipstest
