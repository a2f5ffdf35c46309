// The pick-kind chooser: hot picks or picks from chosen numbers. It stays open beneath the
// window it opens until the user cancels.
#pragma once

#include "ui/CommandButton.h"
#include "ui/Form.h"

namespace generators {

class Form31 : public ui::Form {
  public:
    Form31();

    ui::CommandButton Command1{this, "Command1"};  // "Palpites &Quentes": Form20
    ui::CommandButton Command2{this, "Command2"};  // "&Escolher Palpites": Form30
    ui::CommandButton Command3{this, "Command3"};  // "&Cancelar", the Cancel button

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
};

// ChoosePickKind: shows the pick-kind chooser modally; returns once the user cancelled it.
void ChoosePickKind();

}  // namespace generators
