// The study report ("Mais detalhes") of the main window's current study, built once when the
// window loads, as lines of List1, and printed on request.
#pragma once

#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/ListBox.h"

namespace mainwin {

class Form6 : public ui::Form {
  public:
    Form6();

    ui::ListBox List1{this, "List1"};              // the report lines, in order
    ui::CommandButton Command2{this, "Command2"};  // "&Imprimir"
    ui::CommandButton Command1{this, "Command1"};  // "&Ok", the Cancel button

    void Form_Load();
    void Command2_Click();
    void Command1_Click();
};

}  // namespace mainwin
