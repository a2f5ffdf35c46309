// The saved games window's changes to "jogos.dat": every record byte for byte after creating,
// renaming and deleting groups and typing and deleting bets, the names and numbers it refuses,
// and a deletion that fails half-way.
#include <string>
#include <vector>

#include "CheckingFixture.h"
#include "checking/Form26.h"
#include "checking/SavedGames.h"

namespace checktest {
namespace {

using checking::Form26;

// Two groups, "Jogo" with two Mega Sena bets around "Outro" with one Quina bet.
const std::vector<SavedGame> TwoGroups = {{"Jogo", "", 0},
                                          {"Jogo", "01 02 03 04 05 06", 1},
                                          {"Outro", "", 0},
                                          {"Outro", "11 12 13 14 15", 3},
                                          {"Jogo", "07 08 09 10 11 12", 1}};

// The tests drive the window the way a user does, through clicks, typed keys and list selections,
// and then compare the bytes of "jogos.dat" and the lines of the lists. Any starting records must
// be put in place before the window opens, because the lists are filled from the file at that
// point.
class SavedGamesFile : public CheckingFixture {
  protected:
    Form26& open() {
        openFiles();
        return openWindow<Form26>();
    }
    // "Novo" or "Edita", the name typed, Enter (the name's "Grava" is the Default button).
    static void name(ui::CommandButton& button, Form26& f, const std::string& typed) {
        button.userClick();
        // The text typed is the whole new name, on a rename too: typing " Semana 2 " for the group
        // "Semana 1" gives "Semana 2", not the two joined.
        f.Text2.userType(typed + "\r");
    }
    // Numbers typed one by one with Enter, then Enter on the empty box saves the bet.
    static void typeBet(Form26& f, int gameIndex, const std::vector<std::string>& numbers) {
        // The game is chosen before the numbers because each number is checked against the chosen
        // game as it is entered. The index counts from 0 while the record's game counts from 1, so
        // index 0 is stored as 1 and index 3 as 4.
        f.Option1[gameIndex].userClick();
        for (const std::string& n : numbers) f.Text1.userType(n + "\r");
        f.Text1.userType("\r");
    }
};

TEST_F(SavedGamesFile, CreateTypeRenameAndDeleteWriteTheRecordsInPlace) {
    Form26& f = open();
    EXPECT_FALSE(f.Command12.enabled());  // no group yet
    // Blanks at both ends are dropped before the name is stored, so this group is "Semana 1" in
    // the file and in the list.
    name(f.Command2, f, "  Semana 1  ");
    name(f.Command2, f, "Outro");
    // The file keeps the groups in the order they were created, while List1 sorts them, so an
    // index in the list is not a position in the file.
    EXPECT_EQ(bytesOf("jogos.dat"), savedGamesBytes({{"Semana 1", "", 0}, {"Outro", "", 0}}));
    EXPECT_EQ(lines(f.List1), (std::vector<std::string>{"Outro", "Semana 1"}));
    EXPECT_EQ(f.List1.text(), "Outro");
    EXPECT_TRUE(f.List1.visible());
    EXPECT_FALSE(f.Text2.visible());
    EXPECT_TRUE(f.Command12.enabled());

    // Row 1 of the sorted list is "Semana 1", although it is the first record of the file.
    f.List1.userSelect(1);
    typeBet(f, 0, {"23", "5", "12"});
    // Index 3 allows repeats and keeps the typing order, so 07, 07, 3 is stored as "07 07 03". The
    // bets under index 0 are sorted instead: 23, 5, 12 becomes "05 12 23".
    typeBet(f, 3, {"07", "07", "3"});
    typeBet(f, 0, {"60", "1"});
    f.List1.userSelect(0);
    // 80 is accepted only because index 2 is chosen first; index 0 stops at 60. One number is
    // enough for a bet to be saved.
    typeBet(f, 2, {"80"});
    EXPECT_EQ(f.Label1.caption(), "Digite os números abaixo e pressione enter");
    // Each bet is added at the end of the file with its group's name, so a group's records need
    // not lie together.
    const std::vector<SavedGame> typed = {{"Semana 1", "", 0},         {"Outro", "", 0},
                                          {"Semana 1", "05 12 23", 1}, {"Semana 1", "07 07 03", 4},
                                          {"Semana 1", "01 60", 1},    {"Outro", "80", 3}};
    EXPECT_EQ(bytesOf("jogos.dat"), savedGamesBytes(typed));

    f.List1.userSelect(1);
    // The row numbers count within one game of one group: "01 60" is the fifth record of the file
    // but the second bet in this list.
    EXPECT_EQ(lines(f.List2), (std::vector<std::string>{"0001 - 05 12 23", "0002 - 01 60"}));
    EXPECT_EQ(lines(f.List5), (std::vector<std::string>{"0001 - 07 07 03"}));
    EXPECT_EQ(f.List4.listCount(), 0);

    // The rename rewrites every record of the group where it stands.
    name(f.Command4, f, " Semana 2 ");
    EXPECT_EQ(bytesOf("jogos.dat"), savedGamesBytes({{"Semana 2", "", 0},
                                                     {"Outro", "", 0},
                                                     {"Semana 2", "05 12 23", 1},
                                                     {"Semana 2", "07 07 03", 4},
                                                     {"Semana 2", "01 60", 1},
                                                     {"Outro", "80", 3}}));
    // The renamed group stays selected, so the lists of bets below still belong to it.
    EXPECT_EQ(f.List1.text(), "Semana 2");
    EXPECT_EQ(lines(f.List2), (std::vector<std::string>{"0001 - 05 12 23", "0002 - 01 60"}));

    // A bet's "Apaga" asks nothing; the list is renumbered.
    f.List2.userSelect(0);
    f.Command5.userClick();
    EXPECT_EQ(lines(f.List2), (std::vector<std::string>{"0001 - 01 60"}));
    EXPECT_EQ(bytesOf("jogos.dat"), savedGamesBytes({{"Semana 2", "", 0},
                                                     {"Outro", "", 0},
                                                     {"Semana 2", "07 07 03", 4},
                                                     {"Semana 2", "01 60", 1},
                                                     {"Outro", "80", 3}}));
    // The scratch file that deletions and renames write must be gone once the change is done.
    EXPECT_FALSE(has("jogosc.dat"));

    // The group's "Apaga" asks first; "&Não" keeps everything.
    const std::string before = bytesOf("jogos.dat");
    std::vector<Asked> asked;
    // The answer has to be set up before the click, because the question is asked and answered
    // while the click is being handled.
    answer("Não", &asked);
    f.Command3.userClick();
    EXPECT_EQ(bytesOf("jogos.dat"), before);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Confirmar");
    EXPECT_EQ(asked[0].text, "Tem certeza que deseja excluir o item ?");
    answer("Sim");
    f.Command3.userClick();
    // Deleting the group takes its name record and its bets of both games, 1 and 4, and leaves the
    // two records of "Outro" in their order.
    EXPECT_EQ(bytesOf("jogos.dat"), savedGamesBytes({{"Outro", "", 0}, {"Outro", "80", 3}}));
    EXPECT_EQ(lines(f.List1), (std::vector<std::string>{"Outro"}));
    EXPECT_EQ(f.List1.text(), "Outro");  // the last line, since the deleted one was last
    EXPECT_EQ(lines(f.List4), (std::vector<std::string>{"0001 - 80"}));

    answer("Sim");
    f.Command3.userClick();
    // With the last group gone the file holds no bytes at all, and saving a bet is disabled again
    // as it was before the first group was created.
    EXPECT_EQ(bytesOf("jogos.dat"), "");
    EXPECT_EQ(f.List4.listCount(), 0);
    EXPECT_FALSE(f.Command12.enabled());
    EXPECT_EQ(host.pendingScripts(), 0);
}

// A bet is deleted by what it holds (group, numbers and game together), not by its row. Copies
// equal in all three go together, and a record that differs in one of them stays.
TEST_F(SavedGamesFile, ABetHeldTwiceGoesWithOneDeleteAndOtherGroupsAndGamesKeepTheirs) {
    putSavedGames({{"Jogo", "", 0},
                   {"Jogo", "01 02 03 04 05 06", 1},
                   {"Jogo", "10 20 30 40 50 60", 1},
                   {"Jogo", "01 02 03 04 05 06", 1},
                   {"Jogo", "01 02 03 04 05 06", 2},
                   {"Outro", "", 0},
                   {"Outro", "01 02 03 04 05 06", 1}});
    Form26& f = open();
    EXPECT_EQ(lines(f.List2),
              (std::vector<std::string>{"0001 - 01 02 03 04 05 06", "0002 - 10 20 30 40 50 60",
                                        "0003 - 01 02 03 04 05 06"}));
    // Row 2 is the second copy of the bet in row 0. Deleting it removes both, so the three rows
    // shrink to one, which is numbered 0001 again.
    f.List2.userSelect(2);
    f.Command5.userClick();
    EXPECT_EQ(lines(f.List2), (std::vector<std::string>{"0001 - 10 20 30 40 50 60"}));
    // The deleted row's index, 2, no longer exists, so the selection falls back to the only row
    // left.
    EXPECT_EQ(f.List2.listIndex(), 0);
    // Two records with the very same numbers survive: one belongs to game 2, the other to the
    // group "Outro".
    EXPECT_EQ(bytesOf("jogos.dat"), savedGamesBytes({{"Jogo", "", 0},
                                                     {"Jogo", "10 20 30 40 50 60", 1},
                                                     {"Jogo", "01 02 03 04 05 06", 2},
                                                     {"Outro", "", 0},
                                                     {"Outro", "01 02 03 04 05 06", 1}}));
}

// An empty or all-blank name is no name: refused on create and on rename, nothing written,
// the name entry left open.
TEST_F(SavedGamesFile, AnEmptyNameIsRefusedOnCreateAndOnRename) {
    Form26& f = open();
    // The rename cases need a group to rename. The bytes are taken after it is created, so that a
    // refusal can be told from a write.
    name(f.Command2, f, "Mega");
    const std::string before = bytesOf("jogos.dat");
    struct Case {
        const char* what;
        bool rename;
        std::string typed;
    };
    const Case cases[] = {
        {"an empty new name", false, ""},
        {"an all-blank new name", false, "    "},
        {"a rename to an empty name", true, ""},
        {"a rename to blanks", true, "   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.List1.userSelect(0);  // "Mega"
        std::vector<Asked> asked;
        answer("Ok", &asked);
        // Both buttons lead to the same name entry; the button pressed decides whether the name
        // creates a group or renames the selected one.
        name(c.rename ? f.Command4 : f.Command2, f, c.typed);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].title, "Erro na Inclusão");
        EXPECT_EQ(asked[0].text,
                  "O nome do grupo não pode ficar em branco. Digite um nome por favor.");
        EXPECT_TRUE(f.Text2.visible());
        EXPECT_TRUE(f.Text2.hasFocus());
        EXPECT_EQ(bytesOf("jogos.dat"), before);
        EXPECT_EQ(lines(f.List1), (std::vector<std::string>{"Mega"}));
        // Esc closes the name entry that the refusal left open, so the next case starts from the
        // list again.
        f.userKeyPress(27);
    }
}

TEST_F(SavedGamesFile, TakenNamesAreRefusedAndTheNameEntryStaysOpen) {
    const std::string forty(40, 'A');
    Form26& f = open();
    name(f.Command2, f, "Mega");
    name(f.Command2, f, "mega");  // another case is another name
    // 43 characters are typed and the first 40 are stored. The cut shortens the name without any
    // notice.
    name(f.Command2, f, forty + "XYZ");
    EXPECT_EQ(bytesOf("jogos.dat"),
              savedGamesBytes({{"Mega", "", 0}, {"mega", "", 0}, {forty, "", 0}}));
    // Capitals sort before small letters, which puts "Mega" at row 1 and "mega" at row 2; the
    // cases below rely on row 1.
    EXPECT_EQ(lines(f.List1), (std::vector<std::string>{forty, "Mega", "mega"}));

    const std::string before = bytesOf("jogos.dat");
    struct Case {
        const char* what;
        bool rename;
        std::string typed;
    };
    // Names are compared after trimming and cutting: " Mega " becomes "Mega", and forty letters
    // plus "QQQ" become the forty already stored. A rename is held to the same rule even against
    // the group's own present name.
    const Case cases[] = {
        {"the same name", false, " Mega "},
        {"a name equal once cut to its 40 characters", false, forty + "QQQ"},
        {"a rename to the group's own name", true, "Mega"},
        {"a rename to another group's name", true, "mega"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.List1.userSelect(1);  // "Mega"
        std::vector<Asked> asked;
        answer("Ok", &asked);
        name(c.rename ? f.Command4 : f.Command2, f, c.typed);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].title, "Erro na Inclusão");
        EXPECT_EQ(asked[0].text,
                  "Este nome já consta em nosso banco de dados. Tente outro por favor.");
        EXPECT_TRUE(f.Text2.visible());
        EXPECT_TRUE(f.Text2.hasFocus());
        EXPECT_EQ(bytesOf("jogos.dat"), before);
        f.userKeyPress(27);  // Esc is "Cancela" while the name entry is open
        EXPECT_FALSE(f.Text2.visible());
        EXPECT_TRUE(f.List1.visible());
        // The first Esc closes just the name entry and leaves the window loaded. Only an Esc
        // pressed with the entry closed unloads the window.
        EXPECT_TRUE(ui::app().loaded<Form26>());
    }
    f.userKeyPress(27);  // and "&Ok" again afterwards
    EXPECT_FALSE(ui::app().loaded<Form26>());
}

