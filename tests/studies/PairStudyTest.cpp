// The pair study window: its counts and lists, the check of a pair, the export files' bytes and
// the printout.
#include <string>
#include <vector>

#include "StudyFixture.h"
#include "core/Text.h"
#include "dialogs/Form27.h"
#include "dialogs/ReportFrame.h"
#include "patterns/Form33.h"
#include "patterns/PairStudy.h"

namespace studytest {
namespace {

using patterns::Form33;

// Drives the pair study window through its buttons and compares the lists, files and printed lines
// with counts worked out by hand from a few small draws. A test stores its draws, opens the
// window, and counts with generate(), which also answers the confirmation box. Boxes are modal, so
// each answer is queued before the click that raises the box. The checks, export and printout
// follow PairGame, the game last counted, and not the option selected at that moment, which
// several tests change on purpose after counting.
class PairStudy : public StudyFixture {
  protected:
    // The opener outlives a single test, and the one installed below captures that test's locals
    // by reference. Clearing it on both sides keeps a later test from calling into variables that
    // are gone.
    PairStudy() { patterns::setBetCheckOpener(nullptr); }
    ~PairStudy() override { patterns::setBetCheckOpener(nullptr); }

    Form33& window() {
        openFiles();
        return openWindow<Form33>();
    }
    // Answers the next message box: "&Sim" or "&Não", checking its title and text.
    void answer(bool yes, const std::string& title, const std::string& text) {
        // Captures by copy: the box appears after this function has returned, when references to
        // its parameters would dangle.
        host.whenShown<dialogs::Form27>([=](dialogs::Form27& w) {
            EXPECT_EQ(w.caption(), title);
            EXPECT_EQ(w.Label1.caption(), text);
            (yes ? w.Command1 : w.Command2).userClick();
        });
    }
    // Games count from 1 and options from 0, so game 4, Trinca, is Option1[3]. With yes false the
    // option is still selected but the count is refused.
    void generate(Form33& f, int game, bool yes = true) {
        f.Option1[game - 1].userClick();
        answer(yes, "Operação Demorada",
               "Esta operação poderá levar alguns minutos, deseja continuar ?");
        f.Command5.userClick();
    }
    // Queues the closing of a box that only informs: the Yes button is hidden and Command3
    // dismisses it, unlike the boxes handled by answer().
    void expectNotice(const std::string& title, const std::string& text) {
        host.whenShown<dialogs::Form27>([=](dialogs::Form27& w) {
            EXPECT_EQ(w.caption(), title);
            EXPECT_EQ(w.Label1.caption(), text);
            EXPECT_FALSE(w.Command1.visible());
            w.Command3.userClick();
        });
    }
    void putMegaDraws() {
        putDraws("msena.dat", {{1, {5, 10, 17, 23, 44, 60}}, {2, {5, 12, 17, 30, 41, 59}}});
    }
};

TEST_F(PairStudy, MegaSenaPairsAreCountedOncePerDrawAndListedByPairAndByCount) {
    putMegaDraws();
    Form33& f = window();
    EXPECT_EQ(core::common().PairGame, 4);  // Trinca at design
    generate(f, 1);
    EXPECT_EQ(core::common().PairGame, 1);
    ASSERT_EQ(f.List1.listCount(), 29);  // 15 + 15 pairs, 05 e 17 in both
    EXPECT_EQ(f.List1.list(0), "05 e 10    ( 001 vez )");
    EXPECT_EQ(f.List1.list(1), "05 e 12    ( 001 vez )");
    EXPECT_EQ(f.List1.list(2), "05 e 17    ( 002 vezes )");
    EXPECT_EQ(f.List1.list(28), "44 e 60    ( 001 vez )");
    ASSERT_EQ(f.List2.listCount(), 29);
    EXPECT_EQ(f.List2.list(0), "001 vez    ( 05 e 10 )");
    EXPECT_EQ(f.List2.list(27), "001 vez    ( 44 e 60 )");
    // Counts ascend and equal counts keep pair order, so the 28 pairs seen once fill rows 0 to 27
    // and the only pair seen twice comes last.
    EXPECT_EQ(f.List2.list(28), "002 vezes    ( 05 e 17 )");
    EXPECT_EQ(f.List1.listIndex(), 0);
    EXPECT_EQ(f.List2.listIndex(), 0);
    EXPECT_EQ(f.mousePointer(), ui::MousePointer::Default);
}

// A Trinca pair of one number with itself counts the draws holding that number twice or more.
TEST_F(PairStudy, TrincaCountsANumberWithItselfOnlyWhenADrawRepeatsIt) {
    // Draws 1 and 2 each add one to 07 e 07, whether or not the two sevens are adjacent, and one
    // to 07 e 21 despite the repeat. Draw 3 brings 07 e 21 to 3. Three nines still count 09 e 09
    // once, not once for each way of pairing them.
    putDraws("trinca.dat", {{1, {7, 7, 21}}, {2, {7, 21, 7}}, {3, {7, 21, 3}}, {4, {9, 9, 9}}});
    Form33& f = window();
    generate(f, 4);
    EXPECT_EQ(lines(f.List1),
              (Lines{"03 e 07    ( 001 vez )", "03 e 21    ( 001 vez )", "07 e 07    ( 002 vezes )",
                     "07 e 21    ( 003 vezes )", "09 e 09    ( 001 vez )"}));
    EXPECT_EQ(lines(f.List2),
              (Lines{"001 vez    ( 03 e 07 )", "001 vez    ( 03 e 21 )", "001 vez    ( 09 e 09 )",
                     "002 vezes    ( 07 e 07 )", "003 vezes    ( 07 e 21 )"}));
}

TEST_F(PairStudy, NoKeepsTheListsAndAnotherOptionChangesNothingUntilGerar) {
    putMegaDraws();
    // Quina needs a stored draw here: its pairs, such as 01 e 02, would show up in the list if the
    // refused count ran anyway.
    putDraws("quina.dat", {{1, {1, 2, 3, 4, 5}}});
    Form33& f = window();
    generate(f, 1);
    const Lines before = lines(f.List1);
    generate(f, 3, false);
    EXPECT_EQ(lines(f.List1), before);
    EXPECT_EQ(core::common().PairGame, 1);
    EXPECT_TRUE(f.Option1[2].value());
}

TEST_F(PairStudy, AnEmptyDrawFileListsNothing) {
    Form33& f = window();
    generate(f, 2);
    EXPECT_EQ(f.List1.listCount(), 0);
    EXPECT_EQ(f.List2.listCount(), 0);
    // With no rows there is nothing to select, whereas a filled list gets its first row selected.
    EXPECT_EQ(f.List1.listIndex(), -1);
}

// Each list's check hands the bet check the game counted, the pair, and waits for it to show.
TEST_F(PairStudy, TheCheckOfEitherListOpensTheBetCheckOnTheSelectedPair) {
    putMegaDraws();
    Form33& f = window();
    std::vector<std::string> asked;
    patterns::setBetCheckOpener(
        [&](int game, const std::string& numbers, const std::function<void()>& beforeShow) {
            // The hourglass must last until the opener calls beforeShow, which restores the
            // pointer just before the bet check would appear.
            EXPECT_EQ(f.mousePointer(), ui::MousePointer::Hourglass);
            asked.push_back(std::to_string(game) + ":" + numbers);
            beforeShow();
            EXPECT_EQ(f.mousePointer(), ui::MousePointer::Default);
        });
    f.Command2.userClick();  // before "&Gerar": no line, a blank bet
    generate(f, 1);
    f.Option1[3].userClick();  // the lists still belong to Mega Sena
    // Row 2 in pair order and row 28 in count order are both 05 e 17, so the two double clicks
    // must ask for the same bet.
    f.List1.userDblClick(2);
    f.List2.userDblClick(28);
    f.List2.userSelect(0);
    f.Command3.userClick();
    f.List1.userSelect(28);
    f.Command2.userClick();
    // The first entry carries game 4, the value PairGame has before any count, and a single space
    // as the bet. The others keep game 1 although Trinca is selected, and pass the pair as two
    // numbers without the "e" of the list line.
    EXPECT_EQ(asked, (Lines{"4:" + std::string(" "), "1:05 17", "1:05 17", "1:05 10", "1:44 60"}));
}

TEST_F(PairStudy, TheExportIsTheCountedGamesFileInTheExportFrame) {
    putDraws("trinca.dat", {{1, {7, 7, 21}}, {2, {3, 21, 7}}});
    Form33& f = window();
    generate(f, 4);
    f.Option1[0].userClick();  // selected after counting: the export still is Trinca's
    answer(true, "Confirmar Impressão",
           "Tem certeza que deseja imprimir para o arquivo trinca.txt ?");
    f.Command6.userClick();
    EXPECT_FALSE(has("mega.txt"));
    const std::string rule(99, '-');
    // Compared byte by byte, so line ends must be CR LF and the accents and spacing of the frame
    // count as well.
    const std::string expected = "\r\n" + std::string(31, ' ') + "Zelvora Vs. 4.4\r\n" + rule +
                                 "\r\n"
                                 "Estudo dos duques da Trinca\r\n" +
                                 rule +
                                 "\r\n"
                                 "Duques (Quantidade de Vezes)\r\n"
                                 "\r\n"
                                 "03 e 07    ( 001 vez )\r\n"
                                 "03 e 21    ( 001 vez )\r\n"
                                 "07 e 07    ( 001 vez )\r\n"
                                 "07 e 21    ( 002 vezes )\r\n"
                                 "\r\n"
                                 "\r\n"
                                 "Quantidade de Vezes (Duques)\r\n"
                                 "\r\n"
                                 "001 vez    ( 03 e 07 )\r\n"
                                 "001 vez    ( 03 e 21 )\r\n"
                                 "001 vez    ( 07 e 07 )\r\n"
                                 "002 vezes    ( 07 e 21 )\r\n" +
                                 rule + "\r\n";
    EXPECT_EQ(bytesOf("trinca.txt"), expected);
    EXPECT_EQ(f.mousePointer(), ui::MousePointer::Default);
}

TEST_F(PairStudy, AnEmptyStudyOrANoLeavesAnExistingExportAsItWas) {
    put("mega.txt", "old");
    putMegaDraws();
    Form33& f = window();
    // Selecting a game counts nothing, so both lists are still empty when the export and the
    // printout are asked for.
    f.Option1[0].userClick();
    expectNotice("Erro na Impressão", "Estudo Vazio.");
    f.Command6.userClick();
    f.Command4.userClick();  // an empty study prints nothing and asks nothing
    EXPECT_TRUE(host.recordingPrinter().documents().empty());

    generate(f, 1);
    answer(false, "Confirmar Impressão",
           "Tem certeza que deseja imprimir para o arquivo mega.txt ?");
    f.Command6.userClick();
    EXPECT_EQ(bytesOf("mega.txt"), "old");
    // A queued script that never ran would also skip the checks inside it; zero pending proves
    // that each expected box really appeared.
    EXPECT_EQ(host.pendingScripts(), 0);
}

// The export is written aside and renamed: a failure says so and keeps the old file whole.
TEST_F(PairStudy, AnExportThatCannotBeWrittenIsToldAndTheOldFileStays) {
    put("mega.txt", "old");
    putMegaDraws();
    core::FaultyFileSystem faulty;
    core::files().useFileSystem(faulty);
    Form33& f = window();
    generate(f, 1);
    // Switched on only after the count, so the failure hits the export's last step, when the new
    // content is already in the temporary file.
    faulty.failRename = true;
    answer(true, "Confirmar Impressão",
           "Tem certeza que deseja imprimir para o arquivo mega.txt ?");
    // Queued after the confirmation because the boxes come in that order: first the question, then
    // the notice of the failed write.
    expectNotice("Erro na Gravação", "Não foi possível gravar o arquivo mega.txt.");
    f.Command6.userClick();
    EXPECT_EQ(bytesOf("mega.txt"), "old");
    EXPECT_FALSE(has("mega.txt.tmp"));

    // The same window tries again without a new count, so the failed export must have left the
    // lists usable.
    faulty.failRename = false;
    answer(true, "Confirmar Impressão",
           "Tem certeza que deseja imprimir para o arquivo mega.txt ?");
    f.Command6.userClick();
    EXPECT_TRUE(bytesOf("mega.txt").starts_with("\r\n"));
    EXPECT_EQ(host.pendingScripts(), 0);
}

TEST_F(PairStudy, ThePrintoutPutsBothListsSideBySideUnderTheCountedGame) {
    putMegaDraws();
    Form33& f = window();
    generate(f, 1);
    f.Option1[2].userClick();  // the printout is of the lists' game
    answer(true, "Confirmar Impressão", "Tem certeza que deseja imprimir os dados agora ?");
    f.Command4.userClick();
    const Lines printed = host.recordingPrinter().lastDocumentLines();
    const std::string rule = dialogs::reportRule();
    // Five frame lines, then title, rule, column heading and blank line, then 29 rows at indexes 9
    // to 37, and the closing rule at 38.
    ASSERT_EQ(printed.size(), 5 + 4 + 29 + 1u);
    EXPECT_EQ(printed[3], dialogs::productLine(41));
    EXPECT_EQ(printed[5], "     Estudo dos Duques da Mega Sena do concurso 0001 ao concurso 0002");
    EXPECT_EQ(printed[6], rule);
    EXPECT_EQ(printed[7], "   Duques       ( Qtd. vezes )                 Qtd. vezes   ( Duques )");
    EXPECT_EQ(printed[8], "");
    // Row i pairs the i-th pair in pair order with the i-th pair in count order.
    EXPECT_EQ(printed[9],
              "     05 e 10    ( 001 vez )" + std::string(22, ' ') + "001 vez    ( 05 e 10 )");
    // Row 2 has 05 e 17 on the left, but on the right the third pair seen once, 05 e 23, since 05
    // e 17 moved to the end there. The filler shrinks from 22 to 20 spaces because "vezes" is two
    // letters longer than "vez", so the right half starts at column 49 either way.
    EXPECT_EQ(printed[11],
              "     05 e 17    ( 002 vezes )" + std::string(20, ' ') + "001 vez    ( 05 e 23 )");
    // On paper "vezes" is followed by two spaces, not the four of the list line, which puts its
    // bracket under those of the "vez" rows.
    EXPECT_EQ(printed[37],
              "     44 e 60    ( 001 vez )" + std::string(22, ' ') + "002 vezes  ( 05 e 17 )");
    EXPECT_EQ(printed.back(), rule);

    // Runs are indexed like the printed lines: 5 is the title, 7 the column heading, 9 the first
    // row. The columns are aligned with spaces, which works only in a fixed-width font such as
    // Courier New.
    const auto& runs = host.recordingPrinter().documents().back().pages[0].runs;
    EXPECT_TRUE(runs[5].bold);
    EXPECT_EQ(runs[7].fontName, "Courier New");
    EXPECT_TRUE(runs[7].bold);
    EXPECT_EQ(runs[9].fontName, "Courier New");
    EXPECT_FALSE(runs[9].bold);
    EXPECT_EQ(runs.back().fontName, "Times New Roman");
}

}  // namespace
}  // namespace studytest
