// The single-number study window.
#include "main/Form5.h"

#include <optional>
#include <string>

#include "core/Common.h"
#include "core/Draws.h"
#include "core/Files.h"
#include "core/Format.h"
#include "core/GameTable.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "main/DrawListing.h"
#include "ui/App.h"

namespace mainwin {

namespace {

// Studies how often one number was drawn in a game and how long ago it last came up. Choosing a
// game runs Option1_Click, which refills the number list and sets the range boxes to span the
// file's draws. StudyNumber, reached from the combo box, the button or Enter in a range box, then
// scans the file, lists the draws holding the number and fills the two result labels. It
// overwrites the shared draw range, so Form_Load saves that range and Form_Unload puts it back.
const char* const NoNumber = "Número Desejado";

void valueLabel(ui::Label& label, int left, int top) {
    label.setBackColor(ui::colors::White);
    label.setBorderStyle(ui::BorderStyle::FixedSingle);
    label.setAlignment(ui::Alignment::Center);
    label.move(left, top, 1095, 285);
}

}  // namespace

Form5::Form5() : ui::Form("Form5") {
    setCaption("Estudo do Número");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 7005, 5610);

    Frame1.setCaption("Informações: ");
    Frame1.setForeColor(ui::colors::Blue);
    Frame1.move(120, 120, 3015, 4455);
    SSPanel1.setContainer(Frame1);
    SSPanel1.setCaption("");
    SSPanel1.move(120, 300, 2775, 900);
    // The order must be that of the game codes, since selectedGame returns the button's index plus
    // one and Form_Load presses button game - 1.
    const char* games[] = {"Mega Sena", "Super Sena", "Quina", "Trinca"};
    for (int i : Option1.indices()) {
        Option1[i].setContainer(SSPanel1);
        Option1[i].setCaption(games[i]);
        // Fills a two by two grid by columns: button 2 goes to left 1440, top 150, above button 3
        // at top 525.
        Option1[i].move(i < 2 ? 120 : 1440, i % 2 == 0 ? 150 : 525, 1215, 255);
    }
    Combo1.setContainer(Frame1);
    Combo1.setStyle(ui::ComboStyle::DropDownList);
    Combo1.move(120, 1320, 2775, 315);
    Label1[0].setCaption("Conc.Inicial:");
    Label1[1].setCaption("Conc.Final:");
    Text1[0].setText("1");
    Text1[1].setText("9999");
    for (int i : Text1.indices()) {
        Label1[i].setContainer(Frame1);
        Label1[i].move(120, 1860 + 420 * i, 1215, 255);
        Text1[i].setContainer(Frame1);
        Text1[i].move(1440, 1800 + 420 * i, 1095, 315);
    }
    Command2.setContainer(Frame1);
    Command2.setCaption("&Estudar");
    Command2.move(120, 2760, 2775, 375);
    Label2.setContainer(Frame1);
    Label2.setCaption("Freqüência:");
    Label2.move(120, 3300, 1215, 255);
    Label3.setContainer(Frame1);
    valueLabel(Label3, 1440, 3270);
    Label4.setContainer(Frame1);
    Label4.setCaption("Atraso:");
    Label4.move(120, 3720, 1215, 255);
    Label5.setContainer(Frame1);
    valueLabel(Label5, 1440, 3690);

    List1.move(3255, 210, 3495, 4365);
    Command1.setCaption("&Ok");
    Command1.move(5415, 4725, 1335, 375);
    Command1.setCancel(true);

