// The draw details window.
#include "main/Form25.h"

#include <string>
#include <vector>

#include "core/Common.h"
#include "core/Files.h"
#include "core/Format.h"
#include "core/Numbers.h"
#include "dialogs/BlinkingLogo.h"
#include "main/DetailLines.h"
#include "main/Form1.h"
#include "main/ResultSearch.h"
#include "ui/App.h"

namespace mainwin {

namespace {

// Shows the draws of one lottery game at a time and, for the row picked in the list, its winners
// and prizes. The constructor stacks a panel per game at the same spot in Frame1, and the shared
// DetailGame decides which one is seen. A game button goes through showGame, which empties the
// list, sets DetailGame and calls LoadDetailFile to refill the shared DetailTable and add the
// rows. List1_Click then follows the row's ItemData back to its table line and reads the fields by
// that game's layout, so game, table and list have to change together.
constexpr int PanelWidth = 4215;
constexpr int PanelHeight = 4095;

// Coordinates are those of the panel, not of the window. The text wraps, so a caption that may
// need a second line is given a height of 420 in place of the default 255.
void placeCaption(ui::Label& label, ui::Control& panel, std::string text, int left, int top,
                  int width, int height = 255) {
    label.setContainer(panel);
    label.setCaption(std::move(text));
    label.setWordWrap(true);
    label.move(left, top, width, height);
}

// The white, bordered value labels; right-aligned but for the drawn numbers.
void placeValue(ui::Label& label, ui::Control& panel, int left, int top, int width,
                ui::Alignment alignment = ui::Alignment::Right) {
    label.setContainer(panel);
    // Starts empty; List1_Click puts the text in once a row is picked.
    label.setCaption("");
    label.setBackColor(ui::colors::White);
    label.setBorderStyle(ui::BorderStyle::FixedSingle);
    label.setAlignment(alignment);
    // The fixed height limits how close rows can be: 360 apart leaves 75 free, and the tighter
    // rows of SSPanel5, 330 apart, leave 45.
    label.move(left, top, width, 285);
}

// The text is fixed, and List1_Click switches the notice on or off through its visibility. It sits
// in the middle of the panel: (4215 - 1815) / 2 = 1200.
void placeAccumulated(ui::Label& label, ui::Control& panel, int left, int top) {
    label.setContainer(panel);
    label.setCaption("Acumulou !!");
    label.setBackColor(ui::colors::Yellow);
    label.setBorderStyle(ui::BorderStyle::FixedSingle);
    label.setAlignment(ui::Alignment::Center);
    label.setFontBold(true);
    label.move(left, top, 1815, 330);
}

// The five panels share this rectangle, so two visible at once would cover each other. It starts
// 120 to the right of the list (120 + 4695 + 120 = 4935) and has the list's top and height.
void placePanel(ui::Panel3D& p, ui::Frame& frame) {
    p.setContainer(frame);
    p.setCaption("");
    p.move(4935, 300, PanelWidth, PanelHeight);
}

// The detail file of each detail game (1 to 5).
int detailFileOf(int detailGame) {
    switch (detailGame) {
        case 1:
            return core::FileNo::MegaDetails;
        case 2:
            return core::FileNo::SuperDetails;
        case 3:
            return core::FileNo::QuinaDetails;
        case 4:
            return core::FileNo::TrincaDetails;
        // 5 comes here, and so would a number outside 1 to 5.
        default:
            return core::FileNo::DuplaDetails;
    }
}

// An amount or count as money text; the trimmed field goes in.
std::string money(const std::vector<std::string>& fields, int f) {
    return core::MoneyText(detailField(fields, f));
}

// Compares the field's number, not its text: the flag is set when the value is 1.
bool accumulatedFlag(const std::vector<std::string>& fields, int f) {
    return core::val(detailField(fields, f)) == 1;
}

}  // namespace

// The label numbers do not follow their places, so the coordinates given here are what ties a
// label to its meaning. Moving a value label means checking the field that List1_Click puts in it.
Form25::Form25() : ui::Form("Form25") {
    setCaption("Detalhes sobre os Concursos");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 9660, 6915);

    dialogs::designBlinkingLogo(Picture1, Picture2, Timer12, 120, 120, 2295, 975);

    // The button row, Command1 and Frame1 end at the same right edge: 7500 + 1935 = 8100 + 1335 =
    // 120 + 9315 = 9435.
    Command2.setCaption("&Mega Sena");
    Command2.move(2640, 360, 1215, 495);
    Command3.setCaption("&Super Sena");
    Command3.move(3915, 360, 1215, 495);
    Command4.setCaption("&Quina");
    Command4.move(5190, 360, 1095, 495);
    Command5.setCaption("&Trinca");
    Command5.move(6345, 360, 1095, 495);
    Command6.setCaption("S. Sena &Dupla Chance");
    Command6.move(7500, 360, 1935, 495);

