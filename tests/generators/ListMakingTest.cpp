// A generator's list keeps the game, the picks and the settings it was made with: after the user
// chooses another game (and changes the picks or the boxes), every command on the list, and every
// window those commands open, still reads it as the list of the game it was made for.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "checking/Form23.h"
#include "checking/Form29.h"
#include "core/Common.h"
#include "filters/Form35.h"
#include "filters/Form44.h"
#include "generators/Form11.h"
#include "generators/Form20.h"
#include "generators/Form30.h"
#include "printing/Form17.h"
#include "printing/Form19.h"
#include "printing/Form39.h"
#include "tests/generators/PicksFixture.h"
#include "ui/CommandButton.h"
#include "ui/RecordingPrinter.h"

namespace {

using generators::Form11;
using generators::Form20;
using generators::Form30;

// What the commands of a window told the windows they opened, and what they wrote.
struct Seen {
    int checkGame = -1;   // the game option of the bet check (0 Mega Sena .. 3 Trinca)
    int checkTier = -1;   // the prize tier option of the bet check (index + 1 hits)
    int filterGame = -1;  // FilterGame as the filter chooser opens
    int filteredGame = -1;  // the game of the caller's list as the filters read it
    std::vector<int> savedKinds;  // the Kind of every record the save dialog appended
    std::string slipFiles[3];     // "m_vol.txt", "s_vol.txt", "q_vol.txt"
    std::vector<std::string> report;
    int slipQueue = -1;  // the slip printer's list (0 Mega Sena .. 3 Trinca) holding the bets
};

// The buttons of one window's commands.
struct Commands {
    ui::CommandButton& check;
    ui::CommandButton& filter;
    ui::CommandButton& save;
    ui::CommandButton& print;
};

class ListMakingTest : public pickstest::PicksFixture {
protected:
    ListMakingTest() {
        put("jogos.dat", pickstest::savedGameBytes("Semana", "", 0));
        putDraws("msena.dat", {{1, {1, 2, 3, 4, 5, 6}}, {2, {2, 3, 4, 50, 55, 60}}});
        putDraws("ssena.dat", {{1, {1, 2, 3, 4, 5, 6}}});
        openFiles();
    }

    void choosePrintMode(int option) {
        host.whenShown<printing::Form39>([option](printing::Form39& d) {
            d.Option1[option].userClick();
            d.Command1.userClick();
        });
    }

    // Runs every command on the list as a user does and notes what each one did.
    Seen everyCommand(const Commands& c) {
        Seen seen;
        host.whenShown<checking::Form23>([&](checking::Form23& f) {
            for (int i = 0; i < 4; ++i)
                if (f.Option1[i].value()) seen.checkGame = i;
            for (int i = 0; i < 6; ++i)
                if (f.Option2[i].value()) seen.checkTier = i;
            f.Command1.userClick();
        });
        c.check.userClick();

        host.whenShown<filters::Form44>([&](filters::Form44& k) {
            seen.filterGame = core::common().FilterGame;
            k.Command1.userClick();  // the predefined filters
        });
        host.whenShown<filters::Form35>([&](filters::Form35& f) {
            seen.filteredGame = f.callerGame();
            f.Command1.userClick();
        });
        c.filter.userClick();

        const size_t before = bytesOf("jogos.dat").size();
        host.whenShown<checking::Form29>([](checking::Form29& d) {
            d.List1.userSelect(0);
            d.Command2.userClick();
        });
        c.save.userClick();
        const std::string saved = bytesOf("jogos.dat");
        for (size_t at = before; at + 83 <= saved.size(); at += 83)
            seen.savedKinds.push_back(static_cast<uint8_t>(saved[at + 81]));

        choosePrintMode(1);
        host.whenShown<printing::Form19>([](printing::Form19& n) { n.Command1.userClick(); });
        c.print.userClick();
        const char* names[] = {"m_vol.txt", "s_vol.txt", "q_vol.txt"};
        for (int k = 0; k < 3; ++k) seen.slipFiles[k] = bytesOf(names[k]);

        choosePrintMode(0);
        c.print.userClick();
        seen.report = host.recordingPrinter().lastDocumentLines();

        choosePrintMode(2);
        host.whenShown<printing::Form17>([&](printing::Form17& p) {
            const ui::ListBox* queues[] = {&p.List1, &p.List2, &p.List3, &p.List4};
            for (int k = 0; k < 4; ++k)
                if (queues[k]->listCount() > 0) seen.slipQueue = k;
            p.Command2.userClick();
        });
        c.print.userClick();
        EXPECT_EQ(host.pendingScripts(), 0);
        return seen;
    }

    // The slip text lines of a list: each line's numbers (after its counter and " - ", without
    // the blanks after them), CR LF after each.
    static std::string slipText(const ui::ListBox& list) {
        std::string text;
        for (int i = 0; i < list.listCount(); ++i) {
            const std::string& line = list.list(i);
            const std::string numbers = line.substr(line.find(" - ") + 3);
            text += numbers.substr(0, numbers.find_last_not_of(' ') + 1) + "\r\n";
        }
        return text;
    }

