// "Editar Concurso": corrects the numbers of the draw selected in the main window's list and
// rewrites its record in place. The draw number cannot be changed here.
#pragma once

#include "core/Records.h"
#include "ui/CommandButton.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/TextBox.h"

namespace mainwin {

class Form21 : public ui::Form {
  public:
    Form21();

    ui::Label Label1{this, "Label1"};  // the selected DrawListLine, as the main window shows it
    ui::ControlArray<ui::TextBox> Text1{this, "Text1", 6};  // one box per number, 2 digits each
    ui::CommandButton Command2{this, "Command2"};           // "&Gravar"
    ui::CommandButton Command1{this, "Command1"};           // "&Sair", the Cancel button

    // Lays out the game's boxes, finds the selected draw's record (the last one in file order
    // with its draw number; ScratchValue = its record number, 0 for none) and fills the boxes.
    void Form_Load();
    void Text1_KeyPress(int index, int& key);
    void Command2_Click();
    void Command1_Click();

    // Checks the boxes and, when they hold a good draw, writes it over the record found at
    // load and closes; a refused draw beeps and writes nothing.
    void SaveEditedDraw();

  private:
    int game_ = 1;
    long record_ = 0;       // the record being corrected, 0 for none
    core::Bytes original_;  // its bytes as read at load
};

}  // namespace mainwin
