// The shipped draw-detail files, read through the program's text files and cut into fields as
// the details window cuts them: every line it lists has its fields where the window reads them,
// in the forms it shows (counts, amounts, dates), and agrees with the draw files.
#include <map>
#include <regex>

#include "core/Draws.h"
#include "core/Format.h"
#include "core/GameTable.h"
#include "core/Text.h"
#include "tests/data/ShippedData.h"

namespace datatest {
namespace {

struct DetailCase {
    const char* name;
    int file;
    int drawGame;                     // the draw file the lines agree with
    std::vector<int> numberFields;    // one field with all numbers, or one per number (Trinca)
    std::vector<int> countFields;     // winners and the like: digits
    std::vector<int> amountFields;    // amounts: digits, "." and decimals
    std::vector<int> optionalFields;  // amounts that may be empty
    int flagField;                    // accumulated flag, -1 none
    int topWinnersField;              // the winners the flag depends on
    bool skipsZeroDraws;              // every game but Trinca skips draw number 0000
};

const DetailCase detailCases[] = {
    {"Mega", 51, core::MegaSena, {2}, {3, 4, 5}, {6, 7, 8, 10}, {13}, 9, 3, true},
    {"Super", 52, core::SuperSena, {2}, {3}, {5, 7}, {}, 4, 3, true},
    {"Quina", 53, core::Quina, {2}, {3, 4, 5}, {6, 7, 8, 10}, {}, 9, 3, true},
    {"Trinca", 54, core::Trinca, {2, 3, 4}, {5, 7, 9, 11}, {6, 8, 10, 12}, {}, -1, -1, false},
    {"DuplaChance", 55, core::SuperSena, {2}, {3, 10, 12}, {5, 7, 11}, {}, -1, -1, true},
};

const std::map<std::string, int> months = {{"Jan", 1}, {"Fev", 2},  {"Mar", 3},  {"Abr", 4},
                                           {"Mai", 5}, {"Jun", 6},  {"Jul", 7},  {"Ago", 8},
                                           {"Set", 9}, {"Out", 10}, {"Nov", 11}, {"Dez", 12}};

// The date as the window shows it (dd/mm/yy), and its year, month and day for ordering.
struct ShownDate {
    std::string text;
    int key;
};
ShownDate shownDate(const std::string& field) {
    std::string d = core::trim(core::leftChars(field, 14));
    if (core::midChars(d, 2, 1) == " ") d = "0" + d;
    const auto month = months.find(core::midChars(d, 4, 3));
    EXPECT_NE(month, months.end()) << field;
    EXPECT_TRUE(std::regex_match(d, std::regex("(0[1-9]|[12][0-9]|3[01]) [A-Z][a-z]{2} [0-9]{4}")))
        << field;
    if (month == months.end()) return {"", 0};
    const std::string mm = core::ZeroPad(std::to_string(month->second), 2);
    return {core::midChars(d, 1, 2) + "/" + mm + "/" + core::midChars(d, 10, 2),
            std::stoi(core::midChars(d, 8, 4)) * 10000 + month->second * 100 +
                std::stoi(core::midChars(d, 1, 2))};
}

std::string numbersText(const core::DrawRecord& d, int game) {
    std::string text;
    for (int n : core::drawNumbers(d, game))
        text += (text.empty() ? "" : " ") + core::ZeroPad(std::to_string(n), 2);
    return text;
}

void PrintTo(const DetailCase& c, std::ostream* os) { *os << c.name; }

class DetailFiles : public ShippedFiles, public ::testing::WithParamInterface<DetailCase> {};

TEST_P(DetailFiles, ListedLinesHoldEveryFieldTheWindowReads) {
    const DetailCase& c = GetParam();
    const std::vector<std::string> all = lines(c.file);
    // The last line is read but never listed.
    ASSERT_GE(all.size(), 3u);

    std::map<int, core::DrawRecord> draws;  // the last record of a draw number wins
    for (const core::DrawRecord& d :
         core::readValidDraws(files.record(core::game(c.drawGame).drawFile), c.drawGame))
        draws[d.DrawNumber] = d;

    const std::regex digits("[0-9]+"), amount("[0-9]+(\\.[0-9]+)?");
    int listed = 0, previousDraw = 0, previousDate = 0;
    for (size_t i = 0; i + 1 < all.size(); ++i) {
        const std::vector<std::string> f = fieldsOf(all[i]);
        ASSERT_LE(f.size(), 19u) << all[i];
        for (const std::string& field : f) EXPECT_LE(core::charLength(field), 100) << all[i];
        if (f[0].rfind("c", 0) == 0) continue;
        if (c.skipsZeroDraws && core::ZeroPad(core::trim(f[0]), 4) == "0000") continue;
        ++listed;
        SCOPED_TRACE(all[i]);
        ASSERT_GT(f.size(), static_cast<size_t>(
                                std::max({c.countFields.back(), c.amountFields.back(),
                                          c.optionalFields.empty() ? 0 : c.optionalFields.back(),
                                          c.numberFields.back(), c.flagField})));
        const int drawNumber = std::stoi(core::trim(f[0]));
        EXPECT_GT(drawNumber, previousDraw);
        previousDraw = drawNumber;
        const ShownDate date = shownDate(f[1]);
        EXPECT_TRUE(std::regex_match(date.text, std::regex("[0-3][0-9]/[01][0-9]/[0-9]{2}")));
        EXPECT_GT(date.key, previousDate);
        previousDate = date.key;

        for (int k : c.countFields)
            EXPECT_TRUE(std::regex_match(core::trim(f[k]), digits)) << "field " << k;
        for (int k : c.amountFields)
            EXPECT_TRUE(std::regex_match(core::trim(f[k]), amount)) << "field " << k;
        for (int k : c.optionalFields)
            EXPECT_TRUE(core::trim(f[k]).empty() || std::regex_match(core::trim(f[k]), amount))
                << "field " << k;
        if (c.flagField >= 0) {
            // The top prize accumulates exactly when nobody won it.
            const bool accumulated = core::trim(f[c.flagField]) == "1";
            EXPECT_TRUE(accumulated || core::trim(f[c.flagField]) == "0");
            EXPECT_EQ(accumulated, core::trim(f[c.topWinnersField]) == "0");
        }

        const auto draw = draws.find(drawNumber);
        ASSERT_NE(draw, draws.end()) << "no such draw in the draw file";
        if (c.numberFields.size() == 1) {
            EXPECT_EQ(f[c.numberFields[0]], numbersText(draw->second, c.drawGame));
        } else {
            for (size_t k = 0; k < c.numberFields.size(); ++k)
                EXPECT_EQ(std::stoi(f[c.numberFields[k]]), draw->second.Numbers[k]);
        }
    }
    // The line never listed is no draw.
    const std::vector<std::string> last = fieldsOf(all.back());
    EXPECT_TRUE(last[0].rfind("c", 0) == 0) << all.back();
    // The file lists the draws of its game, up to the last one.
    EXPECT_GT(listed, 100);
    EXPECT_EQ(previousDraw, draws.rbegin()->first);
}

INSTANTIATE_TEST_SUITE_P(Files, DetailFiles, ::testing::ValuesIn(detailCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShippedFiles, DuplaChanceSecondDrawingIsASuperSenaDrawAndNamesItsWinningHits) {
    for (const std::string& line : lines(55)) {
        const std::vector<std::string> f = fieldsOf(line);
        if (f[0].rfind("c", 0) == 0) continue;
        SCOPED_TRACE(line);
        ASSERT_GE(f.size(), 13u);
        EXPECT_TRUE(std::regex_match(f[9], std::regex("[0-9]{2}( [0-9]{2}){5}")));
        int previous = 0;
        for (int k = 0; k < 6; ++k) {
            const int n = std::stoi(core::midChars(f[9], 1 + 3 * k, 2));
            EXPECT_GT(n, previous);
            EXPECT_LE(n, 48);
            previous = n;
        }
        const std::string hits = core::trim(f[12]);
        EXPECT_TRUE(hits == "4" || hits == "5" || hits == "6");
    }
}

TEST_F(ShippedFiles, MegaSenaShowsTheFinalZeroAmountOrItsAbsence) {
    // Both ways of the "Final 0" label occur: an amount, and an empty field ("Indisponivel").
    int empty = 0, amounts = 0;
    for (const std::string& line : lines(51)) {
        const std::vector<std::string> f = fieldsOf(line);
        if (f[0].rfind("c", 0) == 0 || f.size() < 14) continue;
        (core::trim(f[13]).empty() ? empty : amounts)++;
    }
    EXPECT_GT(empty, 0);
    EXPECT_GT(amounts, 0);
}

}  // namespace
}  // namespace datatest
