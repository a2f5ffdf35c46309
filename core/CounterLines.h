// The lines of the program's numbered lists ("0001 - 01 02 03", "00001 - 04 05 06"): a counter
// zero-padded to its list's width, which grows once the list outgrows it ("100000 - ..."), then
// the separator " - " and the bet or the draw. Readers find the numbers after the separator, never
// at a fixed column. The separator is plain ASCII, so it is found and cut at byte positions
// without ever splitting a character of the text around it.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "core/Text.h"

namespace core {

// Where the counter's separator starts: the first " -" followed by a blank or by the line's end;
// npos when the line has none.
inline size_t counterSeparator(std::string_view line) {
    for (size_t at = line.find(" -"); at != std::string_view::npos; at = line.find(" -", at + 1))
        if (at + 2 == line.size() || line[at + 2] == ' ') return at;
    return std::string_view::npos;
}

// What follows the counter's " - ", as it stands ("" after a line's closing " -"; the whole line
// when it has no separator).
inline std::string_view afterCounter(std::string_view line) {
    const size_t at = counterSeparator(line);
    if (at == std::string_view::npos) return line;
    return line.substr(std::min(at + 3, line.size()));
}

// The same without the blanks around it.
inline std::string counterLineNumbers(std::string_view line) { return trim(afterCounter(line)); }

// The counter itself, without blanks ("" when the line has no separator).
inline std::string lineCounter(std::string_view line) {
    const size_t at = counterSeparator(line);
    return at == std::string_view::npos ? std::string() : trim(line.substr(0, at));
}

// The line with a new counter, zero-padded to width, in place of its old one; the separator and
// what follows it stay as they stand (a line without a separator gets " - " before it).
inline std::string renumberedLine(std::string_view line, long long counter, int width) {
    std::string text = std::to_string(counter);
    if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), '0');
    const size_t at = counterSeparator(line);
    if (at == std::string_view::npos) return text.append(" - ").append(line);
    return text.append(line.substr(at));
}

}  // namespace core