    onLoad = [this] { Form_Load(); };
    onUnload = [this] { Form_Unload(); };
    // i is captured by value, so each handler keeps its own button's index after the loop.
    for (int i : Option1.indices()) Option1[i].onClick = [this, i] { Option1_Click(i); };
    Combo1.onClick = [this] { Combo1_Click(); };
    for (int i : Text1.indices()) {
        Text1[i].onKeyPress = [this, i](int& key) { Text1_KeyPress(i, key); };
    }
    Command2.onClick = [this] { Command2_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
}

void Form5::Form_Load() {
    core::Common& c = core::common();
    c.SavedRangeLastDraw = c.RangeLastDraw;
    c.SavedRangeFirstDraw = c.RangeFirstDraw;
    // An invalid CurrentGame falls back to Mega Sena, which keeps the button index below in range.
    const int game = core::validGame(c.CurrentGame) ? c.CurrentGame : core::MegaSena;
    Option1[game - 1].setValue(true);
    centre();
    Option1_Click(game - 1);
}

void Form5::Form_Unload() {
    core::Common& c = core::common();
    c.RangeFirstDraw = c.SavedRangeFirstDraw;
    c.RangeLastDraw = c.SavedRangeLastDraw;
}

int Form5::selectedGame() const {
    for (int i : Option1.indices()) {
        if (Option1[i].value()) return i + 1;
    }
    return core::MegaSena;
}

void Form5::Option1_Click(int index) {
    const core::GameInfo& game = core::gameByIndex(index);
    Combo1.clear();
    List1.clear();
    Label3.setCaption("");
    Label5.setCaption("");

    // The placeholder takes entry 0, so entry n holds number n.
    Combo1.addItem(NoNumber);
    for (int n = 1; n <= game.highest; ++n) Combo1.addItem(core::ZeroPad(core::str(n), 2));
    Combo1.setListIndex(0);

    // Stays 0, and goes into the final box as such, when the file is not open or has no valid
    // draw.
    int highest = 0;
    if (core::files().isOpen(game.drawFile)) {
        core::forEachValidDraw(core::files().record(game.drawFile), game.code,
                               [&](long, const core::DrawRecord& draw) {
                                   core::common().DrawBuffer = draw;
                                   // Takes the largest draw number, not the last one read, so the
                                   // order of the records does not matter.
                                   if (draw.DrawNumber > highest) highest = draw.DrawNumber;
                               });
    }
    Text1[0].setText("1");
    Text1[1].setText(core::trim(core::str(highest)));
}

void Form5::Combo1_Click() { StudyNumber(); }

void Form5::Text1_KeyPress(int index, int& key) {
    // Enter starts the study and is then dropped by the digit test below, as 13 is not among its
    // exceptions.
    if (key == 13) StudyNumber();
    const bool digit = key >= '0' && key <= '9';
    if (!digit && key != 8 && key != 27) key = 0;
    // Holds the box to four digits, so 9999 at most; Backspace (8) and Escape (27) still pass when
    // it is full.
    if (core::charLength(Text1[index].text()) >= 4 && key != 8 && key != 27) key = 0;
}

void Form5::Command2_Click() { StudyNumber(); }

void Form5::Command1_Click() { unload(); }

void Form5::StudyNumber() {
    core::Common& c = core::common();
    const core::GameInfo& game = core::game(selectedGame());
    const bool noNumber = Combo1.text() == NoNumber || Combo1.listIndex() < 0;
    // The draw-number boxes take 4 digits (an empty one reads 0); anything else is refused with a
    // beep, the study left as it was.
    auto drawNumber = [](const std::string& text) {
        return core::trim(text).empty() ? std::optional<long long>(0)
                                        : core::wholeNumber(text, 0, 9999);
    };
    const std::optional<long long> number = core::wholeNumber(Combo1.text(), 1, game.highest);
    const std::optional<long long> first = drawNumber(Text1[0].text());
    const std::optional<long long> last = drawNumber(Text1[1].text());
    if (!noNumber && (!number || !first || !last)) {
        ui::app().host().beep();
        return;
    }
    c.RangeLastDraw = 0;
    c.RangeFirstDraw = 9999;
    List1.clear();
    if (noNumber) return;

    const int chosen = static_cast<int>(*number);
    int count = 0;
    int latest = 0;
    if (core::files().isOpen(game.drawFile)) {
        core::forEachValidDraw(core::files().record(game.drawFile), game.code,
                               [&](long, const core::DrawRecord& draw) {
                                   c.DrawBuffer = draw;
                                   if (draw.DrawNumber < *first || draw.DrawNumber > *last) return;
                                   if (draw.DrawNumber >= c.RangeLastDraw)
                                       c.RangeLastDraw = draw.DrawNumber;
                                   bool holds = false;
                                   for (int i = 0; i < game.perDraw; ++i) {
                                       if (draw.Numbers[i] != chosen) continue;
                                       holds = true;
                                       ++count;
                                       if (draw.DrawNumber > latest) latest = draw.DrawNumber;
                                   }
                                   if (holds) List1.addItem(DrawListLine(draw, game.perDraw));
                               });
    }
    if (List1.listCount() > 0) List1.setListIndex(0);

    Label3.setCaption(core::ZeroPad(core::str(count), 3));
    if (count != 0) {
        const long long delay = *last - latest;
        Label5.setCaption(core::ZeroPad(core::str(delay), 3));
    } else {
        Label5.setCaption("000");
    }
    if (c.RangeLastDraw != 0) Text1[1].setText(core::trim(core::str(c.RangeLastDraw)));
}

}  // namespace mainwin