TEST_F(SavedGamesFile, TheNumberBoxRefusesWithABeep) {
    // The expected beeps count the refused numbers, and the expected caption lists the accepted
    // ones, each followed by a space. While none has been accepted, the caption is still the
    // prompt.
    struct Case {
        const char* what;
        int game;
        std::vector<std::string> typed;
        int beeps;
        std::string shown;
    };
    // The top of each range is tried where it matters: 75 is over Mega Sena's 60, Super Sena takes
    // 48 and refuses 49, and Quina takes 80. The Quina numbers 80, 1, 40 are shown sorted, the
    // Trinca ones as typed.
    const Case cases[] = {
        {"5 shows as 05", 0, {"5"}, 0, "05 "},
        {"above the game's highest, also first",
         0,
         {"75"},
         1,
         "Digite os números abaixo e pressione enter"},
        {"0 and 00", 0, {"0", "00"}, 2, "Digite os números abaixo e pressione enter"},
        {"a repeat of Mega Sena", 0, {"07", "07"}, 1, "07 "},
        {"a repeat of Trinca is kept in typing order", 3, {"07", "3", "07"}, 0, "07 03 07 "},
        {"Super Sena stops at 48", 1, {"48", "49"}, 1, "48 "},
        {"ascending for Quina", 2, {"80", "1", "40"}, 0, "01 40 80 "},
    };
    putSavedGames({{"Jogo", "", 0}});
    Form26& f = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The numbers of the case before are cleared first, since choosing another game does not
        // drop them. The beep count is reset after that, so it covers only this case.
        f.Command11.userClick();
        host.resetBeeps();
        f.Option1[c.game].userClick();
        for (const std::string& n : c.typed) f.Text1.userType(n + "\r");
        EXPECT_EQ(host.beeps(), c.beeps);
        EXPECT_EQ(f.Label1.caption(), c.shown);
    }
    // Letters are swallowed; the box holds two characters.
    f.Command11.userClick();
    // Of the five keys, "a" and "-" are dropped, "1" and "2" fill the box, and "3" finds no room.
    f.Text1.userType("a1-23");
    EXPECT_EQ(f.Text1.text(), "12");

    // The fifteenth number beeps and stays in the box; Enter on the empty box saves fourteen.
    f.Command11.userClick();
    f.Option1[0].userClick();
    for (int n = 1; n <= 14; ++n) f.Text1.userType(std::to_string(n) + "\r");
    host.resetBeeps();
    f.Text1.userType("15\r");
    EXPECT_EQ(host.beeps(), 1);
    EXPECT_EQ(f.Text1.text(), "15");
    // The refused 15 has to be cleared by hand: Enter saves the bet only when the box is empty,
    // and otherwise tries the number in it.
    f.Text1.userFill("");
    f.Text1.userType("\r");
    EXPECT_EQ(bytesOf("jogos.dat"),
              savedGamesBytes(
                  {{"Jogo", "", 0}, {"Jogo", "01 02 03 04 05 06 07 08 09 10 11 12 13 14", 1}}));
}

