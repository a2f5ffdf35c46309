// The chosen-pick window: the grid and its helpers, the status line, the generation with its
// refusals, and the report of its bets.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "checking/Form23.h"
#include "checking/Form29.h"
#include "core/Common.h"
#include "core/Text.h"
#include "filters/Form44.h"
#include "generators/Form30.h"
#include "patterns/Form18.h"
#include "printing/Form39.h"
#include "tests/generators/PicksFixture.h"
#include "ui/RecordingPrinter.h"

namespace {

using generators::Form30;
using pickstest::Notice;

// Title and text are compared whole and in order against the collected notices. A fixed count
// above the bet size brings this one, as with 7 fixed numbers in a bet of 6.
const Notice FixedTooMany{"Quantidade de Dezenas Fixas Inválida",
                          "A quantidade de dezenas fixas não pode ser superior a quantidade de "
                          "dezenas por volante."};
// Comes when the bet count passes the possible number: 7 ticked numbers with all 6 of a bet fixed
// give 7 bets, so asking for 8 is refused.
const Notice TooManyBets{"Quantidade de Volantes Inválida",
                         "A quantidade de palpites escolhida é maior que o número possível."};

// Drops the seven characters of the counter and reads the rest as numbers, so "0001 - 04 08 15"
// gives 4, 8, 15. Reading stops at the first thing that is not a number or at the end, so blanks
// do no harm.
std::vector<int> numbersOf(const std::string& gameLine) {
    std::istringstream in(core::midChars(gameLine, 8));
    std::vector<int> out;
    for (int n; in >> n;) out.push_back(n);
    return out;
}

class Form30Test : public pickstest::PicksFixture {
protected:
    // The data files are opened before the window is created. The reference is good until the
    // window is unloaded, which the tests that loop over several cases do themselves.
    Form30& open() {
        openFiles();
        return openWindow<Form30>();
    }
    // Takes the numbers as printed on the grid. The boxes count from 0, so number 1 is Check1[0]
    // and number 60 is Check1[59].
    static void tick(Form30& f, const std::vector<int>& numbers) {
        for (int n : numbers) f.Check1[n - 1].userClick();
    }
    // Sets the three boxes as a user does, leaving Text3 last so that it keeps its value.
    static void settings(Form30& f, const std::string& k, const std::string& b, const std::string& fixed) {
        // The order matters: leaving Text1 copies its value into Text3. With "6", "330", "5" the
        // fixed count first becomes 6 and is then overwritten by 5; filled earlier, the 5 would be
        // lost.
        f.Text1.userFill(k);
        f.Text2.userFill(b);
        f.Text3.userFill(fixed);
        // Moving the focus away from Text3 makes the window take the new fixed count before a
        // button is clicked.
        f.Text2.userFocus();
    }
};

TEST_F(Form30Test, StatusLineCountsTickedNumbersAndPossibleBets) {
    Form30& f = open();
    EXPECT_EQ(f.SSPanel1.caption(),
              "00 número(s) marcados. Possibilidade de 0000 volante(s) de 06 dezenas com 06 "
              "numero(s) fixo(s).");
    // Ten ticked numbers with all six fixed give C(10,6) = 210 bets.
    tick(f, {1, 5, 9, 13, 22, 31, 40, 47, 52, 60});
    EXPECT_EQ(f.SSPanel1.caption(),
              "10 número(s) marcados. Possibilidade de 0210 volante(s) de 06 dezenas com 06 "
              "numero(s) fixo(s).");
    // The ticked numbers are also kept in the shared state, packed from the first slot in
    // ascending order.
    EXPECT_EQ(std::vector<int16_t>(core::common().MarkedNumbers.begin(),
                                   core::common().MarkedNumbers.begin() + 10),
              (std::vector<int16_t>{1, 5, 9, 13, 22, 31, 40, 47, 52, 60}));
    // Leaving the bet size copies it into the fixed count.
    f.Text1.userFill("7");
    // With 7 numbers per bet and the fixed count following to 7, the count becomes C(10,7) = 120.
    f.Text2.userFocus();
    EXPECT_EQ(f.Text3.text(), "7");
    EXPECT_EQ(f.SSPanel1.caption(),
              "10 número(s) marcados. Possibilidade de 0120 volante(s) de 07 dezenas com 07 "
              "numero(s) fixo(s).");
    // With no fixed number every bet of the game counts.
    f.Text1.userFill("6");
    // Must follow the bet size, whose leaving has just put 6 here. The count is then C(60,6) =
    // 50063860, whatever is ticked, and it shows that the four digits are a least width and not a
    // limit.
    f.Text3.userFill("0");
    f.Text2.userFocus();
    EXPECT_EQ(f.SSPanel1.caption(),
              "10 número(s) marcados. Possibilidade de 50063860 volante(s) de 06 dezenas com 00 "
              "numero(s) fixo(s).");
}

TEST_F(Form30Test, GameChoiceEnablesItsBoxesAndTicksOfHiddenNumbersComeBack) {
    Form30& f = open();
    // Index 60 is number 61, out of reach in the first game, which has 60 numbers.
    EXPECT_FALSE(f.Check1[60].enabled());
    tick(f, {3, 50, 55});
    f.Option1[1].userClick();
    // Number 50 lies beyond the second game, yet its box keeps its tick while disabled. The status
    // line counts enabled boxes only, so of 3, 50 and 55 just the 3 is left.
    EXPECT_FALSE(f.Check1[49].enabled());
    EXPECT_TRUE(f.Check1[49].isChecked());
    EXPECT_EQ(f.SSPanel1.caption().substr(0, 2), "01");
    f.Option1[0].userClick();
    EXPECT_EQ(f.SSPanel1.caption().substr(0, 2), "03");
    // The grid is cleared here so that the 80 counted next come from the mark-all button and not
    // from the earlier ticks.
    f.Command3.userClick();
    f.Option1[2].userClick();
    f.Command2.userClick();
    EXPECT_EQ(f.SSPanel1.caption().substr(0, 2), "80");
    // Cleared while all 80 boxes are enabled. Otherwise the ticks of 61 to 80 would outlive the
    // change of game and the last check, that number 61 is not ticked, would fail.
    f.Command3.userClick();
    f.Option1[0].userClick();
    f.Command2.userClick();
    EXPECT_EQ(f.SSPanel1.caption().substr(0, 2), "60");
    EXPECT_FALSE(f.Check1[60].isChecked());
}

TEST_F(Form30Test, AddNumberBoxTicksTheMatchingEnabledBox) {
    Form30& f = open();
    struct Case {
        std::string typed;
        int ticked;  // the number ticked, 0 for none
    } cases[] = {{"7", 7}, {"07", 7}, {"75", 0}, {"0", 0}, {"", 0}, {"60", 60}};
    // "75" has a box, but a disabled one in the 60-number game, and "0" or an empty text matches
    // none. "07" and "7" reach the same box.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Clears the tick of the case before, since the loop below checks the whole grid.
        f.Command3.userClick();
        f.Text4.userFill(c.typed);
        // 13 is the Enter key. The box is emptied whether or not a number was found.
        f.Text4.userKeyPress(13);
        EXPECT_EQ(f.Text4.text(), "");
        // Looks at all 80 boxes, the disabled ones too. With 0 as the expected number the
        // comparison is false for each n, so no box may be ticked.
        for (int n = 1; n <= 80; ++n) EXPECT_EQ(f.Check1[n - 1].isChecked(), n == c.ticked) << n;
    }
    // The letter is dropped as it is typed and the digit stays.
    f.Text4.userType("1x");
    EXPECT_EQ(f.Text4.text(), "1");
}

