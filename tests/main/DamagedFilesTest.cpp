// Damaged data files at start-up: the one notice of the main window's opening, the copy kept
// beside each damaged file, what the first writes then do to the file, and the viewers of text
// files that cannot be read.
#include <filesystem>
#include <string>
#include <vector>

#include "MainFixture.h"
#include "checking/SavedGames.h"
#include "filters/StudiesFile.h"
#include "main/Form12.h"
#include "main/Form13.h"
#include "main/Form2.h"
#include "main/Form25.h"

namespace maintest {
namespace {

using mainwin::Form1;
using mainwin::Form2;

const std::vector<Draw> twoDraws = {{1, {1, 2, 3, 4, 5, 6}}, {2, {7, 8, 9, 10, 11, 60}}};

// 37 bytes after the draws: the first nine read as draw -7222 of 68 187 49 18 69 253, and the
// rest as three more records and one byte, none a draw.
std::string garbage37() {
    std::string g("\xCA\xE3\x44\xBB\x31\x12\x45\xFD\x00", 9);
    for (int i = 0; i < 28; ++i) g.push_back(static_cast<char>(0x80 + i * 5));
    return g;
}

using testsupport::studyBytes;

class DamagedFiles : public MainFixture {
  protected:
    // The fixture folder: msena.dat with 37 bytes of garbage after two draws, jogos.dat of 15
    // records cut 42 bytes into the 16th (1,287 bytes), estudos.dat of one study and 467 bytes of
    // a second.
    void putDamagedFolder() {
        msena = drawFileBytes(twoDraws) + garbage37();
        std::vector<testsupport::SavedGame> games = {{"Semana", "", 0}, {"Velhos", "", 0}};
        for (int i = 1; i <= 13; ++i)
            games.push_back(
                {i % 2 ? "Semana" : "Velhos", "01 02 03 04 05 0" + std::to_string(i % 10), 1});
        jogos = testsupport::savedGamesBytes(games);
        jogos += jogos.substr(83 * 2, 42);
        estudos = studyBytes("Pares", 0) + studyBytes("Ímpares", 1).substr(0, 467);
        put("msena.dat", msena);
        put("jogos.dat", jogos);
        put("estudos.dat", estudos);
    }
    // Starts the program, answering the notices of its opening.
    Form1& startTold() {
        answer("Ok", &told);
        return start();
    }
    std::string msena, jogos, estudos;
    std::vector<Asked> told;
};

TEST_F(DamagedFiles, OneNoticeNamesEveryDamagedFileAndTheCopyKeptOfIt) {
    putDamagedFolder();
    Form1& f = startTold();

    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].title, "Arquivos danificados");
    EXPECT_EQ(told[0].text,
              "O arquivo msena.dat termina com 37 bytes que não formam um concurso. O arquivo "
              "como estava foi copiado para msena.dat.danificado.\n\n"
              "O arquivo jogos.dat termina com 42 bytes que não formam um jogo gravado. O arquivo "
              "como estava foi copiado para jogos.dat.danificado.\n\n"
              "O arquivo estudos.dat termina com 467 bytes que não formam um estudo. O arquivo "
              "como estava foi copiado para estudos.dat.danificado.\n\n"
              "O programa não usa esses bytes, e uma gravação pode apagá-los do arquivo.");
    EXPECT_EQ(bytesOf("msena.dat.danificado"), msena);
    EXPECT_EQ(bytesOf("jogos.dat.danificado"), jogos);
    EXPECT_EQ(bytesOf("estudos.dat.danificado"), estudos);
    // The files themselves stay as they were, and the listing shows what it can read.
    EXPECT_EQ(bytesOf("msena.dat"), msena);
    EXPECT_EQ(bytesOf("jogos.dat"), jogos);
    EXPECT_EQ(bytesOf("estudos.dat"), estudos);
    EXPECT_EQ(lines(f.List1),
              (std::vector<std::string>{"0001 - 01 02 03 04 05 06 ", "0002 - 07 08 09 10 11 60 "}));
    for (const char* sound : {"ssena.dat", "quina.dat", "trinca.dat"})
        EXPECT_FALSE(has(std::string(sound) + ".danificado")) << sound;
}

TEST_F(DamagedFiles, TheDrawEntryShowsTheLastDrawAndANewDrawLeavesTheCopyWhole) {
    putDamagedFolder();
    Form1& f = startTold();
    host.whenShown<Form2>([&](Form2& w) {
        EXPECT_EQ(w.Label2.caption(), "0002 -  07 08 09 10 11 60");
        EXPECT_EQ(w.Text1[0].text(), "0003");
        w.Text1[1].userType("1\r2\r3\r4\r5\r6");
        w.Command1.userClick();
    });
    f.Command5.userClick();

    // The new draw goes after the six whole records, over the last byte of the garbage.
    const std::string after = bytesOf("msena.dat");
    EXPECT_EQ(after, msena.substr(0, 54) + drawFileBytes({{3, {1, 2, 3, 4, 5, 6}}}));
    EXPECT_EQ(bytesOf("msena.dat.danificado"), msena);
    f.Command1[0].userClick();
    EXPECT_EQ(f.List1.listCount(), 3);
}

