// "&Imprimir" of the generator windows, driven from a small window of the test with a bet list:
// the print-mode dialog's answers, the report's body, the slip text files, empty lists.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Common.h"
#include "dialogs/ReportFrame.h"
#include "generators/PrintCommands.h"
#include "printing/Form17.h"
#include "printing/Form19.h"
#include "printing/Form39.h"
#include "tests/generators/PicksFixture.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/RecordingPrinter.h"

namespace {

using generators::BetReport;
using generators::Generator;
using generators::PrintOutcome;
using pickstest::Notice;

// A bare form that supplies what PrintBets works on: a list of bets and the GeneratorWindow
// describing it. That description holds pointers to this form and its List1, so it is usable only
// while the form lives.
class PrintWindow : public ui::Form {
public:
    PrintWindow() : ui::Form("PrintWindow") {}
    void describe(Generator kind, int gameIndex, const std::vector<std::string>& lines) {
        game = gameIndex;
        // The last member is a callback that reads `game` when it is called, so the game is not
        // frozen here.
        bets = generators::GeneratorWindow{this, &List1, nullptr, kind,
                                           [this] { return betlist::gameOfCode(game); }};
        // Lines are appended without clearing List1, so a second call on the same window would
        // leave both sets in it. The tests describe each window once.
        for (const auto& l : lines) List1.addItem(l);
    }
    ui::ListBox List1{this, "List1"};
    generators::GeneratorWindow bets;
    int game = 0;
};

// Builds list lines with a counter padded to five digits: 23 and "01 02 03" give "00001 - 01 02
// 03" up to "00023 - 01 02 03". The count must not pass 99999, because 5 - n.size() is unsigned
// and would wrap for a sixth digit.
std::vector<std::string> numbered(int count, const std::string& numbers) {
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i) {
        std::string n = std::to_string(i);
        out.push_back(std::string(5 - n.size(), '0') + n + " - " + numbers);
    }
    return out;
}

class PrintCommandsTest : public pickstest::PicksFixture {
protected:
    PrintWindow& open(Generator kind, int game, const std::vector<std::string>& lines) {
        openFiles();
        PrintWindow& w = ui::app().form<PrintWindow>();
        w.describe(kind, game, lines);
        w.show();
        return w;
    }
    // Answers the print-mode dialog with option `mode` (0 report, 1 files, 2 ink-jet) and
    // "&Imprimir", or with "&Cancelar" for -1; notes whether the matrix choice was offered.
    void chooseMode(int option, bool* matrixOffered = nullptr) {
        // The script runs later, when PrintBets shows the dialog, so both parameters are captured
        // by value. The bool behind matrixOffered must therefore outlive that PrintBets call.
        host.whenShown<printing::Form39>([option, matrixOffered](printing::Form39& f) {
            if (matrixOffered) *matrixOffered = f.Option1[1].visible();
            if (option < 0) {
                f.Command2.userClick();
                return;
            }
            f.Option1[option].userClick();
            f.Command1.userClick();
        });
    }
    void expectNote() {
        host.whenShown<printing::Form19>([](printing::Form19& f) { f.Command1.userClick(); });
    }
    // The count line is fixed at 23, so the printed report agrees with the list only when the
    // window holds 23 bets. Tests that print no report may use it with other lists.
    static BetReport rows(int perRow, int gap) {
        BetReport r;
        r.heading = "  Combinações Para a Trinca / Fecha Duplo (sem repetição de dezenas) (05 dezenas)";
        r.pickedLines = true;
        r.picked = {1, 2, 3, 4, 5};
        r.extraLines = {generators::countLine(23)};
        r.perRow = perRow;
        r.gap = gap;
        return r;
    }
    std::vector<std::string> printed() { return host.recordingPrinter().lastDocumentLines(); }
};

