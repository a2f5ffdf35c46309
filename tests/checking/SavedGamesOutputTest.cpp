// A group's bets put out by the saved games window: the export "jogos.txt" byte for byte, the
// printed report, the print-mode answers and the slip text files.
#include <algorithm>
#include <string>
#include <vector>

#include "CheckingFixture.h"
#include "checking/Form26.h"
#include "dialogs/ReportFrame.h"
#include "printing/Form17.h"
#include "printing/Form19.h"
#include "printing/Form39.h"

namespace checktest {
namespace {

using checking::Form26;

// A bet entry: its counter, " - ", the stored 41 characters and 3 blanks.
std::string entry(int n, const std::string& numbers) {
    // The padding count is 4 minus the digits and the blank fill is 41 minus the length, both
    // unsigned, so this takes counters up to 9999 and numbers up to 41 characters. entry(1, "21 07
    // 03") gives "0001 - 21 07 03", 33 blanks to fill the field and the 3 closing ones, 51
    // characters in all.
    std::string counter = std::to_string(n);
    counter = std::string(4 - counter.size(), '0') + counter;
    return counter + " - " + numbers + std::string(41 - numbers.size(), ' ') + "   ";
}

// Gives the tests one group with bets in three games, the clicks that lead through the print mode
// window, and the Mega Sena lines that the export and the report share.
class SavedGamesOutput : public CheckingFixture {
  protected:
    // A record with empty numbers and kind 0 introduces a group; the others are bets, where kind 1
    // comes out as Mega Sena, 3 as Quina and 4 as Trinca. "Outro" comes first, so "Semana" is
    // index 1 in List1. The bet of "Outro" lies between those of "Semana" and must not turn up in
    // any output. One bet is stored twice and "21 07 03" is unsorted, so dropped duplicates or
    // rearranged numbers would show.
    Form26& open() {
        putSavedGames({{"Outro", "", 0},
                       {"Semana", "", 0},
                       {"Semana", "01 02 03 04 05 06 07", 1},
                       {"Outro", "11 12 13 14 15 16", 1},
                       {"Semana", "04 05 06 07 08 09", 1},
                       {"Semana", "21 07 03", 4},
                       {"Semana", "01 02 03 04 05 06 07", 1},
                       {"Semana", "01 02 03 04 06 07", 1},
                       {"Semana", "01 02 03 04 05 60", 1},
                       {"Semana", "10 20 30 40 50", 3}});
        openFiles();
        Form26& f = ui::app().form<Form26>();
        f.show();
        f.List1.userSelect(1);  // "Semana"
        return f;
    }
    // "&Imprimir" with the print mode chosen by option index (-1: "&Cancelar").
    void print(Form26& f, int option) {
        // The handler has to be in place before Command6 is clicked, because it answers the window
        // which that click opens. Mode 2 and option 2 are expected at each opening, whatever an
        // earlier print chose.
        host.whenShown<printing::Form39>([option](printing::Form39& w) {
            EXPECT_EQ(core::common().PrintMode, 2);
            EXPECT_TRUE(w.Option1[2].value());
            if (option < 0) {
                w.Command2.userClick();
            } else {
                w.Option1[option].userClick();
                w.Command1.userClick();
            }
        });
        f.Command6.userClick();
    }
    // Counters start at 1 within the game and follow the stored order. Two entries share a line,
    // so five bets give lines of two, two and one.
    std::vector<std::string> megaEntries() const {
        return {entry(1, "01 02 03 04 05 06 07") + entry(2, "04 05 06 07 08 09"),
                entry(3, "01 02 03 04 05 06 07") + entry(4, "01 02 03 04 06 07"),
                entry(5, "01 02 03 04 05 60")};
    }
};

// Answering "Não" must leave an existing file as it was, and "Sim" must replace its whole content:
// the comparison covers every byte, so a leftover "old" would fail it.
TEST_F(SavedGamesOutput, TheExportWritesEveryGameWithBetsTwoEntriesALine) {
    Form26& f = open();
    put("jogos.txt", "old");
    answer("Não");
    f.Command10.userClick();
    EXPECT_EQ(bytesOf("jogos.txt"), "old");

    std::vector<Asked> asked;
    answer("Sim", &asked);
    f.Command10.userClick();
    EXPECT_EQ(asked[0].title, "Confirmar Impressão");
    EXPECT_EQ(asked[0].text, "Tem certeza que deseja imprimir para o arquivo jogos.txt ?");
    const std::string rule(99, '-');
    std::string expected = "\r\n" + std::string(31, ' ') + "Zelvora Vs. 4.4\r\n" + rule + "\r\n" +
                           "Listagem de Jogos por Computador - Semana\r\n" + rule + "\r\n" +
                           "Mega Sena: 0005 volante(s) no total.\r\n\r\n";
    for (const std::string& line : megaEntries()) expected += line + "\r\n";
    // Each section restarts its counter at 0001 and closes with a rule, which also separates it
    // from the next heading. Games without bets in the group get no heading at all.
    expected += rule + "\r\nQuina: 0001 volante(s) no total.\r\n\r\n" + entry(1, "10 20 30 40 50") +
                "\r\n" + rule + "\r\nTrinca: 0001 volante(s) no total.\r\n\r\n" +
                entry(1, "21 07 03") + "\r\n" + rule + "\r\n";
    EXPECT_EQ(bytesOf("jogos.txt"), expected);
    EXPECT_EQ(f.mousePointer(), ui::MousePointer::Arrow);
}

// A bet's deletion that left "jogos.dat" closed: the export and the report still hold the bets
// the lists show, as their counts do.
TEST_F(SavedGamesOutput, WhileTheFileCannotBeOpenedAgainTheExportAndTheReportHoldTheListedBets) {
    core::FaultyFileSystem faulty;
    // Put in place before open(), so that the data file is opened through the faulty file system
    // too.
    core::files().useFileSystem(faulty);
    Form26& f = open();
    // Armed only now, since the first opening of "jogos.dat" has to succeed. The deletion can
    // still replace the file, but opening it afterwards is refused.
    faulty.failOpen = true;
    faulty.openFailName = "jogos.dat";
    answer("Ok");
    f.Command5.userClick();  // both copies of "01 02 03 04 05 06 07" go
    ASSERT_FALSE(core::files().isOpen(core::FileNo::SavedGames));
    // Five Mega Sena bets less the two equal ones.
    ASSERT_EQ(f.List2.listCount(), 3);

    answer("Sim");
    f.Command10.userClick();
    const std::string rule(99, '-');
    // The remaining bets are numbered anew: those that were 0002, 0004 and 0005 are now 1, 2 and
    // 3.
    const std::string mega = entry(1, "04 05 06 07 08 09") + entry(2, "01 02 03 04 06 07");
    const std::string lastMega = entry(3, "01 02 03 04 05 60");
    const std::string exported = bytesOf("jogos.txt");
    EXPECT_NE(
        exported.find("Mega Sena: 0003 volante(s) no total.\r\n\r\n" + mega + "\r\n" + lastMega +
                      "\r\n" + rule + "\r\nQuina: 0001 volante(s) no total.\r\n\r\n" +
                      entry(1, "10 20 30 40 50") + "\r\n" + rule +
                      "\r\nTrinca: 0001 volante(s) no total.\r\n\r\n" + entry(1, "21 07 03") +
                      "\r\n" + rule + "\r\n"),
        std::string::npos)
        << exported;

    answer("Sim");
    print(f, 0);
    // The report puts four blanks before each line of entries; apart from that the text is the
    // same as in the export.
    const std::vector<std::string> printed = host.recordingPrinter().lastDocumentLines();
    for (const std::string& line :
         {"    " + mega, "    " + lastMega, "    " + entry(1, "10 20 30 40 50"),
          "    " + entry(1, "21 07 03")})
        EXPECT_NE(std::find(printed.begin(), printed.end(), line), printed.end()) << line;
    ui::app().reset();
    // The file system in use is a local of this test, so the shared files object has to go back to
    // the real one before the test ends.
    core::files().useFileSystem(core::realFileSystem());
}

// The group exists through its introducing record alone. Both buttons must stop at the error
// message: exactly one message is asked, so neither the export's confirmation nor a later step
// follows it, and no file or printed document appears.
TEST_F(SavedGamesOutput, AGroupWithoutBetsTouchesNothing) {
    putSavedGames({{"Vazio", "", 0}});
    openFiles();
    Form26& f = ui::app().form<Form26>();
    f.show();
    for (ui::CommandButton* button : {&f.Command10, &f.Command6}) {
        std::vector<Asked> asked;
        answer("Ok", &asked);
        button->userClick();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].title, "Erro na Impressão");
        EXPECT_EQ(asked[0].text, "O jogo selecionado não possui volantes para serem impressos.");
    }
    EXPECT_FALSE(has("jogos.txt"));
    EXPECT_FALSE(has("m_vol.txt"));
    EXPECT_TRUE(host.recordingPrinter().documents().empty());
}

