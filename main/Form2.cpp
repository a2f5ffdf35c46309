// The draw entry.
#include "main/Form2.h"

#include <utility>

#include "core/Common.h"
#include "core/Draws.h"
#include "core/Files.h"
#include "core/Format.h"
#include "core/GameTable.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "dialogs/Form27.h"
#include "ui/App.h"

namespace mainwin {

namespace {
// Takes a new draw for the chosen game and appends it to that game's file. Choosing a game reads
// its last record and resets the boxes; storing checks the boxes, orders them, fills the shared
// DrawBuffer and appends it, then runs the choice step again so that the window shows the new last
// draw. The option index selects the game's entry in the game table, which supplies the number of
// boxes, the highest number and the file.
std::string pad(long long value, int width) { return core::ZeroPad(core::str(value), width); }
bool blank(const std::string& text) { return core::ltrim(text).empty(); }
constexpr int FirstDraw = 1;
constexpr int LastDraw = 9999;
}  // namespace

Form2::Form2() : ui::Form("Form2") {
    setCaption("Incluir Concurso");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 6015, 3525);

    Frame1.setCaption("Tipo: ");
    Frame1.move(120, 120, 5655, 645);
    const char* games[] = {"Mega Sena", "Super Sena", "Quina", "Trinca"};
    for (int i : Option1.indices()) {
        Option1[i].setContainer(Frame1);
        Option1[i].setCaption(games[i]);
        Option1[i].move(150 + i * 1380, 270, 1275, 255);
        Option1[i].setTabIndex(i);
    }
    Option1[0].setValue(true);

    Label1.setCaption("Último Concurso: ");
    Label1.move(120, 960, 1455, 255);
    Label2.setBackColor(ui::colors::White);
    Label2.setBorderStyle(ui::BorderStyle::FixedSingle);
    Label2.setAlignment(ui::Alignment::Center);
    Label2.move(1620, 900, 4155, 345);
    Label3.setCaption("Novo Concurso:");
    Label3.move(120, 1530, 1455, 255);
    Text1[0].move(120, 1800, 735, 345);
    Label4.setCaption("-");
    Label4.move(930, 1845, 135, 255);
    for (int i = 1; i <= 6; ++i) Text1[i].move(1140 + (i - 1) * 660, 1800, 495, 345);
    for (int i : Text1.indices()) Text1[i].setTabIndex(4 + i);

    Command4.setCaption("&Gravar");
    Command4.move(120, 2520, 1335, 405);
    Command3.setCaption("&Limpar");
    Command3.move(1560, 2520, 1335, 405);
    Command1.setCaption("&Ok");
    Command1.move(3000, 2520, 1335, 405);
    Command2.setCaption("&Cancelar");
    Command2.move(4440, 2520, 1335, 405);
    Command2.setCancel(true);
    Command4.setTabIndex(11);
    Command3.setTabIndex(12);
    Command1.setTabIndex(13);
    Command2.setTabIndex(14);

