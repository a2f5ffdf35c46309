// Character counting on UTF-8 text for the controls (caret positions, MaxLength).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ui::utf8 {

// The number of characters (code points) of a UTF-8 text.
int length(std::string_view text);
// The byte offset of character position pos (clamped to the text's end).
std::size_t offset(std::string_view text, int pos);
// The code points of a text; invalid bytes stand for themselves (Latin-1).
std::vector<int> decode(std::string_view text);
// The UTF-8 encoding of one code point.
std::string encode(int codePoint);

}  // namespace ui::utf8
