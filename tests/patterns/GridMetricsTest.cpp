// The grid-shape metrics: rows, columns, frame, quadrants, corners and the two diagonals.
#include <array>
#include <set>

#include "patterns/Metrics.h"
#include "tests/patterns/MetricCases.h"

namespace patterns {
namespace {

using testing::expectCases;
using testing::MetricCase;
using testing::twoDigits;

// Checks metrics that place numbers on a betting grid of ten columns. Rows, columns and quadrants
// give group sizes, largest first, with empty groups left out; the frame gives on and off counts;
// corners and diagonals give a single count. Every test runs a table through expectCases, which
// resets the common state before each row. Frame, quadrants and corners depend on the game,
// because the grids end at different numbers. For frame and quadrants, range and joined build the
// expected cells as sets, and a sweep compares them with the metric for every game and every
// number from 0 to 99.
constexpr int16_t Mega = 1, Super = 2, Quina = 3, Trinca = 4;

// Both ends are included, so range(41, 48) holds eight numbers. A first above last gives an empty
// set.
std::set<int> range(int first, int last) {
    std::set<int> s;
    for (int n = first; n <= last; ++n) s.insert(n);
    return s;
}

// Builds the union of the parts. A number present in two parts is held once, so overlapping parts
// do no harm to the lookups made with count.
std::set<int> joined(std::initializer_list<std::set<int>> parts) {
    std::set<int> s;
    for (const auto& p : parts) s.insert(p.begin(), p.end());
    return s;
}

// A row runs from a number ending in 1 to the next multiple of ten, so 10 shares a row with 01 and
// not with 13. For "01 10 13 22 27 42" the rows hold 2, 1, 2 and 1 numbers, listed as "2 2 1 1".
// Eight rows exist whatever the game; 0 and numbers from 81 up are dropped, and a text with only
// such numbers gives the empty text.
TEST(RowPattern, GroupsByRowLargestFirst) {
    expectCases([](int16_t, const std::string& t) { return RowPattern(t); },
                {
                    {"one per row", Mega, "05 12 23 34 45 56", "1 1 1 1 1 1"},
                    {"mega example with 10", Mega, "01 10 13 22 27 42", "2 2 1 1"},
                    {"super's short last row", Super, "02 11 18 24 39 48", "2 1 1 1 1"},
                    {"quina's eighth row", Quina, "10 19 28 71 80", "2 1 1 1"},
                    {"trinca repeat and third row", Trinca, "07 07 21", "2 1"},
                    {"order plays no part", Trinca, "21 07 07", "2 1"},
                    {"all in one row", Mega, "01 02 03 05 07 09", "6"},
                    {"quina's last row 71-80", Quina, "71 72 80", "3"},
                    {"beyond super's range still has a row", Super, "50 41", "2"},
                    {"0 and 81 belong to no row", 0, "00 81 99", ""},
                    {"single number", Mega, "33", "1"},
                    {"empty text", 0, "", ""},
                });
}

// The units digit alone picks the column, with 0 standing for the tenth. In "01 10 13 22 27 42"
// only 22 and 42 share one, which gives "2 1 1 1 1". Unlike in the row metric, 00 does count here.
// "123 02" is read as 12 and 02, both in column 2; the last digits 3 and 2 would give "1 1".
TEST(ColumnPattern, GroupsByUnitsDigitLargestFirst) {
    expectCases([](int16_t, const std::string& t) { return ColumnPattern(t); },
                {
                    {"mega example", Mega, "05 12 23 34 45 56", "2 1 1 1 1"},
                    {"mega example with 10", Mega, "01 10 13 22 27 42", "2 1 1 1 1"},
                    {"super example", Super, "02 11 18 24 39 48", "2 1 1 1 1"},
                    {"quina units 0 twice", Quina, "10 19 28 71 80", "2 1 1 1"},
                    {"trinca repeat", Trinca, "07 07 21", "2 1"},
                    {"one per column", Mega, "01 02 03 05 07 09", "1 1 1 1 1 1"},
                    {"all in column 1", Mega, "01 11 21 31 41 51", "6"},
                    {"0 is in the tenth column", 0, "00 10 50", "3"},
                    {"three digits read by the first two", 0, "123 02", "2"},
                    {"single number", Mega, "33", "1"},
                    {"empty text", 0, "", ""},
                });
}

// The first count is the numbers on the border, the second all the others, including those outside
// the grid. In the first case only 05, in the top row, and 56, in the bottom row, are on the
// border, hence "2 4". The bottom row moves with the game, so 55 is on Mega's frame but inside
// Quina's.
TEST(FramePattern, CountsTheBorderOfEachGamesGrid) {
    expectCases([](int16_t g, const std::string& t) { return FramePattern(g, t); },
                {
                    {"mega example", Mega, "05 12 23 34 45 56", "2 4"},
                    {"mega example with 10", Mega, "01 10 13 22 27 42", "2 4"},
                    {"super's last row 41-48", Super, "02 11 18 24 39 48", "3 3"},
                    {"quina's last row 71-80", Quina, "10 19 28 71 80", "3 2"},
                    {"trinca repeat and third row", Trinca, "07 07 21", "3 0"},
                    {"order plays no part", Trinca, "21 07 07", "3 0"},
                    {"55 is mega's last row", Mega, "55", "1 0"},
                    {"55 is inside quina's grid", Quina, "55", "0 1"},
                    {"beyond super's range is off", Super, "50 49", "0 2"},
                    {"0 is off", Mega, "00", "0 1"},
                    {"single number", Mega, "33", "0 1"},
                    {"empty text", Mega, "", "0 0"},
                    {"unknown game has no frame", 0, "01 10 60", "0 3"},
                });

    // The frame of each game, number by number from 0 to 99.
    const std::array<std::set<int>, 4> frames = {
        joined({range(1, 10), range(51, 60), {11, 21, 31, 41}, {20, 30, 40, 50}}),
        joined({range(1, 10), range(41, 48), {11, 21, 31}, {20, 30, 40}}),
        joined({range(1, 10), range(71, 80), {11, 21, 31, 41, 51, 61}, {20, 30, 40, 50, 60, 70}}),
        joined({range(1, 10), range(21, 25), {11}, {20}}),
    };
    // The games are numbered from 1 and the sets from 0, hence g - 1. The order of the sets must
    // stay Mega, Super, Quina, Trinca.
    for (int16_t g = 1; g <= 4; ++g) {
        for (int n = 0; n <= 99; ++n) {
            EXPECT_EQ(FramePattern(g, twoDigits(n)), frames[g - 1].count(n) ? "1 0" : "0 1")
                << "game " << g << ", number " << n;
        }
    }
}

// The result shows block sizes but not which block they belong to. "05 12 23 34 45 56" in Mega has
// 05, 12 and 23 top left, 34 and 45 bottom left and 56 bottom right, so it gives "3 2 1". The cut
// between top and bottom depends on the game: 12 and 01 share a block in Mega, but in Trinca the
// top blocks end after the first row.
TEST(QuadrantPattern, GroupsByTheFourBlocksOfEachGame) {
    expectCases([](int16_t g, const std::string& t) { return QuadrantPattern(g, t); },
                {
                    {"mega example", Mega, "05 12 23 34 45 56", "3 2 1"},
                    {"mega example with 10", Mega, "01 10 13 22 27 42", "3 2 1"},
                    {"super example", Super, "02 11 18 24 39 48", "3 2 1"},
                    {"quina cut after row 4", Quina, "10 19 28 71 80", "3 1 1"},
                    {"trinca cut after row 1", Trinca, "07 07 21", "2 1"},
                    {"two blocks", Mega, "01 02 03 05 07 09", "4 2"},
                    {"number and reference, same block", Mega, "13 01", "2"},
                    {"number and reference, other block", Mega, "36 01", "1 1"},
                    {"12 is bottom left in trinca", Trinca, "12 01", "1 1"},
                    {"12 is top left in mega", Mega, "12 01", "2"},
                    {"quina rows 4 and 5", Quina, "40 41", "1 1"},
                    {"beyond super's range is in none", Super, "48 49 50", "1"},
                    {"0 is in none", Mega, "00", ""},
                    {"empty text", Mega, "", ""},
                    {"unknown game", 0, "01 10", ""},
                });

    // Each game's blocks: top left, top right, bottom left, bottom right. A number of a block
    // paired with that block's first number gives "2", and a number in no block alone gives "".
    const std::array<std::array<std::set<int>, 4>, 4> blocks = {{
        {joined({range(1, 5), range(11, 15), range(21, 25)}),
         joined({range(6, 10), range(16, 20), range(26, 30)}),
         joined({range(31, 35), range(41, 45), range(51, 55)}),
         joined({range(36, 40), range(46, 50), range(56, 60)})},
        {joined({range(1, 5), range(11, 15), range(21, 25)}),
         joined({range(6, 10), range(16, 20), range(26, 30)}),
         joined({range(31, 35), range(41, 45)}), joined({range(36, 40), range(46, 48)})},
        {joined({range(1, 5), range(11, 15), range(21, 25), range(31, 35)}),
         joined({range(6, 10), range(16, 20), range(26, 30), range(36, 40)}),
         joined({range(41, 45), range(51, 55), range(61, 65), range(71, 75)}),
         joined({range(46, 50), range(56, 60), range(66, 70), range(76, 80)})},
        {range(1, 5), range(6, 10), joined({range(11, 15), range(21, 25)}), range(16, 20)},
    }};
    // A number alone gives "1" in whichever block it lies, so single numbers cannot show a wrong
    // block. The pair with a known member can: in Mega, 47 with 36 must give "2", while a 47 put
    // in another block would give "1 1".
    for (int16_t g = 1; g <= 4; ++g) {
        for (int n = 0; n <= 99; ++n) {
            // Stays empty for numbers that no block holds, such as 0 in any game or 49 in Super.
            std::string expected = "";
            for (const auto& block : blocks[g - 1]) {
                // The blocks of a game do not overlap, so at most one of them matches a number.
                if (block.count(n)) {
                    expected = "1";
                    // The set is ordered, so begin() is the block's smallest number. When n is
                    // that number itself the text repeats it, as in "36 36", and the repeat still
                    // has to count twice.
                    EXPECT_EQ(QuadrantPattern(g, twoDigits(n) + " " + twoDigits(*block.begin())),
                              "2")
                        << "game " << g << ", number " << n;
                }
            }
            // Stands after the block loop so that numbers without a block are checked too.
            EXPECT_EQ(QuadrantPattern(g, twoDigits(n)), expected)
                << "game " << g << ", number " << n;
        }
    }
}

// The corners are 1, 10 and the two ends of the last row: 51 and 60 in Mega, 41 and 48 in Super,
// 71 and 80 in Quina, 21 and 25 in Trinca. Hence "41 48" gives "2" in Super and "0" in Mega. An
// unknown game gives the empty text, which differs from the "0" of a known game without a hit.
TEST(CornerPattern, CountsTheFourCornersOfEachGame) {
    expectCases([](int16_t g, const std::string& t) { return CornerPattern(g, t); },
                {
                    {"mega example", Mega, "05 12 23 34 45 56", "0"},
                    {"mega example with 10", Mega, "01 10 13 22 27 42", "2"},
                    {"super's 48 closes its short row", Super, "02 11 18 24 39 48", "1"},
                    {"quina example", Quina, "10 19 28 71 80", "3"},
                    {"trinca's 21 opens its third row", Trinca, "07 07 21", "1"},
                    {"41 and 48 in super", Super, "41 48", "2"},
                    {"41 and 48 in mega", Mega, "41 48", "0"},
                    {"mega's last row", Mega, "51 60 50", "2"},
                    {"trinca's corners", Trinca, "01 10 21 25 20", "4"},
                    {"repeat counts twice", Trinca, "25 25", "2"},
                    {"beyond super's range", Super, "50 60", "0"},
                    {"empty text", Mega, "", "0"},
                    {"unknown game gives the empty text", 0, "01 10", ""},
                    {"unknown game above 4", 5, "01 10", ""},
                });
}

// A number counts when its units digit is its tens digit plus one: 12, 23, 34, 45 and 56 do, 05
// does not. No game limits it, so 89 counts as well. The digit 0 is not taken as ten here, which
// keeps 90 out although its tens digit is 9.
TEST(MainDiagonalPattern, CountsUnitsOneMoreThanTens) {
    expectCases([](int16_t, const std::string& t) { return MainDiagonalPattern(t); },
                {
                    {"mega example", Mega, "05 12 23 34 45 56", "5"},
                    {"mega example with 10", Mega, "01 10 13 22 27 42", "1"},
                    {"super example", Super, "02 11 18 24 39 48", "0"},
                    {"quina example", Quina, "10 19 28 71 80", "0"},
                    {"trinca example", Trinca, "07 07 21", "0"},
                    {"the top left cell", 0, "01", "1"},
                    {"quina's lower cells and 89", Quina, "67 78 89", "3"},
                    {"0 is not on it", 0, "00 90", "0"},
                    {"empty text", 0, "", "0"},
                });
}

// A number counts when its two digits add up to ten, as in 19, 28 or 55, and 10 counts as the top
// right cell although its digits add up to 1. "10 19 28 71 80" therefore gives "3". Numbers above
// 80 follow the same digit rule, so 82 and 91 count.
TEST(SecondDiagonalPattern, CountsTenAndDigitsAddingUpToTen) {
    expectCases([](int16_t, const std::string& t) { return SecondDiagonalPattern(t); },
                {
                    {"mega example", Mega, "05 12 23 34 45 56", "0"},
                    {"mega example with 10", Mega, "01 10 13 22 27 42", "1"},
                    {"super example", Super, "02 11 18 24 39 48", "0"},
                    {"quina example", Quina, "10 19 28 71 80", "3"},
                    {"trinca example", Trinca, "07 07 21", "0"},
                    {"the top right cell", 0, "10", "1"},
                    {"middle cells", 0, "37 46 55", "3"},
                    {"quina's lower cells and above 80", Quina, "64 73 82 91", "4"},
                    {"0 and 20 are not on it", 0, "00 20", "0"},
                    {"empty text", 0, "", "0"},
                });
}

}  // namespace
}  // namespace patterns
