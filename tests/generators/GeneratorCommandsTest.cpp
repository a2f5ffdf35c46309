// The list commands shared by the generator windows, driven from a small window of the test with
// a bet list, for every kind of generator.
#include <gtest/gtest.h>

#include "checking/Form23.h"
#include "checking/Form26.h"
#include "checking/Form29.h"
#include "core/Common.h"
#include "core/FileSystem.h"
#include "core/Files.h"
#include "generators/GeneratorCommands.h"
#include "tests/generators/PicksFixture.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/ListBox.h"

namespace {

using generators::Generator;
using pickstest::Notice;

// A generator window reduced to its list, its game and the four buttons.
class BetsWindow : public ui::Form {
public:
    // The handlers read the description and the tier when they are clicked, not now, so both can
    // be set after the window is built.
    BetsWindow() : ui::Form("BetsWindow") {
        // Extended selection is what lets the tests add a line with Ctrl or a range with Shift.
        List1.setMultiSelect(ui::MultiSelect::Extended);
        List1.move(0, 0, 3000, 3000);
        Conferir.onClick = [this] { generators::CheckBet(bets, tierIndex); };
        Filtrar.onClick = [this] { generators::FilterBets(bets); };
        Gravar.onClick = [this] { generators::SaveBets(bets); };
        Jogos.onClick = [this] { generators::ShowSavedGames(*this); };
        // The last argument tells the check that it comes from a double-click, which makes a
        // difference when the list is empty.
        List1.onDblClick = [this] { generators::CheckBet(bets, tierIndex, true); };
    }
    // Must run before any button is clicked, since the commands work from this description alone.
    // The game is handed over as a function that reads the member at each call, so a later change
    // of it would be seen.
    void describe(Generator kind, int gameIndex) {
        game = gameIndex;
        bets = generators::GeneratorWindow{this, &List1, nullptr, kind,
                                           [this] { return betlist::gameOfCode(game); }};
    }
    // Adds to what is already in the list and does not clear it.
    void fill(const std::vector<std::string>& lines) {
        for (const auto& l : lines) List1.addItem(l);
    }