// Numbers are checked as they are typed, but the game can still be changed afterwards. Saving
// therefore checks the whole bet again, under the game chosen at that moment.
TEST_F(SavedGamesFile, ABetIsCheckedAgainstTheGameItIsSavedUnder) {
    putSavedGames({{"Jogo", "", 0}, {"Jogo", "05 10", 3}, {"Outro", "", 0}});
    Form26& f = open();
    f.List1.userSelect(0);  // "Jogo"
    std::vector<Asked> asked;
    struct Case {
        const char* what;
        int typedGame, savedGame;
        std::vector<std::string> typed;
        std::string notice;  // "" when stored
    };
    // 70 is within Quina's 80 but over Mega Sena's 60, and 5 twice is allowed in Trinca but not in
    // Quina. 10 and 5 are sorted to "05 10", which equals the stored Quina bet, yet is new under
    // index 1.
    const Case cases[] = {
        {"Quina numbers saved as Mega Sena",
         2,
         0,
         {"70", "5"},
         "Este volante não pode ser gravado na Mega Sena: os números vão de 01 a 60, sem repetir."},
        {"Trinca repeats saved as Quina",
         3,
         2,
         {"5", "5"},
         "Este volante não pode ser gravado na Quina: os números vão de 01 a 80, sem repetir."},
        {"the same bet again", 2, 2, {"10", "5"}, "Volante já existe no banco de dados."},
        {"the same numbers as another game", 2, 1, {"10", "5"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.Command11.userClick();
        f.Option1[c.typedGame].userClick();
        for (const std::string& n : c.typed) f.Text1.userType(n + "\r");
        // Changing the game here keeps the numbers already typed, which is what lets a bet reach a
        // game that would have refused them.
        f.Option1[c.savedGame].userClick();
        const std::string before = bytesOf("jogos.dat");
        asked.clear();
        if (!c.notice.empty()) answer("Ok", &asked);
        f.Command12.userClick();
        if (c.notice.empty()) {
            // Exactly one record is added, and the bytes before it are untouched. Index 1 is
            // stored as game 2.
            EXPECT_EQ(bytesOf("jogos.dat"),
                      before + savedGameBytes("Jogo", "05 10", c.savedGame + 1));
            EXPECT_EQ(f.Label1.caption(), "Digite os números abaixo e pressione enter");
        } else {
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0].title, "Erro na Inclusão");
            EXPECT_EQ(asked[0].text, c.notice);
            EXPECT_EQ(bytesOf("jogos.dat"), before);
            // A refused bet stays in the caption, so the user can pick another game and save it
            // without typing it again.
            EXPECT_NE(f.Label1.caption(), "Digite os números abaixo e pressione enter");
            EXPECT_TRUE(f.Text1.hasFocus());
        }
    }
    // Another group takes the same bet.
    f.List1.userSelect(1);
    f.Option1[2].userClick();
    // The first two Enters take the numbers, and the third, on the empty box, saves the bet.
    f.Text1.userType("10\r5\r\r");
    // The last 83 bytes are the one record just added.
    EXPECT_EQ(bytesOf("jogos.dat").substr(bytesOf("jogos.dat").size() - 83),
              savedGameBytes("Outro", "05 10", 3));
    EXPECT_EQ(lines(f.List4), (std::vector<std::string>{"0001 - 05 10"}));
    EXPECT_EQ(f.List4.listIndex(), 0);
}

