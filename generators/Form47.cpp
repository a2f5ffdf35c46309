// The help window of the Quina #2 wheels.
#include "generators/Form47.h"

#include <string>

#include "generators/QuinaWheels.h"
#include "ui/App.h"

namespace generators {

namespace {

// Builds a fixed dialog of three guarantee bands, each a heading over a sentence whose price is
// computed when the window is constructed, with a document icon beneath them. The constructor sets
// captions and positions and then hooks the events, so the handlers only centre the window, open
// the packaged table through the host or unload the form. Headings and the arrays in description
// share one index, 0 to 2, which is also the guarantee passed to the price function.
const char* const Headings[] = {"Terno garantido se feitos 3 pontos",
                                "Quadra garantida se feitos 4 pontos",
                                "Quina garantida se feitos 5 pontos"};

// The description of guarantee g, whose largest wheel is for `most` picks.
std::string description(int g) {
    // The pick count shown and the one priced come from the same entry, so they cannot disagree. g
    // is not checked and must be 0 to 2.
    static const int Most[] = {40, 24, 24};
    static const char* const Ends[] = {
        "o terno (pelo menos 1) se acertar 3 (três) dos 5 números  sorteados.",
        "a quadra (pelo menos 1) se acertar 4 (quatro) dos 5 números  sorteados.",
        "a quina se acertar os 5 (cinco) números  sorteados."};
    return "Com esta modalidade de jogo você aposta em até " + std::to_string(Most[g]) +
           " dezenas (R$ " + quina2PriceText(quina2PriceCents(g, Most[g])) +
           ") e tem a certeza de ser contemplado com " + Ends[g];
}

}  // namespace

Form47::Form47() : ui::Form("Form47") {
    setCaption("Ajuda sobre as combinações para a Quina #2");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 7395, 5175);

    for (int k = 0; k < 3; ++k) {
        // For k = 2 the heading is at 2310 and its description runs from 2610 to 3345, just above
        // the price band at 3450.
        const int top = 120 + k * 1095;
        Label1[k].setCaption(Headings[k]);
        Label1[k].setBackColor(ui::colors::Yellow);
        Label1[k].setFontBold(true);
        Label1[k].setAlignment(ui::Alignment::Center);
        Label1[k].move(120, top, 7035, 255);
        Label2[k].setCaption(description(k));
        Label2[k].setAlignment(ui::Alignment::Center);
        Label2[k].setWordWrap(true);
        Label2[k].move(120, top + 300, 7035, 735);
    }
    Label3.setCaption("Tabela de Preços");
    Label3.setBackColor(ui::colors::Cyan);
    Label3.setFontBold(true);
    Label3.setAlignment(ui::Alignment::Center);
    Label3.move(120, 3450, 7035, 255);
    OLE1.setPicture("document.png");
    OLE1.setBorderStyle(ui::BorderStyle::None);
    OLE1.move(3397, 3825, 480, 480);
    Command1.setCaption("&Ok");
    Command1.setCancel(true);
    Command1.move(6060, 4380, 1095, 375);

    onLoad = [this] { Form_Load(); };
    OLE1.onDblClick = [this] { OLE1_DblClick(); };
    Command1.onClick = [this] { Command1_Click(); };
}

void Form47::Form_Load() { centre(); }

void Form47::OLE1_DblClick() { ui::app().host().showTextDocument(Quina2HelpDocument); }

void Form47::Command1_Click() { unload(); }

}  // namespace generators
