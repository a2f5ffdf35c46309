// The pair study: for one game, in how many past draws each pair of numbers (a "duque") came out
// together, over every stored draw; the pairs listed by pair and by count, each checkable against
// every past draw with the bet check, exported to a text file and printed.
#pragma once

#include <string>
#include <vector>

#include "ui/CommandButton.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/OptionButton.h"
#include "ui/Panel3D.h"
#include "ui/PictureBox.h"
#include "ui/Timer.h"

namespace patterns {

class Form33 : public ui::Form {
  public:
    Form33();

    ui::Panel3D SSPanel1{this, "SSPanel1"};
    // index + 1 = game; Trinca selected at design. A change counts at the next "&Gerar".
    ui::ControlArray<ui::OptionButton> Option1{this, "Option1", 4};
    ui::Label Label1{this, "Label1"};              // "Duques  ( Quantidade de vezes )"
    ui::Label Label2{this, "Label2"};              // "Quantidade de vezes   ( Duques )"
    ui::ListBox List1{this, "List1"};              // PairLines, in text order
    ui::ListBox List2{this, "List2"};              // PairCountLines, in text order
    ui::CommandButton Command5{this, "Command5"};  // "&Gerar"
    ui::CommandButton Command2{this, "Command2"};  // "Conferir", the pair selected in List1
    ui::CommandButton Command3{this, "Command3"};  // "Conferir", the pair selected in List2
    ui::CommandButton Command6{this, "Command6"};  // "&Gravar", the text export
    ui::CommandButton Command4{this, "Command4"};  // "&Imprimir"
    ui::CommandButton Command1{this, "Command1"};  // "&Ok", the Cancel button
    ui::PictureBox Picture1{this, "Picture1"};
    ui::PictureBox Picture2{this, "Picture2"};
    ui::Timer Timer1{this, "Timer1"};

    void Form_Load();
    void Command5_Click();
    void List1_DblClick();
    void Command2_Click();
    void List2_DblClick();
    void Command3_Click();
    void Command6_Click();
    void Command4_Click();
    void Command1_Click();
    void Timer1_Timer();

  private:
    int selectedGame() const;
    // Opens the bet check on a pair ("05 17", or " " when no line is selected).
    void checkPair(const std::string& numbers);
    std::vector<std::string> lines(const ui::ListBox& list) const;
};

}  // namespace patterns
