// The Trinca wheel window: the picks in click order, the cards of the table built from them,
// the multiplier's further orders, the refusals, the list commands, the report, the help
// window and the shipped table.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "WheelTables.h"
#include "checking/Form23.h"
#include "core/Format.h"
#include "dialogs/Form27.h"
#include "generators/Form45.h"
#include "generators/Form48.h"
#include "generators/Form49.h"
#include "printing/Form39.h"

namespace gentest {
namespace {

using generators::Form48;
using generators::Form49;

// The whole wheels of the first two kinds for 4 picks (3 and 4 cards, as the program ships
// them), among rows of other kinds and pick counts.
const std::vector<TrincaRow> SmallTable = {
    {1, 4, {1, 2, 3}}, {0, 4, {1, 2, 3}}, {0, 5, {1, 2, 3}}, {1, 4, {1, 2, 4}},
    {0, 4, {3, 1, 4}}, {2, 4, {4, 4, 1}}, {1, 4, {1, 3, 4}}, {0, 4, {4, 2, 3}},
    {1, 4, {2, 3, 4}},
};

// Drives the window the way a user would: a test writes a wheel table, opens the files, ticks
// numbers and reads the lines of List1 back. Numbers are ticked through Check1, whose index is the
// number less one.
class TrincaWheel : public NoticedWheelFixture {
  protected:
    // The table is written before the files are opened, so the window works from exactly these
    // rows. A test that passes its own rows must do so here, before anything is generated.
    Form48& open(const std::vector<TrincaRow>& rows = SmallTable) {
        put("boltrin.dat", trincaTableBytes(rows));
        openFiles();
        return openWindow<Form48>();
    }
    // Ticks the numbers in this order, generates with the multiplier and returns the lines.
    std::vector<std::string> generate(Form48& w, const std::vector<int>& numbers, int multiplier) {
        // A click on a ticked number takes it out again, so everything is cleared first. Without
        // this a second call in the same test would mix its picks with those of the first.
        w.Command3.userClick();
        tick(w, numbers);
        // The list of multipliers starts at 1 while its index starts at 0, so multiplier 3 is
        // index 2.
        w.Combo1.userSelect(multiplier - 1);
        w.Command4.userClick();
        return lines(w.List1);
    }
};

TEST_F(TrincaWheel, OpensWithNoPicksTheFirstKindAndMultiplierOne) {
    // Both values are left over from an earlier use on purpose: opening the window must empty the
    // picks but leave the count alone.
    core::common().TrincaPicks = "05 ";
    core::common().SelCount = 9;
    Form48& w = open();
    EXPECT_EQ(core::common().TrincaPicks, "");
    EXPECT_EQ(core::common().SelCount, 9);  // only Gerar sets it here
    EXPECT_EQ(w.caption(), "Combinações para a Trinca");
    EXPECT_EQ(w.Check1.count(), 25);
    EXPECT_EQ(w.Check1[24].caption(), "25");
    const char* kinds[] = {
        "Fecha Duplo (sem repetição de dezenas)", "Fecha Terno (sem repetição de dezenas)",
        "Fecha Duplo (com repetição de dezenas)", "Fecha Terno (com repetição de dezenas)"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w.Option1[i].caption(), kinds[i]);
    EXPECT_TRUE(w.Option1[0].value());
    EXPECT_EQ(w.Label3.caption(), "Multiplicador:");
    ASSERT_EQ(w.Combo1.listCount(), 6);
    EXPECT_EQ(w.Combo1.list(5), "6");
    EXPECT_EQ(w.Combo1.text(), "1");
    EXPECT_FALSE(w.List2.visible());
    // The window is centred in an area of 12000 by 9000.
    EXPECT_EQ(w.left(), (12000 - w.width()) / 2);
    EXPECT_EQ(w.top(), (9000 - w.height()) / 2);

    // The status line never changes and the logo stands still.
    tick(w, {1, 2, 3, 4});
    w.Option1[2].userClick();
    w.Command4.userClick();
    EXPECT_EQ(w.SSPanel1.caption(), generators::WheelStatusDesignText);
    // Checked after a change of kind and a generation, the two actions most likely to touch the
    // status text.
    host.advance(900);
    EXPECT_TRUE(w.Picture1.visible());
    EXPECT_FALSE(w.Picture2.visible());
}

TEST_F(TrincaWheel, PicksKeepTheOrderInWhichTheyWereTicked) {
    Form48& w = open();
    // A reference, so each check below sees the picks as they stand after the latest click. Each
    // pick takes two digits and a space, the last one included.
    std::string& picks = core::common().TrincaPicks;
    tick(w, {7, 21, 3, 15});
    EXPECT_EQ(picks, "07 21 03 15 ");
    // Index 20 is number 21. It is cut out of the middle and the picks around it keep their order.
    w.Check1[20].userClick();
    EXPECT_EQ(picks, "07 03 15 ");
    w.Check1[6].userClick();
    EXPECT_EQ(picks, "03 15 ");
    // The number typed and confirmed with Enter (key 13) goes to the end, although 7 had been the
    // very first pick. An unticked number does not get its old place back.
    w.Text4.userType("7");
    w.userKeyPress(13);
    EXPECT_EQ(picks, "03 15 07 ");
    w.Check1[6].userClick();
    EXPECT_EQ(picks, "03 15 ");
    w.Check1[14].userClick();
    w.Check1[2].userClick();
    EXPECT_EQ(picks, "");

    // Inverting has no click order to follow, so the 23 numbers other than 2 and 5 come out
    // ascending, whatever the order of the two ticked here.
    tick(w, {5, 2});
    w.Command2.userClick();  // "Inverter Seleção"
    std::string expected;
    for (int n = 1; n <= 25; ++n)
        if (n != 2 && n != 5) expected += core::ZeroPad(std::to_string(n), 2) + " ";
    EXPECT_EQ(picks, expected);
    w.Command3.userClick();  // "Limpar Tudo"
    EXPECT_EQ(picks, "");
}

TEST_F(TrincaWheel, CardsTakeThePicksInClickOrderAtTheRowsPositions) {
    Form48& w = open();
    // A row holds positions counted from 1, not numbers. With the picks 10 02 07 25, the row 3 1 4
    // gives 07 10 25 and the row 4 2 3 gives 25 02 07. Three of the nine rows in the table are of
    // this kind and pick count, so three cards are listed, in table order.
    EXPECT_EQ(generate(w, {10, 2, 7, 25}, 1),
              (std::vector<std::string>{"00001 - 10 02 07", "00002 - 07 10 25",
                                        "00003 - 25 02 07"}));
    EXPECT_EQ(core::common().SelCount, 4);
    EXPECT_TRUE(w.List1.selected(0));
    EXPECT_EQ(w.mousePointer(), ui::MousePointer::Arrow);
    // The same four numbers ticked the other way round: the row 3 1 4 now gives 02 25 10. Sorting
    // the picks before the cards are built would make both lists alike and fail here.
    EXPECT_EQ(generate(w, {25, 7, 2, 10}, 1),
              (std::vector<std::string>{"00001 - 25 07 02", "00002 - 02 25 10",
                                        "00003 - 10 07 02"}));
    // Another kind.
    w.Option1[1].userClick();
    // With the picks 1 to 4 ticked in order, each number equals its position, so the cards read
    // like the rows of the second kind.
    EXPECT_EQ(generate(w, {1, 2, 3, 4}, 1),
              (std::vector<std::string>{"00001 - 01 02 03", "00002 - 01 02 04", "00003 - 01 03 04",
                                        "00004 - 02 03 04"}));
    EXPECT_TRUE(notices.empty());
}

// The parameter is the multiplier. Three different numbers have 3 x 2 x 1 = 6 orders, which is
// also the highest multiplier offered.
class TrincaMultiplier : public TrincaWheel, public ::testing::WithParamInterface<int> {};

TEST_P(TrincaMultiplier, EachCardIsFollowedByItsOtherOrders) {
    const int k = GetParam();
    Form48& w = open({{0, 4, {1, 2, 3}}, {0, 4, {1, 4, 2}}, {0, 4, {2, 3, 4}}});
    // The sequence is fixed. For a card a b c it runs a b c, c a b, b a c, a c b, c b a, b c a.
    // The other two lists apply it to their own rows, and multiplier k takes the first k of it.
    const std::vector<std::string> firstOrders = {"01 02 03", "03 01 02", "02 01 03",
                                                  "01 03 02", "03 02 01", "02 03 01"};
    const std::vector<std::string> secondOrders = {"01 04 02", "02 01 04", "04 01 02",
                                                   "01 02 04", "02 04 01", "04 02 01"};
    const std::vector<std::string> thirdOrders = {"02 03 04", "04 02 03", "03 02 04",
                                                  "02 04 03", "04 03 02", "03 04 02"};
    std::vector<std::string> expected;
    // The orders of one card stay together before the next card begins, and the numbering runs on
    // across cards. With multiplier 2 the second card starts at 00003.
    for (const auto* orders : {&firstOrders, &secondOrders, &thirdOrders})
        for (int i = 0; i < k; ++i)
            expected.push_back(core::ZeroPad(std::to_string(expected.size() + 1), 5) + " - " +
                               (*orders)[i]);
    EXPECT_EQ(generate(w, {1, 2, 3, 4}, k), expected);
}

// The end of the range is left out, so 7 gives the multipliers 1 to 6.
INSTANTIATE_TEST_SUITE_P(OneToSix, TrincaMultiplier, ::testing::Range(1, 7));

TEST_F(TrincaWheel, CardsThatRepeatANumberListEachOfTheirOrdersOnce) {
    // The two cards first, then the rest of the wheel's 7.
    Form48& w = open({{2, 4, {1, 1, 2}}, {2, 4, {3, 3, 3}}, {2, 4, {1, 2, 3}}, {2, 4, {1, 2, 4}},
                      {2, 4, {1, 3, 4}}, {2, 4, {2, 3, 4}}, {2, 4, {4, 4, 4}}});
    w.Option1[2].userClick();
    struct Case {
        int multiplier;
        std::vector<std::string> lines;
    };
    // The row 1 1 2 on the picks 04 08 01 12 gives 04 04 08, then 08 04 04. The third order in the
    // sequence is 04 04 08 again and is passed over, so multiplier 3 still reaches 04 08 04. A
    // repeat does not use up the multiplier. Multiplier 6 adds nothing more, and 01 01 01 has a
    // single order.
    const Case cases[] = {
        {1, {"00001 - 04 04 08", "00002 - 01 01 01"}},
        {2, {"00001 - 04 04 08", "00002 - 08 04 04", "00003 - 01 01 01"}},
        {3, {"00001 - 04 04 08", "00002 - 08 04 04", "00003 - 04 08 04", "00004 - 01 01 01"}},
        {6, {"00001 - 04 04 08", "00002 - 08 04 04", "00003 - 04 08 04", "00004 - 01 01 01"}},
    };
    for (const Case& c : cases) {
        const auto listed = generate(w, {4, 8, 1, 12}, c.multiplier);
        // Must stop the test when the list is too short, since the next statement takes an
        // iterator that many lines in. Just the head is compared, because the remaining cards of
        // the wheel follow it.
        ASSERT_GE(listed.size(), c.lines.size());
        EXPECT_EQ(std::vector<std::string>(listed.begin(), listed.begin() + c.lines.size()),
                  c.lines)
            << c.multiplier;
    }
}

TEST_F(TrincaWheel, FewerThanFourPicksEmptyTheListWithANotice) {
    Form48& w = open();
    // Fills the list first, so that the empty result below shows the old cards being removed
    // rather than never made.
    ASSERT_EQ(generate(w, {1, 2, 3, 4}, 1).size(), 3u);
    EXPECT_EQ(generate(w, {1, 2, 3}, 1), std::vector<std::string>{});
    EXPECT_EQ(generate(w, {}, 1), std::vector<std::string>{});
    EXPECT_EQ(notices, (std::vector<Notice>{{"Erro", "Favor selecionar 4 dezenas ou mais."},
                                            {"Erro", "Favor selecionar 4 dezenas ou mais."}}));
    // The count follows the last attempt, made with no pick at all.
    EXPECT_EQ(core::common().SelCount, 0);
    EXPECT_EQ(w.mousePointer(), ui::MousePointer::Arrow);
}

TEST_F(TrincaWheel, ListCommandsCheckAsTrincaWithTwoHits) {
    Form48& w = open();
    w.Command5.userClick();
    EXPECT_EQ(
        notices,
        (std::vector<Notice>{{"Erro na Correção", "Não há nenhum jogo para ser conferido."}}));
    // The filter is pressed on an empty list, yet it still records the caller and the game.
    w.Command9.userClick();
    EXPECT_EQ(core::common().FilterCaller, 6);
    EXPECT_EQ(core::common().FilterGame, 3);

    // Multiplier 2 puts 07 10 02 on the second line, a reordering of the card 10 02 07. The check
    // must therefore receive the line as listed, not the card it came from.
    generate(w, {10, 2, 7, 25}, 2);
    host.whenShown<checking::Form23>([](checking::Form23& f) {
        EXPECT_TRUE(f.Option1[3].value());
        EXPECT_TRUE(f.Option2[1].value());
        EXPECT_EQ(f.Text1.text(), "07 10 02");
        f.userClose();
    });
    w.List1.userDblClick(1);
    // The expectations inside the script run when the check window appears. This proves that it
    // did.
    EXPECT_EQ(host.pendingScripts(), 0);
}

TEST_F(TrincaWheel, ReportOffersNoMatrixSlipsAndPrintsFiveBetsARow) {
    Form48& w = open();
    generate(w, {10, 2, 7, 25}, 3);  // 9 lines
    // Starts as true, so the test also fails if the print window never opens.
    bool matrixOffered = true;
    host.whenShown<printing::Form39>([&](printing::Form39& f) {
        matrixOffered = f.Option1[1].visible();
        f.Option1[0].userClick();
        f.Command1.userClick();
    });
    // Printing brings up a second dialog, so its script has to be waiting before the report button
    // is clicked.
    host.whenShown<dialogs::Form27>([](dialogs::Form27& f) { f.Command1.userClick(); });
    w.Command7.userClick();
    EXPECT_FALSE(matrixOffered);
    EXPECT_EQ(core::common().PrintCaller, 7);
    const auto printed = host.recordingPrinter().lastDocumentLines();
    auto at = std::find(
        printed.begin(), printed.end(),
        "  Combinações Para a Trinca / Fecha Duplo (sem repetição de dezenas) (04 dezenas)");
    // Both checks must stop the test, because the lines are then read by index up to at[5].
    ASSERT_NE(at, printed.end());
    ASSERT_GE(printed.end() - at, 6);
    EXPECT_EQ(at[1], "     Dezenas Escolhidas: 02 07 10 25");  // ascending, not in click order
    EXPECT_EQ(at[2], "          Qtd. Volantes: 00009");
    // Bets on a row are set four spaces apart. Nine bets make one row of five and one of four.
    std::string row = "     " + w.List1.list(0);
    for (int i = 1; i < 5; ++i) row += "    " + w.List1.list(i);
    EXPECT_EQ(at[4], row);
    std::string last = "     " + w.List1.list(5);
    for (int i = 6; i < 9; ++i) last += "    " + w.List1.list(i);
    EXPECT_EQ(at[5], last);

    // Another kind and another pick since: the list is printed as it was made.
    w.Option1[1].userClick();
    tick(w, {13});
    // The title, the picks and the bets belong to the generation, not to the current state of the
    // controls, so the whole document must come out the same.
    EXPECT_EQ(printReport(w.Command7), printed);
}

TEST_F(TrincaWheel, HelpShowsUnderTheHourglassAndOpensTheManualAndTheTables) {
    Form48& w = open();
    // The script runs while the help is open, the one moment when the hourglass can be seen. The
    // arrow is checked after the help has closed.
    host.whenShown<Form49>([&](Form49& h) {
        EXPECT_EQ(w.mousePointer(), ui::MousePointer::Hourglass);
        EXPECT_EQ(h.caption(), "Ajuda / Combinações para a Trinca");
        EXPECT_EQ(h.left(), (12000 - h.width()) / 2);
        EXPECT_EQ(h.Label1.caption(), "Combinações para a Trinca - Como Utilizar ?");
        EXPECT_EQ(h.Label9.caption(), "Ainda não encontra-se disponível");
        h.OLE1.userDblClick();
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(h.Label5[k].caption(), std::to_string(k + 1));
            h.OLE2[k].userDblClick();
        }
        h.userKeyPress(27);
    });
    w.Command8.userClick();
    EXPECT_EQ(w.mousePointer(), ui::MousePointer::Arrow);
    // The manual comes first, then the six tables in the order of their icons.
    EXPECT_EQ(host.textDocuments(),
              (std::vector<std::string>{"comotrinca.txt", "t1c.txt", "t2c.txt", "t3c.txt",
                                        "t4c.txt", "t5c.txt", "t6c.txt"}));
}

TEST_F(TrincaWheel, ChooserOpensAFreshWindowEveryTime) {
    put("boltrin.dat", trincaTableBytes(SmallTable));
    openFiles();
    std::vector<int> listed;
    // Records the length of the list before and after generating. A zero on the second opening
    // shows that no cards were carried over from the first.
    auto use = [&](Form48& w) {
        listed.push_back(w.List1.listCount());
        tick(w, {3, 1, 2, 4});
        w.Command4.userClick();
        listed.push_back(w.List1.listCount());
        w.userKeyPress(27);
    };
    // One script is queued for each of the two openings made from the chooser below.
    host.whenShown<generators::Form48>(use);
    host.whenShown<generators::Form48>(use);
    host.whenShown<generators::Form45>([](generators::Form45& f) {
        f.Command5.userClick();
        f.Command5.userClick();
        f.userKeyPress(27);
    });
    generators::ChooseWheel();
    EXPECT_EQ(listed, (std::vector<int>{0, 3, 0, 3}));
    EXPECT_EQ(host.modalLog(), (std::vector<std::string>{"Form45", "Form48", "Form48"}));
}

// A damaged row, a wheel cut short or no table at all: no card is listed, with one notice
// naming the table. A kind with repetition may name a position twice; the others may not.
TEST_F(TrincaWheel, ADamagedShortOrMissingTableListsNoCardAndSaysSo) {
    // Row 4 is the wheel's second row, positions 3 1 4. The damages turn it into 3 0 4, 5 1 4 or 3
    // 3 4, and the cut takes away the wheel's first row, leaving two of three. The intact first
    // card must not be listed either.
    struct Case {
        const char* name;
        std::function<void(std::vector<TrincaRow>&)> damage;  // null: no table
    } cases[] = {
        {"a position 0", [](std::vector<TrincaRow>& r) { r[4].positions[1] = 0; }},
        {"a position beyond the picks", [](std::vector<TrincaRow>& r) { r[4].positions[0] = 5; }},
        {"a position twice", [](std::vector<TrincaRow>& r) { r[4].positions[1] = 3; }},
        {"cut short", [](std::vector<TrincaRow>& r) { r.erase(r.begin() + 1); }},
        {"missing", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        putTable<TrincaRow>("boltrin.dat", SmallTable, c.damage, trincaTableBytes);
        Form48& w = openWindow<Form48>();
        EXPECT_EQ(generate(w, {10, 2, 7, 25}, 2), std::vector<std::string>{});
        EXPECT_EQ(notices, (std::vector<Notice>{{"Erro", damagedTableText("boltrin.dat")}}));
        EXPECT_EQ(w.mousePointer(), ui::MousePointer::Arrow);
        // A missing table must stay missing: looking for it may not leave a new file behind.
        EXPECT_EQ(has("boltrin.dat"), c.damage != nullptr);
        // The window and the open files go before the next case, which puts a different table
        // under the same name.
        ui::app().reset();
        core::files().closeAll();
    }
}

// The shipped table: every kind and pick count gives as many cards as the table has rows for
// it, and every card is made of the picks.
TEST_F(TrincaWheel, ShippedTableGivesACardPerRowOfEveryWheel) {
    const auto shipped = shippedTable("boltrin.dat");
    if (!shipped) GTEST_SKIP() << "no shipped wheel table";
    std::ifstream in(*shipped, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Rows counted straight from the file, by kind and pick count, as a measure independent of the
    // window.
    int rows[4][26] = {};
    // A row takes six bytes, the kind first and the pick count second. The bound leaves out an
    // incomplete row at the end.
    for (size_t at = 0; at + 6 <= bytes.size(); at += 6) {
        const int kind = static_cast<uint8_t>(bytes[at]),
                  picks = static_cast<uint8_t>(bytes[at + 1]);
        if (kind < 4 && picks < 26) ++rows[kind][picks];
    }
    copyIn(*shipped, "boltrin.dat");
    openFiles();
    Form48& w = ui::app().form<Form48>();
    w.show();
    for (int kind = 0; kind < 4; ++kind) {
        w.Option1[kind].userClick();
        for (int n = 4; n <= 25; ++n) {
            // Picks the highest n numbers, for 4 picks 22 to 25. A position printed by mistake in
            // place of its pick would be a low number and show up below.
            const auto cards = generate(w, range(26 - n, 25), 1);
            EXPECT_GT(rows[kind][n], 0) << kind << " " << n;
            EXPECT_EQ(static_cast<int>(cards.size()), rows[kind][n]) << kind << " " << n;
            // A line reads like "00001 - 22 23 24", so the three numbers start at characters 8, 11
            // and 14.
            for (const std::string& card : cards)
                for (int k = 0; k < 3; ++k)
                    ASSERT_GE(std::stoi(card.substr(8 + 3 * k, 2)), 26 - n) << card;
            // Without repetition: every two (or three) different picks drawn lie on a card.
            if (kind < 2) {
                // The size tested follows the kind: 0 asks for pairs, 1 for triples.
                EXPECT_EQ(drawsMissingTheGuarantee(w.List1, range(26 - n, 25), kind + 2, kind + 2),
                          0)
                    << kind << " " << n;
            }
        }
    }
    EXPECT_TRUE(notices.empty());
}

}  // namespace
}  // namespace gentest
