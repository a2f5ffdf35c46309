/*
 * Checks that a reset clears shared state of several kinds: plain numbers, arrays, records, text
 * and a growing table.
 */
#include <gtest/gtest.h>

#include "core/Common.h"

namespace {

TEST(Common, StartsAtZeroAndResetPutsTheStartValuesBack) {
    // Values left by an earlier test in the same process must not count.
    core::resetCommon();
    core::Common& c = core::common();
    EXPECT_EQ(c.CurrentGame, 0);
    EXPECT_EQ(c.StudyBuffer, core::StudyRecord{});
    c.StudyBuffer.Divisions[3][7] = 9;
    c.CurrentGame = 3;
    c.NumberFrequency[79] = 12;
    c.PatternTable[100] = {4, "( 3 2 1 )"};
    c.DetailTable.assign(600, std::vector<std::string>(25, "x"));
    c.SlipPage[8] = "01 02";
    // The reference c stays in use afterwards, so the reset must work in place.
    core::resetCommon();
    EXPECT_EQ(c.CurrentGame, 0);
    EXPECT_EQ(c.NumberFrequency[79], 0);
    EXPECT_EQ(c.PatternTable[100], core::PatternEntry{});
    EXPECT_TRUE(c.DetailTable.empty());
    EXPECT_EQ(c.SlipPage[8], "");
    EXPECT_EQ(c.StudyBuffer.Divisions[3][7], 0);
}

}  // namespace
