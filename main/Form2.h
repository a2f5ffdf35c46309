// "Incluir Concurso": adds a new past draw of any game at the end of its draw file. Shows the last
// stored draw of the chosen game, proposes the next draw number, takes one box per number, refuses
// bad input with a beep and stores the numbers ascending (Trinca in typed order).
#pragma once

#include "ui/CommandButton.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/OptionButton.h"
#include "ui/TextBox.h"

namespace mainwin {

class Form2 : public ui::Form {
  public:
    Form2();

    ui::Frame Frame1{this, "Frame1"};  // "Tipo: "
    ui::ControlArray<ui::OptionButton> Option1{this, "Option1",
                                               4};  // index 0 Mega Sena .. 3 Trinca
    ui::Label Label1{this, "Label1"};               // "Último Concurso: "
    ui::Label Label2{this, "Label2"};               // the last stored draw
    ui::Label Label3{this, "Label3"};               // "Novo Concurso:"
    ui::Label Label4{this, "Label4"};               // "-"
    // Text1(0) the new draw number (at most 4 digits), Text1(1) to Text1(6) its numbers.
    ui::ControlArray<ui::TextBox> Text1{this, "Text1", 7};
    ui::CommandButton Command4{this, "Command4"};  // "&Gravar"
    ui::CommandButton Command3{this, "Command3"};  // "&Limpar"
    ui::CommandButton Command1{this, "Command1"};  // "&Ok"
    ui::CommandButton Command2{this, "Command2"};  // "&Cancelar", the Cancel button

    void Form_Load();
    // Shows the game's boxes, the last stored draw and the proposed next number; empties the
    // number boxes.
    void Option1_Click(int index);
    void Text1_KeyPress(int index, int& key);
    // Checks, orders and appends the draw; a refused draw beeps and changes nothing.
    void Command4_Click();
    void Command3_Click();
    void Command1_Click();
    void Command2_Click();

  private:
    int selectedOption() const;
    // Set by "&Gravar" from the selected option.
    int count_ = 6;
    int highest_ = 60;
    int error_ = 0;
};

}  // namespace mainwin
