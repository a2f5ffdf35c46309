// The check of saved games: every bet of the group that the saved games window shows, compared
// with every past draw of its game from a chosen draw number on. For each game it lists every bet
// that reached the game's minimum number of hits in a draw, then the count of such results per
// number of hits and their total; "&Imprimir" prints the list.
#pragma once

#include <array>

#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/OptionButton.h"
#include "ui/Panel3D.h"

namespace checking {

class Form28 : public ui::Form {
  public:
    Form28();

    ui::Frame Frame1{this, "Frame1"};  // "Opções para efetuar a correção: "
    ui::Label Label1{this, "Label1"};  // "Mega Sena:"
    ui::Label Label3{this, "Label3"};
    ui::ComboBox Combo1{this, "Combo1"};  // the start draw, "0001" to the last
    ui::Label Label4{this, "Label4"};
    ui::ControlArray<ui::OptionButton> Option1{this, "Option1", 6};  // minimum hits = index + 1
    ui::Label Label5{this, "Label5"};                                // "Super Sena:"
    ui::Label Label6{this, "Label6"};
    ui::ComboBox Combo2{this, "Combo2"};
    ui::Label Label7{this, "Label7"};
    ui::Panel3D SSPanel1{this, "SSPanel1"};
    ui::ControlArray<ui::OptionButton> Option2{this, "Option2", 6};
    ui::Label Label2{this, "Label2"};  // "Quina:"
    ui::Label Label8{this, "Label8"};
    ui::ComboBox Combo3{this, "Combo3"};
    ui::Label Label9{this, "Label9"};
    ui::Panel3D SSPanel2{this, "SSPanel2"};
    ui::ControlArray<ui::OptionButton> Option3{this, "Option3", 5};
    ui::Label Label12{this, "Label12"};  // "Trinca:"
    ui::Label Label11{this, "Label11"};
    ui::ComboBox Combo4{this, "Combo4"};
    ui::Label Label10{this, "Label10"};
    ui::Panel3D SSPanel3{this, "SSPanel3"};
    ui::ControlArray<ui::OptionButton> Option4{this, "Option4", 3};

    ui::ListBox List1{this, "List1"};
    ui::CommandButton Command3{this, "Command3"};  // "&Imprimir"
    ui::CommandButton Command2{this, "Command2"};  // "&Conferir"
    ui::CommandButton Command1{this, "Command1"};  // "&Ok", the Cancel button

    // The most numbers a saved bet holds.
    static constexpr int MaxNumbers = 14;

    // The start-draw combo and the minimum hits of a game (1 to 4).
    ui::ComboBox& startCombo(int game);
    int minimumHits(int game);

    void Form_Load();
    void Command2_Click();
    void Command3_Click();
    void Command1_Click();

  private:
    // The minimum hits each game's section of the list was made with (0: no section).
    std::array<int, 5> listedTiers_{};
};

}  // namespace checking
