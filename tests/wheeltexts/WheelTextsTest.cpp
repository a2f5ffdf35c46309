// The help texts of the Quina and Trinca wheel windows: outcome shares and card counts worked
// out by hand for small wheels, the frames, the price table's rows, the Trinca prize rows of a
// one-card table, and the shipped texts against the shipped tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/FileSystem.h"
#include "core/RecordFile.h"
#include "core/Records.h"
#include "core/Text.h"
#include "generators/QuinaWheels.h"
#include "tools/wheeltexts/QuinaTexts.h"
#include "tools/wheeltexts/TrincaTexts.h"

namespace {

namespace q1 = generators::quina1;

// Drops one CR from the end of each line, so CR LF and plain LF texts give the same lines. A line
// end after the last line adds no empty entry.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Matches whole lines only, so a difference in padding, accents or one digit makes the search
// fail.
bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A table file written in the test folder.
class TableFile {
  public:
    // The name is resolved against the folder the tests run in, and an older file of that name is
    // overwritten. The record length must equal the encoded size of the rows behind the bytes.
    TableFile(const std::string& name, const std::string& bytes, int recordLength)
        : path_(std::filesystem::absolute(name).string()) {
        // The stream is a temporary that is flushed and closed at the end of this statement, so
        // the bytes are on disk before the record file opens the same path.
        std::ofstream(path_, std::ios::binary) << bytes;
        file_ = std::make_unique<core::RecordFile>(core::realFileSystem(), path_, recordLength);
        file_->open();
    }
    const core::RecordFile& file() const { return *file_; }

