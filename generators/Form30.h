// "Escolher Palpite": random bets built around numbers the user ticks. Each bet holds a number
// of fixed numbers drawn from the ticked ones and the rest drawn from the whole game, with no
// repeated number and no bet listed twice; the status line counts the ticked numbers and the
// possible bets. The list commands of every generator window work on List1.
#pragma once

#include <string>
#include <vector>

#include "generators/GeneratorCommands.h"
#include "ui/CheckBox.h"
#include "ui/CommandButton.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/OptionButton.h"
#include "ui/Panel3D.h"
#include "ui/PictureBox.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"

namespace generators {

class Form30 : public ui::Form {
public:
    Form30();

    ui::PictureBox Picture1{this, "Picture1"};
    ui::PictureBox Picture2{this, "Picture2"};
    ui::Timer Timer1{this, "Timer1"};
    ui::Frame Frame2{this, "Frame2"};  // the hint, blue
    ui::Label Label3{this, "Label3"};

    ui::Frame Frame1{this, "Frame1"};  // "Números:"
    ui::ControlArray<ui::CheckBox> Check1{this, "Check1", 80};  // box i is number i + 1
    ui::ControlArray<ui::OptionButton> Option1{this, "Option1", 3};  // the game, PickGame coding
    ui::ControlArray<ui::Label> Label1{this, "Label1", 3};
    ui::TextBox Text1{this, "Text1"};  // numbers a bet, k
    ui::TextBox Text2{this, "Text2"};  // bets, b
    ui::TextBox Text3{this, "Text3"};  // fixed numbers a bet, f
    ui::Label Label2{this, "Label2"};  // "Incluir a dezena:"
    ui::TextBox Text4{this, "Text4"};  // the add-number box
    ui::CommandButton Command4{this, "Command4"};  // "&Gerar  Cartões"
    ui::CommandButton Command2{this, "Command2"};  // "Marcar Tudo"
    ui::CommandButton Command3{this, "Command3"};  // "Limpar Tudo"
    ui::ListBox List1{this, "List1"};

    ui::CommandButton Command5{this, "Command5"};    // "Estudos"
    ui::CommandButton Command10{this, "Command10"};  // "&Jogos"
    ui::CommandButton Command8{this, "Command8"};    // "&Filtrar"
    ui::CommandButton Command6{this, "Command6"};    // "&Imprimir"
    ui::CommandButton Command7{this, "Command7"};    // "&Conferir"
    ui::CommandButton Command9{this, "Command9"};    // "&Gravar"
    ui::CommandButton Command1{this, "Command1"};    // "&Ok", the Cancel button
    ui::Panel3D SSPanel1{this, "SSPanel1"};          // the status line

    GeneratorWindow bets;

    // The game checked now: 0 Mega Sena, 1 Super Sena, 2 Quina.
    int game() const;
    // The possible bets P = Binomial(n, f) x Binomial(N - f, k - f).
    static double possibleBets(int ticked, int highest, int numbers, int fixed);
    // How many different bets of k numbers hold at least f of the n ticked ones:
    // the sum over j = f to min(n, k) of C(n, j) x C(N - n, k - j).
    static double distinctBets(int ticked, int highest, int numbers, int fixed);
    // Draws one bet into `bet` (its size is k): f different ticked numbers, then numbers of the
    // whole game not yet in the bet, each equally likely; ascending.
    static void drawBet(const std::vector<int>& ticked, int highest, int fixed,
                        std::vector<int>& bet);
    // The most redraws of one bet before the generation gives up; reached only when nearly
    // every distinct bet is listed already.
    static constexpr long RedrawLimit = 200000;

    // Rebuilds MarkedNumbers and writes the long status line; returns the ticked count.
    int UpdatePickStatus();

    void Form_Load();
    void Option1_Click(int index);
    void Check1_Click(int index);
    void Text1_LostFocus();
    void Text1_KeyPress(int& key);
    void Text2_KeyPress(int& key);
    void Text3_LostFocus();
    void Text4_KeyPress(int& key);
    void Command2_Click();
    void Command3_Click();
    void Label1_MouseMove(int index);
    void Frame1_MouseMove();
    void Command4_Click();
    void Command5_Click();
    void Command7_Click();
    void List1_DblClick();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Command6_Click();
    void Command1_Click();
    void Timer1_Timer();

private:
    int markTicked();
    int highest() const;
};

}  // namespace generators
