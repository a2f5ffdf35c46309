// The help on the Quina #1 wheels: one heading band and description per guarantee with its
// largest wheel, and the three icons that open the prize tables of the computed wheels.
#pragma once

#include "ui/CommandButton.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/PictureBox.h"

namespace generators {

// The packaged texts the icons open, left to right: terno if 3, quadra if 4, quina if 5.
inline constexpr const char* Quina1HelpDocuments[] = {"q_terno.txt", "q_quadra.txt", "Q_Quina.txt"};

class Form37 : public ui::Form {
  public:
    Form37();

    // Heading bands and descriptions, top to bottom: terno if 5, terno if 3, quadra if 4,
    // quina if 5.
    ui::ControlArray<ui::Label> Label1{this, "Label1", 4};
    ui::ControlArray<ui::Label> Label2{this, "Label2", 4};
    ui::Label Label3{this, "Label3"};                        // "Tabela de Premiações"
    ui::ControlArray<ui::PictureBox> OLE1{this, "OLE1", 3};  // the document icons
    ui::ControlArray<ui::Label> Label4{this, "Label4", 3};   // their captions
    ui::CommandButton Command1{this, "Command1"};            // "&Ok", the Cancel button

    // Centres the window; the table guarantee's description tells the cards of the open
    // table's wheel for 40 picks.
    void Form_Load();
    void OLE1_DblClick(int index);
    void Command1_Click();
};

}  // namespace generators
