/*
 * Opens a scratch folder as the data folder and checks which file numbers end up open, which files
 * get created and how each is reached. The folder is opened first; record() and text() then hand
 * out the file standing under a number, and throw when the number is of the other kind or has been
 * closed. Ordinary record files are created when absent, while wheel tables are opened for reading
 * and left absent.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TestFolder.h"
#include "core/Files.h"
#include "core/GameTable.h"

namespace {

// The order in which the numbers are opened, which is not numeric: 61 follows 5, and 54 and 55
// come before 52. Ten are record files and seven are text files.
const std::vector<int> kOrder = {1,  2,  3,   4,   5,   61,  51,  54, 55,
                                 52, 53, 100, 322, 200, 500, 501, 502};
const char* const kWheelTables[] = {"bolmega.dat", "bolquina.dat", "bolquin2.dat",
                                    "boltrin.dat"};

TEST(Files, OpensTheSeventeenInOrderCreatingMissingRecordFiles) {
    coretest::TestFolder folder;
    // The wheel tables have to exist beforehand, even if empty, for their numbers 200, 500, 501
    // and 502 to appear among the open ones.
    for (const char* name : kWheelTables) folder.put(name, "");
    core::Files f;
    EXPECT_TRUE(f.openDataFiles(folder.path()));
    EXPECT_EQ(f.openNumbers(), kOrder);
    for (const char* name :
         {"msena.dat", "ssena.dat", "quina.dat", "trinca.dat", "jogos.dat", "estudos.dat"}) {
        EXPECT_TRUE(folder.has(name)) << name;
        EXPECT_EQ(folder.get(name).size(), 0u) << name;
    }
    // Missing text files are not created; they read as empty and every file after them opened.
    EXPECT_FALSE(folder.has("federal.dat"));
    // All seven text files count as missing here, yet their numbers are still in kOrder: a missing
    // text file keeps its number and reads as empty.
    EXPECT_EQ(f.missingTextFiles().size(), 7u);
    std::string line;
    EXPECT_FALSE(f.text(core::FileNo::Federal).readLine(line));
    EXPECT_EQ(f.record(core::FileNo::TrincaWheels).recordLength(), 6);
}

TEST(Files, NumbersReachTheirFilesWithTheirRecordLengths) {
    coretest::TestFolder folder;
    folder.put("quinad.dat", "1;2\r\n");
    for (const char* name : kWheelTables) folder.put(name, "");
    // With records of 10 bytes, 25 bytes hold two whole records and 5 spare bytes, so the count
    // below is 2.
    folder.put("bolquin2.dat", std::string(25, '\x01'));
    core::Files f;
    ASSERT_TRUE(f.openDataFiles(folder.path()));
    const struct {
        int number;
        const char* name;
        int length;
    } cases[] = {{1, "msena.dat", 9},     {2, "ssena.dat", 9},      {3, "quina.dat", 9},
                 {61, "trinca.dat", 9},   {100, "jogos.dat", 83},   {322, "estudos.dat", 934},
                 {200, "bolmega.dat", 8}, {500, "bolquina.dat", 7}, {501, "bolquin2.dat", 10},
                 {502, "boltrin.dat", 6}};
    for (const auto& c : cases) {
        EXPECT_EQ(f.record(c.number).path(), folder.file(c.name));
        EXPECT_EQ(f.record(c.number).recordLength(), c.length);
    }
    EXPECT_EQ(f.record(501).count(), 2);
    std::string line;
    ASSERT_TRUE(f.text(core::FileNo::QuinaDetails).readLine(line));
    EXPECT_EQ(line, "1;2");
    EXPECT_EQ(f.missingTextFiles().size(), 6u);
    for (int code = 1; code <= 4; ++code) {
        // The file numbers in the game table must be of the right kind, since record() and text()
        // throw for a number of the other kind.
        EXPECT_NO_THROW(f.record(core::game(code).drawFile));
        EXPECT_NO_THROW(f.text(core::game(code).detailFile));
    }
}

// The wheel tables are the program's own: a missing one is not created and stays closed, without
// failing the start-up, and one that is there is only read.
TEST(Files, WheelTablesAreOpenedReadOnlyAndNeverCreated) {
    coretest::TestFolder folder;
    folder.put("bolquina.dat", std::string(14, '\x05'));
    core::Files f;
    EXPECT_TRUE(f.openDataFiles(folder.path()));
    for (const char* name : {"bolmega.dat", "bolquin2.dat", "boltrin.dat"})
        EXPECT_FALSE(folder.has(name)) << name;
    EXPECT_FALSE(f.isOpen(core::FileNo::MegaWheels));
    EXPECT_FALSE(f.isOpen(core::FileNo::TrincaWheels));
    ASSERT_TRUE(f.isOpen(core::FileNo::Quina1Wheels));
    core::RecordFile& table = f.record(core::FileNo::Quina1Wheels);
    EXPECT_EQ(table.count(), 2);
    // Seven bytes is exactly this table's record length, so the refusal comes from the read-only
    // opening and not from a wrong size.
    EXPECT_FALSE(table.append(core::Bytes(7, 9)));
    EXPECT_FALSE(table.write(1, core::Bytes(7, 9)));
    EXPECT_EQ(folder.get("bolquina.dat"), std::string(14, '\x05'));
}

// A wheel table standing closed under its number is tried again at each access as every record
// file is, but the way it was opened: while its file is missing nothing is created, and once it
// is back it is opened for reading only.
TEST(Files, AClosedWheelTableIsTriedAgainReadOnlyAndNeverCreated) {
    coretest::TestFolder folder;
    folder.put("bolmega.dat", std::string(16, '\x03'));
    core::Files f;
    ASSERT_TRUE(f.openDataFiles(folder.path()));
    // Closing the record file itself leaves its number assigned, which is why later accesses try
    // to open it again. Files::close(), used further down, gives up the number instead.
    f.record(core::FileNo::MegaWheels).close();
    std::filesystem::remove(folder.file("bolmega.dat"));

    EXPECT_FALSE(f.isOpen(core::FileNo::MegaWheels));
    // Asking for the table does not throw although its file is gone: it returns a closed record
    // file that counts 0 records and refuses writes.
    core::RecordFile& table = f.record(core::FileNo::MegaWheels);
    EXPECT_FALSE(table.isOpen());
    EXPECT_EQ(table.count(), 0);
    EXPECT_FALSE(table.append(core::Bytes(8, 9)));
    EXPECT_FALSE(f.isOpen(core::FileNo::MegaWheels));
    EXPECT_FALSE(folder.has("bolmega.dat"));

    folder.put("bolmega.dat", std::string(16, '\x03'));
    // The file is back, so this access alone reopens it, without another openDataFiles(). Its 16
    // bytes are two records of 8.
    ASSERT_TRUE(f.isOpen(core::FileNo::MegaWheels));
    EXPECT_EQ(f.record(core::FileNo::MegaWheels).count(), 2);
    EXPECT_FALSE(f.record(core::FileNo::MegaWheels).append(core::Bytes(8, 9)));
    EXPECT_FALSE(f.record(core::FileNo::MegaWheels).write(1, core::Bytes(8, 9)));
    EXPECT_EQ(folder.get("bolmega.dat"), std::string(16, '\x03'));
}

TEST(Files, AskingForAFileOfTheWrongKindOrAClosedNumberThrows) {
    coretest::TestFolder folder;
    core::Files f;
    f.openDataFiles(folder.path());
    // Number 1 is a record file, 4 is a text file and 101 belongs to no file.
    EXPECT_THROW(f.text(1), std::out_of_range);
    EXPECT_THROW(f.record(4), std::out_of_range);
    EXPECT_THROW(f.record(101), std::out_of_range);
    f.close(2);
    f.close(1);
    EXPECT_FALSE(f.isOpen(1));
    // A number closed through Files is not reopened on access, unlike a record file that was
    // merely closed; asking for it throws.
    EXPECT_THROW(f.record(2), std::out_of_range);
    EXPECT_TRUE(f.isOpen(3));
}

TEST(Files, ARecordFileThatCannotBeOpenedIsReportedAndTheRestStillOpen) {
    coretest::TestFolder folder;
    core::FaultyFileSystem fs;
    fs.failOpen = true;
    // The fault is tied to one name. It stays set, so a retry at isOpen(2) fails as well, while
    // the files after it in the order open normally.
    fs.openFailName = "ssena.dat";
    core::Files f(fs);
    EXPECT_FALSE(f.openDataFiles(folder.path()));
    EXPECT_FALSE(f.isOpen(2));
    EXPECT_TRUE(f.isOpen(core::FileNo::Studies));
    EXPECT_TRUE(f.isOpen(3));
}

TEST(Files, ReopeningAFolderClosesThePreviousOne) {
    coretest::TestFolder folder;
    core::Files f;
    f.openDataFiles(folder.path() + "/");
    // This record goes to the first folder. A count of 0 after the second opening shows that
    // number 1 now stands for the new folder's file.
    f.record(1).append(core::Bytes(9, 1));
    std::filesystem::create_directories(folder.file("other"));
    f.openDataFiles(folder.file("other"));
    EXPECT_EQ(f.record(1).count(), 0);
    EXPECT_EQ(f.pathOf("jogos.dat"), folder.file("other") + "/jogos.dat");
}

}  // namespace
