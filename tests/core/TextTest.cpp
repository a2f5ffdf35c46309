/*
 * Pins down the text helpers, whose positions and lengths count UTF-8 characters starting at 1,
 * and the conversion between UTF-8 and the one-byte Windows-1252 encoding. The cases call free
 * functions and share no state. Accented literals must reach the compiler as UTF-8, while
 * Windows-1252 bytes are spelled as hex escapes.
 */
#include <gtest/gtest.h>

#include "core/Text.h"

namespace {

TEST(Text, CountsCharactersNotBytes) {
    const std::string s = "Ação é";  // 6 characters, 9 bytes
    EXPECT_EQ(core::charLength(s), 6);
    EXPECT_EQ(core::leftChars(s, 3), "Açã");
    EXPECT_EQ(core::midChars(s, 3, 2), "ão");
    EXPECT_EQ(core::midChars(s, 5), " é");
    EXPECT_EQ(core::rightChars(s, 1), "é");
    EXPECT_EQ(core::fitChars(s, 8), "Ação é  ");
    EXPECT_EQ(core::fitChars(s, 3), "Açã");
    EXPECT_EQ(core::instrChars(s, "é"), 6);
    // The third argument is where the search starts: from 2, the "(" at position 1 is passed over
    // and the one at 9 is found.
    EXPECT_EQ(core::instrChars("( 3 2 ) ( 1 )", "(", 2), 9);
}

TEST(Text, OutOfRangePositionsGiveEmptyOrWholeText) {
    EXPECT_EQ(core::leftChars("abc", 0), "");
    EXPECT_EQ(core::leftChars("abc", 10), "abc");
    EXPECT_EQ(core::midChars("abc", 4), "");
    // Start 0 acts like start 1 and still yields the full two characters.
    EXPECT_EQ(core::midChars("abc", 0, 2), "ab");
    EXPECT_EQ(core::midChars("abc", 2, 0), "");
    EXPECT_EQ(core::rightChars("abc", 5), "abc");
    EXPECT_EQ(core::rightChars("abc", -1), "");
    EXPECT_EQ(core::fitChars("abc", 0), "");
    EXPECT_EQ(core::instrChars("abc", "x"), 0);
    EXPECT_EQ(core::instrChars("abc", "a", 5), 0);
}

TEST(Text, TrimsBlanksOnly) {
    EXPECT_EQ(core::trim("  a b  "), "a b");
    EXPECT_EQ(core::ltrim("  a b  "), "a b  ");
    EXPECT_EQ(core::rtrim("  a b  "), "  a b");
    EXPECT_EQ(core::trim("   "), "");
    EXPECT_EQ(core::trim("\tx\t"), "\tx\t");
}

TEST(Text, InvalidUtf8CountsEachStrayByteAndNeverFails) {
    // The literal is split because "b" is a hex digit and would otherwise join the \xC3 escape.
    // The cut-off sequence E2 82 counts as two characters, which makes six in all.
    const std::string bad = std::string("a\xC3") + "b\xFF\xE2\x82";
    EXPECT_EQ(core::charLength(bad), 6);
    EXPECT_EQ(core::leftChars(bad, 2), "a\xC3");
    EXPECT_EQ(core::toCp1252(bad), "a?b???");
}

TEST(Cp1252, EveryPortugueseLetterSurvivesTheRoundTrip) {
    const std::string letters = "áàâãéêíóôõúüç ÁÀÂÃÉÊÍÓÔÕÚÜÇ ºª";
    const std::string bytes = core::toCp1252(letters);
    EXPECT_EQ(bytes.size(), static_cast<size_t>(core::charLength(letters)));
    EXPECT_EQ(bytes.substr(0, 4), "\xE1\xE0\xE2\xE3");
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\xBA\xAA");
    EXPECT_EQ(core::fromCp1252(bytes), letters);
}

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    // Windows-1252 assigns no character to a few bytes, such as 0x81, yet these too must come back
    // unchanged.
    EXPECT_EQ(core::toCp1252(core::fromCp1252(all)), all);
}

TEST(Cp1252, HighRangeMapsToItsCharactersAndMissingOnesBecomeQuestionMarks) {
    EXPECT_EQ(core::fromCp1252("\x80\x93\x94"), "€“”");
    EXPECT_EQ(core::toCp1252("€ “x”"), "\x80 \x93x\x94");
    // The emoji takes four UTF-8 bytes but is one character, so it gives a single "?".
    EXPECT_EQ(core::toCp1252("Ωk→😀"), "?k??");
}

}  // namespace