TEST_F(Form30Test, FixedNumberExplanationAndItsShortForm) {
    Form30& f = open();
    tick(f, {1, 2, 3, 4, 5, 6, 7});
    // The first label leaves the status line's colour alone; only the move over the third one
    // below brings the red explanation.
    f.Label1[0].userMouseMove(0, 0, 10, 10);
    EXPECT_NE(f.SSPanel1.foreColor(), 0x000000FFu);
    f.Label1[2].userMouseMove(0, 0, 10, 10);
    EXPECT_EQ(f.SSPanel1.foreColor(), 0x000000FFu);
    EXPECT_EQ(f.SSPanel1.caption(), " Indica a quantidade minima de dezenas escolhidas que irá "
                                    "aparecer em cada volante gerado.");
    // Moving onto the frame brings back the colour and the counts, now without the fixed-number
    // part. Seven ticked numbers give C(7,6) = 7 bets.
    f.Frame1.userMouseMove(0, 0, 10, 10);
    EXPECT_EQ(f.SSPanel1.foreColor(), ui::colors::ButtonText);
    EXPECT_EQ(f.SSPanel1.caption(), "07 número(s) marcados. Possibilidade de 0007 volante(s) de 06 dezenas.");
    // Once restored, a move over the frame changes nothing.
    f.Check1[7].userClick();
    const std::string longForm = f.SSPanel1.caption();
    f.Frame1.userMouseMove(0, 0, 20, 20);
    EXPECT_EQ(f.SSPanel1.caption(), longForm);
}

