// The help on the Quina #2 wheels: one heading band and description per guarantee with the
// price of its largest wheel, and the icon that opens the card and price table.
#pragma once

#include "ui/CommandButton.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/PictureBox.h"

namespace generators {

// The packaged text with the card and price table.
inline constexpr const char* Quina2HelpDocument = "tabelaquina2.txt";

class Form47 : public ui::Form {
  public:
    Form47();

    // Heading bands and descriptions, top to bottom: terno, quadra, quina.
    ui::ControlArray<ui::Label> Label1{this, "Label1", 3};
    ui::ControlArray<ui::Label> Label2{this, "Label2", 3};
    ui::Label Label3{this, "Label3"};              // "Tabela de Preços"
    ui::PictureBox OLE1{this, "OLE1"};             // the document icon
    ui::CommandButton Command1{this, "Command1"};  // "&Ok", the Cancel button

    void Form_Load();  // centres the window
    void OLE1_DblClick();
    void Command1_Click();
};

}  // namespace generators
