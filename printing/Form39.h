// The print-mode dialog: how the bets of the calling window are to be printed, as a report, as
// the slip text files of the matrix-printer tool, or on the operator's slips on an ink-jet
// printer. The answer is PrintMode: 0 report, 1 slip text files, 2 cancelled, 3 ink-jet slips.
#pragma once

#include "ui/CommandButton.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/OptionButton.h"

namespace printing {

class Form39 : public ui::Form {
  public:
    Form39();

    ui::Frame Frame1{this, "Frame1"};
    // Top to bottom: Option1(2) ink-jet slips, Option1(0) report, Option1(1) matrix slips.
    ui::ControlArray<ui::OptionButton> Option1{this, "Option1", 3};
    ui::CommandButton Command1{this, "Command1"};  // "&Imprimir"
    ui::CommandButton Command2{this, "Command2"};  // "&Cancelar", the Cancel button

    // Centres the window; PrintMode 2, so any way of closing it but "&Imprimir" cancels.
    void Form_Load();
    void Command1_Click();
    void Command2_Click();
};

// ChoosePrintMode: shows Form39 modally (with the matrix choice hidden when hideMatrix) and
// returns PrintMode.
int ChoosePrintMode(bool hideMatrix = false);

}  // namespace printing
