// A small window of every common control kind, shown by the program when it is built
// without its main window, and used to prove the desktop host.
#pragma once

#include "ui/Ui.h"

namespace app {

class DemoWindow : public ui::Form {
public:
    DemoWindow();

    ui::Label Label1{this, "Label1"};
    ui::TextBox Text1{this, "Text1"};
    ui::CommandButton Command1{this, "Command1"};  // "&Listar"
    ui::CommandButton Command2{this, "Command2"};  // "Sai&r", the Cancel button
    ui::CheckBox Check1{this, "Check1"};
    ui::Frame Frame1{this, "Frame1"};
    ui::ControlArray<ui::OptionButton> Option1{this, "Option1", 2};
    ui::ListBox List1{this, "List1"};
    ui::ComboBox Combo1{this, "Combo1"};
    ui::Panel3D SSPanel1{this, "SSPanel1"};
    ui::Chart Graph1{this, "Graph1"};

private:
    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Text1_KeyPress(int& key);
};

}  // namespace app
