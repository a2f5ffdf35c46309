// The program's one message box: a yes/no question whose answer lands in ConfirmResult, or a
// notice with a single "&Ok". Every use loads the window afresh from its design state.
#pragma once

#include <string>

#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Label.h"

namespace dialogs {

class Form27 : public ui::Form {
  public:
    Form27();

    ui::Label Label1{this, "Label1"};
    ui::CommandButton Command1{this, "Command1"};  // "&Sim"
    ui::CommandButton Command3{this, "Command3"};  // "&Ok", hidden at design
    ui::CommandButton Command2{this, "Command2"};  // "&Não", the Cancel button

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    // Grows Label1, and the window under it, to hold the whole of Label1's text as the
    // windows draw it: taller, and wider first where the text would not fit the screen's
    // height; the buttons move down with the window's lower edge.
    void holdText();
};

// The question: loads Form27, sets its caption and Label1, shows it modally. ConfirmResult is -1
// after "&Sim" and 0 after "&Não", Esc or the close box; returns true for -1.
bool AskConfirm(const std::string& title, const std::string& text);
// The question with the design caption "Confirmar" and text "Tem certeza que deseja excluir o
// item ?" left in place (the deletions ask it).
bool AskConfirm();

// The notice: loads Form27, sets its caption and Label1, hides "&Sim" and "&Não", makes "&Ok"
// visible and the Cancel button, and shows it modally. ConfirmResult is left at 0.
void ShowNotice(const std::string& title, const std::string& text);

}  // namespace dialogs