TEST_F(SavedGamesOutput, TheReportPrintsEachSectionInItsFonts) {
    Form26& f = open();
    answer("Sim");
    print(f, 0);
    EXPECT_EQ(core::common().PrintCaller, 5);
    const std::string rule = dialogs::reportRule();
    // Nine lines lead up to the first entries, the last of them the empty line under the Mega Sena
    // heading, which is therefore index 8.
    std::vector<std::string> expected = {"",      "",
                                         "     ", dialogs::productLine(36),
                                         rule,    "     Listagem de Jogos por Computador - Semana",
                                         rule,    "     Mega Sena: 0005 volante(s) no total.",
                                         ""};
    for (const std::string& line : megaEntries()) expected.push_back("    " + line);
    for (const std::string& s : {rule, std::string("     Quina: 0001 volante(s) no total."),
                                 std::string(""), "    " + entry(1, "10 20 30 40 50"), rule,
                                 std::string("     Trinca: 0001 volante(s) no total."),
                                 std::string(""), "    " + entry(1, "21 07 03"), rule})
        expected.push_back(s);
    EXPECT_EQ(host.recordingPrinter().lastDocumentLines(), expected);
    const auto& runs = host.recordingPrinter().documents().back().pages[0].runs;
    EXPECT_EQ(runs[8].fontName, "Times New Roman");  // Mega Sena's empty line
    EXPECT_EQ(runs[9].fontName, "Courier New");      // the entries
    EXPECT_EQ(runs[9].fontSize, 8);
    EXPECT_EQ(runs[14].fontName, "Courier New");  // Quina's empty line
    EXPECT_EQ(runs.back().fontName, "Times New Roman");
    EXPECT_EQ(host.recordingPrinter().documents().size(), 1u);

    // Neither refusing the confirmation nor cancelling the mode window may print, so the document
    // count stays at one.
    answer("Não");
    print(f, 0);
    print(f, -1);
    EXPECT_EQ(core::common().PrintMode, 2);
    EXPECT_EQ(host.recordingPrinter().documents().size(), 1u);
    EXPECT_EQ(f.mousePointer(), ui::MousePointer::Default);
}