TEST_F(SavedGamesFile, AChangeThatFailsHalfWayLeavesTheFileWholeAndSaysSo) {
    const std::vector<SavedGame>& records = TwoGroups;
    // The failure point counts the scratch file's writes that still succeed: 0 fails the first, 2
    // the third.
    struct Case {
        const char* what;
        std::function<void(Form26&)> change;
        long writesBeforeFailure;  // of the scratch file; -1 for none
        bool failRename;
    };
    // The counts fit the records each change keeps. Deleting "Jogo" copies two records, so 1 fails
    // on the last of them; a bet's deletion copies four and a rename all five, so 2 and 3 fail in
    // the middle.
    const Case cases[] = {
        {"the group's deletion, at the scratch file's first write",
         [](Form26& f) { f.Command3.userClick(); }, 0, false},
        {"the group's deletion, at its second write", [](Form26& f) { f.Command3.userClick(); }, 1,
         false},
        {"a bet's deletion, at the third write", [](Form26& f) { f.Command5.userClick(); }, 2,
         false},
        {"a bet's deletion, when the scratch file takes the file's place",
         [](Form26& f) { f.Command5.userClick(); }, -1, true},
        {"a rename, at the fourth record", [](Form26& f) { name(f.Command4, f, "Novo nome"); }, 3,
         false},
        {"a rename, when the scratch file takes the file's place",
         [](Form26& f) { name(f.Command4, f, "Novo nome"); }, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        putSavedGames(records);
        core::FaultyFileSystem faulty;
        faulty.writeFailName = "jogosc.dat";
        faulty.writesBeforeFailure = c.writesBeforeFailure;
        faulty.failRename = c.failRename;
        // The files are opened here through the faulty file system, which is why open() is not
        // used: it would open them without it.
        openFiles(faulty);
        Form26& f = ui::app().form<Form26>();
        f.show();
        std::vector<Asked> asked;
        // Only the group's deletion asks for confirmation, and it is recognised by the word
        // "group" in its label. A new case must use that word exactly when its change asks first.
        // That "Sim" is not recorded, so the one entry expected below is the error notice.
        const bool asks = std::string(c.what).find("group") != std::string::npos;
        if (asks) answer("Sim");
        answer("Ok", &asked);
        c.change(f);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].title, "Erro na Gravação");
        EXPECT_EQ(asked[0].text, "Não foi possível gravar o arquivo jogos.dat.");
        EXPECT_EQ(bytesOf("jogos.dat"), savedGamesBytes(records));
        EXPECT_FALSE(has("jogosc.dat"));
        // A failed rename leaves the name entry open, and it has to be closed before the lists are
        // used again.
        if (f.Text2.visible()) f.Command13.userClick();
        EXPECT_EQ(lines(f.List1), (std::vector<std::string>{"Jogo", "Outro"}));
        EXPECT_EQ(f.List2.listCount(), 2);
        // The file is still open under its number: the next change works.
        faulty.writesBeforeFailure = -1;
        faulty.failRename = false;
        f.List2.userSelect(0);
        f.Command5.userClick();
        // Only the record at index 1, the first Mega Sena bet, is gone, which also shows that the
        // failed change left nothing behind.
        EXPECT_EQ(bytesOf("jogos.dat"),
                  savedGamesBytes({records[0], records[2], records[3], records[4]}));
        f.Command1.userClick();
        ui::app().reset();
        // The file system is put back before the faulty one goes out of scope at the end of the
        // pass, so the shared files do not keep using an object that no longer exists.
        core::files().useFileSystem(core::realFileSystem());
    }
}