TEST_F(DamagedFiles, ADeletionAndANewStudyDropOnlyBytesTheCopyHolds) {
    putDamagedFolder();
    startTold();

    ASSERT_EQ(checking::deleteGroup("Velhos"), checking::SaveResult::Done);
    const std::string kept = bytesOf("jogos.dat");
    EXPECT_EQ(kept.size(), 83u * 8);  // the head and seven bets of "Semana"; the cut record goes
    EXPECT_EQ(kept.substr(0, 83), jogos.substr(0, 83));
    EXPECT_EQ(bytesOf("jogos.dat.danificado"), jogos);

    ASSERT_EQ(filters::appendStudy("Trincas", 3, false), filters::StudyResult::Done);
    EXPECT_EQ(bytesOf("estudos.dat").size(), 934u * 2);
    EXPECT_EQ(bytesOf("estudos.dat").substr(0, 934), estudos.substr(0, 934));
    EXPECT_EQ(bytesOf("estudos.dat.danificado"), estudos);
}

// A damaged file whose copy could not be made at start (the disk full, say) is not written while
// no copy can be made: the draw is refused as any failed write is, the file left whole; once the
// copy can be made, the next write makes it first.
TEST_F(DamagedFiles, AFileWhoseCopyCannotBeMadeIsNotWrittenUntilItIs) {
    putDamagedFolder();
    core::FaultyFileSystem fs;
    fs.failOpen = true;
    fs.openFailName = ".msena.dat.danificado.part";
    core::files().useFileSystem(fs);
    Form1& f = startTold();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].text.find("O arquivo msena.dat termina com 37 bytes que não formam um "
                                "concurso. Não foi possível guardar uma cópia dele"),
              std::string::npos)
        << told[0].text;

    const auto addDraw = [&] {
        host.whenShown<Form2>([&](Form2& w) {
            w.Text1[1].userType("1\r2\r3\r4\r5\r6");
            w.Command1.userClick();
        });
        f.Command5.userClick();
    };
    told.clear();
    answer("Ok", &told);
    addDraw();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].text,
              "Não foi possível gravar o concurso no arquivo da Mega Sena. Nada foi "
              "gravado.");
    EXPECT_EQ(bytesOf("msena.dat"), msena);
    EXPECT_FALSE(has("msena.dat.danificado"));

    fs.failOpen = false;
    addDraw();
    EXPECT_EQ(bytesOf("msena.dat.danificado"), msena);
    EXPECT_EQ(bytesOf("msena.dat"), msena.substr(0, 54) + drawFileBytes({{3, {1, 2, 3, 4, 5, 6}}}));
}

TEST_F(DamagedFiles, ASoundFolderGivesNoNoticeAndNoCopy) {
    putDraws("msena.dat", twoDraws);
    putSavedGames({{"Semana", "", 0}});
    start();
    EXPECT_TRUE(host.modalLog().empty());
    for (const auto& e : std::filesystem::directory_iterator(folder()))
        EXPECT_EQ(e.path().string().find(".danificado"), std::string::npos) << e.path();
}

// A text file that stands in the folder but cannot be read (here a folder under its name) is
// named when its viewer opens, and the viewer lists nothing.
struct UnreadableCase {
    const char* name;
    const char* file;
    void (*open)(Form1&);
};

const UnreadableCase unreadableCases[] = {
    {"Esportiva", "esporte.dat", [](Form1& f) { f.Command12.userClick(); }},
    {"Federal", "federal.dat", [](Form1& f) { f.Command13.userClick(); }},
    {"MegaSenaDetails", "megasena.dat", [](Form1& f) { f.Command10.userClick(); }},
};

class UnreadableTextFiles : public DamagedFiles,
                            public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableTextFiles, AreNamedWhenTheirWindowOpens) {
    std::filesystem::create_directory(folder() + "/" + GetParam().file);
    Form1& f = start();
    host.alwaysWhenShown<mainwin::Form12>([](mainwin::Form12& w) { w.Command1.userClick(); });
    host.alwaysWhenShown<mainwin::Form13>([](mainwin::Form13& w) { w.Command1.userClick(); });
    host.alwaysWhenShown<mainwin::Form25>([](mainwin::Form25& w) { w.Command1.userClick(); });
    answer("Ok", &told);
    GetParam().open(f);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].text, std::string("Não foi possível ler o arquivo ") + GetParam().file +
                                ": a lista fica vazia.");
}

INSTANTIATE_TEST_SUITE_P(Viewers, UnreadableTextFiles, ::testing::ValuesIn(unreadableCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace maintest
