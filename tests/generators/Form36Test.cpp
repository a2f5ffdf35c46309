// The Quina #1 wheel window: status line per guarantee and pick count, the table wheel, the
// pair wheels and every 5-number combination, the refusals of Gerar, the list commands, the
// report, the help window and the shipped table.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "WheelTables.h"
#include "checking/Form23.h"
#include "core/Format.h"
#include "dialogs/Form27.h"
#include "generators/Form36.h"
#include "generators/Form37.h"
#include "printing/Form19.h"
#include "printing/Form39.h"

namespace gentest {
namespace {

using generators::Form36;
using generators::Form37;

// Whole wheels of the table guarantee, as many cards as the program ships each with: 9 picks
// with 3 cards, 8 picks with 2, 5 and 7 picks with 1; rows of other counts stand between them.
const std::vector<Quina1Row> SmallTable = {
    {9, {1, 2, 3, 4, 5}}, {8, {8, 1, 2, 3, 4}}, {9, {9, 8, 7, 6, 5}}, {7, {1, 2, 3, 4, 5}},
    {8, {5, 6, 7, 8, 1}}, {9, {2, 4, 6, 8, 1}}, {5, {1, 2, 3, 4, 5}},
};

// Supplies the window with a wheel table the test controls. The tests derived from it reuse the
// same opening steps with their own parameters.
class Quina1Wheel : public NoticedWheelFixture {
  protected:
    Form36& open(const std::vector<Quina1Row>& rows = SmallTable) {
        // The table has to be on disk before the files are opened and the window reads from it.
        put("bolquina.dat", quina1TableBytes(rows));
        openFiles();
        return openWindow<Form36>();
    }
};

TEST_F(Quina1Wheel, OpensWithItsDesignAndCentred) {
    // A stale count from another window is planted here, so that the 0 below proves that opening
    // this one resets it.
    core::common().SelCount = 12;
    Form36& w = open();
    EXPECT_EQ(core::common().SelCount, 0);
    EXPECT_EQ(w.caption(), "Combinações para a Quina #1");
    EXPECT_EQ(w.SSPanel1.caption(), generators::WheelStatusDesignText);
    EXPECT_EQ(w.Check1.count(), 80);
    EXPECT_EQ(w.Check1[79].caption(), "80");
    EXPECT_TRUE(w.Option1[0].value());
    // The captions are in option order. The guarantee indexes 0 to 3 in the cases further down
    // refer to this order.
    const char* captions[] = {
        "Terno garantido se feitos 5 pontos", "Terno garantido se feitos 3 pontos",
        "Quadra garantida se feitos 4 pontos", "Quina garantida se feitos 5 pontos"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w.Option1[i].caption(), captions[i]);
    // Centred on a screen of 12000 by 9000 units, the size the test host reports.
    EXPECT_EQ(w.left(), (12000 - w.width()) / 2);
    EXPECT_EQ(w.top(), (9000 - w.height()) / 2);
}

struct StatusCase {
    // Becomes the suffix of the generated test's name, so it must be unique in the list and made
    // of letters and digits.
    const char* name;
    int guarantee;
    int picks;
    const char* line;
};

class Quina1Status : public Quina1Wheel, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(Quina1Status, TellsTheCardsOrWhyThereAreNone) {
    const StatusCase& c = GetParam();
    Form36& w = open();
    // The guarantee is chosen first and the ticks follow, so the line checked is the one left by
    // the last tick.
    w.Option1[c.guarantee].userClick();
    tick(w, range(1, c.picks));
    EXPECT_EQ(w.SSPanel1.caption(), c.line);
    // The pick count is kept up to date even where the line refuses to announce any cards.
    EXPECT_EQ(core::common().SelCount, c.picks);
}

// The table guarantee counts its rows for the pick count, 3 for nine picks. The pair guarantees
// join the picks two by two: 80 picks make 40 pairs, and three pairs a card give 9880; 62 picks
// make 31 pairs, and four a card give 31465. The last guarantee takes every five, 252 for ten
// picks. Limits come before parity: 63 picks are told the maximum although 63 is odd, and 5 or 7
// picks, too few for one card, show a count of zero instead of the message about odd counts.
INSTANTIATE_TEST_SUITE_P(
    Lines, Quina1Status,
    ::testing::Values(
        StatusCase{"TableOf9", 0, 9,
                   "09 dezena(s) marcadas. Possibilidade de 00003 volante(s) de 5 dezenas"},
        StatusCase{"TableOf4", 0, 4,
                   "04 dezena(s) marcadas. Possibilidade de 00000 volante(s) de 5 dezenas"},
        StatusCase{"TableWithoutRows", 0, 40,
                   "40 dezena(s) marcadas. Possibilidade de 00000 volante(s) de 5 dezenas"},
        StatusCase{"TableAbove40", 0, 41, "Quantidade de Numeros maior que 40"},
        StatusCase{"TernoPairsOf8", 1, 8,
                   "08 dezena(s) marcadas. Possibilidade de 00004 volantes de 6 dezenas."},
        StatusCase{"TernoPairsOf5", 1, 5,
                   "05 dezena(s) marcadas. Possibilidade de 00000 volantes de 6 dezenas."},
        StatusCase{
            "TernoPairsOf9", 1, 9,
            "Este soft não combina quantidades impares de dezenas para o terno fechada da quina."},
        StatusCase{"TernoPairsOf80", 1, 80,
                   "80 dezena(s) marcadas. Possibilidade de 09880 volantes de 6 dezenas."},
        StatusCase{"QuadraPairsOf6", 2, 6,
                   "06 dezena(s) marcadas. Possibilidade de 00000 volantes de 8 dezenas."},
        StatusCase{"QuadraPairsOf7", 2, 7,
                   "07 dezena(s) marcadas. Possibilidade de 00000 volantes de 8 dezenas."},
        StatusCase{"QuadraPairsOf10", 2, 10,
                   "10 dezena(s) marcadas. Possibilidade de 00005 volantes de 8 dezenas."},
        StatusCase{
            "QuadraPairsOf61", 2, 61,
            "Este soft não combina quantidades impares de dezenas para a quadra fechada da quina."},
        StatusCase{"QuadraPairsOf62", 2, 62,
                   "62 dezena(s) marcadas. Possibilidade de 31465 volantes de 8 dezenas."},
        StatusCase{"QuadraPairsOf63", 2, 63,
                   "Quantidade de dezenas selecionadas maior do que a permitida (62)."},
        StatusCase{"QuinaOf10", 3, 10,
                   "10 dezena(s) marcadas. Possibilidade de 00252 volante(s) de 5 dezenas"},
        StatusCase{"QuinaOf22", 3, 22,
                   "22 dezena(s) marcadas. Possibilidade de 26334 volante(s) de 5 dezenas"},
        StatusCase{"QuinaOf23", 3, 23,
                   "Quantidade de dezenas selecionadas maior do que a permitida (22)."}),
    [](const auto& info) { return info.param.name; });

TEST_F(Quina1Wheel, StatusFollowsTheGuaranteeAndTheGridHelpersWithoutTouchingTheList) {
    Form36& w = open();
    // Going to another guarantee and back makes the window write a real status line in place of
    // the design text, with nothing ticked yet.
    w.Option1[3].userClick();
    w.Option1[0].userClick();
    EXPECT_EQ(w.SSPanel1.caption(),
              "00 dezena(s) marcadas. Possibilidade de 00000 volante(s) de 5 dezenas");
    tick(w, {70, 3, 44, 12, 9, 61, 25, 33, 50});
    w.Command4.userClick();
    const auto cards = lines(w.List1);
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(core::common().CardCount, 3);

    w.Option1[3].userClick();
    // Nine picks taken five at a time give 126 cards.
    EXPECT_EQ(w.SSPanel1.caption(),
              "09 dezena(s) marcadas. Possibilidade de 00126 volante(s) de 5 dezenas");
    EXPECT_EQ(core::common().CardCount, 3);  // kept by the table guarantee alone
    w.Command2.userClick();                  // "Inverter Seleção"
    // Inverting the nine ticks leaves the other 71 numbers of the 80, far above the limit of 22
    // for this guarantee.
    EXPECT_EQ(core::common().SelCount, 71);
    EXPECT_EQ(w.SSPanel1.caption(),
              "Quantidade de dezenas selecionadas maior do que a permitida (22).");
    w.Command3.userClick();  // "Limpar Tudo"
    EXPECT_EQ(core::common().SelCount, 0);
    EXPECT_EQ(w.SSPanel1.caption(),
              "00 dezena(s) marcadas. Possibilidade de 00000 volante(s) de 5 dezenas");
    w.Text4.userType("8");
    // Enter is sent to the window and not to the box, and still ticks the number typed there.
    w.userKeyPress(13);
    EXPECT_EQ(w.SSPanel1.caption(),
              "01 dezena(s) marcadas. Possibilidade de 00000 volante(s) de 5 dezenas");
    // The changes of guarantee, the inversion, the clearing and the typed number have rewritten
    // the status line, but the cards listed are still those of the last Gerar.
    EXPECT_EQ(lines(w.List1), cards);
}

// Each row holds positions counted from one in the ascending picks, whatever order they were
// ticked in. The row 9 8 7 6 5 turns into 70 61 50 44 33, which shows that a card keeps the order
// of its row and is not sorted.
TEST_F(Quina1Wheel, TableWheelTakesTheRowsOfThePickCountInFileOrderUnsorted) {
    Form36& w = open();
    tick(w, {70, 3, 44, 12, 9, 61, 25, 33, 50});  // picks 03 09 12 25 33 44 50 61 70
    w.Command4.userClick();
    EXPECT_EQ(lines(w.List1),
              (std::vector<std::string>{"00001 - 03 09 12 25 33", "00002 - 70 61 50 44 33",
                                        "00003 - 09 25 44 61 03"}));
    EXPECT_TRUE(w.List1.selected(0));
    EXPECT_EQ(w.mousePointer(), ui::MousePointer::Arrow);
    EXPECT_TRUE(notices.empty());

    // Unticking 70 leaves eight picks, so the two rows for eight apply. Position 8 is now 61, and
    // the row 8 1 2 3 4 becomes 61 03 09 12 25.
    w.Check1[69].userClick();
    w.Command4.userClick();
    EXPECT_EQ(lines(w.List1),
              (std::vector<std::string>{"00001 - 61 03 09 12 25", "00002 - 33 44 50 61 03"}));
}

// The eight picks form the pairs 05 11, 20 23, 38 40 and 41 79. Three pairs make a card, which
// gives four cards in ascending order of pairs, the first leaving out the last pair and the last
// leaving out the first. These lines have two blanks after the dash, where the table wheel has
// one.
TEST_F(Quina1Wheel, PairWheelsJoinNeighbouringPicksInPairOrder) {
    Form36& w = open();
    w.Option1[1].userClick();
    tick(w, {5, 11, 20, 23, 38, 40, 41, 79});
    w.Command4.userClick();
    EXPECT_EQ(lines(w.List1), (std::vector<std::string>{
                                  "00001 -  05 11 20 23 38 40", "00002 -  05 11 20 23 41 79",
                                  "00003 -  05 11 38 40 41 79", "00004 -  20 23 38 40 41 79"}));
    EXPECT_TRUE(w.List1.selected(0));

    w.Option1[2].userClick();
    tickOnly(w, 1, 62);
    w.Command4.userClick();
    // The largest wheel of this guarantee: 62 picks make 31 pairs, and choosing four of them gives
    // 31465 cards. The last card joins the last four pairs, 55 to 62.
    ASSERT_EQ(w.List1.listCount(), 31465);
    EXPECT_EQ(w.List1.list(0), "00001 -  01 02 03 04 05 06 07 08");
    EXPECT_EQ(w.List1.list(31464), "31465 -  55 56 57 58 59 60 61 62");
    EXPECT_TRUE(notices.empty());
}

// The slip text file of a pair wheel of 31465 cards holds each card's eight numbers alone, in
// list order, without the blank the list line has after its counter.
TEST_F(Quina1Wheel, SlipTextFileOfALongPairWheelHoldsEachCardsNumbersAlone) {
    Form36& w = open();
    w.Option1[2].userClick();
    tickOnly(w, 1, 62);
    w.Command4.userClick();
    ASSERT_EQ(w.List1.listCount(), 31465);
    // Both scripts are queued before the print command, since choosing the text files in the first
    // dialog leads on to the second.
    host.whenShown<printing::Form39>([](printing::Form39& f) {
        f.Option1[1].userClick();  // the slip text files
        f.Command1.userClick();
    });
    host.whenShown<printing::Form19>([](printing::Form19& f) { f.Command1.userClick(); });
    w.Command7.userClick();
    // Nothing left waiting means that both dialogs really opened.
    EXPECT_EQ(host.pendingScripts(), 0);
    EXPECT_TRUE(notices.empty());

    const std::string file = bytesOf("q_vol.txt");
    std::vector<std::string> lines;
    // Splits at each carriage return and line feed. Text after the last line end would not be
    // collected, so the count below also requires the last card to end its line.
    for (size_t at = 0, end; (end = file.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(file.substr(at, end - at));
    ASSERT_EQ(lines.size(), 31465u);
    EXPECT_EQ(lines[0], "01 02 03 04 05 06 07 08");
    // Nine characters are cut from the list line: five digits of counter, the dash with its blanks
    // and the extra blank of the pair wheels.
    EXPECT_EQ(lines[9999], w.List1.list(9999).substr(9));
    EXPECT_EQ(lines.back(), "55 56 57 58 59 60 61 62");
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].size() != 23 || lines[i][0] == ' ') {
            ADD_FAILURE() << "line " << i + 1 << ": \"" << lines[i] << "\"";
            // Stops at the first bad line; a fault in the format would otherwise report up to
            // 31465 failures.
            break;
        }
    // A Quina wheel writes its own slip file, and the other two hold nothing.
    EXPECT_EQ(bytesOf("m_vol.txt"), "");
    EXPECT_EQ(bytesOf("s_vol.txt"), "");
}

// Six picks give six cards, each leaving out one pick, beginning with the highest. The range 59 to
// 80 then holds 22 picks, the most this guarantee takes, and gives 26334 cards ending with the
// five highest.
TEST_F(Quina1Wheel, QuinaGuaranteePlaysEveryFiveOfThePicks) {
    Form36& w = open();
    w.Option1[3].userClick();
    tick(w, {2, 17, 33, 48, 64, 80});
    w.Command4.userClick();
    EXPECT_EQ(lines(w.List1),
              (std::vector<std::string>{"00001 - 02 17 33 48 64", "00002 - 02 17 33 48 80",
                                        "00003 - 02 17 33 64 80", "00004 - 02 17 48 64 80",
                                        "00005 - 02 33 48 64 80", "00006 - 17 33 48 64 80"}));
    tickOnly(w, 59, 80);
    w.Command4.userClick();
    ASSERT_EQ(w.List1.listCount(), 26334);
    EXPECT_EQ(w.List1.list(26333), "26334 - 76 77 78 79 80");
}

// What Gerar does with a pick count its guarantee refuses, after an earlier list of one card.
struct RefusalCase {
    const char* name;
    int guarantee;
    int picks;
    // True when the refusal leaves the earlier card in the list, false when the list is emptied.
    bool listKept;
    // Texts in the order they are shown. An empty list means that Gerar refuses without a notice.
    std::vector<const char*> notices;
};

// The four limit texts differ in their range and in the guarantee they name. The window must show
// them word for word, since the test compares whole notices.
const char* const Min5Max40 =
    "A quantidade de dezenas mínima é 5 e máxima é 40 para a garantia de terno se feitos 5 pontos.";
const char* const Min6Max80 =
    "A quantidade de dezenas mínima é 6 e máxima é 80 para a garantia de terno se feitos 3 pontos.";
const char* const Min8Max62 =
    "A quantidade de dezenas mínima é 8 e máxima é 62 para a garantia de quadra se feitos 4 "
    "pontos.";
const char* const Min5Max22 =
    "A quantidade de dezenas mínima é 5 e máxima é 22 para a garantia de quina se feitos 5 pontos.";

// Builds on the same fixture as the status tests, so the table in use is the small one, with no
// rows for 40 picks.
class Quina1Refusal : public Quina1Wheel, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Quina1Refusal, EmptiesOrKeepsTheListAndTellsWhy) {
    const RefusalCase& c = GetParam();
    Form36& w = open();
    // Five picks under the last guarantee make exactly one card, so the list count afterwards
    // tells kept from emptied as 1 or 0.
    w.Option1[3].userClick();
    tick(w, range(1, 5));
    w.Command4.userClick();
    ASSERT_EQ(w.List1.listCount(), 1);

