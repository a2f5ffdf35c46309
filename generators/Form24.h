// "Ajuda Sobre Palpites QUENTES": how the hot picks are chosen and how to read their lists, with
// a title that alternates with a slogan every five seconds.
#pragma once

#include <string>

#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/Panel3D.h"
#include "ui/PictureBox.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"

namespace generators {

class Form24 : public ui::Form {
public:
    Form24();

    ui::Panel3D SSPanel1{this, "SSPanel1"};
    ui::PictureBox Picture1{this, "Picture1"};
    ui::Label Label1{this, "Label1"};
    ui::TextBox Text1{this, "Text1"};  // the help text, read-only
    ui::Timer Timer1{this, "Timer1"};  // 5000 ms
    ui::CommandButton Command1{this, "Command1"};  // "&Ok", the Cancel button

    // The help text: paragraphs of lines of about 50 characters, each paragraph beginning with
    // three blanks, separated by an empty line (CR LF CR LF).
    static std::string helpText();

    void Form_Load();
    // BlinkCount + 1: even shows the title in purple, odd the slogan in red.
    void Timer1_Timer();
    void Command1_Click();
};

}  // namespace generators
