// The two formatting routines of every window: ZeroPad for fixed-width numbers and MoneyText for
// Brazilian money amounts. Both are pure functions; lengths count characters.
#pragma once

#include <string>
#include <string_view>

namespace core {

// The text without its leading blanks, with "0" put in front until it is `width` characters long.
// Trailing blanks count in the length; a text already as long or longer is never cut; a width of
// 0 or less only removes the leading blanks. A minus sign is an ordinary character ("-3", 3 ->
// "0-3").
std::string ZeroPad(std::string_view text, int width);

// A non-negative amount written with "." as decimal point (blanks around it allowed) as money
// text: "," for the point, one decimal digit padded to two, "." before every group of three digits
// of the whole part. Decimals are kept as they come; a whole number gets no ",":
// "9876543.5" -> "9.876.543,50", "2468" -> "2.468", ".5" -> ",50", "" -> "".
std::string MoneyText(std::string_view text);

// MoneyText that also removes the blanks around the caller's own variable, as the routine does to
// the text it is handed in the windows that rely on it.
std::string MoneyTextTrimming(std::string& text);

}  // namespace core
