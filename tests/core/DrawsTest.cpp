/*
 * Checks which draw records count as valid for each game, first on records in memory and then
 * through a record file, whose scan must leave the invalid ones out.
 */
#include <gtest/gtest.h>

#include "TestFolder.h"
#include "core/Draws.h"

namespace {

TEST(Draws, RecordsWithANumberOutsideTheGameAreSkipped) {
    // Just the leading numbers the game draws are judged: the 99 in the seventh place passes for
    // game 2, which draws six. Repeats are accepted, as in 5, 5, 12. Game 5 does not exist, so
    // even ordinary numbers fail.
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
