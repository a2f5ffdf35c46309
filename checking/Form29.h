// The save dialog: the bets selected in a generator window's list are appended to one of the
// groups of "jogos.dat". The caller names itself in SaveCaller and hands the dialog its list
// (generators::SaveBets, the one save of a list).
#pragma once

#include <string>

#include "betlist/BetList.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ListBox.h"

namespace checking {

class Form29 : public ui::Form {
  public:
    // The dialog on the caller's list; without one (the registry of windows) it stores nothing.
    explicit Form29(const betlist::BetList* bets = nullptr);

    ui::Label Label1{this, "Label1"};
    ui::ListBox List1{this, "List1"};  // the group names, sorted
    ui::Label Label2{this, "Label2"};
    ui::Label Label3{this, "Label3"};
    ui::CommandButton Command2{this, "Command2"};  // "&Gravar"
    ui::CommandButton Command1{this, "Command1"};  // "&Cancelar", the Cancel button

    // The longest numbers text a saved game holds (14 two-digit numbers).
    static constexpr int MaxNumbersText = 41;

    void Form_Load();
    void Command2_Click();
    void Command1_Click();

  private:
    const betlist::BetList* bets_;
};

// Form29 modally on the caller's list.
void ShowSaveDialog(const betlist::BetList& bets);

}  // namespace checking
