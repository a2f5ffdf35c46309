// Layout helpers of the help texts.
#include "tools/wheeltexts/TextFrame.h"

#include <cmath>
#include <cstdio>

#include "core/Text.h"

namespace wheeltexts {

// Width counts characters as core::charLength sees them, so the columns hold for accented text
// too.
std::string padRight(const std::string& text, int width) {
    const int length = core::charLength(text);
    return length >= width ? text : text + std::string(width - length, ' ');
}

std::string padLeft(const std::string& text, int width) {
    const int length = core::charLength(text);
    return length >= width ? text : std::string(width - length, ' ') + text;
}

// The size test must come first: width - s.size() is unsigned and would wrap for a number longer
// than the width.
std::string digits(long value, int width) {
    std::string s = std::to_string(value);
    return s.size() >= static_cast<size_t>(width) ? s : std::string(width - s.size(), '0') + s;
}

// Rounds once, to hundredths of a percent, and then splits, so a carry reaches the whole part:
// 5.714 gives 571 and "5,71", 99.996 gives 10000 and "100,00".
std::string percent(double share) {
    const long hundredths = std::lround(share * 100.0);
    return std::to_string(hundredths / 100) + "," + digits(hundredths % 100, 2);
}

std::string plainMoney(int cents) {
    return std::to_string(cents / 100) + "," + digits(cents % 100, 2);
}

std::vector<std::string> framed(const std::vector<std::string>& inner, int width) {
    // The two extra dashes stand over the blanks beside the bars, so the block is width + 4
    // characters wide.
    const std::string rule = "+" + std::string(width + 2, '-') + "+";
    std::vector<std::string> out{rule};
    for (const std::string& line : inner) out.push_back("| " + padRight(line, width) + " |");
    out.push_back(rule);
    return out;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

}  // namespace wheeltexts
