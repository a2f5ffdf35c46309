// The save dialog, driven from a small generator-like window of the test's own: the selected
// lines appended to the chosen group, in line order and under the caller's Kind, and the
// notices of the caller's side.
#include <functional>
#include <string>
#include <vector>

#include "CheckingFixture.h"
#include "checking/Form23.h"
#include "checking/Form26.h"
#include "checking/Form28.h"
#include "checking/Form29.h"
#include "checking/SavedGames.h"
#include "core/Common.h"
#include "core/Text.h"
#include "generators/GeneratorCommands.h"
#include "tests/support/StandInBets.h"
#include "ui/CommandButton.h"
#include "ui/ListBox.h"

namespace checktest {
namespace {

using checking::Form29;
using generators::Generator;

// Stands in for a generator window: a bet list with extended selection and a "&Gravar" that
// saves as the generator windows do. Its game is the one the test stores where the windows keep
// it: PickGame for the picks, ComboGame for the Mega Sena and Super Sena wheels.
class GeneratorWindow : public ui::Form {
  public:
    GeneratorWindow() : ui::Form("GeneratorWindow") {
        List1.setMultiSelect(ui::MultiSelect::Extended);
        List1.move(120, 120, 4000, 3000);
        Command6.setCaption("&Gravar");
        bets.form = this;
        bets.list = &List1;
        bets.kind = Generator::MegaSuperWheel;
        bets.shownGame = [this] {
            switch (bets.kind) {
                case Generator::HotPicks:
                case Generator::ChosenPicks:
                    return testsupport::storedPickGame();
                case Generator::MegaSuperWheel:
                    return testsupport::storedComboGame();
                case Generator::Quina1Wheel:
                case Generator::Quina2Wheel:
                    return betlist::Game::Quina;
                case Generator::TrincaWheel:
                    return betlist::Game::Trinca;
            }
            return betlist::Game::MegaSena;
        };
        Command6.onClick = [this] { generators::SaveBets(bets); };
    }
    ui::ListBox List1{this, "List1"};
    ui::CommandButton Command6{this, "Command6"};
    generators::GeneratorWindow bets;
};

class SaveDialog : public CheckingFixture {
  protected:
    // Opens the files first, so "jogos.dat" must be written before this call, and faults meant for
    // the save alone must be armed after it. The lines are added to whatever List1 already holds,
    // which is why the tests that call this in a loop reset the application after each round.
    GeneratorWindow& generator(const std::vector<std::string>& lines) {
        openFiles();
        GeneratorWindow& w = ui::app().form<GeneratorWindow>();
        w.show();
        for (const std::string& l : lines) w.List1.addItem(l);
        return w;
    }
    // Line i carries i both as its five-digit number and as the bet's first number: i = 3 gives
    // "00003 - 03 20 30 40 50 60". Below 20 the six numbers are distinct and ascending, as in a
    // real bet.
    static std::vector<std::string> wheelLines(int count) {
        std::vector<std::string> out;
        for (int i = 1; i <= count; ++i) {
            std::string n = std::to_string(i);
            out.push_back(std::string(5 - n.size(), '0') + n + " - " + (i < 10 ? "0" : "") + n +
                          " 20 30 40 50 60");
        }
        return out;
    }
};

TEST_F(SaveDialog, TheSelectedLinesGoToTheChosenGroupInLineOrder) {
    putSavedGames({{"Zeta", "", 0}, {"Alfa", "", 0}});
    GeneratorWindow& w = generator(wheelLines(9));
    // Rows count from 0, so rows 1, 4 and 8 hold the bets starting with 02, 05 and 09. Ctrl adds a
    // row to the selection instead of replacing it.
    w.List1.userSelect(1);
    w.List1.userSelect(4, ui::shift::Ctrl);
    w.List1.userSelect(8, ui::shift::Ctrl);
    core::common().ComboGame = 2;
    host.whenShown<Form29>([](Form29& d) {
        EXPECT_EQ(lines(d.List1), (std::vector<std::string>{"Alfa", "Zeta"}));
        EXPECT_EQ(d.List1.text(), "Alfa");
        // Row 1 is "Zeta", because the dialog sorts the groups while the file holds "Zeta" first.
        d.List1.userSelect(1);
        d.Command2.userClick();
    });
    w.Command6.userClick();
    const std::string saved = savedGamesBytes({{"Zeta", "", 0},
                                               {"Alfa", "", 0},
                                               {"Zeta", "02 20 30 40 50 60", 2},
                                               {"Zeta", "05 20 30 40 50 60", 2},
                                               {"Zeta", "09 20 30 40 50 60", 2}});
    EXPECT_EQ(bytesOf("jogos.dat"), saved);
    EXPECT_EQ(core::common().SaveCaller, 3);
    // The save leaves the selection as it was, and the second save below relies on that.
    EXPECT_EQ(w.List1.selCount(), 3);
    EXPECT_EQ(w.mousePointer(), ui::MousePointer::Arrow);

    // Saving again without touching the dialog's list stores into its first group, once more.
    host.whenShown<Form29>([](Form29& d) { d.Command2.userClick(); });
    w.Command6.userClick();
    EXPECT_EQ(bytesOf("jogos.dat"), saved + savedGamesBytes({{"Alfa", "02 20 30 40 50 60", 2},
                                                             {"Alfa", "05 20 30 40 50 60", 2},
                                                             {"Alfa", "09 20 30 40 50 60", 2}}));

    // The saved games window shows them as the next lines of the game's list.
    checking::Form26& f = ui::app().form<checking::Form26>();
    f.show();
    f.List1.userSelect(1);
    EXPECT_EQ(lines(f.List3),
              (std::vector<std::string>{"0001 - 02 20 30 40 50 60", "0002 - 05 20 30 40 50 60",
                                        "0003 - 09 20 30 40 50 60"}));
}

// Three selected bets go to "jogos.dat" through its scratch file: a disk that fails at any step
// (a write half-way, the push of the scratch file, the push of the folder after the rename)
// keeps none of them, the file is the old one byte for byte, and the notice says so.
TEST_F(SaveDialog, ASaveThatFailsAtAnyStepKeepsNoneOfTheBetsAndSaysSo) {
    struct Case {
        const char* what;
        std::function<void(core::FaultyFileSystem&)> fail;
    };
    const Case cases[] = {
        {"the first write",
         [](core::FaultyFileSystem& fs) {
             fs.writeFailName = "jogosc.dat";
             fs.writesBeforeFailure = 0;
         }},
        {"the scratch file's push",
         [](core::FaultyFileSystem& fs) {
             fs.failFlush = true;
             fs.flushFailName = "jogosc.dat";
         }},
        {"the folder's push", [](core::FaultyFileSystem& fs) { fs.failSyncFolder = true; }},
    };
    const std::vector<SavedGame> groups = {{"Jogo", "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        putSavedGames(groups);
        core::FaultyFileSystem faulty;
        core::files().useFileSystem(faulty);
        GeneratorWindow& w = generator(wheelLines(3));
        w.List1.userSelect(0);
        w.List1.userSelect(2, ui::shift::Shift);
        core::common().ComboGame = 1;
        c.fail(faulty);
        std::vector<Asked> asked;
        host.whenShown<Form29>([&](Form29& d) {
            answer("Ok", &asked);
            d.Command2.userClick();
        });
        w.Command6.userClick();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].title, "Erro na Gravação");
        EXPECT_EQ(asked[0].text,
                  "Não foi possível gravar o arquivo jogos.dat. Nenhum jogo foi gravado.");
        EXPECT_EQ(bytesOf("jogos.dat"), savedGamesBytes(groups));
        EXPECT_FALSE(has("jogosc.dat"));
        EXPECT_EQ(core::files().record(core::FileNo::SavedGames).count(), 1);
        EXPECT_EQ(ui::app().loaded<Form29>(), nullptr);
        ui::app().reset();
        core::files().useFileSystem(core::realFileSystem());
    }
}

// The groups in alphabetical order whatever their case and accents; names that differ only in
// case are two groups, the capital first.
TEST_F(SaveDialog, TheGroupsStandInAlphabeticalOrderIgnoringCaseAndAccents) {
    std::vector<SavedGame> groups;
    for (const char* name :
         {"Gama", "beta", "Ágata", "Zeta", "gama", "Ébano", "alfa", "Çaí", "caju"})
        groups.push_back({core::toCp1252(name), "", 0});  // the file holds code page 1252
    putSavedGames(groups);
    GeneratorWindow& w = generator(wheelLines(1));
    w.List1.userSelect(0);
    core::common().ComboGame = 1;
    // Accents and case only matter between names that are otherwise equal: "Çaí" precedes "caju"
    // because i comes before j in the third letter, while "Gama" and "gama" tie and the capital
    // goes first.
    const std::vector<std::string> order = {"Ágata", "alfa", "beta", "Çaí", "caju",
                                            "Ébano", "Gama", "gama", "Zeta"};
    host.whenShown<Form29>([&](Form29& d) {
        EXPECT_EQ(lines(d.List1), order);
        EXPECT_EQ(d.List1.text(), "Ágata");
        d.List1.userSelect(7);
        d.Command2.userClick();
    });
    w.Command6.userClick();
    // The nine group records fill the first 9 * 83 = 747 bytes, so what follows must be the new
    // bet and nothing else.
    EXPECT_EQ(bytesOf("jogos.dat").substr(9 * 83), savedGameBytes("gama", "01 20 30 40 50 60", 1));

    checking::Form26& f = ui::app().form<checking::Form26>();
    f.show();
    EXPECT_EQ(lines(f.List1), order);
    f.List1.userSelect(6);  // "Gama" holds nothing: the bet went to "gama" alone
    EXPECT_EQ(f.List2.listCount(), 0);
    f.List1.userSelect(7);
    EXPECT_EQ(lines(f.List2), std::vector<std::string>{"0001 - 01 20 30 40 50 60"});
}

// "jogos.dat" left closed by a replacement it could not be opened again after: the caller's
// "&Gravar" says the file cannot be opened (not that no group exists), and once it opens again
// the dialog comes as usual.
TEST_F(SaveDialog, AFileThatCannotBeOpenedIsToldBeforeTheDialog) {
    putSavedGames({{"Jogo", "", 0}, {"Velho", "", 0}});
    core::FaultyFileSystem faulty;
    core::files().useFileSystem(faulty);
    GeneratorWindow& w = generator(wheelLines(2));
    w.List1.userSelect(0);
    core::common().ComboGame = 1;
    // Armed only after the files were opened. The deletion below can then replace "jogos.dat" but
    // not open it again, which leaves the file closed when "&Gravar" is clicked.
    faulty.failOpen = true;
    faulty.openFailName = "jogos.dat";
    ASSERT_EQ(checking::deleteGroup("Velho"), checking::SaveResult::DoneNotReopened);
    std::vector<Asked> asked;
    answer("Ok", &asked);
    bool shown = false;
    // The first click ends at the notice without using this script, so it stays queued and runs on
    // the second click.
    host.whenShown<Form29>([&](Form29& d) {
        shown = true;
        d.Command2.userClick();
    });
    w.Command6.userClick();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Erro na Leitura");
    EXPECT_EQ(asked[0].text, "Não foi possível abrir o arquivo jogos.dat.");
    EXPECT_FALSE(shown);

    faulty.failOpen = false;
    w.Command6.userClick();
    EXPECT_TRUE(shown);
    EXPECT_EQ(bytesOf("jogos.dat"),
              savedGamesBytes({{"Jogo", "", 0}, {"Jogo", "01 20 30 40 50 60", 1}}));
    EXPECT_EQ(host.pendingScripts(), 0);
}

TEST_F(SaveDialog, EachCallerStoresUnderItsOwnKind) {
    struct Case {
        Generator saveCaller;
        int pickGame, comboGame;
        int kind;
    };
    const Case cases[] = {{Generator::HotPicks, 2, 0, 3},       {Generator::ChosenPicks, 0, 0, 1},
                          {Generator::MegaSuperWheel, 0, 1, 1}, {Generator::Quina1Wheel, 0, 0, 3},
                          {Generator::Quina2Wheel, 0, 0, 3},    {Generator::TrincaWheel, 0, 0, 4}};
    putSavedGames({{"Jogo", "", 0}});
    GeneratorWindow& w = generator({"0001 - 01 02 03"});
    w.List1.userSelect(0);
    std::string expected = savedGamesBytes({{"Jogo", "", 0}});
    for (const Case& c : cases) {
        SCOPED_TRACE(generators::callerCode(c.saveCaller));
        w.bets.kind = c.saveCaller;
        core::common().PickGame = static_cast<int16_t>(c.pickGame);
        core::common().ComboGame = static_cast<int16_t>(c.comboGame);
        host.whenShown<Form29>([](Form29& d) { d.Command2.userClick(); });
        w.Command6.userClick();
        expected += savedGameBytes("Jogo", "01 02 03", c.kind);
        EXPECT_EQ(bytesOf("jogos.dat"), expected);
    }
}

// The notice names the line by its counter, however wide.
TEST_F(SaveDialog, ALineLongerThanASavedGameIsRefusedAndNothingIsStored) {
    for (const std::string counter : {"00002", "100002"}) {
        SCOPED_TRACE(counter);
        ui::app().reset();
        putSavedGames({{"Jogo", "", 0}});
        std::string fifteen = counter + " - ";
        for (int n = 1; n <= 15; ++n) fifteen += (n < 10 ? "0" : "") + std::to_string(n) + " ";
        GeneratorWindow& w = generator({"00001 - 01 02 03 04 05 06", fifteen});
        w.List1.userSelect(0);
        w.List1.userSelect(1, ui::shift::Shift);
        std::vector<Asked> asked;
        host.whenShown<Form29>([&](Form29& d) {
            answer("Ok", &asked);
            d.Command2.userClick();
            if (ui::app().loaded<Form29>()) d.Command1.userClick();
        });
        w.Command6.userClick();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].title, "Erro na Gravação");
        EXPECT_EQ(asked[0].text, "O jogo " + counter +
                                     " tem mais números do que um jogo gravado comporta (no "
                                     "máximo 14). Nenhum jogo foi gravado.");
        EXPECT_EQ(bytesOf("jogos.dat"), savedGamesBytes({{"Jogo", "", 0}}));
    }
}