// The change is made, but "jogos.dat" cannot be opened again after the scratch file took its
// place: the notice says both, the lists show what the file now holds, a later change while it
// stays closed is refused with the notice instead of vanishing, and the next change once it can
// be opened reopens it and works.
TEST_F(SavedGamesFile, AChangeMadeWhileTheFileCannotBeOpenedAgainIsToldAndTheFileComesBack) {
    const std::vector<SavedGame>& records = TwoGroups;
    // Each case gives the records expected after the change and the lists that must match them,
    // because the change itself succeeds and only the reopening fails.
    struct Case {
        const char* what;
        std::function<void(Form26&)> change;
        std::vector<SavedGame> after;
        std::vector<std::string> groups;  // List1 after the change
        std::vector<std::string> mega;    // List2 after the change
    };
    const Case cases[] = {
        {"the group's deletion",
         [](Form26& f) { f.Command3.userClick(); },
         {records[2], records[3]},
         {"Outro"},
         {}},
        {"a bet's deletion",
         [](Form26& f) { f.Command5.userClick(); },
         {records[0], records[2], records[3], records[4]},
         {"Jogo", "Outro"},
         {"0001 - 07 08 09 10 11 12"}},
        {"a rename",
         [](Form26& f) { name(f.Command4, f, "Anterior"); },
         {{"Anterior", "", 0},
          {"Anterior", "01 02 03 04 05 06", 1},
          records[2],
          records[3],
          {"Anterior", "07 08 09 10 11 12", 1}},
         {"Anterior", "Outro"},
         {"0001 - 01 02 03 04 05 06", "0002 - 07 08 09 10 11 12"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        putSavedGames(records);
        core::FaultyFileSystem faulty;
        openFiles(faulty);
        Form26& f = ui::app().form<Form26>();
        f.show();
        // The fault is switched on after the window has opened the file normally, and for
        // "jogos.dat" alone, so the scratch file can still be written and only the reopening is
        // hit.
        faulty.failOpen = true;
        faulty.openFailName = "jogos.dat";
        std::vector<Asked> asked;
        if (std::string(c.what).find("group") != std::string::npos) answer("Sim");
        answer("Ok", &asked);
        c.change(f);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].title, "Erro na Abertura");
        EXPECT_EQ(asked[0].text,
                  "A alteração foi gravada, mas não foi possível abrir o arquivo jogos.dat de "
                  "novo. Ele será aberto outra vez na próxima operação.");
        EXPECT_EQ(bytesOf("jogos.dat"), savedGamesBytes(c.after));
        EXPECT_FALSE(has("jogosc.dat"));
        EXPECT_FALSE(core::files().isOpen(core::FileNo::SavedGames));
        // Unlike a rename that fails, this one has taken effect, so its name entry is closed.
        EXPECT_FALSE(f.Text2.visible());
        EXPECT_EQ(lines(f.List1), c.groups);
        if (c.groups.size() == 2) {
            EXPECT_EQ(lines(f.List2), c.mega);
        }

        // Still closed: a new group is refused out loud, and nothing is written.
        answer("Ok", &asked);
        name(f.Command2, f, "Terceiro");
        // The same vector collects both notices, so the second one is at index 1.
        ASSERT_EQ(asked.size(), 2u);
        EXPECT_EQ(asked[1].text, "Não foi possível gravar o arquivo jogos.dat.");
        f.Command13.userClick();
        EXPECT_EQ(bytesOf("jogos.dat"), savedGamesBytes(c.after));

        // The file opens again at the next change, which then goes where it belongs.
        faulty.failOpen = false;
        name(f.Command2, f, "Terceiro");
        std::vector<SavedGame> last = c.after;
        last.push_back({"Terceiro", "", 0});
        EXPECT_EQ(bytesOf("jogos.dat"), savedGamesBytes(last));
        EXPECT_TRUE(core::files().isOpen(core::FileNo::SavedGames));
        std::vector<std::string> groups = c.groups;
        // "Terceiro" sorts after the other names, so adding it at the end gives the sorted order
        // of List1.
        groups.push_back("Terceiro");
        EXPECT_EQ(lines(f.List1), groups);
        f.List1.userSelect(0);
        // Row 0 is "Outro" only after the group's deletion, with no Mega Sena bet and one Quina
        // bet. In the other cases it is "Jogo" or "Anterior", with one or two Mega Sena bets and
        // no Quina bet.
        EXPECT_EQ(f.List2.listCount(),
                  c.groups[0] == "Outro" ? 0 : static_cast<int>(c.mega.size()));
        EXPECT_EQ(f.List4.listCount(), c.groups[0] == "Outro" ? 1 : 0);
        EXPECT_EQ(host.pendingScripts(), 0);
        ui::app().reset();
        core::files().useFileSystem(core::realFileSystem());
    }
}

