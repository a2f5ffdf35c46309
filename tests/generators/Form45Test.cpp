// The two generator choosers: what they offer, the windows they open beneath them, and the
// three ways out; and the main window's "Entrar..." that opens them.
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "WheelFixture.h"
#include "generators/Form11.h"
#include "generators/Form20.h"
#include "generators/Form30.h"
#include "generators/Form31.h"
#include "generators/Form36.h"
#include "generators/Form45.h"
#include "generators/Form46.h"
#include "generators/Form48.h"
#include "main/Form1.h"

namespace gentest {
namespace {

using generators::Form11;
using generators::Form31;
using generators::Form45;

// Adds nothing to WheelFixture and gives the chooser tests their own suite. The choosers are
// modal, so a test first registers with host.whenShown what is to happen in a window, then makes
// the call that opens it. The script runs while the window is up and ends by leaving it, which
// lets the call return. Windows opened from a chooser are scripted the same way, from inside the
// chooser's script.
class WheelChooser : public WheelFixture {};

TEST_F(WheelChooser, OffersEachWheelWindowWithItsGuarantees) {
    host.whenShown<Form45>([](Form45& f) {
        EXPECT_EQ(f.caption(), "Combinações");
        EXPECT_EQ(f.border(), ui::FormBorder::FixedDialog);
        // Centred on a screen of 12000 by 9000: a form 6000 wide would sit at left 3000.
        EXPECT_EQ(f.left(), (12000 - f.width()) / 2);
        EXPECT_EQ(f.top(), (9000 - f.height()) / 2);
        EXPECT_EQ(f.Label1.caption(), "Escolha o tipo de combinação que deseja:");
        // One row of expectations per frame. The frame number indexes SSFrame1, Label2 and Label3
        // alike, so the three control arrays must stay in step.
        struct FrameText {
            int frame;
            const char* title;
            std::vector<std::string> lines;
            ui::CommandButton* button;
            const char* caption;
        };
        // The ampersand moves one letter along from row to row, giving the access keys E, N, T and
        // R, so no two of these buttons share one. Command4 is absent because it is the chooser's
        // cancel button. The space that ends the title of frame 2 is part of the expected text.
        const FrameText frames[] = {
            {0,
             "Combinações para a Mega Sena e Super Sena",
             {". Quadra Garantida se feitos 4 pontos", ". Quadra Garantida se feitos 6 pontos",
              ". Quina Garantida se feitos 5 pontos", ". Quina Garantida se feitos 6 pontos",
              ". Sena Garantida se feitos 6 pontos"},
             &f.Command1,
             "&Entrar"},
            {1,
             "Combinações para a Quina #1",
             {". Terno Garantido se feitos 5 pontos", ". Terno Garantido se feitos 3 pontos",
              ". Quadra Garantida se feitos 4 pontos", ". Quina Garantida se feitos 5 pontos"},
             &f.Command2,
             "E&ntrar"},
            {2,
             "Combinações para a Quina #2 ",
             {". Terno Garantido se feitos 3 pontos", ". Quadra Garantida se feitos 4 pontos",
              ". Quina Garantida se feitos 5 pontos"},
             &f.Command3,
             "En&trar"},
            {3,
             "Combinações para a Trinca",
             {". Fecha Duplo (sem repetição)", ". Fecha Terno (sem repetição)",
              ". Fecha Duplo (com repetição)", ". Fecha Terno (com repetição)"},
             &f.Command5,
             "Ent&rar"},
        };
        for (const FrameText& t : frames) {
            ui::Control* frame = &f.SSFrame1[t.frame];
            EXPECT_EQ(f.Label2[t.frame].caption(), t.title);
            EXPECT_EQ(f.Label2[t.frame].foreColor(), ui::colors::Red);
            EXPECT_EQ(f.Label3[t.frame].caption(), ". Tipos de combinações possíveis:");
            // The guarantee lines of the frame, top to bottom.
            std::vector<const ui::Label*> shown;
            // Label4 is a single control array spread over the frames, so the container decides
            // which labels belong here. They are collected in index order, and the checks below
            // need that order to match the order on screen.
            for (int i : f.Label4.indices())
                if (f.Label4[i].container() == frame) shown.push_back(&f.Label4[i]);
            // Stops before the loop can index t.lines beyond its end.
            ASSERT_EQ(shown.size(), t.lines.size()) << t.title;
            for (size_t k = 0; k < shown.size(); ++k) {
                EXPECT_EQ(shown[k]->caption(), t.lines[k]);
                if (k > 0) {
                    // Strictly greater, so two guarantee lines at the same height fail as well.
                    EXPECT_GT(shown[k]->top(), shown[k - 1]->top());
                }
            }
            EXPECT_EQ(t.button->container(), frame);
            EXPECT_EQ(t.button->caption(), t.caption);
        }
        // The fifth frame holds the worked example and has no row in the table above. The 26
        // characters compared further down are plain ASCII, so the byte count of substr equals the
        // count of letters.
        EXPECT_EQ(f.Label5[1].container(), &f.SSFrame1[4]);
        EXPECT_EQ(f.Label5[0].alignment(), ui::Alignment::Center);
        EXPECT_EQ(f.Label5[1].caption().substr(0, 26), "Ex: Caso realize uma combi");
        f.Command4.userClick();
    });
    generators::ChooseWheel();
    // The chooser must be unloaded once the call returns, not merely hidden.
    EXPECT_EQ(ui::app().loaded<Form45>(), nullptr);
}

// "&Cancelar", Esc and the close box each end the chooser's modal call.
const std::vector<std::pair<const char*, std::function<void(ui::Form&, ui::CommandButton&)>>>
    WaysOut = {
        {"Cancelar", [](ui::Form&, ui::CommandButton& cancel) { cancel.userClick(); }},
        {"Esc", [](ui::Form& f, ui::CommandButton&) { f.userKeyPress(27); }},
        {"CloseBox", [](ui::Form& f, ui::CommandButton&) { f.userClose(); }},
};

TEST_F(WheelChooser, CancelEscAndTheCloseBoxLeaveBothChoosers) {
    for (const auto& [name, leave] : WaysOut) {
        // The cancel button is Command4 on this chooser but Command3 on the pick chooser, so it is
        // handed to the way out as an argument.
        host.whenShown<Form45>([&](Form45& f) { leave(f, f.Command4); });
        generators::ChooseWheel();
        EXPECT_EQ(ui::app().loaded<Form45>(), nullptr) << name;
        host.whenShown<Form31>([&](Form31& f) { leave(f, f.Command3); });
        generators::ChoosePickKind();
        EXPECT_EQ(ui::app().loaded<Form31>(), nullptr) << name;
    }
    // Three ways out times two choosers make six entries; the log keeps growing across the calls.
    EXPECT_EQ(host.modalLog(), (std::vector<std::string>{"Form45", "Form31", "Form45", "Form31",
                                                         "Form45", "Form31"}));
}

TEST_F(WheelChooser, EachEntrarOpensAFreshWheelWindowAboveTheChooser) {
    openFiles();
    host.whenShown<Form45>([&](Form45& chooser) {
        // Registered from inside the chooser's script, just before the click that opens the
        // window. The stack then holds two modal windows, the chooser and this one.
        host.whenShown<Form11>([&](Form11& w) {
            EXPECT_EQ(host.modalStack().size(), 2u);
            // Leaves traces on purpose: another guarantee, seven ticks and seven listed cards. The
            // second window must show none of them.
            w.Option1[2].userClick();
            tick(w, range(1, 7));
            w.Command4.userClick();
            EXPECT_EQ(w.List1.listCount(), 7);
            w.Command1.userClick();
        });
        chooser.Command1.userClick();
        // Closing the wheel window returns to a chooser that is still open and can be used again.
        EXPECT_TRUE(chooser.isLoaded());
        host.whenShown<Form11>([&](Form11& w) {
            EXPECT_EQ(w.List1.listCount(), 0);
            EXPECT_EQ(w.pickedNumbers(), std::vector<int>{});
            // Option 3 is the choice of a new window; option 2 here would mean the first window's
            // state had survived.
            EXPECT_TRUE(w.Option1[3].value());
            w.userClose();
        });
        chooser.Command1.userClick();
        chooser.userKeyPress(27);
    });
    generators::ChooseWheel();
    // The chooser is logged once: coming back to it from a wheel window is not a new modal call.
    EXPECT_EQ(host.modalLog(), (std::vector<std::string>{"Form45", "Form11", "Form11"}));
}

TEST_F(WheelChooser, OneWindowAfterAnotherFromTheSameChooser) {
    // Enough past draws for the hot picks to find their bets at once.
    std::mt19937 engine(11);
    std::vector<testsupport::Draw> draws;
    for (int d = 1; d <= 60; ++d) {
        // The set drops repeated numbers and keeps the rest sorted, so the loop runs until six
        // different numbers from 1 to 60 are in.
        std::set<int> numbers;
        while (numbers.size() < 6) numbers.insert(int(engine() % 60) + 1);
        draws.push_back({d, std::vector<int>(numbers.begin(), numbers.end())});
    }
    // The draws have to be on disk before openFiles.
    putDraws("msena.dat", draws);
    openFiles();
    core::common().CurrentGame = 1;
    host.whenShown<Form45>([&](Form45& chooser) {
        host.whenShown<Form11>([](Form11& w) { w.Command1.userClick(); });
        chooser.Command1.userClick();
        host.whenShown<generators::Form36>([&](generators::Form36& w) {
            EXPECT_EQ(w.caption(), "Combinações para a Quina #1");
            // The front of the stack is its bottom, the window opened first.
            EXPECT_EQ(host.modalStack().front(), &chooser);
            w.userKeyPress(27);
        });
        chooser.Command2.userClick();
        host.whenShown<generators::Form46>([](generators::Form46& w) {
            EXPECT_EQ(w.caption(), "Combinações para a Quina #2");
            w.Command1.userClick();
        });
        chooser.Command3.userClick();
        host.whenShown<generators::Form48>([](generators::Form48& w) {
            EXPECT_EQ(w.caption(), "Combinações para a Trinca");
            w.userClose();
        });
        // The button numbers do not follow the frames: Command5 opens the Trinca window, while
        // Command4 cancels.
        chooser.Command5.userClick();
        chooser.Command4.userClick();
    });
    generators::ChooseWheel();
    EXPECT_EQ(host.modalLog(),
              (std::vector<std::string>{"Form45", "Form11", "Form36", "Form46", "Form48"}));

    host.whenShown<Form31>([&](Form31& chooser) {
        host.whenShown<generators::Form20>([](generators::Form20& w) { w.userClose(); });
        chooser.Command1.userClick();
        host.whenShown<generators::Form30>([&](generators::Form30& w) {
            EXPECT_TRUE(chooser.isLoaded());
            w.userClose();
        });
        chooser.Command2.userClick();
        chooser.userKeyPress(27);
    });
    generators::ChoosePickKind();
    // The log still begins with the five windows of the first half; the pick chooser adds the last
    // three.
    EXPECT_EQ(host.modalLog(), (std::vector<std::string>{"Form45", "Form11", "Form36", "Form46",
                                                         "Form48", "Form31", "Form20", "Form30"}));
}

TEST_F(WheelChooser, PickChooserStacksItsThreeButtons) {
    host.whenShown<Form31>([](Form31& f) {
        EXPECT_EQ(f.caption(), "Tipo de Palpite");
        EXPECT_EQ(f.Command1.caption(), "Palpites &Quentes");
        EXPECT_EQ(f.Command2.caption(), "&Escolher Palpites");
        EXPECT_EQ(f.Command3.caption(), "&Cancelar");
        EXPECT_LT(f.Command1.top(), f.Command2.top());
        EXPECT_LT(f.Command2.top(), f.Command3.top());
        EXPECT_EQ(f.left(), (12000 - f.width()) / 2);
        f.Command3.userClick();
    });
    generators::ChoosePickKind();
}

TEST_F(WheelChooser, MainWindowsEntrarOpensTheChooserOfTheToolListItem) {
    mainwin::Form1& main = ui::app().form<mainwin::Form1>();
    // The main window is not shown modally, so it adds no entry to the modal log counted at the
    // end.
    main.show();
    struct Item {
        const char* text;
        std::string window;
    };
    const Item items[] = {{"Combinações para a Mega, Super, Quina e Trinca", "Form45"},
                          {"Palpites", "Form31"}};
    // Both choosers get a standing script that cancels at once. If an item opened the wrong one,
    // it would still close, and the log comparison in the loop would tell.
    host.alwaysWhenShown<Form45>([](Form45& f) { f.Command4.userClick(); });
    host.alwaysWhenShown<Form31>([](Form31& f) { f.Command3.userClick(); });
    for (const Item& item : items) {
        // The item is looked up by its text, so its place in the list may change. A negative
        // result means it is absent and must not reach userSelect.
        const int index = main.List4.findItem(item.text);
        ASSERT_GE(index, 0) << item.text;
        main.List4.userSelect(index);
        main.Command6.userClick();
        EXPECT_EQ(host.modalLog().back(), item.window);
    }
    // Two entries for two items: no click opened a second window.
    EXPECT_EQ(host.modalLog().size(), 2u);
}

}  // namespace
}  // namespace gentest
