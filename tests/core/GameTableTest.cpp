/*
 * Checks the fixed data of the four games, looked up by code or by index, and the arithmetic that
 * places a number on a slip ten columns wide.
 */
#include <gtest/gtest.h>

#include "core/GameTable.h"

namespace {

TEST(GameTable, HoldsTheFourGames) {
    const struct {
        int code;
        const char* name;
        int highest, perDraw, drawFile, detailFile, slipRows;
    } cases[] = {{1, "Mega Sena", 60, 6, 1, 51, 6},
                 {2, "Super Sena", 48, 6, 2, 52, 5},
                 {3, "Quina", 80, 5, 3, 53, 8},
                 {4, "Trinca", 25, 3, 61, 54, 3}};
    for (const auto& c : cases) {
        const core::GameInfo& g = core::game(c.code);
        EXPECT_EQ(g.code, c.code);
        EXPECT_EQ(g.name, c.name);
        EXPECT_EQ(g.highest, c.highest);
        EXPECT_EQ(g.perDraw, c.perDraw);
        EXPECT_EQ(g.drawFile, c.drawFile);
        EXPECT_EQ(g.detailFile, c.detailFile);
        EXPECT_EQ(g.slipRows, c.slipRows);
        // Codes start at 1 and indexes at 0. Comparing addresses shows that both lookups return
        // the same table entry, not equal copies.
        EXPECT_EQ(&core::gameByIndex(c.code - 1), &g);
        // The last row of the grid holds the highest number.
        EXPECT_EQ(core::slipRow(g.highest), g.slipRows);
    }
    EXPECT_THROW(core::game(0), std::out_of_range);
    EXPECT_THROW(core::game(5), std::out_of_range);
    EXPECT_THROW(core::gameByIndex(4), std::out_of_range);
}

TEST(GameTable, SlipGridIsTenNumbersWide) {
    const struct {
        // Rows and columns both count from 1, so a multiple of ten closes its row: 20 sits at row
        // 2, column 10, and 21 would start row 3.
        int n, row, column;
    } cases[] = {{1, 1, 1},  {9, 1, 9},  {10, 1, 10}, {11, 2, 1},  {20, 2, 10},
                 {41, 5, 1}, {48, 5, 8}, {25, 3, 5},  {60, 6, 10}, {80, 8, 10}};
    for (const auto& c : cases) {
        EXPECT_EQ(core::slipRow(c.n), c.row) << c.n;
        EXPECT_EQ(core::slipColumn(c.n), c.column) << c.n;
    }
}

}  // namespace
