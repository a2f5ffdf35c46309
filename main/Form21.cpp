// The draw correction.
#include "main/Form21.h"

#include <algorithm>

#include "core/Common.h"
#include "core/Draws.h"
#include "core/Files.h"
#include "core/Format.h"
#include "core/GameTable.h"
#include "core/Numbers.h"
#include "dialogs/Form27.h"
#include "main/Form1.h"
#include "ui/App.h"

namespace mainwin {

namespace {
// Corrects the numbers of the draw selected in the main window's list. Loading takes the selected
// line as its label, reads the draw number from it, finds the matching record in the current
// game's file and fills the boxes. Saving checks the boxes, builds a new record and replaces the
// one at the remembered position. That position, record_, links the two steps, and 0 in it means
// there is nothing to correct.
constexpr int boxLefts[6] = {120, 780, 1440, 2100, 2760, 3360};
}

Form21::Form21() : ui::Form("Form21") {
    setCaption("Editar Concurso");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 4110, 2310);

    Label1.setBackColor(ui::colors::White);
    Label1.setBorderStyle(ui::BorderStyle::FixedSingle);
    Label1.setAlignment(ui::Alignment::Center);
    Label1.move(120, 120, 3735, 345);
    for (int i : Text1.indices()) {
        Text1[i].move(boxLefts[i], 660, 495, 345);
        Text1[i].setMaxLength(2);
        Text1[i].setTabIndex(i);
    }
    Command2.setCaption("&Gravar");
    Command2.move(420, 1260, 1335, 405);
    Command2.setTabIndex(6);
    Command1.setCaption("&Sair");
    Command1.move(2160, 1260, 1335, 405);
    Command1.setCancel(true);
    Command1.setTabIndex(7);

    onLoad = [this] { Form_Load(); };
    for (int i : Text1.indices())
        Text1[i].onKeyPress = [this, i](int& key) { Text1_KeyPress(i, key); };
    Command2.onClick = [this] { Command2_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
}

void Form21::Form_Load() {
    core::Common& c = core::common();
    // An invalid CurrentGame falls back to Mega Sena, so the table lookups here and in the later
    // handlers have a valid game.
    game_ = core::validGame(c.CurrentGame) ? c.CurrentGame : core::MegaSena;
    const core::GameInfo& info = core::game(game_);

    if (game_ == core::Quina) {
        Text1[5].setVisible(false);
        // The shift brings the shorter row nearer the middle: five boxes starting at 120 now start
        // at 370, and the three of Trinca start at 1100.
        for (int i = 0; i <= 4; ++i) Text1[i].setLeft(Text1[i].left() + 250);
    } else if (game_ == core::Trinca) {
        for (int i = 3; i <= 5; ++i) Text1[i].setVisible(false);
        for (int i = 0; i <= 2; ++i) Text1[i].setLeft(Text1[i].left() + 980);
    }
    centre();
    setCaption(caption() + " / " + info.name);
    const Form1* main = ui::app().loaded<Form1>();
    // Without a loaded main window the label is empty, the search below is skipped and record_
    // stays 0.
    Label1.setCaption(main ? main->List1.text() : std::string());

    // The draw number is the label's leading number, so a draw number of five digits is not
    // taken for its first four.
    const int16_t drawNumber = core::valInt16(Label1.caption());
    record_ = 0;
    original_.clear();
    core::Files& files = core::files();
    if (!Label1.caption().empty() && files.isOpen(info.drawFile)) {
        // The walk does not stop at a match, so if several valid records carry the same draw
        // number, the last one visited is the one corrected.
        core::forEachValidDraw(files.record(info.drawFile), game_,
                               [&](long n, const core::DrawRecord& draw) {
                                   if (draw.DrawNumber == drawNumber) record_ = n;
                               });
    }
    // ScratchValue has 16 bits, so a position such as 40000 is stored there as 32767; record_
    // keeps the full value and is the one used for reading and writing.
    c.ScratchValue = static_cast<int16_t>(std::min<long>(record_, 32767));
    if (record_ == 0) return;  // no record to correct: the boxes stay empty and nothing is written

    files.record(info.drawFile).read(record_, original_);
    c.DrawBuffer = core::DrawRecord::decode(original_);
    for (int k = 0; k < info.perDraw; ++k)
        Text1[k].setText(core::ZeroPad(core::str(c.DrawBuffer.Numbers[k]), 2));
}

// Enter moves to the next box (from the game's last box back to the first); only digits,
// Backspace and Esc pass.
void Form21::Text1_KeyPress(int index, int& key) {
    const int perDraw = core::game(game_).perDraw;
    // Boxes count from 0 here, so the last one for Trinca is index 2, and Enter there returns to
    // 0.
    if (key == 13) Text1[index >= perDraw - 1 ? 0 : index + 1].setFocus();
    if (key != 8 && key != 27 && (key < '0' || key > '9')) key = 0;
}

void Form21::Command2_Click() { SaveEditedDraw(); }

void Form21::SaveEditedDraw() {
    const core::GameInfo& info = core::game(game_);
    const bool trinca = game_ == core::Trinca;
    auto value = [this](int k) { return core::valInt16(Text1[k].text()); };
    // Starts out refused when loading found no record, so whatever is typed then, nothing is
    // written.
    bool refused = record_ == 0;
    for (int i = 0; i < info.perDraw; ++i) {
        // Each box belongs to some pair, so this covers the range check of every number as well as
        // the search for duplicates, which Trinca allows.
        for (int j = i + 1; j < info.perDraw; ++j) {
            if (value(i) < 1 || value(i) > info.highest || value(j) < 1 || value(j) > info.highest)
                refused = true;
            if (value(i) == value(j) && !trinca) refused = true;
        }
    }

    core::Common& c = core::common();
    c.DrawBuffer = core::DrawRecord{};
    // The draw number comes from the label and cannot be edited, so the correction keeps the
    // record's identity.
    c.DrawBuffer.DrawNumber = core::valInt16(Label1.caption());
    for (int k = 0; k < info.perDraw; ++k) c.DrawBuffer.Numbers[k] = static_cast<uint8_t>(value(k));
    if (!trinca)
        std::sort(c.DrawBuffer.Numbers.begin(), c.DrawBuffer.Numbers.begin() + info.perDraw);

    if (refused) {
        ui::app().host().beep();
        return;
    }
    // The corrected record goes in through the scratch file: a write that fails leaves the old
    // file whole and tells the user; the window stays open.
    if (!core::files().rewriteRecord(info.drawFile, record_, c.DrawBuffer.encode())) {
        dialogs::ShowNotice("Editar Concurso", "Não foi possível gravar a correção no arquivo da " +
                                                   info.name + ". Nada foi alterado.");
        return;
    }
    // Reached only after a successful write. A file that is not open again is reported, but the
    // correction stands, so the window still closes.
    if (!core::files().isOpen(info.drawFile))
        dialogs::ShowNotice("Erro na Abertura",
                            "A correção foi gravada, mas não foi possível abrir o arquivo da " +
                                info.name +
                                " de novo. Ele será aberto outra vez na próxima operação.");
    unload();
}

void Form21::Command1_Click() { unload(); }

}  // namespace mainwin
