// The seven grid-shape metrics: rows, columns, frame, quadrants, corners and the two diagonals.
// Every slip is ten numbers wide; row r holds 10(r-1)+1 to 10r and a number's column is its units
// digit, units 0 being column 10.
#include <array>

#include "core/Common.h"
#include "patterns/MetricText.h"
#include "patterns/Metrics.h"

namespace patterns {

using metric::countPair;
using metric::digitsOf;
using metric::readSlipNumbers;

namespace {

// The grid of each game: its highest number and the rows above the quadrants' cut.
struct Grid {
    int highest;
    int topRows;
};

const Grid* gridOf(int16_t game) {
    static constexpr std::array<Grid, 4> grids = {{{60, 3}, {48, 3}, {80, 4}, {25, 1}}};
    if (game < 1 || game > 4) return nullptr;
    return &grids[game - 1];
}

int rowOf(int n) { return (n + 9) / 10; }

// The border of the game's grid: its first and last row, and the first and last cell of every
// row between them.
bool onFrame(const Grid& grid, int n) {
    if (n < 1 || n > grid.highest) return false;
    const int lastRowStart = (rowOf(grid.highest) - 1) * 10 + 1;
    if (n <= 10 || n >= lastRowStart) return true;
    return n % 10 == 1 || n % 10 == 0;
}

// 0 top left, 1 top right, 2 bottom left, 3 bottom right; -1 outside the game's numbers.
int quadrantOf(const Grid& grid, int n) {
    if (n < 1 || n > grid.highest) return -1;
    const int column = n % 10 == 0 ? 10 : n % 10;
    const int right = column > 5 ? 1 : 0;
    const int bottom = rowOf(n) > grid.topRows ? 2 : 0;
    return bottom + right;
}

// 01, 10 and the first and last number of the game's last row.
bool onCorner(const Grid& grid, int n) {
    const int lastRowStart = (rowOf(grid.highest) - 1) * 10 + 1;
    return n == 1 || n == 10 || n == lastRowStart || n == grid.highest;
}

}  // namespace

std::string RowPattern(std::string_view text) {
    const int n = readSlipNumbers(text);
    const auto& slots = core::common().SlipNumbers;
    std::array<int, 8> rows{};
    for (int i = 0; i < n; ++i) {
        const int number = slots[i];
        if (number >= 1 && number <= 80) ++rows[rowOf(number) - 1];
    }
    return metric::groupSizes(rows);
}

std::string ColumnPattern(std::string_view text) {
    const int n = readSlipNumbers(text);
    const auto& slots = core::common().SlipNumbers;
    std::array<int, 10> columns{};
    for (int i = 0; i < n; ++i) ++columns[digitsOf(slots[i]).units];
    return metric::groupSizes(columns);
}

std::string FramePattern(int16_t game, std::string_view text) {
    const int n = readSlipNumbers(text);
    const auto& slots = core::common().SlipNumbers;
    const Grid* grid = gridOf(game);
    int on = 0;
    for (int i = 0; grid != nullptr && i < n; ++i) {
        if (onFrame(*grid, slots[i])) ++on;
    }
    return countPair(on, n - on);
}

std::string QuadrantPattern(int16_t game, std::string_view text) {
    const int n = readSlipNumbers(text);
    const auto& slots = core::common().SlipNumbers;
    const Grid* grid = gridOf(game);
    std::array<int, 4> quadrants{};
    for (int i = 0; grid != nullptr && i < n; ++i) {
        const int q = quadrantOf(*grid, slots[i]);
        if (q >= 0) ++quadrants[q];
    }
    return metric::groupSizes(quadrants);
}

std::string CornerPattern(int16_t game, std::string_view text) {
    const int n = readSlipNumbers(text);
    const auto& slots = core::common().SlipNumbers;
    const Grid* grid = gridOf(game);
    if (grid == nullptr) return "";
    int on = 0;
    for (int i = 0; i < n; ++i) {
        if (onCorner(*grid, slots[i])) ++on;
    }
    return std::to_string(on);
}

std::string MainDiagonalPattern(std::string_view text) {
    metric::clearSlipNumbers();
    const int n = readSlipNumbers(text);
    const auto& slots = core::common().SlipNumbers;
    int on = 0;
    for (int i = 0; i < n; ++i) {
        const auto d = digitsOf(slots[i]);
        if (d.units == d.tens + 1) ++on;
    }
    return std::to_string(on);
}

std::string SecondDiagonalPattern(std::string_view text) {
    metric::clearSlipNumbers();
    const int n = readSlipNumbers(text);
    const auto& slots = core::common().SlipNumbers;
    int on = 0;
    for (int i = 0; i < n; ++i) {
        const auto d = digitsOf(slots[i]);
        if (slots[i] == 10 || d.tens + d.units == 10) ++on;
    }
    return std::to_string(on);
}

}  // namespace patterns
