// The help on the Trinca wheels: how to use them, with the icon of the manual, and one icon per
// multiplier that opens the prize tables of the wheels without repetition.
#pragma once

#include <string>

#include "ui/CommandButton.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/PictureBox.h"

namespace generators {

// The packaged manual, and the prize table of multiplier k (1 to 6): "t1c.txt" to "t6c.txt".
inline constexpr const char* TrincaManualDocument = "comotrinca.txt";
std::string trincaPrizeDocument(int multiplier);

class Form49 : public ui::Form {
  public:
    Form49();

    ui::Label Label1{this, "Label1"};   // "Combinações para a Trinca - Como Utilizar ?"
    ui::Label Label2{this, "Label2"};   // how to open the tables and the manual
    ui::PictureBox OLE1{this, "OLE1"};  // the manual's icon
    ui::Label Label3{this, "Label3"};   // "Ajuda sobre Combinações para Trinca"
    ui::Label Label4{this, "Label4"};   // "TABELA - Combinações SEM Repetição de Dezenas"
    ui::ControlArray<ui::PictureBox> OLE2{this, "OLE2", 6};  // multiplier k + 1's table
    ui::ControlArray<ui::Label> Label5{this, "Label5", 6};   // "1" to "6" beneath them
    ui::Label Label6{this, "Label6"};                        // "Multiplicador"
    ui::Label Label7{this, "Label7"};                        // the arrow at the numbers
    ui::Label Label8{this, "Label8"};  // "TABELA - Combinações COM Repetição de Dezenas"
    ui::Label Label9{this, "Label9"};  // "Ainda não encontra-se disponível"
    ui::CommandButton Command1{this, "Command1"};  // "&Ok", the Cancel button

    void Form_Load();  // centres the window
    void OLE1_DblClick();
    void OLE2_DblClick(int index);
    void Command1_Click();
};

}  // namespace generators