    ui::ListBox List1{this, "List1"};
    ui::CommandButton Conferir{this, "Conferir"};
    ui::CommandButton Filtrar{this, "Filtrar"};
    ui::CommandButton Gravar{this, "Gravar"};
    ui::CommandButton Jogos{this, "Jogos"};
    generators::GeneratorWindow bets;
    int game = 0;
    // -1 stands for a window that selects no tier; the check then stays on its own default.
    int tierIndex = -1;
};

// The -1 values stay when no script ran or no option was on, so they cannot be mistaken for option
// 0.
struct Checked {
    std::string numbers;
    int game = -1;
    int tier = -1;
};

class GeneratorCommandsTest : public pickstest::PicksFixture {
protected:
    // The files are opened first, and the window is described and filled before it is shown. The
    // window belongs to the application, so the reference ends with the unload or the reset.
    BetsWindow& open(Generator kind, int game, const std::vector<std::string>& lines = {}) {
        openFiles();
        BetsWindow& w = ui::app().form<BetsWindow>();
        w.describe(kind, game);
        w.fill(lines);
        w.show();
        return w;
    }
    // Notes what the bet check shows and closes it.
    void expectCheck(Checked& seen) {
        // The script keeps a reference to the caller's object and runs only when the dialog opens,
        // so that object must still exist then. One call is made for each dialog expected.
        host.whenShown<checking::Form23>([&seen](checking::Form23& f) {
            seen.numbers = f.Text1.text();
            for (int i = 0; i < 4; ++i)
                if (f.Option1[i].value()) seen.game = i;
            for (int i = 0; i < 6; ++i)
                if (f.Option2[i].value()) seen.tier = i;
            f.Command1.userClick();
        });
    }
};

TEST_F(GeneratorCommandsTest, CheckTakesTheCurrentLineWithTheWindowsGameAndTier) {
    struct Case {
        Generator kind;
        int game;
        int tierIndex;
        std::vector<std::string> lines;
        std::string expected;
        // The lines cover counters of five and of four digits, a double blank after the dash and a
        // trailing blank. In each the expected text has neither counter nor outer blanks.
        int expectedTier;  // Form23's own default (2) when the window selects none
    } cases[] = {
        {Generator::Quina1Wheel, 2, 1, {"00001 - 01 02 03 04 05", "00002 - 06 07 08 09 10"},
         "06 07 08 09 10", 1},
        {Generator::Quina1Wheel, 2, 1, {"00001 -  01 02", "00002 -  03 04"}, "03 04", 1},
        {Generator::TrincaWheel, 3, 1, {"00001 - 01 02 03", "00002 - 04 05 06"}, "04 05 06", 1},
        {Generator::HotPicks, 1, 4, {"0001 - 01 02 03 04 05 06 ", "0002 - 11 12 13 14 15 16 "},
         "11 12 13 14 15 16", 4},
        {Generator::ChosenPicks, 0, -1, {"0001 - 01 02 03 04 05 06", "0002 - 21 22 23 24 25 26"},
         "21 22 23 24 25 26", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        BetsWindow& w = open(c.kind, c.game, c.lines);
        w.tierIndex = c.tierIndex;
        // Line 1 selected with a click, then line 2 made current with a Ctrl-click.
        w.List1.userSelect(0);
        // Both lines are now selected and the second is the current one. A check that took the
        // first selected line would return the wrong numbers.
        w.List1.userSelect(1, ui::shift::Ctrl);
        Checked seen;
        expectCheck(seen);
        w.Conferir.userClick();
        EXPECT_EQ(seen.numbers, c.expected);
        EXPECT_EQ(seen.game, c.game);
        EXPECT_EQ(seen.tier, c.expectedTier);
        EXPECT_EQ(w.mousePointer(), ui::MousePointer::Default);
        // Empties the application and closes the files so that the next kind of window starts
        // afresh.
        w.unload();
        ui::app().reset();
        core::files().closeAll();
    }
    EXPECT_TRUE(notices.empty());
}

TEST_F(GeneratorCommandsTest, CheckAfterADoubleClickChecksThatLineEvenWithOthersSelected) {
    BetsWindow& w = open(Generator::Quina2Wheel, 2,
                         {"00001 - 01 02 03 04 05", "00002 - 06 07 08 09 10", "00003 - 11 12 13 14 15"});
    w.List1.userSelect(0);
    // The range covers all three lines, so the selection alone cannot tell which one is meant.
    w.List1.userSelect(2, ui::shift::Shift);
    Checked first, second;
    expectCheck(first);
    w.List1.userDblClick(1);
    expectCheck(second);
    // No line is clicked in between: the double-clicked line stays current and the button checks
    // it again.
    w.Conferir.userClick();
    EXPECT_EQ(first.numbers, "06 07 08 09 10");
    EXPECT_EQ(second.numbers, "06 07 08 09 10");
}

TEST_F(GeneratorCommandsTest, CheckOnAnEmptyListByWindow) {
    // Windows differ on an empty list: the wheels here give a notice, the chosen picks stay silent
    // on the button but open an empty check on a double-click, and the hot picks open it from the
    // button.
    struct Case {
        Generator kind;
        bool doubleClick;
        bool notice;
        bool checkShown;
    } cases[] = {
        {Generator::MegaSuperWheel, false, true, false}, {Generator::Quina1Wheel, false, true, false},
        {Generator::Quina2Wheel, false, true, false},    {Generator::TrincaWheel, true, true, false},
        {Generator::ChosenPicks, false, false, false},   {Generator::ChosenPicks, true, false, true},
        {Generator::HotPicks, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind) * 10 + c.doubleClick);
        notices.clear();
        BetsWindow& w = open(c.kind, 0);
        Checked seen;
        if (c.checkShown) expectCheck(seen);
        // An empty list has no line to double-click, so the command is called directly with the
        // double-click flag.
        if (c.doubleClick) generators::CheckBet(w.bets, -1, true);
        else w.Conferir.userClick();
        if (c.notice)
            EXPECT_EQ(notices, (std::vector<Notice>{
                                   {"Erro na Correção", "Não há nenhum jogo para ser conferido."}}));
        else
            EXPECT_TRUE(notices.empty());
        // Where a check was expected, its script must have been used up by now.
        EXPECT_EQ(host.pendingScripts(), 0);
        // The check with an empty box shows its introduction.
        if (c.checkShown) {
            EXPECT_EQ(seen.numbers, "");
        }
        w.unload();
        ui::app().reset();
        core::files().closeAll();
    }
}

TEST_F(GeneratorCommandsTest, WheelOfMegaAndSuperStoresItsGameForTheCheckAndTheSave) {
    BetsWindow& w = open(Generator::MegaSuperWheel, 1, {"00001 - 01 02 03 04 05 06"});
    w.List1.userSelect(0);
    Checked seen;
    expectCheck(seen);
    w.Conferir.userClick();
    EXPECT_EQ(seen.game, 1);
    // The option index is 1 and the stored code counts from 1, hence 2.
    EXPECT_EQ(core::common().ComboGame, 2);
    // Cleared so that the save has to store the code by itself and cannot pass on what the check
    // left behind.
    core::common().ComboGame = 0;
    w.Gravar.userClick();
    EXPECT_EQ(core::common().ComboGame, 2);
}

TEST_F(GeneratorCommandsTest, FilterOnAnEmptyListSetsTheGameAndCallerAndSaysSo) {
    BetsWindow& w = open(Generator::MegaSuperWheel, 1);
    w.Filtrar.userClick();
    EXPECT_EQ(notices, (std::vector<Notice>{{"Erro na Filtragem",
                                             "Não há nenhum jogo para ser filtrado. Selecione as "
                                             "dezenas e clique em Gerar Cartões."}}));
    // Both values are set before the empty list is refused. The game is kept here as the option
    // index, not as the code counted from 1.
    EXPECT_EQ(core::common().FilterGame, 1);
    EXPECT_EQ(core::common().FilterCaller, 3);
}

TEST_F(GeneratorCommandsTest, SaveNoticesByWindowListAndGroups) {
    const Notice emptyList{"Erro", "Não há nenhum jogo para ser gravado."};
    const Notice noGroup{"Nenhum jogo encontra-se gravado",
                         "Certifique-se de que há pelo menos um jogo gravado na opção \"Jogos\""};
    // The empty list and the missing group are separate checks, and a window may report both, in
    // that order. The chosen picks stop after the first, and the hot picks say nothing about the
    // empty list, so with a group present they end in silence.
    struct Case {
        Generator kind;
        bool lines;
        bool group;
        std::vector<Notice> expected;
        bool dialog;
    } cases[] = {
        {Generator::Quina1Wheel, false, false, {emptyList, noGroup}, false},
        {Generator::Quina1Wheel, false, true, {emptyList}, false},
        {Generator::ChosenPicks, false, false, {emptyList}, false},
        {Generator::HotPicks, false, false, {noGroup}, false},
        {Generator::HotPicks, false, true, {}, false},
        {Generator::TrincaWheel, true, false, {noGroup}, false},
        {Generator::TrincaWheel, true, true, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind) * 100 + c.lines * 10 + c.group);
        notices.clear();
        // Written for every case and before the files are opened. An empty file stands for no
        // group, and it also replaces the group left by the case before.
        put("jogos.dat", c.group ? pickstest::savedGameBytes("Semana", "", 0) : std::string());
        BetsWindow& w = open(c.kind, 0);
        if (c.lines) w.fill({"00001 - 01 02 03"});
        bool shown = false;
        if (c.dialog)
            host.whenShown<checking::Form29>([&shown](checking::Form29& f) {
                shown = true;
                f.Command1.userClick();
            });
        w.Gravar.userClick();
        EXPECT_EQ(notices, c.expected);
        EXPECT_EQ(shown, c.dialog);
        // After a save the pointer is the explicit arrow, with or without a dialog, whereas the
        // check leaves the default one.
        EXPECT_EQ(w.mousePointer(), ui::MousePointer::Arrow);
        if (c.dialog) {
            // Only the case that reaches the dialog is looked at, and 6 is the value this kind of
            // wheel leaves.
            EXPECT_EQ(core::common().SaveCaller, 6);
        }
        w.unload();
        ui::app().reset();
        core::files().closeAll();
    }
}