    static bool printed(const Seen& seen, const std::string& line) {
        return std::find(seen.report.begin(), seen.report.end(), line) != seen.report.end();
    }
};

TEST_F(ListMakingTest, WheelOfMegaSenaStaysMegaSenaAfterSuperSenaIsChosen) {
    Form11& w = openWindow<Form11>();
    w.Option1[2].userClick();  // every 6-number combination: no table needed
    for (int n : {1, 2, 3, 4, 5, 50, 55}) w.Check1[n - 1].userClick();
    w.Command4.userClick();
    ASSERT_EQ(w.List1.listCount(), 7);
    // Super Sena sets 50 and 55 aside; the guarantee changes too.
    w.Option2[1].userClick();
    w.Option1[0].userClick();

    const Seen seen = everyCommand({w.Command5, w.Command9, w.Command6, w.Command7});
    EXPECT_EQ(seen.checkGame, 0);
    EXPECT_EQ(seen.filterGame, 0);
    EXPECT_EQ(seen.filteredGame, 0);
    EXPECT_EQ(core::common().ComboGame, 1);
    EXPECT_EQ(seen.savedKinds, std::vector<int>{1});
    EXPECT_EQ(seen.slipFiles[0], slipText(w.List1));
    EXPECT_NE(seen.slipFiles[0].find("50 55"), std::string::npos);
    EXPECT_EQ(seen.slipFiles[1], "");
    EXPECT_TRUE(printed(seen, "  Combinações Para a Mega Sena - Sena Fechada (07 dezenas)"));
    EXPECT_TRUE(printed(seen, "     Dezenas Escolhidas: 01 02 03 04 05 50 55"));
    EXPECT_EQ(seen.slipQueue, 0);

    // A new list is made for the game shown now.
    w.Option1[2].userClick();
    for (int n : {6, 7}) w.Check1[n - 1].userClick();
    w.Command4.userClick();
    host.whenShown<checking::Form23>([](checking::Form23& f) {
        EXPECT_TRUE(f.Option1[1].value());
        f.Command1.userClick();
    });
    w.Command5.userClick();
    EXPECT_EQ(core::common().ComboGame, 2);
}

TEST_F(ListMakingTest, HotPicksOfMegaSenaStayMegaSenaAfterSuperSenaIsChosen) {
    core::common().CurrentGame = 1;
    Form20& f = openWindow<Form20>();  // its load lists 3 Mega Sena bets
    ASSERT_EQ(f.List1.listCount(), 3);
    f.Option1[1].userClick();
    f.Option2[3].userClick();
    // A refused run (more than 19 numbers) keeps the Mega Sena list.
    f.Text1[0].userFill("20");
    f.Text1[0].userKeyPress(13);
    ASSERT_EQ(f.List1.listCount(), 3);
    f.Text1[1].userFill("7");

    const Seen seen = everyCommand({f.Command5, f.Command7, f.Command9, f.Command3});
    EXPECT_EQ(seen.checkGame, 0);
    EXPECT_EQ(seen.checkTier, 2);  // the tier the prize counts were made with
    EXPECT_EQ(seen.filterGame, 0);
    EXPECT_EQ(seen.filteredGame, 0);
    EXPECT_EQ(seen.savedKinds, std::vector<int>{1});
    EXPECT_EQ(seen.slipFiles[0], slipText(f.List1));
    EXPECT_EQ(seen.slipFiles[1], "");
    EXPECT_TRUE(printed(seen, "  Impressão de Palpites Quentes para a Mega Sena"));
    EXPECT_TRUE(printed(seen, "         Quantidade de Dezenas por Volante:   06"));
    EXPECT_TRUE(printed(seen, "                    Quantidade de Palpites: 0003"));
    EXPECT_TRUE(printed(seen, "                Faixa de Premiação Inicial:    3"));
    EXPECT_EQ(seen.slipQueue, 0);

    // The double-click checks the line the same way.
    host.whenShown<checking::Form23>([](checking::Form23& c) {
        EXPECT_TRUE(c.Option1[0].value());
        EXPECT_TRUE(c.Option2[2].value());
        c.Command1.userClick();
    });
    f.List2.userDblClick(1);
    EXPECT_EQ(host.pendingScripts(), 0);
}

TEST_F(ListMakingTest, ChosenPicksOfMegaSenaStayMegaSenaWithTheirBoxesAfterSuperSenaIsChosen) {
    Form30& f = openWindow<Form30>();
    for (int n : {1, 2, 3, 4, 5, 50, 55}) f.Check1[n - 1].userClick();
    f.Text2.userFill("5");
    f.Command4.userClick();
    ASSERT_EQ(f.List1.listCount(), 5);
    f.Option1[1].userClick();
    // Another bet size typed since: the report still lays out bets of 6 numbers.
    f.Text1.userFill("15");
    f.Text2.userFill("1");
    f.Text2.userFocus();

    const Seen seen = everyCommand({f.Command7, f.Command8, f.Command9, f.Command6});
    EXPECT_EQ(seen.checkGame, 0);
    EXPECT_EQ(seen.filterGame, 0);
    EXPECT_EQ(seen.filteredGame, 0);
    EXPECT_EQ(seen.savedKinds, std::vector<int>{1});
    EXPECT_EQ(seen.slipFiles[0], slipText(f.List1));
    EXPECT_EQ(seen.slipFiles[1], "");
    EXPECT_TRUE(printed(seen, "  Impressão de Palpites para a Mega Sena"));
    EXPECT_TRUE(printed(seen, "     Dezenas Escolhidas: 01 02 03 04 05 50 55"));
    EXPECT_TRUE(printed(seen, "     Quantidade de Dezenas por Volante:   06"));
    EXPECT_TRUE(printed(seen, "                Quantidade de Palpites: 0005"));
    EXPECT_TRUE(printed(seen, "           Quantidade de Dezenas Fixas:   06"));
    // Rows of 4 bets of 6 numbers, 7 blanks between them.
    const std::string row = "     " + f.List1.list(0) + std::string(7, ' ') + f.List1.list(1) +
                            std::string(7, ' ') + f.List1.list(2) + std::string(7, ' ') +
                            f.List1.list(3);
    EXPECT_TRUE(printed(seen, row));
    EXPECT_EQ(seen.slipQueue, 0);
}

}  // namespace
