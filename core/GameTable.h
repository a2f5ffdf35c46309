// The table of the four games: their names, number ranges, files and slip grids.
#pragma once

#include <string>

namespace core {

// One game of the table. Codes run 1 Mega Sena, 2 Super Sena, 3 Quina, 4 Trinca; several module
// variables code the same games 0 to 3 in that order (see gameByIndex).
struct GameInfo {
    int code;          // 1 to 4
    std::string name;  // as the texts spell it: "Mega Sena", "Super Sena", "Quina", "Trinca"
    int highest;       // numbers run from 1 to highest
    int perDraw;       // numbers per draw, stored in Numbers[0] to Numbers[perDraw-1]
    int drawFile;      // file number of the draw file
    int detailFile;    // file number of the draw-detail text file
    int slipRows;      // rows of the slip grid (ten numbers a row)
};

constexpr int MegaSena = 1;
constexpr int SuperSena = 2;
constexpr int Quina = 3;
constexpr int Trinca = 4;

// The Super Sena Dupla Chance detail file; the draw details show it under the detail code 5.
constexpr int DuplaChanceDetailCode = 5;
constexpr int DuplaChanceDetailFile = 55;

// True for the codes 1 to 4.
bool validGame(int code);

// The game of code 1 to 4; any other code throws std::out_of_range.
const GameInfo& game(int code);

// The game of index 0 to 3 (0 Mega Sena ... 3 Trinca); any other index throws std::out_of_range.
const GameInfo& gameByIndex(int index);

// The slip grid: number n (from 1) stands in row (n + 9) div 10, counted from 1, and in the column
// of its units digit, units 0 in column 10.
int slipRow(int n);
int slipColumn(int n);

}  // namespace core
