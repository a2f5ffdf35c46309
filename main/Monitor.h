// The warning shown at start-up on a screen of exactly 640 x 480 pixels: some windows may look
// cut at their edges, and how to switch to 800 x 600 or more.
#pragma once

#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Label.h"

namespace mainwin {

class Monitor : public ui::Form {
  public:
    Monitor();

    ui::Label Label1{this, "Label1"};
    ui::Label Label2{this, "Label2"};
    ui::Label Label3{this, "Label3"};
    ui::CommandButton Command1{this, "Command1"};  // "&Ok", the Cancel button

    void Form_Load();
    void Command1_Click();
};

}  // namespace mainwin
