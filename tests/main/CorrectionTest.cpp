// Correcting the selected draw through "--": which record is rewritten, what is refused, and the
// main window's lists coming back at the same place.
#include <functional>
#include <string>
#include <vector>

#include "MainFixture.h"
#include "dialogs/Form27.h"
#include "main/Form21.h"

namespace maintest {
namespace {

using mainwin::Form1;
using mainwin::Form21;

class Correction : public MainFixture {
  protected:
    // The script is registered before the click because the window is shown, and the script run,
    // inside userClick. When this returns, the visit to the window is over and the files and lists
    // can be checked.
    void correct(Form1& f, std::function<void(Form21&)> script) {
        host.whenShown<Form21>(std::move(script));
        f.Command9.userClick();
    }
    // The bytes of a file holding this single draw, which is also what one record looks like
    // inside a longer file.
    static std::string record(int number, std::vector<int> numbers) {
        return drawFileBytes({{number, std::move(numbers)}});
    }
};

TEST_F(Correction, RewritesTheSelectedRecordInPlaceAndTheListsKeepTheirPlace) {
    std::vector<Draw> draws;
    // Thirty equal draws make the rewritten one stand out: 60 occurs nowhere until the correction
    // brings it in.
    for (int n = 1; n <= 30; ++n) draws.push_back({n, {1, 2, 3, 4, 5, 6}});
    putDraws("msena.dat", draws);
    Form1& f = start();
    // Each list scrolled away from its selected line.
    f.List1.userSelect(20);
    f.List1.setTopIndex(2);
    f.List2.userSelect(40);
    f.List2.setTopIndex(10);
    f.List3.userSelect(50);
    f.List3.setTopIndex(5);
    // The positions are read back from the lists, so the later checks compare with what each list
    // really showed before the correction.
    const int tops[] = {f.List1.topIndex(), f.List2.topIndex(), f.List3.topIndex()};
    // If the first list had not scrolled at all, finding it at the same place afterwards would
    // prove nothing.
    ASSERT_GT(tops[0], 0);

    correct(f, [&](Form21& w) {
        EXPECT_EQ(w.caption(), "Editar Concurso / Mega Sena");
        EXPECT_EQ(w.Label1.caption(), "0021 - 01 02 03 04 05 06 ");
        EXPECT_EQ(core::common().ScratchValue, 21);
        for (int k = 0; k < 6; ++k) EXPECT_EQ(w.Text1[k].text(), "0" + std::to_string(k + 1));
        // Boxes 0 and 2 change, leaving 60 02 59 04 05 06 on screen. A Mega Sena draw is stored
        // ascending, so the record becomes 02 04 05 06 59 60.
        w.Text1[0].userFill("60");
        w.Text1[0].userType("\r");
        EXPECT_TRUE(w.Text1[1].hasFocus());
        w.Text1[5].userKeyPress(13);
        EXPECT_TRUE(w.Text1[0].hasFocus());  // from the last box back to the first
        w.Text1[2].userFill("59");
        w.Command2.userClick();
        EXPECT_EQ(host.beeps(), 0);
    });
    EXPECT_EQ(ui::app().loaded<Form21>(), nullptr);
    const std::string bytes = bytesOf("msena.dat");
    ASSERT_EQ(bytes.size(), 270u);
    // Records are 9 bytes long, so the draw in row 20 starts at byte 20 * 9 = 180. The record
    // before it, at byte 171, must be untouched.
    EXPECT_EQ(bytes.substr(180, 9), record(21, {2, 4, 5, 6, 59, 60}));
    EXPECT_EQ(bytes.substr(171, 9), record(20, {1, 2, 3, 4, 5, 6}));

    EXPECT_EQ(f.List1.listIndex(), 20);
    EXPECT_EQ(f.List1.list(20), "0021 - 02 04 05 06 59 60 ");
    EXPECT_EQ(f.List2.listIndex(), 40);
    EXPECT_EQ(f.List3.listIndex(), 50);
    EXPECT_EQ(f.List1.topIndex(), tops[0]);
    EXPECT_EQ(f.List2.topIndex(), tops[1]);
    EXPECT_EQ(f.List3.topIndex(), tops[2]);
    // The one draw holding 60 is the corrected one, so a count of 1 shows that the frequencies
    // were worked out again and not just the draw's own line replaced.
    EXPECT_EQ(f.List2.list(59), "Número 60 / 01 vez(es)");
}

// The window finds the record by draw number and not by the selected row. With draw 8 stored first
// and third, selecting the first row still loads and rewrites the third record.
TEST_F(Correction, TwoRecordsOfOneDrawNumberRewriteTheLaterOne) {
    putDraws("quina.dat", {{8, {1, 2, 3, 4, 5}}, {9, {6, 7, 8, 9, 10}}, {8, {11, 12, 13, 14, 15}}});
    Form1& f = start();
    f.Command1[2].userClick();
    f.List1.userSelect(0);  // the first of the two rows of draw 8
    correct(f, [&](Form21& w) {
        EXPECT_EQ(w.caption(), "Editar Concurso / Quina");
        EXPECT_FALSE(w.Text1[5].visible());
        // The boxes stand 660 apart from 120 on, so box 4 is at 120 + 4 * 660 = 2760. With five
        // boxes in use the whole row moves right by 250.
        EXPECT_EQ(w.Text1[0].left(), 120 + 250);
        EXPECT_EQ(w.Text1[4].left(), 2760 + 250);
        EXPECT_EQ(w.Text1[0].text(), "11");  // the record read is the later one
        // Box 5 is hidden for this game, so Enter in box 4 has to wrap to the first box.
        w.Text1[4].userKeyPress(13);
        EXPECT_TRUE(w.Text1[0].hasFocus());
        // Replacing 11 leaves 80 12 13 14 15, stored ascending as 12 13 14 15 80.
        w.Text1[0].userFill("80");
        w.Command2.userClick();
    });
    EXPECT_EQ(
        bytesOf("quina.dat"),
        drawFileBytes({{8, {1, 2, 3, 4, 5}}, {9, {6, 7, 8, 9, 10}}, {8, {12, 13, 14, 15, 80}}}));
}

// Unlike the other games, a Trinca draw may hold a number twice and is stored in the order of the
// boxes, so 21 07 07 is neither sorted nor refused.
TEST_F(Correction, TrincaTakesARepeatInTypedOrder) {
    putDraws("trinca.dat", {{3, {1, 2, 3}}});
    Form1& f = start();
    f.Command1[3].userClick();
    // No row is selected by hand here: a listing that finds draws leaves its first row selected,
    // and that is the draw the window opens with.
    correct(f, [&](Form21& w) {
        EXPECT_EQ(w.caption(), "Editar Concurso / Trinca");
        for (int k = 3; k < 6; ++k) EXPECT_FALSE(w.Text1[k].visible());
        // Three boxes are in use, so the shift is larger: box 2 goes from 120 + 2 * 660 = 1440 to
        // 1440 + 980.
        EXPECT_EQ(w.Text1[2].left(), 1440 + 980);
        w.Text1[2].userKeyPress(13);
        EXPECT_TRUE(w.Text1[0].hasFocus());
        w.Text1[0].userFill("21");
        w.Text1[1].userFill("07");
        w.Text1[2].userFill("07");
        w.Command2.userClick();
    });
    EXPECT_EQ(bytesOf("trinca.dat"), record(3, {21, 7, 7}));
    EXPECT_EQ(f.List1.list(0), "0003 - 21 07 07 ");
}

// One box of the valid draw 01 02 03 04 05 06 is overwritten with the text, so the refusal can
// come from that box alone.
struct BadBoxes {
    const char* name;
    int box;
    const char* text;
};

// Box indexes start at 0. In the last row, box 1 gets 01, which box 0 already holds.
const BadBoxes badBoxes[] = {
    {"Emptied", 3, ""},
    {"DoubleZero", 0, "00"},
    {"Above60", 5, "61"},
    {"Repeat", 1, "01"},
};

class CorrectionRefusals : public Correction, public ::testing::WithParamInterface<BadBoxes> {};

TEST_P(CorrectionRefusals, BeepKeepTheWindowOpenAndWriteNothing) {
    putDraws("msena.dat", {{1, {1, 2, 3, 4, 5, 6}}});
    const std::string before = bytesOf("msena.dat");
    Form1& f = start();
    correct(f, [&](Form21& w) {
        w.Text1[GetParam().box].userFill(GetParam().text);
        w.Command2.userClick();
        EXPECT_EQ(host.beeps(), 1);
        EXPECT_TRUE(w.isLoaded());
        // The refused text stays in its box for the user to mend, while the label goes on showing
        // the stored draw.
        EXPECT_EQ(w.Text1[GetParam().box].text(), GetParam().text);
        EXPECT_EQ(w.Label1.caption(), "0001 - 01 02 03 04 05 06 ");
        w.userKeyPress(27);  // "&Sair"
    });
    EXPECT_EQ(bytesOf("msena.dat"), before);
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique, which binds the name column of the table.
INSTANTIATE_TEST_SUITE_P(Correction, CorrectionRefusals, ::testing::ValuesIn(badBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Correction, BoxesTakeDigitsOnlyAndTwoOfThem) {
    putDraws("msena.dat", {{1, {1, 2, 3, 4, 5, 6}}});
    Form1& f = start();
    correct(f, [&](Form21& w) {
        // The letter and the dash are dropped and the digits 7, 8 and 9 remain. The box is full
        // after two, so 9 is dropped as well.
        w.Text1[0].userFill("a7-89");
        EXPECT_EQ(w.Text1[0].text(), "78");
        w.Command1.userClick();
    });
}

TEST_F(Correction, NoSelectedDrawOpensEmptyAndWritesNothing) {
    Form1& f = start();  // an empty Mega Sena file: nothing to select
    correct(f, [&](Form21& w) {
        EXPECT_EQ(core::common().ScratchValue, 0);
        EXPECT_EQ(w.Text1[0].text(), "");
        // Each carriage return moves on to the next box, so all six are filled with numbers valid
        // for the game. The beep is then due to there being no draw to correct.
        w.Text1[0].userType("1\r2\r3\r4\r5\r6");
        w.Command2.userClick();
        EXPECT_EQ(host.beeps(), 1);
        w.Command1.userClick();
    });
    EXPECT_EQ(bytesOf("msena.dat"), "");
}

// A correction goes in through the scratch file "msenac.dat": whichever step fails (a write
// half-way, the flush, the rename), the draw file keeps its old bytes and the user is told.
TEST_F(Correction, AFailedWriteLeavesTheOldFileWholeAndSaysSo) {
    // Each case arms one fault. writesBeforeFailure is the number of writes to the named file that
    // still succeed: 0 fails the first, 1 lets one through and fails the second.
    struct Case {
        const char* name;
        std::function<void(core::FaultyFileSystem&)> arm;
    } cases[] = {
        {"the first write to the scratch file",
         [](core::FaultyFileSystem& fs) {
             fs.writeFailName = "msenac.dat";
             fs.writesBeforeFailure = 0;
         }},
        {"the corrected record's write",
         [](core::FaultyFileSystem& fs) {
             fs.writeFailName = "msenac.dat";
             fs.writesBeforeFailure = 1;
         }},
        {"the flush",
         [](core::FaultyFileSystem& fs) {
             fs.failFlush = true;
             fs.flushFailName = "msenac.dat";
         }},
        {"the rename", [](core::FaultyFileSystem& fs) { fs.failRename = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        putDraws("msena.dat", {{1, {1, 2, 3, 4, 5, 6}}, {2, {7, 8, 9, 10, 11, 12}}});
        const std::string before = bytesOf("msena.dat");
        core::FaultyFileSystem fs;
        // The file service keeps using this very object, which is why faults armed later take
        // effect. It must therefore be replaced again before fs goes out of scope at the end of
        // the round.
        core::files().useFileSystem(fs);
        Form1& f = start();
        std::string notice;
        // The notice comes up while the save click in the correction window is still running, so
        // its handler has to be in place before that window is opened.
        host.whenShown<dialogs::Form27>([&](dialogs::Form27& box) {
            notice = box.Label1.caption();
            box.userKeyPress(27);
        });
        correct(f, [&](Form21& w) {
            w.Text1[1].userFill("50");
            // The fault is armed only now, so that starting the program, listing the draws and
            // opening this window all run on a working file system.
            c.arm(fs);
            w.Command2.userClick();
            EXPECT_TRUE(w.isLoaded());
            EXPECT_EQ(bytesOf("msena.dat"), before);
            // The abandoned scratch file must be removed as well, whichever step failed.
            EXPECT_FALSE(has("msenac.dat"));
            w.Command1.userClick();
        });
        EXPECT_EQ(notice,
                  "Não foi possível gravar a correção no arquivo da Mega Sena. Nada foi alterado.");
        EXPECT_EQ(f.List1.list(0), "0001 - 01 02 03 04 05 06 ");
        // The file is still open under its number: the next correction goes in.
        fs.writesBeforeFailure = -1;
        fs.failFlush = false;
        fs.failRename = false;
        correct(f, [&](Form21& w) {
            w.Text1[1].userFill("50");
            w.Command2.userClick();
            EXPECT_FALSE(w.isLoaded());
        });
        // The 02 in box 1 became 50 and the numbers were sorted, which gives 01 03 04 05 06 50.
        EXPECT_EQ(f.List1.list(0), "0001 - 01 03 04 05 06 50 ");
        // The program is reset while fs still exists, and the real file system is put back after
        // that, so the next round starts afresh.
        ui::app().reset();
        core::files().useFileSystem(core::realFileSystem());
    }
}

// The corrected file is renamed into place, but "msena.dat" cannot be opened again at once: the
// correction stands on disk and the user is told the file is closed for now; once it can be
// opened, the next look at the draws opens it and shows the corrected draw.
TEST_F(Correction, ACorrectionMadeWhileTheFileCannotBeOpenedAgainStandsAndIsTold) {
    putDraws("msena.dat", {{1, {1, 2, 3, 4, 5, 6}}, {2, {7, 8, 9, 10, 11, 12}}});
    core::FaultyFileSystem fs;
    core::files().useFileSystem(fs);
    Form1& f = start();
    f.List1.userSelect(1);
    std::vector<std::string> shown;
    // Notices are collected in a list instead of a single string, so that the size check near the
    // end also shows that reopening the file raised no second one.
    host.whenShown<dialogs::Form27>([&](dialogs::Form27& box) {
        shown.push_back(box.caption() + " / " + box.Label1.caption());
        box.userKeyPress(27);
    });
    correct(f, [&](Form21& w) {
        w.Text1[0].userFill("44");
        // Opening fails for the draw file alone, so the scratch file can still be created, written
        // and renamed. What fails is the opening that follows the rename.
        fs.failOpen = true;
        fs.openFailName = "msena.dat";
        w.Command2.userClick();
        EXPECT_FALSE(w.isLoaded());  // the correction is made: the window closes
    });
    const std::string corrected =
        drawFileBytes({{1, {1, 2, 3, 4, 5, 6}}, {2, {8, 9, 10, 11, 12, 44}}});
    EXPECT_EQ(bytesOf("msena.dat"), corrected);
    EXPECT_FALSE(has("msenac.dat"));
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "Erro na Abertura / A correção foi gravada, mas não foi possível abrir "
                         "o arquivo da Mega Sena de novo. Ele será aberto outra vez na próxima "
                         "operação."}));
    // The Mega Sena file goes under number 1. It stays closed here, and the next listing has to
    // open it by itself.
    EXPECT_FALSE(core::files().isOpen(1));

    fs.failOpen = false;
    f.Command1[0].userClick();  // the Mega Sena's draws shown again
    EXPECT_TRUE(core::files().isOpen(1));
    EXPECT_EQ(f.List1.listCount(), 2);
    // In draw 2 the 07 was replaced by 44, so the ascending record is 08 09 10 11 12 44.
    EXPECT_EQ(f.List1.list(1), "0002 - 08 09 10 11 12 44 ");
    EXPECT_EQ(core::files().record(1).count(), 2);
    EXPECT_EQ(shown.size(), 1u);
    ui::app().reset();
    core::files().useFileSystem(core::realFileSystem());
}

}  // namespace
}  // namespace maintest
