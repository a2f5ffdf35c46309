// Reading number texts and building the result shapes of the pattern metrics.
#include "patterns/MetricText.h"

#include <algorithm>
#include <array>
#include <functional>

#include "core/Common.h"
#include "core/Format.h"
#include "core/Numbers.h"

namespace patterns::metric {

namespace {

// The value of a token: a run of up to four digits is read directly (every number of a game);
// anything else goes through core::valInt16, which gives the same value for those.
int16_t tokenValue(std::string_view token) {
    if (token.size() <= 4) {
        int value = 0;
        bool digits = true;
        for (char c : token) {
            if (c < '0' || c > '9') {
                digits = false;
                break;
            }
            value = value * 10 + (c - '0');
        }
        if (digits) return static_cast<int16_t>(value);
    }
    return core::valInt16(token);
}

}  // namespace

int readNumbers(std::string_view text, std::span<int16_t> slots) {
    const int capacity = static_cast<int>(slots.size());
    int n = 0;
    size_t start = 0;
    const size_t length = text.size();
    // Only the blank separates tokens; a UTF-8 sequence never holds the byte of a blank, so
    // walking bytes finds the same tokens as walking characters.
    while (start < length && n < capacity) {
        while (start < length && text[start] == ' ') ++start;
        if (start == length) break;
        size_t end = start;
        while (end < length && text[end] != ' ') ++end;
        slots[n++] = tokenValue(text.substr(start, end - start));
        start = end;
    }
    return n;
}

int readSlipNumbers(std::string_view text) { return readNumbers(text, core::common().SlipNumbers); }

void clearSlipNumbers() {
    auto& slots = core::common().SlipNumbers;
    std::fill(slots.begin(), slots.begin() + 30, int16_t{0});
}

Digits digitsOf(int n) {
    if (n < 0) {
        // "-" then the digits: the first two characters are the sign and the leading digit.
        long long m = -static_cast<long long>(n);
        while (m >= 10) m /= 10;
        return {0, static_cast<int>(m)};
    }
    while (n >= 100) n /= 10;
    return {n / 10, n % 10};
}

std::string countPair(int with, int without) {
    return std::to_string(with) + " " + std::to_string(without);
}

std::string groupSizes(std::span<int> counts) {
    std::sort(counts.begin(), counts.end(), std::greater<int>());
    std::string result;
    for (int count : counts) {
        if (count == 0) break;
        if (!result.empty()) result += ' ';
        result += std::to_string(count);
    }
    return result;
}

std::string runLengths(int n) {
    auto& slots = core::common().SlipNumbers;
    std::array<int, 31> lengths{};
    int m = 0;
    int run = 1;
    for (int i = 1; i < n; ++i) {
        if (static_cast<int>(slots[i]) == static_cast<int>(slots[i - 1]) + 1) {
            ++run;
        } else {
            if (run != 1) lengths[m++] = run;
            run = 1;
        }
    }
    if (n > 0 && run != 1) lengths[m++] = run;

    std::sort(lengths.begin(), lengths.begin() + m);
    for (int i = 0; i < m; ++i) slots[i] = static_cast<int16_t>(lengths[i]);
    if (m == 0) return "0";
    std::string result;
    for (int i = m - 1; i >= 0; --i) {
        result += std::to_string(lengths[i]);
        if (i > 0) result += ' ';
    }
    return result;
}

std::string sumText(long long sum) { return core::ZeroPad(std::to_string(sum), 3); }

}  // namespace patterns::metric