TEST_F(PrintCommandsTest, ReportPrintsHeadingPicksCountRuleAndRowsOfBets) {
    PrintWindow& w = open(Generator::TrincaWheel, 3, numbered(23, "01 02 03"));
    // Starts as true, so the false expected below can only come from the dialog script having run
    // and found the option hidden.
    bool matrix = true;
    chooseMode(0, &matrix);
    EXPECT_EQ(generators::PrintBets(w.bets, [] { return rows(5, 4); }), PrintOutcome::Report);
    EXPECT_FALSE(matrix);
    EXPECT_EQ(core::common().PrintCaller, 7);
    // Exactly one message box appears, the confirmation, which the fixture answers with yes by
    // default.
    EXPECT_EQ(notices, (std::vector<Notice>{
                           {"Confirmar Impressão", "Tem certeza que deseja imprimir os dados agora ?"}}));
    const auto lines = printed();
    auto heading = std::find(lines.begin(), lines.end(), rows(5, 4).heading);
    ASSERT_NE(heading, lines.end());
    const std::string bet = "00001 - 01 02 03";
    const std::string row5 = "     " + bet + "    " + "00002 - 01 02 03" + "    " +
                             "00003 - 01 02 03" + "    " + "00004 - 01 02 03" + "    " +
                             "00005 - 01 02 03";
    // Whatever the page carries above the heading is left out, so the indexes below count from the
    // first line after it.
    std::vector<std::string> body(heading + 1, lines.end());
    // Two header lines, a rule, five rows and a closing rule make nine. The check is an ASSERT
    // because the indexing up to body[8] would be out of range on a shorter report.
    ASSERT_GE(body.size(), 9u);
    EXPECT_EQ(body[0], "     Dezenas Escolhidas: 01 02 03 04 05");
    EXPECT_EQ(body[1], "          Qtd. Volantes: 00023");
    EXPECT_EQ(body[2], dialogs::reportRule());
    EXPECT_EQ(body[3], row5);
    // 23 bets at five per row fill body[3] to body[6]; the last three make this shorter row, with
    // no padding after them.
    EXPECT_EQ(body[7], "     00021 - 01 02 03    00022 - 01 02 03    00023 - 01 02 03");
    EXPECT_EQ(body[8], dialogs::reportRule());
    EXPECT_EQ(body.size(), 9u);
    // The heading in Courier New bold, the bets in Times New Roman.
    const auto& runs = host.recordingPrinter().documents().back().pages.at(0).runs;
    for (const auto& run : runs) {
        if (run.text == rows(5, 4).heading) {
            EXPECT_EQ(run.fontName, "Courier New");
            EXPECT_TRUE(run.bold);
        }
        if (run.text == row5) {
            EXPECT_EQ(run.fontName, "Times New Roman");
        }
    }
}

TEST_F(PrintCommandsTest, RowsOfBetsEndWithAShorterRowOnlyWhenSomeAreLeft) {
    const std::vector<std::string> lines = numbered(25, "01");
    // 25 bets divide evenly into five rows, so no empty sixth row may follow; 23 bets also need
    // five, the last holding three.
    EXPECT_EQ(generators::betRows(lines, 5, 4).size(), 5u);
    EXPECT_EQ(generators::betRows(numbered(23, "01"), 5, 4).size(), 5u);
    EXPECT_EQ(generators::betRows(numbered(23, "01"), 5, 4).back(),
              "     00021 - 01    00022 - 01    00023 - 01");
    EXPECT_EQ(generators::betRows({"a", "b"}, 1, 9), (std::vector<std::string>{"     a", "     b"}));
    // Zero per row and a negative gap act like one bet per row, so neither value may reach a
    // division or a string length unchecked.
    EXPECT_EQ(generators::betRows({"a", "b"}, 0, -3), (std::vector<std::string>{"     a", "     b"}));
}

TEST_F(PrintCommandsTest, PickedNumberLinesHoldNineteenNumbersEach) {
    std::vector<int> picks;
    for (int n = 1; n <= 25; ++n) picks.push_back(n);
    // Numbers past the nineteenth go on a second line, indented 25 blanks (5 of margin plus the 20
    // characters of the label) so that they line up under the first number.
    EXPECT_EQ(generators::pickedNumberLines(picks),
              (std::vector<std::string>{
                  "     Dezenas Escolhidas: 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19",
                  std::string(25, ' ') + "20 21 22 23 24 25"}));
    // With no picks even the label is left out.
    EXPECT_TRUE(generators::pickedNumberLines({}).empty());
}

