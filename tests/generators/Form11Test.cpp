// The Mega Sena and Super Sena wheel window: status line, game choice, generator, help, and
// the frame it shares with the other wheel windows (grid helpers, add-number box, logo, Esc).
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "WheelFixture.h"
#include "checking/Form23.h"
#include "core/FileSystem.h"
#include "core/Format.h"
#include "core/TextFile.h"
#include "dialogs/Form27.h"
#include "dialogs/ReportFrame.h"
#include "generators/Binomial.h"
#include "generators/Form11.h"
#include "generators/Form16.h"
#include "generators/MegaWheels.h"
#include "printing/Form39.h"

namespace gentest {
namespace {

using dialogs::Form27;
using generators::Form11;
using generators::Form16;

// A small table of whole wheels, as many cards as the program ships each with: the growing
// quadra-if-6 wheel has 1 card for 7 and 8 picks and 3 for 9, the quina-if-6 wheel 1 for 7,
// the quadra-if-4 wheel of 7 picks its 5; the quadra-if-4 wheel of 12 picks is cut short
// (3 of its 41 cards).
const std::vector<MegaRow> SmallTable = {
    {1, {1, 2, 3, 4, 5, 7}},    {107, {1, 2, 3, 4, 5, 6}},    {1, {1, 2, 3, 4, 6, 9}},
    {107, {2, 3, 4, 5, 6, 7}},  {112, {7, 8, 9, 10, 11, 12}}, {1, {8, 2, 5, 6, 3, 9}},
    {2, {1, 2, 3, 4, 5, 7}},    {107, {1, 3, 5, 2, 4, 7}},    {112, {1, 3, 5, 7, 9, 11}},
    {107, {1, 2, 4, 5, 6, 7}},  {107, {3, 4, 5, 6, 1, 7}},    {112, {1, 2, 3, 4, 5, 6}},
};

// Gives the tests a window over a table of their choice. Status line and generator both depend on
// bolmega.dat, so a test that needs other rows passes them to open() instead of the small table.
class MegaWheel : public WheelFixture {
  protected:
    // The order counts: the table is written first, the data files are opened on it next, and the
    // window comes last, when the table it counts cards from is already there.
    Form11& open(const std::vector<MegaRow>& rows = SmallTable) {
        put("bolmega.dat", megaTableBytes(rows));
        openFiles();
        return openWindow<Form11>();
    }
    // Answers the next notice and keeps its title and text.
    void expectNotice(std::string& title, std::string& text) {
        // Only registers the answer, so it must be called before the click that raises the notice.
        // Both strings are captured by reference and filled when the notice appears; they have to
        // outlive that moment, and their old content stays if no notice comes.
        host.whenShown<Form27>([&](Form27& f) {
            title = f.caption();
            text = f.Label1.caption();
            f.Command3.userClick();
        });
    }
};

// The first window is unloaded and the form asked for again, so that the checks run on a second
// load and show what a load resets, not what a fresh program start happens to hold.
TEST_F(MegaWheel, OpensWithItsDesignAndCentred) {
    Form11& w = open();
    core::common().SelCount = 9;  // a count left by another window is reset at load
    w.unload();
    Form11& fresh = ui::app().form<Form11>();
    EXPECT_EQ(core::common().SelCount, 0);
    EXPECT_EQ(fresh.caption(), "Combinações para a Mega Sena - Quadra Fechada se feitos 4 pontos");
    EXPECT_EQ(fresh.SSPanel1.caption(), generators::WheelStatusDesignText);
    EXPECT_TRUE(fresh.Option1[3].value());
    EXPECT_TRUE(fresh.Option2[0].value());
    EXPECT_EQ(fresh.Check1[0].caption(), "01");
    EXPECT_EQ(fresh.Check1[59].caption(), "60");
    // The screen of the test host measures 12000 by 9000, so a centred window leaves half of the
    // remaining width on its left and half of the remaining height above it.
    EXPECT_EQ(fresh.left(), (12000 - fresh.width()) / 2);
    EXPECT_EQ(fresh.top(), (9000 - fresh.height()) / 2);
    EXPECT_EQ(fresh.Option1[0].caption(), "Quadra  garantida se feitos 6 pontos");
    EXPECT_EQ(fresh.Command4.caption(), "&Gerar  Cartões");
    // The game choice and the guarantees are separate groups.
    fresh.Option2[1].userClick();
    EXPECT_TRUE(fresh.Option1[3].value());
}

// One line of the status table: guarantee is the index into Option1 (0 quadra if 6, 1 quina if 6,
// 2 sena, 3 quadra if 4, 4 quina if 5), and picks means that the numbers 1 to picks are ticked.
struct StatusCase {
    const char* name;
    int guarantee;
    int picks;
    const char* line;
};

class MegaStatus : public MegaWheel, public ::testing::WithParamInterface<StatusCase> {};

// The guarantee is chosen before the ticks, so the line is worked out again as the picks grow and
// the last tick leaves the text compared here. SelCount must hold the true number of ticks even
// where the line only reports that the limit is passed.
TEST_P(MegaStatus, AnnouncesTheCardsOfTheTableForThePicks) {
    const StatusCase& c = GetParam();
    Form11& w = open();
    w.Option1[c.guarantee].userClick();
    tick(w, range(1, c.picks));
    EXPECT_EQ(w.SSPanel1.caption(), c.line);
    EXPECT_EQ(core::common().SelCount, c.picks);
}

// The expected counts follow from SmallTable. Wheels for exactly n picks carry code 100 + n, so 7
// picks find the five rows coded 107. The growing quadra-if-6 wheel is coded 1: one of its rows
// stays within position 8, and all three stay within 9. Sena needs no rows: it is C(n, 6), 7 for 7
// picks and 27132 for 19, which also shows that the four-digit padding does not cut a longer
// count. Six picks announce 0000 although C(6, 6) is 1.
INSTANTIATE_TEST_SUITE_P(
    Lines, MegaStatus,
    ::testing::Values(
        StatusCase{"Quadra4Of7", 3, 7,
                   "07 dezena(s) marcadas. Possibilidade de 0005 volante(s)  * Fechamento de "
                   "Quadra se feitos 4 pontos."},
        StatusCase{"Quadra4Of12CutShortPromisesNone", 3, 12,
                   "12 dezena(s) marcadas. Possibilidade de 0000 volante(s)  * Fechamento de "
                   "Quadra se feitos 4 pontos."},
        StatusCase{"Quadra4Of11HasNoRows", 3, 11,
                   "11 dezena(s) marcadas. Possibilidade de 0000 volante(s)  * Fechamento de "
                   "Quadra se feitos 4 pontos."},
        StatusCase{"Quadra6Of8", 0, 8,
                   "08 dezena(s) marcadas. Possibilidade de 0001 volante(s)  * Fechamento de "
                   "Quadra se feitos 6 pontos."},
        StatusCase{"Quadra6Of9GrowsTheWheel", 0, 9,
                   "09 dezena(s) marcadas. Possibilidade de 0003 volante(s)  * Fechamento de "
                   "Quadra se feitos 6 pontos."},
        StatusCase{"Quadra6Above30", 0, 31,
                   "O limite máximo de dezenas para fechamento de quadra se feitos 6 pontos é 30."},
        StatusCase{"Quina6Of6", 1, 6,
                   "06 dezena(s) marcadas. Possibilidade de 0000 volante(s)  * Fechamento de "
                   "Quina se feitos 6 pontos."},
        StatusCase{"Quina6Above27", 1, 28,
                   "O limite máximo de dezenas para fechamento de quina se feitos 6 pontos é 27."},
        StatusCase{"SenaOf6ShowsNone", 2, 6,
                   "06 dezena(s) marcadas. Possibilidade de 0000 volante(s)  * Fechamento de "
                   "Sena se feitos 6 pontos."},
        StatusCase{"SenaOf7", 2, 7,
                   "07 dezena(s) marcadas. Possibilidade de 0007 volante(s)  * Fechamento de "
                   "Sena se feitos 6 pontos."},
        StatusCase{"SenaOf19", 2, 19,
                   "19 dezena(s) marcadas. Possibilidade de 27132 volante(s)  * Fechamento de "
                   "Sena se feitos 6 pontos."},
        StatusCase{"SenaAbove19", 2, 20,
                   "O limite máximo de dezenas para fechamento de sena é 19."},
        StatusCase{"Quina5Above25", 4, 26,
                   "O limite máximo de dezenas para fechamento de quina se feitos 5 pontos é 25."}),
    [](const auto& info) { return info.param.name; });

// The caption joins two independent choices, the game from Option2 and the guarantee from Option1.
// Changing both and then both again shows that neither half keeps a stale text.
TEST_F(MegaWheel, CaptionFollowsTheGameAndTheGuarantee) {
    Form11& w = open();
    w.Option2[1].userClick();
    w.Option1[4].userClick();
    EXPECT_EQ(w.caption(), "Combinações para a Super Sena - Quina Fechada se feitos 5 pontos");
    w.Option2[0].userClick();
    w.Option1[2].userClick();
    EXPECT_EQ(w.caption(), "Combinações para a Mega Sena - Sena Fechada se feitos 6 pontos");
}

// Passing the limit replaces the whole status line, so the way back down has to restore both the
// count of picks and the count of cards.
TEST_F(MegaWheel, UntickingBelowTheLimitBringsTheCountBack) {
    Form11& w = open();
    w.Option1[0].userClick();
    tick(w, range(1, 31));
    EXPECT_EQ(w.SSPanel1.caption(),
              "O limite máximo de dezenas para fechamento de quadra se feitos 6 pontos é 30.");
    // Boxes are indexed from 0, so Check1[30] is the number 31. Unticking it leaves 30 picks,
    // exactly the limit, which is still allowed.
    w.Check1[30].userClick();
    // The small table does not hold the 985 cards of 30 picks: none is promised.
    EXPECT_EQ(w.SSPanel1.caption(),
              "30 dezena(s) marcadas. Possibilidade de 0000 volante(s)  * Fechamento de Quadra "
              "se feitos 6 pontos.");
    // CardCount is the shared number behind the line and has to agree with the 0000 shown: a wheel
    // that is not complete counts as no cards, not as the three rows that are present.
    EXPECT_EQ(core::common().CardCount, 0);
    // Unticks the numbers 30 down to 10 and leaves 1 to 9, for which the small table does hold the
    // whole wheel of three cards.
    for (int n = 30; n > 9; --n) w.Check1[n - 1].userClick();
    EXPECT_EQ(w.SSPanel1.caption(),
              "09 dezena(s) marcadas. Possibilidade de 0003 volante(s)  * Fechamento de Quadra "
              "se feitos 6 pontos.");
}

// A table row holds positions among the sorted picks, not numbers. With the picks 05 10 15 20 25
// 30 35 40 45, position 1 is 05 and position 9 is 45.
TEST_F(MegaWheel, GeneratesTheTableRowsInFileOrderOverThePicks) {
    Form11& w = open();
    w.Option1[0].userClick();
    tick(w, {45, 5, 10, 15, 20, 25, 30, 35, 40});  // taken ascending whatever the click order
    w.Command4.userClick();
    // The third row coded 1 is 8 2 5 6 3 9 and gives 40 10 25 30 15 45: the card keeps the order
    // of the row and is not sorted. The rows of other codes lying between the three are skipped,
    // and the numbering runs on without gaps.
    EXPECT_EQ(lines(w.List1),
              (std::vector<std::string>{"00001 - 05 10 15 20 25 35", "00002 - 05 10 15 20 30 45",
                                        "00003 - 40 10 25 30 15 45"}));
    EXPECT_TRUE(w.List1.selected(0));
    EXPECT_EQ(w.List1.listIndex(), 0);
    EXPECT_EQ(w.mousePointer(), ui::MousePointer::Arrow);

    // A second generation starts the list again; the wheel of exactly 7 picks.
    w.Option1[3].userClick();
    // Clears the nine old ticks; without this the seven new numbers would be added to them and the
    // pick count would no longer match the wheel of 7.
    w.Command3.userClick();
    tick(w, {4, 8, 15, 16, 23, 42, 60});
    w.Command4.userClick();
    // Here the rows coded 107 apply. The third of them, 1 3 5 2 4 7, turns into 04 15 23 08 16 60
    // over these picks.
    EXPECT_EQ(lines(w.List1),
              (std::vector<std::string>{"00001 - 04 08 15 16 23 42", "00002 - 08 15 16 23 42 60",
                                        "00003 - 04 15 23 08 16 60", "00004 - 04 08 16 23 42 60",
                                        "00005 - 15 16 23 42 04 60"}));
}

// Sena is the full set of six-number combinations, listed in ascending order without the table.
// Seven picks give C(7, 6) = 7 cards, each leaving out one pick: the first omits 60, the last
// omits 03.
TEST_F(MegaWheel, SenaPlaysEveryCombinationOfThePicks) {
    Form11& w = open();
    w.Option1[2].userClick();
    tick(w, {3, 9, 14, 22, 41, 57, 60});
    w.Command4.userClick();
    ASSERT_EQ(w.List1.listCount(), 7);
    EXPECT_EQ(w.List1.list(0), "00001 - 03 09 14 22 41 57");
    EXPECT_EQ(w.List1.list(1), "00002 - 03 09 14 22 41 60");
    EXPECT_EQ(w.List1.list(6), "00007 - 09 14 22 41 57 60");

    // Eight more numbers join the seven already ticked, which makes 15 picks and C(15, 6) = 5005
    // cards. A count of 5012 would mean that the earlier seven were not removed. The last card is
    // made of the six highest picks.
    tick(w, range(30, 37));
    ASSERT_EQ(core::common().SelCount, 15);
    w.Command4.userClick();
    EXPECT_EQ(w.List1.listCount(), 5005);
    EXPECT_EQ(w.List1.list(5004), "05005 - 35 36 37 41 57 60");
}

// Walks through the three refusals in turn: no pick at all, too few for a wheel, and more than the
// guarantee allows. Each notice has its own text, and a refused run must not leave the cards of
// the previous one on show.
TEST_F(MegaWheel, TooFewOrTooManyPicksGiveAnErrorAndAnEmptyList) {
    Form11& w = open();
    std::string title, text;

    // The answer is registered again before each refused click, because one registration serves
    // one notice only.
    expectNotice(title, text);
    w.Command4.userClick();
    EXPECT_EQ(title, "Erro");
    EXPECT_EQ(text, "Não há nenhum número selecionado.");

    w.Option1[2].userClick();
    tick(w, range(1, 7));
    w.Command4.userClick();
    ASSERT_EQ(w.List1.listCount(), 7);
    // Unticks the 7. The list still holds seven cards from the successful run, so the empty list
    // checked below proves that the refused run cleared it.
    w.Check1[6].userClick();
    expectNotice(title, text);
    w.Command4.userClick();
    EXPECT_EQ(text,
              "06 dezena(s) marcadas. Possibilidade de 0000 volante(s)  * Fechamento de Sena se "
              "feitos 6 pontos.");
    EXPECT_EQ(w.List1.listCount(), 0);

    // Adds 14 numbers to the six that remain. The resulting 20 picks are one above the sena limit
    // of 19.
    tick(w, range(7, 20));
    expectNotice(title, text);
    w.Command4.userClick();
    EXPECT_EQ(title, "Erro");
    EXPECT_EQ(text, "Quantidade de dezenas maior que o número permitido.");
    EXPECT_EQ(w.List1.listCount(), 0);
    EXPECT_EQ(core::common().SelCount, 20);
    EXPECT_EQ(w.mousePointer(), ui::MousePointer::Arrow);
    // A script still waiting here would mean that one of the expected notices never appeared.
    EXPECT_EQ(host.pendingScripts(), 0);
}

// Super Sena is played with 1 to 48. Changing the game disables the boxes from 49 on but keeps
// their ticks, so that going back to Mega Sena restores them; in between they must count nowhere.
TEST_F(MegaWheel, SuperSenaSetsAsideTheNumbersAbove48) {
    Form11& w = open();
    tick(w, {49, 50, 1, 2, 3, 4, 5});
    EXPECT_EQ(w.SSPanel1.caption().substr(0, 2), "07");
    w.Option2[1].userClick();
    EXPECT_EQ(w.SSPanel1.caption().substr(0, 2), "05");
    EXPECT_FALSE(w.Check1[48].enabled());
    EXPECT_FALSE(w.Check1[59].enabled());
    EXPECT_TRUE(w.Check1[47].enabled());
    EXPECT_TRUE(w.Check1[48].isChecked());
    w.Check1[49].click();  // code may still change a disabled box: it does not count
    EXPECT_EQ(core::common().SelCount, 5);
    // Clicks the 50 a second time to put its tick back. The count of 9 at the end depends on it: 1
    // to 7 plus 49 and 50.
    w.Check1[49].click();

    // The generator takes only the enabled boxes.
    tick(w, {6, 7});
    w.Option1[2].userClick();
    w.Command4.userClick();
    // Seven enabled picks give C(7, 6) = 7 cards. Had the ticked but disabled 49 and 50 been taken
    // too, nine picks would have given 84.
    EXPECT_EQ(w.List1.list(0), "00001 - 01 02 03 04 05 06");
    EXPECT_EQ(w.List1.listCount(), 7);

    w.Option2[0].userClick();
    EXPECT_EQ(core::common().SelCount, 9);
    EXPECT_TRUE(w.Check1[48].enabled());
}

// The helpers work on all 60 boxes whatever the game, while SelCount follows the enabled ones
// alone. The test reads both, since a helper that skipped disabled boxes would still give the
// right count in Super Sena.
TEST_F(MegaWheel, GridHelpersInSuperSenaTouchTheDisabledBoxesWithoutCountingThem) {
    Form11& w = open();
    tick(w, {12, 52});
    w.Option2[1].userClick();
    w.Command3.userClick();  // "Limpar Tudo"
    EXPECT_EQ(core::common().SelCount, 0);
    // Index 51 is the number 52, ticked in Mega Sena and disabled since the change of game;
    // clearing has to reach it as well.
    EXPECT_FALSE(w.Check1[51].isChecked());

    w.Command2.userClick();  // "Inverter Seleção"
    // Every box was empty, so inverting ticks all 60, of which the 48 enabled ones count. That is
    // above the limit of 25 and turns the status line into the limit text.
    EXPECT_EQ(core::common().SelCount, 48);
    EXPECT_TRUE(w.Check1[59].isChecked());
    EXPECT_EQ(w.SSPanel1.caption(),
              "O limite máximo de dezenas para fechamento de quadra se feitos 4 pontos é 25.");
    w.Option2[0].userClick();
    // The return to Mega Sena enables the upper twelve boxes, and their ticks now join the count:
    // 48 + 12 = 60.
    EXPECT_EQ(core::common().SelCount, 60);
}

TEST_F(MegaWheel, InvertingTwiceBringsBackTheTicks) {
    Form11& w = open();
    tick(w, {1, 17, 60});
    w.Command2.userClick();
    // Three ticks out of 60 become 57. Index 16 is the number 17, which loses its tick, and index
    // 1 is the number 2, which gains one.
    EXPECT_EQ(core::common().SelCount, 57);
    EXPECT_FALSE(w.Check1[16].isChecked());
    EXPECT_TRUE(w.Check1[1].isChecked());
    w.Command2.userClick();
    EXPECT_EQ(w.pickedNumbers(), (std::vector<int>{1, 17, 60}));
    EXPECT_EQ(core::common().SelCount, 3);
    EXPECT_EQ(w.SSPanel1.caption().substr(0, 2), "03");
}

struct TypedCase {
    const char* name;
    const char* typed;
    int ticked;  // the number ticked, 0 for none
};

class AddNumberBox : public MegaWheel, public ::testing::WithParamInterface<TypedCase> {};

// The text is typed key by key, so the box can refuse characters, and Enter is then sent to the
// window. The box is emptied whether or not the text named a valid number, and Enter must not
// close the window.
TEST_P(AddNumberBox, EnterTicksTheNumberTypedAndEmptiesTheBox) {
    const TypedCase& c = GetParam();
    Form11& w = open();
    w.Text4.userType(c.typed);
    w.userKeyPress(13);
    EXPECT_EQ(w.Text4.text(), "");
    EXPECT_EQ(w.pickedNumbers(), c.ticked ? std::vector<int>{c.ticked} : std::vector<int>{});
    EXPECT_EQ(core::common().SelCount, c.ticked ? 1 : 0);
    EXPECT_TRUE(w.isLoaded());
}

// The filter acts before Enter: in 4a the letter never arrives and 4 is ticked, and of 123 only
// the first two characters fit, which gives 12. Values outside 1 to 60 and an empty box tick
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Typed, AddNumberBox,
    ::testing::Values(TypedCase{"OneDigit", "7", 7}, TypedCase{"TwoDigits", "07", 7},
                      TypedCase{"Sixty", "60", 60}, TypedCase{"LettersAreSwallowed", "4a", 4},
                      TypedCase{"OnlyTwoCharacters", "123", 12}, TypedCase{"Above60", "61", 0},
                      TypedCase{"Zero", "0", 0}, TypedCase{"DoubleZero", "00", 0},
                      TypedCase{"Empty", "", 0}),
    [](const auto& info) { return info.param.name; });

// Adding is not toggling: typing a number that is already ticked must leave it ticked, and a
// number that the current game has disabled must stay unticked. The box is emptied in the refused
// case too.
TEST_F(MegaWheel, AddNumberBoxLeavesATickedOrDisabledNumberAlone) {
    Form11& w = open();
    tick(w, {8});
    w.Text4.userType("8");
    w.userKeyPress(13);
    EXPECT_EQ(core::common().SelCount, 1);
    w.Option2[1].userClick();
    w.Text4.userType("55");
    w.userKeyPress(13);
    EXPECT_FALSE(w.Check1[54].isChecked());
    EXPECT_EQ(w.Text4.text(), "");
}

// The two logo pictures take turns, exactly one visible at a time. The host's clock is advanced by
// hand, so 300 units bring one exchange and another 300 bring the first picture back.
TEST_F(MegaWheel, LogoBlinksAndEscClosesTheWindow) {
    Form11& w = open();
    EXPECT_TRUE(w.Picture1.visible());
    EXPECT_FALSE(w.Picture2.visible());
    host.advance(300);
    EXPECT_FALSE(w.Picture1.visible());
    EXPECT_TRUE(w.Picture2.visible());
    host.advance(300);
    EXPECT_TRUE(w.Picture1.visible());

    tick(w, {1, 2});
    w.Text4.userType("3");
    // Esc has to close the window even with a number half entered in the box. Asking for the form
    // afterwards loads it again, and the ticks of the closed window must not return.
    w.userKeyPress(27);
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(ui::app().form<Form11>().pickedNumbers(), std::vector<int>{});
}

// The help tells the cards of each wheel as the wheel holds them, not the rows a damaged table
// holds (the small table here lacks most of them; code 125 has a row too many).
TEST_F(MegaWheel, HelpTellsTheLargestWheelOfEachGuaranteeAndOpensThePrizeTables) {
    std::vector<MegaRow> rows = SmallTable;
    // Adds 1064 rows under code 125, one more than the 1.063 cards named in the help, so a help
    // text that counted table rows would be caught.
    for (int k = 0; k < 1064; ++k) rows.push_back({125, {1, 2, 3, 4, 5, 25}});
    Form11& w = open(rows);
    // The script runs while the help window is open and ends with Esc; the click on Command8
    // further down can only return once the help has closed. It must therefore be registered
    // first.
    host.whenShown<Form16>([&](Form16& h) {
        EXPECT_EQ(h.caption(), "Ajuda sobre as combinações da Mega Sena e Super Sena");
        EXPECT_EQ(h.Label1[0].caption(), "Quadra garantida se feitos 4 pontos");
        EXPECT_EQ(h.Label2[0].caption(),
                  "Com esta modalidade de jogo você aposta em até 25 dezenas (1.063 jogos) e tem "
                  "a certeza de ser contemplado com a quadra (pelo menos 1) se acertar 4 "
                  "(quatro) dos 6 números sorteados.");
        EXPECT_EQ(h.Label2[1].caption(),
                  "Com esta modalidade de jogo você aposta em até 30 dezenas (985 jogos) e tem a "
                  "certeza de ser contemplado com a quadra (pelo menos 1) se acertar 6 (seis) dos "
                  "6 números sorteados.");
        EXPECT_EQ(h.Label2[4].caption(),
                  "Com esta modalidade de jogo você aposta em até 19 dezenas (27.132 jogos) e tem "
                  "a certeza de ser contemplado com a sena se acertar 6 (seis) dos 6 números "
                  "sorteados.");
        EXPECT_EQ(h.left(), (12000 - h.width()) / 2);
        h.OLE1.userDblClick();
        h.userKeyPress(27);
    });
    w.Command8.userClick();
    // The double click on the OLE box does not start a real program here: the host records the
    // name of the document that would be opened.
    EXPECT_EQ(host.textDocuments(), std::vector<std::string>{"combmega.txt"});
    EXPECT_EQ(host.modalLog(), std::vector<std::string>{"Form16"});
}

// With an empty list the check command answers with an error notice. With bets listed, a double
// click hands the bet of that row and the game to the checking window.
TEST_F(MegaWheel, ListCommandsReachTheBetCheck) {
    Form11& w = open();
    std::string title, text;
    expectNotice(title, text);
    w.Command5.userClick();
    EXPECT_EQ(title, "Erro na Correção");

    w.Option2[1].userClick();
    w.Option1[2].userClick();
    tick(w, range(1, 7));
    w.Command4.userClick();
    host.whenShown<checking::Form23>([&](checking::Form23& f) {
        EXPECT_TRUE(f.Option1[1].value());
        EXPECT_EQ(f.Text1.text(), "01 02 03 04 05 07");
        f.userClose();
    });
    // Row 1 is the second combination of 1 to 7, the one that leaves out 06. For Super Sena the
    // checking window marks its option 1, while ComboGame holds 2.
    w.List1.userDblClick(1);
    EXPECT_EQ(core::common().ComboGame, 2);
    EXPECT_EQ(host.pendingScripts(), 0);
}

// The 50 is ticked under Mega Sena and then disabled by the change to Super Sena, so the heading
// must say 07 picks and the list of chosen numbers must leave it out.
TEST_F(MegaWheel, ReportHeadsTheBetsWithTheGameTheGuaranteeAndTheEnabledPicks) {
    Form11& w = open();
    tick(w, {50, 1, 2, 3, 4, 5, 6, 7});
    w.Option2[1].userClick();
    w.Option1[2].userClick();
    w.Command4.userClick();
    ASSERT_EQ(w.List1.listCount(), 7);
    const std::vector<std::string> printed = printReport(w.Command7);
    EXPECT_EQ(core::common().PrintCaller, 3);
    const std::string heading = "  Combinações Para a Super Sena - Sena Fechada (07 dezenas)";
    auto at = std::find(printed.begin(), printed.end(), heading);
    ASSERT_NE(at, printed.end());
    // Takes everything after the heading to the end of the print, so an extra line after the
    // closing rule would fail the comparison. Four bets fit on a printed line; seven therefore
    // take two lines.
    const std::vector<std::string> body(at + 1, printed.end());
    const std::vector<std::string> expected = {
        "     Dezenas Escolhidas: 01 02 03 04 05 06 07",
        "          Qtd. Volantes: 00007",
        dialogs::reportRule(),
        "     00001 - 01 02 03 04 05 06      00002 - 01 02 03 04 05 07      00003 - 01 02 03 04 "
        "06 07      00004 - 01 02 03 05 06 07",
        "     00005 - 01 02 04 05 06 07      00006 - 01 03 04 05 06 07      00007 - 02 03 04 05 "
        "06 07",
        dialogs::reportRule()};
    EXPECT_EQ(body, expected);

    // The wheels of exactly n picks print no heading.
    w.Option1[3].userClick();
    w.Command4.userClick();
    ASSERT_EQ(w.List1.listCount(), 5);
    const std::vector<std::string> again = printReport(w.Command7);
    for (const std::string& line : again)
        EXPECT_EQ(line.find("Combinações Para"), std::string::npos);
}

// The quadra-if-4 wheel of 12 picks as the program ships it: 41 cards, each of six different
// positions within 1 to 12, written ascending.
std::vector<MegaRow> wholeQuadra4Of12() {
    std::vector<MegaRow> rows;
    for (int j = 0; j < 41; ++j) {
        std::vector<int> positions;
        // Steps of 2 around 12 positions meet six different ones. Even j give 1 3 5 7 9 11 and odd
        // j give 2 4 6 8 10 12, so the 41 rows repeat two cards: the rows are well formed, and
        // repeated cards must not count as damage.
        for (int t = 0; t < 6; ++t) positions.push_back((j + 2 * t) % 12 + 1);
        std::sort(positions.begin(), positions.end());
        rows.push_back({112, positions});
    }
    return rows;
}

// A damaged row, a table cut short or no table at all: the status line promises no card and
// "&Gerar  Cartões" lists none, with one notice naming the table.
TEST_F(MegaWheel, ADamagedShortOrMissingTableListsNoCardAndSaysSo) {
    // Each case changes the complete wheel in one respect. Row 7 is 2 4 6 8 10 12, so the changes
    // give it a 0, a 13 beyond the 12 picks, or the 2 twice; the next two cases leave 40 and 42
    // rows in place of 41.
    struct Case {
        const char* name;
        std::function<void(std::vector<MegaRow>&)> damage;  // null: no table
    } cases[] = {
        {"a position 0", [](std::vector<MegaRow>& r) { r[7].positions[0] = 0; }},
        {"a position beyond the picks", [](std::vector<MegaRow>& r) { r[7].positions[5] = 13; }},
        {"a position twice", [](std::vector<MegaRow>& r) { r[7].positions[1] = r[7].positions[0]; }},
        {"cut short", [](std::vector<MegaRow>& r) { r.pop_back(); }},
        {"a row too many", [](std::vector<MegaRow>& r) { r.push_back(r[0]); }},
        {"missing", nullptr},
    };
    std::vector<std::string> texts;
    // Answers each notice for the rest of the test and collects its text, so the comparison below
    // catches a second notice as well as a missing one.
    host.alwaysWhenShown<Form27>([&](Form27& f) {
        texts.push_back(f.caption() + ": " + f.Label1.caption());
        f.Command3.userClick();
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        texts.clear();
        putTable<MegaRow>("bolmega.dat", wholeQuadra4Of12(), c.damage, megaTableBytes);
        Form11& w = openWindow<Form11>();
        // Sena does not use the table, so it fills the list even when the table is damaged or
        // missing: 12 picks give C(12, 6) = 924 cards. The later check for an empty list would
        // prove nothing without them.
        w.Option1[2].userClick();
        tick(w, range(1, 12));
        w.Command4.userClick();  // every combination: an earlier list
        ASSERT_GT(w.List1.listCount(), 0);
        w.Option1[3].userClick();
        EXPECT_EQ(w.SSPanel1.caption(),
                  "12 dezena(s) marcadas. Possibilidade de 0000 volante(s)  * Fechamento de "
                  "Quadra se feitos 4 pontos.");
        w.Command4.userClick();
        EXPECT_EQ(texts, std::vector<std::string>{"Erro: " + damagedTableText("bolmega.dat")});
        EXPECT_EQ(w.List1.listCount(), 0);
        EXPECT_EQ(w.mousePointer(), ui::MousePointer::Arrow);
        EXPECT_EQ(has("bolmega.dat"), c.damage != nullptr);  // a missing table is not created
        // Drops the window and closes the data files, so that the next case starts with its own
        // table and without ticks or cards from this one.
        ui::app().reset();
        core::files().closeAll();
    }
    // The whole wheel is listed and announced.
    texts.clear();
    put("bolmega.dat", megaTableBytes(wholeQuadra4Of12()));
    openFiles();
    Form11& w = openWindow<Form11>();
    // A new window starts on the quadra-if-4 guarantee, so the ticks alone are enough to announce
    // the wheel.
    tick(w, range(1, 12));
    EXPECT_EQ(w.SSPanel1.caption(),
              "12 dezena(s) marcadas. Possibilidade de 0041 volante(s)  * Fechamento de Quadra "
              "se feitos 4 pontos.");
    w.Command4.userClick();
    EXPECT_EQ(w.List1.listCount(), 41);
    EXPECT_TRUE(texts.empty());
}

// Covers the edges: fewer items than are taken gives 0, and taking none gives 1, even from 0
// items. The entry 62 / 2 is 31, with C(31, 4) = 31465.
TEST(Binomial, CountsCombinations) {
    struct Case {
        double n;
        int16_t k;
        double value;
    };
    const Case cases[] = {{6, 6, 1},  {19, 6, 27132},     {5, 6, 0},      {0, 6, 0}, {0, 0, 1},
                          {37, 0, 1}, {62 / 2, 4, 31465}, {22, 5, 26334}, {7, 6, 7}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(generators::Binomial(c.n, c.k), c.value) << c.n << " " << c.k;
}

// The shipped table: for every guarantee and pick count the window's status line announces
// exactly as many cards as "&Gerar  Cartões" lists, and the cards listed keep the guarantee the
// status line names for every draw among the picks.
TEST_F(MegaWheel, ShippedTableGivesTheCardsTheStatusLineAnnounces) {
    const char* source = std::getenv("ZELVORA_SOURCE_DIR");
    if (!source) GTEST_SKIP() << "no source folder";
    const std::filesystem::path shipped = std::filesystem::path(source) / "data" / "bolmega.dat";
    if (!std::filesystem::exists(shipped)) GTEST_SKIP() << "no shipped wheel table yet";
    copyIn(shipped, "bolmega.dat");
    openFiles();
    Form11& w = ui::app().form<Form11>();
    w.show();
    // The picks are the even numbers, so that a card's positions must be turned into numbers.
    // Every draw of `drawn` numbers among the picks meets a card in `hits` of them.
    const struct {
        // guarantee is the index into Option1. Sena, index 2, is absent because its cards are
        // computed and not read from the table. The entry {0, 6, 4} says that for any six numbers
        // drawn among the picks some card must hold at least four of them.
        int guarantee, drawn, hits;
    } guarantees[] = {{0, 6, 4}, {1, 6, 5}, {3, 4, 4}, {4, 5, 5}};
    for (const auto& c : guarantees) {
        const int g = c.guarantee;
        w.Option1[g].userClick();
        w.Command3.userClick();
        std::vector<int> picks;
        // The picks grow by one even number per turn, and each size is generated and checked on
        // its own. Even numbers still fit at the largest limit: 30 picks end at 60. Below 7 picks
        // there is no wheel to check.
        for (int n = 1; n <= generators::megaMaxPicks(g); ++n) {
            picks.push_back(2 * n);
            w.Check1[2 * n - 1].userClick();
            if (n < 7) continue;
            // Read before the generator runs, so the comparison is with what the status line
            // promised and not with a count that the generator might have written.
            const int announced = core::common().CardCount;
            w.Command4.userClick();
            EXPECT_EQ(w.List1.listCount(), announced) << "guarantee " << g << ", " << n;
            EXPECT_GT(announced, 0) << "guarantee " << g << ", " << n;
            EXPECT_NE(w.SSPanel1.caption().find(core::ZeroPad(std::to_string(announced), 4)),
                      std::string::npos);
            EXPECT_EQ(drawsMissingTheGuarantee(w.List1, picks, c.drawn, c.hits), 0)
                << "guarantee " << g << ", " << n;
        }
    }
}

// The shipped help text: every row of its three prize tables announces the cards that the
// shipped table gives for that many picks.
TEST_F(MegaWheel, ShippedHelpTextCountsTheCardsOfTheShippedTable) {
    const char* source = std::getenv("ZELVORA_SOURCE_DIR");
    if (!source) GTEST_SKIP() << "no source folder";
    const std::filesystem::path data = std::filesystem::path(source) / "data";
    if (!std::filesystem::exists(data / "bolmega.dat") ||
        !std::filesystem::exists(data / generators::MegaWheelHelpDocument))
        GTEST_SKIP() << "no shipped wheel table or help text yet";
    copyIn(data / "bolmega.dat", "bolmega.dat");
    copyIn(data / generators::MegaWheelHelpDocument, "help.txt");
    openFiles();
    // Counts the cards straight from the opened table, without a window, as the reference for the
    // figures in the text.
    const generators::MegaWheelCounts counts =
        generators::MegaWheelCounts::scan(core::files().record(core::FileNo::MegaWheels));
    core::TextFile text(core::realFileSystem(), folder() + "/help.txt");
    ASSERT_TRUE(text.open());
    const int guarantees[] = {generators::mega::Quadra4, generators::mega::Quina5,
                              generators::mega::Sena6};
    // table starts at -1, so lines before the first prize heading are ignored; each heading moves
    // on to the next entry of guarantees.
    int table = -1, rows = 0;
    std::string line;
    while (text.readLine(line)) {
        if (line.rfind("$$ PREMIACOES $$", 0) == 0) ++table;
        // A prize row opens with a blank and two digits, the number of picks, and has at least 16
        // characters. Checking the length first keeps the later character accesses and substr
        // within the line.
        if (table < 0 || line.size() < 16 || line[0] != ' ' || !std::isdigit(line[1]) ||
            !std::isdigit(line[2]))
            continue;
        const int picks = std::stoi(line.substr(1, 2));
        std::string cards;
        // Only the digits of the card column are kept, which removes padding and thousands points:
        // 1.063 is read as 1063.
        for (char c : line.substr(3, 12))
            if (std::isdigit(static_cast<unsigned char>(c))) cards += c;
        ASSERT_LT(table, 3);
        EXPECT_EQ(std::stoi(cards), counts.cards(guarantees[table], picks))
            << "table " << table << ", " << picks << " picks";
        ++rows;
    }
    // Makes sure that no row was passed over by the pattern: 19 sizes from 7 to 25 for quadra and
    // for quina, and 13 sizes from 7 to 19 for sena.
    EXPECT_EQ(rows, 19 + 19 + 13);
}

}  // namespace
}  // namespace gentest
