// The help window of the Mega Sena and Super Sena wheels.
#include "generators/Form16.h"

#include "core/Format.h"
#include "core/Numbers.h"
#include "generators/MegaWheels.h"
#include "ui/App.h"
#include "wheels/WheelCounts.h"

namespace generators {

namespace {

// Builds a static help page from a constant table of five guarantees: the constructor turns each
// row into a yellow title and a paragraph, and later events change none of that text.
// paragraphText works out the figures from the wheel definitions as the window is constructed, so
// loading has only to centre it. After that the window waits for a double-click on the document
// icon, which hands the packaged prize text to the host, or for Ok, which unloads it.
struct Paragraph {
    const char* title;
    int guarantee;
    const char* prize;  // "a quadra (pelo menos 1)"
    const char* hits;   // "4 (quatro)"
};

const Paragraph Paragraphs[] = {
    {"Quadra garantida se feitos 4 pontos", mega::Quadra4, "a quadra (pelo menos 1)", "4 (quatro)"},
    {"Quadra garantida se feitos 6 pontos", mega::Quadra6, "a quadra (pelo menos 1)", "6 (seis)"},
    {"Quina garantida se feitos 5 pontos", mega::Quina5, "a quina (pelo menos 1)", "5 (cinco)"},
    {"Quina garantida se feitos 6 pontos", mega::Quina6, "a quina (pelo menos 1)", "6 (seis)"},
    {"Sena garantida se feitos 6 pontos", mega::Sena6, "a sena", "6 (seis)"},
};

// The cards of the largest wheel of a guarantee, as the wheel holds them: the help describes the
// wheel, whatever a damaged or missing table file holds (the wheel window refuses such a table).
std::string paragraphText(const Paragraph& p) {
    const int most = megaMaxPicks(p.guarantee);
    // The sena wheel is made of all 6-number combinations of the picks, so its size comes from a
    // freshly built MegaWheelCounts; 10 picks would give 210 cards. The other guarantees ask
    // megaCardCount for the size of their wheel.
    const long cards = p.guarantee == mega::Sena6
                           ? MegaWheelCounts().cards(p.guarantee, most)
                           : zelvora::wheels::megaCardCount(p.guarantee, most);
    return "Com esta modalidade de jogo você aposta em até " + core::ZeroPad(core::str(most), 1) +
           " dezenas (" + thousandsText(cards) +
           " jogos) e tem a certeza de ser contemplado com " + p.prize + " se acertar " + p.hits +
           " dos 6 números sorteados.";
}

}  // namespace

std::string thousandsText(long count) { return core::MoneyText(core::str(count)); }

Form16::Form16() : ui::Form("Form16") {
    setCaption("Ajuda sobre as combinações da Mega Sena e Super Sena");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 7395, 7290);

    // The loop bound must match the rows of Paragraphs and the size of both label arrays. Blocks
    // are 1095 apart: the last starts at 120 + 4 * 1095 = 4500 and its text ends at 5535, just
    // above the cyan band at 5640.
    for (int k = 0; k < 5; ++k) {
        const int top = 120 + k * 1095;
        Label1[k].setCaption(Paragraphs[k].title);
        Label1[k].setBackColor(ui::colors::Yellow);
        Label1[k].setFontBold(true);
        Label1[k].move(120, top, 7035, 255);
        Label2[k].setCaption(paragraphText(Paragraphs[k]));
        Label2[k].setWordWrap(true);
        Label2[k].move(120, top + 300, 7035, 735);
    }
    Label3.setCaption("Tabela de Premiações");
    Label3.setBackColor(ui::colors::Cyan);
    Label3.setFontBold(true);
    Label3.move(120, 5640, 7035, 255);
    OLE1.setPicture("document.png");
    OLE1.setBorderStyle(ui::BorderStyle::None);
    OLE1.move(3397, 5955, 480, 480);
    Label4.setCaption("Dê um duplo clique para ver a tabela");
    Label4.setAlignment(ui::Alignment::Center);
    Label4.move(1200, 6465, 4875, 255);
    Command1.setCaption("&Ok");
    Command1.setCancel(true);
    Command1.move(6000, 6360, 1095, 375);

    onLoad = [this] { Form_Load(); };
    OLE1.onDblClick = [this] { OLE1_DblClick(); };
    Command1.onClick = [this] { Command1_Click(); };
}

void Form16::Form_Load() {
    centre();
}

void Form16::OLE1_DblClick() { ui::app().host().showTextDocument(MegaWheelHelpDocument); }

void Form16::Command1_Click() { unload(); }

}  // namespace generators
