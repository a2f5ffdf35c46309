// The calls into the bet check, the saved games, the past-draw study, the filters and the slip
// printing.
#include "generators/Links.h"

#include "checking/Form23.h"
#include "checking/Form26.h"
#include "checking/Form29.h"
#include "filters/Form35.h"
#include "filters/Form43.h"
#include "filters/Form44.h"
#include "patterns/Form18.h"
#include "printing/Form17.h"
#include "printing/Form39.h"
#include "printing/SlipTextFiles.h"
#include "ui/App.h"

namespace generators::links {

// Passes each request on to the module that owns the window, so the generator commands depend on
// these functions and not on the forms' headers.
void showSlipCheck(ui::Form& caller, int game, int tier, const std::string& numbers) {
    checking::ShowSlipCheck(caller, game, tier, numbers);
}

// The result tells only that the chooser has run; the choice itself is read from FilterKind by
// FilterBets.
bool chooseFilterKind() {
    filters::ChooseFilterKind();
    return true;
}

void showCustomFilter(const GeneratorWindow& w) { filters::ShowCustomFilters(w); }

void showPredefinedFilter(const GeneratorWindow& w) { filters::ShowPredefinedFilters(w); }

void showSaveDialog(const GeneratorWindow& w) { checking::ShowSaveDialog(w); }

void showSavedGames() { ui::app().form<checking::Form26>().showModal(); }

int choosePrintMode(bool hideMatrix) { return printing::ChoosePrintMode(hideMatrix); }

void showSlipPrinter(const GeneratorWindow& w) { printing::ShowSlipPrinter(w); }

void showPastDrawStudy(int game) {
    patterns::Form18& study = ui::app().form<patterns::Form18>();
    // The range test keeps -1 from being used as an index. The option is set first because
    // showModal holds control until the window closes.
    if (game >= 0 && game <= 3) study.Option1[game].setValue(true);
    study.showModal();
}

void printSlipTextFiles(const std::vector<std::string> (&bets)[3]) {
    printing::SlipTextBets slips;
    // The parameter type fixes the array at three lists, which matches this bound; index i keeps
    // its meaning in the copy.
    for (int i = 0; i < 3; ++i) slips[i] = bets[i];
    printing::PrintSlipTextFiles(slips);
}

}  // namespace generators::links
