// The about box.
#include "main/Form10.h"

#include "core/Common.h"

namespace mainwin {

// Shows a fixed dialog whose picture slides sideways while it is open. Loading resets the shared
// step counter in Common, and each timer tick advances it and moves the picture relative to where
// it stands.
Form10::Form10() : ui::Form("Form10") {
    setCaption("Sobre o Zelvora Vs. 4.4");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 6975, 3870);

    Label1.setCaption("Zelvora Vs. 4.4 / 32 Bits");
    Label1.setForeColor(ui::colors::Blue);
    Label1.setFontSize(12);
    Label1.setFontBold(true);
    Label1.setAlignment(ui::Alignment::Center);
    Label1.move(3240, 600, 3375, 735);
    Picture1.setBorderStyle(ui::BorderStyle::None);
    Picture1.move(210, 210, 2745, 1590);
    Picture1.setPicture("about.png");
    Timer2.setInterval(50);
    Command1.setCaption("&Ok");
    Command1.move(2820, 2760, 1335, 405);
    Command1.setCancel(true);

    onLoad = [this] { Form_Load(); };
    Timer2.onTimer = [this] { Timer2_Timer(); };
    Command1.onClick = [this] { Command1_Click(); };
}

void Form10::Form_Load() {
    core::common().ScratchCount = 0;
    core::common().BlinkCount = 0;
    centre();
}

void Form10::Timer2_Timer() {
    int32_t& step = core::common().ScratchCount;
    // A full cycle has 70 moves each way, so it ends where it began: from left 210 the picture
    // climbs to 417, drops to 207 and returns to 210.
    step = (step + 1) % 140;
    Picture1.setLeft(Picture1.left() + (step < 70 ? 3 : -3));
}

void Form10::Command1_Click() { unload(); }

}  // namespace mainwin
