// The Quina #2 wheel window: the status line with the cards of the table and the price of the
// bet, the cards of up to nine numbers read from the table, the refused pick counts, the list
// commands, the report, the help window and the shipped table.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "WheelTables.h"
#include "checking/Form23.h"
#include "dialogs/Form27.h"
#include "generators/Form45.h"
#include "generators/Form46.h"
#include "generators/Form47.h"
#include "generators/QuinaWheels.h"
#include "printing/Form39.h"

namespace gentest {
namespace {

using generators::Form46;
using generators::Form47;

// Whole wheels, with the cards and the price the program ships each with: the terno wheel of
// 9 picks (12 cards of 5 numbers, empty slots among them), the quadra wheel of 9 (5 cards,
// R$ 6,00), the quina wheel of 9 (8 cards, R$ 9,00), and the terno wheels of 10, 25 and 40 and
// the quina wheel of 22 picks.
std::vector<Quina2Row> smallTable() {
    // The first value of a row is 100 times the guarantee plus the number of picks: 9 is terno of
    // 9, 109 quadra of 9, 209 quina of 9. The others are positions among the sorted picks, with 0
    // for an empty slot. Rows of the three wheels are mixed so that a reader must select them by
    // code, and the third row has a zero in the middle, which must not end the card early.
    std::vector<Quina2Row> rows = {
        {9, {1, 2, 3, 4, 5}},
        {109, {1, 2, 3, 4, 5, 6, 7, 9}},
        {9, {9, 8, 7, 0, 6, 5}},
        {209, {2, 4, 6, 8, 9}},
        {9, {3, 1, 2, 0, 4, 5, 0, 0, 0}},
    };
    // Each pair gives a number of cards and the numbers on each card. The terno wheel of 9 has
    // three rows above and gets nine more, making 12; quadra gets 1 + 4 = 5 and quina 1 + 4 + 3 =
    // 8. Changing a pair changes the counts and prices expected below.
    padQuina2Wheel(rows, 9, {{9, 5}});
    padQuina2Wheel(rows, 109, {{4, 7}});
    padQuina2Wheel(rows, 209, {{4, 8}, {3, 5}});
    padQuina2Wheel(rows, 10, {{10, 5}, {4, 6}});
    padQuina2Wheel(rows, 25, {{30, 5}, {100, 6}});
    padQuina2Wheel(rows, 40, {{230, 5}, {119, 8}});
    padQuina2Wheel(rows, 222, {{268, 5}, {493, 8}});
    return rows;
}
// Constant and shared by the tests, so a test that damages rows has to work on a copy.
const std::vector<Quina2Row> SmallTable = smallTable();

// Adds the small table to the fixture that collects notices. Tests that open the window through
// the chooser or need a damaged table do not use open() and write the table themselves.
class Quina2Wheel : public NoticedWheelFixture {
  protected:
    Form46& open(const std::vector<Quina2Row>& rows = SmallTable) {
        // The table is written before the files are opened.
        put("bolquin2.dat", quina2TableBytes(rows));
        openFiles();
        return openWindow<Form46>();
    }
};

// The status line writes the counts without spaces between them, unlike the refusal notice further
// down. Only terno goes beyond 24 picks, with 25, 26, 30, 35 and 40.
const char* const TernoCounts =
    "O seu Zelvora combina terno garantido com "
    "09,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,30,35 e 40 dezenas.";
const char* const QuadraCounts =
    "O seu Zelvora combina quadra garantida com 09,10,11,12,13,14,15,16,17,18,19,20,21,22,23 e "
    "24 dezenas.";
const char* const QuinaCounts =
    "O seu Zelvora combina quina garantida com 09,10,11,12,13,14,15,16,17,18,19,20,21,22,23 e "
    "24 dezenas.";

TEST_F(Quina2Wheel, OpensWithItsDesignAndCentred) {
    // A leftover count in the shared state, which opening the window must reset to 0.
    core::common().SelCount = 7;
    Form46& w = open();
    EXPECT_EQ(core::common().SelCount, 0);
    EXPECT_EQ(w.caption(), "Combinações para a Quina #2");
    // Until something is ticked or chosen, the panel keeps its design text instead of the list of
    // counts.
    EXPECT_EQ(w.SSPanel1.caption(), generators::WheelStatusDesignText);
    EXPECT_EQ(w.Check1.count(), 80);
    EXPECT_EQ(w.Option1.count(), 3);
    EXPECT_TRUE(w.Option1[0].value());
    EXPECT_EQ(w.Option1[0].caption(), "Terno garantido se feitos 3 pontos");
    EXPECT_EQ(w.Option1[1].caption(), "Quadra garantida se feitos 4 pontos");
    EXPECT_EQ(w.Option1[2].caption(), "Quina garantida se feitos 5 pontos");
    EXPECT_EQ(w.left(), (12000 - w.width()) / 2);
    EXPECT_EQ(w.top(), (9000 - w.height()) / 2);
}

// The guarantee is the index in Option1, and the line is the complete caption. The name becomes
// part of the test's name, so it must be unique and made of letters and digits.
struct StatusCase {
    const char* name;
    int guarantee;
    int picks;
    const char* line;
};

class Quina2Status : public Quina2Wheel, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(Quina2Status, TellsTheCardsAndThePriceOrTheCountsItCombines) {
    const StatusCase& c = GetParam();
    Form46& w = open();
    w.Option1[c.guarantee].userClick();
    // Ticking passes through the smaller counts on the way, so the caption compared is the one
    // left by the last tick.
    tick(w, range(1, c.picks));
    EXPECT_EQ(w.SSPanel1.caption(), c.line);
}

// The prices follow from the padding when cards of 5, 6, 7 and 8 numbers cost 0,25, 0,50, 1,00 and
// 2,00. Terno of 10 is 10 x 0,25 + 4 x 0,50 = 4,50 on 14 cards, and quina of 22 is 268 x 0,25 +
// 493 x 2,00 = 1.053,00 on 761 cards. Terno of 11 is an offered count, but the small table has no
// rows for it, so the line falls back to the counts instead of announcing zero cards.
INSTANTIATE_TEST_SUITE_P(
    Lines, Quina2Status,
    ::testing::Values(
        StatusCase{"TernoOf9", 0, 9,
                   "09 dezena(s) marcadas (terno garantido). Possibilidade de 00012 volantes. O "
                   "valor do jogo é de R$ 3,00"},
        StatusCase{"TernoOf10HasCents", 0, 10,
                   "10 dezena(s) marcadas (terno garantido). Possibilidade de 00014 volantes. O "
                   "valor do jogo é de R$ 4,50"},
        StatusCase{"TernoOf40", 0, 40,
                   "40 dezena(s) marcadas (terno garantido). Possibilidade de 00349 volantes. O "
                   "valor do jogo é de R$ 295,50"},
        StatusCase{"TernoOf8", 0, 8, TernoCounts}, StatusCase{"TernoOf27", 0, 27, TernoCounts},
        StatusCase{"TernoOf11WithoutRows", 0, 11, TernoCounts},
        StatusCase{"QuadraOf9", 1, 9,
                   "09 dezena(s) marcadas (quadra garantida). Possibilidade de 00005 volantes. O "
                   "valor do jogo é de R$ 6,00"},
        StatusCase{"QuadraOf25", 1, 25, QuadraCounts},
        StatusCase{"QuinaOf9", 2, 9,
                   "09 dezena(s) marcadas (quina garantida). Possibilidade de 00008 volantes. O "
                   "valor do jogo é de R$ 9,00"},
        StatusCase{"QuinaOf22HasThousands", 2, 22,
                   "22 dezena(s) marcadas (quina garantida). Possibilidade de 00761 volantes. O "
                   "valor do jogo é de R$ 1.053,00"},
        StatusCase{"QuinaOf40", 2, 40, QuinaCounts}),
    [](const auto& info) { return info.param.name; });

TEST_F(Quina2Wheel, StatusFollowsTheGuaranteeAndTheTicksWithoutTouchingTheList) {
    Form46& w = open();
    tick(w, range(1, 9));
    w.Command4.userClick();
    const auto cards = lines(w.List1);
    ASSERT_EQ(cards.size(), 12u);

    // Adds to the nine ticks already there, making 25 picks: a count that terno offers and quadra
    // does not.
    tick(w, range(10, 25));
    w.Option1[1].userClick();
    EXPECT_EQ(w.SSPanel1.caption(), QuadraCounts);
    w.Option1[0].userClick();
    // 30 cards of five and 100 of six: 130 cards for 7,50 + 50,00.
    const std::string of25 =
        "25 dezena(s) marcadas (terno garantido). Possibilidade de 00130 volantes. O valor do "
        "jogo é de R$ 57,50";
    EXPECT_EQ(w.SSPanel1.caption(), of25);
    // Box 24 is number 25, as the boxes count from 0. Taking it off and putting it back must bring
    // back the same line, so the count has to go down as well as up.
    w.Check1[24].userClick();
    w.Check1[24].userClick();
    EXPECT_EQ(w.SSPanel1.caption(), of25);
    w.Command3.userClick();  // "Limpar Tudo"
    EXPECT_EQ(core::common().SelCount, 0);
    EXPECT_EQ(w.SSPanel1.caption(), TernoCounts);
    // The list still holds the 12 cards of the first nine picks: ticking, changing the guarantee
    // and clearing leave it alone until the next Gerar.
    EXPECT_EQ(lines(w.List1), cards);
}

TEST_F(Quina2Wheel, GerarListsTheWheelsRowsInFileOrderSkippingEmptySlots) {
    Form46& w = open();
    // Ticked out of order on purpose: position 1 stands for the lowest pick, 04, and position 9
    // for the highest, 80. The row 9 8 7 0 6 5 therefore gives 80 71 65 52 46, with the zero
    // skipped and the numbers left in the row's order.
    tick(w, {80, 4, 17, 23, 31, 46, 52, 65, 71});  // picks 04 17 23 31 46 52 65 71 80
    w.Command4.userClick();
    const auto listed = lines(w.List1);
    // Three lines must exist before the range below is built from them.
    ASSERT_EQ(listed.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(listed.begin(), listed.begin() + 3),
              (std::vector<std::string>{"00001 - 04 17 23 31 46", "00002 - 80 71 65 52 46",
                                        "00003 - 23 04 17 31 46"}));
    EXPECT_TRUE(w.List1.selected(0));
    EXPECT_EQ(w.mousePointer(), ui::MousePointer::Arrow);

    w.Option1[1].userClick();  // only the rows of code 109
    w.Command4.userClick();
    ASSERT_EQ(w.List1.listCount(), 5);
    // The row has positions 1 to 7 and 9, so the eighth pick, 71, is missing from the card.
    // Numbering starts again at 00001 for each new list.
    EXPECT_EQ(w.List1.list(0), "00001 - 04 17 23 31 46 52 65 80");
    w.Option1[2].userClick();
    w.Command4.userClick();
    ASSERT_EQ(w.List1.listCount(), 8);
    EXPECT_EQ(w.List1.list(0), "00001 - 17 31 52 71 80");
    EXPECT_TRUE(notices.empty());
}

struct RefusalCase {
    const char* name;
    int guarantee;
    int picks;
    const char* notice;  // none when null
};

class Quina2Refusal : public Quina2Wheel, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Quina2Refusal, EmptiesTheListAndTellsTheCountsItCombines) {
    const RefusalCase& c = GetParam();
    Form46& w = open();
    // Fills the list first, so that the refusal can be seen to empty it.
    tick(w, range(1, 9));
    w.Command4.userClick();
    ASSERT_EQ(w.List1.listCount(), 12);

