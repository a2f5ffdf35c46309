// The filter-kind chooser: asked each time a generator window filters its list, it answers in
// FilterKind whether the user wants the predefined filters (1), his own studies as filters (2) or
// nothing (0).
#pragma once

#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Label.h"

namespace filters {

class Form44 : public ui::Form {
  public:
    Form44();

    ui::Label Label1{this, "Label1"};
    ui::CommandButton Command1{this, "Command1"};  // "Filtros Pré-Definidos"
    ui::Label Label2{this, "Label2"};
    ui::CommandButton Command2{this, "Command2"};  // "Filtros Personalizados"
    ui::CommandButton Command3{this, "Command3"};  // "&Cancela", the Cancel button

    // Centres the window and answers 0 until a button says otherwise (the close box keeps it).
    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
};

// ChooseFilterKind: shows Form44 modally and returns FilterKind (0, 1 or 2). FilterGame,
// FilterCaller and the caller's list are left as they are.
int ChooseFilterKind();

}  // namespace filters