    Frame1.setCaption("Detalhes dos Concursos da Mega Sena:  ");
    Frame1.setForeColor(ui::colors::Blue);
    Frame1.move(120, 1200, 9315, 4575);
    List1.setContainer(Frame1);
    List1.move(120, 300, 4695, 4095);

    // In the first three panels the winners stand in the column at 1080 and the prize shares in
    // the one at 2640, a row per prize tier. The right column ends at 2640 + 1455 = 4095, leaving
    // a margin of 120.
    placePanel(SSPanel1, Frame1);
    placeCaption(Label1, SSPanel1, "No. de Ganhadores", 1080, 120, 1455, 420);
    placeCaption(Label2, SSPanel1, "Rateio do Prêmio", 2640, 120, 1455, 420);
    placeCaption(Label3, SSPanel1, "Sena", 120, 600, 900);
    placeCaption(Label4, SSPanel1, "Quina", 120, 960, 900);
    placeCaption(Label5, SSPanel1, "Quadra", 120, 1320, 900);
    placeValue(Label7, SSPanel1, 1080, 600, 1455);
    placeValue(Label8, SSPanel1, 1080, 960, 1455);
    placeValue(Label9, SSPanel1, 1080, 1320, 1455);
    placeValue(Label10, SSPanel1, 2640, 600, 1455);
    placeValue(Label11, SSPanel1, 2640, 960, 1455);
    placeValue(Label12, SSPanel1, 2640, 1320, 1455);
    placeAccumulated(Label15, SSPanel1, 1200, 1800);
    placeCaption(Label6, SSPanel1, "Valor Acumulado para o Próximo Concurso:", 120, 2280, 3975);
    placeValue(Label17, SSPanel1, 120, 2550, 3975);
    placeCaption(Label14, SSPanel1, "Valor Acumulado para o Próximo Concurso de Final 0:", 120,
                 3000, 3975);
    placeValue(Label13, SSPanel1, 120, 3270, 3975);

    placePanel(SSPanel2, Frame1);
    placeCaption(Label16, SSPanel2, "No. de Ganhadores", 1080, 120, 1455, 420);
    placeCaption(Label19, SSPanel2, "Rateio do Prêmio", 2640, 120, 1455, 420);
    placeCaption(Label21, SSPanel2, "Sena", 120, 600, 900);
    placeValue(Label28, SSPanel2, 1080, 600, 1455);
    placeValue(Label25, SSPanel2, 2640, 600, 1455);
    placeAccumulated(Label20, SSPanel2, 1200, 1080);
    placeCaption(Label22, SSPanel2, "Valor Acumulado para o Próximo Concurso:", 120, 1680, 3975);
    placeValue(Label18, SSPanel2, 120, 1950, 3975);

    placePanel(SSPanel3, Frame1);
    placeCaption(Label24, SSPanel3, "No. de Ganhadores", 1080, 120, 1455, 420);
    placeCaption(Label31, SSPanel3, "Rateio do Prêmio", 2640, 120, 1455, 420);
    placeCaption(Label32, SSPanel3, "Quina", 120, 600, 900);
    placeCaption(Label33, SSPanel3, "Quadra", 120, 960, 900);
    placeCaption(Label37, SSPanel3, "Terno", 120, 1320, 900);
    placeValue(Label36, SSPanel3, 1080, 600, 1455);
    placeValue(Label35, SSPanel3, 1080, 960, 1455);
    placeValue(Label34, SSPanel3, 1080, 1320, 1455);
    placeValue(Label30, SSPanel3, 2640, 600, 1455);
    placeValue(Label29, SSPanel3, 2640, 960, 1455);
    placeValue(Label27, SSPanel3, 2640, 1320, 1455);
    placeAccumulated(Label26, SSPanel3, 1200, 1800);
    placeCaption(Label38, SSPanel3, "Valor Acumulado para o Próximo Concurso:", 120, 2280, 3975);
    placeValue(Label23, SSPanel3, 120, 2550, 3975);

