// What the metrics leave in the shared work array and in ScratchValue, and how they read texts
// that hold more numbers than the array or numbers too large for it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Common.h"
#include "patterns/Metrics.h"

namespace patterns {
namespace {

constexpr int16_t Before = 7777;  // what every slot holds before the call

struct Call {
    const char* name;
    std::function<std::string(const std::string&)> run;
};

void fillSlots() {
    core::resetCommon();
    core::common().SlipNumbers.fill(Before);
}

std::string numbersFrom1To(int last) {
    std::string text;
    for (int n = 1; n <= last; ++n) text += " " + std::to_string(n);
    return text + " ";
}

// Read without clearing: the numbers land in slots 0..n-1 and the other slots keep their value.
const std::vector<Call> readingOnly = {
    {"SumPattern", [](const std::string& t) { return SumPattern(t); }},
    {"EvenOddPattern", [](const std::string& t) { return EvenOddPattern(t); }},
    {"LowHighPattern", [](const std::string& t) { return LowHighPattern(1, t); }},
    {"PrimePattern", [](const std::string& t) { return PrimePattern(t); }},
    {"SievePattern", [](const std::string& t) { return SievePattern(t); }},
    {"RowPattern", [](const std::string& t) { return RowPattern(t); }},
    {"ColumnPattern", [](const std::string& t) { return ColumnPattern(t); }},
    {"FramePattern", [](const std::string& t) { return FramePattern(1, t); }},
    {"QuadrantPattern", [](const std::string& t) { return QuadrantPattern(1, t); }},
    {"CornerPattern", [](const std::string& t) { return CornerPattern(1, t); }},
};

// Clear slots 0..29 first, then read: the numbers, zeros up to slot 29, slot 30 kept.
const std::vector<Call> clearingThenReading = {
    {"LargestGapPattern", [](const std::string& t) { return LargestGapPattern(t); }},
    {"MainDiagonalPattern", [](const std::string& t) { return MainDiagonalPattern(t); }},
    {"SecondDiagonalPattern", [](const std::string& t) { return SecondDiagonalPattern(t); }},
    {"ReversedPairPattern", [](const std::string& t) { return ReversedPairPattern(t); }},
    {"MirrorPairPattern", [](const std::string& t) { return MirrorPairPattern(t); }},
};

const std::vector<Call> runMetrics = {
    {"SequencePattern", [](const std::string& t) { return SequencePattern(t); }},
    {"EvenSequencePattern", [](const std::string& t) { return EvenSequencePattern(t); }},
    {"OddSequencePattern", [](const std::string& t) { return OddSequencePattern(t); }},
};

TEST(SlipNumbers, ReadingMetricsLeaveTheNumbersAndKeepTheRest) {
    for (const auto& call : readingOnly) {
        fillSlots();
        call.run("  05 12  023 ");
        const auto& slots = core::common().SlipNumbers;
        EXPECT_EQ(slots[0], 5) << call.name;
        EXPECT_EQ(slots[1], 12) << call.name;
        EXPECT_EQ(slots[2], 23) << call.name;
        for (int i = 3; i <= 30; ++i) EXPECT_EQ(slots[i], Before) << call.name << " slot " << i;
    }
}

TEST(SlipNumbers, ClearingMetricsLeaveTheNumbersThenZeros) {
    for (const auto& call : clearingThenReading) {
        fillSlots();
        call.run(" 21 07 07 ");
        const auto& slots = core::common().SlipNumbers;
        EXPECT_EQ(slots[0], 21) << call.name;
        EXPECT_EQ(slots[1], 7) << call.name;
        EXPECT_EQ(slots[2], 7) << call.name;
        for (int i = 3; i <= 29; ++i) EXPECT_EQ(slots[i], 0) << call.name << " slot " << i;
        EXPECT_EQ(slots[30], Before) << call.name;
    }
}

// The bet check reads its bet back after its last metric: a shorter bet after a longer one.
TEST(SlipNumbers, BetReadBackAfterLargestGapHoldsOnlyThatBet) {
    core::resetCommon();
    RowPattern(numbersFrom1To(20));
    EXPECT_EQ(LargestGapPattern(" 03 17 44 "), "26");
    const auto& slots = core::common().SlipNumbers;
    EXPECT_EQ(slots[0], 3);
    EXPECT_EQ(slots[1], 17);
    EXPECT_EQ(slots[2], 44);
    for (int i = 3; i <= 29; ++i) EXPECT_EQ(slots[i], 0) << "slot " << i;
}

TEST(SlipNumbers, RunMetricsKeepToSlots0To29) {
    for (const auto& call : runMetrics) {
        fillSlots();
        call.run(" 01 02 03 10 11 ");
        const auto& slots = core::common().SlipNumbers;
        for (int i = 5; i <= 29; ++i) EXPECT_EQ(slots[i], 0) << call.name << " slot " << i;
        EXPECT_EQ(slots[30], Before) << call.name;
    }
}

TEST(SlipNumbers, LeftRightPatternLeavesThemUntouched) {
    fillSlots();
    EXPECT_EQ(LeftRightPattern(" 05 12 23 34 45 56 "), "5 1");
    for (int i = 0; i <= 30; ++i) EXPECT_EQ(core::common().SlipNumbers[i], Before) << i;
}

TEST(SlipNumbers, ThirtyFirstNumberFillsTheLastSlot) {
    for (const auto& call : clearingThenReading) {
        fillSlots();
        call.run(numbersFrom1To(31));
        const auto& slots = core::common().SlipNumbers;
        for (int i = 0; i <= 30; ++i) EXPECT_EQ(slots[i], i + 1) << call.name << " slot " << i;
    }
}

// A text longer than the array: the metrics read its first 31 numbers (LeftRightPattern the first
// 51, the size of its own array) and ignore the rest.
TEST(SlipNumbers, NumbersPastTheArrayAreIgnored) {
    core::resetCommon();
    const std::string forty = numbersFrom1To(40);
    EXPECT_EQ(SumPattern(forty), "496");
    EXPECT_EQ(EvenOddPattern(forty), "15 16");
    EXPECT_EQ(RowPattern(forty), "10 10 10 1");
    EXPECT_EQ(SequencePattern(forty), "31");
    EXPECT_EQ(LargestGapPattern(forty + " 99 "), "0");
    EXPECT_EQ(core::common().SlipNumbers[30], 31);
    EXPECT_EQ(LeftRightPattern(numbersFrom1To(60)), "26 25");
}

// A number too large for a 16-bit slot reads as the largest one, 32767.
TEST(SlipNumbers, NumbersTooLargeAreClamped) {
    core::resetCommon();
    EXPECT_EQ(SumPattern(" 99999 1 "), "32768");
    EXPECT_EQ(core::common().SlipNumbers[0], 32767);
    EXPECT_EQ(LargestGapPattern(" 1 4000000000 "), "32765");
    EXPECT_EQ(RowPattern(" 99999 "), "");
    // 32761 is read by its first two characters, 3 and 2, so it faces the cell 7 on: 32768.
    EXPECT_EQ(MirrorPairPattern(" 31000 31009 32761 "), "1");
    EXPECT_EQ(core::common().ScratchValue, 32767);
}

TEST(ScratchValue, HoldsTheLastNumbersComparisonValue) {
    core::resetCommon();
    core::common().ScratchValue = 4321;
    EXPECT_EQ(ReversedPairPattern(""), "0");
    EXPECT_EQ(core::common().ScratchValue, 4321);
    ReversedPairPattern(" 50 12 ");
    EXPECT_EQ(core::common().ScratchValue, 21);
    MirrorPairPattern(" 06 13 ");
    EXPECT_EQ(core::common().ScratchValue, 18);
    MirrorPairPattern(" 13 06 ");
    EXPECT_EQ(core::common().ScratchValue, 6);
}

}  // namespace
}  // namespace patterns