TEST_F(Form30Test, EveryCombinationOfTheTickedNumbersOnceWhenAllAreFixed) {
    Form30& f = open();
    tick(f, {4, 8, 15, 16, 23, 42, 59});
    // C(7,6) = 7 bets exist and 7 are asked for, so the generator must find each combination once,
    // the last one included.
    settings(f, "6", "7", "6");
    f.Command4.userClick();
    ASSERT_EQ(f.List1.listCount(), 7);
    std::set<std::string> distinct;
    for (int i = 0; i < 7; ++i) {
        const std::string line = f.List1.list(i);
        char counter[12];
        // The counter starts at 1 and is filled with zeros to four digits, so list index 0 carries
        // "0001 - ".
        std::snprintf(counter, sizeof counter, "%04d", i + 1);
        EXPECT_EQ(line.substr(0, 7), std::string(counter) + " - ");
        // Only the part after the counter goes into the set. With the counter in it, each line
        // would be distinct and a repeated bet would go unnoticed.
        distinct.insert(line.substr(7));
        const auto bet = numbersOf(line);
        EXPECT_EQ(bet.size(), 6u);
        for (int n : bet) EXPECT_TRUE(std::set<int>({4, 8, 15, 16, 23, 42, 59}).count(n)) << line;
    }
    EXPECT_EQ(distinct.size(), 7u);
    // A generation that made bets leaves the first line selected.
    EXPECT_TRUE(f.List1.selected(0));
    EXPECT_TRUE(notices.empty());
}

TEST_F(Form30Test, BetsHoldTheFixedTickedNumbersAndNeverRepeat) {
    Form30& f = open();
    f.Option1[2].userClick();
    const std::set<int> ticked = {3, 17, 29, 44, 71};
    tick(f, {3, 17, 29, 44, 71});
    // Five numbers are ticked for bets of eight, so at least three of each bet must come from the
    // unticked ones. The 300 bets are far fewer than exist, so no interruption is expected.
    settings(f, "8", "300", "2");
    f.Command4.userClick();
    ASSERT_EQ(f.List1.listCount(), 300);
    std::set<std::string> distinct;
    for (const auto& line : lines(f.List1)) {
        const auto bet = numbersOf(line);
        ASSERT_EQ(bet.size(), 8u);
        EXPECT_TRUE(std::is_sorted(bet.begin(), bet.end()));
        // Sorting alone would let an equal pair through; the set's size shows that no number
        // occurs twice in a bet.
        EXPECT_EQ(std::set<int>(bet.begin(), bet.end()).size(), 8u) << line;
        int fromTicked = 0;
        for (int n : bet) fromTicked += ticked.count(n);
        // The fixed count is a minimum. The remaining places may also fall on ticked numbers, so a
        // bet can hold more than two of them.
        EXPECT_GE(fromTicked, 2) << line;
        EXPECT_LE(bet.back(), 80);
        // The line must end with the last digit of its last number, so for 71 it ends in "1". A
        // trailing blank would fail here.
        EXPECT_EQ(line.back(), bet.back() % 10 + '0');
        distinct.insert(line.substr(7));
    }
    EXPECT_EQ(distinct.size(), 300u);
    // The generation stores the game as the index of its option, counted from 0.
    EXPECT_EQ(core::common().PickGame, 2);
}

