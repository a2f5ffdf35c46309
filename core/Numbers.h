// How numbers become text and text becomes numbers, whatever the system's locale.
//
// Number -> text: "." as decimal point, no 0 before the point between -1 and 1 (".5", "-.5"),
// no trailing zeros, at most 7 significant digits for single-precision values and 15 for double;
// values too large to write as a whole number of that many digits use the exponent form
// ("1.234568E+07", "1E+15"); small values are written in plain decimal notation (".0001").
// Text -> number: the text's leading number, read up to the first character that cannot continue
// it; leading blanks are skipped; an empty text (or one with no leading number) is 0.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// A single-precision value as text (7 significant digits): 0.5f -> ".5", 2.0f -> "2".
std::string singleText(float value);

// A double-precision value as text (15 significant digits): 1.0/3 -> ".333333333333333".
std::string doubleText(double value);

// The standard text form of a number, as concatenation with a leading blank for non-negative
// values gives it: 7 -> " 7", -7 -> "-7", 0 -> " 0".
std::string str(long long value);
std::string strSingle(float value);
std::string strDouble(double value);

// The leading number of a text: "  12abc" -> 12, "3.5e2x" -> 350, "-.5" -> -0.5, "" -> 0,
// "abc" -> 0, "1 2" -> 1 (a blank ends the number).
double val(std::string_view text);

// A value rounded to the nearest whole number, halves to the even one (2.5 -> 2, 3.5 -> 4), as an
// assignment of a fractional value to a whole-number variable does; clamped to the 32-bit range.
int32_t roundToInt(double value);

// val() rounded as roundToInt and clamped to the 16-bit range.
int16_t valInt16(std::string_view text);

// The whole number a box's text holds, for a use that takes only [lowest, highest] (a draw
// number, a count, a sum): val() cut toward zero, as a conversion to an integer cuts it; nothing
// when the text holds no leading number ("", "abc") or one outside the bounds, however long
// ("99999999999999999999", "1e400"), so that no text ever converts out of range.
std::optional<long long> wholeNumber(std::string_view text, long long lowest, long long highest);

// A number quoted in a message, cut to a readable length: at most 12 characters, a longer one
// its first 9 and "...".
std::string quotedNumber(std::string_view number);

}  // namespace core
