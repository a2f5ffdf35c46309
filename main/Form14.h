// The search of the Loteria Federal: the draws in which a ticket, or a ticket ending in given
// three digits (the centena), won one of the five prizes. Opened from the Federal results, whose
// list it searches.
#pragma once

#include "ui/CheckBox.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/PictureBox.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"

namespace mainwin {

class Form14 : public ui::Form {
  public:
    Form14();

    ui::PictureBox Picture1{this, "Picture1"};
    ui::PictureBox Picture2{this, "Picture2"};
    ui::Timer Timer1{this, "Timer1"};
    ui::Label Label1{this, "Label1"};              // "Número a Procurar: "
    ui::TextBox Text1{this, "Text1"};              // at most five digits
    ui::CheckBox Check1{this, "Check1"};           // "Procurar Centena", mirrors SearchCentena
    ui::CommandButton Command2{this, "Command2"};  // "&Estudar"
    ui::ListBox List1{this, "List1"};              // the answers
    ui::CommandButton Command1{this, "Command1"};  // "&Ok", the Cancel button

    void Form_Load();
    void Check1_Click();
    void Text1_KeyPress(int& key);
    void Command2_Click();
    void Command1_Click();
    void Timer1_Timer();

    // Fills List1 with the Federal lines holding the key of Text1, or with the line saying none
    // does, and empties Text1.
    void Search();
};

}  // namespace mainwin
