// "Sobre o Zelvora Vs. 4.4": names the product and its version, with the logo sliding slowly to
// the right and back.
#pragma once

#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/PictureBox.h"
#include "ui/Timer.h"

namespace mainwin {

class Form10 : public ui::Form {
  public:
    Form10();

    ui::Label Label1{this, "Label1"};
    ui::PictureBox Picture1{this, "Picture1"};     // designed at left 210, moved by Timer2
    ui::Timer Timer2{this, "Timer2"};              // 50 ms
    ui::CommandButton Command1{this, "Command1"};  // "&Ok", the Cancel button

    void Form_Load();
    // One slide step: ScratchCount = (ScratchCount + 1) mod 140; below 70 the picture moves 3
    // twips right, from 70 on 3 twips left.
    void Timer2_Timer();
    void Command1_Click();
};

}  // namespace mainwin
