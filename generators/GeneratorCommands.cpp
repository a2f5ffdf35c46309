// The shared list commands of the generator windows.
#include "generators/GeneratorCommands.h"

#include "checking/SavedGames.h"
#include "core/Common.h"
#include "core/CounterLines.h"
#include "core/Text.h"
#include "dialogs/Form27.h"
#include "generators/Links.h"
#include "ui/Form.h"
#include "ui/ListBox.h"

namespace generators {

namespace {

// Runs the list commands for the generator windows, with the differences between windows decided
// by their Generator value. A command takes the game from the window's list, stores it in the
// shared Common fields through storeListGame, tests for an empty list and then opens the next
// window through links. The caller codes and FilterKind also travel through Common, so they must
// be set or read in the order shown.
bool isWheel(Generator who) {
    return who == Generator::MegaSuperWheel || who == Generator::Quina1Wheel ||
           who == Generator::Quina2Wheel || who == Generator::TrincaWheel;
}

// Form20's prize list gets the same first line, so the two lists stay aligned.
void selectFirstLines(const GeneratorWindow& w) {
    if (w.kind == Generator::ChosenPicks) return;
    if (w.list->listCount() > 0) w.list->setSelected(0, true);
    if (w.prizes && w.prizes->listCount() > 0) w.prizes->setSelected(0, true);
}

}  // namespace

// ComboGame counts from 1 and PickGame from 0: game code 1 is stored as 2 for Form11 but as 1 for
// the pick windows.
void storeListGame(const GeneratorWindow& w) {
    const int game = betlist::gameCode(w.game());
    if (w.kind == Generator::MegaSuperWheel) core::common().ComboGame = int16_t(game + 1);
    if (w.kind == Generator::HotPicks || w.kind == Generator::ChosenPicks)
        core::common().PickGame = int16_t(game);
}

// A cleared list makes `made` stale, so lines are required as well as a recorded game.
bool GeneratorWindow::listIsMade() const { return made.game && list && list->listCount() > 0; }

// A list with lines keeps the game it was made for even if the options have changed since;
// otherwise the options decide, with Mega Sena when no shownGame is set.
Game GeneratorWindow::game() const {
    if (listIsMade()) return *made.game;
    return shownGame ? shownGame() : Game::MegaSena;
}

int GeneratorWindow::counterDigits() const {
    return kind == Generator::HotPicks || kind == Generator::ChosenPicks ? 4 : 5;
}

int callerCode(Generator who) { return static_cast<int>(who); }

// These codes part from callerCode after 4: Form46 is 5 there and 6 here, Form48 is 6 there and 7
// here.
int printCallerCode(Generator who) {
    switch (who) {
        case Generator::HotPicks: return 1;
        case Generator::ChosenPicks: return 2;
        case Generator::MegaSuperWheel: return 3;
        case Generator::Quina1Wheel: return 4;
        case Generator::Quina2Wheel: return 6;
        case Generator::TrincaWheel: return 7;
    }
    return 0;
}

std::string betText(const std::string& gameLine) { return core::counterLineNumbers(gameLine); }

void CheckBet(const GeneratorWindow& w, int tierIndex, bool fromDoubleClick) {
    storeListGame(w);
    if (w.list->listCount() == 0) {
        if (isWheel(w.kind)) {
            dialogs::ShowNotice("Erro na Correção", "Não há nenhum jogo para ser conferido.");
            return;
        }
        if (w.kind == Generator::ChosenPicks && !fromDoubleClick) return;
    }
    const int current = w.list->listIndex();
    // With no current line the index is negative and an empty text goes to the check.
    const std::string numbers = current >= 0 ? betText(w.list->list(current)) : std::string();
    // Index 1 becomes tier 2; an index outside 0 to 5 becomes 0, which leaves the tier of Form23
    // as it is.
    const int tier = tierIndex >= 0 && tierIndex <= 5 ? tierIndex + 1 : 0;
    links::showSlipCheck(*w.form, betlist::gameCode(w.game()) + 1, tier, numbers);
}

void FilterBets(const GeneratorWindow& w) {
    auto& c = core::common();
    c.FilterGame = uint8_t(betlist::gameCode(w.game()));
    storeListGame(w);
    if (w.list->listCount() == 0) {
        dialogs::ShowNotice("Erro na Filtragem",
                            "Não há nenhum jogo para ser filtrado. Selecione as dezenas e clique "
                            "em Gerar Cartões.");
    }
    // Set before the empty-list return, so FilterCaller changes even when no filter runs.
    c.FilterCaller = int16_t(callerCode(w.kind));
    if (w.list->listCount() == 0) return;
    if (!links::chooseFilterKind()) return;
    // FilterKind is read only after the chooser has closed: 2 leads to the custom filters, 1 to
    // the predefined ones.
    if (c.FilterKind == 2) {
        w.form->setMousePointer(ui::MousePointer::Hourglass);
        links::showCustomFilter(w);
        w.form->setMousePointer(ui::MousePointer::Default);
    }
    if (w.list->listCount() > 0 && c.FilterKind == 1) {
        w.form->setMousePointer(ui::MousePointer::Hourglass);
        links::showPredefinedFilter(w);
        w.form->setMousePointer(ui::MousePointer::Default);
    }
    // The filters may have changed the list, so its length is tested again before a line is
    // selected.
    selectFirstLines(w);
}

void SaveBets(const GeneratorWindow& w) {
    w.form->setMousePointer(ui::MousePointer::Hourglass);
    storeListGame(w);
    const bool empty = w.list->listCount() == 0;
    bool scan = true;
    // After this notice a wheel window still goes on to test the saved-games file, so a second
    // notice can follow; Form30 stops here. Form20 skips the notice and goes straight to the file.
    if (empty && w.kind != Generator::HotPicks) {
        dialogs::ShowNotice("Erro", "Não há nenhum jogo para ser gravado.");
        if (w.kind == Generator::ChosenPicks) scan = false;
    }
    if (scan) {
        const bool readable = checking::savedGamesOpen();
        // Groups are looked for only in a file that opened. An empty list with a group present
        // falls through every branch below without a message.
        const bool group = readable && checking::hasAnyGroup();
        if (!readable) {
            dialogs::ShowNotice("Erro na Leitura", "Não foi possível abrir o arquivo jogos.dat.");
        } else if (!empty && group) {
            // Stored before the dialog opens, since the dialog belongs to the calling window's
            // list.
            core::common().SaveCaller = int16_t(callerCode(w.kind));
            links::showSaveDialog(w);
        } else if (!group) {
            dialogs::ShowNotice("Nenhum jogo encontra-se gravado",
                                "Certifique-se de que há pelo menos um jogo gravado na opção "
                                "\"Jogos\"");
        }
    }
    w.form->setMousePointer(ui::MousePointer::Arrow);
}

void ShowSavedGames(ui::Form& window) {
    window.setMousePointer(ui::MousePointer::Hourglass);
    links::showSavedGames();
    window.setMousePointer(ui::MousePointer::Arrow);
}

}  // namespace generators