// A "jogos.dat" that cannot be opened is told as such, not as a file without groups, and no
// dialog comes.
TEST_F(GeneratorCommandsTest, SaveWithASavedGamesFileThatCouldNotBeOpenedSaysSo) {
    // The file on disk does hold a group, so a notice about missing groups would be wrong here.
    put("jogos.dat", pickstest::savedGameBytes("Semana", "", 0));
    core::FaultyFileSystem fs;
    fs.failOpen = true;
    fs.openFailName = "jogos.dat";
    // Has to be in place before the window helper opens the files, as the failure happens at that
    // opening.
    core::files().useFileSystem(fs);
    BetsWindow& w = open(Generator::TrincaWheel, 3, {"00001 - 01 02 03"});
    // Makes sure that the failure really took place; with an open file the rest would show
    // nothing.
    ASSERT_FALSE(core::files().isOpen(core::FileNo::SavedGames));
    bool shown = false;
    // Registered although no dialog is expected: should one open, it is noted and closed.
    host.whenShown<checking::Form29>([&](checking::Form29& f) {
        shown = true;
        f.Command1.userClick();
    });
    w.Gravar.userClick();
    EXPECT_EQ(
        notices,
        (std::vector<Notice>{{"Erro na Leitura", "Não foi possível abrir o arquivo jogos.dat."}}));
    EXPECT_FALSE(shown);
    EXPECT_EQ(w.mousePointer(), ui::MousePointer::Arrow);
}

