// The custom studies' file "estudos.dat" as the editor changes it: studies created through the
// new-study dialog, rewritten with their typed divisions and deleted through the scratch copy,
// byte for byte, with the names it refuses and a deletion that fails half-way.
#include <functional>
#include <string>
#include <vector>

#include "StudiesFixture.h"
#include "core/Common.h"
#include "core/Format.h"
#include "filters/Form41.h"
#include "filters/Form42.h"

namespace filterstest {
namespace {

using filters::Form41;
using filters::Form42;

class StudiesFile : public StudiesFixture {
  protected:
    // A faulty file system goes in here, before the window exists, because the files are opened
    // through it first and the window then reads the studies.
    Form41& open(int game = 0, core::FileSystem& fs = core::realFileSystem()) {
        openFiles(fs);
        core::common().FilterGame = static_cast<uint8_t>(game);
        return openWindow<Form41>();
    }
    // "&Criar Novo", the name typed, the order and game chosen, then Enter ("&Grava").
    void create(Form41& f, const std::string& name, int game, bool orderMatters) {
        // The script must wait before the click that shows the dialog. In Combo1 index 0 means
        // that the order matters, stored as -1, and index 1 that it does not, stored as 0; 13 is
        // Enter.
        host.whenShown<Form42>([=](Form42& d) {
            d.Text1.userType(name);
            d.Combo1.userSelect(orderMatters ? 0 : 1);
            d.Option1[game].userClick();
            d.Text1.userKeyPress(13);
        });
        f.Command1.userClick();
    }
    // The division boxes typed, then "&Gravar Modificações".
    static void rewrite(Form41& f, const std::vector<std::string>& boxes, int order) {
        // All ten boxes are filled, so a box beyond the given ones is cleared instead of keeping
        // the shown study's numbers.
        for (int d = 0; d < 10; ++d)
            f.Text1[d].userFill(d < static_cast<int>(boxes.size()) ? boxes[d] : "");
        f.Combo1.userSelect(order);
        f.Command4.userClick();
    }
};

TEST_F(StudiesFile, NewStudiesAreAppendedBlankInCreationOrderAndShownInTheEditor) {
    Form41& f = open();
    // The blanks around the name do not reach the file.
    create(f, "  Linhas  ", 0, true);
    create(f, "Esquerda", 3, false);
    EXPECT_EQ(bytesOf("estudos.dat"), studiesFile({{"Linhas", 0, -1, {}}, {"Esquerda", 3, 0, {}}}));
    // The Trinca study switched the editor to Trinca and shows it.
    EXPECT_EQ(f.Combo2.text(), "Estudos para a Trinca");
    EXPECT_EQ(lines(f.List1), (Lines{"Esquerda"}));
    EXPECT_EQ(f.List1.text(), "Esquerda");
    EXPECT_EQ(f.Label17.caption(), "Trinca");
    EXPECT_EQ(f.Label2.caption(), "00");
    EXPECT_EQ(f.Label4.caption(), "Não");
    EXPECT_EQ(f.Combo1.text(), "Não");
    for (int d = 0; d < 10; ++d) EXPECT_EQ(f.Text1[d].text(), "") << d;
}

TEST_F(StudiesFile, ANameIsRefusedWhenAnyStudyCarriesItOnceTrimmed) {
    // The refusal looks beyond the chosen game: the new studies are for game 2, while "Pares"
    // belongs to game 1 and "Linhas" to game 0. Case matters, so "pares" is a new name.
    putStudies({{"Pares", 1, 0, {{2, 4}}}, {"Linhas", 0, -1, {{1}}}});
    const std::string before = bytesOf("estudos.dat");
    struct Case {
        std::string typed;
        bool stored;
    } cases[] = {{"Pares", false}, {"  Pares ", false}, {"Linhas", false}, {"pares", true}};
    for (const Case& c : cases) {
        Form41& f = open();
        std::vector<Asked> asked;
        if (!c.stored) answer("Ok", &asked);
        create(f, c.typed, 2, false);
        if (c.stored) {
            EXPECT_EQ(bytesOf("estudos.dat"), before + studyBytes({c.typed, 2, 0, {}})) << c.typed;
            EXPECT_EQ(f.Combo2.text(), "Estudos para a Quina");
        } else {
            EXPECT_EQ(bytesOf("estudos.dat"), before) << c.typed;
            ASSERT_EQ(asked.size(), 1u) << c.typed;
            EXPECT_EQ(asked[0].title, "Erro na Inclusão");
            EXPECT_EQ(asked[0].text,
                      "Este nome já consta em nosso banco de dados. Tente outro por favor.");
            EXPECT_EQ(f.Combo2.text(), "Estudos para a Mega Sena");  // the editor as it was
        }
        EXPECT_EQ(ui::app().loaded<Form42>(), nullptr);
        f.unload();
        put("estudos.dat", before);
    }
}

TEST_F(StudiesFile, AnEmptyNameStoresNothingAndCancelChangesNothing) {
    Form41& f = open();
    // Game 1 is chosen in the dialog, yet the editor must stay on the Mega Sena, because nothing
    // was stored that it could switch to.
    create(f, "   ", 1, true);
    host.whenShown<Form42>([](Form42& d) {
        d.Text1.userType("Nova");
        d.Text1.userKeyPress(27);
    });
    f.Command1.userClick();
    EXPECT_EQ(bytesOf("estudos.dat"), "");
    EXPECT_EQ(f.Combo2.text(), "Estudos para a Mega Sena");
    EXPECT_EQ(f.List1.listCount(), 0);
}

TEST_F(StudiesFile, TheNewStudyDialogStartsWithItsDesignChoicesWhateverTheEditorShows) {
    putStudies({{"Q", 2, -1, {{5}}}});
    // The editor shows an ordered Quina study, the opposite of both starting choices in the
    // dialog: order off and the Mega Sena.
    Form41& f = open(2);
    host.whenShown<Form42>([](Form42& d) {
        EXPECT_EQ(d.caption(), "Criar um novo estudo");
        EXPECT_EQ(d.Text1.text(), "");
        EXPECT_EQ(d.Combo1.text(), "Não, (3 2 1) é a mesma coisa que (1 2 3)");
        EXPECT_TRUE(d.Option1[0].value());
        d.Command2.userClick();
    });
    f.Command1.userClick();
}

TEST_F(StudiesFile, RewritingChangesOnlyTheDivisionsAndTheOrderInPlace) {
    // Division 10 and slot 80 are never read and are written back as they were.
    Study second{"Linhas", 0, -1, {{1, 2}, {11}}};
    std::string secondBytes = studyBytes(second);
    // A record is 934 bytes: 43 ahead of the numbers, then 81 slots of 11 bytes, one byte per
    // division. Slot s of division d, both from 0, is at 43 + d + 11 * s, so this sets division 10
    // in slot 0 and the next line division 3 in slot 80, at 926.
    secondBytes[43 + 10] = 7;
    secondBytes[43 + 3 + 11 * 80] = 9;
    put("estudos.dat",
        studyBytes({"Outro", 0, 0, {{3}}}) + secondBytes + studyBytes({"Quina", 2, 0, {{4}}}));
    Form41& f = open();
    f.List1.userSelect(f.List1.findItem("Linhas"));
    // The numbers are sorted, the extra blank is skipped and the second 5 is kept, which gives 5 5
    // 40 for the third box. Index 1 turns the order off.
    rewrite(f, {"17 5 23", "", "40 5  5"}, 1);

    std::string expected = studyBytes({"Linhas", 0, 0, {{5, 17, 23}, {}, {5, 5, 40}}});
    expected[43 + 10] = 7;
    expected[43 + 3 + 11 * 80] = 9;
    const std::string file = bytesOf("estudos.dat");
    ASSERT_EQ(file.size(), 3u * 934);
    EXPECT_EQ(file.substr(934, 934), expected);
    EXPECT_EQ(file.substr(0, 934), studyBytes({"Outro", 0, 0, {{3}}}));
    // Offset 934 + 43 + 2 + 11 = 990 is the second 5 of the third division; this pins the layout
    // without going through studyBytes.
    EXPECT_EQ(file[934 + 43 + 2 + 11 * 1], 5);  // division 2, slot 1
    // An empty first box: no division counts, later boxes stay stored and shown.
    EXPECT_EQ(f.Label2.caption(), "01");
    EXPECT_EQ(f.Label4.caption(), "Não");
    // The count stops at the first empty division: 01 above, because the second box was empty
    // although the third was not, and 00 once the first is empty too.
    f.Text1[0].userFill("");
    f.Command4.userClick();
    EXPECT_EQ(f.Label2.caption(), "00");
    // Going to another study and back makes the boxes show the stored numbers, padded and sorted,
    // instead of the text typed into them.
    f.List1.userSelect(f.List1.findItem("Outro"));
    f.List1.userSelect(f.List1.findItem("Linhas"));
    EXPECT_EQ(f.Text1[0].text(), "");
    EXPECT_EQ(f.Text1[2].text(), "05 05 40");
    EXPECT_EQ(f.Label2.caption(), "00");
    EXPECT_EQ(f.Combo1.text(), "Não");
}

TEST_F(StudiesFile, ARewriteThatFailsLeavesTheOldStudyWholeAndSaysSo) {
    // The rewrite goes through the scratch file "estudosc.dat"; whichever step fails, every
    // byte of "estudos.dat" stays as it was, and the next rewrite goes in.
    struct Case {
        const char* name;
        std::function<void(core::FaultyFileSystem&)> arm;
    } cases[] = {
        {"the first record's copy, half-way",
         [](core::FaultyFileSystem& fs) {
             fs.writeFailName = "estudosc.dat";
             // The number of writes to the scratch file that still succeed. With one write per
             // record, 0 stops at "Outro", 1 at the rewritten "Linhas" and 2 at "Quina".
             fs.writesBeforeFailure = 0;
         }},
        {"the rewritten record, half-way",
         [](core::FaultyFileSystem& fs) {
             fs.writeFailName = "estudosc.dat";
             fs.writesBeforeFailure = 1;
         }},
        {"the record after it",
         [](core::FaultyFileSystem& fs) {
             fs.writeFailName = "estudosc.dat";
             fs.writesBeforeFailure = 2;
         }},
        {"the flush",
         [](core::FaultyFileSystem& fs) {
             fs.failFlush = true;
             fs.flushFailName = "estudosc.dat";
         }},
        {"the rename", [](core::FaultyFileSystem& fs) { fs.failRename = true; }},
        {"the scratch file's creation",
         [](core::FaultyFileSystem& fs) {
             fs.failOpen = true;
             fs.openFailName = "estudosc.dat";
         }},
    };
    const std::vector<Study> stored = {
        {"Outro", 0, 0, {{3}}}, {"Linhas", 0, -1, {{1, 2}, {11}}}, {"Quina", 2, 0, {{4}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        putStudies(stored);
        // No fault is set yet, so the window opens and reads normally; the fault is armed once the
        // study is on view.
        core::FaultyFileSystem faulty;
        Form41& f = open(0, faulty);
        f.List1.userSelect(f.List1.findItem("Linhas"));
        c.arm(faulty);
        std::vector<Asked> asked;
        answer("Ok", &asked);
        rewrite(f, {"17 5 23", "", "40"}, 1);
        EXPECT_EQ(bytesOf("estudos.dat"), studiesFile(stored));
        EXPECT_FALSE(has("estudosc.dat"));
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].title, "Erro na Gravação");
        EXPECT_EQ(asked[0].text, "Não foi possível gravar o arquivo estudos.dat.");
        // The labels describe the file, not the boxes: two divisions and the order still on,
        // although the boxes hold one counted division and the order is chosen off.
        EXPECT_EQ(f.Label2.caption(), "02");
        EXPECT_EQ(f.Label4.caption(), "Sim");

        // -1 lifts the write limit. The boxes were not touched, so the same button stores the
        // typed text on the second try.
        faulty.writesBeforeFailure = -1;
        faulty.failFlush = faulty.failRename = faulty.failOpen = false;
        f.Command4.userClick();
        EXPECT_EQ(bytesOf("estudos.dat"),
                  studiesFile({stored[0], {"Linhas", 0, 0, {{5, 17, 23}, {}, {40}}}, stored[2]}));
        EXPECT_EQ(f.Label2.caption(), "01");
        EXPECT_EQ(f.Label4.caption(), "Não");
        ui::app().reset();
    }
    // Nothing is written into "estudos.dat" in place: a disk that would cut such a write
    // half-way never sees one.
    putStudies(stored);
    core::FaultyFileSystem faulty;
    Form41& f = open(0, faulty);
    f.List1.userSelect(f.List1.findItem("Linhas"));
    faulty.writeFailName = "estudos.dat";
    // With no write to "estudos.dat" allowed to succeed, the rewrite still goes in, since the new
    // contents arrive by the rename.
    faulty.writesBeforeFailure = 0;
    rewrite(f, {"17 5 23", "", "40"}, 1);
    EXPECT_EQ(bytesOf("estudos.dat"),
              studiesFile({stored[0], {"Linhas", 0, 0, {{5, 17, 23}, {}, {40}}}, stored[2]}));
}

// The rewritten file is renamed into place, but "estudos.dat" cannot be opened again at once: the
// rewrite stands on disk, the editor says the file is closed for now, and once it can be opened
// the next reading of the study opens it and shows what was stored.
TEST_F(StudiesFile, ARewriteMadeWhileTheFileCannotBeOpenedAgainStandsAndIsTold) {
    const std::vector<Study> stored = {{"Outro", 0, 0, {{3}}}, {"Linhas", 0, -1, {{1, 2}, {11}}}};
    putStudies(stored);
    core::FaultyFileSystem faulty;
    Form41& f = open(0, faulty);
    f.List1.userSelect(f.List1.findItem("Linhas"));
    // Armed after the window has opened the file, and for this name alone, so the scratch copy and
    // the rename go through and just the reopening fails.
    faulty.failOpen = true;
    faulty.openFailName = "estudos.dat";
    std::vector<Asked> asked;
    answer("Ok", &asked);
    rewrite(f, {"17 5 23", "", "40"}, 1);
    const std::string rewritten =
        studiesFile({stored[0], {"Linhas", 0, 0, {{5, 17, 23}, {}, {40}}}});
    EXPECT_EQ(bytesOf("estudos.dat"), rewritten);
    EXPECT_FALSE(has("estudosc.dat"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Erro na Abertura");
    EXPECT_EQ(asked[0].text,
              "O estudo foi gravado, mas não foi possível abrir o arquivo estudos.dat de novo. "
              "Ele será aberto outra vez na próxima operação.");
    // The labels already follow the new contents, even with the file closed.
    EXPECT_EQ(f.Label2.caption(), "01");
    EXPECT_EQ(f.Label4.caption(), "Não");
    EXPECT_FALSE(core::files().isOpen(core::FileNo::Studies));

    faulty.failOpen = false;
    // Selecting a study is what leads to the file being opened again; "Outro" must read as before,
    // then "Linhas" is read from disk.
    f.List1.userSelect(f.List1.findItem("Outro"));
    EXPECT_EQ(f.Text1[0].text(), "03");
    f.List1.userSelect(f.List1.findItem("Linhas"));
    EXPECT_TRUE(core::files().isOpen(core::FileNo::Studies));
    EXPECT_EQ(f.Text1[0].text(), "05 17 23");
    EXPECT_EQ(f.Text1[1].text(), "");
    EXPECT_EQ(f.Text1[2].text(), "40");
    EXPECT_EQ(f.Label2.caption(), "01");
    EXPECT_EQ(f.Label4.caption(), "Não");
    EXPECT_EQ(host.pendingScripts(), 0);
}

// "first first+1 ... last", each number with `digits` digits at least.
std::string numbersFrom(int first, int last, int digits = 1) {
    std::string text;
    for (int n = first; n <= last; ++n)
        text += (text.empty() ? "" : " ") + core::ZeroPad(std::to_string(n), digits);
    return text;
}

TEST_F(StudiesFile, ANumberAboveTheGamesHighestOrTooManyNumbersAreRefusedAndNothingIsWritten) {
    // The highest numbers are 60, 48, 80 and 25 for games 0 to 3. A slot is one byte, so 300 cut
    // to a byte would be 300 - 256 = 44, a number the Mega Sena has. The limit of 80 numbers
    // matches the slots 0 to 79 that are read. The notice names the division at fault and cuts a
    // very long number to nine digits and three dots.
    struct Case {
        const char* name;
        int game;
        std::vector<std::string> boxes;
        const char* notice;           // "" when the study is written
        std::string firstShown = {};  // the first box once written and shown again
    } cases[] = {
        {"61 in a Mega Sena study",
         0,
         {"01 02", "", "05 61 07"},
         "A Terceira Divisão tem o número 61, acima de 60, o maior número da Mega Sena."},
        {"300 in a Mega Sena study",
         0,
         {"300"},
         "A Primeira Divisão tem o número 300, acima de 60, o maior número da Mega Sena."},
        {"a number too long for any byte",
         0,
         {"01", "99999999999999999999"},
         "A Segunda Divisão tem o número 999999999..., acima de 60, o maior número da "
         "Mega Sena."},
        {"49 in a Super Sena study",
         1,
         {"48 49"},
         "A Primeira Divisão tem o número 49, acima de 48, o maior número da Super Sena."},
        {"26 in a Trinca study",
         3,
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "26"},
         "A Décima Divisão tem o número 26, acima de 25, o maior número da Trinca."},
        {"81 numbers in a Quina division",
         2,
         {numbersFrom(1, 80) + " 80"},
         "A Primeira Divisão tem 81 números, mas uma divisão comporta no máximo 80."},
        {"60 in a Mega Sena study", 0, {"60 1"}, "", "01 60"},
        {"all 80 Quina numbers in one division",
         2,
         {numbersFrom(1, 80)},
         "",
         numbersFrom(1, 80, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // "Meu" starts with the order on and the rewrite turns it off, so Label4 tells a refused
        // write, "Sim", from a stored one, "Não".
        const std::vector<Study> stored = {{"Outro", 0, 0, {{3}}}, {"Meu", c.game, -1, {{9}}}};
        putStudies(stored);
        Form41& f = open(c.game);
        f.List1.userSelect(f.List1.findItem("Meu"));
        std::vector<Asked> asked;
        // The answer is queued for the accepted cases too; there asked stays empty, which shows
        // that no notice came up.
        answer("Ok", &asked);
        rewrite(f, c.boxes, 1);
        if (*c.notice != '\0') {
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0].title, "Gravar Modificações");
            EXPECT_EQ(asked[0].text, std::string(c.notice) + " Nada foi gravado.");
            EXPECT_EQ(bytesOf("estudos.dat"), studiesFile(stored));
            EXPECT_EQ(f.Label4.caption(), "Sim");
        } else {
            EXPECT_TRUE(asked.empty());
            EXPECT_NE(bytesOf("estudos.dat"), studiesFile(stored));
            EXPECT_EQ(f.Label4.caption(), "Não");
            f.List1.userSelect(f.List1.findItem("Outro"));
            f.List1.userSelect(f.List1.findItem("Meu"));
            EXPECT_EQ(f.Text1[0].text(), c.firstShown);
        }
        ui::app().reset();
    }
}

TEST_F(StudiesFile, TypedNumbersShowTwoDigitsAscendingOnceWritten) {
    putStudies({{"A", 0, -1, {{9}}}});
    Form41& f = open();
    // "A" is already selected as the only study, so no selection is made first. Index 0 keeps the
    // order on.
    rewrite(f, {"17 5 23", "3x 7", "x"}, 0);
    // Changing the game and returning refills the boxes from the file.
    f.Combo2.userSelect(1);
    f.Combo2.userSelect(0);
    EXPECT_EQ(f.Text1[0].text(), "05 17 23");
    // A pasted token is read by its leading digits; one without digits stores 0, which stands
    // first and ends the division count there.
    EXPECT_EQ(f.Text1[1].text(), "03 07");
    EXPECT_EQ(f.Text1[2].text(), "");
    EXPECT_EQ(f.Label2.caption(), "02");
    EXPECT_EQ(f.Label4.caption(), "Sim");
}

TEST_F(StudiesFile, GravarWithNothingSelectedWritesNothing) {
    Form41& f = open();
    // With no studies there is no record to rewrite, and the typed text must not create one.
    f.Text1[0].userFill("01 02");
    f.Command4.userClick();
    EXPECT_EQ(bytesOf("estudos.dat"), "");
    EXPECT_EQ(f.Label2.caption(), "");
}

class Deletion : public StudiesFile {
  protected:
    // The file order is neither alphabetical nor by game, while the list shows Alfa, Beta, Gama. A
    // deletion that confused list position with record number would remove the wrong study.
    const std::vector<Study> stored = {{"Beta", 0, 0, {{2}}},
                                       {"Quina", 2, -1, {{5}}},
                                       {"Alfa", 0, -1, {{1}}},
                                       {"Gama", 0, 0, {{3}}}};
    std::vector<Study> without(const std::string& name) const {
        std::vector<Study> kept;
        for (const Study& s : stored)
            if (s.name != name) kept.push_back(s);
        return kept;
    }
};

TEST_F(Deletion, TheFileKeepsTheOtherStudiesInOrderAndTheListSelectsByPosition) {
    struct Case {
        std::string deleted;
        std::string selectedAfter;
        std::string firstBox;
    } cases[] = {{"Alfa", "Beta", "02"}, {"Beta", "Gama", "03"}, {"Gama", "Beta", "02"}};
    // The row that moves up into the deleted place is selected: Beta after Alfa, Gama after Beta.
    // Gama was the last row, so there the selection falls back to Beta.
    for (const Case& c : cases) {
        putStudies(stored);
        // Two records of junk: had the deletion appended to an old scratch file, they would lead
        // the result.
        put("estudosc.dat", std::string(934 * 2, 'x'));  // left by an interrupted deletion
        Form41& f = open();
        f.List1.userSelect(f.List1.findItem(c.deleted));
        std::vector<Asked> asked;
        answer("Sim", &asked);
        f.Command3.userClick();
        EXPECT_EQ(bytesOf("estudos.dat"), studiesFile(without(c.deleted))) << c.deleted;
        EXPECT_FALSE(has("estudosc.dat"));
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].title, "Confirmar");
        EXPECT_EQ(asked[0].text, "Tem certeza que deseja excluir o item ?");
        EXPECT_EQ(f.List1.text(), c.selectedAfter) << c.deleted;
        EXPECT_EQ(f.Text1[0].text(), c.firstBox);
        EXPECT_EQ(f.mousePointer(), ui::MousePointer::Arrow);
        // The file under number 322 is the new one.
        EXPECT_EQ(core::files().record(core::FileNo::Studies).count(), 3);
        f.unload();
    }
}

TEST_F(Deletion, TheOnlyStudyOfAGameLeavesAnEmptyListAndEmptyBoxes) {
    putStudies(stored);
    // "Quina" is the only study of game 2, while three studies of the Mega Sena stay in the file.
    Form41& f = open(2);
    answer("Sim");
    f.Command3.userClick();
    EXPECT_EQ(bytesOf("estudos.dat"), studiesFile(without("Quina")));
    EXPECT_EQ(f.List1.listCount(), 0);
    for (int d = 0; d < 10; ++d) EXPECT_EQ(f.Text1[d].text(), "") << d;
    // Apagar on the empty list: no question, nothing written, the boxes emptied.
    f.Text1[0].userType("12");
    f.Command3.userClick();
    EXPECT_EQ(f.Text1[0].text(), "");
    EXPECT_EQ(bytesOf("estudos.dat"), studiesFile(without("Quina")));
}

TEST_F(Deletion, NoLeavesTheFileAsItWas) {
    putStudies(stored);
    Form41& f = open();
    answer("Não");
    f.Command3.userClick();
    EXPECT_EQ(bytesOf("estudos.dat"), studiesFile(stored));
    // "Alfa" is first in the list though third in the file.
    EXPECT_EQ(f.List1.text(), "Alfa");
}

TEST_F(Deletion, ARefusedRenameKeepsTheOldFileWholeOpenAndSaysSo) {
    putStudies(stored);
    core::FaultyFileSystem faulty;
    // Renames alone fail, so opening, reading and the scratch copy work, and the deletion gets as
    // far as the rename.
    faulty.failRename = true;
    Form41& f = open(0, faulty);
    std::vector<Asked> asked;
    answer("Sim", &asked);
    // Two replies in the order they are needed, Sim to the question and Ok to the notice; both
    // texts collect in asked.
    answer("Ok", &asked);
    f.Command3.userClick();
    EXPECT_EQ(bytesOf("estudos.dat"), studiesFile(stored));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].title, "Erro na Gravação");
    EXPECT_EQ(asked[1].text, "Não foi possível gravar o arquivo estudos.dat.");
    EXPECT_EQ(lines(f.List1), (Lines{"Alfa", "Beta", "Gama"}));
    faulty.failRename = false;
    // A new study goes to the end of the old file, which shows that the file can still be written
    // and that "Alfa" is kept.
    create(f, "Delta", 0, true);
    EXPECT_EQ(bytesOf("estudos.dat"), studiesFile(stored) + studyBytes({"Delta", 0, -1, {}}));
}

