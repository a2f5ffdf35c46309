/*
 * Measures, cuts, searches and converts UTF-8 text by character. charBytes() is the single rule
 * for how far one character reaches; offsetOf() repeats it to turn a character index into a byte
 * offset, and the cutting functions slice at such offsets, so they never split a valid character.
 * The conversions to and from 1252 share the table kHigh, which keeps both directions consistent.
 * Offsets are found by walking from the start of the text, so their cost grows with its length.
 */
#include "core/Text.h"

#include <cstdint>

namespace core {

namespace {

// Length in bytes of the UTF-8 character starting at s[i]; 1 for a stray byte.
size_t charBytes(std::string_view s, size_t i) {
    const auto b = static_cast<uint8_t>(s[i]);
    size_t need = 0;
    if (b < 0x80) return 1;
    // 80 to BF are continuation bytes and C0 and C1 could only start overlong forms, so none of
    // them begins a character.
    if (b >= 0xC2 && b <= 0xDF)
        need = 2;
    else if (b >= 0xE0 && b <= 0xEF)
        need = 3;
    else if (b >= 0xF0 && b <= 0xF4)
        need = 4;
    else
        return 1;
    // A sequence cut off by the end of the text counts byte by byte, which also keeps the reads
    // below in range.
    if (i + need > s.size()) return 1;
    for (size_t k = 1; k < need; ++k) {
        if ((static_cast<uint8_t>(s[i + k]) & 0xC0) != 0x80) return 1;
    }
    const auto b1 = static_cast<uint8_t>(s[i + 1]);
    if (b == 0xE0 && b1 < 0xA0) return 1;   // overlong
    if (b == 0xED && b1 >= 0xA0) return 1;  // surrogate
    if (b == 0xF0 && b1 < 0x90) return 1;   // overlong
    if (b == 0xF4 && b1 >= 0x90) return 1;  // above U+10FFFF
    return need;
}

// Decodes the character at s[i] (of charBytes length n); -1 for a stray byte.
long codePoint(std::string_view s, size_t i, size_t n) {
    const auto b = static_cast<uint8_t>(s[i]);
    // Length 1 means either ASCII or a stray byte; the high bit tells them apart.
    if (n == 1) return b < 0x80 ? b : -1;
    // The lead byte carries 5, 4 or 3 payload bits, each further byte 6. For E2 82 AC: 2, then 2 *
    // 64 + 2 = 130, then 130 * 64 + 44 = 8364, which is 20AC, the euro sign.
    long cp = b & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<uint8_t>(s[i + k]) & 0x3F);
    return cp;
}

// Byte offset of character index c (from 0), or s.size() when past the end.
size_t offsetOf(std::string_view s, int c) {
    size_t i = 0;
    while (c > 0 && i < s.size()) {
        i += charBytes(s, i);
        --c;
    }
    return i;
}

// Unicode code points of the bytes 0x80 to 0x9F of code page 1252 (the undefined five map to
// themselves).
constexpr uint16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes at most three bytes, so cp must be below 0x10000; the largest value in kHigh is 0x2122.
void appendUtf8(std::string& out, long cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int toByte(long cp) {
    if (cp < 0) return -1;
    // Code points 80 to 9F are left to the table: 0x81 is found there at index 1 and returns 0x81,
    // while 0x85 is absent and returns -1.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int k = 0; k < 32; ++k) {
        if (kHigh[k] == cp) return 0x80 + k;
    }
    return -1;
}

}  // namespace

int charLength(std::string_view s) {
    int n = 0;
    for (size_t i = 0; i < s.size(); i += charBytes(s, i)) ++n;
    return n;
}

std::string leftChars(std::string_view s, int n) {
    if (n <= 0) return {};
    return std::string(s.substr(0, offsetOf(s, n)));
}

std::string midChars(std::string_view s, int start, int length) {
    if (start < 1) start = 1;
    const size_t from = offsetOf(s, start - 1);
    if (from >= s.size()) return {};
    const std::string_view rest = s.substr(from);
    if (length < 0) return std::string(rest);
    // The length is counted from the start of rest: for "abcdef", start 3, length 2, rest is
    // "cdef" and the result "cd".
    return std::string(rest.substr(0, offsetOf(rest, length)));
}

std::string rightChars(std::string_view s, int n) {
    if (n <= 0) return {};
    const int len = charLength(s);
    if (n >= len) return std::string(s);
    return std::string(s.substr(offsetOf(s, len - n)));
}

std::string ltrim(std::string_view s) {
    const size_t a = s.find_first_not_of(' ');
    return a == std::string_view::npos ? std::string() : std::string(s.substr(a));
}

std::string rtrim(std::string_view s) {
    const size_t b = s.find_last_not_of(' ');
    return b == std::string_view::npos ? std::string() : std::string(s.substr(0, b + 1));
}

std::string trim(std::string_view s) { return rtrim(ltrim(s)); }

std::string fitChars(std::string_view s, int n) {
    if (n <= 0) return {};
    const size_t cut = offsetOf(s, n);
    std::string out(s.substr(0, cut));
    const int have = charLength(out);
    // Padding goes by characters, not bytes: "ção" is 5 bytes but 3 characters, so a width of 5
    // adds two blanks.
    if (have < n) out.append(static_cast<size_t>(n - have), ' ');
    return out;
}

std::string repeatChars(int n, std::string_view ch) {
    std::string out;
    for (int i = 0; i < n; ++i) out += ch;
    return out;
}

int instrChars(std::string_view s, std::string_view needle, int start) {
    if (start < 1) start = 1;
    const int len = charLength(s);
    // len + 1 is the place just after the text, where only an empty needle can match.
    if (start > len + 1) return 0;
    const size_t from = offsetOf(s, start - 1);
    // Search only at character boundaries.
    size_t i = from;
    int c = start;
    while (true) {
        // Tested before the end check so that an empty needle still matches at the end. i and c
        // advance together: "o" in "não" is tried at bytes 0, 1 and 3 and found as character 3.
        if (s.substr(i, needle.size()) == needle && i + needle.size() <= s.size()) return c;
        if (i >= s.size()) return 0;
        i += charBytes(s, i);
        ++c;
    }
}

std::string fromCp1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<uint8_t>(ch);
        if (b < 0x80) {
            out += ch;
        } else if (b < 0xA0) {
            appendUtf8(out, kHigh[b - 0x80]);
        } else {
            appendUtf8(out, b);
        }
    }
    return out;
}

std::string toCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const size_t n = charBytes(utf8, i);
        const int b = toByte(codePoint(utf8, i, n));
        out += b < 0 ? '?' : static_cast<char>(b);
        // Advancing by the whole character gives a valid four-byte one a single "?", while stray
        // bytes get one each.
        i += n;
    }
    return out;
}

}  // namespace core
