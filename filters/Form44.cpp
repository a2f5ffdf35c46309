// The filter-kind chooser.
#include "filters/Form44.h"

#include "core/Common.h"
#include "ui/App.h"

namespace filters {

// Asks which kind of filter to use and hands the answer back through the shared FilterKind.
// ChooseFilterKind shows the window modally, Form_Load sets the answer to 0, a button may replace
// it, and the value is read once the window has closed. The answer is not kept in the form, so it
// outlives the form's unloading.
Form44::Form44() : ui::Form("Form44") {
    setCaption("Selecione o Tipo de Filtro que Deseja");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 7260, 3180);

    Label1.setCaption(
        "Para utilizar os filtros pré-definidos pelo seu Zelvora (Linhas, Colunas, "
        "Esquerda/Direira, Par/Ímpar, Primos, etc, clique no botão abaixo:");
    Label1.setForeColor(ui::colors::Blue);
    Label1.setAlignment(ui::Alignment::Center);
    Label1.setWordWrap(true);
    Label1.move(120, 120, 4695, 855);
    Command1.setCaption("Filtros Pré-Definidos");
    Command1.move(4980, 300, 2055, 495);
    Command1.setTabIndex(0);

    Label2.setCaption(
        "Para utilizar os filtros criados por você mesmo, utilize a opção abaixo. Através dela, "
        "poderás criar também novos filtros.");
    Label2.setForeColor(ui::colors::Blue);
    Label2.setAlignment(ui::Alignment::Center);
    Label2.setWordWrap(true);
    Label2.move(120, 1140, 4695, 855);
    Command2.setCaption("Filtros Personalizados");
    Command2.move(4980, 1320, 2055, 495);
    Command2.setTabIndex(1);

    Command3.setCaption("&Cancela");
    Command3.move(5700, 2220, 1335, 375);
    Command3.setTabIndex(2);
    Command3.setCancel(true);

    onLoad = [this] { Form_Load(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
}

void Form44::Form_Load() {
    centre();
    // Without this reset, closing the window by its box would return the choice made at an earlier
    // call.
    core::common().FilterKind = 0;
}

void Form44::Command1_Click() {
    unload();
    // Written after unload, which works because the value lies in core::common() and no member of
    // the form is touched any more. ChooseFilterKind reads it when showModal has returned.
    core::common().FilterKind = 1;
}

void Form44::Command2_Click() {
    unload();
    core::common().FilterKind = 2;
}

void Form44::Command3_Click() {
    core::common().FilterKind = 0;
    unload();
}

int ChooseFilterKind() {
    ui::app().form<Form44>().showModal();
    return core::common().FilterKind;
}

}  // namespace filters
