// The shipped Federal and Esportiva results in their column forms, the images the windows name,
// and the files the program writes itself, which ship absent or empty.
#include <regex>

#include "core/Text.h"
#include "tests/data/ShippedData.h"

namespace datatest {
namespace {

struct ResultCase {
    const char* name;
    int file;
    const char* tail;  // what follows column 27
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ResultCase; without it a failing case is printed as raw bytes.
void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }

class ResultFiles : public ShippedFiles, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultFiles, EveryLineHasTheDrawHeadThenItsResults) {
    const std::vector<std::string> all = lines(GetParam().file);
    ASSERT_GT(all.size(), 100u);
    // The head fills columns 1 to 27, so the tail starts at 28. Day and month are groups 1 and 2
    // whatever groups the tail adds after them.
    const std::regex form(
        std::string("Conc\\. [0-9]{4} \\( ([0-3][0-9])/([01][0-9])/[0-9]{2} \\) -- ") +
        GetParam().tail);
    // Starting from 0 makes the first line draw 1, and each later line must be exactly one higher,
    // which rules out gaps and repeats.
    int previous = 0;
    for (const std::string& line : all) {
        SCOPED_TRACE(line);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(line, m, form));
        EXPECT_GE(std::stoi(m[1]), 1);
        EXPECT_LE(std::stoi(m[2]), 12);
        const int draw = std::stoi(core::midChars(line, 7, 4));
        EXPECT_EQ(draw, previous + 1);
        previous = draw;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ResultFiles,
                         ::testing::Values(ResultCase{"Federal", 5, "([0-9]{2}\\.[0-9]{3} ){5}"},
                                           ResultCase{"Esportiva", 4, "([12X] ){13}"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A ticket takes seven columns, "dd.ddd" and a blank, so five of them after the 27-column head
// give 27 + 5 * 7 = 62. For the ticket at 28 the point is at 30 and the blank at 34.
TEST_F(ShippedFiles, FederalTicketsStandInTheColumnsTheSearchReads) {
    for (const std::string& line : lines(5)) {
        ASSERT_EQ(core::charLength(line), 62) << line;
        for (int column : {28, 35, 42, 49, 56}) {
            SCOPED_TRACE(line + " column " + std::to_string(column));
            EXPECT_EQ(core::midChars(line, column + 2, 1), ".");
            EXPECT_EQ(core::midChars(line, column + 6, 1), " ");
        }
    }
}

// Looks at the shipped folder itself, because opening the data files in a copy would create some
// of these.
TEST(ShippedFolder, HoldsNoneOfTheFilesTheProgramWrites) {
    for (const char* name :
         {"jogos.dat", "jogosc.dat", "estudos.dat", "estudosc.dat", "m_vol.txt", "s_vol.txt",
          "q_vol.txt", "mega.txt", "super.txt", "quina.txt", "trinca.txt", "jogos.txt"}) {
        // The existence test has to come first, since file_size throws for a missing file.
        const fs::path path = shippedDir() / name;
        EXPECT_TRUE(!fs::exists(path) || fs::file_size(path) == 0) << name;
    }
}

TEST(ShippedFolder, EveryImageTheWindowsAreToldAboutIsAPngOfItsSize) {
    const std::string table = readBytes(shippedDir() / "IMAGES.md");
    // Groups 1 and 3 are the image names and 4 and 5 the width and height. Group 3 stays unmatched
    // when a row names a single image.
    const std::regex row("\\| `([a-z0-9]+\\.png)`(, `([a-z0-9]+\\.png)`)? \\| ([0-9]+) x ([0-9]+)");
    int rows = 0;
    for (std::sregex_iterator it(table.begin(), table.end(), row), end; it != end; ++it) {
        ++rows;
        for (int group : {1, 3}) {
            if (!(*it)[group].matched) continue;
            const std::string name = (*it)[group];
            SCOPED_TRACE(name);
            const std::string png = readBytes(shippedDir() / name);
            // A PNG starts with an 8-byte signature, then the length and type of its header chunk
            // (4 bytes each), then the width at offset 16 and the height at 20. The 24 bytes
            // required here keep those reads in bounds.
            ASSERT_GE(png.size(), 24u);
            EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
            // Reads four bytes, highest first: 00 00 01 40 gives 320. The uint8_t casts keep bytes
            // from 0x80 up from turning negative where char is signed.
            auto be32 = [&](size_t at) {
                return (uint8_t(png[at]) << 24) | (uint8_t(png[at + 1]) << 16) |
                       (uint8_t(png[at + 2]) << 8) | uint8_t(png[at + 3]);
            };
            EXPECT_EQ(be32(16), static_cast<uint32_t>(std::stoi((*it)[4])));
            EXPECT_EQ(be32(20), static_cast<uint32_t>(std::stoi((*it)[5])));
        }
    }
    // If the table's layout changed and no row matched, the loop would check nothing and pass.
    EXPECT_GT(rows, 0) << "no image rows in IMAGES.md";
}

}  // namespace
}  // namespace datatest
