// A generator window's list of bets, as the save dialog, the filters and the slip printer take it
// from the window that opens them: its lines (one GameLine a line: a counter, " - " and the bet)
// with their selection, the game they are bets of, and what the list was made with.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ui {
class Form;
class ListBox;
}  // namespace ui

namespace betlist {

enum class Game { MegaSena, SuperSena, Quina, Trinca };

// The game as FilterGame, PatternGame and the bet check number it: 0 Mega Sena to 3 Trinca.
int gameCode(Game game);
// The game of that code; a code out of range reads as Mega Sena.
Game gameOfCode(int code);
// The Kind a saved game of that game is stored under in "jogos.dat": 1 Mega Sena to 4 Trinca.
int savedKind(Game game);

// What a list of bets was made with, kept by the window that made it until it makes the list
// again: a game, its picks or guarantee changed since do not change what the list is.
struct ListMaking {
    // The game of the bets; none while no list was made.
    std::optional<Game> game;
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

class BetList {
  public:
    // The window the list stands in.
    virtual ui::Form& window() const = 0;
    // The bets, one GameLine a line, and which of them are selected.
    virtual ui::ListBox& lines() const = 0;
    // The prize lines kept row for row with the bets (the hot picks), or nullptr.
    virtual ui::ListBox* prizeLines() const = 0;
    // The width the line counters are padded to: 4 in the pick windows, 5 in the wheel windows
    // (a longer list has wider counters).
    virtual int counterDigits() const = 0;
    // What the list holding lines now was made with.
    virtual const ListMaking& making() const = 0;
    // The game of the list: the one it was made for while it holds lines; for an empty list (or
    // one whose making was not recorded) the game the window shows now.
    virtual Game game() const = 0;

    // The bet of one of the lines: what follows its counter's " - ", however wide the counter
    // has grown, without the blanks around it.
    std::string numbersText(const std::string& gameLine) const;

  protected:
    ~BetList() = default;
};

}  // namespace betlist
