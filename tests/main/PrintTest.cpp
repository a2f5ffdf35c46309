// The printed draw listing against the recording printer.
#include <string>
#include <vector>

#include "MainFixture.h"
#include "dialogs/Form27.h"

namespace maintest {
namespace {

using mainwin::Form1;
using Lines = std::vector<std::string>;

// Prints the draw listing from the main window and compares the recorded document line by line. A
// test writes its draw file first, starts the window on that folder and picks a game with
// Command1, or keeps Mega Sena, which start-up already lists. It then calls print(), which answers
// the question window and returns the document's lines. The expected text is built from the same
// rule, blanks and page head, so a changed width or an extra line shifts the comparisons after it.
const std::string rule = "     " + std::string(144, '-');
const std::string blanks9(9, ' ');

class PrintedListing : public MainFixture {
  protected:
    // Answers the question with "&Sim", prints, and gives back the document's lines.
    Lines print(Form1& f) {
        // The answer has to be registered before the click, because the question window opens and
        // closes inside userClick().
        host.whenShown<dialogs::Form27>([](dialogs::Form27& box) { box.Command1.userClick(); });
        f.Command3[1].userClick();
        // Exactly one document may exist by now, so a test can print once; an earlier answer of no
        // leaves the count at zero and does not disturb this.
        EXPECT_EQ(host.recordingPrinter().documents().size(), 1u);
        return host.recordingPrinter().lastDocumentLines();
    }
    // The head of the listing's report: two empty lines, 5 blanks, 42 blanks and the product.
    static Lines head() {
        return {"", "", "     ", std::string(42, ' ') + "Zelvora Vs. 4.4", rule};
    }
};

TEST_F(PrintedListing, TrincaListingPrintsRowsOfFiveThenFrequenciesAndDelaysWithTheNote) {
    std::vector<Draw> draws;
    // Draw n holds n twice and 13 once. So 1 to 12 come out twice each, 13 comes out twelve times,
    // and 14 to 25 never do, which gives the frequency and delay tables below their three kinds of
    // number.
    for (int n = 1; n <= 12; ++n) draws.push_back({n, {n, n, 13}});
    putDraws("trinca.dat", draws);
    Form1& f = start();
    f.Command1[3].userClick();
    Lines printed = print(f);

    // Gives one draw as the listing prints it: item(3) is "0003 - 03 03 13 " followed by seven
    // more blanks, which keep the columns apart.
    auto item = [](int n) {
        std::string two = (n < 10 ? "0" : "") + std::to_string(n);
        return "00" + two + " - " + two + " " + two + " 13 " + "       ";
    };
    Lines expected = head();
    expected.push_back("     Listagem da Trinca do Concurso 0001 ao 0012");
    expected.push_back(rule);
    // Twelve draws at five to a row give rows of 5, 5 and 2; the short row is not padded to full
    // width.
    expected.push_back("     " + item(1) + item(2) + item(3) + item(4) + item(5));
    expected.push_back("     " + item(6) + item(7) + item(8) + item(9) + item(10));
    expected.push_back("     " + item(11) + item(12));
    expected.push_back(rule);
    expected.push_back("     Freqüência dos números da Trinca do Concurso 0001 ao 0012");
    expected.push_back(rule);
    // Counts are padded to two digits: number 3 gives "No. 03 / 02", number 13 gives "No. 13 / 12"
    // and number 20 gives "No. 20 / 00".
    auto freq = [&](int n) {
        int times = n <= 12 ? 2 : n == 13 ? 12 : 0;
        std::string t = times < 10 ? "0" + std::to_string(times) : std::to_string(times);
        return "No. " + std::string(n < 10 ? "0" : "") + std::to_string(n) + " / " + t + blanks9;
    };
    // The delay is the last draw, 12, less the draw in which the number last came out: number 1
    // gives 11, number 3 gives "09", and 12 and 13 give "00". A number without any draw prints
    // "xx", not a count.
    auto delay = [&](int n) {
        std::string d = n <= 12   ? (12 - n < 10 ? "0" : "") + std::to_string(12 - n)
                        : n == 13 ? "00"
                                  : "xx";
        return "No. " + std::string(n < 10 ? "0" : "") + std::to_string(n) + " / " + d + blanks9;
    };
    // Seven numbers fill a row, so 25 numbers take four rows and the last holds only 22 to 25; the
    // second condition stops it there.
    for (int row = 0; row < 4; ++row) {
        std::string line = "     ";
        for (int n = row * 7 + 1; n <= row * 7 + 7 && n <= 25; ++n) line += freq(n);
        expected.push_back(line);
    }
    expected.push_back(rule);
    expected.push_back("     Atraso dos números da Trinca do Concurso 0001 ao 0012");
    expected.push_back(rule);
    for (int row = 0; row < 4; ++row) {
        std::string line = "     ";
        for (int n = row * 7 + 1; n <= row * 7 + 7 && n <= 25; ++n) line += delay(n);
        expected.push_back(line);
    }
    // The empty line and the note belong to a listing with at least one "xx"; here 14 to 25 cause
    // them.
    expected.push_back("");
    expected.push_back("     * A notação 'xx' indica que o número nunca foi sorteado.");
    expected.push_back(rule);
    EXPECT_EQ(printed, expected);

    // The font is checked for each run of text, not for each line: the product name is printed at
    // size 20 and everything else at size 10.
    for (const auto& page : host.recordingPrinter().documents()[0].pages)
        for (const auto& run : page.runs) {
            EXPECT_EQ(run.fontName, "Times New Roman");
            EXPECT_EQ(run.fontSize, run.text.find("Zelvora") != std::string::npos ? 20 : 10);
        }
    EXPECT_EQ(f.mousePointer(), ui::MousePointer::Default);
}

TEST_F(PrintedListing, EveryNumberDrawnPrintsNoNoteAndRowsOfFour) {
    // 48 Super Sena numbers in 8 draws, one draw of them repeated: 9 draws, rows of 4, 4, 1.
    std::vector<Draw> draws;
    // Draw 200 + d holds the six numbers from d * 6 + 1 on, so draw 207 ends with 48 and no number
    // is left undrawn.
    for (int d = 0; d < 8; ++d) {
        std::vector<int> six;
        for (int k = 1; k <= 6; ++k) six.push_back(d * 6 + k);
        draws.push_back({200 + d, six});
    }
    // The repeat puts 1 to 6 at two draws with delay 0, while 43, last seen in draw 207, has delay
    // 208 - 207 = 1.
    draws.push_back({208, {1, 2, 3, 4, 5, 6}});
    putDraws("ssena.dat", draws);
    Form1& f = start();
    f.Command1[1].userClick();
    Lines printed = print(f);

    // The head fills indexes 0 to 4, so the title is at 5, its rule at 6 and the first draw row at
    // 7. Three draw rows then put the next rule at 10.
    EXPECT_EQ(printed[5], "     Listagem da Super Sena do Concurso 0200 ao 0208");
    EXPECT_EQ(printed[7],
              "     0200 - 01 02 03 04 05 06        0201 - 07 08 09 10 11 12        "
              "0202 - 13 14 15 16 17 18        0203 - 19 20 21 22 23 24        ");
    EXPECT_EQ(printed[9], "     0208 - 01 02 03 04 05 06        ");
    EXPECT_EQ(printed[10], rule);
    EXPECT_EQ(printed[11], "     Freqüência dos números da Super Sena do Concurso 0200 ao 0208");
    // 48 numbers in rows of 7: 7 rows, the last with 6.
    EXPECT_EQ(printed[13], "     No. 01 / 02" + blanks9 + "No. 02 / 02" + blanks9 + "No. 03 / 02" +
                               blanks9 + "No. 04 / 02" + blanks9 + "No. 05 / 02" + blanks9 +
                               "No. 06 / 02" + blanks9 + "No. 07 / 01" + blanks9);
    EXPECT_EQ(printed[19].substr(0, 16), "     No. 43 / 01");
    EXPECT_EQ(printed[20], rule);
    EXPECT_EQ(printed[21], "     Atraso dos números da Super Sena do Concurso 0200 ao 0208");
    EXPECT_EQ(printed[23].substr(0, 16), "     No. 01 / 00");
    EXPECT_EQ(printed[29].substr(0, 16), "     No. 43 / 01");
    // Seven delay rows fill indexes 23 to 29, so the closing rule is at 30. An empty line and a
    // note would have made the document longer.
    ASSERT_EQ(printed.size(), 31u);  // the closing rule follows the last delay row at once
    EXPECT_EQ(printed.back(), rule);
}

// No Quina file is written here, so start-up creates an empty one and the range keeps 9999 as
// first draw and 0 as last.
TEST_F(PrintedListing, EmptyListingPrintsTheRangeNineNineNineNineAndOnlyXx) {
    Form1& f = start();
    f.Command1[2].userClick();
    Lines printed = print(f);
    EXPECT_EQ(printed[5], "     Listagem da Quina Sena do Concurso 9999 ao 0000");
    EXPECT_EQ(printed[6], rule);
    EXPECT_EQ(printed[7], rule);  // no draw row
    EXPECT_EQ(printed[8], "     Freqüência dos números da Quina do Concurso 9999 ao 0000");
    // With no draw row the frequency rows start at 10 and take twelve lines, 10 to 21. A number
    // without draws counts "00" here but shows "xx" in the delay table.
    EXPECT_EQ(printed[10].substr(0, 16), "     No. 01 / 00");
    EXPECT_EQ(printed[23], "     Atraso dos números da Quina do Concurso 9999 ao 0000");
    EXPECT_EQ(printed[25].substr(0, 16), "     No. 01 / xx");
    EXPECT_EQ(printed[36].substr(0, 16), "     No. 78 / xx");  // 80 numbers: 12 rows
    EXPECT_EQ(printed[37], "");
    EXPECT_EQ(printed[38], "     * A notação 'xx' indica que o número nunca foi sorteado.");
}

TEST_F(PrintedListing, MegaSenaHeadingsAndNaoPrintsNothing) {
    putDraws("msena.dat", {{1, {1, 2, 3, 4, 5, 6}}});
    Form1& f = start();
    // Command2 is the refusing answer. Mega Sena needs no Command1 click, since it is the game
    // listed at start-up.
    host.whenShown<dialogs::Form27>([](dialogs::Form27& box) { box.Command2.userClick(); });
    f.Command3[1].userClick();
    EXPECT_TRUE(host.recordingPrinter().documents().empty());
    // Besides no finished document there must be none begun and left open.
    EXPECT_EQ(host.recordingPrinter().openDocument(), nullptr);

    Lines printed = print(f);
    EXPECT_EQ(Lines(printed.begin(), printed.begin() + 5), head());
    EXPECT_EQ(printed[5], "     Listagem da Mega Sena do Concurso 0001 ao 0001");
    EXPECT_EQ(printed[7], "     0001 - 01 02 03 04 05 06        ");
    // One draw row at 7 and a rule at 8 put this heading at 9. Nine frequency rows follow from 11
    // to 19, which brings the delay heading to 21.
    EXPECT_EQ(printed[9], "     Freqüência dos números da Mega Sena do Concurso 0001 ao 0001");
    EXPECT_EQ(printed[21], "     Atraso dos números da Mega Sena do Concurso 0001 ao 0001");
    EXPECT_EQ(printed[31].substr(0, 16), "     No. 57 / xx");  // 60 numbers: 9 rows, last of 4
}

}  // namespace
}  // namespace maintest