TEST_F(SaveDialog, TheCallersSideRefusesAnEmptyListAndAFileWithoutGroups) {
    struct Case {
        const char* what;
        bool groups, lines;
        Generator caller;
        std::vector<std::string> notices;
        bool dialog;
    };
    const std::string noGroup = "Nenhum jogo encontra-se gravado";
    const Case cases[] = {
        {"a wheel window, empty list and no group: both notices",
         false,
         false,
         Generator::Quina1Wheel,
         {"Erro", noGroup},
         false},
        {"a wheel window, empty list", true, false, Generator::Quina1Wheel, {"Erro"}, false},
        {"the chosen picks stop after the empty-list notice",
         false,
         false,
         Generator::ChosenPicks,
         {"Erro"},
         false},
        {"the hot picks give no empty-list notice",
         false,
         false,
         Generator::HotPicks,
         {noGroup},
         false},
        {"no group", false, true, Generator::Quina1Wheel, {noGroup}, false},
        {"nothing selected stores nothing", true, true, Generator::Quina1Wheel, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.groups)
            putSavedGames({{"Jogo", "", 0}});
        else
            put("jogos.dat", "");
        GeneratorWindow& w = generator(c.lines ? std::vector<std::string>{"0001 - 01 02 03"}
                                               : std::vector<std::string>{});
        w.bets.kind = c.caller;
        std::vector<Asked> asked;
        for (size_t i = 0; i < c.notices.size(); ++i) answer("Ok", &asked);
        bool shown = false;
        if (c.dialog)
            host.whenShown<Form29>([&](Form29& d) {
                shown = true;
                d.Command2.userClick();
            });
        const std::string before = bytesOf("jogos.dat");
        w.Command6.userClick();
        ASSERT_EQ(asked.size(), c.notices.size());
        for (size_t i = 0; i < asked.size(); ++i) EXPECT_EQ(asked[i].title, c.notices[i]);
        if (!asked.empty() && asked.back().title == noGroup) {
            EXPECT_EQ(asked.back().text,
                      "Certifique-se de que há pelo menos um jogo gravado na opção \"Jogos\"");
        }
        EXPECT_EQ(shown, c.dialog);
        EXPECT_EQ(bytesOf("jogos.dat"), before);
        EXPECT_EQ(host.pendingScripts(), 0);
        ui::app().reset();
        core::files().closeAll();
    }
}