    // The tier names take 1095 here instead of 900, so both value columns are narrower; the right
    // edge stays at 2760 + 1335 = 4095.
    placePanel(SSPanel4, Frame1);
    placeCaption(Label39, SSPanel4, "No. de Ganhadores", 1320, 120, 1335, 420);
    placeCaption(Label40, SSPanel4, "Rateio do Prêmio", 2760, 120, 1335, 420);
    placeCaption(Label41, SSPanel4, "1ª Faixa", 120, 600, 1095);
    placeCaption(Label42, SSPanel4, "2ª Faixa", 120, 960, 1095);
    placeCaption(Label43, SSPanel4, "3ª Faixa", 120, 1320, 1095);
    placeCaption(Label44, SSPanel4, "Faixa Especial", 120, 1680, 1095);
    placeValue(Label45, SSPanel4, 1320, 600, 1335);
    placeValue(Label46, SSPanel4, 1320, 960, 1335);
    placeValue(Label47, SSPanel4, 1320, 1320, 1335);
    placeValue(Label51, SSPanel4, 1320, 1680, 1335);
    placeValue(Label48, SSPanel4, 2760, 600, 1335);
    placeValue(Label49, SSPanel4, 2760, 960, 1335);
    placeValue(Label50, SSPanel4, 2760, 1320, 1335);
    placeValue(Label52, SSPanel4, 2760, 1680, 1335);

    // Two prize tiers stand one above the other as name and value pairs, with the values in a
    // single column at 2160.
    placePanel(SSPanel5, Frame1);
    placeCaption(Label53, SSPanel5, "Primeira Faixa de Premiação", 120, 120, 3975);
    Label53.setFontBold(true);
    placeCaption(Label54, SSPanel5, "Números:", 120, 450, 1935);
    placeValue(Label62, SSPanel5, 2160, 450, 1935, ui::Alignment::Center);
    placeCaption(Label55, SSPanel5, "No. de Ganhadores", 120, 780, 1935);
    placeValue(Label58, SSPanel5, 2160, 780, 1935);
    placeCaption(Label56, SSPanel5, "Rateio do Prêmio", 120, 1110, 1935);
    placeValue(Label57, SSPanel5, 2160, 1110, 1935);
    placeCaption(Label59, SSPanel5, "Valor Acumulado para  1º Faixa:", 120, 1440, 1935, 420);
    placeValue(Label60, SSPanel5, 2160, 1440, 1935);
    placeCaption(Label63, SSPanel5, "Segunda Faixa de Premiação", 120, 2040, 3975);
    Label63.setFontBold(true);
    placeCaption(Label64, SSPanel5, "Números:", 120, 2370, 1935);
    placeValue(Label61, SSPanel5, 2160, 2370, 1935, ui::Alignment::Center);
    placeCaption(Label65, SSPanel5, "No. de Ganhadores", 120, 2700, 1935);
    placeValue(Label69, SSPanel5, 2160, 2700, 1935);
    placeCaption(Label66, SSPanel5, "Rateio do Prêmio", 120, 3030, 1935);
    placeValue(Label68, SSPanel5, 2160, 3030, 1935);
    placeCaption(Label67, SSPanel5, "Qtd. Dezenas", 120, 3360, 1935);
    placeValue(Label71, SSPanel5, 2160, 3360, 1935);

    // SSPanel1 stays visible, in line with the game 1 that Form_Load chooses.
    SSPanel2.setVisible(false);
    SSPanel3.setVisible(false);
    SSPanel4.setVisible(false);
    SSPanel5.setVisible(false);

    Command1.setCaption("&Ok");
    Command1.move(8100, 5940, 1335, 375);
    Command1.setCancel(true);

