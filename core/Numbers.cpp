#include "core/Numbers.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace core {

namespace {

// value with `digits` significant digits in the program's notation.
std::string numberText(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
    // Negative zero compares equal to 0 as well, so it never shows a minus sign.
    if (value == 0) return "0";
    // Locale-independent: [-]d.dddde[+-]xx
    char buf[64];
    // The precision counts the digits after the point, and one digit stands before it, hence
    // digits - 1.
    const auto res =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, digits - 1);
    std::string s(buf, res.ptr);
    const bool negative = s[0] == '-';
    if (negative) s.erase(0, 1);
    const size_t e = s.find('e');
    // The exponent is the one after rounding: 999999999999999.9 at 15 digits becomes 1e+15 and so
    // takes the exponent form.
    const int exponent = std::atoi(s.c_str() + e + 1);
    std::string mantissa;
    for (size_t i = 0; i < e; ++i) {
        if (s[i] != '.') mantissa += s[i];
    }
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    std::string out;
    if (exponent >= digits) {
        // Too large for a whole number of `digits` digits: exponent form.
        out = mantissa.substr(0, 1);
        if (mantissa.size() > 1) out += "." + mantissa.substr(1);
        char ex[16];
        std::snprintf(ex, sizeof ex, "E+%02d", exponent);
        out += ex;
    } else if (exponent < 0) {
        // An exponent of -2 puts one zero after the point: 0.05 gives ".05".
        out = "." + std::string(static_cast<size_t>(-exponent - 1), '0') + mantissa;
    } else {
        // The whole part has exponent + 1 digits. 1200 has lost its zeros in the mantissa "12" and
        // gets two back; 1234.5 is split after four digits.
        const size_t whole = static_cast<size_t>(exponent) + 1;
        if (mantissa.size() <= whole) {
            out = mantissa + std::string(whole - mantissa.size(), '0');
        } else {
            out = mantissa.substr(0, whole) + "." + mantissa.substr(whole);
        }
    }
    return negative ? "-" + out : out;
}

}  // namespace

std::string singleText(float value) { return numberText(value, 7); }

std::string doubleText(double value) { return numberText(value, 15); }

std::string str(long long value) {
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

std::string strSingle(float value) {
    const std::string t = singleText(value);
    return t[0] == '-' ? t : " " + t;
}

std::string strDouble(double value) {
    const std::string t = doubleText(value);
    return t[0] == '-' ? t : " " + t;
}

double val(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::string num;
    // Digits or a point must follow the sign at once: "- 5" gives 0.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) num += text[i++];
    bool digits = false;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        num += text[i++];
        digits = true;
    }
    if (i < text.size() && text[i] == '.') {
        num += text[i++];
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            num += text[i++];
            digits = true;
        }
    }
    if (!digits) return 0;
    // An exponent continues the number only when digits follow it.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        size_t j = i + 1;
        // The exponent is gathered apart, so "5e+" still reads as 5. A "d" marker is stored as
        // "e", the form from_chars knows: "1d2" gives 100.
        std::string ex = "e";
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) ex += text[j++];
        if (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])))
                ex += text[j++];
            num += ex;
        }
    }
    // from_chars does not accept a leading plus sign.
    if (num[0] == '+') num.erase(0, 1);
    double v = 0;
    const auto res = std::from_chars(num.data(), num.data() + num.size(), v);
    // from_chars leaves v unchanged when the result is out of range, so a value is chosen here:
    // "1e999" gives the largest double.
    if (res.ec == std::errc::result_out_of_range) {
        // Too large: the largest value of its sign; too small: 0.
        const bool tiny = num.find("e-") != std::string::npos;
        const bool negative = num[0] == '-';
        if (tiny) return 0;
        return negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    }
    return v;
}

int32_t roundToInt(double value) {
    if (std::isnan(value)) return 0;
    const double r = std::nearbyint(value);  // default rounding mode: halves to even
    // The limits are tested before the cast, because converting a double outside the int32_t range
    // is undefined; infinities end here too.
    if (r >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (r <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

int16_t valInt16(std::string_view text) {
    const int32_t v = roundToInt(val(text));
    if (v > 32767) return 32767;
    if (v < -32768) return -32768;
    return static_cast<int16_t>(v);
}

std::optional<long long> wholeNumber(std::string_view text, long long lowest, long long highest) {
    size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) return std::nullopt;
    if (text[i] == '-' || text[i] == '+') ++i;
    if (i < text.size() && text[i] == '.') ++i;
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    const double value = std::trunc(val(text));
    // Both bounds are exact as doubles for every use (well within 2^53); a NaN fails both tests.
    if (!(value >= static_cast<double>(lowest) && value <= static_cast<double>(highest)))
        return std::nullopt;
    return static_cast<long long>(value);
}

std::string quotedNumber(std::string_view number) {
    constexpr size_t longest = 12;
    if (number.size() <= longest) return std::string(number);
    return std::string(number.substr(0, longest - 3)) + "...";
}

}  // namespace core
