// The bet list's games and the bet of one of its lines.
#include "betlist/BetList.h"

#include "core/CounterLines.h"

namespace betlist {

int gameCode(Game game) { return static_cast<int>(game); }

Game gameOfCode(int code) {
    return code >= 0 && code <= 3 ? static_cast<Game>(code) : Game::MegaSena;
}

int savedKind(Game game) { return gameCode(game) + 1; }

std::string BetList::numbersText(const std::string& gameLine) const {
    return core::counterLineNumbers(gameLine);
}

}  // namespace betlist
