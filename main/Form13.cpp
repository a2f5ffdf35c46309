// The Loteria Federal results window.
#include "main/Form13.h"

#include "core/Files.h"
#include "main/Form14.h"
#include "main/ResultViewer.h"
#include "ui/App.h"

namespace mainwin {

// Shows the stored results in a list beside a blinking logo and opens the search window over them.
// Loading fills the list from the results file, and that list is also the data the search works
// on.
Form13::Form13() : ui::Form("Form13") {
    setCaption("Resultados da Loteria Federal");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 7695, 6060);

    designResultLogo(Picture1, Picture2, Timer1, "federal");
    designResultList(Label1, "Resultados da Loteria Federal:", List1);

    Command2.setCaption("&Procurar");
    Command2.move(4680, 5280, 1335, 375);
    designOkButton(Command1, 5280);

    onLoad = [this] { Form_Load(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void Form13::Form_Load() { loadResultList(*this, List1, core::FileNo::Federal); }

void Form13::Command1_Click() { unload(); }

void Form13::Command2_Click() {
    setMousePointer(ui::MousePointer::Hourglass);
    // Form14 looks this form up among the loaded ones and reads its List1, so this form must stay
    // loaded while the search is open.
    ui::app().form<Form14>().showModal();
    setMousePointer(ui::MousePointer::Arrow);
}

void Form13::Timer1_Timer() { blinkResultLogo(Picture1, Picture2); }

}  // namespace mainwin
