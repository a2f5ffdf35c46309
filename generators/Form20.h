// "Palpites QUENTES": random bets of Mega Sena, Super Sena or Quina that would already have won
// often in the game's past draws. A bet is listed when the number of past draws in which it hit
// at least the starting prize tier reaches the minimum typed by the user; List1 holds the bets
// and List2, row for row, their prize record. The list commands of every generator window work
// on List1.
#pragma once

#include "generators/GeneratorCommands.h"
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

class Form20 : public ui::Form {
public:
    Form20();

    ui::PictureBox Picture1{this, "Picture1"};
    ui::PictureBox Picture2{this, "Picture2"};
    ui::Timer Timer1{this, "Timer1"};
    ui::Frame Frame2{this, "Frame2"};  // the hint, blue
    ui::Label Label5{this, "Label5"};

    ui::Frame Frame1{this, "Frame1"};  // "Dados: "
    ui::ControlArray<ui::Label> Label1{this, "Label1", 3};
    ui::ControlArray<ui::TextBox> Text1{this, "Text1", 3};  // k, q, M
    ui::Panel3D SSPanel1{this, "SSPanel1"};
    ui::ControlArray<ui::OptionButton> Option1{this, "Option1", 3};  // the game, PickGame coding
    ui::Label Label2{this, "Label2"};  // "Faixa de Premiacao Inicial"
    ui::Panel3D SSPanel2{this, "SSPanel2"};
    ui::ControlArray<ui::OptionButton> Option2{this, "Option2", 6};  // tier = index + 1
    ui::CommandButton Command2{this, "Command2"};  // "&Gerar"

    ui::Label Label3{this, "Label3"};  // "Volantes Sorteados:"
    ui::ListBox List1{this, "List1"};
    ui::Label Label4{this, "Label4"};  // "Premiações encontradas em cada volante acima:"
    ui::ListBox List2{this, "List2"};

    ui::CommandButton Command6{this, "Command6"};    // "Estudos"
    ui::CommandButton Command4{this, "Command4"};    // "&Ajuda"
    ui::CommandButton Command10{this, "Command10"};  // "&Jogos"
    ui::CommandButton Command7{this, "Command7"};    // "&Filtrar"
    ui::CommandButton Command3{this, "Command3"};    // "&Imprimir"
    ui::CommandButton Command5{this, "Command5"};    // "&Conferir"
    ui::CommandButton Command9{this, "Command9"};    // "&Gravar"
    ui::CommandButton Command1{this, "Command1"};    // "&Ok", the Cancel button

    // What the shared commands know of this window.
    GeneratorWindow bets;

    // The game g (0 Mega Sena, 1 Super Sena, 2 Quina) and the tier T (1 to 6) checked now.
    int game() const;
    int tier() const;
    // The tier index (0 to 5) "&Conferir" and the double-click ask the check for.
    int checkTier() const;

    // Replaces both lists with q bets of k numbers, read T and M from the window. k above 19
    // beeps and keeps the lists. A search that cannot reach q bets within its candidate limit
    // keeps what it found and says so.
    void GenerateHotPicks(int k, int q);
    // Load, "&Gerar" and Enter: the run with the boxes' values, then PickGame.
    void generationStep(bool shown);

    void Form_Load();
    void Option1_Click(int index);
    void Text1_KeyPress(int index, int& key);
    void Command2_Click();
    void List1_Click();
    void List2_Click();
    void List_DblClick();
    void Command6_Click();
    void Command4_Click();
    void Command5_Click();
    void Command7_Click();
    void Command9_Click();
    void Command10_Click();
    void Command3_Click();
    void Command1_Click();
    void Timer1_Timer();

private:
    bool syncing_ = false;
};

}  // namespace generators