    w.Option1[c.guarantee].userClick();
    // Replaces the earlier ticks altogether, so that the pick count is exactly the one of the
    // case, zero included.
    tickOnly(w, 1, c.picks);
    w.Command4.userClick();
    std::vector<Notice> expected;
    // The refusals share the title and differ in their text.
    for (const char* text : c.notices) expected.push_back({"Erro", text});
    EXPECT_EQ(notices, expected);
    EXPECT_EQ(w.List1.listCount(), c.listKept ? 1 : 0);
    // The pointer is back to the arrow after a refusal too, whichever way Gerar ended.
    EXPECT_EQ(w.mousePointer(), ui::MousePointer::Arrow);
    EXPECT_EQ(core::common().SelCount, c.picks);
}

// In the pair guarantees an even count below the minimum empties the list, as 4 and 6 picks do,
// while odd counts keep it. Within the limits an odd count such as 9 or 11 draws no notice, as the
// status line already gives the reason. Above the maximum, 63 or 23 picks draw two notices, the
// maximum first and the full range after it, and keep the list. Forty picks are within the range
// of the table guarantee, but the small table has no such rows, so the notice names the table.
INSTANTIATE_TEST_SUITE_P(
    Counts, Quina1Refusal,
    ::testing::Values(
        RefusalCase{"TableNone", 0, 0, false, {Min5Max40}},
        RefusalCase{"TableOf41", 0, 41, false, {Min5Max40}},
        RefusalCase{"TableWithoutTheWheel",
                    0,
                    40,
                    false,
                    {"A tabela de combinações \"bolquina.dat\" está ausente ou danificada. "
                     "Nenhum cartão foi gerado."}},
        RefusalCase{"TernoPairsOf4", 1, 4, false, {Min6Max80}},
        RefusalCase{"TernoPairsOf5", 1, 5, true, {Min6Max80}},
        RefusalCase{"TernoPairsOf9", 1, 9, true, {}},
        RefusalCase{"QuadraPairsOf6", 2, 6, false, {Min8Max62}},
        RefusalCase{"QuadraPairsOf7", 2, 7, true, {Min8Max62}},
        RefusalCase{"QuadraPairsOf11", 2, 11, true, {}},
        RefusalCase{"QuadraPairsOf63",
                    2,
                    63,
                    true,
                    {"A quantidade de dezenas máxima para esta combinacão é 62", Min8Max62}},
        RefusalCase{"QuinaOf4", 3, 4, false, {Min5Max22}},
        RefusalCase{"QuinaOf23",
                    3,
                    23,
                    true,
                    {"A quantidade de dezenas máxima para esta combinacão é 22", Min5Max22}}),
    [](const auto& info) { return info.param.name; });

TEST_F(Quina1Wheel, ListCommandsCheckThePairLineAsQuinaWithTwoHits) {
    Form36& w = open();
    // With an empty list both commands answer with a notice of their own, the check first and the
    // filter second.
    w.Command5.userClick();
    w.Command9.userClick();
    EXPECT_EQ(notices,
              (std::vector<Notice>{{"Erro na Correção", "Não há nenhum jogo para ser conferido."},
                                   {"Erro na Filtragem",
                                    "Não há nenhum jogo para ser filtrado. Selecione as "
                                    "dezenas e clique em Gerar Cartões."}}));
    // The filter's game and caller are written even though the empty list stops the command.
    EXPECT_EQ(core::common().FilterGame, 2);
    EXPECT_EQ(core::common().FilterCaller, 4);

    w.Option1[1].userClick();
    // The picks 11 to 18 make four pairs, and the second card takes the first, second and fourth
    // of them, hence 11 12 13 14 17 18 in the dialog.
    tick(w, range(11, 18));
    w.Command4.userClick();
    host.whenShown<checking::Form23>([](checking::Form23& f) {
        EXPECT_TRUE(f.Option1[2].value());
        // The second option of the hits group stands for two hits, chosen for this guarantee
        // although the card has six numbers.
        EXPECT_TRUE(f.Option2[1].value());
        EXPECT_EQ(f.Text1.text(), "11 12 13 14 17 18");
        f.userClose();
    });
    // Index 1 is the second line; the dialog gets it without the counter and the blanks before the
    // numbers.
    w.List1.userDblClick(1);
    EXPECT_EQ(host.pendingScripts(), 0);
}

TEST_F(Quina1Wheel, ReportPrintsThreeBetsARowUnderTheQuadraGuarantee) {
    Form36& w = open();
    w.Option1[2].userClick();
    tick(w, range(1, 10));
    // Ten picks make five pairs, and each card leaves one pair out. Five cards print as a row of
    // three and a row of two.
    w.Command4.userClick();  // 5 cards
    const std::vector<std::string> printed = printReport(w.Command7);
    // Tells the print code which window asked, with the same number this window uses for the
    // filter.
    EXPECT_EQ(core::common().PrintCaller, 4);
    const std::string heading =
        "  Combinações Para a Quina / Quadra garantida se feitos 4 pontos (10 dezenas)";
    auto at = std::find(printed.begin(), printed.end(), heading);
    ASSERT_NE(at, printed.end());
    // Makes sure that the lines up to index 5 exist before they are read, so a short report fails
    // cleanly.
    ASSERT_GE(printed.end() - at, 6);
    EXPECT_EQ(at[1], "     Dezenas Escolhidas: 01 02 03 04 05 06 07 08 09 10");
    EXPECT_EQ(at[2], "          Qtd. Volantes: 00005");
    EXPECT_EQ(at[4],
              "     " + w.List1.list(0) + "      " + w.List1.list(1) + "      " + w.List1.list(2));
    EXPECT_EQ(at[5], "     " + w.List1.list(3) + "      " + w.List1.list(4));

    // Another guarantee and more picks since: the list is printed as it was made.
    w.Option1[0].userClick();
    tick(w, {40, 50});
    // The whole report is compared, so the heading, the ten picks and the number of cards must all
    // come from the time of generation and not from the present state of the window.
    EXPECT_EQ(printReport(w.Command7), printed);
}

TEST_F(Quina1Wheel, HelpTellsTheLargestWheelsAndOpensThePrizeTables) {
    std::vector<Quina1Row> rows = SmallTable;
    // A table damaged by rows too many: the help tells the wheel's own cards all the same.
    for (int k = 0; k < 1234; ++k) rows.push_back({40, {1, 2, 3, 4, 40}});
    Form36& w = open(rows);
    host.whenShown<Form37>([](Form37& h) {
        EXPECT_EQ(h.caption(), "Ajuda sobre as combinações para a Quina #1");
        EXPECT_EQ(h.left(), (12000 - h.width()) / 2);
        EXPECT_EQ(h.Label1[0].caption(), "Terno garantido se feitos 5 pontos");
        EXPECT_EQ(h.Label2[0].caption(),
                  "Com esta modalidade de jogo você aposta em até 40 dezenas (694 jogos) e tem a "
                  "certeza de ser contemplado com o terno (pelo menos 1) se acertar os 5 (cinco) "
                  "números sorteados.");
        EXPECT_EQ(h.Label2[1].caption(),
                  "Com esta modalidade de jogo você aposta em até 80 dezenas (9.880 jogos) e tem a "
                  "certeza de ser contemplado com o terno (pelo menos 1) se acertar 3 (três) dos 5 "
                  "números  sorteados.");
        EXPECT_EQ(
            h.Label2[2].caption(),
            "Com esta modalidade de jogo você aposta em até 62 dezenas (31.465 jogos) e tem a "
            "certeza de ser contemplado com a quadra (pelo menos 1) se acertar 4 (quatro) dos "
            "5 números  sorteados.");
        EXPECT_EQ(
            h.Label2[3].caption(),
            "Com esta modalidade de jogo você aposta em até 22 dezenas (26.334 jogos) e tem a "
            "certeza de ser contemplado com a quina se acertar os 5 (cinco) números  "
            "sorteados.");
        EXPECT_EQ(h.Label4[1].caption(), "Quadra Garantida se feitos 4 pontos");
        // Opened from last to first, so the order of the documents below proves that each icon
        // opens its own: index 2 the quina, 1 the quadra and 0 the terno.
        for (int k = 2; k >= 0; --k) h.OLE1[k].userDblClick();
        // Key 27 is Escape. It closes the help and leaves the wheel window loaded, which then
        // closes on an Escape of its own.
        h.userKeyPress(27);
    });
    w.Command8.userClick();
    EXPECT_EQ(host.textDocuments(),
              (std::vector<std::string>{"Q_Quina.txt", "q_quadra.txt", "q_terno.txt"}));
    EXPECT_TRUE(w.isLoaded());
    w.userKeyPress(27);
    EXPECT_FALSE(w.isLoaded());
}

// A damaged row, a wheel cut short or no table at all: the status line promises no card and
// Gerar lists none, with one notice naming the table.
TEST_F(Quina1Wheel, ADamagedShortOrMissingTableListsNoCardAndSaysSo) {
    struct Case {
        const char* name;
        // Receives a copy of the small table's rows to change. Index 2 is the nine-pick row 9 8 7
        // 6 5, so the damage falls on the wheel the test asks for.
        std::function<void(std::vector<Quina1Row>&)> damage;  // null: no table
    } cases[] = {
        {"a position 0", [](std::vector<Quina1Row>& r) { r[2].positions[4] = 0; }},
        {"a position beyond the picks", [](std::vector<Quina1Row>& r) { r[2].positions[0] = 10; }},
        {"a position twice", [](std::vector<Quina1Row>& r) { r[2].positions[1] = 9; }},
        {"cut short", [](std::vector<Quina1Row>& r) { r.erase(r.begin()); }},
        {"missing", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        putTable<Quina1Row>("bolquina.dat", SmallTable, c.damage, quina1TableBytes);
        Form36& w = openWindow<Form36>();
        // This guarantee needs no table, so it can fill the list with 126 cards even when the file
        // is damaged or missing. That gives Gerar something to empty afterwards.
        w.Option1[3].userClick();
        tick(w, range(1, 9));
        w.Command4.userClick();  // every five of the picks: an earlier list
        ASSERT_EQ(w.List1.listCount(), 126);
        w.Option1[0].userClick();
        EXPECT_EQ(w.SSPanel1.caption(),
                  "09 dezena(s) marcadas. Possibilidade de 00000 volante(s) de 5 dezenas");
        w.Command4.userClick();
        EXPECT_EQ(notices, (std::vector<Notice>{{"Erro", damagedTableText("bolquina.dat")}}));
        EXPECT_EQ(w.List1.listCount(), 0);
        // A missing table must stay missing: neither the window nor Gerar may leave a new file in
        // its place.
        EXPECT_EQ(has("bolquina.dat"), c.damage != nullptr);
        // Drops the window and closes the files, so that the next case can put its own table in
        // place.
        ui::app().reset();
        core::files().closeAll();
    }
}

// The shipped table: for every pick count the status line announces as many cards as Gerar
// lists, and they keep the terno for every five numbers drawn among the picks.
TEST_F(Quina1Wheel, ShippedTableGivesTheCardsTheStatusLineAnnounces) {
    const auto shipped = shippedTable("bolquina.dat");
    // Without the shipped file the test is skipped and not failed, as there is nothing to measure.
    if (!shipped) GTEST_SKIP() << "no shipped wheel table";
    copyIn(*shipped, "bolquina.dat");
    openFiles();
    Form36& w = ui::app().form<Form36>();
    w.show();
    // The picks are the even numbers; any five drawn among them meet a card in three.
    std::vector<int> picks;
    // One pick is added in each round and the earlier ones stay ticked, so the same window goes
    // through the pick counts from 1 to 40. Number 2n is at index 2n - 1.
    for (int n = 1; n <= 40; ++n) {
        picks.push_back(2 * n);
        w.Check1[2 * n - 1].userClick();
        // Below five picks this guarantee has no wheel, and pressing Gerar would raise the notice
        // about the limits.
        if (n < 5) continue;
        // Read before Gerar runs, so it is the number that came with the last tick and not one set
        // while the cards were listed.
        const int announced = core::common().CardCount;
        w.Command4.userClick();
        EXPECT_GT(announced, 0) << n;
        EXPECT_EQ(w.List1.listCount(), announced) << n;
        // The status line shows the count padded to five digits, so 694 is looked for as 00694.
        EXPECT_NE(w.SSPanel1.caption().find(core::ZeroPad(std::to_string(announced), 5)),
                  std::string::npos);
        // Goes through the draws of five among the picks and counts those that no card meets in at
        // least three numbers. One such draw would break the guarantee.
        EXPECT_EQ(drawsMissingTheGuarantee(w.List1, picks, 5, 3), 0) << n;
    }
    // Checked once at the end, so a notice from any of the rounds fails the test.
    EXPECT_TRUE(notices.empty());
}

}  // namespace
}  // namespace gentest