    // The handlers are set after the layout, so nothing above can run them on a half-built window.
    // They hold this, so the form must stay at its address while its controls can raise events.
    onLoad = [this] { Form_Load(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command5.onClick = [this] { Command5_Click(); };
    Command6.onClick = [this] { Command6_Click(); };
    List1.onClick = [this] { List1_Click(); };
    Timer12.onTimer = [this] { Timer12_Timer(); };
}

// Opens on Mega Sena whatever the shared DetailGame held before. The game must be set first, as
// LoadDetailFile reads it from there and takes no parameter.
void Form25::Form_Load() {
    core::common().DetailGame = 1;
    centre();
    LoadDetailFile();
}

void Form25::Command1_Click() { unload(); }

// detailGame must be 1 to 5, as it indexes the captions without a check: 4 takes captions[3], the
// Trinca text.
void Form25::showGame(int detailGame) {
    static const char* const captions[] = {
        "Detalhes dos Concursos da Mega Sena: ",
        "Detalhes dos Concursos da Super Sena: ",
        "Detalhes dos Concursos da Quina: ",
        "Detalhes dos Concursos da Trinca: ",
        "Detalhes dos Concursos da Super Sena Dupla Chance: ",
    };
    Frame1.setCaption(captions[detailGame - 1]);
    List1.setFocus();
    setMousePointer(ui::MousePointer::Hourglass);
    // LoadDetailFile appends rows without emptying the list, so the old rows have to go first;
    // their ItemData would point into a table refilled from another file.
    List1.clear();
    core::common().DetailGame = static_cast<int16_t>(detailGame);
    LoadDetailFile();
    setMousePointer(ui::MousePointer::Default);
}

void Form25::LoadDetailFile() {
    core::Files& files = core::files();
    for (int game = 1; game <= 5; ++game) {
        if (files.isOpen(detailFileOf(game))) files.text(detailFileOf(game)).rewind();
    }
    const int game = core::common().DetailGame;
    ui::Panel3D* panels[] = {&SSPanel1, &SSPanel2, &SSPanel3, &SSPanel4, &SSPanel5};
    for (int i = 0; i < 5; ++i) panels[i]->setVisible(i + 1 == game);

    // The table takes every line of the file, however many, each line holding exactly its own
    // fields (nothing of a longer line read before it).
    auto& table = core::common().DetailTable;
    table.clear();
    if (files.isOpen(detailFileOf(game))) {
        core::TextFile& file = files.text(detailFileOf(game));
        std::string line;
        while (file.readLine(line)) table.push_back(splitDetailLine(line));
    }

    // The last line read is never listed.
    const int count = static_cast<int>(table.size());
    for (int n = 0; n + 1 < count; ++n) {
        if (!listedDetailLine(game, table[n])) continue;
        List1.addItem(detailRow(game, table[n]));
        List1.setItemData(List1.newIndex(), n);
    }

    if (Form1* main = ui::app().loaded<Form1>()) main->setMousePointer(ui::MousePointer::Default);
    if (List1.listCount() > 0) List1.setListIndex(0);
    tellUnreadableTextFile(detailFileOf(game));
}

void Form25::List1_Click() {
    const int row = List1.listIndex();
    if (row < 0) return;
    const auto& table = core::common().DetailTable;
    const int n = List1.itemData(row);
    // Keeps the lookup below inside the table as it now stands.
    if (n < 0 || n >= static_cast<int>(table.size())) return;
    const std::vector<std::string>& f = table[n];

    // Field positions differ per game, so DetailGame must still be the game the table was read
    // for. The labels of the hidden panels keep their old texts.
    switch (core::common().DetailGame) {
        case 1:
            // Fields 3 to 5 are the winners of Sena, Quina and Quadra, and 6 to 8 the shares in
            // the same order.
            Label7.setCaption(money(f, 3));
            Label8.setCaption(money(f, 4));
            Label9.setCaption(money(f, 5));
            Label10.setCaption(money(f, 6));
            Label11.setCaption(money(f, 7));
            Label12.setCaption(money(f, 8));
            Label15.setVisible(accumulatedFlag(f, 9));
            Label17.setCaption(money(f, 10));
            // An empty field shows a word instead of an amount, so a missing value is not taken
            // for zero.
            Label13.setCaption(detailField(f, 13).empty() ? "Indisponivel" : money(f, 13));
            break;
        case 2:
            // With a single tier the flag and the carried amount, fields 4 and 5, come before the
            // share in field 7.
            Label28.setCaption(money(f, 3));
            Label25.setCaption(money(f, 7));
            Label20.setVisible(accumulatedFlag(f, 4));
            Label18.setCaption(money(f, 5));
            break;
        case 3:
            Label36.setCaption(money(f, 3));
            Label35.setCaption(money(f, 4));
            Label34.setCaption(money(f, 5));
            Label30.setCaption(money(f, 6));
            Label29.setCaption(money(f, 7));
            Label27.setCaption(money(f, 8));
            Label26.setVisible(accumulatedFlag(f, 9));
            Label23.setCaption(money(f, 10));
            break;
        case 4:
            // Winners and share of a tier are neighbours here: 7 and 8, 9 and 10, 11 and 12. Faixa
            // Especial, the bottom row of the panel, comes earlier in the line, in 5 and 6.
            Label45.setCaption(money(f, 7));
            Label48.setCaption(money(f, 8));
            Label46.setCaption(money(f, 9));
            Label49.setCaption(money(f, 10));
            Label47.setCaption(money(f, 11));
            Label50.setCaption(money(f, 12));
            Label51.setCaption(money(f, 5));
            Label52.setCaption(money(f, 6));
            break;
        case 5:
            // The drawn numbers, fields 2 and 9, are shown as they stand and do not go through
            // money, since they are no amount.
            Label62.setCaption(detailField(f, 2));
            Label58.setCaption(money(f, 3));
            Label57.setCaption(money(f, 7));
            Label60.setCaption(money(f, 5));
            Label61.setCaption(detailField(f, 9));
            Label69.setCaption(money(f, 10));
            Label68.setCaption(money(f, 11));
            Label71.setCaption(money(f, 12));
            break;
        default:
            break;
    }
}

// Picture1's state is read before it changes, and Picture2 gets the old value, so after a tick
// exactly one of the two is visible.
void Form25::Timer12_Timer() {
    const bool first = Picture1.visible();
    Picture1.setVisible(!first);
    Picture2.setVisible(first);
}

}  // namespace mainwin
