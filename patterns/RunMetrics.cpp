// The six metrics of runs, pairs and gaps. Unlike the others they walk the numbers in the text's
// order and compare each with those after it: Trinca draws keep their drawn order and repeats.
#include <algorithm>
#include <cstdint>

#include "core/Common.h"
#include "patterns/MetricText.h"
#include "patterns/Metrics.h"

namespace patterns {

using metric::digitsOf;

namespace {

// Reads the text into SlipNumbers after clearing slots 0 to 29; returns n.
int clearAndRead(std::string_view text) {
    metric::clearSlipNumbers();
    return metric::readSlipNumbers(text);
}

// Replaces every number by its run code: the numbers of the wanted parity are coded 1, 2, 3, ...
// in text order and every other number 100, so that a run of codes is a stretch of numbers of
// that parity standing side by side.
void toRunCodes(int n, bool wantEven) {
    auto& slots = core::common().SlipNumbers;
    int16_t next = 1;
    for (int i = 0; i < n; ++i) {
        const bool even = slots[i] % 2 == 0;
        slots[i] = even == wantEven ? next++ : int16_t{100};
    }
}

int16_t toScratch(int value) {
    return static_cast<int16_t>(std::clamp(value, int{INT16_MIN}, int{INT16_MAX}));
}

// How many later numbers equal the comparison value of an earlier one. The comparison value of
// each number passes through ScratchValue, which keeps the last one.
template <typename Comparison>
std::string countMatchesAfter(std::string_view text, Comparison comparison) {
    const int n = clearAndRead(text);
    auto& common = core::common();
    const auto& slots = common.SlipNumbers;
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const int value = comparison(slots[i]);
        common.ScratchValue = toScratch(value);
        for (int j = i + 1; j < n; ++j) {
            if (slots[j] == value) ++count;
        }
    }
    return std::to_string(count);
}

}  // namespace

std::string SequencePattern(std::string_view text) {
    return metric::runLengths(clearAndRead(text));
}

std::string EvenSequencePattern(std::string_view text) {
    const int n = clearAndRead(text);
    toRunCodes(n, true);
    return metric::runLengths(n);
}

std::string OddSequencePattern(std::string_view text) {
    const int n = clearAndRead(text);
    toRunCodes(n, false);
    return metric::runLengths(n);
}

// The comparison value is the two-digit form read backwards: 12 gives 21, 05 gives 50, 10 gives 01.
std::string ReversedPairPattern(std::string_view text) {
    return countMatchesAfter(text, [](int number) {
        const auto d = digitsOf(number);
        return d.units * 10 + d.tens;
    });
}

// Column c faces column 11-c in the same row: a left-half number's comparison value is its facing
// cell (units 1 +9, 2 +7, 3 +5, 4 +3, 5 +1); a right-half number is its own comparison value.
std::string MirrorPairPattern(std::string_view text) {
    return countMatchesAfter(text, [](int number) {
        switch (digitsOf(number).units) {
            case 1:
                return number + 9;
            case 2:
                return number + 7;
            case 3:
                return number + 5;
            case 4:
                return number + 3;
            case 5:
                return number + 1;
            default:
                return number;
        }
    });
}

std::string LargestGapPattern(std::string_view text) {
    const int n = clearAndRead(text);
    const auto& slots = core::common().SlipNumbers;
    int largest = 0;
    for (int i = 1; i < n; ++i) {
        largest = std::max(largest, slots[i] - slots[i - 1] - 1);
    }
    return std::to_string(largest);
}

}  // namespace patterns
