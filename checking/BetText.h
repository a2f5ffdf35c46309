// What the bet check and the check of saved games read and write alike: a bet's text as its
// numbers, two-digit counters, and the labels of the hits summary.
#pragma once

#include <string>
#include <vector>

#include "core/Format.h"
#include "core/Numbers.h"

namespace checking {

// value as a text of at least width digits, zeros in front.
inline std::string pad(long long value, int width) {
    return core::ZeroPad(core::str(value), width);
}

// The summary line's label for k hits, k from 1 to 6 (entry 0 is empty).
inline const char* const SummaryLabels[] = {
    "",
    "                01 ponto   --> ",
    "                02 pontos --> ",
    "                03 pontos --> ",
    "                04 pontos --> ",
    "                05 pontos --> ",
    "                06 pontos --> ",
};

// Every token of the text: runs of non-blank characters, each read as the metrics read it (its
// leading number, rounded and held to the 16-bit range).
inline std::vector<int> betTokens(const std::string& text) {
    std::vector<int> numbers;
    std::string token;
    for (char ch : text + " ") {
        if (ch != ' ') {
            token += ch;
        } else if (!token.empty()) {
            numbers.push_back(core::valInt16(token));
            token.clear();
        }
    }
    return numbers;
}

}  // namespace checking