  private:
    std::string path_;
    std::unique_ptr<core::RecordFile> file_;
};

// Joins the encoded rows without separators, as the record file finds a row by its fixed length
// alone.
template <class R>
std::string bytesOf(const std::vector<R>& rows) {
    std::string bytes;
    for (const R& r : rows)
        for (uint8_t b : r.encode()) bytes.push_back(static_cast<char>(b));
    return bytes;
}

// Only the "até 40 dezenas" line depends on the table: three rows for 40 picks give its 3 cards.
// The other figures are plain combinations. 80 picks make 40 pairs and C(40,3) = 9880 cards of
// three pairs, 62 picks make 31 pairs and C(31,4) = 31465 cards of four, and C(22,5) = 26334.
TEST(QuinaOneTexts, HeadListsTheLargestWheelsWithTheTablesOwn) {
    core::Quina1WheelRecord row;
    row.PickCount = 40;
    // Five numbers and a 0 for the unused place, which is a card of 5 as the expected line says.
    row.Positions = {1, 2, 3, 4, 5, 0};
    const TableFile table("bolquina.dat", bytesOf(std::vector<core::Quina1WheelRecord>(3, row)), 7);
    const auto head =
        wheeltexts::quina1PrizeHead(q1::Terno3, generators::Quina1WheelCounts::scan(table.file()));
    EXPECT_TRUE(has(head, "COMBINAÇÕES PARA A QUINA #1 - TERNO FECHADO SE FEITOS 3 PONTOS"));
    EXPECT_TRUE(has(
        head, "  . Terno garantido se feitos 5 pontos: até 40 dezenas, 3 volantes de 5 dezenas"));
    EXPECT_TRUE(
        has(head,
            "  . Terno garantido se feitos 3 pontos: até 80 dezenas, 9880 volantes de 6 dezenas"));
    EXPECT_TRUE(has(
        head,
        "  . Quadra garantida se feitos 4 pontos: até 62 dezenas, 31465 volantes de 8 dezenas"));
    EXPECT_TRUE(
        has(head,
            "  . Quina garantida se feitos 5 pontos: até 22 dezenas, 26334 volantes de 5 dezenas"));
}

// The 24 draws are 4 full pairs times the 6 other picks, and 24/56 = 42,86 %. The 32 are C(4,3) =
// 4 choices of three pairs times 2 x 2 x 2 picks, and 32/56 = 57,14 %.
TEST(QuinaOneTexts, PairWheelBlocksGiveTheShareOfEveryOutcome) {
    // 8 picks in 4 pairs, 4 cards of 3 pairs: of the 56 draws of 3 picks, 24 fill a pair
    // (two cards hold both pairs) and 32 touch three pairs (one card holds them all).
    const auto block = wheeltexts::quina1PrizeBlock(q1::Terno3, 8);
    // An ASSERT leaves the test here, so a block that is too short fails cleanly instead of being
    // indexed past its end below.
    ASSERT_GE(block.size(), 7u);
    EXPECT_EQ(block[1],
              "| Terno Fechado com 08 dezenas - Percentuais de acerto (Previsão)        |");
    EXPECT_EQ(block[2],
              "| Qtd. de apostas: 00004 volantes de 6 dezenas                           |");
    EXPECT_EQ(block[5],
              "|   0001 terno(s) = 57,14 %                                              |");
    EXPECT_EQ(block[6],
              "|   0002 terno(s) = 42,86 %                                              |");
    for (const std::string& line : block) {
        // Counts characters, not bytes: the "ã" of "Previsão" takes two bytes in UTF-8, so size()
        // would differ between lines that look equally wide.
        EXPECT_EQ(core::charLength(line), 74) << line;
        // The frame closes each line with the character that opened it, whether it is a border or
        // a text line.
        EXPECT_EQ(line.back(), line[0]) << line;
    }
    // 10 picks make 5 pairs, and cards of 4 pairs give C(5,4) = 5 cards. Of the C(10,3) = 120
    // draws of 3 picks, C(5,3) x 8 = 80 touch three different pairs, which is the 66,67 % expected
    // below.
    const auto quadra = wheeltexts::quina1PrizeBlock(q1::Quadra4, 10);
    EXPECT_EQ(quadra[1],
              "| Quadra Fechada com 10 dezenas - Percentuais de acerto (Previsão)       |");
    EXPECT_EQ(quadra[2],
              "| Qtd. de apostas: 00005 volantes de 8 dezenas                           |");
    // With 3 picks drawn in 3 different pairs, the 2 cards holding those pairs each score 3.
    EXPECT_TRUE(
        has(quadra, "|   0002 terno(s) = 66,67 %                                              |"));
}

// The full wheel treats all picks alike, so the result depends only on how many picks are drawn,
// and each share is 100 %. Three drawn picks lie together on C(3,2) = 3 cards. Five drawn picks
// fill one card, and each of the other 5 cards misses one of them, giving 5 quadras and no terno.
TEST(QuinaOneTexts, EveryFiveOfThePicksGivesOneOutcomeADraw) {
    // Every five of 6 picks: with 4 of them drawn, C(4,3) C(2,2) = 4 ternos and C(4,4) C(2,1) = 2
    // quadras on every draw.
    const auto block = wheeltexts::quina1PrizeBlock(q1::Quina5, 6);
    // The three outcome lines checked below sit at 5, 8 and 11, one for each number of picks drawn
    // (3, 4 and 5), so the exact size also guards their places.
    ASSERT_EQ(block.size(), 13u);
    EXPECT_EQ(block[1],
              "| Quina Fechada com 06 dezenas - Percentuais de acerto (Previsão)        |");
    EXPECT_EQ(block[2],
              "| Qtd. de apostas: 00006 volantes de 05 dezenas                          |");
    EXPECT_EQ(block[5],
              "|   0003 terno(s) = 100,00 %                                             |");
    EXPECT_EQ(block[8],
              "|   0004 terno(s) e 0002 quadra(s) = 100,00 %                            |");
    EXPECT_EQ(block[11],
              "|   0000 terno(s), 0005 quadra(s) e 0001 quina(s) = 100,00 %             |");
}

// The wheel code holds the guarantee in its hundreds and the picks in the rest: 222, 122 and 22
// are the three wheels for 22 picks, shown from left to right in that order. Code 40 has no
// hundreds, so only the last pair of columns of row 40 is filled.
TEST(QuinaTwoTexts, PriceTableShowsTheTablesCardsAndAsterisksWhereThereIsNoWheel) {
    std::vector<core::Quina2WheelRecord> rows;
    // Adds the same card the given number of times, since the table text shows card counts. The
    // code is stored in one byte, so it must stay below 256.
    auto add = [&](int code, int cards) {
        core::Quina2WheelRecord r;
        r.WheelCode = static_cast<uint8_t>(code);
        r.Positions = {1, 2, 3, 4, 5, 0, 0, 0, 0};
        rows.insert(rows.end(), cards, r);
    };
    add(222, 761);
    add(122, 253);
    add(22, 77);
    add(40, 349);
    const TableFile table("bolquin2.dat", bytesOf(rows), 10);
    const auto lines = linesOf(
        wheeltexts::quina2PriceTableText(generators::Quina2WheelCounts::scan(table.file())));
    EXPECT_TRUE(has(lines, "Combinações para a Quina #2 - Tabela de Preços"));
    // The counts come from the rows, but the prices do not follow from the size of these cards:
    // 761 cards of 5 numbers at 0,25 would cost 190,25, not 1053,00.
    EXPECT_TRUE(has(lines, "| 22  | 0761 | 1053,00 | 0253 |  214,50 | 0077 |   38,50 |"));
    EXPECT_TRUE(has(lines, "| 40  | **** | ******* | **** | ******* | 0349 |  295,50 |"));
    EXPECT_TRUE(has(lines, "| 09  | **** | ******* | **** | ******* | **** | ******* |"));
    // Counts the lines whose third character is a digit, which leaves out headings and rules. The
    // number of rows is fixed: 21 appear although the table holds cards for only two pick counts.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.rfind("| ", 0) == 0 && l[2] >= '0' && l[2] <= '9';
                            }),
              21);
}