    w.Option1[c.guarantee].userClick();
    // With 0 picks nothing stays ticked, which is the TernoNone case.
    tickOnly(w, 1, c.picks);
    w.Command4.userClick();
    EXPECT_EQ(w.List1.listCount(), 0);
    std::vector<Notice> expected;
    if (c.notice) expected.push_back({"Erro", c.notice});
    EXPECT_EQ(notices, expected);
    // The pointer must be back to the arrow on the refused path too, not just after a list was
    // made.
    EXPECT_EQ(w.mousePointer(), ui::MousePointer::Arrow);
}

const char* const TernoRefusal =
    "O seu Zelvora só combina terno garantido com 09, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, "
    "21, 22, 23, 24, 25, 26, 30, 35 e 40 dezenas.";

// The last case differs in kind: 11 is a count terno offers, so the notice blames the table, not
// the number of picks. The status line does not make this difference and shows the counts in both
// situations.
INSTANTIATE_TEST_SUITE_P(
    Counts, Quina2Refusal,
    ::testing::Values(
        RefusalCase{"TernoOf8", 0, 8, TernoRefusal}, RefusalCase{"TernoOf27", 0, 27, TernoRefusal},
        RefusalCase{"TernoNone", 0, 0, TernoRefusal},
        RefusalCase{"QuadraOf25", 1, 25,
                    "O seu Zelvora só combina quadra garantida com 09, 10, 11, 12, 13, 14, 15, "
                    "16, 17, 18, 19, 20, 21, 22, 23 e 24 dezenas."},
        RefusalCase{"QuinaOf30", 2, 30,
                    "O seu Zelvora só combina quina garantida com 09, 10, 11, 12, 13, 14, 15, "
                    "16, 17, 18, 19, 20, 21, 22, 23 e 24 dezenas."},
        RefusalCase{"OfferedCountWithoutTheWheel", 0, 11,
                    "A tabela de combinações \"bolquin2.dat\" está ausente ou danificada. "
                    "Nenhum cartão foi gerado."}),
    [](const auto& info) { return info.param.name; });

TEST_F(Quina2Wheel, ListCommandsCheckAsQuinaAndSaveAsCallerFive) {
    Form46& w = open();
    w.Command6.userClick();  // "&Gravar" on an empty list, no group saved
    // Both notices come from the one click: the empty list is reported first, then the lack of a
    // saved group.
    EXPECT_EQ(notices,
              (std::vector<Notice>{
                  {"Erro", "Não há nenhum jogo para ser gravado."},
                  {"Nenhum jogo encontra-se gravado",
                   "Certifique-se de que há pelo menos um jogo gravado na opção \"Jogos\""}}));
    w.Command9.userClick();
    // The values are read from the shared state, where the window leaves its caller number and
    // game.
    EXPECT_EQ(core::common().FilterCaller, 5);
    EXPECT_EQ(core::common().FilterGame, 2);

    // With picks 71 to 79, position p is number 70 + p. The third row, 3 1 2 0 4 5, thus becomes
    // 73 71 72 74 75, the text expected in the checking window without the card's running number.
    tick(w, range(71, 79));
    w.Command4.userClick();
    w.List1.userSelect(2);
    host.whenShown<checking::Form23>([](checking::Form23& f) {
        EXPECT_TRUE(f.Option1[2].value());
        EXPECT_TRUE(f.Option2[1].value());
        EXPECT_EQ(f.Text1.text(), "73 71 72 74 75");
        f.userClose();
    });
    w.Command5.userClick();
    // Shows that the checking window really opened; otherwise its script, with the expectations
    // inside, would be left waiting unnoticed.
    EXPECT_EQ(host.pendingScripts(), 0);
}

TEST_F(Quina2Wheel, ReportPrintsThreeBetsARow) {
    Form46& w = open();
    tick(w, range(1, 9));
    w.Command4.userClick();
    const std::vector<std::string> printed = printReport(w.Command7);
    EXPECT_EQ(core::common().PrintCaller, 6);
    // The title is searched for, so whatever is printed above it does not matter; the lines after
    // it are checked by their distance from it.
    auto at =
        std::find(printed.begin(), printed.end(),
                  "  Combinações Para a Quina / Terno garantido se feitos 3 pontos (09 dezenas)");
    ASSERT_NE(at, printed.end());
    // The title and the four lines after it must exist, since at[4] is read below.
    ASSERT_GE(printed.end() - at, 5);
    EXPECT_EQ(at[1], "     Dezenas Escolhidas: 01 02 03 04 05 06 07 08 09");
    EXPECT_EQ(at[2], "          Qtd. Volantes: 00012");
    // Three cards to a row, six spaces apart, each with its running number as in the list.
    EXPECT_EQ(at[4],
              "     " + w.List1.list(0) + "      " + w.List1.list(1) + "      " + w.List1.list(2));

    // Another guarantee and more picks since: the list is printed as it was made.
    w.Option1[1].userClick();
    tick(w, {10});
    // The whole report is compared, so the title must still say terno and 09 dezenas, and the
    // picks must not include 10.
    EXPECT_EQ(printReport(w.Command7), printed);
}

TEST_F(Quina2Wheel, HelpTellsThePriceOfTheLargestWheelsAndOpensThePriceTable) {
    Form46& w = open();
    host.whenShown<Form47>([](Form47& h) {
        EXPECT_EQ(h.caption(), "Ajuda sobre as combinações para a Quina #2");
        EXPECT_EQ(h.top(), (9000 - h.height()) / 2);
        EXPECT_EQ(h.Label1[2].caption(), "Quina garantida se feitos 5 pontos");
        // The terno price equals the status line's for 40 picks. The small table has no wheels of
        // 24 picks, yet the help names their prices too, so these texts do not depend on the rows
        // loaded. The double space before the last word is part of the text.
        EXPECT_EQ(h.Label2[0].caption(),
                  "Com esta modalidade de jogo você aposta em até 40 dezenas (R$ 295,50) e tem a "
                  "certeza de ser contemplado com o terno (pelo menos 1) se acertar 3 (três) dos 5 "
                  "números  sorteados.");
        EXPECT_EQ(
            h.Label2[1].caption(),
            "Com esta modalidade de jogo você aposta em até 24 dezenas (R$ 330,00) e tem a "
            "certeza de ser contemplado com a quadra (pelo menos 1) se acertar 4 (quatro) dos "
            "5 números  sorteados.");
        EXPECT_EQ(h.Label2[2].caption(),
                  "Com esta modalidade de jogo você aposta em até 24 dezenas (R$ 1.522,00) e tem a "
                  "certeza de ser contemplado com a quina se acertar os 5 (cinco) números  "
                  "sorteados.");
        EXPECT_EQ(h.Label3.caption(), "Tabela de Preços");
        // The double click on the embedded object opens the price table as a text document, which
        // the host records for the check after the window has closed.
        h.OLE1.userDblClick();
        h.Command1.userClick();
    });
    w.Command8.userClick();
    EXPECT_EQ(host.textDocuments(), std::vector<std::string>{"tabelaquina2.txt"});
}

TEST_F(Quina2Wheel, ChooserOpensAFreshWindowEveryTime) {
    // Written here and not through open(), which would also open a window outside the chooser.
    put("bolquin2.dat", quina2TableBytes(SmallTable));
    openFiles();
    std::vector<int> listed;
    // Notes the length of the list before and after generating. A first value other than 0 would
    // mean that cards of the earlier window were still there.
    auto use = [&](Form46& w) {
        listed.push_back(w.List1.listCount());
        tick(w, range(1, 9));
        w.Command4.userClick();
        listed.push_back(w.List1.listCount());
        w.userKeyPress(27);
    };
    // One script serves one opening, so the same script is queued twice for the two clicks.
    host.whenShown<generators::Form46>(use);
    host.whenShown<generators::Form46>(use);
    host.whenShown<generators::Form45>([](generators::Form45& f) {
        f.Command3.userClick();
        f.Command3.userClick();
        f.userKeyPress(27);
    });
    generators::ChooseWheel();
    EXPECT_EQ(listed, (std::vector<int>{0, 12, 0, 12}));
    EXPECT_EQ(host.modalLog(), (std::vector<std::string>{"Form45", "Form46", "Form46"}));
}

// A damaged row, a wheel cut short or dearer than its price, or no table at all: the status line
// names no price and Gerar lists no card, with one notice naming the table.
TEST_F(Quina2Wheel, ADamagedShortOrMissingTableListsNoCardAndSaysSo) {
    // Each damage hits the terno wheel of 9 alone. In the row 9 8 7 0 6 5, a first position of 10
    // exceeds the nine picks, a second of 9 repeats the first, and a first of 0 leaves four
    // numbers. Erasing the first row leaves 11 cards of 12. A sixth number on the first card keeps
    // the count at 12 but raises the price from 3,00 to 3,25.
    struct Case {
        const char* name;
        std::function<void(std::vector<Quina2Row>&)> damage;  // null: no table
    } cases[] = {
        {"a position beyond the picks", [](std::vector<Quina2Row>& r) { r[2].positions[0] = 10; }},
        {"a position twice", [](std::vector<Quina2Row>& r) { r[2].positions[1] = 9; }},
        {"a card of four numbers", [](std::vector<Quina2Row>& r) { r[2].positions[0] = 0; }},
        {"cut short", [](std::vector<Quina2Row>& r) { r.erase(r.begin()); }},
        {"a dearer card", [](std::vector<Quina2Row>& r) { r[0].positions.push_back(6); }},
        {"missing", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        // Each case starts again from the intact table, so damages do not add up.
        putTable<Quina2Row>("bolquin2.dat", SmallTable, c.damage, quina2TableBytes);
        Form46& w = openWindow<Form46>();
        w.Option1[1].userClick();
        tick(w, range(1, 9));
        w.Command4.userClick();  // the quadra wheel: an earlier list
        // The quadra rows are intact in the damaged tables, so that wheel still lists its five
        // cards: one bad wheel does not condemn the whole table. Without a table there is nothing
        // to list.
        ASSERT_EQ(w.List1.listCount(), c.damage ? 5 : 0);
        w.Option1[0].userClick();
        EXPECT_EQ(w.SSPanel1.caption(), TernoCounts);
        // Drops the notice that the missing table already caused at the first Gerar, so that
        // exactly one is expected from the next click.
        notices.clear();
        w.Command4.userClick();
        EXPECT_EQ(notices, (std::vector<Notice>{{"Erro", damagedTableText("bolquin2.dat")}}));
        EXPECT_EQ(w.List1.listCount(), 0);
        // When the table is missing, neither opening the window nor Gerar may create the file.
        EXPECT_EQ(has("bolquin2.dat"), c.damage != nullptr);
        // Discards the window and closes the files, so that the next case can write its table and
        // start with a new window.
        ui::app().reset();
        core::files().closeAll();
    }
}

// The shipped table: for every guarantee and pick count with a wheel the status line
// announces as many cards as Gerar lists.
TEST_F(Quina2Wheel, ShippedTableGivesTheCardsTheStatusLineAnnounces) {
    const auto shipped = shippedTable("bolquin2.dat");
    if (!shipped) GTEST_SKIP() << "no shipped wheel table";
    copyIn(*shipped, "bolquin2.dat");
    openFiles();
    Form46& w = ui::app().form<Form46>();
    w.show();
    const std::string marker = "Possibilidade de ";
    for (int g = 0; g < 3; ++g) {
        w.Option1[g].userClick();
        // Clears the ticks of the previous guarantee, so that the count starts again from 0.
        w.Command3.userClick();
        std::vector<int> picks;  // the even numbers
        for (int n = 1; n <= 40; ++n) {
            // The nth pick is the number 2n, held by box 2n - 1, up to 80 for 40 picks. Since
            // picks and positions differ, a card listing bare positions would fail the guarantee
            // check.
            picks.push_back(2 * n);
            w.Check1[2 * n - 1].userClick();
            // Comes after the tick, because the picks add up from one count to the next even where
            // no wheel is offered.
            if (!generators::quina2Offers(g, n)) continue;
            const std::string status = w.SSPanel1.caption();
            const size_t at = status.find(marker);
            ASSERT_NE(at, std::string::npos) << g << " " << n << ": " << status;
            // The five digits after the marker carry leading zeros; 00012 reads as 12.
            const int announced = std::stoi(status.substr(at + marker.size(), 5));
            w.Command4.userClick();
            EXPECT_GT(announced, 0) << g << " " << n;
            EXPECT_EQ(w.List1.listCount(), announced) << g << " " << n;
            // Every 3, 4 or 5 numbers drawn among the picks lie together on a card.
            EXPECT_EQ(drawsMissingTheGuarantee(w.List1, picks, g + 3, g + 3), 0) << g << " " << n;
        }
    }
    EXPECT_TRUE(notices.empty());
}

}  // namespace
}  // namespace gentest
