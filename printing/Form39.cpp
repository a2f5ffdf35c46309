// The print-mode dialog.
#include "printing/Form39.h"

#include "core/Common.h"
#include "ui/App.h"

namespace printing {

// Offers three print modes and returns the answer through the shared PrintMode instead of a field
// of the form. Loading presets the cancel value and Command1_Click alone replaces it, so
// ChoosePrintMode can read PrintMode once showModal has returned.
Form39::Form39() : ui::Form("Form39") {
    setCaption("Opções de Impressão");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 6420, 2700);

    Frame1.setCaption("");
    Frame1.move(120, 60, 6060, 1455);
    const struct {
        int index;
        const char* caption;
    } options[] = {
        {2, "Imprimir diretamente em volantes da CEF (Impressora à Jato de Tinta)"},
        {0, "Imprimir em formato relatório"},
        {1, "Imprimir diretamente em volantes da CEF (Impressora Matricial)"},
    };
    // Screen order differs from index order: Option1[2] lands at y 240, Option1[0] at 630 and
    // Option1[1] at 1020, with the tab order following the rows.
    for (int row = 0; row < 3; ++row) {
        ui::OptionButton& o = Option1[options[row].index];
        o.setContainer(Frame1);
        o.setCaption(options[row].caption);
        o.move(240, 240 + row * 390, 5655, 255);
        o.setTabIndex(row);
    }
    Option1[2].setValue(true);

    Command1.setCaption("&Imprimir");
    Command1.move(3360, 1680, 1335, 375);
    Command1.setTabIndex(3);
    Command2.setCaption("&Cancelar");
    Command2.move(4845, 1680, 1335, 375);
    Command2.setTabIndex(4);
    Command2.setCancel(true);

    onLoad = [this] { Form_Load(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
}

void Form39::Form_Load() {
    centre();
    core::common().PrintMode = 2;
}

void Form39::Command1_Click() {
    core::Common& c = core::common();
    // The mode is not simply the index: Option1[2] gives 3, because 2 already means cancelled.
    if (Option1[0].value()) c.PrintMode = 0;
    if (Option1[1].value()) c.PrintMode = 1;
    if (Option1[2].value()) c.PrintMode = 3;
    unload();
}

void Form39::Command2_Click() {
    core::common().PrintMode = 2;
    unload();
}

int ChoosePrintMode(bool hideMatrix) {
    Form39& dialog = ui::app().form<Form39>();
    // The matrix choice stands in the last row, so hiding it leaves no gap between the other two.
    if (hideMatrix) dialog.Option1[1].setVisible(false);
    dialog.showModal();
    return core::common().PrintMode;
}

}  // namespace printing
