// The bet list of a test's stand-in for a generator window: the window's list of bets (and the
// prize lines kept with it), the width of its line counters and its game, read when asked.
#pragma once

#include <functional>
#include <utility>

#include "betlist/BetList.h"
#include "core/Common.h"

namespace testsupport {

// The game a generator stores before it opens another window: PickGame for the pick windows,
// ComboGame (1 Mega Sena, 2 Super Sena) for the Mega Sena and Super Sena wheels; Mega Sena
// otherwise.
inline betlist::Game storedPickGame() { return betlist::gameOfCode(core::common().PickGame); }
inline betlist::Game storedComboGame() {
    return core::common().ComboGame == 2 ? betlist::Game::SuperSena : betlist::Game::MegaSena;
}

class StandInBets : public betlist::BetList {
  public:
    StandInBets(ui::Form& window, ui::ListBox& lines, int counterDigits,
                std::function<betlist::Game()> game, ui::ListBox* prizes = nullptr)
        : window_(window),
          lines_(lines),
          prizes_(prizes),
          counterDigits_(counterDigits),
          game_(std::move(game)) {}

    ui::Form& window() const override { return window_; }
    ui::ListBox& lines() const override { return lines_; }
    ui::ListBox* prizeLines() const override { return prizes_; }
    int counterDigits() const override { return counterDigits_; }
    const betlist::ListMaking& making() const override { return making_; }
    betlist::Game game() const override { return game_(); }

  private:
    ui::Form& window_;
    ui::ListBox& lines_;
    ui::ListBox* prizes_;
    int counterDigits_;
    std::function<betlist::Game()> game_;
    betlist::ListMaking making_;
};

}  // namespace testsupport
