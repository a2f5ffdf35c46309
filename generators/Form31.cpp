// The pick-kind chooser.
#include "generators/Form31.h"

#include "generators/Form20.h"
#include "generators/Form30.h"
#include "ui/App.h"

namespace generators {

// Leads from three buttons to one of two pick windows. A choice runs its window with showModal on
// top of this dialog, so control comes back here when that window closes and another kind can be
// chosen.
Form31::Form31() : ui::Form("Form31") {
    setCaption("Tipo de Palpite");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 3195, 2595);

    Command1.setCaption("Palpites &Quentes");
    Command1.move(240, 180, 2595, 495);
    Command2.setCaption("&Escolher Palpites");
    Command2.move(240, 780, 2595, 495);
    Command3.setCaption("&Cancelar");
    Command3.setCancel(true);
    Command3.move(240, 1380, 2595, 495);

    onLoad = [this] { Form_Load(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
}

void Form31::Form_Load() { centre(); }

void Form31::Command1_Click() { ui::app().form<Form20>().showModal(); }
void Form31::Command2_Click() { ui::app().form<Form30>().showModal(); }

// unload ends the showModal call in ChoosePickKind, which then returns to its caller.
void Form31::Command3_Click() { unload(); }

void ChoosePickKind() { ui::app().form<Form31>().showModal(); }

}  // namespace generators
