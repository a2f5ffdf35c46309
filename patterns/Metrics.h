// The nineteen pattern metrics: each describes one game's numbers by a short text (how they fall
// into rows and columns, how many are even, prime, low, on the frame, in a run, ...). The past-draw
// study lists and tabulates these texts, the bet check shows them for one bet and the predefined
// filter compares them character for character, so every digit, blank and leading zero is a
// contract.
//
// Input: the numbers as decimal tokens separated by any number of blanks ("05 12", " 5  12 ");
// only the blank separates tokens, 5 and 05 are the same number, the text's order is kept and a
// repeated number counts once per occurrence. A token's value is its leading number rounded to a
// whole number and clamped to the 16-bit range (a typed "99999" reads as 32767), so no token can
// overflow. At most 31 numbers are read (the size of SlipNumbers; LeftRightPattern reads at most
// the 51 of its own array); further tokens are ignored. Callers keep to that limit themselves.
//
// Results never carry outer blanks:
//   count pair    "3 3", "0 6", "10 4"  (the numbers with the property, then the others)
//   single count  "0", "2", "12"
//   group sizes   "3 2 1", "2 2 1 1"    (non-empty groups, largest first; "" when all are empty)
//   run lengths   "3 2"                 (like group sizes; "0" when there is no run)
//   sum           "021", "175", "1234"  (zero-padded to three digits, never cut)
//
// What each metric leaves in core::common().SlipNumbers (slots 0 to 30):
//   SumPattern, EvenOddPattern, LowHighPattern, PrimePattern, SievePattern, RowPattern,
//   ColumnPattern, FramePattern, QuadrantPattern, CornerPattern:
//     slots 0..n-1 hold the n numbers in text order; the other slots keep what they held.
//   LargestGapPattern, MainDiagonalPattern, SecondDiagonalPattern, ReversedPairPattern,
//   MirrorPairPattern:
//     slots 0..29 are set to 0 first; afterwards slots 0..n-1 hold the numbers in text order,
//     slots n..29 hold 0, and slot 30 keeps what it held unless a 31st number fills it.
//     The bet check relies on this after its last call, LargestGapPattern.
//   SequencePattern, EvenSequencePattern, OddSequencePattern:
//     slots 0..29 are set to 0 first; afterwards they hold working values (the run lengths in
//     ascending order from slot 0, then numbers or run codes, then zeros) that nobody reads.
//   LeftRightPattern: SlipNumbers is left untouched.
// ReversedPairPattern and MirrorPairPattern also use core::common().ScratchValue as their
// temporary: after the call it holds the comparison value of the text's last number (unchanged
// when the text holds none).
//
// Game arguments: 1 Mega Sena, 2 Super Sena, 3 Quina, 4 Trinca. The other fifteen metrics apply one
// rule to every game. Every metric works on texts of one or two numbers exactly as on whole games.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace patterns {

// Counting metrics.
std::string EvenOddPattern(std::string_view text);    // even, odd (0 is even)
std::string LeftRightPattern(std::string_view text);  // units 1-5, the rest (units 6-9 and 0)
// Low (N or less), high; N is 30, 24, 40, 12 for games 1 to 4 and 0 for any other game.
std::string LowHighPattern(int16_t game, std::string_view text);
std::string PrimePattern(std::string_view text);  // the 22 primes up to 80, the rest
std::string SievePattern(std::string_view text);  // on the checkerboard sieve, off it
std::string SumPattern(std::string_view text);    // the sum, three digits at least

// Grid shapes.
std::string RowPattern(std::string_view text);     // group sizes of the rows 01-10 ... 71-80
std::string ColumnPattern(std::string_view text);  // group sizes of the ten columns
std::string FramePattern(int16_t game, std::string_view text);     // on the game's frame, off it
std::string QuadrantPattern(int16_t game, std::string_view text);  // group sizes of 4 quadrants
// The numbers on the game's four corners; the empty text for a game outside 1 to 4.
std::string CornerPattern(int16_t game, std::string_view text);
std::string MainDiagonalPattern(std::string_view text);    // 01 12 23 ... 78 (and 89)
std::string SecondDiagonalPattern(std::string_view text);  // 10 19 28 ... 73 (and 82 91)

// Runs, pairs and gaps: these walk the numbers in text order.
std::string SequencePattern(std::string_view text);      // runs of consecutive numbers
std::string EvenSequencePattern(std::string_view text);  // runs of even numbers side by side
std::string OddSequencePattern(std::string_view text);   // runs of odd numbers side by side
std::string ReversedPairPattern(std::string_view text);  // pairs like 12/21, 05/50
std::string MirrorPairPattern(std::string_view text);    // left cell before its facing right cell
std::string LargestGapPattern(std::string_view text);    // most numbers between two neighbours

}  // namespace patterns