// The deletion is made, but "estudos.dat" cannot be opened again: the notice says both, the list
// drops the study, an edit typed while the file stays closed is refused out loud and kept in
// its boxes, and the same "Gravar" once the file opens again stores it.
TEST_F(Deletion, AStudyDeletedWhileTheFileCannotBeOpenedAgainIsToldAndNoEditIsDropped) {
    putStudies(stored);
    core::FaultyFileSystem faulty;
    Form41& f = open(0, faulty);
    // The deletion acts on the selected row, so the bytes expected below depend on this being
    // "Alfa".
    ASSERT_EQ(f.List1.text(), "Alfa");
    faulty.failOpen = true;
    faulty.openFailName = "estudos.dat";
    std::vector<Asked> asked;
    answer("Sim", &asked);
    answer("Ok", &asked);
    f.Command3.userClick();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].title, "Erro na Abertura");
    EXPECT_EQ(asked[1].text,
              "O estudo foi apagado, mas não foi possível abrir o arquivo estudos.dat de novo. "
              "Ele será aberto outra vez na próxima operação.");
    const std::string deleted = studiesFile(without("Alfa"));
    EXPECT_EQ(bytesOf("estudos.dat"), deleted);
    EXPECT_FALSE(has("estudosc.dat"));
    EXPECT_FALSE(core::files().isOpen(core::FileNo::Studies));
    EXPECT_EQ(lines(f.List1), (Lines{"Beta", "Gama"}));
    EXPECT_EQ(f.Text1[0].text(), "");

    f.List1.userSelect(0);  // "Beta", which cannot be read now
    answer("Ok", &asked);
    rewrite(f, {"4 5"}, 0);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[2].title, "Erro na Gravação");
    EXPECT_EQ(asked[2].text, "Não foi possível gravar o arquivo estudos.dat.");
    EXPECT_EQ(bytesOf("estudos.dat"), deleted);
    // "4 5" and not "04 05": the boxes hold the typed text, not numbers read back from a file.
    EXPECT_EQ(f.Text1[0].text(), "4 5");

    faulty.failOpen = false;
    // This one click has to open the file again and store the edit. Index 0 turns the order of
    // "Beta" on, so it changes from 0 to -1 along with the division.
    f.Command4.userClick();
    EXPECT_EQ(bytesOf("estudos.dat"),
              studyBytes({"Beta", 0, -1, {{4, 5}}}) + studiesFile({stored[1], stored[3]}));
    EXPECT_TRUE(core::files().isOpen(core::FileNo::Studies));
    EXPECT_EQ(host.pendingScripts(), 0);
}

}  // namespace
}  // namespace filterstest
