/*
 * Checks which draw records count as valid for each game, and that both reading a whole file and
 * searching back for its last draw pass over the others. The records are written to real files in
 * a test folder and read back.
 */
#include <gtest/gtest.h>

#include "TestFolder.h"
#include "core/Draws.h"

namespace {

TEST(Draws, RecordsWithANumberOutsideTheGameAreSkipped) {
    // Only the places a game uses are checked: game 2 uses six, so the 99 in the seventh does no
    // harm. Game 4 allows 5 twice but not 26, and game 5 is refused whatever the numbers.
    const struct {
        int game;
        std::array<uint8_t, 7> numbers;
        bool valid;
    } cases[] = {
        {1, {1, 2, 3, 4, 5, 60, 0}, true},   {1, {1, 2, 3, 4, 5, 61, 0}, false},
        {1, {0, 2, 3, 4, 5, 6, 0}, false},   {2, {1, 2, 3, 4, 5, 48, 99}, true},
        {2, {1, 2, 3, 4, 5, 49, 0}, false},  {3, {1, 2, 3, 4, 80, 0, 0}, true},
        {3, {1, 2, 3, 4, 81, 0, 0}, false},  {4, {5, 5, 12, 0, 0, 0, 0}, true},
        {4, {5, 26, 12, 0, 0, 0, 0}, false}, {5, {1, 2, 3, 4, 5, 6, 0}, false},
    };
    for (const auto& c : cases) {
        core::DrawRecord d;
        d.Numbers = c.numbers;
        EXPECT_EQ(core::validDraw(d, c.game), c.valid)
            << "game " << c.game << " " << int(c.numbers[0]);
    }

    coretest::TestFolder folder;
    core::RecordFile f(core::realFileSystem(), folder.file("trinca.dat"), 9);
    ASSERT_TRUE(f.open());
    for (const auto& c : cases) {
        if (c.game != 4) continue;
        core::DrawRecord d;
        d.DrawNumber = c.valid ? 1 : 2;
        d.Numbers = c.numbers;
        f.appendRecord(d);
    }
    const auto good = core::readValidDraws(f, 4);
    ASSERT_EQ(good.size(), 1u);
    EXPECT_EQ(core::drawNumbers(good[0], 4), (std::vector<int>{5, 5, 12}));
}

}  // namespace

namespace {

// The draw entry's last draw: the last record the listing shows, whatever follows it.
TEST(Draws, TheLastValidDrawIsFoundBackFromTheEnd) {
    coretest::TestFolder folder;
    core::RecordFile f(core::realFileSystem(), folder.file("msena.dat"), 9);
    ASSERT_TRUE(f.open());
    core::DrawRecord last;
    EXPECT_EQ(core::lastValidDraw(f, 1, last), 0);  // an empty file has none
    core::DrawRecord d;
    d.DrawNumber = 7;
    d.Numbers = {1, 2, 3, 4, 5, 6, 0};
    f.appendRecord(d);
    d.DrawNumber = -7222;
    d.Numbers = {68, 187, 49, 18, 69, 253, 0};
    f.appendRecord(d);
    f.appendRecord(d);
    // Both records at the end hold 68 and are passed over, which leaves record 1. Positions count
    // from 1, so 0 can mean that there is none.
    EXPECT_EQ(core::lastValidDraw(f, 1, last), 1);
    EXPECT_EQ(last.DrawNumber, 7);
    EXPECT_EQ(core::lastValidDraw(f, 2, last), 1);  // 1 to 6 are Super Sena numbers too
    d.Numbers = {61, 2, 3, 4, 5, 6, 0};
    // Record 1 is overwritten with a 61, one over the limit of game 1, so no valid draw is left.
    ASSERT_TRUE(f.write(1, d.encode()));
    EXPECT_EQ(core::lastValidDraw(f, 1, last), 0);
}

}  // namespace
