// Adding a draw through "I&ncluir Concurso": what the window shows, what lands in the draw file and
// at which byte, and the input it refuses with a beep.
#include <string>
#include <vector>

#include "MainFixture.h"
#include "dialogs/Form27.h"
#include "main/Form2.h"

namespace maintest {
namespace {

using mainwin::Form1;
using mainwin::Form2;

// Drives the draw entry window with simulated clicks and keys, then checks what it shows and the
// exact bytes the draw file ends up with. Each test puts its draw files in the folder before
// start(), then gives enter() a script that runs while the entry window is open. Every script ends
// by closing the window, so the checks after enter() see the state it leaves behind. The expected
// bytes come from record(), which uses the same helper that builds the files, at nine bytes a
// draw. Two parameterised suites run one script over a table of games and a table of refused
// inputs.
class DrawEntry : public MainFixture {
  protected:
    // Forty Mega Sena draws 1 to 40.
    void fortyMegaDraws() {
        std::vector<Draw> draws;
        // The last number is n % 50 + 10, so it runs from 11 to 50 here: always within 60 and
        // never equal to one of the fixed 1 to 5. Draw 40 gets 50, which the tests read back in
        // the window's label.
        for (int n = 1; n <= 40; ++n) draws.push_back({n, {1, 2, 3, 4, 5, n % 50 + 10}});
        putDraws("msena.dat", draws);
    }
    // Opens the draw entry from the main window and runs the script in it.
    void enter(Form1& f, std::function<void(Form2&)> script) {
        // The script has to be registered before the click, because the window opens and the
        // script runs inside that click.
        host.whenShown<Form2>(std::move(script));
        f.Command5.userClick();
    }
    // The numbers must be given in the order the file should hold them, which for Mega Sena, Super
    // Sena and Quina is ascending.
    static std::string record(int number, std::vector<int> numbers) {
        return drawFileBytes({{number, std::move(numbers)}});
    }
};

TEST_F(DrawEntry, StoresTheDrawAscendingAtTheEndAndProposesTheNext) {
    fortyMegaDraws();
    Form1& f = start();
    const std::string before = bytesOf("msena.dat");
    enter(f, [&](Form2& w) {
        EXPECT_TRUE(w.Option1[0].value());
        EXPECT_EQ(w.Label2.caption(), "0040 -  01 02 03 04 05 50");
        EXPECT_EQ(w.Text1[0].text(), "0041");
        w.Text1[0].userKeyPress(13);  // Enter goes on to the first number
        EXPECT_TRUE(w.Text1[1].hasFocus());
        // Each "\r" is an Enter that moves on to the next box, so one string fills all six. The
        // numbers are out of order on purpose: the label and the record must both show 01 05 12 33
        // 48 60.
        w.Text1[1].userType("12\r05\r60\r33\r01\r48");
        w.Command4.userClick();
        EXPECT_EQ(host.beeps(), 0);
        EXPECT_EQ(w.Label2.caption(), "0041 -  01 05 12 33 48 60");
        EXPECT_EQ(w.Text1[0].text(), "0042");
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(w.Text1[i].text(), "") << i;
        EXPECT_TRUE(w.Text1[1].hasFocus());
        w.userKeyPress(27);  // Esc closes
    });
    const std::string after = bytesOf("msena.dat");
    // 41 records of nine bytes make 369, and the new one starts at byte 360, after the forty
    // already there.
    ASSERT_EQ(after.size(), 369u);
    EXPECT_EQ(after.substr(0, 360), before);
    EXPECT_EQ(after.substr(360), record(41, {1, 5, 12, 33, 48, 60}));
    // The main window does not list again: the new draw shows at the next listing.
    EXPECT_EQ(f.List1.listCount(), 40);
    f.Command1[0].userClick();
    // Rows count from 0, so row 40 is the forty-first draw.
    EXPECT_EQ(f.List1.list(40), "0041 - 01 05 12 33 48 60 ");
}

// The proposed draw number, selected, is replaced by what is typed or pasted over it, which never
// gets past the box's four characters.
TEST_F(DrawEntry, TypingOrPastingOverTheSelectedDrawNumberReplacesIt) {
    fortyMegaDraws();
    Form1& f = start();
    enter(f, [&](Form2& w) {
        EXPECT_EQ(w.Text1[0].text(), "0041");
        w.Text1[0].selectAll();
        w.Text1[0].userType("7");
        EXPECT_EQ(w.Text1[0].text(), "7");
        w.Text1[0].selectAll();
        // A paste that is too long is cut to its first four characters, not refused whole.
        w.Text1[0].userPaste("99999999999999999999");
        EXPECT_EQ(w.Text1[0].text(), "9999");
        // Nothing is selected now and the box is full, so the extra digit is dropped.
        w.Text1[0].userType("9");
        EXPECT_EQ(w.Text1[0].text(), "9999");
        w.userKeyPress(27);
    });
}

TEST_F(DrawEntry, SeveralDrawsInOneVisitAndATypedDrawNumberIsStoredAsTyped) {
    fortyMegaDraws();
    Form1& f = start();
    enter(f, [&](Form2& w) {
        w.Text1[0].selectAll();
        w.Text1[0].userKeyDown(46);  // Delete, then a number already stored
        w.Text1[0].userType("7\r1\r2\r3\r4\r5\r6");
        w.Command4.userClick();
        // The proposal follows the draw just stored, 7 + 1, and not the highest number in the
        // file, which would give 0041.
        EXPECT_EQ(w.Text1[0].text(), "0008");
        w.Text1[1].userType("6\r5\r4\r3\r2\r1");
        w.Command1.userClick();  // "&Ok" stores and closes
    });
    const std::string after = bytesOf("msena.dat");
    ASSERT_EQ(after.size(), 42u * 9);
    // The second draw 7 is added at the end and does not replace the first one. The file keeps the
    // order of entry, not the order of draw numbers.
    EXPECT_EQ(after.substr(360), record(7, {1, 2, 3, 4, 5, 6}) + record(8, {1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(ui::app().loaded<Form2>(), nullptr);
}

// One game's run: `option` is the index in Option1, `typed` fills the boxes with "\r" between
// them, and `stored` is the order the record must have. The length of `stored` also sizes the draw
// put in the file beforehand.
struct GameBoxes {
    const char* name;
    int option;
    const char* file;
    std::vector<int> shown;  // the visible number boxes
    const char* typed;
    std::vector<int> stored;
};

const GameBoxes gameBoxes[] = {
    {"SuperSena",
     1,
     "ssena.dat",
     {1, 2, 3, 4, 5, 6},
     "48\r02\r47\r03\r01\r09",
     {1, 2, 3, 9, 47, 48}},
    {"Quina", 2, "quina.dat", {1, 2, 3, 4, 5}, "80\r02\r47\r03\r01", {1, 2, 3, 47, 80}},
    {"TrincaKeepsTypedOrderAndRepeats", 3, "trinca.dat", {1, 2, 3}, "07\r07\r21", {7, 7, 21}},
};

class DrawEntryGames : public DrawEntry, public ::testing::WithParamInterface<GameBoxes> {};

TEST_P(DrawEntryGames, ShowTheGamesBoxesCycleEnterAndStore) {
    const GameBoxes& g = GetParam();
    // Only the number 99 matters here, as it makes the window propose 0100. The ones are filler of
    // the right length for the game.
    putDraws(g.file, {{99, std::vector<int>(g.stored.size(), 1)}});
    Form1& f = start();
    enter(f, [&](Form2& w) {
        w.Option1[g.option].userClick();
        EXPECT_EQ(w.Text1[0].text(), "0100");
        // All six boxes are checked, so one left visible from a game with more numbers fails as
        // well.
        for (int i = 1; i <= 6; ++i) {
            bool shown = std::find(g.shown.begin(), g.shown.end(), i) != g.shown.end();
            EXPECT_EQ(w.Text1[i].visible(), shown) << i;
        }
        const int lastBox = g.shown.back();
        w.Text1[lastBox].userKeyPress(13);
        EXPECT_TRUE(w.Text1[0].hasFocus());  // from the game's last box back to the draw number
        w.Text1[1].userType(g.typed);
        w.Command4.userClick();
        EXPECT_EQ(host.beeps(), 0);
        w.Command2.userClick();
    });
    std::vector<int> padded = g.stored;
    // The first nine bytes are the filler draw, so everything after them must be exactly one new
    // record. Games of five or three numbers use records of the same length.
    EXPECT_EQ(bytesOf(g.file).substr(9), record(100, padded));
}

INSTANTIATE_TEST_SUITE_P(DrawEntry, DrawEntryGames, ::testing::ValuesIn(gameBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

// An input that must be refused. Each row has a single fault and is otherwise valid for its game,
// so the beep can only come from that fault. `boxes` has one entry per number box of the game.
struct Refusal {
    const char* name;
    int option;
    const char* drawNumber;  // typed over the proposal ("" empties it)
    std::vector<const char*> boxes;
};

// Repeats are compared as numbers, so "5" and "05" clash. Trinca allows repeats, so in its row
// with 26, 1, 1 only the 26 is at fault.
const Refusal refusals[] = {
    {"MegaAbove60", 0, "0041", {"61", "1", "2", "3", "4", "5"}},
    {"MegaZero", 0, "0041", {"0", "1", "2", "3", "4", "5"}},
    {"MegaDoubleZero", 0, "0041", {"1", "2", "3", "4", "5", "00"}},
    {"MegaRepeatAsNumbers", 0, "0041", {"5", "1", "2", "05", "3", "4"}},
    {"MegaEmptyBox", 0, "0041", {"1", "2", "", "3", "4", "5"}},
    {"EmptyDrawNumber", 0, "", {"1", "2", "3", "4", "5", "6"}},
    {"DrawNumberZero", 0, "0000", {"1", "2", "3", "4", "5", "6"}},
    {"DrawNumberSingleZero", 2, "0", {"1", "2", "3", "4", "5"}},
    {"SuperAbove48", 1, "0041", {"49", "1", "2", "3", "4", "5"}},
    {"QuinaAbove80", 2, "0041", {"81", "1", "2", "3", "4"}},
    {"QuinaRepeat", 2, "0041", {"7", "1", "2", "3", "7"}},
    {"TrincaAbove25", 3, "0041", {"26", "1", "1"}},
    {"TrincaZero", 3, "0041", {"1", "0", "1"}},
};

class DrawEntryRefusals : public DrawEntry, public ::testing::WithParamInterface<Refusal> {};

TEST_P(DrawEntryRefusals, BeepAndStoreNothing) {
    const Refusal& r = GetParam();
    const char* files[] = {"msena.dat", "ssena.dat", "quina.dat", "trinca.dat"};
    Form1& f = start();
    enter(f, [&](Form2& w) {
        w.Option1[r.option].userClick();
        w.Text1[0].selectAll();
        // The Delete key (46) empties the box first. Without it the row with an empty draw number
        // would leave the proposal in place and test nothing.
        w.Text1[0].userKeyDown(46);
        w.Text1[0].userType(r.drawNumber);
        // The boxes are filled one by one, without Enter, so that a row can leave a box in the
        // middle empty.
        for (size_t i = 0; i < r.boxes.size(); ++i) w.Text1[i + 1].userFill(r.boxes[i]);
        w.Command4.userClick();
        EXPECT_EQ(host.beeps(), 1);
        // A refusal leaves the boxes as typed, with "05" or "00" not rewritten, so the user can
        // correct them.
        for (size_t i = 0; i < r.boxes.size(); ++i) EXPECT_EQ(w.Text1[i + 1].text(), r.boxes[i]);
        EXPECT_TRUE(w.isLoaded());
        w.Command1.userClick();  // "&Ok" beeps again and closes
        EXPECT_EQ(host.beeps(), 2);
    });
    EXPECT_EQ(ui::app().loaded<Form2>(), nullptr);
    EXPECT_EQ(bytesOf(files[r.option]), "");
}

INSTANTIATE_TEST_SUITE_P(DrawEntry, DrawEntryRefusals, ::testing::ValuesIn(refusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawEntry, BoxesTakeTwoDigitsAndTheDrawNumberFour) {
    Form1& f = start();
    enter(f, [&](Form2& w) {
        w.Text1[1].userType("123x");
        EXPECT_EQ(w.Text1[1].text(), "12");
        w.Text1[1].userKeyPress(8);
        EXPECT_EQ(w.Text1[1].text(), "1");
        // The box already holds the proposed 0001, so it has to be emptied before its limit can be
        // tried from nothing.
        w.Text1[0].selectAll();
        w.Text1[0].userKeyDown(46);
        w.Text1[0].userType("98765");
        EXPECT_EQ(w.Text1[0].text(), "9876");
        w.Command2.userClick();
    });
}

TEST_F(DrawEntry, AnEmptyFileProposesDrawOneAndStoresRecordOne) {
    Form1& f = start();
    enter(f, [&](Form2& w) {
        EXPECT_EQ(w.Label2.caption(), "");
        EXPECT_EQ(w.Text1[0].text(), "0001");
        w.Text1[1].userType("1\r2\r3\r4\r5\r6");
        w.Command4.userClick();
        EXPECT_EQ(w.Label2.caption(), "0001 -  01 02 03 04 05 06");
        w.Command2.userClick();
    });
    // The whole file is compared, so nothing may stand before or after the first record.
    EXPECT_EQ(bytesOf("msena.dat"), record(1, {1, 2, 3, 4, 5, 6}));
}

// Draw numbers run 1 to 9999: after draw 9999 nothing is proposed and "&Gravar" with the empty box
// beeps; a draw 10000 left in the file by an older program is no reason to propose 10001.
TEST_F(DrawEntry, NothingIsProposedAfterDraw9999AndNothingIsStored) {
    putDraws("msena.dat", {{9999, {1, 2, 3, 4, 5, 6}}});
    putDraws("quina.dat", {{10000, {1, 2, 3, 4, 5}}});
    const std::string mega = bytesOf("msena.dat"), quina = bytesOf("quina.dat");
    Form1& f = start();
    enter(f, [&](Form2& w) {
        EXPECT_EQ(w.Label2.caption(), "9999 -  01 02 03 04 05 06");
        EXPECT_EQ(w.Text1[0].text(), "");
        // These are six valid numbers, so the empty draw number is the only reason left for the
        // beep.
        w.Text1[1].userType("1\r2\r3\r4\r5\r7");
        w.Command4.userClick();
        EXPECT_EQ(host.beeps(), 1);
        EXPECT_EQ(w.Text1[6].text(), "7");
        // Changing the game proposes nothing either: the last draw of Quina is 10000, already
        // above the limit.
        w.Option1[2].userClick();
        EXPECT_EQ(w.Text1[0].text(), "");
        w.Text1[1].userType("1\r2\r3\r4\r5");
        w.Command1.userClick();  // "&Ok" beeps and closes
        EXPECT_EQ(host.beeps(), 2);
    });
    EXPECT_EQ(bytesOf("msena.dat"), mega);
    EXPECT_EQ(bytesOf("quina.dat"), quina);
}

TEST_F(DrawEntry, ChoosingAnotherGameDropsWhatWasTyped) {
    putDraws("quina.dat", {{500, {1, 2, 3, 4, 5}}});
    Form1& f = start();
    enter(f, [&](Form2& w) {
        w.Text1[1].userType("1\r2\r3");
        // The change of game clears the boxes and reads the last draw of the other file, so 500
        // leads to a proposal of 0501.
        w.Option1[2].userClick();
        EXPECT_EQ(w.Text1[1].text(), "");
        EXPECT_EQ(w.Label2.caption(), "0500 -  01 02 03 04 05");
        EXPECT_EQ(w.Text1[0].text(), "0501");
        w.Text1[1].userType("9\r8");
        w.Command3.userClick();  // "&Limpar"
        EXPECT_EQ(w.Text1[1].text(), "");
        EXPECT_EQ(w.Text1[2].text(), "");
        EXPECT_TRUE(w.Text1[1].hasFocus());
        w.Command2.userClick();
    });
}

TEST_F(DrawEntry, AFailedWriteIsToldAndTheFileKeepsItsDraws) {
    fortyMegaDraws();
    const std::string before = bytesOf("msena.dat");
    core::FaultyFileSystem fs;
    fs.writeFailName = "msenac.dat";  // the draw goes in through the scratch file
    // Zero makes the very first write fail, and the -1 set further down lets writes through again.
    fs.writesBeforeFailure = 0;
    core::files().useFileSystem(fs);
    Form1& f = start();
    std::string notice;
    // This answers the failure notice, which appears while the entry window is still open.
    host.whenShown<dialogs::Form27>([&](dialogs::Form27& box) {
        notice = box.Label1.caption();
        box.Command3.userClick();
    });
    enter(f, [&](Form2& w) {
        w.Text1[1].userType("1\r2\r3\r4\r5\r6");
        w.Command4.userClick();
        EXPECT_EQ(w.Text1[6].text(), "6");  // kept for another try
        EXPECT_EQ(w.Text1[0].text(), "0041");
        // The count held in memory must also stay at 40. If it had moved on, the second try would
        // not land right after the old records.
        EXPECT_EQ(core::files().record(1).count(), 40);
        EXPECT_EQ(bytesOf("msena.dat"), before);
        f.Command1[0].userClick();
        EXPECT_EQ(f.List1.listCount(), 40);
        // Once the disk takes writes again the same draw goes where it belongs.
        fs.writesBeforeFailure = -1;
        w.Command4.userClick();
        w.Command2.userClick();
    });
    EXPECT_EQ(notice,
              "Não foi possível gravar o concurso no arquivo da Mega Sena. Nada foi gravado.");
    // Exactly one record has been added over both tries, so the failed one left no partial bytes
    // behind.
    EXPECT_EQ(bytesOf("msena.dat"), before + record(41, {1, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace maintest