TEST_F(Form30Test, RefusedRequestsKeepTheListAndPutTheFocusInTheBetCount) {
    Form30& f = open();
    tick(f, {1, 2, 3, 4, 5, 6, 7});
    settings(f, "6", "2", "6");
    // Two valid bets fill the list first, so that a refusal which emptied or changed it would
    // show.
    f.Command4.userClick();
    const auto before = lines(f.List1);
    ASSERT_EQ(before.size(), 2u);
    // The two checks are independent and may both speak, the fixed count first. The second case is
    // over by one bet, 8 against C(7,6) = 7.
    struct Case {
        std::string k, b, fixed;
        std::vector<Notice> expected;
    } cases[] = {
        {"6", "1", "7", {FixedTooMany}},
        {"6", "8", "6", {TooManyBets}},
        {"6", "9999", "8", {FixedTooMany, TooManyBets}},
        {"6", "1", "8", {FixedTooMany, TooManyBets}},  // 7 ticked, 8 fixed: no bet possible
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k + "/" + c.b + "/" + c.fixed);
        notices.clear();
        // The numbers 1 to 7 exist in this game too, so the change of game leaves the ticks
        // counted.
        f.Option1[1].userClick();
        // Set to another value so that the 1 expected below can only come from this click: the
        // game is stored even when the request is refused.
        core::common().PickGame = 0;
        settings(f, c.k, c.b, c.fixed);
        f.Command4.userClick();
        EXPECT_EQ(notices, c.expected);
        EXPECT_EQ(lines(f.List1), before);
        EXPECT_TRUE(f.Text2.hasFocus());
        EXPECT_EQ(core::common().PickGame, 1);
        f.Option1[0].userClick();
    }
    // No bet asked for: the list is emptied without a word.
    notices.clear();
    settings(f, "6", "0", "6");
    f.Command4.userClick();
    EXPECT_EQ(f.List1.listCount(), 0);
    EXPECT_TRUE(notices.empty());
}

TEST_F(Form30Test, AskingForMoreBetsThanExistEndsWithTheDistinctOnes) {
    Form30& f = open();
    tick(f, {10, 20, 30, 40, 50, 60});
    // P counts 330, but only 325 different bets hold five of these six numbers.
    settings(f, "6", "330", "5");
    // Each choice of 5 of the 6 ticked numbers can take any of the 55 others, which gives 6 * 55 =
    // 330 and lets the request pass. The bet of all six is counted six times there, so 324 with
    // exactly five plus that one make 325.
    f.Command4.userClick();
    EXPECT_EQ(f.List1.listCount(), 325);
    EXPECT_EQ(notices, (std::vector<Notice>{{"Geração Interrompida",
                                             "Só foi possível gerar 0325 volante(s) diferentes "
                                             "com as dezenas e quantidades escolhidas."}}));
    // The pointer is back to normal even though the generation stopped early.
    EXPECT_EQ(f.mousePointer(), ui::MousePointer::Default);
}