// Length decides first: the six-number bets have 17 characters and precede the seven-number ones
// with 20, although "01 02 03 04 05 06 07" sorts before "04 05 06 07 08 09" as text. Equal bets
// are both kept.
TEST_F(SavedGamesOutput, TheSlipTextFilesOrderEachGamesBetsByLengthThenText) {
    Form26& f = open();
    // The group has no bets for this file, yet the old content must go, or bets of an earlier
    // print would be printed again. "t_vol.txt" is different: it is not created although the group
    // has a Trinca bet.
    put("s_vol.txt", "from an earlier print\r\n");
    // Shows that the window really came up; without it the expectations inside the handler could
    // be skipped unnoticed.
    bool noted = false;
    host.whenShown<printing::Form19>([&](printing::Form19& w) {
        noted = true;
        // The files are complete before the note tells the user to print them.
        EXPECT_EQ(bytesOf("m_vol.txt"),
                  "01 02 03 04 05 60\r\n01 02 03 04 06 07\r\n04 05 06 07 08 09\r\n"
                  "01 02 03 04 05 06 07\r\n01 02 03 04 05 06 07\r\n");
        EXPECT_EQ(bytesOf("s_vol.txt"), "");
        EXPECT_EQ(bytesOf("q_vol.txt"), "10 20 30 40 50\r\n");
        w.OLE1[0].userDblClick();
        w.Command1.userClick();
    });
    print(f, 1);
    EXPECT_TRUE(noted);
    EXPECT_EQ(host.textDocuments(), (std::vector<std::string>{"imprimir.txt"}));
    EXPECT_FALSE(has("t_vol.txt"));
}

