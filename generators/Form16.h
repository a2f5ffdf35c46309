// The help on the Mega Sena and Super Sena wheels: one paragraph per guarantee with its
// largest wheel, and the icon that opens the prize tables.
#pragma once

#include <string>

#include "ui/CommandButton.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/PictureBox.h"

namespace generators {

// The packaged text with the prize tables of the wheels.
inline constexpr const char* MegaWheelHelpDocument = "combmega.txt";

class Form16 : public ui::Form {
  public:
    Form16();

    // Titles on yellow bands and their paragraphs, top to bottom: quadra if 4, quadra if 6,
    // quina if 5, quina if 6, sena.
    ui::ControlArray<ui::Label> Label1{this, "Label1", 5};
    ui::ControlArray<ui::Label> Label2{this, "Label2", 5};
    ui::Label Label3{this, "Label3"};              // "Tabela de Premiações" on a cyan band
    ui::PictureBox OLE1{this, "OLE1"};             // the document icon
    ui::Label Label4{this, "Label4"};              // "Dê um duplo clique para ver a tabela"
    ui::CommandButton Command1{this, "Command1"};  // "&Ok", the Cancel button

    // Centres the window and writes each paragraph with the card count of the guarantee's
    // largest wheel in the open table.
    void Form_Load();
    void OLE1_DblClick();
    void Command1_Click();
};

// A count with "." between the groups of three digits ("27.132").
std::string thousandsText(long count);

}  // namespace generators
