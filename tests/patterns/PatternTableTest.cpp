// The pattern statistics table: counting the patterns of a study's lines, ordering them by count
// and the statistics lines with their shares.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Common.h"
#include "patterns/PatternTable.h"

namespace patterns {
namespace {

// Checks how patterns cut from study lines are counted in a table, sorted by count and written out
// as lines with a percentage. The table lives in the common state, so it outlasts a call: the
// fixture resets that state before each test, and a tabulation has to clear, count, sort and list
// in that order. Most cases go through tabulate; the later ones call the steps directly and read
// the table itself. Patterns are stored at a width of 30 characters, and blanks supplies the
// padding the expected lines need.
std::string blanks(int n) { return std::string(n, ' '); }

// One full tabulation of the lines' patterns, as a study runs it.
std::vector<std::string> tabulate(const std::vector<std::string>& lines, int capacity) {
    // Without this a second tabulation in the same test would add to the counts of the first.
    ClearPatternTable();
    for (const auto& line : lines) CountPattern(PatternOfLine(line), capacity);
    SortPatternTable(capacity);
    std::vector<std::string> stats;
    // The total is the number of lines, not of counted patterns, so lines dropped for lack of room
    // still lower the shares.
    ListPatternStats(capacity, static_cast<int>(lines.size()), stats);
    return stats;
}

// The draw number gets three zeros whatever its length, so 12 becomes "00012". That does no harm,
// because the pattern is taken from the first parenthesis onwards.
std::string studyLine(int draw, const std::string& pattern) {
    return "000" + std::to_string(draw) + " - 05 12 23 34 45 56   -   " + pattern;
}

class PatternTableTest : public ::testing::Test {
  protected:
    void SetUp() override { core::resetCommon(); }
};

// A line without a parenthesis gives the empty text, which CountPattern then counts nowhere.
TEST_F(PatternTableTest, PatternOfLineIsFromTheFirstParenthesisTrimmed) {
    EXPECT_EQ(PatternOfLine("0007 - 05 12 23 34 45 56   -   ( 3 2 1 )"), "( 3 2 1 )");
    EXPECT_EQ(PatternOfLine("0007 - 05 12 23 34 45 56   -   ( 3 2 1 )   "), "( 3 2 1 )");
    EXPECT_EQ(PatternOfLine("0007 - 05 12 23 34 45 56"), "");
}

// The second line ends in extra blanks and must still join the third, giving 2 of 3 lines. The
// share 66.66 is cut to 66.6, and "( 1 1 1 )" has 9 characters, so 21 blanks fill it to 30.
TEST_F(PatternTableTest, ListsTheMostFrequentFirstWithCountAndShare) {
    const auto stats = tabulate(
        {studyLine(1, "( 2 1 )"), studyLine(2, "( 1 1 1 )  "), studyLine(3, "( 1 1 1 )")}, 16);
    EXPECT_EQ(stats, (std::vector<std::string>{
                         "002 vezes  ( 66.6% )  -  ( 1 1 1 )" + blanks(21),
                         "001 vez      ( 33.3% )  -  ( 2 1 )" + blanks(23),
                     }));
}

// Ties depend on the swaps, so a stable sort would fail here. With A 1, B 1, C 2 the first place
// swaps with C, which sends A to the end: C, B, A. In the second case A first swaps with D to give
// D, B, C, A, then B swaps with A to give D, A, C, B.
TEST_F(PatternTableTest, EqualCountsComeInTheExchangeSortsOrder) {
    struct Case {
        const char* what;
        std::vector<std::string> patterns;  // in counting order
        std::vector<std::string> listed;    // the patterns of the lines, in list order
    };
    const std::vector<Case> cases = {
        {"A 1, B 1, C 2", {"( A )", "( B )", "( C )", "( C )"}, {"( C )", "( B )", "( A )"}},
        {"A 2, B 1, C 1, D 3",
         {"( A )", "( B )", "( C )", "( D )", "( A )", "( D )", "( D )"},
         {"( D )", "( A )", "( C )", "( B )"}},
        {"all equal stay in order", {"( A )", "( B )", "( C )"}, {"( A )", "( B )", "( C )"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines;
        for (size_t i = 0; i < c.patterns.size(); ++i) lines.push_back(studyLine(1, c.patterns[i]));
        // The pattern stands after the line's "-  ".
        std::vector<std::string> patternsListed;
        for (const auto& stat : tabulate(lines, 16)) {
            // Takes exactly the five characters of a pattern such as "( A )" and leaves the
            // padding out. Longer patterns in the cases would be cut.
            patternsListed.push_back(stat.substr(stat.find("-  ") + 3, 5));
        }
        EXPECT_EQ(patternsListed, c.listed) << c.what;
    }
}

// Nineteen lines meet 16 places. Both lines with "( 17 )" are dropped but stay in the total, so
// the shares are 2 of 19, cut to 10.5, and 1 of 19, cut to 5.26.
TEST_F(PatternTableTest, FullSectionDropsFurtherPatternsSilently) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 17; ++i) lines.push_back(studyLine(i, "( " + std::to_string(i) + " )"));
    lines.push_back(studyLine(18, "( 17 )"));  // the 17th pattern again: still no room
    lines.push_back(studyLine(19, "( 3 )"));   // a held pattern still counts
    const auto stats = tabulate(lines, 16);
    // Stops the test on a wrong size, since the lines below index up to 15.
    ASSERT_EQ(stats.size(), 16u);
    EXPECT_EQ(stats[0], "002 vezes  ( 10.5% )  -  ( 3 )" + blanks(25));
    EXPECT_EQ(stats[1], "001 vez      ( 5.26% )  -  ( 2 )" + blanks(25));
    EXPECT_EQ(stats[15], "001 vez      ( 5.26% )  -  ( 16 )" + blanks(24));
    for (const auto& stat : stats) EXPECT_EQ(stat.find("( 17 )"), std::string::npos) << stat;
}

// A capacity of 500 must not lead past the table's end: of 105 different patterns the first 101
// are held. All counts are equal, so the order stays, and 1 of 105 gives .952.
TEST_F(PatternTableTest, CapacityBeyondTheTableUsesItsHundredAndOneEntries) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 105; ++i) lines.push_back(studyLine(i, "( " + std::to_string(i) + " )"));
    const auto stats = tabulate(lines, 500);
    ASSERT_EQ(stats.size(), 101u);
    EXPECT_EQ(stats[100], "001 vez      ( .952% )  -  ( 101 )" + blanks(23));
}

