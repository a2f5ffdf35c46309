// The metrics of runs, pairs and gaps, which follow the order of the text.
#include "patterns/Metrics.h"
#include "tests/patterns/MetricCases.h"

namespace patterns {
namespace {

using testing::expectCases;
using testing::MetricCase;

// The lambdas in these tables ignore the code they are handed, so it cannot change a result here.
// Rows with 0 hold texts tied to no game.
constexpr int16_t Mega = 1, Super = 2, Quina = 3, Trinca = 4;

// The examples that every run metric is checked on, in the same order in each table below.
const char* const example1 = "04 05 06 20 21 50";
// One text with a different answer per metric: 01 02 03 is a run of 3, while 03 05 07 09 are four
// odd neighbours because 02 cuts 01 off, and 05 - 03 - 1 makes the largest gap 1.
const char* const example2 = "01 02 03 05 07 09";
const char* const example3 = "01 07 09 49 54 57";
// Holds three reversed pairs, 12/21, 13/31 and 45/54, and a single run, 12 13.
const char* const example4 = "12 13 21 31 45 54";
const char* const example5 = "02 04 06 08 10";
const char* const example6 = "10 19 28 71 80";
const char* const trincaRepeat = "07 07 21";
const char* const trincaDescending = "25 24 23";

// A run goes on only while the next number is exactly one higher, so a repeat or a step down ends
// it. In 05 05 06 the first 05 is left alone and the second starts a run of 2. A number on its own
// is not a run, and a text without runs gives "0", not an empty result.
TEST(SequencePattern, GivesRunsOfConsecutiveNumbers) {
    expectCases([](int16_t, const std::string& t) { return SequencePattern(t); },
                {
                    {"two runs, longer first", Mega, example1, "3 2"},
                    {"one run", Mega, example2, "3"},
                    {"no run", Mega, example3, "0"},
                    {"run at the start", Mega, example4, "2"},
                    {"evens are no run", Quina, example5, "0"},
                    {"quina example", Quina, example6, "0"},
                    {"a repeat is no run", Trinca, trincaRepeat, "0"},
                    {"descending is no run", Trinca, trincaDescending, "0"},
                    {"whole game", Mega, "01 02 03 04 05 06", "6"},
                    {"reversed order", Mega, "06 05 04 03 02 01", "0"},
                    {"second of a repeat starts a run", Trinca, "05 05 06", "2"},
                    {"run of four", 0, "11 12 13 14", "4"},
                    {"two runs of the same length", 0, "01 02 10 11", "2 2"},
                    {"beyond super's range", Super, "48 49", "2"},
                    {"single number", 0, "07", "0"},
                    {"empty text", 0, "", "0"},
                });
}

// Neighbours count by their place in the text, not by value: 06 20 is a run although the numbers
// are 14 apart. Lengths come longest first: in 02 04 05 06 08 10 the run of 2 stands before the
// run of 3, yet the answer is "3 2".
TEST(EvenSequencePattern, GivesRunsOfEvenNumbersSideBySide) {
    expectCases([](int16_t, const std::string& t) { return EvenSequencePattern(t); },
                {
                    {"06 20 stand together", Mega, example1, "2"},
                    {"one even alone", Mega, example2, "0"},
                    {"54 alone", Mega, example3, "0"},
                    {"12 and 54 apart", Mega, example4, "0"},
                    {"all even", Quina, example5, "5"},
                    {"evens split by odds", Quina, example6, "0"},
                    {"trinca repeat", Trinca, trincaRepeat, "0"},
                    {"24 between odds", Trinca, trincaDescending, "0"},
                    {"values play no part", 0, "24 30", "2"},
                    {"0 is even", 0, "00 02", "2"},
                    {"two runs", 0, "02 04 05 06 08 10", "3 2"},
                    {"single number", 0, "08", "0"},
                    {"empty text", 0, "", "0"},
                });
}

// Only parity matters, so repeats extend a run here, unlike in SequencePattern: 07 07 21 gives 3
// there being no even number between them. In 01 03 04 05 07 08 09 11 the evens 04 and 08 cut the
// odds into three runs of 2.
TEST(OddSequencePattern, GivesRunsOfOddNumbersSideBySide) {
    expectCases([](int16_t, const std::string& t) { return OddSequencePattern(t); },
                {
                    {"odds split by evens", Mega, example1, "0"},
                    {"four odds after 02", Mega, example2, "4"},
                    {"four odds before 54", Mega, example3, "4"},
                    {"13 21 31 45", Mega, example4, "4"},
                    {"no odd", Quina, example5, "0"},
                    {"odds apart", Quina, example6, "0"},
                    {"trinca repeat counts each", Trinca, trincaRepeat, "3"},
                    {"25 and 23 apart", Trinca, trincaDescending, "0"},
                    {"trinca repeat after an even", Trinca, "06 05 05", "2"},
                    {"values play no part", 0, "11 23", "2"},
                    {"three runs of two", 0, "01 03 04 05 07 08 09 11", "2 2 2"},
                    {"empty text", 0, "", "0"},
                });
}

// Each number is compared with the ones after it, never with itself, so 11 alone gives 0. For 12
// 21 21 the 12 matches both later numbers and the first 21 matches nothing, which makes 2. For 22
// 22 22 the matches are 2 + 1 + 0 = 3.
TEST(ReversedPairPattern, CountsLaterNumbersWithTheDigitsReversed) {
    expectCases([](int16_t, const std::string& t) { return ReversedPairPattern(t); },
                {
                    {"05 and 50", Mega, example1, "1"},
                    {"none", Mega, example2, "0"},
                    {"none in example 3", Mega, example3, "0"},
                    {"three pairs", Mega, example4, "3"},
                    {"none in evens", Quina, example5, "0"},
                    {"none in quina example", Quina, example6, "0"},
                    {"trinca repeat of 07 is no pair", Trinca, trincaRepeat, "0"},
                    {"trinca descending", Trinca, trincaDescending, "0"},
                    {"01 then 10", 0, "01 10", "1"},
                    {"10 then 01", 0, "10 01", "1"},
                    {"equal digits pair with a later repeat", Trinca, "11 11 05", "1"},
                    {"one number with two later matches", Trinca, "12 21 21", "2"},
                    {"three repeats pair each with each later", Trinca, "22 22 22", "3"},
                    {"equal digits alone", 0, "11", "0"},
                    {"empty text", 0, "", "0"},
                });
}

// A number ending in 1 to 5 looks for a later one that is 9, 7, 5, 3 or 1 higher: 71 looks for 80,
// 02 for 09, 05 for 06. With any other last digit it looks for its own value, so 07 07 and 10 20
// 10 each count 1 while 03 03 counts 0. Order matters: 06 05 gives 0, since the 05 has nothing
// after it.
TEST(MirrorPairPattern, CountsLeftCellsBeforeTheirFacingCells) {
    expectCases([](int16_t, const std::string& t) { return MirrorPairPattern(t); },
                {
                    {"05 faces 06", Mega, example1, "1"},
                    {"02 faces 09", Mega, example2, "1"},
                    {"54 faces 57", Mega, example3, "1"},
                    {"none", Mega, example4, "0"},
                    {"none in evens", Quina, example5, "0"},
                    {"71 faces 80", Quina, example6, "1"},
                    {"right-half repeat", Trinca, trincaRepeat, "1"},
                    {"descending", Trinca, trincaDescending, "0"},
                    {"left before right", 0, "05 06", "1"},
                    {"right before left", 0, "06 05", "0"},
                    {"each 05 with the later 06", Trinca, "05 05 06", "2"},
                    {"06 first", Trinca, "06 05 05", "0"},
                    {"each 03 with the later 08", Trinca, "03 03 08", "2"},
                    {"left-half repeat is no pair", Trinca, "03 03", "0"},
                    {"units 1 faces units 0", 0, "01 10", "1"},
                    {"units 0 is its own value", 0, "10 13 31", "0"},
                    {"10 with a later 10", 0, "10 20 10", "1"},
                    {"empty text", 0, "", "0"},
                });
}

// The gap is the later number minus the one before it, minus 1: 50 - 21 - 1 = 28. Steps down and
// repeats add nothing, so 21 07 07 gives 0, as do texts with fewer than two numbers.
TEST(LargestGapPattern, GivesMostNumbersBetweenNeighbours) {
    expectCases([](int16_t, const std::string& t) { return LargestGapPattern(t); },
                {
                    {"21 to 50", Mega, example1, "28"},
                    {"odd steps", Mega, example2, "1"},
                    {"09 to 49", Mega, example3, "39"},
                    {"31 to 45", Mega, example4, "13"},
                    {"steps of two", Quina, example5, "1"},
                    {"quina's 28 to 71", Quina, example6, "42"},
                    {"trinca repeat then 21", Trinca, trincaRepeat, "13"},
                    {"descending", Trinca, trincaDescending, "0"},
                    {"21 first", Trinca, "21 07 07", "0"},
                    {"two numbers", 0, "02 20", "17"},
                    {"one run", 0, "01 02 03 04 05 06", "0"},
                    {"beyond super's range", Super, "48 60", "11"},
                    {"single number", 0, "07", "0"},
                    {"empty text", 0, "", "0"},
                });
}

}  // namespace
}  // namespace patterns
