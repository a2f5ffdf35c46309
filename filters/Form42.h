// The dialog of a new custom study: its name, whether the order of its divisions matters and its
// game; "&Grava" stores it blank in "estudos.dat" and shows it in the editor Form41 beneath.
#pragma once

#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/OptionButton.h"
#include "ui/TextBox.h"

namespace filters {

class Form42 : public ui::Form {
  public:
    Form42();

    ui::Label Label1{this, "Label1"};  // "Nome:"
    ui::TextBox Text1{this, "Text1"};  // at most 40 characters
    ui::Label Label3{this, "Label3"};  // "Ordem Importa ?"
    ui::ComboBox Combo1{this, "Combo1"};
    ui::Label Label4{this, "Label4"};                                // "Filtro para a:"
    ui::ControlArray<ui::OptionButton> Option1{this, "Option1", 4};  // option i is game i
    ui::Frame Frame1{this, "Frame1"};
    ui::Label Label2{this, "Label2"};              // what the order means, blue
    ui::CommandButton Command1{this, "Command1"};  // "&Grava", the Default button
    ui::CommandButton Command2{this, "Command2"};  // "&Cancela", the Cancel button

    void Form_Load();
    void Command1_Click();  // AppendStudy
    void Command2_Click();
};

}  // namespace filters