TEST_F(GeneratorCommandsTest, SaveAppendsTheSelectedLinesToTheChosenGroup) {
    put("jogos.dat",
        pickstest::savedGameBytes("Bolao", "", 0) + pickstest::savedGameBytes("Semana", "", 0));
    BetsWindow& w = open(Generator::Quina1Wheel, 2,
                         {"00001 - 01 02 03 04 05", "00002 -  06 07", "00003 - 11 12 13 14 15"});
    // The last two lines are selected and the first is not, so a save of the whole list would give
    // a file one record too long.
    w.List1.userSelect(1);
    w.List1.userSelect(2, ui::shift::Ctrl);
    host.whenShown<checking::Form29>([](checking::Form29& f) {
        // The group is looked up by its name, so its place in the dialog's list does not matter.
        f.List1.userSelect(f.List1.findItem("Semana"));
        f.Command2.userClick();
    });
    w.Gravar.userClick();
    const std::string file = bytesOf("jogos.dat");
    // Records are 83 bytes long. Two groups and two saved bets make 4 * 83 = 332 bytes, and the
    // new ones start at 166, behind both groups.
    ASSERT_EQ(file.size(), 4u * 83);
    // The bets follow in list order, the double blank before "06 07" is gone, and option 2 is
    // stored as game code 3.
    EXPECT_EQ(file.substr(2 * 83), pickstest::savedGameBytes("Semana", "06 07", 3) +
                                       pickstest::savedGameBytes("Semana", "11 12 13 14 15", 3));
    // Nothing selected: the dialog opens and appends nothing.
    for (int i = 0; i < w.List1.listCount(); ++i) w.List1.setSelected(i, false);
    host.whenShown<checking::Form29>([](checking::Form29& f) { f.Command2.userClick(); });
    w.Gravar.userClick();
    // The size is unchanged although the dialog was confirmed, because no line was selected.
    EXPECT_EQ(bytesOf("jogos.dat").size(), 4u * 83);
    EXPECT_TRUE(notices.empty());
}

TEST_F(GeneratorCommandsTest, SavedGamesOpensModallyAndLeavesTheArrow) {
    BetsWindow& w = open(Generator::HotPicks, 0);
    bool shown = false;
    // The script closes the dialog. As it opens modally, the click below returns only after that,
    // and the flag can be checked at once.
    host.whenShown<checking::Form26>([&shown](checking::Form26& f) {
        shown = true;
        f.Command1.userClick();
    });
    w.Jogos.userClick();
    EXPECT_TRUE(shown);
    EXPECT_EQ(w.mousePointer(), ui::MousePointer::Arrow);
}

}  // namespace