    onLoad = [this] { Form_Load(); };
    for (int i : Option1.indices()) Option1[i].onClick = [this, i] { Option1_Click(i); };
    for (int i : Text1.indices())
        Text1[i].onKeyPress = [this, i](int& key) { Text1_KeyPress(i, key); };
    Command4.onClick = [this] { Command4_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
}

void Form2::Form_Load() {
    centre();
    // Called directly so that the label and the proposed number match the option preselected in
    // the constructor.
    Option1_Click(0);
}

int Form2::selectedOption() const {
    for (int i : Option1.indices())
        if (Option1[i].value()) return i;
    // With no option on, the first game is taken, so callers can use the result as a game index
    // without a check.
    return 0;
}

// A draw file without a valid draw has no last draw: the label stays empty and the proposal is
// 0001. Draw numbers run from 1 to 9999 (the four digits of the box), so after 9999 nothing is
// proposed.
void Form2::Option1_Click(int index) {
    const core::GameInfo& info = core::gameByIndex(index);
    for (int i = 1; i <= 6; ++i) Text1[i].setVisible(i <= info.perDraw);

    core::Common& c = core::common();
    core::Files& files = core::files();
    // The last draw is the last record the listing shows: damaged records after it are skipped.
    const bool hasLast =
        files.isOpen(info.drawFile) &&
        core::lastValidDraw(files.record(info.drawFile), info.code, c.DrawBuffer) != 0;
    if (hasLast) {
        std::string label = pad(c.DrawBuffer.DrawNumber, 4) + " - ";
        for (int k = 0; k < info.perDraw; ++k) label += " " + pad(c.DrawBuffer.Numbers[k], 2);
        Label2.setCaption(label);
    } else {
        Label2.setCaption("");
    }
    for (int i = 1; i <= 6; ++i) Text1[i].setText("");
    const int next = hasLast ? c.DrawBuffer.DrawNumber + 1 : 1;
    Text1[0].setText(next >= FirstDraw && next <= LastDraw ? pad(next, 4) : "");
}

// Enter moves to the next box (from the game's last box back to the draw number); only digits,
// Backspace and Esc pass; a number box holds 2 characters, the draw number 4.
void Form2::Text1_KeyPress(int index, int& key) {
    const int perDraw = core::gameByIndex(selectedOption()).perDraw;
    // With perDraw 5, Enter in box 5 goes to box 0 and in box 0 to box 1. The Enter key itself is
    // then dropped by the digit test below.
    if (key == 13) Text1[index >= perDraw ? 0 : index + 1].setFocus();
    const bool control = key == 8 || key == 27;
    if (!control && (key < '0' || key > '9')) key = 0;
    const int limit = index == 0 ? 4 : 2;
    if (!control && core::charLength(Text1[index].text()) >= limit) key = 0;
}

// Checks everything before changing anything, so a refusal leaves the boxes, the buffer and the
// file as they were. The game's limits are taken afresh from the selected option on each call.
void Form2::Command4_Click() {
    const int option = selectedOption();
    const core::GameInfo& info = core::gameByIndex(option);
    count_ = info.perDraw;
    highest_ = info.highest;
    error_ = 0;
    const bool trinca = info.code == core::Trinca;

    auto value = [this](int i) { return core::valInt16(Text1[i].text()); };
    // Comparing each pair once finds duplicates and also range-checks every number, since each box
    // takes part in some pair. Equal numbers are accepted for Trinca only.
    for (int i = 1; i <= count_; ++i) {
        for (int j = i + 1; j <= count_; ++j) {
            if (blank(Text1[0].text()) || blank(Text1[i].text()) || blank(Text1[j].text()))
                error_ = 1;
            if (value(i) == value(j) && !trinca) error_ = 1;
            if (value(i) < 1 || value(i) > highest_ || value(j) < 1 || value(j) > highest_)
                error_ = 1;
        }
    }
    // Draw 0 is the mark of a number never drawn and no listing reaches past 9999: neither is a
    // draw number that could be stored.
    const int drawNumber = core::valInt16(Text1[0].text());
    if (drawNumber < FirstDraw || drawNumber > LastDraw) error_ = 1;
    if (error_ == 1) {
        ui::app().host().beep();
        return;
    }

    // Exchange sort on the boxes themselves: value() rereads them, so each comparison sees the
    // swaps already made. Typed 30, 10, 20 becomes 10, 30, 20 and then 10, 20, 30. Trinca skips
    // this because its order is kept.
    if (!trinca) {
        for (int i = 1; i <= count_; ++i)
            for (int j = i + 1; j <= count_; ++j)
                if (value(j) < value(i)) {
                    // Both texts are copied first, as setting one box would otherwise lose the
                    // text the other needs.
                    std::string a = Text1[i].text(), b = Text1[j].text();
                    Text1[i].setText(std::move(b));
                    Text1[j].setText(std::move(a));
                }
    }

    core::Common& c = core::common();
    // The buffer may still hold the last stored draw read by Option1_Click; starting from a fresh
    // record keeps its numbers out of the slots this game does not use.
    c.DrawBuffer = core::DrawRecord{};
    c.DrawBuffer.DrawNumber = static_cast<int16_t>(drawNumber);
    for (int k = 1; k <= count_; ++k) c.DrawBuffer.Numbers[k - 1] = static_cast<uint8_t>(value(k));

    // A failed write is told to the user; the boxes stay as typed so the draw can be stored again.
    core::Files& files = core::files();
    if (!files.isOpen(info.drawFile) || !files.record(info.drawFile).appendRecord(c.DrawBuffer)) {
        dialogs::ShowNotice("Incluir Concurso",
                            "Não foi possível gravar o concurso no arquivo da " + info.name +
                                ". Nada foi gravado.");
        return;
    }
    // Rereads the file, so the draw just added appears as the last one, the next number is
    // proposed and the boxes are empty for another entry.
    Option1_Click(option);
    Text1[1].setFocus();
}

void Form2::Command3_Click() {
    // Clearing also restores the proposed draw number, because it repeats the whole choice step
    // for the current game.
    Option1_Click(selectedOption());
    Text1[1].setFocus();
}

// "&Ok" stores the draw (or beeps) and closes in either case.
void Form2::Command1_Click() {
    Command4_Click();
    unload();
}

void Form2::Command2_Click() { unload(); }

}  // namespace mainwin
