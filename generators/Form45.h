// The wheel chooser: one 3-D frame per wheel window with the guarantees it offers and its
// "Entrar" button, and a note on the two Quina wheel sets. It stays open beneath the window
// it opens until the user cancels.
#pragma once

#include "ui/CommandButton.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Frame3D.h"
#include "ui/Label.h"
#include "ui/Panel3D.h"

namespace generators {

class Form45 : public ui::Form {
  public:
    Form45();

    ui::Panel3D SSPanel1{this, "SSPanel1"};  // the heading band
    ui::Label Label1{this, "Label1"};        // "Escolha o tipo de combinação que deseja:"
    // Frames 0 Mega Sena and Super Sena, 1 Quina #1, 2 Quina #2, 3 Trinca, 4 the note.
    ui::ControlArray<ui::Frame3D> SSFrame1{this, "SSFrame1", 5};
    // The red title of each game frame (0 to 3) and its ". Tipos de combinações possíveis:".
    ui::ControlArray<ui::Label> Label2{this, "Label2", 4};
    ui::ControlArray<ui::Label> Label3{this, "Label3", 4};
    // The guarantee lines, frame after frame: 0-4 Mega and Super, 5-8 Quina #1, 9-11 Quina #2,
    // 12-15 Trinca.
    ui::ControlArray<ui::Label> Label4{this, "Label4", 16};
    // The note: (0) centred, (1) the example.
    ui::ControlArray<ui::Label> Label5{this, "Label5", 2};
    ui::CommandButton Command1{this, "Command1"};  // "&Entrar": Form11
    ui::CommandButton Command2{this, "Command2"};  // "E&ntrar": Form36
    ui::CommandButton Command3{this, "Command3"};  // "En&trar": Form46
    ui::CommandButton Command5{this, "Command5"};  // "Ent&rar": Form48
    ui::CommandButton Command4{this, "Command4"};  // "&Cancelar", the Cancel button

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void Command4_Click();
};

// ChooseWheel: shows the wheel chooser modally; returns once the user cancelled it.
void ChooseWheel();

}  // namespace generators