// Each pair of figures is the least and the greatest number of winning bets over the possible
// draws. The card holds 1, 2 and 3 of the 4 picks, so a single drawn pick wins on one bet at most,
// and on none when it is 4. The row for 5 picks has no cards and shows zeros, not asterisks.
TEST(TrincaTexts, PrizeRowsOfAOneCardWheel) {
    core::TrincaWheelRecord row;
    row.WheelKind = 0;
    row.PickCount = 4;
    row.Positions = {1, 2, 3, 0};
    const TableFile table("boltrin.dat", bytesOf(std::vector<core::TrincaWheelRecord>{row}), 6);
    const auto one = linesOf(wheeltexts::trincaPrizeText(table.file(), 1));
    EXPECT_TRUE(has(one, "$$ PREMIACOES $$ ** DUQUE   FECHADA **"));
    EXPECT_TRUE(has(one, "$$ PREMIACOES $$ ** TRIPLO  FECHADO **"));
    EXPECT_TRUE(has(one, "  JOGOS COM 1 ARRANJO POR COMBINACAO."));
    EXPECT_TRUE(has(
        one, "| 04  | 0001 | 000 001 | 000 001  000 001 | 000 001  000 001  000 001  000 001 |"));
    EXPECT_TRUE(has(
        one, "| 05  | 0000 | 000 000 | 000 000  000 000 | 000 000  000 000  000 000  000 000 |"));

    // Six orders of 1 2 3, each number standing in each place on two of them: one pick in its
    // place gives Especial on two bets, two different picks on three, or on two when one of
    // them is 4; three picks all in the bets give Faixa 1 once and Faixa 2 five times.
    const auto six = linesOf(wheeltexts::trincaPrizeText(table.file(), 6));
    // The plural heading goes with more than one order. The closed wheel searched for here is
    // named TRINCA FECHADA, where the text for one order has TRIPLO FECHADO.
    EXPECT_TRUE(has(six, "JOGOS COM ATE 6 ARRANJOS POR COMBINACAO."));
    EXPECT_TRUE(has(six, "$$ PREMIACOES $$ ** TRINCA  FECHADA **"));
    EXPECT_TRUE(has(
        six, "| 04  | 0006 | 000 002 | 002 003  000 006 | 003 004  000 006  000 005  000 001 |"));
    for (const std::string& line : six) {
        // Only table rows and rules have the fixed width; titles and notes may have other lengths.
        // size() counts bytes, which is enough for rows made of digits, blanks and bars.
        if (line.rfind("| ", 0) == 0 || line.rfind("--", 0) == 0) {
            EXPECT_EQ(line.size(), 80u) << line;
        }
    }
}

// The shipped texts tell the cards of the shipped tables; each pair is checked when both ship.
class ShippedTexts : public ::testing::Test {
  protected:
    // A skip in SetUp also keeps the test body from running, so the tests can rely on the data
    // folder being set.
    void SetUp() override {
        const char* source = std::getenv("ZELVORA_SOURCE_DIR");
        if (!source) GTEST_SKIP() << "no source folder";
        data = std::filesystem::path(source) / "data";
    }
    // An empty file counts as not shipped. The existence test must come first, because file_size
    // throws for a missing file.
    bool ship(std::initializer_list<const char*> names) const {
        for (const char* name : names)
            if (!std::filesystem::exists(data / name) ||
                std::filesystem::file_size(data / name) == 0)
                return false;
        return true;
    }
    // Converts from code page 1252 because the expected texts in this source hold accents such as
    // "até" in UTF-8. The binary read keeps the CRs, which linesOf removes later.
    std::string read(const char* name) const {
        std::ifstream in(data / name, std::ios::binary);
        return core::fromCp1252(std::string((std::istreambuf_iterator<char>(in)), {}));
    }
    std::filesystem::path data;
};

// The card count is taken from the shipped table rather than written here, so a new table without
// new texts fails. The same line must stand in all three texts.
TEST_F(ShippedTexts, QuinaOneTextsTellTheTableWheelOf40) {
    if (!ship({"bolquina.dat", "q_terno.txt", "q_quadra.txt", "Q_Quina.txt"}))
        GTEST_SKIP() << "not shipped";
    core::RecordFile quina1(core::realFileSystem(), (data / "bolquina.dat").string(), 7);
    ASSERT_TRUE(quina1.open());
    const std::string terno5 =
        "  . Terno garantido se feitos 5 pontos: até 40 dezenas, " +
        std::to_string(generators::Quina1WheelCounts::scan(quina1).cards(40)) +
        " volantes de 5 dezenas";
    for (const char* name : {"q_terno.txt", "q_quadra.txt", "Q_Quina.txt"})
        EXPECT_TRUE(has(linesOf(read(name)), terno5)) << name;
}

