// The main window's tool list opens the bet check empty and the saved games, and the pair study's
// "Conferir" opens the bet check with the pair.
#include <string>
#include <vector>

#include "CheckingFixture.h"
#include "checking/Form23.h"
#include "checking/Form26.h"
#include "main/Form1.h"
#include "patterns/Form33.h"

namespace checktest {
namespace {

using checking::Form23;
using checking::Form26;

// A window opened by a click is driven by a script queued on the host, which must be registered
// before that click.
class FromTheMainWindow : public CheckingFixture {
  protected:
    mainwin::Form1& start() {
        mainwin::Form1& f = ui::app().form<mainwin::Form1>();
        f.show();
        return f;
    }
    // Finds the item by its caption, then clicks Command6 to open it. A queued whenShown script
    // runs within that click, so whatever it records can be checked as soon as enter returns.
    static void enter(mainwin::Form1& f, const std::string& item) {
        f.List4.userSelect(f.List4.findItem(item));
        f.Command6.userClick();
    }
};

TEST_F(FromTheMainWindow, TheToolListOpensTheBetCheckAndTheSavedGames) {
    putDraws("trinca.dat", {{1, {3, 3, 7}}});
    putSavedGames({{"Semana", "", 0}, {"Semana", "01 02 03", 4}});
    mainwin::Form1& f = start();
    bool checked = false, saved = false;
    host.whenShown<Form23>([&](Form23& w) {
        // The flag shows that the script ran; without it, a window that never opened would skip
        // these expectations unnoticed.
        checked = true;
        EXPECT_TRUE(w.Option1[0].value());
        EXPECT_TRUE(w.Option2[2].value());
        EXPECT_EQ(w.Text1.text(), "");
        EXPECT_EQ(w.List1.listCount(), 7);
        EXPECT_EQ(w.List1.list(0), "Saiba quantas vezes o seu volante já foi premiado com ");
        // The typed 3 7 3 holds the numbers of the draw 3 3 7 in another order, which makes the
        // hit a "Terno Fora de Ordem".
        w.Text1.userType("3 7 3\r");
        w.Option1[3].userClick();  // the check's own game, not the main window's
        EXPECT_EQ(w.List1.list(24), "0001 -  03 03 07   (Terno Fora de Ordem)");
        w.userKeyPress(27);
    });
    enter(f, "Conferência Automática de Volantes");
    host.whenShown<Form26>([&](Form26& w) {
        saved = true;
        EXPECT_EQ(lines(w.List5), (std::vector<std::string>{"0001 - 01 02 03"}));
        w.userKeyPress(27);
    });
    enter(f, "Jogos Semanais (manipular e conferir)");
    EXPECT_TRUE(checked);
    EXPECT_TRUE(saved);
    EXPECT_EQ(core::common().CurrentGame, 1);
}

TEST_F(FromTheMainWindow, ThePairStudyChecksThePairWithTwoHits) {
    putDraws("trinca.dat", {{1, {3, 3, 7}}, {2, {3, 9, 12}}});
    mainwin::Form1& f = start();
    std::vector<std::string> shown;
    host.whenShown<patterns::Form33>([&](patterns::Form33& w) {
        answer("Sim");  // "Operação Demorada"
        w.Command5.userClick();
        w.List1.userSelect(0);
        // Queued from inside the study's script, so that it is in place before Command2 opens the
        // bet check.
        host.whenShown<Form23>([&](Form23& check) {
            EXPECT_TRUE(check.Option1[3].value());
            EXPECT_TRUE(check.Option2[1].value());
            shown.push_back(check.Text1.text());
            shown.push_back(check.List1.list(2));
            check.Command1.userClick();
        });
        w.Command2.userClick();
        EXPECT_EQ(w.mousePointer(), ui::MousePointer::Default);
        w.Command1.userClick();
    });
    enter(f, "Estudo dos Duques da Mega, Super, Quina e Trinca");
    // Ends the test here if the inner script did not run, since the next line reads both entries.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ("Estudo do Volante ----> " + shown[0] + " ", shown[1]);
    EXPECT_EQ(host.pendingScripts(), 0);
}

TEST_F(FromTheMainWindow, ADoubleClickOnASavedBetChecksItWithItsGamesTier) {
    putDraws("trinca.dat", {{1, {3, 3, 7}}, {2, {3, 7, 3}}});
    putDraws("quina.dat", {{5, {10, 20, 30, 41, 42}}});
    putSavedGames({{"Semana", "", 0}, {"Semana", "03 07 03", 4}, {"Semana", "10 20 30 40 50", 3}});
    openFiles();
    Form26& f = ui::app().form<Form26>();
    f.show();
    // game and tier index Option1 and Option2. The Kind in the file is one above game: Kind 4 is
    // Option1[3].
    struct Case {
        ui::ListBox* list;
        int game, tier;
        std::string firstHit;
    };
    // The Quina bet 10 20 30 40 50 shares 10, 20 and 30 with its draw, hence "Terno". The Trinca
    // bet 03 07 03 equals draw 2, but the first line listed is draw 1, the same numbers in another
    // order.
    for (const Case& c : {Case{&f.List5, 3, 0, "0001 -  03 03 07   (Terno Fora de Ordem)"},
                          Case{&f.List4, 2, 2, "0005 -  10 20 30 41 42   (Terno)"}}) {
        SCOPED_TRACE(c.game);
        host.whenShown<Form23>([&](Form23& w) {
            EXPECT_TRUE(w.Option1[c.game].value());
            EXPECT_TRUE(w.Option2[c.tier].value());
            EXPECT_EQ(w.List1.list(24), c.firstHit);
            EXPECT_EQ(f.mousePointer(), ui::MousePointer::Default);
            w.Command1.userClick();
        });
        c.list->userDblClick(0);
    }
    EXPECT_EQ(host.pendingScripts(), 0);
}

}  // namespace
}  // namespace checktest
