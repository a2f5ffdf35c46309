// What the nineteen pattern metrics share: reading a number text into slots, the digits of a
// number's two-digit form, and the five shapes of a result. Used only by the metrics' sources.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace patterns::metric {

// Reads the text's tokens (runs of non-blank characters) into slots, token i into slot i, and
// returns their count n. A token's value is core::valInt16 of it. Reading stops when every slot
// is filled: the tokens after that are ignored, so nothing is written past the slots.
int readNumbers(std::string_view text, std::span<int16_t> slots);

// Reads the text into core::common().SlipNumbers (all 31 slots) and returns n.
int readSlipNumbers(std::string_view text);

// Sets slots 0 to 29 of core::common().SlipNumbers to 0 (slot 30 keeps its value).
void clearSlipNumbers();

// The tens and units digits of a number as its two-digit form spells them: 5 is 05 (0 and 5);
// a number of three digits or more is read by its first two characters (123 gives 1 and 2);
// a minus sign reads as the digit 0 (-3 is "-3", giving 0 and 3).
struct Digits {
    int tens;
    int units;
};
Digits digitsOf(int n);

// "a b": the count with the property and the count of the others.
std::string countPair(int with, int without);

// The non-zero counts, largest first, joined by single blanks; "" when every count is 0.
// The counts are reordered in place.
std::string groupSizes(std::span<int> counts);

// The lengths of the runs of values each one more than the value before it (runs of one value
// are not runs), largest first, or "0" when there is none. Leaves the lengths in ascending order
// in slots 0 to m-1 of core::common().SlipNumbers; the slots from m on keep their values.
std::string runLengths(int n);

// The sum padded with zeros on the left to three digits (21 -> "021"); never cut.
std::string sumText(long long sum);

}  // namespace patterns::metric
