// The shipped draw files, read through the program's record files: every record is a valid draw
// of its game, and the draws run 1, 2, 3 ... as the draw entry would have appended them.
#include <set>

#include "core/Draws.h"
#include "core/GameTable.h"
#include "tests/data/ShippedData.h"

namespace datatest {
namespace {

struct DrawFileCase {
    int game;
    long fewest;  // a realistic history: thousands of Mega Sena and Quina draws, hundreds else
};

void PrintTo(const DrawFileCase& c, std::ostream* os) { *os << core::game(c.game).name; }

class DrawFiles : public ShippedFiles, public ::testing::WithParamInterface<DrawFileCase> {};

TEST_P(DrawFiles, HoldOnlyValidDrawsNumberedInOrder) {
    const core::GameInfo& g = core::game(GetParam().game);
    core::RecordFile& file = files.record(g.drawFile);
    EXPECT_EQ(fs::file_size(folder / file.path()) % core::DrawRecord::Size, 0u);
    ASSERT_GE(file.count(), GetParam().fewest);
    ASSERT_LE(file.count(), 9999);
    for (long n = 1; n <= file.count(); ++n) {
        SCOPED_TRACE(g.name + " record " + std::to_string(n));
        core::DrawRecord d;
        ASSERT_TRUE(file.readRecord(n, d));
        EXPECT_EQ(d.DrawNumber, n);
        EXPECT_TRUE(core::validDraw(d, g.code));
        for (int k = g.perDraw; k < 7; ++k) EXPECT_EQ(d.Numbers[k], 0) << "unused element " << k;
        if (g.code != core::Trinca) {
            for (int k = 1; k < g.perDraw; ++k) EXPECT_LT(d.Numbers[k - 1], d.Numbers[k]);
        }
    }
    // Every scan of the program visits them all.
    EXPECT_EQ(core::readValidDraws(file, g.code).size(), static_cast<size_t>(file.count()));
}

INSTANTIATE_TEST_SUITE_P(Games, DrawFiles,
                         ::testing::Values(DrawFileCase{core::MegaSena, 1000},
                                           DrawFileCase{core::SuperSena, 100},
                                           DrawFileCase{core::Quina, 1000},
                                           DrawFileCase{core::Trinca, 100}),
                         [](const auto& info) {
                             std::string name = core::game(info.param.game).name;
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(ShippedFiles, TrincaDrawsRepeatNumbersSometimesAsTheGameAllows) {
    int withRepeat = 0;
    for (const core::DrawRecord& d : core::readValidDraws(files.record(61), core::Trinca)) {
        const std::set<int> distinct(d.Numbers.begin(), d.Numbers.begin() + 3);
        if (distinct.size() < 3) ++withRepeat;
    }
    EXPECT_GT(withRepeat, 0);
}

}  // namespace
}  // namespace datatest
