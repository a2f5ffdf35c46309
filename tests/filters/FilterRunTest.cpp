// The predefined filter run: which bets each choice removes from the caller's list, and how the
// rest are renumbered, in the caller's list and in the hot picks' prize lines.
#include <functional>
#include <string>
#include <vector>

#include "FiltersFixture.h"
#include "filters/Form35.h"

namespace filterstest {
namespace {

using filters::Form35;

// Three Mega Sena wheel cards:        rows         even/odd  first last sum
const std::string betA = "01 02 03 04 05 06";  // 6            3 3       01    06   21
const std::string betB = "05 12 23 34 45 56";  // 1 1 1 1 1 1  3 3       05    56   175
const std::string betC = "02 04 06 08 10 60";  // 5 1          6 0       02    60   90

// The helpers below lean on one order: a generator is made first, then open(), since openFilter
// hands the filter window the bet list that the last generator() call stored.
class FilterRun : public FiltersFixture {
  protected:
    // ComboGame is stored before the window is made because a Form11 list takes its game from
    // there; 1 makes it a Mega Sena list. The three lines carry the five-digit counters of a
    // wheel.
    Generator<3>& megaWheel() {
        core::common().ComboGame = 1;
        return generator<3>({"00001 - " + betA, "00002 - " + betB, "00003 - " + betC});
    }
    Form35& open() { return openFilter<Form35>(); }
    // Returns void because ASSERT_GE needs that, and a failed assertion leaves this helper but not
    // the test: a misspelt item text is reported, then the run goes on with nothing selected.
    static void selectItem(ui::ListBox& list, const std::string& text) {
        const int i = list.findItem(text);
        ASSERT_GE(i, 0) << text;
        list.userSelect(i);
    }
    static void type(ui::TextBox& box, const std::string& text) { box.userFill(text); }
};

// The two kinds of choice work in opposite senses: a selected pattern removes the bets that match
// it, while a range removes the bets that fall outside it. So rows "5 1" drops betC, which
// matches, and a first number from 02 drops betA, which starts at 01.
TEST_F(FilterRun, EachChoiceRemovesTheBetsItHitsAndRenumbersTheRest) {
    struct Case {
        const char* name;
        std::function<void(Form35&)> choose;
        // The surviving bets without their counters, in the order they had in the list; the loop
        // below puts the new counters in front.
        std::vector<std::string> kept;
    } cases[] = {
        {"the window's defaults", [](Form35&) {}, {betA, betB, betC}},
        {"rows 5 1", [](Form35& f) { selectItem(f.List2, "5 1"); }, {betA, betB}},
        {"rows chosen, another series on view",
         [](Form35& f) {
             // The row pattern is chosen before the view moves to another series, and betA still
             // goes: a selection counts even when its list is no longer the one on view.
             selectItem(f.List2, "6");
             f.Combo1[0].userSelect(2);
         },
         {betB, betC}},
        {"left and right 5 1", [](Form35& f) { selectItem(f.List4, "5 1"); }, {betC}},
        {"even and odd 3 3",
         [](Form35& f) { selectItem(f.List1, "3 par(es) e 3 ímpar(es) - ( 3 3 )"); },
         {betC}},
        {"even and odd 6 0",
         [](Form35& f) { selectItem(f.List1, "6 par(es) e 0 ímpar(es) - ( 6 0 )"); },
         {betA, betB}},
        {"first number from 02 (both ends inclusive)",
         [](Form35& f) {
             // In Combo2 the item index is the number less one, so index 1 is 02. betC begins with
             // exactly 02 and stays, which shows that the limit itself belongs to the range.
             f.Combo1[0].userSelect(1);
             f.Combo2[0].userSelect(1);
         },
         {betB, betC}},
        {"upside-down range with its box cleared",
         [](Form35& f) {
             // Indexes 40 and 10 are the numbers 41 and 11, a range that would be refused while
             // ticked. Clearing Check1 drops both the test and the refusal, so the run goes
             // through and keeps all three bets.
             f.Combo1[0].userSelect(1);
             f.Combo2[0].userSelect(40);
             f.Combo2[1].userSelect(10);
             f.Check1.userClick();
         },
         {betA, betB, betC}},
        {"last number up to 56",
         [](Form35& f) {
             // Index 55 is 56, the last number of betB, which stays at the limit; betC ends in 60
             // and goes.
             f.Combo1[0].userSelect(1);
             f.Combo2[3].userSelect(55);
         },
         {betA, betB}},
        {"sum from 100",
         [](Form35& f) {
             // The sums are 21, 175 and 90, so a lower limit of 100 leaves betB alone.
             f.Combo1[0].userSelect(1);
             type(f.Text1, "100");
         },
         {betB}},
        {"upside-down sum range with its box cleared",
         [](Form35& f) {
             // With Check3 cleared, neither the high lower limit nor the empty upper one causes a
             // refusal.
             f.Combo1[0].userSelect(1);
             type(f.Text1, "300");
             type(f.Text2, "");
             f.Check3.userClick();
         },
         {betA, betB, betC}},
        {"all of 05 12",
         [](Form35& f) {
             // The single digit 5 has to count as 05. betA holds 05 but lacks 12, so betB, which
             // holds both, is the one that goes.
             f.Combo1[0].userSelect(1);
             f.Text3.userType("5\r12\r");
         },
         {betA, betC}},
        {"all of 05 99",
         [](Form35& f) {
             // No bet holds 99, so the test for all entries hits nothing, although 05 alone would
             // have hit betA and betB.
             f.Combo1[0].userSelect(1);
             f.Text3.userType("05\r99\r");
         },
         {betA, betB, betC}},
        {"any of 60 99",
         [](Form35& f) {
             // Here one entry is enough: 60 removes betC, and 99, which no bet holds, changes
             // nothing.
             f.Combo1[0].userSelect(1);
             f.Text4.userType("60\r99\r");
         },
         {betA, betB}},
        {"any of 05, box cleared",
         [](Form35& f) {
             f.Combo1[0].userSelect(1);
             f.Text4.userType("05\r");
             f.Check5.userClick();
         },
         {betA, betB, betC}},
        {"a bet hit by several tests goes once",
         [](Form35& f) {
             // betA is hit by all three patterns and betB by the last two. Each must leave the
             // list once, with betC untouched behind them.
             selectItem(f.List2, "6");
             selectItem(f.List4, "5 1");
             selectItem(f.List1, "3 par(es) e 3 ímpar(es) - ( 3 3 )");
         },
         {betC}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from fresh windows; otherwise megaWheel would add its lines to those
        // left by the case before, and the filter window could keep earlier choices. The reset
        // comes first because the references taken below belong to the new windows.
        ui::app().reset();
        Generator<3>& caller = megaWheel();
        Form35& f = open();
        c.choose(f);
        f.Command2.userClick();
        // A completed run closes the filter window; a refused one leaves it open, as the next test
        // checks.
        EXPECT_FALSE(f.isLoaded());
        // The fixed four zeros give five-digit counters because no case keeps more than three
        // bets.
        Lines expected;
        for (std::size_t i = 0; i < c.kept.size(); ++i)
            expected.push_back("0000" + std::to_string(i + 1) + " - " + c.kept[i]);
        EXPECT_EQ(lines(caller.List1), expected);
        EXPECT_EQ(core::common().PatternGame, 0);
    }
}

// A ticked range left empty or upside down is refused with a notice that names it: the window
// stays open and no bet is removed.
TEST_F(FilterRun, ARangeEmptyOrUpsideDownIsRefusedAndNothingIsRemoved) {
    // Shared ending of the notices. Being a std::string, it also lets the literals below be joined
    // with +.
    const std::string none = " Nenhum jogo foi eliminado.";
    struct Case {
        const char* name;
        std::function<void(Form35&)> choose;
        std::string notice;
    } cases[] = {
        {"first number from 40 to 10",
         [](Form35& f) {
             // Indexes 39 and 9 are the numbers 40 and 10 that the notice quotes.
             f.Combo2[0].userSelect(39);
             f.Combo2[1].userSelect(9);
         },
         "Na faixa da PRIMEIRA dezena o primeiro limite (40) é maior que o segundo (10)." + none},
        {"last number from 60 to 01",
         [](Form35& f) {
             // Index 0 is quoted as 01: the notice writes numbers with two digits.
             f.Combo2[2].userSelect(59);
             f.Combo2[3].userSelect(0);
         },
         "Na faixa da ULTIMA dezena o primeiro limite (60) é maior que o segundo (01)." + none},
        {"sum from 300 to 100",
         [](Form35& f) {
             type(f.Text1, "300");
             type(f.Text2, "100");
         },
         "Na faixa da SOMA das dezenas o primeiro limite (300) é maior que o segundo (100)." +
             none},
        {"highest sum emptied", [](Form35& f) { type(f.Text2, ""); },
         "Preencha os dois limites da faixa da SOMA das dezenas." + none},
        {"lowest sum emptied", [](Form35& f) { type(f.Text1, ""); },
         "Preencha os dois limites da faixa da SOMA das dezenas." + none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::app().reset();
        Generator<3>& caller = megaWheel();
        const Lines before = lines(caller.List1);
        Form35& f = open();
        f.Combo1[0].userSelect(1);
        selectItem(f.List1, "3 par(es) e 3 ímpar(es) - ( 3 3 )");  // a pattern that would hit
        c.choose(f);
        std::vector<Asked> asked;
        // The answer is arranged before the click because the notice comes up during it; what was
        // shown is then read from asked.
        answer("Ok", &asked);
        f.Command2.userClick();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].title, "Erro na Filtragem");
        EXPECT_EQ(asked[0].text, c.notice);
        EXPECT_TRUE(f.isLoaded());
        EXPECT_EQ(lines(caller.List1), before);
    }
}

TEST_F(FilterRun, AllOfTheseNumbersRemovesTheBetsThatHoldEveryEntry) {
    // Trinca cards may repeat a number and keep the card's order; a repeat is still one number.
    struct Case {
        const char* name;
        bool trinca;
        std::string bet;
        const char* typed;  // the entries, each ended by Enter
        // Entries are matched as distinct numbers, not by counting places. In 07 07 07 three
        // places match 07, yet with 07 and 05 typed one of the two entries is missing, so the bet
        // stays.
        bool removed;
    } cases[] = {
        {"05 05 12 lacks 07", true, "05 05 12", "05\r07\r", false},
        {"05 05 12 holds 05 and 12", true, "05 05 12", "05\r12\r", true},
        {"12 05 05 holds 12 and 05", true, "12 05 05", "12\r05\r", true},
        {"05 05 12 holds 05", true, "05 05 12", "05\r", true},
        {"07 07 07 holds 07", true, "07 07 07", "07\r", true},
        {"07 07 07 lacks 05", true, "07 07 07", "07\r05\r", false},
        {"07 07 07 lacks 05 and 12", true, "07 07 07", "05\r12\r", false},
        {"Mega Sena bet holds 05 and 12", false, betB, "5\r12\r", true},
        {"Mega Sena bet holds all three", false, betB, "56\r05\r34\r", true},
        {"Mega Sena bet lacks 06", false, betB, "05\r06\r", false},
        {"Mega Sena bet lacks 99", false, betB, "05\r99\r", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::app().reset();
        // The second bet holds none of the numbers typed in any case, so it survives each run, and
        // its counter going from 00002 to 00001 shows the renumbering.
        const Lines bets{"00001 - " + c.bet, "00002 - 01 02 03"};
        // Only the chosen branch runs, so one generator window is made and FilterCaller is set to
        // 6 or 3 to match it. Both branches are list boxes that outlive the statement, so the
        // reference stays good.
        ui::ListBox& list = c.trinca ? generator<6>(bets).List1 : generator<3>(bets).List1;
        Form35& f = open();
        f.Combo1[0].userSelect(1);
        f.Text3.userType(c.typed);
        f.Command2.userClick();
        EXPECT_EQ(lines(list), c.removed ? Lines{"00001 - 01 02 03"} : bets);
    }
}

TEST_F(FilterRun, ABetWithoutNumbersFallsToTheRangeTestsOnlyOnceTheirBoundsAreMoved) {
    struct Case {
        const char* name;
        std::function<void(Form35&)> choose;
        // Whether the two lines without numbers stay. betB stays in every case: it starts at 05,
        // ends at 56 and sums to 175, inside each of these ranges.
        bool emptyKept;
    } cases[] = {
        {"the window's defaults", [](Form35&) {}, true},
        {"first number from 02", [](Form35& f) { f.Combo2[0].userSelect(1); }, false},
        {"first number up to 59", [](Form35& f) { f.Combo2[1].userSelect(58); }, false},
        {"last number up to 59", [](Form35& f) { f.Combo2[3].userSelect(58); }, false},
        {"sum up to 9998", [](Form35& f) { type(f.Text2, "9998"); }, false},
        {"sum from 0", [](Form35& f) { type(f.Text1, "0"); }, true},
        {"first number moved, its box cleared",
         [](Form35& f) {
             f.Combo2[0].userSelect(1);
             f.Check1.userClick();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::app().reset();
        core::common().ComboGame = 1;
        // An empty bet comes in two forms, with and without the blank after the dash; both must be
        // read as having no numbers.
        Generator<3>& wheel = generator<3>({"00001 - " + betB, "00002 - ", "00003 -"});
        Form35& f = open();
        f.Combo1[0].userSelect(1);
        c.choose(f);
        f.Command2.userClick();
        // When nothing is removed the lines must come back exactly as they were, the missing last
        // blank included.
        const Lines kept = c.emptyKept ? Lines{"00001 - " + betB, "00002 - ", "00003 -"}
                                       : Lines{"00001 - " + betB};
        EXPECT_EQ(lines(wheel.List1), kept);
    }
}

TEST_F(FilterRun, HotPicksLoseThePrizeLineOfEachRemovedBetAndRenumberBoth) {
    auto& hot = generator<1>(
        {"0001 - 01 02 03 04 05 06 ", "0002 - 02 04 06 08 10 60 ", "0003 - 05 12 23 34 45 56 "});
    // Prize lines match bets by position, so they are added in the same order as the bets above.
    for (const char* prize : {"0001 -   3   1   0", "0002 -   7   0   0", "0003 -   2   2   1"})
        hot.List2.addItem(prize);
    Form35& f = open();
    f.List2.userSelect(f.List2.findItem("5 1"));
    f.Command2.userClick();
    // The second bet has rows 5 1 and goes with its prize line. The third moves up to 0002 in both
    // lists, keeping its trailing blank and its own prizes 2 2 1.
    EXPECT_EQ(lines(hot.List1), (Lines{"0001 - 01 02 03 04 05 06 ", "0002 - 05 12 23 34 45 56 "}));
    EXPECT_EQ(lines(hot.List2), (Lines{"0001 -   3   1   0", "0002 -   2   2   1"}));
}

TEST_F(FilterRun, PairWheelLinesKeepTheirTwoBlanksAndEveryBetHitEmptiesTheList) {
    auto& quina = generator<4>(
        {"00001 -  01 02 03 04 05 06", "00002 -  10 21 32 43 54 65", "00003 -  01 11 21 31 41 51"});
    Form35& f = open();
    f.List3.userSelect(f.List3.findItem("6"));  // the last card: all in the first column
    f.Command2.userClick();
    EXPECT_EQ(lines(quina.List1),
              (Lines{"00001 -  01 02 03 04 05 06", "00002 -  10 21 32 43 54 65"}));
    EXPECT_EQ(core::common().PatternGame, 2);

    // The second run works on the two cards the first one left. With every row pattern selected
    // each card matches one, 6 for the first and 1 1 1 1 1 1 for the second, so the list ends
    // empty.
    Form35& again = open();
    for (int i = 0; i < again.List2.listCount(); ++i) again.List2.userSelect(i);
    again.Command2.userClick();
    EXPECT_EQ(quina.List1.listCount(), 0);
}

TEST_F(FilterRun, SuperSenaWheelsAreTestedWithTheSuperSenaGrid) {
    core::common().ComboGame = 2;
    // Low and high: 24 or less against 25 or more (Mega Sena would count both low).
    auto& wheel = generator<3>({"00001 - 20 21 22 23 24 25", "00002 - 19 20 21 22 23 24"});
    Form35& f = open();
    // 20 to 24 are five low numbers and 25 is high, so the first bet is 5 1 and goes; 19 to 24 are
    // all low, so the second stays and becomes 00001.
    f.List8.userSelect(f.List8.findItem("5 1"));
    f.Command2.userClick();
    EXPECT_EQ(lines(wheel.List1), Lines{"00001 - 19 20 21 22 23 24"});
    EXPECT_EQ(core::common().PatternGame, 1);
}

TEST_F(FilterRun, ChosenPicksReadTheirGameFromTheWindowsOptionForTheGameTests) {
    // Trinca corners are not asked of picks; a Quina pick with 71 and 80 on its corners.
    auto& picks = generator<2>({"0001 - 01 10 71 80 33", "0002 - 02 03 04 05 06"}, 2);
    Form35& f = open();
    f.Combo1[0].userSelect(2);
    // 01, 10, 71 and 80 are the four corners of the Quina grid, so the first pick matches "4"; the
    // second has no corner and stays.
    f.List15.userSelect(f.List15.findItem("4"));
    f.Command2.userClick();
    EXPECT_EQ(lines(picks.List1), Lines{"0001 - 02 03 04 05 06"});
    EXPECT_EQ(core::common().PatternGame, 2);
}

// A pick list of 10,001 lines, whose counters outgrow their four digits: each bet is read after
// its counter's separator, and the lines left are numbered again with the counter as wide as it
// has to be.
TEST_F(FilterRun, CountersWiderThanTheirListsWidthAreReadAndRenumbered) {
    Lines bets = {"0001 - " + betC};
    // betC stands at both ends and betA in between. Padding stops at 9999 because 4 less a size of
    // 5 is unsigned and would wrap to a huge count of zeros; 42, for instance, gets 4 - 2 = 2
    // zeros.
    for (int i = 2; i <= 10001; ++i)
        bets.push_back(std::string(i < 10000 ? 4 - std::to_string(i).size() : 0, '0') +
                       std::to_string(i) + " - " + (i == 10001 ? betC : betA));
    auto& picks = generator<2>(bets);
    Form35& f = open();
    selectItem(f.List2, "5 1");
    f.Command2.userClick();
    // Both betC lines have rows 5 1, so 10,001 - 2 = 9,999 bets are left and four digits are
    // enough again. Misreading the bet behind the five-digit counter 10001 would leave one too
    // many.
    ASSERT_EQ(picks.List1.listCount(), 9999);
    EXPECT_EQ(picks.List1.list(0), "0001 - " + betA);
    EXPECT_EQ(picks.List1.list(9998), "9999 - " + betA);
}

}  // namespace
}  // namespace filterstest
