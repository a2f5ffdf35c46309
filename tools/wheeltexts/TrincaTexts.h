// The packaged texts of the Trinca wheel help window: the manual, and per multiplier the
// prize tables of the two wheels without repetition.
#pragma once

#include <string>

namespace core {
class RecordFile;
}

namespace wheeltexts {

// The manual "comotrinca.txt".
std::string trincaManualText();

// The prize tables of multiplier k (1 to 6): for the duplo and the triplo wheels of the table
// and every pick count from 4 to 25, the bets the window lists (cards and their other orders)
// and the least and most prizes of each tier over every draw with 1, 2 or 3 of its numbers
// among the picks.
std::string trincaPrizeText(const core::RecordFile& table, int multiplier);

}  // namespace wheeltexts
