// The custom filter driven as a user does: a study chosen and run, the patterns the caller's bets
// show under it, the bets of the selected patterns removed from the generator's list (and the
// hot picks' prize lines) with the rest renumbered, and the ways out.
#include <functional>
#include <string>
#include <vector>

#include "StudiesFixture.h"
#include "core/Common.h"
#include "filters/DivisionPattern.h"
#include "filters/Form41.h"
#include "filters/Form42.h"
#include "filters/Form43.h"

namespace filterstest {
namespace {

using filters::Form43;

std::vector<int> range(int first, int last) {
    std::vector<int> out;
    for (int n = first; n <= last; ++n) out.push_back(n);
    return out;
}

class CustomFilter : public StudiesFixture {
  protected:
    // The member tens is declared further down but is initialised before this body runs. In a
    // study the third value is -1 when the order of the divisions counts and 0 when it does not.
    // The two "Vazio" studies begin with an empty division, which ends the count at zero even
    // though the second division holds a 5.
    CustomFilter() {
        putDraws("msena.dat", {{1, {1, 2, 3, 4, 5, 6}}});
        putStudies({{"Dezenas", 0, -1, tens},
                    {"Dezenas sem ordem", 0, 0, tens},
                    {"Vazio", 0, -1, {{}, {5}}},
                    {"Vazio sem ordem", 0, 0, {{}, {5}}},
                    {"Quina", 2, -1, {{1}}}});
    }
    // The files are opened and FilterGame is set before the window is made, since the window lists
    // that game's studies as it opens.
    Form43& open(int game = 0) {
        openFiles();
        core::common().FilterGame = static_cast<uint8_t>(game);
        return openFilter<Form43>();
    }
    // The name must be listed for the game on view, as findItem gives -1 otherwise.
    static void study(Form43& f, const std::string& name) {
        f.List1.userSelect(f.List1.findItem(name));
        f.Command6.userClick();
    }
    // Three divisions: 1 to 10, 11 to 20, 21 to 30.
    const std::vector<std::vector<int>> tens = {range(1, 10), range(11, 20), range(21, 30)};
    // Mega Sena wheel cards with 1, 3 and 2 numbers in the three divisions, none, and 1, 3, 2
    // again.
    Generator<3>& wheel() {
        // The fourth card has 03 to 07 in the first division and 22 in the third, which is 5 0 1.
        core::common().ComboGame = 1;
        return generator<3>({"00001 - 01 11 12 13 21 22", "00002 - 31 32 33 34 35 36",
                             "00003 - 02 14 15 16 23 24", "00004 - 03 04 05 06 07 22"});
    }
};

TEST_F(CustomFilter, EstudarListsEachPatternOfTheCallersBetsOnceInOrderOfFirstAppearance) {
    wheel();
    Form43& f = open();
    // Without order the counts are sorted from the largest and the zeros dropped: 1 3 2 becomes 3
    // 2 1, 5 0 1 becomes 5 1, and a bet outside the divisions becomes a lone 0. With no division
    // at all the ordered form is an empty pair of brackets.
    const struct {
        const char* study;
        Lines patterns;
    } cases[] = {
        {"Dezenas", {"( 1 3 2 )", "( 0 0 0 )", "( 5 0 1 )"}},
        {"Dezenas sem ordem", {"( 3 2 1 )", "( 0 )", "( 5 1 )"}},
        {"Vazio", {"(  )"}},
        {"Vazio sem ordem", {"( 0 )"}},
    };
    for (const auto& c : cases) {
        f.List1.userSelect(f.List1.findItem(c.study));
        EXPECT_EQ(f.List4.listCount(), 0) << c.study;  // a newly shown study has none yet
        f.Command6.userClick();
        EXPECT_EQ(lines(f.List4), c.patterns) << c.study;
        EXPECT_EQ(f.List2.listCount(), 1) << c.study;  // the run over the past draws
        EXPECT_EQ(f.List4.selCount(), 0);
    }
}

// A damaged draw file: 36 bytes after the draw, four whole records that are no draw (the first
// reads as draw 2 of 200 49 18 69 253): the run lists the draws the listing shows, no more.
TEST_F(CustomFilter, TheRunSkipsRecordsThatAreNoDraw) {
    wheel();
    // The literal holds zero bytes, so its length is given. 9 bytes here and 27 from the loop make
    // the 36, whole records that the file's size does not betray.
    std::string garbage("\x02\x00\xC8\x31\x12\x45\xFD\x00\x00", 9);
    for (int i = 0; i < 27; ++i) garbage.push_back(static_cast<char>(0x80 + i * 5));
    put("msena.dat", bytesOf("msena.dat") + garbage);
    Form43& f = open();
    study(f, "Dezenas");
    ASSERT_EQ(f.List2.listCount(), 1);
    // Searching backwards from position 0 can match nowhere but at the start, so this checks the
    // beginning and leaves the rest of the line open.
    EXPECT_EQ(f.List2.list(0).rfind("0001 - 01 02 03 04 05 06", 0), 0u) << f.List2.list(0);
}

TEST_F(CustomFilter, TheSelectedPatternsBetsGoAndTheRestIsRenumberedWithoutGaps) {
    auto& caller = wheel();
    Form43& f = open();
    study(f, "Dezenas");
    // Pattern 0 stands for cards 1 and 3 and pattern 2 for card 4, so one selection can remove
    // several bets. Card 2 alone stays, and 00002 becomes 00001.
    f.List4.userSelect(0);
    f.List4.userSelect(2);
    f.Command1.userClick();
    EXPECT_EQ(lines(caller.List1), (Lines{"00001 - 31 32 33 34 35 36"}));
    EXPECT_EQ(ui::app().loaded<Form43>(), nullptr);
}

TEST_F(CustomFilter, TheInverterFlipsEveryPatternsSelection) {
    auto& caller = wheel();
    Form43& f = open();
    study(f, "Dezenas sem ordem");
    f.List4.userSelect(1);
    f.Command19.userClick();
    EXPECT_TRUE(f.List4.selected(0));
    EXPECT_FALSE(f.List4.selected(1));
    EXPECT_TRUE(f.List4.selected(2));
    f.Command1.userClick();
    EXPECT_EQ(lines(caller.List1), (Lines{"00001 - 31 32 33 34 35 36"}));
}

TEST_F(CustomFilter, HotPicksLoseTheirPrizeLinesTooAndBothListsAreRenumbered) {
    auto& caller = generator<1>(
        {"0001 - 01 11 12 13 21 22 ", "0002 - 31 32 33 34 35 36 ", "0003 - 01 02 03 04 05 06 "});
    // The prize lines match the bets line for line: when bet 0001 goes its prize line goes too,
    // and the line of 0002 keeps its text under the new number 0001.
    caller.List2.addItem("0001 -  tem 3 quadras");
    caller.List2.addItem("0002 -  tem 1 quina");
    caller.List2.addItem("0003 -  nada");
    Form43& f = open();
    study(f, "Dezenas sem ordem");
    EXPECT_EQ(lines(f.List4), (Lines{"( 3 2 1 )", "( 0 )", "( 6 )"}));
    f.List4.userSelect(0);
    f.Command1.userClick();
    EXPECT_EQ(lines(caller.List1),
              (Lines{"0001 - 31 32 33 34 35 36 ", "0002 - 01 02 03 04 05 06 "}));
    EXPECT_EQ(lines(caller.List2), (Lines{"0001 -  tem 1 quina", "0002 -  nada"}));
}

TEST_F(CustomFilter, APairWheelLineKeepsBothBlanksAfterItsDash) {
    // An offset that suits the single-blank lines would start one character early here. The counts
    // 5 0 0 and 0 5 0 show that the numbers are read whole, and renumbering 2 to 1 must keep both
    // blanks.
    auto& caller = generator<4>({"00001 -  01 02 03 04 05", "00002 -  11 12 13 14 15"});
    Form43& f = open();
    study(f, "Dezenas");
    EXPECT_EQ(lines(f.List4), (Lines{"( 5 0 0 )", "( 0 5 0 )"}));
    f.List4.userSelect(0);
    f.Command1.userClick();
    EXPECT_EQ(lines(caller.List1), (Lines{"00001 -  11 12 13 14 15"}));
}

TEST_F(CustomFilter, FiltrarBeforeAnyRunOnlyRenumbersAndCancelKeepsTheList) {
    // The gap between 00007 and 00009 makes the renumbering visible even when no bet is removed.
    auto& caller = generator<3>({"00007 - 01 11 12 13 21 22", "00009 - 31 32 33 34 35 36"});
    Form43& f = open();
    study(f, "Dezenas");
    f.List4.userSelect(0);
    f.List1.userSelect(f.List1.findItem("Vazio"));  // another study: its patterns are not listed
    EXPECT_EQ(f.List4.listCount(), 0);
    f.Command1.userClick();
    EXPECT_EQ(lines(caller.List1),
              (Lines{"00001 - 01 11 12 13 21 22", "00002 - 31 32 33 34 35 36"}));

    Form43& again = open();
    study(again, "Dezenas");
    again.List4.userSelect(0);
    // 27 is Escape. The selected pattern would remove the first bet, so the unchanged list shows
    // that nothing was filtered.
    again.Command2.userKeyPress(27);
    EXPECT_EQ(ui::app().loaded<Form43>(), nullptr);
    EXPECT_EQ(lines(caller.List1),
              (Lines{"00001 - 01 11 12 13 21 22", "00002 - 31 32 33 34 35 36"}));
}

TEST_F(CustomFilter, ItOpensOnTheCallersGameAndShowsItsFirstStudy) {
    wheel();
    // Game 2 is the Quina while the caller's cards are Mega Sena: FilterGame, not the caller's
    // bets, picks the studies.
    Form43& f = open(2);
    EXPECT_EQ(f.caption(), "Filtros Personalizados");
    EXPECT_EQ(f.Combo2.text(), "Filtros para a Quina");
    EXPECT_EQ(lines(f.List1), (Lines{"Quina"}));
    EXPECT_EQ(f.Label17.caption(), "Quina");
    EXPECT_EQ(f.Label2.caption(), "01");
    EXPECT_EQ(f.Label4.caption(), "Sim");
    EXPECT_EQ(f.Label5[0].backColor(), filters::DivisionColors[0]);
    EXPECT_FALSE(f.Text1[0].visible());
    EXPECT_GE(f.Command5.left(), f.width());
    // A Mega Sena bet under a Quina study: its numbers counted in that study's divisions.
    f.Command6.userClick();
    // The study's one division is the number 1: card 1 has it and the other cards do not, so two
    // patterns cover four bets.
    EXPECT_EQ(lines(f.List4), (Lines{"( 1 )", "( 0 )"}));
    // Choosing a game empties every list; one without studies leaves the display.
    f.Combo2.userSelect(1);
    for (ui::ListBox* list : {&f.List1, &f.List2, &f.List3, &f.List4})
        EXPECT_EQ(list->listCount(), 0);
    EXPECT_EQ(f.Label17.caption(), "Quina");
    // With no study in List1 the button lists no patterns, even though the Quina study is still on
    // display.
    f.Command6.userClick();
    EXPECT_EQ(f.List4.listCount(), 0);
}

TEST_F(CustomFilter, WithNoStudiesTheWindowOpensEmptyAndFiltrarOnlyRenumbers) {
    putStudies({});
    auto& caller = generator<2>({"0005 - 01 02 03"});
    Form43& f = open(3);
    for (ui::ListBox* list : {&f.List1, &f.List2, &f.List3, &f.List4})
        EXPECT_EQ(list->listCount(), 0);
    for (ui::Label* label : {&f.Label17, &f.Label2, &f.Label4}) EXPECT_EQ(label->caption(), "");
    for (int i = 0; i < 80; ++i) EXPECT_EQ(f.Label5[i].backColor(), filters::FreeCellColor);
    f.Command1.userClick();
    EXPECT_EQ(lines(caller.List1), (Lines{"0001 - 01 02 03"}));
}

TEST_F(CustomFilter, AStudyCreatedInTheEditorIsListedOnceTheGameIsChosenAgain) {
    wheel();
    Form43& f = open();
    host.whenShown<filters::Form41>([this](filters::Form41& editor) {
        EXPECT_EQ(editor.Combo2.text(), "Estudos para a Mega Sena");
        // The inner script is registered while the editor is open, ahead of the click that shows
        // the dialog on top of it.
        host.whenShown<filters::Form42>([](filters::Form42& d) {
            d.Text1.userType("Nova");
            d.Command1.userClick();
        });
        editor.Command1.userClick();
        EXPECT_EQ(editor.List1.text(), "Nova");
        editor.Command2[1].userClick();
    });
    f.Command3.userClick();
    EXPECT_EQ(f.mousePointer(), ui::MousePointer::Arrow);
    EXPECT_EQ(f.List1.findItem("Nova"), -1);
    // Coming back from the editor does not add the new study to the list; switching the game away
    // and back reads the studies again.
    f.Combo2.userSelect(1);
    f.Combo2.userSelect(0);
    EXPECT_NE(f.List1.findItem("Nova"), -1);
}

// What the user does in the editor opened by "&Estudos Personalizados", then "&Ok".
class FilterAfterEditor : public CustomFilter {
  protected:
    // The edit is copied into the script, and Ok is pressed here, so an edit must leave the editor
    // open.
    void inEditor(Form43& f, std::function<void(filters::Form41&)> edit) {
        host.whenShown<filters::Form41>([edit](filters::Form41& editor) {
            edit(editor);
            editor.Command2[1].userClick();
        });
        f.Command3.userClick();
    }
    void deleteIn(filters::Form41& editor, const std::string& name) {
        editor.List1.userSelect(editor.List1.findItem(name));
        // The answer is queued before the click because the question comes up inside it.
        answer("Sim");
        editor.Command3.userClick();
    }
    // "&Filtrar" with every pattern of List4 selected: the caller's lines that stay.
    static void filterAll(Form43& f) {
        // userSelect toggles, so the patterns must be unselected on entry. With an empty List4
        // this merely presses the button.
        for (int i = 0; i < f.List4.listCount(); ++i) f.List4.userSelect(i);
        f.Command1.userClick();
    }
    // The wheel's cards as given, already numbered from 1 without gaps, so a run that removes
    // nothing leaves exactly these lines.
    const Lines bets = {"00001 - 01 11 12 13 21 22", "00002 - 31 32 33 34 35 36",
                        "00003 - 02 14 15 16 23 24", "00004 - 03 04 05 06 07 22"};
};

TEST_F(FilterAfterEditor, TheShownStudyDeletedLeavesNoPatternsAndTheStudiesListedAgain) {
    auto& caller = wheel();
    Form43& f = open();
    study(f, "Dezenas");
    ASSERT_EQ(f.List4.listCount(), 3);
    inEditor(f, [this](filters::Form41& editor) { deleteIn(editor, "Dezenas"); });
    EXPECT_EQ(f.mousePointer(), ui::MousePointer::Arrow);
    // The study that moves up into the deleted one's place is shown, but not run.
    EXPECT_EQ(lines(f.List1), (Lines{"Dezenas sem ordem", "Vazio", "Vazio sem ordem"}));
    EXPECT_EQ(f.List1.text(), "Dezenas sem ordem");
    EXPECT_EQ(f.Label4.caption(), "Não");
    EXPECT_EQ(f.List4.listCount(), 0);
    EXPECT_EQ(f.List2.listCount(), 0);
    // Old patterns left behind would take all four cards away here.
    filterAll(f);
    EXPECT_EQ(lines(caller.List1), bets);
}

TEST_F(FilterAfterEditor, TheOnlyStudyOfTheGameDeletedEmptiesTheDisplay) {
    auto& caller = wheel();
    Form43& f = open(2);
    study(f, "Quina");
    ASSERT_EQ(f.List4.listCount(), 2);
    inEditor(f, [this](filters::Form41& editor) { deleteIn(editor, "Quina"); });
    for (ui::ListBox* list : {&f.List1, &f.List2, &f.List3, &f.List4})
        EXPECT_EQ(list->listCount(), 0);
    for (ui::Label* label : {&f.Label17, &f.Label2, &f.Label4}) EXPECT_EQ(label->caption(), "");
    for (int d = 0; d < 10; ++d) EXPECT_EQ(f.Text1[d].text(), "") << d;
    for (int i = 0; i < 80; ++i) EXPECT_EQ(f.Label5[i].backColor(), filters::FreeCellColor) << i;
    f.Command6.userClick();
    EXPECT_EQ(f.List4.listCount(), 0);
    filterAll(f);
    EXPECT_EQ(lines(caller.List1), bets);
}

TEST_F(FilterAfterEditor, AStudyShownWhileAnotherGameIsChosenDeletedEmptiesTheDisplay) {
    wheel();
    Form43& f = open(2);
    f.Combo2.userSelect(3);  // no Trinca study: the Quina study stays on display
    inEditor(f, [this](filters::Form41& editor) {
        // The editor has to be switched to the Quina first, for the study is listed under its own
        // game.
        editor.Combo2.userSelect(2);
        deleteIn(editor, "Quina");
    });
    EXPECT_EQ(f.List1.listCount(), 0);
    EXPECT_EQ(f.Label17.caption(), "");
    EXPECT_EQ(f.Text1[0].text(), "");
}

TEST_F(FilterAfterEditor, AnotherListedStudyDeletedKeepsTheShownOneToBeRunAgain) {
    auto& caller = wheel();
    Form43& f = open();
    study(f, "Vazio sem ordem");
    inEditor(f, [this](filters::Form41& editor) { deleteIn(editor, "Vazio"); });
    EXPECT_EQ(lines(f.List1), (Lines{"Dezenas", "Dezenas sem ordem", "Vazio sem ordem"}));
    EXPECT_EQ(f.List1.text(), "Vazio sem ordem");
    EXPECT_EQ(f.List4.listCount(), 0);
    f.Command6.userClick();
    // All the cards fall under ( 0 ), so selecting it empties the caller's list.
    EXPECT_EQ(lines(f.List4), Lines{"( 0 )"});
    filterAll(f);
    EXPECT_EQ(caller.List1.listCount(), 0);
}

TEST_F(FilterAfterEditor, TheShownStudyRewrittenIsShownAsStoredBeforeItFilters) {
    auto& caller = wheel();
    Form43& f = open();
    study(f, "Dezenas");
    inEditor(f, [](filters::Form41& editor) {
        editor.List1.userSelect(editor.List1.findItem("Dezenas"));
        // Just the first division changes; 11 to 20 and 21 to 30 stay. Cards 1 and 3 no longer
        // count their low number and become 0 3 2, card 2 now counts 6 0 0, and card 4 keeps the
        // 22 alone as 0 0 1.
        editor.Text1[0].userFill("31 32 33 34 35 36");
        editor.Command4.userClick();
    });
    EXPECT_EQ(f.Text1[0].text(), "31 32 33 34 35 36");
    EXPECT_EQ(f.List4.listCount(), 0);
    f.Command6.userClick();
    EXPECT_EQ(lines(f.List4), (Lines{"( 0 3 2 )", "( 6 0 0 )", "( 0 0 1 )"}));
    f.List4.userSelect(f.List4.findItem("( 6 0 0 )"));
    f.Command1.userClick();
    EXPECT_EQ(lines(caller.List1), (Lines{"00001 - 01 11 12 13 21 22", "00002 - 02 14 15 16 23 24",
                                          "00003 - 03 04 05 06 07 22"}));
}

}  // namespace
}  // namespace filterstest
