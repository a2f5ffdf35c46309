// Small layout helpers of the help texts: lines padded by characters, framed blocks, numbers.
#pragma once

#include <string>
#include <vector>

namespace wheeltexts {

// The text with blanks after it up to `width` characters (never cut).
std::string padRight(const std::string& text, int width);
// The text with blanks before it up to `width` characters (never cut).
std::string padLeft(const std::string& text, int width);
// The number with zeros before it up to `digits` digits.
std::string digits(long value, int width);
// A share in percent with two decimals after a comma: 100,00 / 5,71.
std::string percent(double share);
// Cents as money without the thousands point: 1053,00.
std::string plainMoney(int cents);

// Lines framed by a rule of "+" and "-" above and below and "|" at both ends of every inner
// line, the inner lines `width` characters wide.
std::vector<std::string> framed(const std::vector<std::string>& inner, int width);

// The lines joined with "\n", each ending in one.
std::string joined(const std::vector<std::string>& lines);

}  // namespace wheeltexts
