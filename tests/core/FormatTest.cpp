/*
 * Checks the text helpers for padding numbers with zeros and for writing amounts with a dot
 * between thousands and a comma before the cents. Cases are tables of input and expected text.
 */
#include <gtest/gtest.h>

#include "core/Format.h"

namespace {

struct ZeroPadCase {
    const char* text;
    int width;
    const char* expected;
};

TEST(ZeroPad, PadsTrimsLeadingBlanksAndNeverCuts) {
    // Leading blanks go before the width is measured, but trailing ones stay and count: "7 " at
    // width 3 gives "07 ". Width is in characters, not bytes: "ção" is three characters, so width
    // 5 adds two zeros.
    const ZeroPadCase cases[] = {
        {" 7", 2, "07"},   {"2345", 4, "2345"}, {"98765", 4, "98765"}, {"", 2, "00"},
        {"", 1, "0"},      {"7 ", 3, "07 "},    {"-3", 2, "-3"},       {"-3", 3, "0-3"},
        {"  42", 0, "42"}, {" 42 ", -1, "42 "}, {" 5 ", 2, "5 "},      {"7", 4, "0007"},
        {"   ", 2, "00"},  {"ção", 5, "00ção"}, {" 12", 5, "00012"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(core::ZeroPad(c.text, c.width), c.expected)
            << "text '" << c.text << "' width " << c.width;
    }
}

struct MoneyCase {
    const char* text;
    const char* expected;
};

TEST(MoneyText, GroupsThousandsAndWritesCents) {
    // A single decimal is filled to two, longer ones are kept, and no cents are added without a
    // point. An empty whole part stays empty: ".5" gives ",50".
    const MoneyCase cases[] = {
        {"9876543.5", "9.876.543,50"},
        {"2468", "2.468"},
        {"123", "123"},
        {"987654", "987.654"},
        {"1000000", "1.000.000"},
        {"12.34", "12,34"},
        {"0.5", "0,50"},
        {"5678.567", "5.678,567"},
        {" 2500 ", "2.500"},
        {"", ""},
        {"5", "5"},
        {".5", ",50"},
        {"12.345", "12,345"},
        {"12.5", "12,50"},
        {"1268", "1.268"},
        {"0", "0"},
        {" 1234567.89", "1.234.567,89"},
        {"100", "100"},
        {"1000", "1.000"},
        {"   ", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(core::MoneyText(c.text), c.expected) << "text '" << c.text << "'";
    }
}

TEST(MoneyText, TrimmingVariantAlsoTrimsTheCallersText) {
    std::string amount = " 295.5 ";
    EXPECT_EQ(core::MoneyTextTrimming(amount), "295,50");
    EXPECT_EQ(amount, "295.5");
    std::string kept = " 12 ";
    EXPECT_EQ(core::MoneyText(kept), "12");
    EXPECT_EQ(kept, " 12 ");
}

}  // namespace
