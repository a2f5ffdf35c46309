// The Loteria Esportiva results: every line of "esporte.dat" as it is stored.
#pragma once

#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/PictureBox.h"
#include "ui/Timer.h"

namespace mainwin {

class Form12 : public ui::Form {
  public:
    Form12();

    ui::PictureBox Picture1{this, "Picture1"};
    ui::PictureBox Picture2{this, "Picture2"};
    ui::Timer Timer1{this, "Timer1"};
    ui::Label Label1{this, "Label1"};
    ui::ListBox List1{this, "List1"};
    ui::CommandButton Command1{this, "Command1"};  // "&Ok", the Cancel button

    void Form_Load();
    void Command1_Click();
    void Timer1_Timer();
};

}  // namespace mainwin
