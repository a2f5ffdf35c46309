// The Loteria Esportiva results window.
#include "main/Form12.h"

#include "core/Files.h"
#include "main/ResultViewer.h"

namespace mainwin {

// Shows the stored results in a list beside a blinking logo. The constructor lays out the controls
// and wires their events; loading fills the list from the results file, the timer drives the blink
// and the button closes the window.
Form12::Form12() : ui::Form("Form12") {
    setCaption("Resultados da Loteria Esportiva");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 7695, 6060);

    designResultLogo(Picture1, Picture2, Timer1, "esporte");
    designResultList(Label1, "Resultados da Loteria Esportiva:", List1);

    designOkButton(Command1, 5280);

    onLoad = [this] { Form_Load(); };
    Command1.onClick = [this] { Command1_Click(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void Form12::Form_Load() { loadResultList(*this, List1, core::FileNo::Esportiva); }

void Form12::Command1_Click() { unload(); }

void Form12::Timer1_Timer() { blinkResultLogo(Picture1, Picture2); }

}  // namespace mainwin