// Compares all lines in order but not the line ends, so the shipped text must be generated again
// whenever a card count in the table changes.
TEST_F(ShippedTexts, PriceTableIsTheOneOfTheShippedTable) {
    if (!ship({"bolquin2.dat", "tabelaquina2.txt"})) GTEST_SKIP() << "not shipped";
    core::RecordFile quina2(core::realFileSystem(), (data / "bolquin2.dat").string(), 10);
    ASSERT_TRUE(quina2.open());
    EXPECT_EQ(
        linesOf(read("tabelaquina2.txt")),
        linesOf(wheeltexts::quina2PriceTableText(generators::Quina2WheelCounts::scan(quina2))));
}

// The Quina #2 window's status line and price table ask what the shipped cards of each wheel
// cost: 0,25, 0,50, 1,00 and 2,00 for cards of 5, 6, 7 and 8 numbers.
TEST_F(ShippedTexts, QuinaTwoPricesAreWhatTheShippedCardsCost) {
    if (!ship({"bolquin2.dat"})) GTEST_SKIP() << "not shipped";
    std::ifstream in(data / "bolquin2.dat", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::map<int, int> cents;
    // Reads the raw 10-byte records: the wheel code, then nine number bytes with 0 for an unused
    // place. A partial record at the end is left out.
    for (size_t at = 0; at + 10 <= bytes.size(); at += 10) {
        int numbers = 0;
        for (size_t k = 1; k < 10; ++k) numbers += bytes[at + k] != 0;
        // The cast matters where char is signed: code 212 would otherwise become the key -44. Any
        // count other than 5, 6 or 7 is priced as a card of 8.
        cents[static_cast<uint8_t>(bytes[at])] += numbers == 5   ? 25
                                                  : numbers == 6 ? 50
                                                  : numbers == 7 ? 100
                                                                 : 200;
    }
    ASSERT_FALSE(cents.empty());
    for (const auto& [code, paid] : cents)
        EXPECT_EQ(generators::quina2PriceCents(code / 100, code % 100), paid) << "wheel " << code;
    // Indexing a missing code would insert 0 cents, so the check also fails when the table has no
    // such wheel.
    EXPECT_EQ(cents[212], 4600);  // the quina wheel for 12 picks: R$ 46,00
    EXPECT_EQ(generators::quina2PriceText(4600), "46,00");
}

TEST_F(ShippedTexts, TrincaTablesCountTheBetsOfEveryWheel) {
    if (!ship({"boltrin.dat", "comotrinca.txt", "t1c.txt", "t2c.txt", "t3c.txt", "t4c.txt",
               "t5c.txt", "t6c.txt"}))
        GTEST_SKIP() << "not shipped";
    std::ifstream in(data / "boltrin.dat", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    long rows[2][26] = {};
    for (size_t at = 0; at + 6 <= bytes.size(); at += 6) {
        const int kind = static_cast<uint8_t>(bytes[at]),
                  picks = static_cast<uint8_t>(bytes[at + 1]);
        // The bounds test keeps a byte outside the two kinds or above 25 picks from writing past
        // the array.
        if (kind < 2 && picks < 26) ++rows[kind][picks];
    }
    // Without repetition a card's numbers differ, so multiplier k lists k bets a card.
    for (int k = 1; k <= 6; ++k) {
        std::string name = "t";
        name += std::to_string(k);
        name += "c.txt";
        std::vector<std::string> counted;
        // Keeps the rows that start with a pick number, cut after the card count. The search
        // starts at 8 to pass the bar behind the pick number: "| 04  | 0006 | ..." becomes "| 04
        // | 0006".
        for (const std::string& line : linesOf(read(name.c_str())))
            if (line.size() > 12 && line.rfind("| ", 0) == 0 && line[2] >= '0' && line[2] <= '9')
                counted.push_back(line.substr(0, line.find(" |", 8)));
        std::vector<std::string> expected;
        // The order is that of the text: all rows of kind 0 from 4 to 25 picks, then those of kind
        // 1, 44 in all. A wheel without cards is expected as 0000.
        for (int kind = 0; kind < 2; ++kind)
            for (int n = 4; n <= 25; ++n) {
                std::string cards = std::to_string(rows[kind][n] * k);
                // Pads to four digits; a longer count keeps all its digits.
                if (cards.size() < 4) cards.insert(0, 4 - cards.size(), '0');
                expected.push_back("| " + std::string(n < 10 ? "0" : "") + std::to_string(n) +
                                   "  | " + cards);
            }
        EXPECT_EQ(counted, expected) << name;
    }
}

}  // namespace
