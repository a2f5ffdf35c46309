/*
 * Holds the four games in one fixed table and finds them by code or index, checking the range
 * before the array is touched.
 */
#include "core/GameTable.h"

#include <array>
#include <stdexcept>

namespace core {

namespace {
const std::array<GameInfo, 4>& table() {
    static const std::array<GameInfo, 4> games{{
        {MegaSena, "Mega Sena", 60, 6, 1, 51, 6},
        {SuperSena, "Super Sena", 48, 6, 2, 52, 5},
        {Quina, "Quina", 80, 5, 3, 53, 8},
        {Trinca, "Trinca", 25, 3, 61, 54, 3},
    }};
    return games;
}
}  // namespace

bool validGame(int code) { return code >= 1 && code <= 4; }

const GameInfo& game(int code) {
    if (!validGame(code)) throw std::out_of_range("game code " + std::to_string(code));
    // Code 1 is row 0, so the rows must stay in code order.
    return table()[code - 1];
}

const GameInfo& gameByIndex(int index) {
    if (index < 0 || index > 3) throw std::out_of_range("game index " + std::to_string(index));
    return table()[index];
}

// Adding 9 keeps multiples of ten on their own row: 30 gives 3, 31 gives 4.
int slipRow(int n) { return (n + 9) / 10; }

int slipColumn(int n) {
    const int units = n % 10;
    return units == 0 ? 10 : units;
}

}  // namespace core
