/*
 * Converts between UTF-8 bytes and code points, and maps character positions to byte offsets.
 * Counting and offsets rest on one test, that a byte of the form 10xxxxxx continues a character
 * and any other starts one. The functions share no state, and decoding replaces malformed input
 * with raw byte values instead of failing.
 */
#include "ui/Utf8.h"

namespace ui::utf8 {

namespace {
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

int length(std::string_view text) {
    int n = 0;
    for (unsigned char c : text)
        if (!isContinuation(c)) ++n;
    return n;
}

std::size_t offset(std::string_view text, int pos) {
    if (pos <= 0) return 0;
    int n = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isContinuation(static_cast<unsigned char>(text[i]))) {
            // Tested before counting, so the result is a start byte: in "aéb", pos 2 gives offset
            // 3, past both bytes of é.
            if (n == pos) return i;
            ++n;
        }
    }
    return text.size();
}

std::vector<int> decode(std::string_view text) {
    std::vector<int> result;
    std::size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        int need = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        // ASCII, stray continuation bytes and sequences cut off by the end of the text pass
        // through as one value; this also keeps text[i + k] in bounds.
        if (need == 0 || i + need >= text.size()) {
            result.push_back(c);
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        int cp = c & (0x3F >> need);
        bool ok = true;
        for (int k = 1; k <= need; ++k) {
            auto d = static_cast<unsigned char>(text[i + k]);
            if (!isContinuation(d)) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (d & 0x3F);
        }
        if (!ok) {
            result.push_back(c);
            // Advances one byte only, so the byte that broke the sequence is decoded afresh.
            ++i;
            continue;
        }
        result.push_back(cp);
        i += need + 1;
    }
    return result;
}

std::string encode(int cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // The lead takes the top bits and each later byte six more: 0x20AC becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

}  // namespace ui::utf8
