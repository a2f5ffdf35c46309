// The start-up check of the record files: what counts as damage, the copy kept beside a damaged
// file, and the notice's text.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestFolder.h"
#include "core/FileCheck.h"
#include "core/Files.h"
#include "tests/support/RecordBytes.h"

namespace {

using testsupport::drawFileBytes;
using testsupport::savedGamesBytes;

// A whole study record is 934 bytes, whatever its name. Games 0 to 3 are used by these tests as
// known ones, 4 and 9 as unknown.
std::string study(const std::string& name, int game) { return testsupport::studyBytes(name, game); }

// Two records of 9 bytes, 18 in all, so a cut at byte 13 leaves one whole record and 4 bytes.
const std::string twoDraws = drawFileBytes({{1, {1, 2, 3, 4, 5, 6}}, {2, {7, 8, 9, 10, 11, 60}}});
// Two records of 83 bytes: cut at byte 120, the second keeps 120 - 83 = 37 bytes.
const std::string twoGames =
    savedGamesBytes({{"Semana", "", 0}, {"Semana", "01 02 03 04 05 06", 1}});

// Damage is told in two ways, by where it lies. Records that cannot be used but have a usable one
// after them are counted in `unusable`; what follows the last usable record is the tail, in bytes,
// whether or not it is a whole number of records. In GarbageBetweenDraws, 18 bytes stand between
// two draws, so records 2 and 3 are counted and the tail is 0. In GameOfUnknownKind, kinds 5 and
// -1 are counted only because the usable kind 4 comes after them.
TEST(FileCheck, DamageIsATailOrARecordNoReaderUses) {
    const struct {
        const char* name;
        int number;
        std::string bytes;
        // `firstUnusable` is a record number counted from 1, and 0 when `unusable` is 0, even if
        // there is a tail.
        long unusable, firstUnusable;
        // Counted from the end of the last usable record, or from the start of the file when there
        // is none: 45 for NoDrawAtAll.
        int64_t tail;
    } cases[] = {
        {"SoundDraws", core::FileNo::MegaDraws, twoDraws, 0, 0, 0},
        {"EmptyFile", core::FileNo::MegaDraws, "", 0, 0, 0},
        {"DrawCutMidRecord", core::FileNo::MegaDraws, twoDraws.substr(0, 13), 0, 0, 4},
        // 37 bytes of garbage: four whole records that are no draw and one byte.
        {"GarbageAfterDraws", core::FileNo::MegaDraws, twoDraws + std::string(37, '\xAE'), 0, 0,
         37},
        // 36 bytes: a whole number of records, none a draw; the size alone says nothing.
        {"WholeRecordsOfGarbage", core::FileNo::MegaDraws, twoDraws + std::string(36, '\xAE'), 0, 0,
         36},
        {"GarbageBetweenDraws", core::FileNo::MegaDraws,
         twoDraws.substr(0, 9) + std::string(18, '\xFF') + twoDraws.substr(9), 2, 2, 0},
        {"NoDrawAtAll", core::FileNo::MegaDraws, std::string(45, '\x63'), 0, 0, 45},
        // A Super Sena draw of 49 is no draw; a Trinca draw of 25 is.
        {"SuperSenaNumberTooHigh", core::FileNo::SuperDraws,
         drawFileBytes({{1, {1, 2, 3, 4, 5, 49}}}), 0, 0, 9},
        {"TrincaDraw", core::FileNo::TrincaDraws, drawFileBytes({{1, {25, 25, 1}}}), 0, 0, 0},
        {"SoundGames", core::FileNo::SavedGames, twoGames, 0, 0, 0},
        {"GamesCutMidRecord", core::FileNo::SavedGames, twoGames.substr(0, 120), 0, 0, 37},
        {"GameOfUnknownKind", core::FileNo::SavedGames,
         savedGamesBytes({{"A", "", 0}, {"A", "1", 5}, {"A", "1", -1}, {"A", "1", 4}}), 2, 2, 0},
        {"SoundStudies", core::FileNo::Studies, study("Pares", 0) + study("Trincas", 3), 0, 0, 0},
        {"PieceOfAStudy", core::FileNo::Studies,
         study("Pares", 0) + study("Ímpares", 1).substr(0, 467), 0, 0, 467},
        {"StudyOfUnknownGame", core::FileNo::Studies, study("Pares", 4), 0, 0, 934},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The check is made on bytes in memory, and no file x.dat is put anywhere. The file number
        // picks the rule for a record, so draws of the same 9-byte layout are judged by the game
        // they belong to.
        const core::FileDamage d = core::checkRecordBytes(c.number, "x.dat", c.bytes);
        EXPECT_EQ(d.unusable, c.unusable);
        EXPECT_EQ(d.firstUnusable, c.firstUnusable);
        EXPECT_EQ(d.tail, c.tail);
        // Either kind of damage is enough on its own.
        EXPECT_EQ(d.damaged(), c.unusable > 0 || c.tail > 0);
    }
}

// Runs the start-up check on a folder of the test's own. The object behind core::files() is shared
// by the tests, so the destructor gives it the real file system again; otherwise it would be left
// set to a FaultyFileSystem that ended with its test.
class FileCheckFolder : public ::testing::Test {
  protected:
    ~FileCheckFolder() override { core::files().useFileSystem(core::realFileSystem()); }
    // One call stands for one start of the program. The file system is set before the files are
    // opened, so that a fault armed in `fs` is in force for the opening and the copying alike.
    std::vector<core::FileDamage> check(core::FileSystem& fs = core::realFileSystem()) {
        core::files().useFileSystem(fs);
        core::files().openDataFiles(folder.path());
        return core::checkDataFiles(core::files());
    }
    // Made anew for each test, and still there while the destructor's body runs, since members are
    // destroyed after it.
    coretest::TestFolder folder;
};

// Two files are damaged and one is sound; the other names are never put in the folder. A draw of
// 80 is sound in quina.dat, though 60 is the highest number used in msena.dat here.
TEST_F(FileCheckFolder, EachDamagedFileIsCopiedAsItStandsAndTheOthersAreLeftAlone) {
    const std::string msena = twoDraws + std::string(37, '\xAE');
    const std::string jogos = twoGames.substr(0, 120);
    folder.put("msena.dat", msena);
    folder.put("quina.dat", drawFileBytes({{1, {1, 2, 3, 4, 80}}}));
    folder.put("jogos.dat", jogos);
    const std::vector<core::FileDamage> damaged = check();

    // An assertion that ends the test, because the lines below index both elements.
    ASSERT_EQ(damaged.size(), 2u);
    EXPECT_EQ(damaged[0].name, "msena.dat");
    EXPECT_EQ(damaged[0].copy, "msena.dat.danificado");
    EXPECT_EQ(damaged[1].name, "jogos.dat");
    EXPECT_EQ(damaged[1].copy, "jogos.dat.danificado");
    EXPECT_EQ(folder.get("msena.dat.danificado"), msena);
    EXPECT_EQ(folder.get("jogos.dat.danificado"), jogos);
    EXPECT_EQ(folder.get("msena.dat"), msena);
    EXPECT_EQ(folder.get("jogos.dat"), jogos);
    for (const char* sound : {"quina.dat", "ssena.dat", "trinca.dat", "estudos.dat"})
        EXPECT_FALSE(folder.has(std::string(sound) + ".danificado")) << sound;

    // The notice has one paragraph for each damaged file, in the order of the list, and a single
    // closing sentence for them all.
    EXPECT_EQ(core::damageNotice(damaged),
              "O arquivo msena.dat termina com 37 bytes que não formam um concurso. O arquivo "
              "como estava foi copiado para msena.dat.danificado.\n\n"
              "O arquivo jogos.dat termina com 37 bytes que não formam um jogo gravado. O arquivo "
              "como estava foi copiado para jogos.dat.danificado.\n\n"
              "O programa não usa esses bytes, e uma gravação pode apagá-los do arquivo.");
    // With no damage the text is empty: the closing sentence must not stand alone.
    EXPECT_EQ(core::damageNotice({}), "");
}

// Follows one file through four starts. The choice of name depends on what the copies already
// hold, so the steps build on each other and their order matters.
TEST_F(FileCheckFolder, AFileThatStaysDamagedIsCopiedOnceAndAnEarlierCopyIsNeverReplaced) {
    const std::string first = study("Pares", 0) + study("Ímpares", 1).substr(0, 467);
    folder.put("estudos.dat", first);
    // at(0) throws when the list is empty, so a check that finds no damage fails the test here.
    ASSERT_EQ(check().at(0).copy, "estudos.dat.danificado");
    // The next start finds the same bytes: the copy made is the copy named.
    ASSERT_EQ(check().at(0).copy, "estudos.dat.danificado");
    EXPECT_FALSE(folder.has("estudos.dat.danificado.2"));

    // New damage after a change: the first copy stays as it was, the new one takes the next name.
    const std::string second = study("Pares", 0) + study("Sem jogo", 9) + "\x01\x02";
    // Study 9 has no usable record after it, so it belongs to the tail with the two loose bytes:
    // 934 + 2 = 936.
    folder.put("estudos.dat", second);
    std::vector<core::FileDamage> damaged = check();
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(damaged[0].copy, "estudos.dat.danificado.2");
    EXPECT_EQ(folder.get("estudos.dat.danificado"), first);
    EXPECT_EQ(folder.get("estudos.dat.danificado.2"), second);

    // A new study took the place of the partial one: the record of no known game stays in the
    // file, which the newest copy keeps as it was found; no other copy is made.
    const std::string third = second.substr(0, 2 * 934) + study("Novo", 2);
    // The first two records are kept, the two loose bytes dropped and a known study added, as a
    // save over the tail would do.
    folder.put("estudos.dat", third);
    damaged = check();
    ASSERT_EQ(damaged.size(), 1u);
    // The same record of game 9 was part of the tail before. Now that a usable study follows it,
    // it is counted as a record instead.
    EXPECT_EQ(damaged[0].unusable, 1);
    EXPECT_EQ(damaged[0].copy, "estudos.dat.danificado.2");
    EXPECT_FALSE(folder.has("estudos.dat.danificado.3"));
    EXPECT_EQ(folder.get("estudos.dat.danificado.2"), second);
}

// Each step of the copy failing in turn: the write (half of it stored, as on a full disk), the
// flush, the rename.
TEST_F(FileCheckFolder, ACopyThatCannotBeMadeIsToldAndLeavesNoHalfCopy) {
    // A sound draw of 9 bytes, then 50 bytes that form no draw: five whole records and 5 bytes
    // over.
    const std::string trinca = drawFileBytes({{1, {1, 2, 3}}}) + std::string(50, '\x40');
    // The copy is written under this name first and takes its final name by the rename. The string
    // must match the name the check uses, or the write and flush faults below would strike
    // nothing.
    const std::string part = ".trinca.dat.danificado.part";
    const struct {
        const char* name;
        // A plain function pointer takes only lambdas without captures, which is why the name is
        // handed in as an argument.
        void (*fail)(core::FaultyFileSystem&, const std::string& part);
    } steps[] = {
        {"Write",
         [](core::FaultyFileSystem& fs, const std::string& p) {
             // The fault is tied to the copy's name, so writes to other files go through; 0 makes
             // the very first write to it fail.
             fs.writeFailName = p;
             fs.writesBeforeFailure = 0;
         }},
        {"Flush",
         [](core::FaultyFileSystem& fs, const std::string& p) {
             // Limited by name as well: only the flush of the unfinished copy fails.
             fs.failFlush = true;
             fs.flushFailName = p;
         }},
        {"Rename", [](core::FaultyFileSystem& fs, const std::string&) { fs.failRename = true; }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        folder.put("trinca.dat", trinca);
        // A new one for each step, so that the fault of the step before is not still armed.
        core::FaultyFileSystem fs;
        step.fail(fs, part);
        const std::vector<core::FileDamage> damaged = check(fs);

        ASSERT_EQ(damaged.size(), 1u);
        // An empty name is how the list says that no copy was made, and the notice then chooses
        // its other wording.
        EXPECT_EQ(damaged[0].copy, "");
        EXPECT_FALSE(folder.has("trinca.dat.danificado"));
        EXPECT_FALSE(folder.has(part));
        EXPECT_EQ(folder.get("trinca.dat"), trinca);
        EXPECT_EQ(core::damageNotice(damaged),
                  "O arquivo trinca.dat termina com 50 bytes que não formam um concurso. Não foi "
                  "possível guardar uma cópia dele: nada será gravado nele enquanto não for "
                  "possível copiá-lo.\n\n"
                  "O programa não usa esses bytes, e uma gravação pode apagá-los do arquivo.");
    }
}

// 20 bytes are two whole records and 2 bytes, none of them a draw. The tail is then the entire
// file, and the notice says so instead of speaking of how the file ends.
TEST_F(FileCheckFolder, AFileOfNoUsableRecordIsToldAsSuch) {
    folder.put("ssena.dat", std::string(20, '\xEE'));
    const std::vector<core::FileDamage> damaged = check();
    ASSERT_EQ(damaged.size(), 1u);
    const std::string notice = core::damageNotice(damaged);
    // Only the first paragraph is compared, up to the first line break.
    EXPECT_EQ(notice.substr(0, notice.find('\n')),
              "O arquivo ssena.dat tem 20 bytes e nenhum registro que forme um concurso. O arquivo "
              "como estava foi copiado para ssena.dat.danificado.");
}

}  // namespace
