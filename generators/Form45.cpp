// The wheel chooser.
#include "generators/Form45.h"

#include "generators/Form11.h"
#include "generators/Form36.h"
#include "generators/Form46.h"
#include "generators/Form48.h"
#include "ui/App.h"

namespace generators {

namespace {

// Builds a menu of four wheel windows from two tables and opens the chosen one. A GameFrame row
// gives a frame's title and the slice of GuaranteeLines it shows, and the constructor walks these
// rows to place title, lines and button inside each frame. The click handlers run the selected
// window modally over this one, so control returns here when it closes.
struct GameFrame {
    const char* title;
    int firstLine;
    int lines;
};

// The slices must follow on without gaps: 0 + 5 = 5, 5 + 4 = 9, 9 + 3 = 12 and 12 + 4 = 16, the
// size of Label4 and of GuaranteeLines. A line added to one frame shifts firstLine in the rows
// after it.
const GameFrame Frames[] = {
    {"Combinações para a Mega Sena e Super Sena", 0, 5},
    {"Combinações para a Quina #1", 5, 4},
    {"Combinações para a Quina #2 ", 9, 3},
    {"Combinações para a Trinca", 12, 4},
};

const char* const GuaranteeLines[] = {
    ". Quadra Garantida se feitos 4 pontos", ". Quadra Garantida se feitos 6 pontos",
    ". Quina Garantida se feitos 5 pontos",  ". Quina Garantida se feitos 6 pontos",
    ". Sena Garantida se feitos 6 pontos",   ". Terno Garantido se feitos 5 pontos",
    ". Terno Garantido se feitos 3 pontos",  ". Quadra Garantida se feitos 4 pontos",
    ". Quina Garantida se feitos 5 pontos",  ". Terno Garantido se feitos 3 pontos",
    ". Quadra Garantida se feitos 4 pontos", ". Quina Garantida se feitos 5 pontos",
    ". Fecha Duplo (sem repetição)",         ". Fecha Terno (sem repetição)",
    ". Fecha Duplo (com repetição)",         ". Fecha Terno (com repetição)",
};

constexpr int FrameWidth = 3135;
constexpr int FrameHeight = 2775;

}  // namespace

Form45::Form45() : ui::Form("Form45") {
    setCaption("Combinações");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 9900, 6945);

    SSPanel1.move(120, 120, 9555, 495);
    Label1.setContainer(SSPanel1);
    Label1.setCaption("Escolha o tipo de combinação que deseja:");
    Label1.setForeColor(ui::colors::Blue);
    Label1.setAlignment(ui::Alignment::Center);
    Label1.setFontBold(true);
    Label1.move(120, 120, 9315, 255);

    // Upper row: the three frames of Mega and Super, Quina #1, Quina #2; lower row: Trinca
    // and the note.
    for (int k = 0; k < 3; ++k) SSFrame1[k].move(120 + k * 3210, 735, FrameWidth, FrameHeight);
    SSFrame1[3].move(120, 3615, FrameWidth, FrameHeight);
    // Starts in the second column, 120 + 3210 = 3330, and ends at 8220, which leaves the strip
    // from 8340 for the cancel button.
    SSFrame1[4].move(3330, 3615, 4890, FrameHeight);

    // Command5 serves the fourth frame because Command4 is the cancel button. The & marks a
    // different letter in each caption, E, n, t and r, so the access keys do not clash.
    ui::CommandButton* enter[] = {&Command1, &Command2, &Command3, &Command5};
    const char* enterCaptions[] = {"&Entrar", "E&ntrar", "En&trar", "Ent&rar"};
    for (int k = 0; k < 4; ++k) {
        ui::Frame3D& frame = SSFrame1[k];
        Label2[k].setContainer(frame);
        Label2[k].setCaption(Frames[k].title);
        Label2[k].setForeColor(ui::colors::Red);
        Label2[k].setFontBold(true);
        Label2[k].setWordWrap(true);
        Label2[k].move(120, 180, FrameWidth - 240, 435);
        Label3[k].setContainer(frame);
        Label3[k].setCaption(". Tipos de combinações possíveis:");
        Label3[k].move(120, 660, FrameWidth - 240, 255);
        for (int j = 0; j < Frames[k].lines; ++j) {
            ui::Label& line = Label4[Frames[k].firstLine + j];
            line.setContainer(frame);
            line.setCaption(GuaranteeLines[Frames[k].firstLine + j]);
            // Five lines end at 900 + 4 * 240 + 255 = 2115, above the button at 2325; a sixth
            // would end at 2355 and overlap it.
            line.move(240, 900 + j * 240, FrameWidth - 360, 255);
        }
        enter[k]->setContainer(frame);
        enter[k]->setCaption(enterCaptions[k]);
        enter[k]->move((FrameWidth - 1215) / 2, FrameHeight - 450, 1215, 375);
    }

    Label5[0].setContainer(SSFrame1[4]);
    Label5[0].setCaption(
        "A diferença entre as combinações da Quina #1 e #2 é que a #2 sai bem mais barata (muito "
        "menos volante). A vantagem da #1 é que as premiações pagas em caso de acerto são em "
        "maior quantidade.");
    Label5[0].setAlignment(ui::Alignment::Center);
    Label5[0].setWordWrap(true);
    Label5[0].move(120, 180, 4650, 1095);
    Label5[1].setContainer(SSFrame1[4]);
    // The prices are fixed text; they do not come from the price functions Form46 uses.
    Label5[1].setCaption(
        "Ex: Caso realize uma combinação de Terno Garantido com 20 dezenas utilizando a "
        "combinação #1, resultará um jogo de R$ 60,00 enquanto que utlizando a combinação #2, o "
        "mesmo jogo sairia por R$ 29,25.");
    Label5[1].setWordWrap(true);
    Label5[1].move(120, 1335, 4650, 1095);

    Command4.setCaption("&Cancelar");
    Command4.setCancel(true);
    Command4.move(8340, 5895, 1335, 495);

    onLoad = [this] { Form_Load(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command5.onClick = [this] { Command5_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
}

void Form45::Form_Load() { centre(); }

void Form45::Command1_Click() { ui::app().form<Form11>().showModal(); }

void Form45::Command2_Click() { ui::app().form<Form36>().showModal(); }

void Form45::Command3_Click() { ui::app().form<Form46>().showModal(); }

void Form45::Command5_Click() { ui::app().form<Form48>().showModal(); }

// Ends the modal call in ChooseWheel, which then returns.
void Form45::Command4_Click() { unload(); }

void ChooseWheel() { ui::app().form<Form45>().showModal(); }

}  // namespace generators
