// The commands that the six generator windows share on their list of bets: "&Conferir" (and the
// double-click on the list), "&Filtrar", "&Gravar" and "&Jogos". Each window describes itself once
// in a GeneratorWindow and forwards its buttons to these functions; what differs per window
// follows from its Generator.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ui {
class Form;
class ListBox;
}  // namespace ui

namespace generators {

// The six generator windows, numbered as FilterCaller and SaveCaller number them.
enum class Generator {
    HotPicks = 1,        // Form20
    ChosenPicks = 2,     // Form30
    MegaSuperWheel = 3,  // Form11
    Quina1Wheel = 4,     // Form36
    Quina2Wheel = 5,     // Form46
    TrincaWheel = 6,     // Form48
};

// FilterCaller and SaveCaller of a window: 1 to 6.
int callerCode(Generator who);
// PrintCaller of a window: 1 Form20, 2 Form30, 3 Form11, 4 Form36, 6 Form46, 7 Form48.
int printCallerCode(Generator who);

// What a list of bets was made with, kept by the window that made it until it makes the list
// again: a game, its picks or guarantee changed since do not change what the list is.
struct ListMaking {
    // 0 Mega Sena, 1 Super Sena, 2 Quina, 3 Trinca (the coding of FilterGame); -1 while no list
    // was made.
    int game = -1;
    // The picked numbers the cards were made from: ascending, in the Trinca window in click
    // order.
    std::vector<int> picks;
    // The index of the option the list was made under: the guarantee of a wheel window, the
    // wheel kind of the Trinca window, the starting prize tier of the hot picks (0 for "1").
    int option = 0;
    // The boxes of a pick window as they were typed: numbers a bet, bets, then the fixed numbers
    // (Form30) or the minimum prize count (Form20).
    std::vector<std::string> boxes;
};

// What the commands, the filters and the slip printer need of a generator window.
struct GeneratorWindow {
    ui::Form* form = nullptr;
    // The bets, one GameLine a line: 4-digit counters in the pick windows, 5-digit ones in the
    // wheel windows.
    ui::ListBox* list = nullptr;
    // Form20's prize lines, kept row for row with `list`; null elsewhere.
    ui::ListBox* prizes = nullptr;
    Generator kind = Generator::HotPicks;
    // The game as the window's options stand now: 0 Mega Sena, 1 Super Sena, 2 Quina, 3 Trinca
    // (the coding of FilterGame).
    std::function<int()> game;
    // What the list holding lines now was made with; the window sets it at every generation.
    ListMaking made{};

    // Whether `made` tells what the list holding lines now was made with.
    bool listIsMade() const;
    // The game of the list: the one it was made for while it holds lines; for an empty list (or
    // one whose making was not recorded) the option shown now.
    int listGame() const;
};

// The generator window whose command is running, for the windows it opens (the filters read and
// prune its list, the slip printer reads it): set while FilterBets, SaveBets and PrintBets show
// their dialogs, null otherwise or for another caller code.
const GeneratorWindow* activeGenerator(int callerCode);
const GeneratorWindow* activeGenerator(Generator who);

// The bet text of a GameLine: from its 8th character on, 100 characters at most.
std::string betText(const std::string& gameLine);

// Every command below reads the list's game from listGame(), and before it shows a window that
// reads the game of the caller's list it stores it where that window looks: ComboGame (1 Mega
// Sena, 2 Super Sena) for Form11, PickGame (0 to 2) for Form20 and Form30.

// "&Conferir" and the double-click: checks the list's current line (the one holding the focus,
// selected or not; none leaves the number box empty) against every past draw in Form23, with the
// list's game selected there and, when tierIndex is 0 to 5, the prize tier of that index (at
// least tierIndex + 1 hits). Form11 first stores its game in ComboGame. On an empty list the
// wheel windows show "Erro na Correção" and stop; Form30's button stops silently
// (fromDoubleClick false); Form20 and Form30's double-click have no test.
void CheckBet(const GeneratorWindow& w, int tierIndex = -1, bool fromDoubleClick = false);

// "&Filtrar": FilterGame and FilterCaller are set to the window's; an empty list gives the
// notice "Erro na Filtragem". Otherwise the filter-kind chooser Form44 runs and, for the custom
// filters, Form43, for the predefined ones (Form11 storing its game in ComboGame first) Form35,
// each under the hourglass. A list left with lines has its first line selected (also the first
// prize line of Form20), except in Form30.
void FilterBets(const GeneratorWindow& w);

// "&Gravar", the one save of a list: under the hourglass, the empty-list notice "Erro" (not in
// Form20; Form30 then stops), then a "jogos.dat" that cannot be opened is told as "Erro na
// Leitura"; with lines and a group the save dialog Form29 (SaveCaller = the window's code), with
// no group the notice "Nenhum jogo encontra-se gravado".
// Form11 stores its game in ComboGame first. Ends with the arrow pointer.
void SaveBets(const GeneratorWindow& w);

// "&Jogos": the saved-games window Form26 modally, under the hourglass; the arrow afterwards.
void ShowSavedGames(ui::Form& window);

}  // namespace generators
