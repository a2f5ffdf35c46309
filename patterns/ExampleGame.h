// The random example game of the study explanations.
#pragma once

#include <string>
#include <vector>

namespace patterns {

// A game of `game` (1 to 4) drawn with the program's random generator: each of its 6, 6, 5 or 3
// numbers is 1 + u * (M - 1) for u uniform in [0, 1), rounded to the nearest whole number (a half
// to the even one), so 1 and M come half as often as the others; when two are equal, all are
// drawn again. Returns the distinct numbers in ascending order.
std::vector<int> drawExampleGame(int game);

// The numbers as two-digit texts joined by single blanks: "05 12 23".
std::string exampleNumbersText(const std::vector<int>& numbers);

}  // namespace patterns
