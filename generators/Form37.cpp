// The help window of the Quina #1 wheels.
#include "generators/Form37.h"

#include <cmath>
#include <string>

#include "core/Format.h"
#include "core/Numbers.h"
#include "generators/Binomial.h"
#include "generators/QuinaWheels.h"
#include "ui/App.h"
#include "wheels/WheelCounts.h"

namespace generators {

namespace {

// Explains the four Quina #1 guarantees, each with its largest wheel, and opens a prize text from
// each of three icons. The constructor builds all the texts and positions and connects the events;
// loading the window only centres it. The card counts are computed from the limits and do not
// depend on the open table file. Headings, descriptions and largestWheel share one guarantee
// index, while the icons have an order of their own.
const char* const Headings[] = {
    "Terno garantido se feitos 5 pontos", "Terno garantido se feitos 3 pontos",
    "Quadra garantida se feitos 4 pontos", "Quina garantida se feitos 5 pontos"};

// The description of guarantee g, whose largest wheel has `cards` cards.
std::string description(int g, long cards) {
    // Most and Ends are indexed by guarantee. A limit changed in Most must be changed in
    // largestWheel too, or the text would pair the new number of picks with the old number of
    // cards.
    static const int Most[] = {40, 80, 62, 22};
    static const char* const Ends[] = {
        "o terno (pelo menos 1) se acertar os 5 (cinco) números sorteados.",
        "o terno (pelo menos 1) se acertar 3 (três) dos 5 números  sorteados.",
        "a quadra (pelo menos 1) se acertar 4 (quatro) dos 5 números  sorteados.",
        "a quina se acertar os 5 (cinco) números  sorteados."};
    return "Com esta modalidade de jogo você aposta em até " +
           core::ZeroPad(core::str(Most[g]), 1) + " dezenas (" +
           core::MoneyText(core::ZeroPad(core::str(cards), 1)) +
           " jogos) e tem a certeza de ser contemplado com " + Ends[g];
}

// The cards of the largest wheel of a guarantee, as the wheel holds them, whatever a damaged or
// missing table file holds (the wheel window refuses such a table).
long largestWheel(int g) {
    // The pair wheels count pairs, not numbers: 80 picks are 40 pairs, giving C(40,3) = 9880
    // cards, and 62 picks are 31 pairs, giving C(31,4) = 31465. The last guarantee combines single
    // numbers, C(22,5) = 26334.
    switch (g) {
        case quina1::Terno5:
            return zelvora::wheels::quina1CardCount(40);
        case quina1::Terno3:
            return std::lround(Binomial(40, 3));
        case quina1::Quadra4:
            return std::lround(Binomial(31, 4));
        default:
            return std::lround(Binomial(22, 5));
    }
}

}  // namespace

Form37::Form37() : ui::Form("Form37") {
    setCaption("Ajuda sobre as combinações para a Quina #1");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 7395, 6735);

    for (int k = 0; k < 4; ++k) {
        // Each heading and its description take a band of 1095, so the tops are 120, 1215, 2310
        // and 3405. The last description ends at 4440, just above the prize heading at 4545.
        const int top = 120 + k * 1095;
        Label1[k].setCaption(Headings[k]);
        Label1[k].setBackColor(ui::colors::Yellow);
        Label1[k].setFontBold(true);
        Label1[k].setAlignment(ui::Alignment::Center);
        Label1[k].move(120, top, 7035, 255);
        Label2[k].setCaption(description(k, largestWheel(k)));
        Label2[k].setAlignment(ui::Alignment::Center);
        Label2[k].setWordWrap(true);
        Label2[k].move(120, top + 300, 7035, 735);
    }
    Label3.setCaption("Tabela de Premiações");
    Label3.setBackColor(ui::colors::Cyan);
    Label3.setFontBold(true);
    Label3.setAlignment(ui::Alignment::Center);
    Label3.move(120, 4545, 7035, 255);
    // Terno if 5 points has no icon, so icon k belongs to guarantee k + 1. The order must match
    // Quina1HelpDocuments, which is indexed by the same k.
    const char* const iconCaptions[] = {"Terno Garantido se feitos 3 pontos",
                                        "Quadra Garantida se feitos 4 pontos",
                                        "Quina Garantida se feitos 5 pontos"};
    for (int k = 0; k < 3; ++k) {
        OLE1[k].setPicture("document.png");
        OLE1[k].setBorderStyle(ui::BorderStyle::None);
        OLE1[k].move(1035 + k * 2340, 4905, 480, 480);
        Label4[k].setCaption(iconCaptions[k]);
        Label4[k].setAlignment(ui::Alignment::Center);
        Label4[k].setWordWrap(true);
        // The caption is centred under its icon: for k = 0 both have their middle at 1275, and
        // both move by 2340 per step.
        Label4[k].move(240 + k * 2340, 5430, 2070, 435);
    }
    Command1.setCaption("&Ok");
    Command1.setCancel(true);
    Command1.move(6060, 5940, 1095, 375);

    onLoad = [this] { Form_Load(); };
    // k is captured by value because the handler runs long after the loop variable is gone; each
    // icon keeps its own index.
    for (int k : OLE1.indices()) OLE1[k].onDblClick = [this, k] { OLE1_DblClick(k); };
    Command1.onClick = [this] { Command1_Click(); };
}

void Form37::Form_Load() {
    centre();
}

void Form37::OLE1_DblClick(int index) {
    ui::app().host().showTextDocument(Quina1HelpDocuments[index]);
}

void Form37::Command1_Click() { unload(); }

}  // namespace generators
