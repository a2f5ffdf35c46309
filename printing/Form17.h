// The ink-jet slip printer: the bets of the calling window, queued per game in four lists, are
// printed straight onto the operator's slips, two slips side by side on each printer page, one
// print job a page. The caller names itself in PrintCaller and hands the window its bets.
#pragma once

#include <array>
#include <cstdint>

#include "betlist/BetList.h"
#include "ui/CommandButton.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/OptionButton.h"
#include "ui/Panel3D.h"
#include "ui/TextBox.h"

namespace printing {

// What the slip printer queues: a generator window's list, or the four lists of the saved games
// window (Mega Sena to Trinca); nothing without either (the registry of windows).
struct SlipBets {
    const betlist::BetList* bets = nullptr;
    std::array<const ui::ListBox*, 4> saved{};
};

class Form17 : public ui::Form {
  public:
    explicit Form17(SlipBets from = {});

    ui::Frame Frame1{this, "Frame1"};  // "Configurações do Volante "
    ui::Label Label1{this, "Label1"};
    ui::TextBox Text1{this, "Text1"};  // left margin in twips, "540"
    ui::Label Label2{this, "Label2"};
    ui::TextBox Text2{this, "Text2"};  // width of one slip in twips, "4660"
    ui::Frame Frame2{this, "Frame2"};
    ui::Label Label3{this, "Label3"};  // the red note on deleting with DEL

    // The queue, one sorted list a game: a 5-digit counter, " - " and the bet.
    ui::Label Label4{this, "Label4"};
    ui::ListBox List1{this, "List1"};  // Mega Sena
    ui::Label Label5{this, "Label5"};
    ui::ListBox List2{this, "List2"};  // Super Sena
    ui::Label Label6{this, "Label6"};
    ui::ListBox List3{this, "List3"};  // Quina
    ui::Label Label7{this, "Label7"};
    ui::ListBox List4{this, "List4"};  // Trinca

    // Teimosinha panels (Mega, Super, Quina, Trinca) and the Trinca stake panel; each is one
    // group of Option1: SSPanel2 2/1/0, SSPanel1 3/4/5, SSPanel3 8/7/6, SSPanel4 9 to 12,
    // SSPanel5 16/15/14/13/17.
    ui::Panel3D SSPanel2{this, "SSPanel2"};
    ui::Panel3D SSPanel1{this, "SSPanel1"};
    ui::Panel3D SSPanel3{this, "SSPanel3"};
    ui::Panel3D SSPanel4{this, "SSPanel4"};
    ui::Panel3D SSPanel5{this, "SSPanel5"};
    ui::ControlArray<ui::OptionButton> Option1{this, "Option1", 18};
    // The two Trinca panels hold their options in a row of their own, under these captions
    // ("Teimosinha:", "Valor da Aposta em Reais:"), which would not fit beside them.
    ui::Label Label8{this, "Label8"};
    ui::Label Label9{this, "Label9"};

    // "Imprimir &Mega", "Imprimir &Super", "Imprimir &Quina", "Imprimir &Trinca".
    ui::ControlArray<ui::CommandButton> Command1{this, "Command1", 4};
    ui::CommandButton Command2{this, "Command2"};  // "&Cancelar", the Cancel button

    // The list of game k (0 Mega Sena to 3 Trinca).
    ui::ListBox& queue(int k);
    // The teimosinha value passed to the page printer of game k (0 to 2): 0, 2 or 4.
    int16_t teimosinhaValue(int k) const;

    void Form_Load();
    void List_KeyDown(int k, int& keyCode);
    void Text_KeyPress(int& key);
    void Command1_Click(int k);
    void Command2_Click();

  private:
    void fillQueue();
    void printPage(int k);

    SlipBets from_;
};

// ShowSlipPrinter: shows Form17 modally on a generator window's list, or on the saved games
// window's lists of each game.
void ShowSlipPrinter(const betlist::BetList& bets);
void ShowSlipPrinter(const std::array<const ui::ListBox*, 4>& saved);

}  // namespace printing
