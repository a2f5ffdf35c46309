// Text helpers that count characters of UTF-8 text, and the code page 1252 conversion used at
// the file boundary.
//
// Every position and length here is in characters, never bytes. A byte sequence that is not valid
// UTF-8 counts as one character per stray byte, so no input ever makes these helpers fail.
#pragma once

#include <string>
#include <string_view>

namespace core {

// Number of characters.
int charLength(std::string_view s);

// The first n characters (all of s when n >= its length, empty when n <= 0).
std::string leftChars(std::string_view s, int n);

// From character `start` (counted from 1) on, at most `length` characters (the rest when length <
// 0). A start past the end gives the empty text; a start below 1 is taken as 1.
std::string midChars(std::string_view s, int start, int length = -1);

// The last n characters.
std::string rightChars(std::string_view s, int n);

// Blanks (the space character only) removed at both ends, at the start, at the end.
std::string trim(std::string_view s);
std::string ltrim(std::string_view s);
std::string rtrim(std::string_view s);

// Exactly n characters: cut to n, or filled with blanks on the right (a fixed-length text field).
std::string fitChars(std::string_view s, int n);

// n copies of a character given as UTF-8 (space by default).
std::string repeatChars(int n, std::string_view ch = " ");

// Position (from 1) of the first occurrence of needle at or after character `start`; 0 when none.
// An empty needle is found at `start` when start lies within the text or just after it.
int instrChars(std::string_view s, std::string_view needle, int start = 1);

// Code page 1252 bytes to UTF-8. The five bytes 1252 leaves undefined (81 8D 8F 90 9D) map to the
// control characters of the same value, so every byte survives a round trip.
std::string fromCp1252(std::string_view bytes);

// UTF-8 to code page 1252 bytes, one byte per character; a character that 1252 lacks (and every
// stray byte of invalid UTF-8) becomes "?".
std::string toCp1252(std::string_view utf8);

}  // namespace core
