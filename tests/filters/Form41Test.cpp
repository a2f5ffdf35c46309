// The custom-study editor driven as a user does: the game it opens on, the study grid greyed by
// game and coloured by division, the division boxes' keys, the run over past draws with its
// statistics, the printout and the help text.
#include <functional>
#include <string>
#include <vector>

#include "StudiesFixture.h"
#include "core/Common.h"
#include "core/Text.h"
#include "filters/DivisionPattern.h"
#include "filters/Form41.h"
#include "patterns/Form18.h"
#include "ui/RecordingPrinter.h"

namespace filterstest {
namespace {

using filters::Form41;

// Expected lines pass the pattern through the same fitChars call with a width of 30, so a short
// pattern such as "( 0 )" matches the field in the window's statistics. The head must hold the
// blanks that align "vez" with "vezes".
std::string stat(const std::string& head, const std::string& pattern) {
    return head + core::fitChars(pattern, 30);
}

class StudyEditor : public StudiesFixture {
  protected:
    // The game codes are 0 Mega Sena, 1 Super Sena, 2 Quina and 3 Trinca. FilterGame must be set
    // before the window loads, since it decides the game the window opens on. Tests store their
    // draws and studies before calling this.
    Form41& open(int game = 0) {
        openFiles();
        core::common().FilterGame = static_cast<uint8_t>(game);
        return openWindow<Form41>();
    }
    // Studies are picked by name because the list is sorted and its positions don't follow the
    // order in which they were stored. The name must be in the list, as findItem gives -1 for one
    // that isn't.
    static void select(Form41& f, const std::string& name) {
        f.List1.userSelect(f.List1.findItem(name));
    }
    // Three divisions of a Mega Sena draw 01 09 15 22 24 28: two, one and three of its numbers.
    const std::vector<std::vector<int>> three = {{1, 9, 40}, {15}, {22, 24, 28}};
};

TEST_F(StudyEditor, AGameWithoutStudiesOpensOnItsDesignState) {
    // The one stored study belongs to Mega Sena, so opening on game 1 finds none and the labels
    // and boxes keep their initial state.
    putStudies({{"Mega", 0, -1, {{1}}}});
    Form41& f = open(1);
    EXPECT_EQ(f.caption(), "Criar novo tipo de estudo");
    EXPECT_EQ(f.Combo2.text(), "Estudos para a Super Sena");
    EXPECT_EQ(f.List1.listCount(), 0);
    for (ui::Label* label : {&f.Label17, &f.Label2, &f.Label4, &f.Label24})
        EXPECT_EQ(label->caption(), "");
    // The colour samples show the ten division colours even when there is no study to fill the
    // boxes beside them.
    for (int d = 0; d < 10; ++d) {
        EXPECT_EQ(f.Text1[d].text(), "");
        EXPECT_EQ(f.Cores[d].backColor(), filters::DivisionColors[d]);
    }
    EXPECT_EQ(f.Cores[6].backColor(), ui::colors::Red);
    EXPECT_EQ(f.Combo1.text(), "Sim");
    // Greying follows the study on display, not the chosen game: with no study, cells 49 to 80
    // stay free although Super Sena ends at 48.
    for (int i = 0; i < 80; ++i) EXPECT_EQ(f.Label5[i].backColor(), filters::FreeCellColor) << i;
    EXPECT_EQ(f.Label5[0].caption(), "01");
    EXPECT_EQ(f.Label5[79].caption(), "80");
    EXPECT_EQ(f.Text2[0].text(), "1");
    EXPECT_EQ(f.Text2[1].text(), "9999");
    // The window is centred on a screen of 12000 by 9000 units.
    EXPECT_EQ(f.left(), (12000 - f.width()) / 2);
    EXPECT_EQ(f.top(), (9000 - f.height()) / 2);
}

TEST_F(StudyEditor, OpenedFromThePastDrawStudyItShowsTheStudiesOfItsGame) {
    // A study here is a name, a game code, an order flag (-1 when the order of the divisions
    // matters, 0 when it doesn't) and its divisions. Zeta is stored before Alfa to show that the
    // list is sorted, and Alfa's flag 0 appears as "Não".
    putStudies({{"Mega", 0, -1, {{1}}}, {"Zeta", 2, -1, {{5, 17, 23}}}, {"Alfa", 2, 0, {{80}}}});
    openFiles();
    // This connects the past-draw study's Command23 to the editor. The hook outlives the windows,
    // so the test removes it at the end with a null opener.
    filters::installPastDrawStudyOpener();
    // CurrentGame starts on another game than the option clicked below, so the editor can show
    // Quina just by following that option.
    core::common().CurrentGame = 1;
    patterns::Form18& study = ui::app().form<patterns::Form18>();
    study.show();
    study.Option1[2].userClick();
    // The checks sit in a callback, so without this flag the test would pass even if the editor
    // never opened.
    bool shown = false;
    host.whenShown<Form41>([&](Form41& f) {
        shown = true;
        EXPECT_EQ(f.Combo2.text(), "Estudos para a Quina");
        EXPECT_EQ(lines(f.List1), (Lines{"Alfa", "Zeta"}));
        EXPECT_EQ(f.List1.text(), "Alfa");
        EXPECT_EQ(f.Label17.caption(), "Quina");
        EXPECT_EQ(f.Label24.caption(), "Quina");
        EXPECT_EQ(f.Label4.caption(), "Não");
        EXPECT_EQ(f.Combo1.text(), "Não");
        EXPECT_EQ(f.Text1[0].text(), "80");
        EXPECT_EQ(study.mousePointer(), ui::MousePointer::Hourglass);
        // Key 27 is Esc. The editor has to be closed here so that the click that opened it can
        // return.
        f.Command2[1].userKeyPress(27);
    });
    study.Command23.userClick();
    EXPECT_TRUE(shown);
    EXPECT_EQ(study.mousePointer(), ui::MousePointer::Arrow);
    patterns::setCustomStudiesOpener(nullptr);
}

TEST_F(StudyEditor, TheGridGreysTheNumbersAboveTheStudysGame) {
    // The studies have no divisions, so no division colour can cover the free or grey cells being
    // compared.
    putStudies({{"M", 0, 0, {}}, {"S", 1, 0, {}}, {"Q", 2, 0, {}}, {"T", 3, 0, {}}});
    const struct {
        int game;
        const char* label;
        int highest;
    } cases[] = {{0, "M.Sena", 60}, {1, "S.Sena", 48}, {2, "Quina", 80}, {3, "Trinca", 25}};
    for (const auto& c : cases) {
        Form41& f = open(c.game);
        EXPECT_EQ(f.Label17.caption(), c.label);
        // Cell i stands for number i + 1. For Mega Sena, cells 0 to 59 are free and 60 to 79 have
        // the grey of a button face.
        for (int i = 0; i < 80; ++i)
            EXPECT_EQ(f.Label5[i].backColor(),
                      i < c.highest ? filters::FreeCellColor : ui::colors::ButtonFace)
                << c.label << " " << i + 1;
        // Unloading makes the next open() load the window afresh with the next game.
        f.unload();
    }
}

TEST_F(StudyEditor, EachDivisionPaintsItsNumbersTheLaterDivisionWinning) {
    // The study covers the special cases together: 2 is in two divisions, 70 lies above the Mega
    // Sena range, the third division is empty and 90 has no cell.
    putStudies({{"M", 0, -1, {{1, 2, 70}, {2, 3}, {}, {90, 4}}}});
    Form41& f = open();
    // The number of divisions counts up to the first empty one, so this study shows 02 although
    // its fourth division has numbers.
    EXPECT_EQ(f.Label2.caption(), "02");
    EXPECT_EQ(f.Label5[0].backColor(), filters::DivisionColors[0]);
    EXPECT_EQ(f.Label5[1].backColor(), filters::DivisionColors[1]);
    EXPECT_EQ(f.Label5[2].backColor(), filters::DivisionColors[1]);
    // Divisions after the first empty one are painted too, also on a greyed cell; 90 paints
    // nothing.
    EXPECT_EQ(f.Label5[3].backColor(), filters::DivisionColors[3]);
    EXPECT_EQ(f.Label5[69].backColor(), filters::DivisionColors[0]);
    EXPECT_EQ(f.Label5[60].backColor(), ui::colors::ButtonFace);
    EXPECT_EQ(f.Label5[4].backColor(), filters::FreeCellColor);
    EXPECT_EQ(f.Text1[3].text(), "90 04");  // in slot order, as stored

    // A division of all 80 Quina numbers colours every cell.
    std::string all;
    // The list ends in a blank and goes into the sixth box. No later box has numbers, so its
    // colour wins over the earlier divisions and also covers the grey cells 61 to 80.
    for (int n = 1; n <= 80; ++n) all += std::to_string(n) + " ";
    f.Text1[5].userFill(all);
    // Command5 recolours the grid from the texts in the boxes, which is why the change shows
    // without being stored.
    f.Command5.userClick();
    for (int i = 0; i < 80; ++i) EXPECT_EQ(f.Label5[i].backColor(), filters::DivisionColors[5]);
}

TEST_F(StudyEditor, DivisionBoxesTakeDigitsAndBlanksAndEnterRecoloursWithoutWriting) {
    putStudies({{"M", 0, -1, {{1}}}});
    // The file's bytes are kept to prove that neither typing nor Enter writes the study.
    const std::string before = bytesOf("estudos.dat");
    Form41& f = open();
    f.Text1[2].userFill("");
    // The letters and the semicolon are dropped and the blank stays, so the keys leave two
    // numbers, 12 and 7.
    f.Text1[2].userType("1a2 b7;");
    EXPECT_EQ(f.Text1[2].text(), "12 7");
    // Typing alone doesn't touch the grid. Cell 11, which is number 12, changes after Enter, and
    // so does cell 6 for number 7.
    EXPECT_EQ(f.Label5[11].backColor(), filters::FreeCellColor);
    f.Text1[2].userType("\r");
    EXPECT_EQ(f.Text1[2].text(), "12 7");
    EXPECT_EQ(f.Label5[11].backColor(), filters::DivisionColors[2]);
    EXPECT_EQ(f.Label5[6].backColor(), filters::DivisionColors[2]);
    EXPECT_EQ(bytesOf("estudos.dat"), before);
    // The range boxes take every key.
    f.Text2[0].userFill("");
    f.Text2[0].userType("a1");
    EXPECT_EQ(f.Text2[0].text(), "a1");
}

class StudyRun : public StudyEditor {
  protected:
    StudyRun() {
        // The draws are stored out of numerical order (10, 3, 12, 11), so the tests can tell file
        // order from sorted order.
        putDraws("msena.dat", {{10, {1, 9, 15, 22, 24, 28}},
                               {3, {2, 3, 4, 5, 6, 7}},
                               {12, {1, 2, 3, 4, 5, 6}},
                               {11, {5, 22, 24, 28, 30, 60}}});
    }
};

TEST_F(StudyRun, EveryDrawInRangeInFileOrderWithItsPatternAndTheStatistics) {
    putStudies({{"Ordem", 0, -1, three}, {"Sem ordem", 0, 0, three}});
    Form41& f = open();
    select(f, "Ordem");
    f.Command6.userClick();
    // Draw 10 has 01 09 in the first division, 15 in the second and 22 24 28 in the third, hence (
    // 2 1 3 ). With order, divisions without a hit keep their zero, as in ( 0 0 3 ) for draw 11.
    EXPECT_EQ(
        lines(f.List2),
        (Lines{"0010 - 01 09 15 22 24 28  ( 2 1 3 )", "0003 - 02 03 04 05 06 07  ( 0 0 0 )",
               "0012 - 01 02 03 04 05 06  ( 1 0 0 )", "0011 - 05 22 24 28 30 60  ( 0 0 3 )"}));
    // Four draws with four different patterns give one in four, or 25%, for each. With equal
    // counts throughout, the patterns stay in the order they were first seen.
    EXPECT_EQ(lines(f.List3), (Lines{stat("001 vez      ( 25% )  -  ", "( 2 1 3 )"),
                                     stat("001 vez      ( 25% )  -  ", "( 0 0 0 )"),
                                     stat("001 vez      ( 25% )  -  ", "( 1 0 0 )"),
                                     stat("001 vez      ( 25% )  -  ", "( 0 0 3 )")}));
    EXPECT_EQ(f.List2.listIndex(), 0);
    EXPECT_EQ(f.List3.listIndex(), 0);
    EXPECT_EQ(f.mousePointer(), ui::MousePointer::Arrow);

    select(f, "Sem ordem");
    EXPECT_EQ(f.List2.listCount(), 0);  // showing another study empties the run
    // Both ends belong to the range: 10 to 11 keeps draws 10 and 11 and leaves out 3 and 12, so
    // each pattern now stands for 50%.
    f.Text2[0].userFill("10");
    f.Text2[1].userFill("11");
    f.Command6.userClick();
    // Without order, the zeros are dropped and the counts sorted from the largest: 2 1 3 becomes (
    // 3 2 1 ) and 0 0 3 becomes ( 3 ).
    EXPECT_EQ(lines(f.List2),
              (Lines{"0010 - 01 09 15 22 24 28  ( 3 2 1 )", "0011 - 05 22 24 28 30 60  ( 3 )"}));
    EXPECT_EQ(lines(f.List3), (Lines{stat("001 vez      ( 50% )  -  ", "( 3 2 1 )"),
                                     stat("001 vez      ( 50% )  -  ", "( 3 )")}));
}

TEST_F(StudyRun, TheCountsOfOneDrawUnderEachKindOfStudy) {
    // The cases fix the edges of the counting. Divisions count up to the first empty one, so a
    // study that starts with an empty one gives "(  )" with order and "( 0 )" without. A number
    // listed twice in a division counts twice when drawn, so 1, 1, 2 scores 2 for the drawn 01.
    const struct {
        const char* name;
        Study study;
        std::string pattern;  // of the draw 01 09 15 22 24 28
    } cases[] = {
        {"order does not matter, one division hit twice",
         {"A", 0, 0, {{2}, {9, 15}, {3}}},
         "( 2 )"},
        {"no division hit", {"B", 0, 0, {{2}, {3}}}, "( 0 )"},
        {"a number twice in a division", {"C", 0, -1, {{1, 1, 2}}}, "( 2 )"},
        {"no division, order matters", {"D", 0, -1, {{}, {1}}}, "(  )"},
        {"no division, order does not matter", {"E", 0, 0, {{}, {1}}}, "( 0 )"},
        {"ten divisions",
         {"F", 0, -1, {{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {15, 22}}},
         "( 1 0 0 0 0 0 0 0 1 2 )"},
    };
    for (const auto& c : cases) {
        putStudies({c.study});
        Form41& f = open();
        // A range from 10 to 10 leaves a single draw, so its pattern always makes up 100% of the
        // statistics.
        f.Text2[1].userFill("10");
        f.Text2[0].userFill("10");
        f.Command6.userClick();
        EXPECT_EQ(lines(f.List2), (Lines{"0010 - 01 09 15 22 24 28  " + c.pattern})) << c.name;
        EXPECT_EQ(lines(f.List3), (Lines{stat("001 vez      ( 100% )  -  ", c.pattern)})) << c.name;
        f.unload();
    }
}

TEST_F(StudyRun, EqualCountsKeepTheOrderThatTheExchangeLeaves) {
    // Patterns first seen in the order ( 3 2 1 ) once, ( 1 ) once, ( 2 ) twice.
    putDraws("msena.dat", {{1, {1, 9, 15, 22, 24, 28}},
                           {2, {1, 2, 3, 4, 5, 6}},
                           {3, {2, 3, 4, 5, 22, 24}},
                           {4, {2, 3, 4, 5, 24, 28}}});
    putStudies({{"N", 0, 0, three}});
    Form41& f = open();
    f.Command6.userClick();
    // The double count of ( 2 ) moves it from third place to first by trading places with ( 3 2 1
    // ), which lands behind ( 1 ). A stable sort would keep ( 3 2 1 ) ahead of ( 1 ) and fail
    // here.
    EXPECT_EQ(lines(f.List3), (Lines{stat("002 vezes  ( 50% )  -  ", "( 2 )"),
                                     stat("001 vez      ( 25% )  -  ", "( 1 )"),
                                     stat("001 vez      ( 25% )  -  ", "( 3 2 1 )")}));
}

TEST_F(StudyRun, TheRunUsesTheStudyAsStoredAndNothingWhenThereIsNone) {
    putStudies({{"Ordem", 0, -1, three}});
    Form41& f = open();
    // The stored first division 1, 9, 40 gives draw 12 one hit. The typed 02 03 would give two, so
    // ( 1 0 0 ) proves that the run reads the stored study.
    f.Text1[0].userFill("02 03");  // typed, not written
    f.Text2[0].userFill("12");
    f.Text2[1].userFill("12");
    f.Command6.userClick();
    EXPECT_EQ(lines(f.List2), (Lines{"0012 - 01 02 03 04 05 06  ( 1 0 0 )"}));
    // A range without draws, or one that spells no number.
    for (auto range : {std::pair{"13", "99"}, std::pair{"11", "10"}, std::pair{"x", ""}}) {
        // No draw lies from 13 to 99, 11 to 10 runs backwards and "x" is no number. All three must
        // also clear the rows left by the run before.
        f.Text2[0].userFill(range.first);
        f.Text2[1].userFill(range.second);
        f.Command6.userClick();
        EXPECT_EQ(f.List2.listCount(), 0) << range.first;
        EXPECT_EQ(f.List3.listCount(), 0) << range.first;
    }
    // A full run first puts rows in the lists, since the next check needs results that could be
    // lost.
    f.Text2[0].userFill("1");
    f.Text2[1].userFill("9999");
    f.Command6.userClick();
    const Lines listed = lines(f.List2);
    // A game without studies: the list empties, and "&Estudar" leaves the results as they were.
    f.Combo2.userSelect(3);
    EXPECT_EQ(f.List1.listCount(), 0);
    // With no study in the list there is nothing to run, so the earlier results and the name of
    // the game on display must both survive.
    f.Command6.userClick();
    EXPECT_EQ(lines(f.List2), listed);
    EXPECT_EQ(f.Label17.caption(), "M.Sena");
}

TEST_F(StudyRun, TrincaDrawsCountEveryRepetition) {
    // A Trinca draw can repeat a number. It is listed as drawn, 07 03 07, and both sevens count
    // for the first division, giving ( 2 1 ).
    putDraws("trinca.dat", {{7, {7, 3, 7}}});
    putStudies({{"T", 3, -1, {{7}, {3, 25}}}});
    Form41& f = open(3);
    f.Command6.userClick();
    EXPECT_EQ(lines(f.List2), (Lines{"0007 - 07 03 07  ( 2 1 )"}));
}

TEST_F(StudyRun, ThePrintoutNamesTheGameAndTheStudyAndListsTheStatistics) {
    putStudies({{"Sem ordem", 0, 0, three}});
    Form41& f = open();
    // Without statistics the question comes and nothing is printed.
    answer("Sim");
    f.Command7.userClick();
    EXPECT_TRUE(host.recordingPrinter().documents().empty());

    f.Command6.userClick();
    answer("Não");
    f.Command7.userClick();
    EXPECT_TRUE(host.recordingPrinter().documents().empty());

    std::vector<Asked> asked;
    // Passing the vector also records the questions, so the test can check that there was exactly
    // one, with its title and text.
    answer("Sim", &asked);
    f.Command7.userClick();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Confirmar Impressão");
    EXPECT_EQ(asked[0].text, "Tem certeza que deseja imprimir os dados agora ?");
    const std::string rule = "     " + std::string(144, '-');
    Lines expected = {"     ", std::string(36, ' ') + "Zelvora Vs. 4.4", rule,
                      "     Estudos Personalizados / Estudos para a Mega Sena / Sem ordem", rule};
    // The printed statistics are the rows of List3, each indented by seven blanks, between the
    // heading's rule and the closing rule.
    for (const std::string& line : lines(f.List3)) expected.push_back("       " + line);
    expected.push_back(rule);
    EXPECT_EQ(host.recordingPrinter().lastDocumentLines(), expected);
    // One document in all: neither the attempt without statistics nor the refused one left
    // anything behind.
    EXPECT_EQ(host.recordingPrinter().documents().size(), 1u);
    EXPECT_EQ(f.mousePointer(), ui::MousePointer::Arrow);
}

TEST_F(StudyRun, ThePrintoutNamesTheStudyThatWasRunWhateverIsShownNow) {
    // After the run the window may show another game, or no study at all: the statistics and
    // the printout still belong to the Mega Sena study that was run.
    struct Case {
        const char* name;
        std::vector<Study> stored;
        // What the user does between the run and the printout. It may change the study on display
        // but must leave the statistics alone.
        std::function<void(Form41&)> afterRun;
    } cases[] = {
        {"nothing changed", {{"Dezenas", 0, -1, three}, {"Outro", 0, 0, three}}, [](Form41&) {}},
        {"the Trinca chosen, which has no study",
         {{"Dezenas", 0, -1, three}, {"Outro", 0, 0, three}},
         [](Form41& f) { f.Combo2.userSelect(3); }},
        {"the run's study deleted, none left",
         {{"Dezenas", 0, -1, three}, {"Trio", 3, 0, {{1}}}},
         [this](Form41& f) {
             // Deleting asks for confirmation, so the answer comes first. Just the Trinca study is
             // left afterwards, which leaves the Mega Sena list empty.
             answer("Sim");
             f.Command3.userClick();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        putStudies(c.stored);
        Form41& f = open();
        f.List1.userSelect(f.List1.findItem("Dezenas"));
        f.Command6.userClick();
        const Lines stats = lines(f.List3);
        // Without statistics nothing is printed, so an empty list here would make the comparison
        // of the printout meaningless.
        ASSERT_FALSE(stats.empty());
        c.afterRun(f);
        ASSERT_EQ(lines(f.List3), stats);
        answer("Sim");
        f.Command7.userClick();
        const std::string rule = "     " + std::string(144, '-');
        Lines expected = {"     ", std::string(36, ' ') + "Zelvora Vs. 4.4", rule,
                          "     Estudos Personalizados / Estudos para a Mega Sena / Dezenas", rule};
        for (const std::string& line : stats) expected.push_back("       " + line);
        expected.push_back(rule);
        EXPECT_EQ(host.recordingPrinter().lastDocumentLines(), expected);
        // The reset drops the window, so the next case loads a fresh one with the studies it has
        // stored.
        ui::app().reset();
    }
}

TEST_F(StudyEditor, TheHelpIconOpensThePackagedTextAndOkCloses) {
    Form41& f = open();
    f.OLE1.userDblClick();
    // The icon must ask for exactly one document. The host records the name, which is enough to
    // check the request.
    EXPECT_EQ(host.textDocuments(), (std::vector<std::string>{"estudos.txt"}));
    f.Command2[1].userClick();
    EXPECT_EQ(ui::app().loaded<Form41>(), nullptr);
}

}  // namespace
}  // namespace filterstest
