// The text that the Mega Sena and Super Sena wheel help opens: per guarantee and number of
// picks, the cards of the wheel and the prizes they win when 3 to 6 of the picks are drawn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace core {
class RecordFile;
}

namespace wheelhelp {

// The least and the most cards hitting exactly j numbers, over every draw with h hits among
// the picks.
struct PrizeRange {
    long least = 0;
    long most = 0;
};

// prizes[h - 3][j - 3] for h = 3 to 6 hits and j = 3 to h.
struct PrizeRow {
    int picks = 0;
    long cards = 0;
    std::vector<std::vector<PrizeRange>> prizes;
};

// The row of a wheel given as its cards (1-based positions into the n picks): every h-set of
// the picks is tried as the drawn numbers among them (the other drawn numbers hit no card).
PrizeRow prizeRow(const std::vector<std::vector<int>>& cards, int picks);

// The sena guarantee's row: C(h, j) C(n - h, 6 - j) cards hit exactly j numbers.
PrizeRow senaRow(int picks);

// The whole help text, lines joined by "\n", from the wheel table.
std::string megaHelpText(const core::RecordFile& table);

// A count with "." between groups of three digits.
std::string groupedDigits(long value);

}  // namespace wheelhelp