// Past bet 9999 the counter takes five digits: the lists keep counter order, and the slip text
// file still holds each bet's numbers alone, as the slip printer reads them.
TEST_F(SavedGamesOutput, BetsFrom10000OnKeepTheirOrderAndTheirSlipLinesTheirNumbersAlone) {
    std::vector<SavedGame> records = {{"Muitos", "", 0}};
    // Equal bets can be told apart only by their counters, and the two different ones at the end
    // mark positions 10000 and 10001.
    for (int n = 1; n <= 9999; ++n) records.push_back({"Muitos", "01 02 03 04 05", 3});
    records.push_back({"Muitos", "70 71 72 73 74", 3});
    records.push_back({"Muitos", "06 07 08 09", 3});
    putSavedGames(records);
    openFiles();
    Form26& f = openWindow<Form26>();
    ASSERT_EQ(f.List4.listCount(), 10001);
    // The index is the counter less one. Sorted as plain text, "10000 - " would fall between "1000
    // - " and "1001 - " and take index 1000, which the next line would catch.
    EXPECT_EQ(f.List4.list(999), "1000 - 01 02 03 04 05");
    EXPECT_EQ(f.List4.list(1000), "1001 - 01 02 03 04 05");
    EXPECT_EQ(f.List4.list(9999), "10000 - 70 71 72 73 74");
    EXPECT_EQ(f.List4.list(10000), "10001 - 06 07 08 09");
    host.whenShown<printing::Form19>([](printing::Form19& w) { w.Command1.userClick(); });
    print(f, 1);
    // The four-number bet is the shortest and moves to the front, while "70 71 72 73 74" ties on
    // length and goes last by its text. Cutting a fixed 7 characters for the counter would leave a
    // blank before the numbers of bets 10000 and 10001.
    std::string expected = "06 07 08 09\r\n";
    for (int n = 1; n <= 9999; ++n) expected += "01 02 03 04 05\r\n";
    expected += "70 71 72 73 74\r\n";
    EXPECT_EQ(bytesOf("q_vol.txt"), expected);
}

// The bets reach the slip window with new five-digit counters. Among lines of equal length the old
// counter decides: 0002, 0004 and 0005 come first, then the longer 0001 and 0003. This differs
// from the slip text files, where the numbers themselves decide.
TEST_F(SavedGamesOutput, TheInkJetSlipPrinterReceivesTheGroupsBets) {
    Form26& f = open();
    std::vector<std::string> mega, trinca;
    host.whenShown<printing::Form17>([&](printing::Form17& w) {
        mega = lines(w.List1);
        trinca = lines(w.List4);
        w.Command2.userClick();
    });
    print(f, 2);
    // Confirming option 2 leaves mode 3, whereas the mode window opens with 2.
    EXPECT_EQ(core::common().PrintMode, 3);
    // Ordered by the length of the saved games' lines, then by those lines (counters included).
    EXPECT_EQ(mega,
              (std::vector<std::string>{"00001 - 04 05 06 07 08 09", "00002 - 01 02 03 04 06 07",
                                        "00003 - 01 02 03 04 05 60", "00004 - 01 02 03 04 05 06 07",
                                        "00005 - 01 02 03 04 05 06 07"}));
    EXPECT_EQ(trinca, (std::vector<std::string>{"00001 - 21 07 03"}));
    EXPECT_TRUE(host.recordingPrinter().documents().empty());
    EXPECT_FALSE(has("m_vol.txt"));
}

}  // namespace
}  // namespace checktest
