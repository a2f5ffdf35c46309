// The print-mode dialog's answers, the slip text files and the note that follows them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/Common.h"
#include "core/FileSystem.h"
#include "core/Files.h"
#include "dialogs/Form27.h"
#include "printing/Form19.h"
#include "printing/Form39.h"
#include "printing/SlipTextFiles.h"
#include "tests/support/ProgramFixture.h"
#include "ui/App.h"

namespace printtest {
namespace {

using printing::Form19;
using printing::Form39;

class PrintMode : public testsupport::ProgramFixture {};

// The answers are 0 for the report, 1 for the matrix slips, 3 for the ink-jet slips and 2 for
// closing without printing. Cases that expect 2 choose another option first, to show that the
// choice counts only when Command1 is pressed.
TEST_F(PrintMode, EveryWayOfClosingTheDialogAnswers) {
    struct Case {
        const char* what;
        std::function<void(Form39&)> script;
        int answer;
    };
    const Case cases[] = {
        {"the ink-jet slips, chosen at load", [](Form39& w) { w.Command1.userClick(); }, 3},
        {"the report",
         [](Form39& w) {
             w.Option1[0].userClick();
             w.Command1.userClick();
         },
         0},
        {"the matrix slips",
         [](Form39& w) {
             w.Option1[1].userClick();
             w.Command1.userClick();
         },
         1},
        {"Enter does not print",
         [](Form39& w) {
             w.Option1[0].userClick();
             w.Command2.userClick();
         },
         2},
        {"Esc",
         [](Form39& w) {
             w.Option1[1].userClick();
             w.userKeyPress(27);
         },
         2},
        {"the close box",
         [](Form39& w) {
             w.Option1[0].userClick();
             w.userClose();
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 9 is none of the answers. Finding 2 once the dialog shows proves that the dialog itself
        // stores it, so leaving by any way other than Command1 needs no further step to answer 2.
        core::common().PrintMode = 9;
        host.whenShown<Form39>([&](Form39& w) {
            // Checked before the script touches anything: option 2, the ink-jet slips, is chosen
            // although PrintMode already says 2, so the option's index is not the stored answer.
            EXPECT_EQ(core::common().PrintMode, 2);
            EXPECT_TRUE(w.Option1[2].value());
            EXPECT_TRUE(w.Option1[1].visible());
            EXPECT_EQ(w.left(), (host.screen().width - w.width()) / 2);
            c.script(w);
        });
        EXPECT_EQ(printing::ChoosePrintMode(), c.answer);
        EXPECT_FALSE(ui::app().loaded<Form39>());
    }
    // The Trinca wheels hide the matrix choice for that call only.
    host.whenShown<Form39>([](Form39& w) {
        EXPECT_FALSE(w.Option1[1].visible());
        w.Option1[0].userClick();
        w.Command1.userClick();
    });
    // With true the two remaining choices still work, and the report still answers 0.
    EXPECT_EQ(printing::ChoosePrintMode(true), 0);
    host.whenShown<Form39>([](Form39& w) {
        EXPECT_TRUE(w.Option1[1].visible());
        w.Command2.userClick();
    });
    // Opens the dialog once more without the argument, which must bring the matrix choice back.
    EXPECT_EQ(printing::ChoosePrintMode(), 2);
}

TEST_F(PrintMode, EachPrintRewritesAllThreeFilesBeforeTheNoteShows) {
    openFiles();
    // Old content in the file whose list will be empty: it has to be emptied, not skipped, or the
    // bets of an earlier print would remain.
    put("q_vol.txt", "99 98 97 96 95\r\n");
    bool noted = false;
    host.whenShown<Form19>([&](Form19& w) {
        noted = true;
        // Reading the files from inside the note's script shows that they are complete by the time
        // the note appears. Lines end in CR LF, and each accented letter of the Super list takes
        // one byte.
        EXPECT_EQ(bytesOf("m_vol.txt"), "01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n");
        EXPECT_EQ(bytesOf("s_vol.txt"), " 01 02 03 04 05 06 \r\n\xE7\xE3o\r\n");
        EXPECT_EQ(bytesOf("q_vol.txt"), "");
        EXPECT_EQ(
            w.Label1.caption(),
            "Para saber como imprimir o seu jogo diretamente para a impressora, dê um duplo clique "
            "sobre o ícone mostrado abaixo.");
        EXPECT_EQ(w.caption(), "Como imprimir ?");
        w.OLE1[0].userDblClick();
        w.userKeyPress(27);  // no Cancel button: Esc does nothing
        EXPECT_TRUE(ui::app().loaded<Form19>());
        w.Command1.userClick();
    });
    // The three lists go to m_vol.txt, s_vol.txt and q_vol.txt in that order; the last one is
    // empty here.
    EXPECT_TRUE(printing::PrintSlipTextFiles(
        {{{"01 02 03 04 05 06", "07 08 09 10 11 12"}, {" 01 02 03 04 05 06 ", "ção"}, {}}}));
    // The checks above sit in a callback, so without this flag they could be skipped unnoticed if
    // the note never opened.
    EXPECT_TRUE(noted);
    EXPECT_EQ(bytesOf("s_vol.txt"), " 01 02 03 04 05 06 \r\n\xE7\xE3o\r\n");  // code page 1252
    EXPECT_EQ(host.textDocuments(), (std::vector<std::string>{"imprimir.txt"}));
}

TEST_F(PrintMode, AFileThatCannotBeWrittenIsNamedAndTheNoteIsNotShown) {
    put("m_vol.txt", "old mega\r\n");
    put("s_vol.txt", "old super\r\n");
    core::FaultyFileSystem faulty;
    openFiles(faulty);
    // The failure is set on the temporary name because the text is first written to s_vol.txt.tmp
    // and only then takes the place of the real file. With 0 writes allowed, the first one already
    // fails.
    faulty.writeFailName = "s_vol.txt.tmp";
    faulty.writesBeforeFailure = 0;
    std::vector<std::string> notices;
    host.whenShown<dialogs::Form27>([&](dialogs::Form27& w) {
        notices.push_back(w.caption() + ": " + w.Label1.caption());
        w.Command3.userClick();
    });
    EXPECT_FALSE(
        printing::PrintSlipTextFiles({{{"01 02 03 04 05 06"}, {"01 02 03 04 05 06"}, {}}}));
    EXPECT_EQ(notices, (std::vector<std::string>{
                           "Erro na Gravação: Não foi possível gravar o arquivo s_vol.txt."}));
    // The old Super file survives because the failed write touched only the temporary file, which
    // must be gone too. The Mega file, whose write succeeded, has its new content: one failure
    // does not undo the others.
    EXPECT_EQ(bytesOf("s_vol.txt"), "old super\r\n");
    EXPECT_EQ(bytesOf("m_vol.txt"), "01 02 03 04 05 06\r\n");
    EXPECT_FALSE(
        std::filesystem::exists(std::filesystem::path(host.filesFolder()) / "s_vol.txt.tmp"));

    // Lifts the write failure and makes the renames fail instead. This hits all three files,
    // including the one for the empty Super list, so the message names them all, in the plural and
    // with "e" before the last.
    faulty.writeFailName = "";
    faulty.writesBeforeFailure = -1;
    faulty.failRename = true;
    notices.clear();
    host.whenShown<dialogs::Form27>([&](dialogs::Form27& w) {
        notices.push_back(w.Label1.caption());
        w.Command3.userClick();
    });
    EXPECT_FALSE(printing::PrintSlipTextFiles({{{"01 02 03 04 05 06"}, {}, {"01 02 03 04 05"}}}));
    EXPECT_EQ(notices,
              (std::vector<std::string>{
                  "Não foi possível gravar os arquivos m_vol.txt, s_vol.txt e q_vol.txt."}));
}

TEST(SlipHelpText, IsShippedInCodePage1252WithCrLf) {
    const char* root = std::getenv("ZELVORA_SOURCE_DIR");
    // Stops the test here, since a path cannot be built from a null pointer; the variable has to
    // name the source folder that holds data.
    ASSERT_NE(root, nullptr);
    // Binary mode keeps the CR bytes that a text-mode read would drop on Windows, which the last
    // check depends on.
    std::ifstream in(std::filesystem::path(root) / "data" / printing::SlipHelpDocument,
                     std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    for (const char* name : {"m_vol.txt", "s_vol.txt", "q_vol.txt", "MS-DOS", "1", "2", "3"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
    EXPECT_NE(text.find("\xE3"), std::string::npos);  // "ã" as one 1252 byte
    // In UTF-8 "ã" is the two bytes C3 A3. In code page 1252 the byte C3 is a capital "Ã", so the
    // help text cannot use that letter without failing this check.
    EXPECT_EQ(text.find("\xC3"), std::string::npos);  // never UTF-8
    for (size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1))
        EXPECT_EQ(text[i - 1], '\r');
}

}  // namespace
}  // namespace printtest
