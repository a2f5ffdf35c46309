/*
 * Fixes the exact text core gives for a number and the number it reads from a text, mostly through
 * tables of inputs and expected results. Numbers are written with a decimal point and without a
 * zero before it, and are read from the start of a text up to the first character that does not
 * fit. Two ways of reading are told apart: val() gives 0 when there is no number, while
 * wholeNumber() gives no value, so a caller can tell a typed 0 from nothing. One test changes the
 * locale of the whole process and must put it back.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

#include "core/Numbers.h"

namespace {

// Seven significant digits are kept, so 1234567 is written out while 12345678 has one too many and
// becomes 1.234568E+07. Minus zero loses its sign.
TEST(Numbers, SingleTextUsesSevenDigitsAndNoLeadingZero) {
    const struct {
        float value;
        const char* expected;
    } cases[] = {
        {0.5f, ".5"},
        {-0.5f, "-.5"},
        {2.0f, "2"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {1.0f / 3, ".3333333"},
        {2.0f / 3, ".6666667"},
        {12.25f, "12.25"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {0.001f, ".001"},
        {100.0f, "100"},
        {-37.5f, "-37.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(core::singleText(c.value), c.expected) << c.value;
}

TEST(Numbers, DoubleTextUsesFifteenDigits) {
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {1.0 / 3, ".333333333333333"},
        {2.0 / 3 * 100, "66.6666666666667"},
        {100.0, "100"},
        {0.1 + 0.2, ".3"},
        {1.0 / 7 * 100, "14.2857142857143"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {0.0125, ".0125"},
        {-2.5, "-2.5"},
        {1.0 / 9999 * 100, ".01000100010001"},
    };
    for (const auto& c : cases) EXPECT_EQ(core::doubleText(c.value), c.expected) << c.value;
}

TEST(Numbers, TextIgnoresTheLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because a later setlocale call may overwrite the text the pointer leads to.
    const std::string saved = old ? old : "C";
    // The second locale is tried only when the first is not installed; a call that fails leaves
    // the locale as it was.
    if (std::setlocale(LC_NUMERIC, "pt_BR.UTF-8") == nullptr &&
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma installed";
    }
    EXPECT_EQ(core::doubleText(12.5), "12.5");
    EXPECT_EQ(core::val("12.5"), 12.5);
    // Reached even when a check above fails, since EXPECT does not leave the test.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// The blank stands where a minus sign would, and zero gets it too.
TEST(Numbers, StrGivesTheLeadingBlankOfNonNegativeNumbers) {
    EXPECT_EQ(core::str(7), " 7");
    EXPECT_EQ(core::str(0), " 0");
    EXPECT_EQ(core::str(-7), "-7");
    EXPECT_EQ(core::strSingle(0.5f), " .5");
    EXPECT_EQ(core::strDouble(-0.25), "-.25");
}

// Blanks before the number are skipped. An exponent may be marked with e or D, so 2D1 is 20, but
// one without digits is ignored and 7e+ stays 7. A comma ends the number.
TEST(Numbers, ValReadsTheLeadingNumber) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"", 0},        {"   ", 0},   {"12", 12},     {"  12abc", 12}, {"3.5e2x", 350},
        {"-.5", -0.5},  {"+4", 4},    {"abc", 0},     {"1 2", 1},      {"05", 5},
        {"1.2.3", 1.2}, {"7e", 7},    {"7e+", 7},     {"-", 0},        {".", 0},
        {"2D1", 20},    {"0012", 12}, {"9999", 9999}, {"1,5", 1},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(core::val(c.text), c.expected) << c.text;
}

// A half goes to the even neighbour: 2.5 down to 2, 3.5 up to 4. Values outside the result's range
// stop at its limit instead of wrapping.
TEST(Numbers, RoundingHalvesToEvenAndClamps) {
    EXPECT_EQ(core::roundToInt(2.5), 2);
    EXPECT_EQ(core::roundToInt(3.5), 4);
    EXPECT_EQ(core::roundToInt(-2.5), -2);
    EXPECT_EQ(core::roundToInt(2.6), 3);
    EXPECT_EQ(core::roundToInt(1e12), 2147483647);
    EXPECT_EQ(core::valInt16("99999"), 32767);
    EXPECT_EQ(core::valInt16(" 42 vezes"), 42);
}

TEST(Numbers, WholeNumberTakesOnlyANumberWithinItsBounds) {
    const struct {
        const char* text;
        // Both bounds belong to the range: 9999 is taken when `highest` is 9999.
        long long lowest, highest;
        // Empty both for a text without a number and for a number out of bounds; a value is never
        // clamped to a bound as valInt16() does.
        std::optional<long long> expected;
    } cases[] = {
        {"42", 1, 9999, 42},
        {"  0007", 0, 9999, 7},
        {"9999", 0, 9999, 9999},
        {"10000", 0, 9999, std::nullopt},                  // one past the top
        {"0", 1, 60, std::nullopt},                        // below the bottom
        {"99999999999999999999", 0, 99999, std::nullopt},  // far past any integer
        {"1e400", 0, 9999, std::nullopt},                  // infinite as a double
        {"-1e400", -9999, 9999, std::nullopt},
        {"-3", -5, 5, -3},
        {"12.9", 0, 99, 12},  // cut toward zero
        {"-.5", -5, 5, 0},
        {"3.5e2x", 0, 999, 350},
        {"7 8", 0, 99, 7},            // a blank ends the number
        {"", 0, 9999, std::nullopt},  // no number at all
        {"   ", 0, 9999, std::nullopt},
        {"abc", 0, 9999, std::nullopt},
        {"-", -9, 9, std::nullopt},
        {".", 0, 9, std::nullopt},
        {"9223372036854775808", 0, 9007199254740992LL, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(core::wholeNumber(c.text, c.lowest, c.highest), c.expected);
    }
}

// Twelve characters are shown whole. A longer text keeps its first nine and gets three dots, which
// makes twelve again.
TEST(Numbers, QuotedNumberIsCutToAReadableLength) {
    EXPECT_EQ(core::quotedNumber("61"), "61");
    EXPECT_EQ(core::quotedNumber("123456789012"), "123456789012");
    EXPECT_EQ(core::quotedNumber(std::string(1000, '9')), "999999999...");
}

}  // namespace
