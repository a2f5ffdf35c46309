// The commands that the six generator windows share on their list of bets: "&Conferir" (and the
// double-click on the list), "&Filtrar", "&Gravar" and "&Jogos". Each window describes itself once
// in a GeneratorWindow and forwards its buttons to these functions; what differs per window
// follows from its Generator.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "betlist/BetList.h"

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

using betlist::Game;
using betlist::ListMaking;

// A generator window's list of bets, as the commands, the save dialog, the filters and the slip
// printer take it: each window describes itself once in one of these.
struct GeneratorWindow : betlist::BetList {
    GeneratorWindow() = default;
    GeneratorWindow(ui::Form* form, ui::ListBox* list, ui::ListBox* prizes, Generator kind,
                    std::function<Game()> shownGame)
        : form(form), list(list), prizes(prizes), kind(kind), shownGame(std::move(shownGame)) {}

    ui::Form* form = nullptr;
    // The bets, one GameLine a line: 4-digit counters in the pick windows, 5-digit ones in the
    // wheel windows.
    ui::ListBox* list = nullptr;
    // Form20's prize lines, kept row for row with `list`; null elsewhere.
    ui::ListBox* prizes = nullptr;
    Generator kind = Generator::HotPicks;
    // The game as the window's options stand now.
    std::function<Game()> shownGame;
    // What the list holding lines now was made with; the window sets it at every generation.
    ListMaking made{};

    // Whether `made` tells what the list holding lines now was made with.
    bool listIsMade() const;

    ui::Form& window() const override { return *form; }
    ui::ListBox& lines() const override { return *list; }
    ui::ListBox* prizeLines() const override { return prizes; }
    int counterDigits() const override;
    const ListMaking& making() const override { return made; }
    Game game() const override;
};

// The bet text of a GameLine: from its 8th character on, 100 characters at most.
std::string betText(const std::string& gameLine);

// Every command below reads the list's game from game(), and before it shows a window that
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