// Opened while "jogos.dat" cannot be opened, the window says so instead of showing an empty file
// as if it held no group; opened again once the file can be read, it lists the groups.
TEST_F(SavedGamesFile, OpenedWhileTheFileCannotBeOpenedTheWindowSaysSo) {
    putSavedGames({{"Jogo", "", 0}, {"Velho", "", 0}, {"Jogo", "01 02 03", 4}});
    core::FaultyFileSystem faulty;
    openFiles(faulty);
    faulty.failOpen = true;
    faulty.openFailName = "jogos.dat";
    // This deletion is made without the window and only serves to leave the file closed: "Velho"
    // is removed, but the file cannot be opened again afterwards.
    ASSERT_EQ(checking::deleteGroup("Velho"), checking::SaveResult::DoneNotReopened);
    std::vector<Asked> asked;
    answer("Ok", &asked);
    Form26& f = openWindow<Form26>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Erro na Leitura");
    EXPECT_EQ(asked[0].text,
              "Não foi possível abrir o arquivo jogos.dat. Os jogos gravados não podem ser "
              "mostrados.");
    EXPECT_EQ(f.List1.listCount(), 0);
    f.Command1.userClick();

    faulty.failOpen = false;
    // Opening the window is enough to reopen the file; no change is needed first. "Velho" is
    // missing from the list because its deletion had been written.
    Form26& again = openWindow<Form26>();
    EXPECT_EQ(lines(again.List1), std::vector<std::string>{"Jogo"});
    EXPECT_EQ(lines(again.List5), std::vector<std::string>{"0001 - 01 02 03"});
    EXPECT_EQ(host.pendingScripts(), 0);
}

}  // namespace
}  // namespace checktest