// Bets that exist are always made, however large: the numbers that are not fixed come from the
// game's numbers not yet in the bet.
TEST_F(Form30Test, LargeBetsThatExistAreMadeDistinctAndWhole) {
    // Bets up to the whole range of the game: with 80 of 80 numbers just one bet exists, and with
    // 45 of 60 few numbers stay unused.
    struct Case {
        const char* name;
        int game;
        std::string k, b, fixed;
    } cases[] = {{"one bet of all 80 Quina numbers", 2, "80", "1", "6"},
                 {"one bet of all 80, every one fixed", 2, "80", "1", "80"},
                 {"one bet of 45 Mega Sena numbers", 0, "45", "1", "6"},
                 {"ten bets of 40 Quina numbers", 2, "40", "10", "6"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        Form30& f = open();
        f.Option1[c.game].userClick();
        // Has to follow the choice of game, because only the boxes enabled at that moment are
        // ticked.
        f.Command2.userClick();  // "Marcar Tudo"
        settings(f, c.k, c.b, c.fixed);
        f.Command4.userClick();
        EXPECT_TRUE(notices.empty());
        const int k = std::stoi(c.k), highest = c.game == 2 ? 80 : 60;
        ASSERT_EQ(f.List1.listCount(), std::stoi(c.b));
        std::set<std::string> bets;
        for (int i = 0; i < f.List1.listCount(); ++i) {
            const std::vector<int> bet = numbersOf(f.List1.list(i));
            // Stops the test on a wrong size before front() and back() are called on what could be
            // an empty bet.
            ASSERT_EQ(static_cast<int>(bet.size()), k);
            EXPECT_TRUE(std::is_sorted(bet.begin(), bet.end()));
            EXPECT_EQ(std::set<int>(bet.begin(), bet.end()).size(), bet.size());
            EXPECT_GE(bet.front(), 1);
            EXPECT_LE(bet.back(), highest);
            bets.insert(f.List1.list(i).substr(7));
        }
        EXPECT_EQ(static_cast<int>(bets.size()), f.List1.listCount());
        // Each case starts from a new window and reopened files, so the window is unloaded first
        // and the application and the files are reset after it.
        f.unload();
        ui::app().reset();
        core::files().closeAll();
    }
}

TEST_F(Form30Test, ANegativeFixedCountIsRefusedAndKeepsTheList) {
    Form30& f = open();
    tick(f, {1, 2, 3, 4, 5, 6, 7});
    settings(f, "6", "2", "6");
    f.Command4.userClick();
    const auto before = testsupport::lines(f.List1);
    ASSERT_EQ(before.size(), 2u);
    // -2 is not above the bet size of 6, so the check for too many fixed numbers would let it
    // pass. It has a refusal of its own, with the same outcome: list kept, focus in the bet count.
    settings(f, "6", "3", "-2");
    f.Command4.userClick();
    EXPECT_EQ(notices, (std::vector<Notice>{{"Quantidade de Dezenas Fixas Inválida",
                                             "A quantidade de dezenas fixas não pode ser "
                                             "negativa."}}));
    EXPECT_EQ(testsupport::lines(f.List1), before);
    EXPECT_TRUE(f.Text2.hasFocus());
}

TEST_F(Form30Test, CheckButtonOnAnEmptyListDoesNothingAndTheDoubleClickChecksItsLine) {
    Form30& f = open();
    f.Command7.userClick();
    EXPECT_EQ(host.pendingScripts(), 0);
    tick(f, {1, 2, 3, 4, 5, 6, 7});
    f.Option1[1].userClick();
    settings(f, "6", "3", "6");
    f.Command4.userClick();
    std::string checked;
    int game = -1;
    // Must be registered before the double-click that opens the dialog. The script notes what the
    // dialog received and then closes it.
    host.whenShown<checking::Form23>([&](checking::Form23& c) {
        checked = c.Text1.text();
        for (int i = 0; i < 4; ++i)
            if (c.Option1[i].value()) game = i;
        c.Command1.userClick();
    });
    f.List1.userDblClick(2);
    // Index 2 is the third line; the dialog gets its numbers without the counter.
    EXPECT_EQ(checked, f.List1.list(2).substr(7));
    EXPECT_EQ(game, 1);
}

TEST_F(Form30Test, FilteringLeavesTheSelectionAlone) {
    Form30& f = open();
    f.Option1[2].userClick();
    tick(f, {1, 2, 3, 4, 5, 6});
    settings(f, "5", "4", "5");
    f.Command4.userClick();
    // The generation selected the first line, so it is cleared here to see whether filtering
    // selects anything again.
    f.List1.setSelected(0, false);
    host.whenShown<filters::Form44>([](filters::Form44& k) { k.Command3.userClick(); });
    f.Command8.userClick();
    // No script left waiting means that the filter dialog did open.
    EXPECT_EQ(host.pendingScripts(), 0);
    EXPECT_EQ(core::common().FilterGame, 2);
    EXPECT_EQ(core::common().FilterCaller, 2);
    EXPECT_EQ(f.List1.listCount(), 4);
    EXPECT_EQ(f.List1.selCount(), 0);
}

TEST_F(Form30Test, SavedBetsTakeTheGameOfTheLastGeneration) {
    // Written before the files are opened. A record without numbers is a group, and the save
    // dialog needs one to offer.
    put("jogos.dat", pickstest::savedGameBytes("Semana", "", 0));
    Form30& f = open();
    f.Option1[1].userClick();
    tick(f, {5, 10, 15, 20, 25, 30});
    settings(f, "6", "1", "6");
    f.Command4.userClick();
    // Choosing another game afterwards does not change what the bets are saved as.
    f.Option1[0].userClick();
    f.List1.userSelect(0);
    // Picks the only group and confirms, which appends one record per selected line.
    host.whenShown<checking::Form29>([](checking::Form29& d) {
        d.List1.userSelect(0);
        d.Command2.userClick();
    });
    f.Command9.userClick();
    // The group record stays in front and the bet follows it. The stored game code counts from 1,
    // so option 1 is saved as 2.
    EXPECT_EQ(bytesOf("jogos.dat"), pickstest::savedGameBytes("Semana", "", 0) +
                                    pickstest::savedGameBytes("Semana", "05 10 15 20 25 30", 2));
    EXPECT_TRUE(notices.empty());
    // An empty list: only the notice, no group scan notice.
    settings(f, "6", "0", "6");
    f.Command4.userClick();
    f.Command9.userClick();
    EXPECT_EQ(notices, (std::vector<Notice>{{"Erro", "Não há nenhum jogo para ser gravado."}}));
}

TEST_F(Form30Test, StudiesOpenOnTheMainWindowsGame) {
    // This value counts from 1 while the options count from 0, so 3 has to select option 2. The
    // pick window itself stands on its first game, so the 2 cannot come from there.
    core::common().CurrentGame = 3;
    Form30& f = open();
    int game = -1;
    host.whenShown<patterns::Form18>([&game](patterns::Form18& s) {
        for (int i = 0; i < 4; ++i)
            if (s.Option1[i].value()) game = i;
        s.Command1.userClick();
    });
    f.Command5.userClick();
    EXPECT_EQ(game, 2);
}

TEST_F(Form30Test, ReportRowsFollowTheBetSize) {
    // Every case with bets has more of them than fit in a row, so the first printed row is full.
    // For 6 numbers a line is 24 characters wide, and four of them with 7 blanks between make the
    // row.
    struct Case {
        std::string k;
        std::string shown;  // as the report prints it
        int bets;
        int perRow;
        int gap;
    } cases[] = {{"6", "06", 9, 4, 7},
                   {"10", "10", 5, 2, 28},
                   {"15", "15", 2, 1, 0},
                   {"3", "03", 6, 5, 4},
                   {"30", "30", 0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        Form30& f = open();
        f.Option1[2].userClick();
        f.Command2.userClick();
        // No fixed number, so all 80 ticked numbers put no limit on the bets.
        settings(f, c.k, std::to_string(c.bets), "0");
        f.Command4.userClick();
        host.whenShown<printing::Form39>([](printing::Form39& d) {
            d.Option1[0].userClick();
            d.Command1.userClick();
        });
        if (c.bets == 0) {
            // An empty list: the notice, the focus in the bet count, no dialog.
            host.whenShown<printing::Form39>([](printing::Form39& d) { d.Command2.userClick(); });
            // The last case has two dialog scripts waiting and neither may run, which is why two
            // are still pending below. Being last, it leaves them to no later report.
            notices.clear();
            f.Command6.userClick();
            EXPECT_EQ(notices, (std::vector<Notice>{{"Erro na Impressão",
                                                     "Não há nenhum jogo para ser impresso."}}));
            EXPECT_TRUE(f.Text2.hasFocus());
            EXPECT_EQ(host.pendingScripts(), 2);
            f.unload();
            ui::app().reset();
            core::files().closeAll();
            continue;
        }
        f.Command6.userClick();
        const auto printed = host.recordingPrinter().lastDocumentLines();
        // The lines below are found by their distance from the title, so whatever is printed
        // before it does not matter.
        auto at = std::find(printed.begin(), printed.end(), "  Impressão de Palpites para a Quina");
        ASSERT_NE(at, printed.end());
        EXPECT_EQ(*(at + 1), "     Dezenas Escolhidas: 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19");
        // The numbers wrap after 19, so four full lines end at 76 and the fifth holds the last
        // four. The 25 blanks are the width of the label, which puts them under the first number.
        EXPECT_EQ(*(at + 5), std::string(25, ' ') + "77 78 79 80");
        EXPECT_EQ(*(at + 6), "     Quantidade de Dezenas por Volante:   " + c.shown);
        EXPECT_EQ(*(at + 8), "           Quantidade de Dezenas Fixas:   00");
        std::string row = "     " + f.List1.list(0);
        // Builds the expected first row: five blanks, then the list lines as they stand with the
        // gap between them but not after the last.
        for (int i = 1; i < c.perRow && i < c.bets; ++i) row += std::string(c.gap, ' ') + f.List1.list(i);
        EXPECT_EQ(*(at + 10), row);
        f.unload();
        ui::app().reset();
        core::files().closeAll();
    }
}

}  // namespace
