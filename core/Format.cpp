/*
 * Pads or regroups text that already holds a number, without checking that it does. MoneyText
 * builds its result from the last character back.
 */
#include "core/Format.h"

#include <vector>

#include "core/Text.h"

namespace core {

std::string ZeroPad(std::string_view text, int width) {
    std::string s = ltrim(text);
    const int len = charLength(s);
    if (len >= width) return s;
    return std::string(static_cast<size_t>(width - len), '0') + s;
}

std::string MoneyText(std::string_view text) {
    std::string t = trim(text);
    const int len = charLength(t);
    // Only a point second from the end gets the extra 0: "3.25" and "3." stay as they are.
    if (len >= 2 && midChars(t, len - 1, 1) == ".") t += "0";
    // Walk from the last character to the first; c is -1 while among the decimal digits.
    int c = t.find('.') != std::string::npos ? -1 : 0;
    std::vector<std::string> chars;
    for (int i = 1, n = charLength(t); i <= n; ++i) chars.push_back(midChars(t, i, 1));
    std::string out;
    for (int i = static_cast<int>(chars.size()); i >= 1; --i) {
        const std::string& ch = chars[static_cast<size_t>(i - 1)];
        if (ch == ".") {
            c = 0;
            out.insert(0, ",");
            continue;
        }
        out.insert(0, ch);
        if (c >= 0) ++c;
        // In "2468" the 4 brings c to 3 and gets a point before it; in "246" the 2 does, but i is
        // 1, so no point leads the text.
        if (c > 0 && c % 3 == 0 && i != 1) out.insert(0, ".");
    }
    return out;
}

std::string MoneyTextTrimming(std::string& text) {
    text = trim(text);
    return MoneyText(text);
}

}  // namespace core
