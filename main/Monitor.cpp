// The 640 x 480 screen warning.
#include "main/Monitor.h"

namespace mainwin {

// Shows three fixed paragraphs on the screen resolution and closes on its one button; it only
// informs and changes no setting.
Monitor::Monitor() : ui::Form("Monitor") {
    setCaption("Configuração de Monitor Incorreta");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 6345, 3810);

    // The texts are longer than one line of 5775 twips, so the labels must wrap. Their tops step
    // by 840 (180, 1020, 1860), which leaves 105 between labels 735 high; a longer text needs both
    // figures raised.
    for (ui::Label* label : {&Label1, &Label2, &Label3}) {
        label->setAlignment(ui::Alignment::Center);
        label->setWordWrap(true);
    }
    Label1.setCaption(
        "O seu vídeo está configurado para VGA Padrão (640x480) e por isto, algumas telas do seu "
        "Zelvora poderão parecer \"cortadas\"  em suas extremidades.");
    Label1.move(240, 180, 5775, 735);
    Label2.setCaption(
        "Recomendamos que você configure-o para SVGA (800x600) ou superior para que possas "
        "desfrutar de todas as ferramentas que o software possui.");
    Label2.move(240, 1020, 5775, 735);
    Label3.setCaption(
        "Para fazer isto, vá até o painel de controle do seu windows, selecione Vídeo e em seguida "
        "troque, em suas configurações, para 800x600 ou superior.");
    Label3.move(240, 1860, 5775, 735);
    Command1.setCaption("&Ok");
    Command1.move(2535, 2760, 1215, 405);
    // As the Cancel button it also answers Esc.
    Command1.setCancel(true);

    onLoad = [this] { Form_Load(); };
    Command1.onClick = [this] { Command1_Click(); };
}

void Monitor::Form_Load() { centre(); }

void Monitor::Command1_Click() { unload(); }

}  // namespace mainwin
