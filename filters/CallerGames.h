// How the filter windows reach the generator window that asked for filtering (FilterCaller 1
// Form20, 2 Form30, 3 Form11, 4 Form36, 5 Form46, 6 Form48): the window is found among the loaded
// windows by its name and its controls by theirs, so the filters read and prune whichever window
// called them.
#pragma once

#include <string>

namespace ui {
class Form;
class ListBox;
}  // namespace ui

namespace filters {

// The loaded window of that caller code, or nullptr.
ui::Form* callerWindow(int filterCaller);
// Its List1 of GameLines, or nullptr.
ui::ListBox* callerList(int filterCaller);
// Form20's List2 of prize lines, kept row for row with its List1, for caller 1; else nullptr.
ui::ListBox* callerPrizes(int filterCaller);

// The game of the caller's list, 0 Mega Sena to 3 Trinca, as the generator stored it before it
// opened the filters: for Form20 and Form30 PickGame (Mega Sena unless it is 1 or 2), for Form11
// ComboGame - 1 (Mega Sena unless ComboGame is 2), Quina for Form36 and Form46, Trinca for
// Form48. A game option changed since the list was made does not count.
int callerGame(int filterCaller);

// The width the caller's line counters are padded to: 4 in the pick windows, 5 in the wheel
// windows (a longer list has wider counters).
int counterDigits(int filterCaller);

// The bet of one of the caller's GameLines: what follows its counter's " - ", however wide the
// counter has grown, without the blanks around it.
std::string numbersText(const std::string& gameLine);

}  // namespace filters
