// The counting metrics: even/odd, left/right, low/high, prime, sieve and sum.
#include <set>

#include "patterns/Metrics.h"
#include "tests/patterns/MetricCases.h"

namespace patterns {
namespace {

using testing::expectCases;
using testing::MetricCase;
using testing::twoDigits;

// Checks metrics that turn a text of numbers into counts: five split the numbers into two groups
// and give both counts, and the sum gives one number. Each test hands expectCases a lambda and a
// table of rows; expectCases resets the common state before every row and compares the exact text,
// so blanks and leading zeros matter. Only the low/high split uses the row's game; the other
// lambdas drop it, and there it serves just the failure message. The prime and sieve tests then
// sweep 0 to 99 one number at a time, without a reset between calls.
constexpr int16_t Mega = 1, Super = 2, Quina = 3, Trinca = 4;

// The first count is the evens, the second the odds. In "01 10 13 22 27 42" the evens are 10, 22
// and 42, which gives "3 3". Extra blanks must not count as numbers, and a repeated number counts
// each time it stands in the text.
TEST(EvenOddPattern, CountsEvenThenOdd) {
    expectCases([](int16_t, const std::string& t) { return EvenOddPattern(t); },
                {
                    {"mega example", Mega, "05 12 23 34 45 56", "3 3"},
                    {"mega example with 10", Mega, "01 10 13 22 27 42", "3 3"},
                    {"quina example", Quina, "10 19 28 71 80", "3 2"},
                    {"trinca repeat counts twice", Trinca, "07 07 21", "0 3"},
                    {"study's number text", Mega, " 02 04 06 08 10 12 ", "6 0"},
                    {"empty text", 0, "", "0 0"},
                    {"blanks only", 0, "     ", "0 0"},
                    {"any blanks, 5 is 05", 0, "   05  12    ", "1 1"},
                    {"single number", 0, "07", "0 1"},
                    {"0 is even", 0, "00", "1 0"},
                    {"order plays no part", 0, "56 45 34 23 12 05", "3 3"},
                });
}

// Only the units digit decides: 1 to 5 is left, 6 to 9 and 0 is right, so of "10 19 28 71 80" only
// 71 is left. "105 151" must be read as 10 and 15, which gives "1 1"; reading the last digits 5
// and 1 would give "2 0".
TEST(LeftRightPattern, CountsUnitsOneToFiveThenTheRest) {
    expectCases([](int16_t, const std::string& t) { return LeftRightPattern(t); },
                {
                    {"mega example", Mega, "05 12 23 34 45 56", "5 1"},
                    {"units 0 is on the right", Mega, "01 10 13 22 27 42", "4 2"},
                    {"quina example", Quina, "10 19 28 71 80", "1 4"},
                    {"trinca repeat", Trinca, "07 07 21", "1 2"},
                    {"empty text", 0, "", "0 0"},
                    {"single number", 0, "07", "0 1"},
                    {"0 is on the right", 0, "00", "0 1"},
                    {"column 5 and column 6", 0, "15 16 25 26", "2 2"},
                    {"three digits read by the first two", 0, "105 151", "1 1"},
                });
}

// The middle number itself is low, so each split case pairs it with its successor. The text "05 12
// 23 34 45 56" gives "3 3" in Mega but "4 2" in Quina, because 34 lies below 40 but above 30. A
// game outside 1 to 4 splits at 0, so only 00 is still low.
TEST(LowHighPattern, SplitsAtEachGamesMiddle) {
    expectCases([](int16_t g, const std::string& t) { return LowHighPattern(g, t); },
                {
                    {"mega example", Mega, "05 12 23 34 45 56", "3 3"},
                    {"mega example with 10", Mega, "01 10 13 22 27 42", "5 1"},
                    {"quina example", Quina, "10 19 28 71 80", "3 2"},
                    {"trinca example", Trinca, "07 07 21", "2 1"},
                    {"mega split 30/31", Mega, "30 31", "1 1"},
                    {"super split 24/25", Super, "24 25", "1 1"},
                    {"quina split 40/41", Quina, "40 41", "1 1"},
                    {"trinca split 12/13", Trinca, "12 13", "1 1"},
                    {"same text, other game", Quina, "05 12 23 34 45 56", "4 2"},
                    {"beyond super's range is high", Super, "50", "0 1"},
                    {"0 is low in trinca", Trinca, "00", "1 0"},
                    {"empty text", Mega, "", "0 0"},
                    {"unknown game splits at 0", 0, "00 05 12", "1 2"},
                    {"unknown game above 4", 5, "05 12", "0 2"},
                });
}

// The second count holds everything that is not a counted prime, including 0, 1 and the primes 83,
// 89 and 97. "79 83 89 97" therefore gives "1 3".
TEST(PrimePattern, CountsThePrimesUpTo80) {
    expectCases([](int16_t, const std::string& t) { return PrimePattern(t); },
                {
                    {"mega example", Mega, "05 12 23 34 45 56", "2 4"},
                    {"mega example with 10", Mega, "01 10 13 22 27 42", "1 5"},
                    {"quina example", Quina, "10 19 28 71 80", "2 3"},
                    {"trinca repeat counts twice", Trinca, "07 07 21", "2 1"},
                    {"0 and 1 are not prime", 0, "00 01", "0 2"},
                    {"primes above 80 are not counted", 0, "79 83 89 97", "1 3"},
                    {"single number", 0, "07", "1 0"},
                    {"empty text", 0, "", "0 0"},
                });
    // Every number from 0 to 99 alone: exactly the 22 primes up to 80 give "1 0".
    const std::set<int> primes = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31,
                                  37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79};
    // The sweep finds a wrong or absent prime that the table above happens not to use.
    for (int n = 0; n <= 99; ++n) {
        EXPECT_EQ(PrimePattern(twoDigits(n)), primes.count(n) ? "1 0" : "0 1") << n;
    }
}

// The counted cells change parity with each row of ten: even numbers in 1-10, odd in 11-20, even
// again in 21-30. Of "10 19 28 71 80" only 80 is off, since the row 71-80 counts its odd numbers.
TEST(SievePattern, CountsTheCheckerboardCells) {
    expectCases([](int16_t, const std::string& t) { return SievePattern(t); },
                {
                    {"mega example off the sieve", Mega, "05 12 23 34 45 56", "0 6"},
                    {"mega example with 10", Mega, "01 10 13 22 27 42", "4 2"},
                    {"quina example", Quina, "10 19 28 71 80", "4 1"},
                    {"trinca example", Trinca, "07 07 21", "0 3"},
                    {"beyond super's range", Super, "50", "1 0"},
                    {"0 is off the sieve", 0, "00", "0 1"},
                    {"single number", 0, "07", "0 1"},
                    {"empty text", 0, "", "0 0"},
                });
    // The whole sieve from 0 to 99: Mega Sena's 30, Quina's next 10, and the digit rule above 80.
    const std::set<int> sieve = {2,  4,  6,  8,  10, 11, 13, 15, 17, 19, 22, 24, 26, 28, 30, 31, 33,
                                 35, 37, 39, 42, 44, 46, 48, 50, 51, 53, 55, 57, 59, 62, 64, 66, 68,
                                 70, 71, 73, 75, 77, 79, 82, 84, 86, 88, 90, 91, 93, 95, 97, 99};
    // The sweep covers the row changes, where the parity flips: 10 and 11 are both on the sieve,
    // while 20 and 21 are both off.
    for (int n = 0; n <= 99; ++n) {
        EXPECT_EQ(SievePattern(twoDigits(n)), sieve.count(n) ? "1 0" : "0 1") << n;
    }
}

// Sums below 100 are padded with zeros to three digits, so 7 + 7 + 21 gives "035" and no numbers
// at all give "000". The width is a minimum, not a limit: the fifteen numbers from 80 down to 66
// add up to 1095 and keep all four digits.
TEST(SumPattern, SumsInThreeDigitsAtLeast) {
    expectCases(
        [](int16_t, const std::string& t) { return SumPattern(t); },
        {
            {"mega example", Mega, "05 12 23 34 45 56", "175"},
            {"mega example with 10", Mega, "01 10 13 22 27 42", "115"},
            {"quina example", Quina, "10 19 28 71 80", "208"},
            {"trinca repeat keeps leading zero", Trinca, "07 07 21", "035"},
            {"empty text", 0, "", "000"},
            {"single number", 0, "07", "007"},
            {"small sum", 0, "01 02 03", "006"},
            {"four digits are kept", 0, "80 79 78 77 76 75 74 73 72 71 70 69 68 67 66", "1095"},
        });
}

}  // namespace
}  // namespace patterns
