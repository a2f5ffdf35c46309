// The predefined filter window driven as a user does: the patterns it lists for the caller's
// bets, the series switch, the inverters, the number boxes, the studies button and the report.
#include <string>
#include <vector>

#include "FiltersFixture.h"
#include "dialogs/Form27.h"
#include "filters/Form35.h"
#include "patterns/Form18.h"
#include "ui/RecordingPrinter.h"

namespace filterstest {
namespace {

using filters::Form35;

// The fixed part of the caption of Label3[4]. The split, such as "de <=30 e >=31:", is appended to
// it, so the closing blank belongs to the text.
const std::string titleStart =
    "Desejo eliminar do meu jogo volantes que possuam a seguinte combinação ";
// Evens come first, in the words and in the brackets. 01 to 06 and 05 12 23 34 45 56 both hold
// three of each, so two different bets share this item.
const std::string evenOdd33 = "3 par(es) e 3 ímpar(es) - ( 3 3 )";
const std::string evenOdd60 = "6 par(es) e 0 ímpar(es) - ( 6 0 )";

class PredefinedFilters : public FiltersFixture {
  protected:
    Form35& open() { return openFilter<Form35>(); }
    // Three Mega Sena wheel cards: rows 6 / 1 1 1 1 1 1 / 5 1.
    Generator<3>& megaWheel() {
        // ComboGame picks the game for the wheel cards, 1 for 60 numbers and 2 for 48, and is set
        // before the generator is made.
        core::common().ComboGame = 1;
        return generator<3>({"00001 - 01 02 03 04 05 06", "00002 - 05 12 23 34 45 56",
                             "00003 - 02 04 06 08 10 60"});
    }
};

TEST_F(PredefinedFilters, LoadListsEachPatternOnceInTheOrderTheBetsFirstShowIt) {
    megaWheel();
    Form35& f = open();
    // Counts per row of ten, with the empty rows left out: 02 04 06 08 10 lie in the first row and
    // 60 in the sixth, which gives 5 1.
    EXPECT_EQ(lines(f.List2), (Lines{"6", "1 1 1 1 1 1", "5 1"}));
    EXPECT_EQ(lines(f.List1), (Lines{evenOdd33, evenOdd60}));
    // Left is the columns ending in 1 to 5, right those ending in 6 to 0. The first two cards both
    // give 5 1; the third has 02 04 on the left and 06 08 10 60 on the right.
    EXPECT_EQ(lines(f.List4), (Lines{"5 1", "2 4"}));
    EXPECT_EQ(lines(f.List8), (Lines{"6 0", "3 3", "5 1"}));
    for (int k = 0; k < 18; ++k) {
        EXPECT_GE(f.patternList(k).listCount(), 1) << k;
        EXPECT_EQ(f.patternList(k).selCount(), 0) << k;
    }
    // The design state of series 1 and the series on view.
    EXPECT_TRUE(f.Frame1.visible());
    EXPECT_FALSE(f.Frame2.visible());
    EXPECT_FALSE(f.Frame3.visible());
    for (ui::CheckBox* box : {&f.Check1, &f.Check2, &f.Check3, &f.Check4, &f.Check5})
        EXPECT_EQ(box->value(), 1);
    EXPECT_EQ(f.Text1.text(), "1");
    EXPECT_EQ(f.Text2.text(), "9999");
    // The first four combos work as two pairs, the even index starting at the lowest number and
    // the odd one at the highest, so both ranges start at full width.
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(f.Combo2[c].listCount(), 60);
        EXPECT_EQ(f.Combo2[c].list(0), "01");
        EXPECT_EQ(f.Combo2[c].text(), c % 2 == 0 ? "01" : "60");
    }
    EXPECT_EQ(f.Combo2[4].listCount(), 0);
    EXPECT_EQ(f.Combo2[5].listCount(), 0);
    EXPECT_EQ(f.left(), (12000 - f.width()) / 2);
}

TEST_F(PredefinedFilters, TheCallersGameSetsTheLowHighSplitTheGameMetricsAndTheRanges) {
    // The pair 24 25 lands by split: both low for 30/31 and 40/41, one on each side for 24/25,
    // both high for 12/13. That gives 2 0, 1 1 and 0 2.
    struct Case {
        const char* name;
        std::function<void(FiltersFixture&)> makeCaller;
        std::string split, highest, lowHigh;
    } cases[] = {
        {"Mega wheels",
         [](FiltersFixture& t) {
             core::common().ComboGame = 1;
             t.generator<3>({"00001 - 24 25"});
         },
         "de <=30 e >=31:", "60", "2 0"},
        {"Super wheels",
         [](FiltersFixture& t) {
             core::common().ComboGame = 2;
             t.generator<3>({"00001 - 24 25"});
         },
         "de <=24 e >=25:", "48", "1 1"},
        {"hot picks on Quina", [](FiltersFixture& t) { t.generator<1>({"0001 - 24 25 "}, 2); },
         "de <=40 e >=41:", "80", "2 0"},
        {"chosen picks on Super", [](FiltersFixture& t) { t.generator<2>({"0001 - 24 25"}, 1); },
         "de <=24 e >=25:", "48", "1 1"},
        {"Quina #1 wheels", [](FiltersFixture& t) { t.generator<4>({"00001 -  24 25"}); },
         "de <=40 e >=41:", "80", "2 0"},
        {"Quina #2 wheels", [](FiltersFixture& t) { t.generator<5>({"00001 - 24 25"}); },
         "de <=40 e >=41:", "80", "2 0"},
        {"Trinca wheels", [](FiltersFixture& t) { t.generator<6>({"00001 - 24 25"}); },
         "de <=12 e >=13:", "25", "0 2"},
    };
    // The bet lines differ in the width of their number, the blanks after the dash and a closing
    // blank, so one fixed reading position would misread some of them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::app().reset();
        c.makeCaller(*this);
        Form35& f = open();
        EXPECT_EQ(f.Label3[4].caption(), titleStart + c.split);
        EXPECT_EQ(f.Combo2[1].text(), c.highest);
        EXPECT_EQ(f.Combo2[3].list(f.Combo2[3].listCount() - 1), c.highest);
        EXPECT_EQ(lines(f.List8), Lines{c.lowHigh});
        EXPECT_EQ(lines(f.List2), Lines{"2"});  // the numbers came from the right character
    }
}