// The two runs use different patterns, so anything left from the first would show as an extra
// line.
TEST_F(PatternTableTest, EachTabulationStartsFromAClearTable) {
    tabulate({studyLine(1, "( 4 2 )"), studyLine(2, "( 4 2 )")}, 20);
    const auto stats = tabulate({studyLine(3, "( 3 3 )")}, 20);
    EXPECT_EQ(stats, (std::vector<std::string>{"001 vez      ( 100% )  -  ( 3 3 )" + blanks(23)}));
}

TEST_F(PatternTableTest, EmptyListGivesNoLines) { EXPECT_TRUE(tabulate({}, 16).empty()); }

TEST_F(PatternTableTest, StatLinesOfTheWorkedExamples) {
    ClearPatternTable();
    for (int i = 0; i < 5; ++i) CountPattern("( 3 2 1 )", 16);
    CountPattern("( 2 2 1 1 )", 16);
    SortPatternTable(16);
    // A reference to the shared table, not a copy.
    const auto& table = core::common().PatternTable;
    EXPECT_EQ(table[0].PatternText, "( 3 2 1 )" + blanks(21));
    EXPECT_EQ(PatternStatLine(table[0], 120), "005 vezes  ( 4.16% )  -  ( 3 2 1 )" + blanks(21));
    EXPECT_EQ(PatternStatLine(table[1], 120),
              "001 vez      ( .833% )  -  ( 2 2 1 1 )" + blanks(19));

    // The count is padded to three digits but not cut to them, so 1000 keeps all four.
    core::PatternEntry many{1000, "( 0 )" + blanks(25)};
    EXPECT_EQ(PatternStatLine(many, 1000), "1000 vezes  ( 100% )  -  ( 0 )" + blanks(25));
}

// The share is the percentage cut to four characters, point included: 3 of 7 is 42.857 and gives
// "42.8". Below 1 there is no zero before the point, as in ".833", and whole values have at least
// two digits, as in "05". A total of 0 gives "00" instead of a division.
TEST_F(PatternTableTest, ShareTextIsCutNotRounded) {
    struct Case {
        int occurrences, total;
        const char* share;
    };
    const std::vector<Case> cases = {
        {1, 2, "50"},
        {1, 20, "05"},
        {1, 8, "12.5"},
        {1, 3, "33.3"},
        {2, 3, "66.6"},
        {5, 120, "4.16"},
        {1, 1, "100"},
        {1, 200, ".5"},
        {1, 120, ".833"},
        {1, 300, ".333"},
        {3, 7, "42.8"},
        {1, 30000, ".003"},
        {0, 10, "00"},
        {1, 0, "00"},
        // 11 / 20 * 100 is a hair above 55; a shortest-form writer would give 55.00000000000001.
        {11, 20, "55"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShareText(c.occurrences, c.total), c.share) << c.occurrences << " of " << c.total;
    }
}

TEST_F(PatternTableTest, StoredPatternsMatchAfterTrimming) {
    ClearPatternTable();
    CountPattern("( 3 3 )", 16);
    CountPattern("  ( 3 3 )   ", 16);
    CountPattern(PatternOfLine("0001 - 01 02 03 04 05 06   -   ( 3 3 ) "), 16);
    // A pattern longer than the stored width is kept by its first 30 characters, in one entry.
    const std::string longPattern = "( 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 )";
    CountPattern(longPattern, 16);
    // Must find the entry made by the line before, although that entry holds only 30 of the
    // pattern's 35 characters.
    CountPattern(longPattern, 16);
    CountPattern("", 16);  // counts nowhere
    const auto& table = core::common().PatternTable;
    EXPECT_EQ(table[0].Occurrences, 3);
    EXPECT_EQ(table[1].Occurrences, 2);
    EXPECT_EQ(table[1].PatternText, "( 1 1 1 1 1 1 1 1 1 1 1 1 1 1 ");
    // The third place is still unused, so the empty pattern took none.
    EXPECT_EQ(table[2].Occurrences, 0);
}

// Three counts more than fit are made; the value has to stay at 32767 and not wrap round to a
// negative number.
TEST_F(PatternTableTest, CountStopsAtTheLargest16BitValue) {
    ClearPatternTable();
    for (int i = 0; i < 32770; ++i) CountPattern("( 2 )", 16);
    EXPECT_EQ(core::common().PatternTable[0].Occurrences, 32767);
}

}  // namespace
}  // namespace patterns
