// The Loteria Federal results: every line of "federal.dat" as it is stored, and the way to the
// search of a ticket.
#pragma once

#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/PictureBox.h"
#include "ui/Timer.h"

namespace mainwin {

class Form13 : public ui::Form {
  public:
    Form13();

    ui::PictureBox Picture1{this, "Picture1"};
    ui::PictureBox Picture2{this, "Picture2"};
    ui::Timer Timer1{this, "Timer1"};
    ui::Label Label1{this, "Label1"};
    ui::ListBox List1{this, "List1"};
    ui::CommandButton Command2{this, "Command2"};  // "&Procurar"
    ui::CommandButton Command1{this, "Command1"};  // "&Ok", the Cancel button

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Timer1_Timer();
};

}  // namespace mainwin