TEST_F(PredefinedFilters, SeriesSwitchShowsOneFrameAndEachInverterFlipsOnlyItsList) {
    megaWheel();
    Form35& f = open();
    // Lists 0 to 7 belong to the first series, 8 to 11 to the second and 12 to 17 to the third.
    const int seriesOf[18] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2};
    for (int k = 0; k < 18; ++k) {
        SCOPED_TRACE(k);
        f.Combo1[0].userSelect(seriesOf[k]);
        EXPECT_EQ(f.Frame1.visible(), seriesOf[k] == 0);
        EXPECT_EQ(f.Frame2.visible(), seriesOf[k] == 1);
        EXPECT_EQ(f.Frame3.visible(), seriesOf[k] == 2);
        ui::ListBox& list = f.patternList(k);
        list.userSelect(0);
        // With item 0 selected, one inversion must leave it the single unselected item. For a list
        // of one item that means no selection at all, and the loop below has no pass.
        f.inverter(k).userClick();
        EXPECT_FALSE(list.selected(0));
        for (int i = 1; i < list.listCount(); ++i) EXPECT_TRUE(list.selected(i));
        // This holds because each pass deselects its own item at the end; a selection left in list
        // k would be counted on the next pass.
        for (int other = 0; other < 18; ++other) {
            if (other == k) continue;
            EXPECT_EQ(f.patternList(other).selCount(), 0) << other;
        }
        f.inverter(k).userClick();
        EXPECT_TRUE(list.selected(0));
        EXPECT_EQ(list.selCount(), 1);
        list.userSelect(0);  // deselect again
    }
}

TEST_F(PredefinedFilters, NumberBoxesAddTwoDigitNumbersOnEnterOnceEach) {
    megaWheel();
    Form35& f = open();
    f.Combo1[0].userSelect(1);
    // "\r" is Enter, which moves the typed number, padded to two digits, into the combo and
    // empties the box.
    f.Text3.userType("7\r");
    EXPECT_EQ(lines(f.Combo2[4]), Lines{"07"});
    EXPECT_EQ(f.Combo2[4].text(), "07");
    EXPECT_EQ(f.Text3.text(), "");
    // Numbers outside the game's 1 to 60 are taken as well. The list stands in ascending order,
    // while the shown text follows the latest addition.
    f.Text3.userType("99\r");
    f.Text3.userType("0\r");
    f.Text3.userType("07\r");  // already there: nothing added, the last added stays shown
    EXPECT_EQ(lines(f.Combo2[4]), (Lines{"00", "07", "99"}));
    EXPECT_EQ(f.Combo2[4].text(), "00");
    f.Text3.userType("\r");  // nothing typed: nothing happens
    // The letters, the minus sign and the blank are dropped. Without Enter the remaining 1 stays
    // in the box and the list is unchanged.
    f.Text3.userType("a-1 x");
    EXPECT_EQ(f.Text3.text(), "1");
    EXPECT_EQ(lines(f.Combo2[4]), (Lines{"00", "07", "99"}));
    f.Text4.userType("12\r");
    EXPECT_EQ(lines(f.Combo2[5]), Lines{"12"});
    // The sum boxes take digits only; Enter is swallowed.
    f.Text1.userFill("1a0\r5");
    EXPECT_EQ(f.Text1.text(), "105");
    EXPECT_TRUE(f.isLoaded());
}

