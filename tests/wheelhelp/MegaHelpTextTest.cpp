// The prize tables of the Mega Sena and Super Sena wheel help: the brute-force count over
// every draw against the closed rule of the sena guarantee, a one-card wheel, and the rows the
// text gives for a small table.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/FileSystem.h"
#include "core/RecordFile.h"
#include "core/Records.h"
#include "tools/wheelhelp/MegaHelpText.h"

namespace {

using wheelhelp::PrizeRow;

// Lists each six-number subset of 1..n once, in ascending order, because every loop starts one
// above the number before it. For n = 7 that is 7 cards, for n = 9 it is 84; below 6 the list is
// empty.
std::vector<std::vector<int>> everySixOf(int n) {
    std::vector<std::vector<int>> cards;
    std::vector<int> c(6);
    for (c[0] = 1; c[0] <= n; ++c[0])
        for (c[1] = c[0] + 1; c[1] <= n; ++c[1])
            for (c[2] = c[1] + 1; c[2] <= n; ++c[2])
                for (c[3] = c[2] + 1; c[3] <= n; ++c[3])
                    for (c[4] = c[3] + 1; c[4] <= n; ++c[4])
                        for (c[5] = c[4] + 1; c[5] <= n; ++c[5]) cards.push_back(c);
    return cards;
}

TEST(MegaHelpPrizes, SenaRuleGivesTheFiguresOfNineteenPicks) {
    // The first index of prizes is the hits minus 3, the second the numbers matched on a card
    // minus 3. With 3 hits, a terno card adds three of the 16 picks not drawn: C(16,3) = 560. With
    // 6 hits there are C(6,3) * C(13,3) = 20 * 286 = 5720 ternos.
    const PrizeRow row = wheelhelp::senaRow(19);
    EXPECT_EQ(row.cards, 27132);
    EXPECT_EQ(row.prizes[0][0].least, 560);   // 3 hits: ternos
    EXPECT_EQ(row.prizes[3][0].least, 5720);  // 6 hits: ternos
    EXPECT_EQ(row.prizes[3][1].least, 1170);  // quadras
    EXPECT_EQ(row.prizes[3][2].least, 78);    // quinas
    EXPECT_EQ(row.prizes[3][3].least, 1);     // the sena
    EXPECT_EQ(wheelhelp::senaRow(7).cards, 7);
}

TEST(MegaHelpPrizes, EveryDrawCountedAgreesWithTheSenaRule) {
    for (int n : {7, 9, 11}) {
        const PrizeRow counted = wheelhelp::prizeRow(everySixOf(n), n);
        const PrizeRow rule = wheelhelp::senaRow(n);
        EXPECT_EQ(counted.cards, rule.cards);
        for (int h = 0; h < 4; ++h)
            for (size_t j = 0; j < rule.prizes[h].size(); ++j) {
                EXPECT_EQ(counted.prizes[h][j].least, rule.prizes[h][j].least) << n << h << j;
                // With every possible card played, no draw is better than another, so the counted
                // most must also equal the rule's least.
                EXPECT_EQ(counted.prizes[h][j].most, rule.prizes[h][j].least) << n << h << j;
            }
    }
}

TEST(MegaHelpPrizes, OneCardWinsAtMostOnePrizeAndSometimesNone) {
    const PrizeRow row = wheelhelp::prizeRow({{1, 2, 3, 4, 5, 6}}, 7);
    // 6 of the 7 picks drawn: the card itself (a sena) or five of it (a quina).
    EXPECT_EQ(row.prizes[3][3].least, 0);
    EXPECT_EQ(row.prizes[3][3].most, 1);
    // A card counts only for its highest prize: the draw that gives the sena gives no quina, so
    // the least is 0 here too.
    EXPECT_EQ(row.prizes[3][2].least, 0);
    EXPECT_EQ(row.prizes[3][2].most, 1);
    // The card lacks just one of the 7 picks, so any six drawn share at least five numbers with
    // it.
    EXPECT_EQ(row.prizes[3][1].most, 0);
    // 3 drawn: the 7th pick and two of the card give no terno.
    EXPECT_EQ(row.prizes[0][0].least, 0);
    EXPECT_EQ(row.prizes[0][0].most, 1);
}

TEST(MegaHelpText, RowsGiveTheCardsOfTheTableAndGroupThousands) {
    const auto folder = std::filesystem::absolute("scratch-help");
    std::filesystem::create_directories(folder);
    {
        // The enclosing block closes the stream, and so flushes it, before the table is opened for
        // reading. Binary mode matters because the position 10 is also the newline byte, which a
        // text stream may expand to two bytes on Windows.
        std::ofstream out(folder / "bolmega.dat", std::ios::binary);
        // The first number is the wheel code: 100 plus the picks for the quadra wheels, 200 plus
        // the picks for the quina wheels. So 7 picks get two cards and 10 picks get one.
        const std::vector<std::vector<int>> rows = {
            {107, 1, 2, 3, 4, 5, 6}, {107, 2, 3, 4, 5, 6, 7}, {210, 1, 2, 3, 4, 5, 10}};
        for (const auto& r : rows) {
            core::MegaWheelRecord rec;
            rec.WheelCode = uint8_t(r[0]);
            for (int k = 0; k < 6; ++k) rec.Positions[k] = uint8_t(r[k + 1]);
            for (uint8_t b : rec.encode()) out.put(char(b));
        }
    }
    core::RecordFile table(core::realFileSystem(), (folder / "bolmega.dat").string(), 8);
    ASSERT_TRUE(table.open());
    const std::string text = wheelhelp::megaHelpText(table);
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    EXPECT_EQ(lines[0], "ZELVORA - O SEU SOFTWARE LOTÉRICO FOR WINDOWS");
    EXPECT_EQ(lines[1], "COMBINAÇÕES PARA A MEGA SENA - TABELA DE PREMIAÇÕES");
    std::vector<std::string> rows, heads;
    for (const std::string& line : lines) {
        // Searching backwards from position 0 can match only at the start of the line, which makes
        // this a prefix test.
        if (line.rfind("$$ PREMIACOES $$", 0) == 0) heads.push_back(line);
        // A table row starts with a space and two digits; the size test comes first so that the
        // indexing stays in range.
        if (line.size() > 3 && line[0] == ' ' && std::isdigit(line[1]) && std::isdigit(line[2]))
            rows.push_back(line);
    }
    EXPECT_EQ(heads,
              (std::vector<std::string>{"$$ PREMIACOES $$ ** QUADRA FECHADA SE FEITOS 4 PONTOS **",
                                        "$$ PREMIACOES $$ ** QUINA FECHADA SE FEITOS 5 PONTOS **",
                                        "$$ PREMIACOES $$ ** SENA FECHADA SE FEITOS 6 PONTOS **"}));
    // The quadra and quina tables run from 7 to 25 picks, 19 rows each, and the sena table from 7
    // to 19, 13 rows. Pick counts without records still get their row.
    ASSERT_EQ(rows.size(), 19u + 19u + 13u);
    EXPECT_EQ(rows[0].substr(0, 17), " 07          2  |");
    // Skips the 19 quadra rows; the fourth quina row is 7 + 3 = 10 picks, the single card of code
    // 210.
    EXPECT_EQ(rows[19 + 3].substr(0, 17), " 10          1  |");
    // The last sena row, for 19 picks. Its count cannot come from the three records written above,
    // which hold no such wheel.
    EXPECT_EQ(rows[19 + 19 + 12].substr(0, 17), " 19     27.132  |");
    EXPECT_EQ(wheelhelp::groupedDigits(1234567), "1.234.567");
    EXPECT_EQ(wheelhelp::groupedDigits(980), "980");
}

// The shipped help text gives, for the quadra-if-4 and quina-if-5 wheels, the cards of the
// shipped table (the text is written from the table by zelvora_wheelhelp).
TEST(MegaHelpText, ShippedTextGivesTheCardsOfTheShippedTable) {
    const char* source = std::getenv("ZELVORA_SOURCE_DIR");
    if (!source) GTEST_SKIP() << "no source folder";
    const std::filesystem::path data = std::filesystem::path(source) / "data";
    std::ifstream table(data / "bolmega.dat", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(table)), {});
    ASSERT_FALSE(bytes.empty());
    long cards[256] = {};
    // The first byte of each 8-byte record is the wheel code. It goes through uint8_t because char
    // may be signed, and codes above 127, such as 210, would then index below the array.
    for (size_t at = 0; at + 8 <= bytes.size(); at += 8) ++cards[static_cast<uint8_t>(bytes[at])];
    std::vector<std::string> expected;
    for (int base : {100, 200})
        for (int n = 7; n <= 25; ++n) {
            std::string count = wheelhelp::groupedDigits(cards[base + n]);
            // Builds the 17 characters compared below: a space, two digits for the picks, the
            // count right-aligned in 11 columns, and the closing bar after two spaces.
            expected.push_back(std::string(" ") + (n < 10 ? "0" : "") + std::to_string(n) +
                               std::string(11 - count.size(), ' ') + count + "  |");
        }
    std::ifstream text(data / "combmega.txt", std::ios::binary);
    std::vector<std::string> rows;
    // Stops once 38 rows are collected, so the sena rows after the quadra and quina tables are not
    // compared.
    for (std::string line; std::getline(text, line) && rows.size() < expected.size();)
        if (line.size() > 17 && line[0] == ' ' && std::isdigit(line[1]) && std::isdigit(line[2]))
            rows.push_back(line.substr(0, 17));
    EXPECT_EQ(rows, expected);
}

}  // namespace
