// The note on the slip text files. It has no load step and opens where its design puts it.
#include "printing/Form19.h"

#include "ui/App.h"

namespace printing {

Form19::Form19() : ui::Form("Form19") {
    setCaption("Como imprimir ?");
    setBorder(ui::FormBorder::FixedDialog);
    move(2400, 2400, 4920, 2925);

    Label1.setCaption(
        "Para saber como imprimir o seu jogo diretamente para a impressora, dê um duplo clique "
        "sobre o ícone mostrado abaixo.");
    Label1.setAlignment(ui::Alignment::Center);
    Label1.setWordWrap(true);
    Label1.move(120, 120, 4560, 735);
    OLE1[0].setPicture("document.png");
    OLE1[0].setBorderStyle(ui::BorderStyle::None);
    OLE1[0].move(2160, 1005, 480, 480);
    Command1.setCaption("&Ok");
    Command1.move(1792, 1830, 1215, 375);

    OLE1[0].onDblClick = [this] { OLE1_DblClick(0); };
    Command1.onClick = [this] { Command1_Click(); };
}

void Form19::OLE1_DblClick(int) { ui::app().host().showTextDocument(SlipHelpDocument); }

void Form19::Command1_Click() { unload(); }

}  // namespace printing
