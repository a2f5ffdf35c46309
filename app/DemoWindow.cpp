/*
 * Lays out a fixed-size form in its constructor, then fills it with sample data when it loads. The
 * number typed in Text1 passes through the key filter to Command1_Click, which rebuilds List1 and
 * shows the count in SSPanel1. Loading calls that same handler, so the list is already filled from
 * the preset text.
 */
#include "app/DemoWindow.h"

#include <string>

#include "core/Format.h"

namespace app {

DemoWindow::DemoWindow() : ui::Form("DemoWindow") {
    setCaption("Zelvora Vs. 4.4");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 7200, 6000);

    Label1.setCaption("Quantos jogos listar:");
    Label1.move(240, 240, 2000, 255);
    Text1.move(2280, 200, 1000, 315);
    Text1.setText("30000");
    Command1.setCaption("&Listar");
    Command1.move(3480, 180, 1215, 375);
    Command1.setDefault(true);
    Command2.setCaption("Sai&r");
    Command2.move(5760, 5100, 1215, 375);
    Command2.setCancel(true);
    Check1.setCaption("Ordenar");
    Check1.move(4920, 240, 1500, 255);
    Frame1.setCaption("Jogo ");
    Frame1.setForeColor(ui::colors::Blue);
    Frame1.move(240, 720, 2400, 1095);
    // The tops fall at 300 and 660, and the second button ends at 915, within the frame's height
    // of 1095. A third row would end at 1275 and not fit.
    for (int i : Option1.indices()) {
        Option1[i].setContainer(Frame1);
        Option1[i].move(240, 300 + i * 360, 2000, 255);
    }
    Option1[0].setCaption("&Mega Sena");
    Option1[1].setCaption("&Quina");
    Option1[0].setValue(true);
    List1.move(2880, 720, 4095, 2400);
    List1.setMultiSelect(ui::MultiSelect::Extended);
    Combo1.move(240, 2040, 2400, 315);
    SSPanel1.move(240, 5100, 5280, 375);
    SSPanel1.setBevelOuter(ui::Bevel::Inset);
    Graph1.move(240, 3240, 6735, 1695);
    Graph1.setPointCount(25);

    onLoad = [this] { Form_Load(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Text1.onKeyPress = [this](int& key) { Text1_KeyPress(key); };
}

void DemoWindow::Form_Load() {
    centre();
    Combo1.addItem("Mega Sena");
    Combo1.addItem("Quina");
    Combo1.setListIndex(0);
    // Gives one value for each of the 25 points set in the constructor, all from 1 to 11: n = 1
    // gives 8, n = 2 gives 4.
    for (int n = 1; n <= 25; ++n) Graph1.putValue((n * 7) % 11 + 1);
    Command1_Click();
}

// Fills the list with as many made-up bets as the box asks for.
void DemoWindow::Command1_Click() {
    // The leading "0" makes an empty box read as 0, where stoi would throw; "030000" is still read
    // as decimal 30000.
    const int count = std::stoi("0" + Text1.text());
    List1.clear();
    for (int i = 1; i <= count; ++i) {
        std::string line = core::ZeroPad(std::to_string(i), 5) + " - ";
        // The remainder plus 1 keeps each number from 1 to 60. For i = 1 the six are 4, 12, 20,
        // 28, 36 and 44.
        for (int k = 0; k < 6; ++k) line += core::ZeroPad(std::to_string((i * (k + 3) + k * 7) % 60 + 1), 2) + " ";
        List1.addItem(line);
    }
    SSPanel1.setCaption(std::to_string(List1.listCount()) + " jogos");
}

void DemoWindow::Command2_Click() { unload(); }

// Digits and Backspace pass (Enter presses "&Listar"); every other key is swallowed.
void DemoWindow::Text1_KeyPress(int& key) {
    if (key != ui::keys::Back && (key < '0' || key > '9')) key = 0;
    // Stops a sixth digit, so typing reaches 99999 at most, which matches the five places the line
    // numbers are padded to. Backspace must still pass in a full box.
    if (key != 0 && key != ui::keys::Back && Text1.text().size() >= 5) key = 0;
}

}  // namespace app