TEST_F(PrintCommandsTest, SlipTextFilesTakeTheLinesOfTheWindowsGame) {
    struct Case {
        Generator kind;
        int game;
        std::vector<std::string> lines;
        const char* file;
        // The counter, the " - " and the blanks around the numbers are gone, and each bet ends in
        // CR LF: "00001 -  01 02" becomes "01 02\r\n".
        std::string expected;
    } cases[] = {
        {Generator::MegaSuperWheel, 1, {"00001 - 01 02 03 04 05 06", "00002 - 07 08 09 10 11 12"},
         "s_vol.txt", "01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n"},
        {Generator::Quina1Wheel, 2, {"00001 -  01 02"}, "q_vol.txt", "01 02\r\n"},
        {Generator::HotPicks, 0, {"0001 - 15 16 17 38 46 58 "}, "m_vol.txt", "15 16 17 38 46 58\r\n"},
        {Generator::ChosenPicks, 2, {"0001 - 01 02 03 04 05"}, "q_vol.txt", "01 02 03 04 05\r\n"},
        // Each bet's numbers alone, also once the counter has grown a digit.
        {Generator::ChosenPicks, 1, {"9999 - 01 02 03 04 05 06", "10000 - 07 08 09 10 11 12"},
         "s_vol.txt", "01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n"},
        {Generator::HotPicks, 0, {"9999 - 15 16 17 38 46 58 ", "10000 - 01 02 03 04 05 06 "},
         "m_vol.txt", "15 16 17 38 46 58\r\n01 02 03 04 05 06\r\n"},
        {Generator::Quina2Wheel, 2, {"99999 - 01 02 03 04 05", "100000 - 06 07 08 09 10"},
         "q_vol.txt", "01 02 03 04 05\r\n06 07 08 09 10\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + c.expected);
        // Old text goes into all three files first, so an empty file afterwards proves it was
        // cleared and not merely absent.
        put("m_vol.txt", "old\r\n");
        put("s_vol.txt", "old\r\n");
        put("q_vol.txt", "old\r\n");
        PrintWindow& w = open(c.kind, c.game, c.lines);
        chooseMode(1);
        expectNote();
        EXPECT_EQ(generators::PrintBets(w.bets, [] { return BetReport{}; }),
                  PrintOutcome::SlipTextFiles);
        // Only the file of the window's game receives bets; the other two end up empty.
        // ChosenPicks appears with games 1 and 2 and writes to different files, so the kind alone
        // does not settle the target.
        for (const char* name : {"m_vol.txt", "s_vol.txt", "q_vol.txt"})
            EXPECT_EQ(bytesOf(name), name == std::string(c.file) ? c.expected : "") << name;
        // Nothing pending means that both the mode dialog and the note after it were really shown.
        EXPECT_EQ(host.pendingScripts(), 0);
        EXPECT_TRUE(host.recordingPrinter().documents().empty());
        // The next case needs a new window with an empty list and its own opening of the data
        // files, so everything is taken down here and `w` is not used again.
        w.unload();
        ui::app().reset();
        core::files().closeAll();
    }
}

TEST_F(PrintCommandsTest, CancelOrNoPrintsAndWritesNothing) {
    PrintWindow& w = open(Generator::Quina2Wheel, 2, numbered(3, "01 02 03 04 05"));
    chooseMode(-1);
    EXPECT_EQ(generators::PrintBets(w.bets, [] { return rows(3, 6); }), PrintOutcome::Cancelled);
    // The fixture reads this flag when a message box appears, so the second run passes the mode
    // dialog and is then refused at the confirmation.
    answerYes = false;
    chooseMode(0);
    EXPECT_EQ(generators::PrintBets(w.bets, [] { return rows(3, 6); }), PrintOutcome::Cancelled);
    EXPECT_TRUE(host.recordingPrinter().documents().empty());
    // This test never creates the file, so its absence shows that neither refusal wrote one.
    EXPECT_FALSE(has("q_vol.txt"));
    // PrintCaller is set even though nothing was printed.
    EXPECT_EQ(core::common().PrintCaller, 6);
}

TEST_F(PrintCommandsTest, InkJetSlipsOpenTheSlipPrinter) {
    PrintWindow& w = open(Generator::Quina1Wheel, 2, numbered(2, "01 02 03 04 05"));
    chooseMode(2);
    bool shown = false;
    host.whenShown<printing::Form17>([&shown](printing::Form17& f) {
        shown = true;
        f.Command2.userClick();
    });
    EXPECT_EQ(generators::PrintBets(w.bets, [] { return BetReport{}; }), PrintOutcome::InkJetSlips);
    EXPECT_TRUE(shown);
}

// No mode dialog is scripted here: an empty list ends the command before any choice is offered.
// PrintCaller is still set, and HotPicks alone ends without a message.
TEST_F(PrintCommandsTest, EmptyListGivesTheNoticeAndKeepsTheSlipTextFiles) {
    put("m_vol.txt", "15 16 17 38 46 58\r\n");
    for (Generator kind : {Generator::HotPicks, Generator::ChosenPicks, Generator::TrincaWheel}) {
        // Notices pile up across the loop, so each kind starts from none.
        notices.clear();
        PrintWindow& w = open(kind, 0, {});
        EXPECT_EQ(generators::PrintBets(w.bets, [] { return BetReport{}; }), PrintOutcome::EmptyList);
        EXPECT_EQ(core::common().PrintCaller, generators::printCallerCode(kind));
        if (kind == Generator::HotPicks) {
            EXPECT_TRUE(notices.empty());
        } else {
            EXPECT_EQ(notices, (std::vector<Notice>{{"Erro na Impressão",
                                                     "Não há nenhum jogo para ser impresso."}}));
        }
        w.unload();
        ui::app().reset();
        core::files().closeAll();
    }
    // Unlike a slip run with bets, which clears all three files, the three empty runs leave the
    // earlier bets in place.
    EXPECT_EQ(bytesOf("m_vol.txt"), "15 16 17 38 46 58\r\n");
}

}  // namespace
