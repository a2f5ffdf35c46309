// The Loteria Federal results window.
#include "main/Form13.h"

#include "core/Files.h"
#include "main/Form14.h"
#include "main/ResultSearch.h"
#include "ui/App.h"

namespace mainwin {

Form13::Form13() : ui::Form("Form13") {
    setCaption("Resultados da Loteria Federal");
    setBorder(ui::FormBorder::FixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    move(0, 0, 7695, 6060);

    Picture1.move(120, 120, 2295, 975);
    Picture1.setPicture("federal1.png");
    Picture1.setBorderStyle(ui::BorderStyle::None);
    Picture2.move(120, 120, 2295, 975);
    Picture2.setPicture("federal2.png");
    Picture2.setBorderStyle(ui::BorderStyle::None);
    Picture2.setVisible(false);
    Timer1.setInterval(300);

    Label1.setCaption("Resultados da Loteria Federal:");
    Label1.move(120, 1200, 4000, 255);
    List1.move(120, 1500, 7335, 3660);
    List1.setFont(ui::Font{"MS Sans Serif", 8.25, true});

    Command2.setCaption("&Procurar");
    Command2.move(4680, 5280, 1335, 375);
    Command1.setCaption("&Ok");
    Command1.move(6120, 5280, 1335, 375);
    Command1.setCancel(true);

    onLoad = [this] { Form_Load(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void Form13::Form_Load() {
    List1.setFontName("System");
    List1.setFontBold(false);
    centre();
    listTextFile(List1, core::FileNo::Federal);
    if (List1.listCount() > 0) List1.setListIndex(0);
}

void Form13::Command1_Click() { unload(); }

void Form13::Command2_Click() {
    setMousePointer(ui::MousePointer::Hourglass);
    ui::app().form<Form14>().showModal();
    setMousePointer(ui::MousePointer::Arrow);
}

void Form13::Timer1_Timer() {
    const bool first = Picture1.visible();
    Picture1.setVisible(!first);
    Picture2.setVisible(first);
}

}  // namespace mainwin
