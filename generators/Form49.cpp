// The help window of the Trinca wheels.
#include "generators/Form49.h"

#include "ui/App.h"

namespace generators {

// Lays out a fixed help dialog with one icon for the manual and six for the prize tables, each
// opened by a double-click through the application host. The constructor places the controls and
// hooks the events. An icon's index k becomes multiplier k + 1, which trincaPrizeDocument turns
// into a file name, so index 0 opens "t1c.txt". That function checks no range; the six icons keep
// its argument within 1 to 6. The section for wheels with repetition holds only text and opens
// nothing.
std::string trincaPrizeDocument(int multiplier) {
    std::string name = "t";
    name += std::to_string(multiplier);
    name += "c.txt";
    return name;
}

Form49::Form49() : ui::Form("Form49") {
    setCaption("Ajuda / Combinações para a Trinca");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 7395, 6375);

    Label1.setCaption("Combinações para a Trinca - Como Utilizar ?");
    Label1.setBackColor(ui::colors::Yellow);
    Label1.setFontBold(true);
    Label1.setAlignment(ui::Alignment::Center);
    Label1.move(120, 120, 7035, 255);
    Label2.setCaption(
        "Para obter uma tabela completa das premiações que poderás ganhar utilizando as "
        "combinações para a Trinca do seu Zelvora, dê um duplo clique no ícone da combinação que "
        "deseja. Para um melhor entendimento sobre as combinações para a Trinca, dê um duplo "
        "clique sobre o ícone abaixo:");
    Label2.setWordWrap(true);
    Label2.move(120, 480, 7035, 1095);
    OLE1.setPicture("document.png");
    OLE1.setBorderStyle(ui::BorderStyle::None);
    OLE1.move(1800, 1680, 480, 480);
    Label3.setCaption("Ajuda sobre Combinações para Trinca");
    Label3.move(2400, 1800, 3495, 255);

    Label4.setCaption("TABELA - Combinações SEM Repetição de Dezenas");
    Label4.setBackColor(ui::colors::Cyan);
    Label4.setFontBold(true);
    Label4.setAlignment(ui::Alignment::Center);
    Label4.move(120, 2400, 7035, 255);
    for (int k = 0; k < 6; ++k) {
        OLE2[k].setPicture("document.png");
        OLE2[k].setBorderStyle(ui::BorderStyle::None);
        // The last icon starts at 6060 and ends at 6540, inside the right edge of the bands at
        // 7155. The number below repeats this left edge and width, so its centred text stays under
        // the icon.
        OLE2[k].move(2160 + k * 780, 2805, 480, 480);
        Label5[k].setCaption(std::to_string(k + 1));
        Label5[k].setAlignment(ui::Alignment::Center);
        Label5[k].move(2160 + k * 780, 3330, 480, 255);
    }
    Label6.setCaption("Multiplicador");
    Label6.move(240, 3330, 1215, 255);
    Label7.setCaption("--->");
    Label7.move(1515, 3330, 495, 255);

    Label8.setCaption("TABELA - Combinações COM Repetição de Dezenas");
    Label8.setBackColor(ui::colors::Cyan);
    Label8.setFontBold(true);
    Label8.setAlignment(ui::Alignment::Center);
    Label8.move(120, 3960, 7035, 255);
    Label9.setCaption("Ainda não encontra-se disponível");
    Label9.setAlignment(ui::Alignment::Center);
    Label9.move(120, 4440, 7035, 255);

    Command1.setCaption("&Ok");
    Command1.setCancel(true);
    // The right edge, 6060 + 1095 = 7155, lines up with that of the bands.
    Command1.move(6060, 5400, 1095, 375);

    onLoad = [this] { Form_Load(); };
    OLE1.onDblClick = [this] { OLE1_DblClick(); };
    // k is captured by value because the handler runs long after the loop variable is gone; each
    // icon keeps its own index.
    for (int k : OLE2.indices()) OLE2[k].onDblClick = [this, k] { OLE2_DblClick(k); };
    Command1.onClick = [this] { Command1_Click(); };
}

void Form49::Form_Load() { centre(); }

void Form49::OLE1_DblClick() { ui::app().host().showTextDocument(TrincaManualDocument); }

void Form49::OLE2_DblClick(int index) {
    ui::app().host().showTextDocument(trincaPrizeDocument(index + 1));
}

void Form49::Command1_Click() { unload(); }

}  // namespace generators
