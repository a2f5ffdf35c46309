// The note shown once the slip text files are written: how to print them on a matrix printer,
// in a packaged text that the document icon opens.
#pragma once

#include "ui/CommandButton.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/PictureBox.h"

namespace printing {

class Form19 : public ui::Form {
  public:
    Form19();

    ui::Label Label1{this, "Label1"};
    // The document icon; its double-click opens "imprimir.txt" in a read-only window.
    ui::ControlArray<ui::PictureBox> OLE1{this, "OLE1", 1};
    ui::CommandButton Command1{this, "Command1"};  // "&Ok"

    void OLE1_DblClick(int index);
    void Command1_Click();
};

// The packaged text of the note.
constexpr const char* SlipHelpDocument = "imprimir.txt";

}  // namespace printing
