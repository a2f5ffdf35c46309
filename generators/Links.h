// The windows of other parts of the program that the generator commands open, each behind one
// function.
#pragma once

#include <string>
#include <vector>

#include "generators/GeneratorCommands.h"

namespace ui {
class Form;
}  // namespace ui

namespace generators {

// Stores the game of the window's list where the windows it opens look for it: ComboGame for
// Form11, PickGame for the two pick windows.
void storeListGame(const GeneratorWindow& w);

namespace links {

// ShowSlipCheck: game 1 to 4, tier 1 to 6 (at least that many hits) or 0 to keep Form23's.
void showSlipCheck(ui::Form& caller, int game, int tier, const std::string& numbers);
// Shows Form44; false when the filter chooser is not part of the program.
bool chooseFilterKind();
void showCustomFilter(const GeneratorWindow& w);
void showPredefinedFilter(const GeneratorWindow& w);
// Form29 on the window's list.
void showSaveDialog(const GeneratorWindow& w);
void showSavedGames();
// ChoosePrintMode; PrintMode afterwards.
int choosePrintMode(bool hideMatrix);
void showSlipPrinter(const GeneratorWindow& w);
// ShowPastDrawStudy: Form18 loaded on the main window's game; game 0 to 2 then selects that game
// there (which studies it again), -1 leaves it. Shown modally.
void showPastDrawStudy(int game);
// The slip text files: [0] "m_vol.txt", [1] "s_vol.txt", [2] "q_vol.txt".
void printSlipTextFiles(const std::vector<std::string> (&bets)[3]);

}  // namespace links
}  // namespace generators