TEST_F(PredefinedFilters, StudiesButtonShowsThePastDrawStudyUnderTheHourglass) {
    megaWheel();
    Form35& f = open();
    // The script has to be in place before the click, because the study is shown and closed while
    // the click is still being handled; that is when the hourglass can be seen.
    host.whenShown<patterns::Form18>([&](patterns::Form18& study) {
        EXPECT_EQ(f.mousePointer(), ui::MousePointer::Hourglass);
        study.userClose();
    });
    f.Command6.userClick();
    EXPECT_EQ(f.mousePointer(), ui::MousePointer::Default);
    EXPECT_TRUE(f.isLoaded());
}

TEST_F(PredefinedFilters, ReportPrintsSeriesZeroWithTheSelectedItemsStarred) {
    core::common().ComboGame = 2;
    generator<3>({"00001 - 01 02 03 04 05 06", "00002 - 02 04 06 08 10 48"});
    Form35& f = open();
    // "5 1" comes from the second card and, on the next line, "6 0" from the first: the two items
    // the report must star.
    f.List2.userSelect(1);
    f.List8.userSelect(0);
    // The report covers the first series whichever one is on view.
    f.Combo1[0].userSelect(2);  // another series on view
    host.whenShown<dialogs::Form27>([](dialogs::Form27& box) { box.Command2.userClick(); });
    f.Command12.userClick();
    EXPECT_TRUE(host.recordingPrinter().documents().empty());

    host.whenShown<dialogs::Form27>([](dialogs::Form27& box) { box.Command1.userClick(); });
    f.Command12.userClick();
    const std::string rule = "     " + std::string(144, '-');
    // The first five lists and the next heading are compared word for word; what follows that
    // heading is checked through the last three lines.
    Lines expected = {"",
                      "",
                      "     ",
                      std::string(42, ' ') + "Zelvora Vs. 4.4",
                      rule,
                      "",
                      "    Filtro de Linhas",
                      "    ",
                      "       6",
                      "       *** 5 1",
                      "    ",
                      "    Filtro de Colunas",
                      "    ",
                      "       1 1 1 1 1 1",
                      "       2 1 1 1 1",
                      "    ",
                      "    Filtro de Pares/Ímpares",
                      "    ",
                      "       " + evenOdd33,
                      "       " + evenOdd60,
                      "    ",
                      "    Filtro de Esquerda/Direita",
                      "    ",
                      "       5 1",
                      "       2 4",
                      "    ",
                      "    Filtro de <=24 e >=25",
                      "    ",
                      "       *** 6 0",
                      "       5 1",
                      "    ",
                      "    Filtro de Moldura/Fora Dela",
                      "    "};
    Lines printed = host.recordingPrinter().lastDocumentLines();
    // Guards the iterator arithmetic below, which would run past the end of a shorter report.
    ASSERT_GE(printed.size(), expected.size());
    EXPECT_EQ(Lines(printed.begin(), printed.begin() + expected.size()), expected);
    EXPECT_EQ(printed.back(), rule);
    EXPECT_EQ(printed[printed.size() - 2], "");
    EXPECT_EQ(printed[printed.size() - 3].substr(0, 7), "       ");
    const auto& runs = host.recordingPrinter().documents().back().pages[0].runs;
    EXPECT_EQ(runs[6].fontName, "Courier New");
    EXPECT_EQ(f.List2.selCount(), 1);
    EXPECT_EQ(f.mousePointer(), ui::MousePointer::Default);
}

TEST_F(PredefinedFilters, CancelLeavesTheCallersListAsItWas) {
    auto& caller = megaWheel();
    const Lines before = lines(caller.List1);
    Form35& f = open();
    f.List2.userSelect(0);
    f.Combo1[0].userSelect(1);
    f.Check1.userClick();
    f.Command1.userClick();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(lines(caller.List1), before);
}

TEST_F(PredefinedFilters, TimerAlternatesTheTwoLogos) {
    megaWheel();
    Form35& f = open();
    EXPECT_TRUE(f.Picture1.visible());
    EXPECT_FALSE(f.Picture2.visible());
    host.tickTimers();
    EXPECT_FALSE(f.Picture1.visible());
    EXPECT_TRUE(f.Picture2.visible());
}

}  // namespace
}  // namespace filterstest
