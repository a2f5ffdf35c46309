// The save dialog: the bets selected in a generator window's list are appended to one of the
// groups of "jogos.dat". The caller names itself in SaveCaller and registers its list with
// setSaveSource before it shows the dialog (generators::SaveBets, the one save of a list).
#pragma once

#include <string>

#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ListBox.h"

namespace checking {

// The bet list of each caller, under its SaveCaller code (1 Form20, 2 Form30, 3 Form11, 4 Form36,
// 5 Form46, 6 Form48): the dialog saves the selected lines of the list of SaveCaller.
// The caller registers it; nullptr removes it.
void setSaveSource(int saveCaller, const ui::ListBox* list);
const ui::ListBox* saveSource(int saveCaller);

// The Kind the bets of a caller are stored under: PickGame + 1 for the picks (1, 2), ComboGame
// for the Mega Sena and Super Sena wheels (3), Quina for the Quina wheels (4, 5), Trinca (6).
int savedKind(int saveCaller);

class Form29 : public ui::Form {
  public:
    Form29();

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
};

}  // namespace checking