// A group of 120,000 Mega Sena bets, whose counters grow from four digits to six: each bet is
// read after its counter's separator wherever a line is read back. "&Conferir" checks them all
// (no bet refused) and lists the six-digit ones; the save dialog copies every line into another
// group, numbers only; a double-click on the last bet checks that bet.
TEST_F(SaveDialog, AGroupOf120000BetsIsCheckedSavedIntoAnotherGroupAndDoubleClicked) {
    constexpr int Bets = 120000;
    // Distinct bets of numbers 13 to 60, which draw 1 (01 to 06) does not hit, but for four.
    auto plain = [](int i) {
        std::string t;
        for (int place = 0, rest = i; place < 6; ++place, rest /= 8)
            t += (place ? " " : "") + std::to_string(13 + 8 * place + rest % 8);
        return t;
    };
    struct Hitting {
        int bet;
        std::string numbers;
        int hits;
    };
    const std::vector<Hitting> hitting = {{10000, "01 02 03 20 30 40", 3},
                                          {99999, "01 02 03 04 50 51", 4},
                                          {100000, "01 02 03 40 41 42", 3},
                                          {Bets, "01 02 03 04 05 06", 6}};
    std::vector<std::string> numbers;
    numbers.reserve(Bets);
    for (int i = 0; i < Bets; ++i) numbers.push_back(plain(i));
    for (const Hitting& h : hitting) numbers[h.bet - 1] = h.numbers;
    std::vector<SavedGame> records = {{"Grande", "", 0}, {"Outro", "", 0}};
    for (const std::string& n : numbers) records.push_back({"Grande", n, 1});
    putSavedGames(records);
    putDraws("msena.dat", {{1, {1, 2, 3, 4, 5, 6}}});
    openFiles();

    checking::Form26& f = ui::app().form<checking::Form26>();
    f.show();
    f.List1.userSelect(0);
    ASSERT_EQ(f.List2.listCount(), Bets);
    EXPECT_EQ(f.List2.list(9998), "9999 - " + plain(9998));
    EXPECT_EQ(f.List2.list(99999), "100000 - 01 02 03 40 41 42");

    bool checked = false;
    host.whenShown<checking::Form28>([&](checking::Form28& w) {
        w.Combo1.userSelect(0);
        w.Command2.userClick();
        const std::vector<std::string> out = lines(w.List1);
        const std::string rule(130, '-');
        std::vector<std::string> expected = {"Quantidade de Volantes: 120000", ""};
        for (const Hitting& h : hitting)
            expected.push_back(std::to_string(h.bet) + " - " + h.numbers + "  ( 0" +
                               std::to_string(h.hits) + " ponto(s) no Conc. 0001 )");
        expected.insert(expected.end(),
                        {rule, "                03 pontos --> 02",
                         "                04 pontos --> 01", "                06 pontos --> 01",
                         rule, "Total de Premiações encontradas: 004", rule});
        ASSERT_GE(out.size(), 5 + expected.size());
        EXPECT_EQ(std::vector<std::string>(out.begin() + 4, out.begin() + 4 + expected.size()),
                  expected);
        checked = true;
        w.userKeyPress(27);
    });
    f.Command15.userClick();
    EXPECT_TRUE(checked);

    // Every line of the list into "Outro", from a list of the same lines in a saving window.
    GeneratorWindow& w = ui::app().form<GeneratorWindow>();
    w.show();
    for (int i = 0; i < Bets; ++i) w.List1.addItem(f.List2.list(i));
    w.List1.userSelect(0);
    w.List1.userSelect(Bets - 1, ui::shift::Shift);
    core::common().ComboGame = 1;
    host.whenShown<Form29>([](Form29& d) {
        d.List1.userSelect(1);
        EXPECT_EQ(d.List1.text(), "Outro");
        d.Command2.userClick();
    });
    w.Command6.userClick();
    EXPECT_EQ(checking::betsOf("Outro", 1), numbers);

    std::string slip;
    host.whenShown<checking::Form23>([&](checking::Form23& c) {
        slip = c.Text1.text();
        EXPECT_TRUE(c.Option1[0].value());
        c.Command1.userClick();
    });
    f.List2.userDblClick(Bets - 1);
    EXPECT_EQ(slip, "01 02 03 04 05 06");
    EXPECT_EQ(host.pendingScripts(), 0);
}

}  // namespace
}  // namespace checktest
