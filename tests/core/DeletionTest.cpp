/*
 * Checks how records are deleted from a fixed-length file: those to keep are written to a scratch
 * file, which is then renamed over the data file and opened under the same file number. Up to the
 * rename a failure must leave the data file untouched and open; after it the deletion counts as
 * made, even if the file cannot be opened again at once. Each test starts from the same five
 * records, and a faulty file system makes single steps fail.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TestFolder.h"
#include "core/Files.h"
#include "core/Text.h"

namespace {

using core::Bytes;
using core::SavedGameRecord;

// "jogos.dat" with two groups: A (two bets) and B (one bet).
const SavedGameRecord kRecords[] = {
    {"A", "", 0},
    {"B", "", 0},
    {"A", "01 02 03 04 05 06", 1},
    {"B", "10 20 30", 4},
    {"A", "11 12 13 14 15", 3},
};

// The predicate names what stays, not what goes: true keeps the record. Here the three records of
// group A are kept.
bool keepNotB(const Bytes& b) { return core::SavedGameRecord::decode(b).SetName != "B"; }

class DeletionTest : public ::testing::Test {
  protected:
    // Writes the records through a Files object of its own, which is gone before the test body
    // opens the file. The copy in "before" lets a test compare the file byte for byte; its size is
    // 5 records of 83 bytes, 415 in all.
    void SetUp() override {
        core::Files seed;
        ASSERT_TRUE(seed.openRecord(core::FileNo::SavedGames, folder.file("jogos.dat"), 83));
        for (const auto& r : kRecords)
            ASSERT_TRUE(seed.record(core::FileNo::SavedGames).appendRecord(r));
        before = folder.get("jogos.dat");
        ASSERT_EQ(before.size(), 5u * 83);
    }

    // Record numbers start at 1, and the first read that fails ends the loop, so this reads to the
    // end of the file through the number under test.
    std::vector<SavedGameRecord> stored(core::Files& f) {
        std::vector<SavedGameRecord> out;
        auto& file = f.record(core::FileNo::SavedGames);
        SavedGameRecord r;
        for (long n = 1; file.readRecord(n, r); ++n) out.push_back(r);
        return out;
    }

    coretest::TestFolder folder;
    std::string before;
};

TEST_F(DeletionTest, KeptRecordsReplaceTheFileUnderTheSameNumber) {
    core::Files f;
    f.openRecord(core::FileNo::SavedGames, folder.file("jogos.dat"), 83);
    ASSERT_TRUE(f.deleteRecords(core::FileNo::SavedGames, "jogosc.dat", keepNotB));
    const auto left = stored(f);
    ASSERT_EQ(left.size(), 3u);
    // The kept records stay in their old order: numbers 1, 3 and 5 become 1, 2 and 3.
    EXPECT_EQ(left[0], kRecords[0]);
    EXPECT_EQ(left[1], kRecords[2]);
    EXPECT_EQ(left[2], kRecords[4]);
    EXPECT_EQ(folder.get("jogos.dat").size(), 3u * 83);
    EXPECT_FALSE(folder.has("jogosc.dat"));
    // The file under the number is the new one and takes appends at its end.
    ASSERT_TRUE(f.record(core::FileNo::SavedGames).appendRecord(SavedGameRecord{"C", "", 0}));
    EXPECT_EQ(stored(f).size(), 4u);
}

TEST_F(DeletionTest, DeletingEverythingLeavesAnEmptyFile) {
    core::Files f;
    f.openRecord(core::FileNo::SavedGames, folder.file("jogos.dat"), 83);
    ASSERT_TRUE(f.deleteRecords(core::FileNo::SavedGames, "jogosc.dat",
                                [](const Bytes&) { return false; }));
    EXPECT_EQ(folder.get("jogos.dat").size(), 0u);
    EXPECT_EQ(f.record(core::FileNo::SavedGames).count(), 0);
}

TEST_F(DeletionTest, AStaleScratchFileIsEmptiedFirst) {
    // The stale 332 bytes are more than the 249 of the three kept records, so a scratch file that
    // was merely overwritten would leave a fourth record behind.
    folder.put("jogosc.dat", std::string(83 * 4, 'z'));
    core::Files f;
    f.openRecord(core::FileNo::SavedGames, folder.file("jogos.dat"), 83);
    ASSERT_TRUE(f.deleteRecords(core::FileNo::SavedGames, "jogosc.dat", keepNotB));
    EXPECT_EQ(stored(f).size(), 3u);
}

// One step made to fail: the name appears in the failure trace, and arm sets the file system up
// for it.
struct Fault {
    const char* name;
    std::function<void(core::FaultyFileSystem&)> arm;
};

TEST_F(DeletionTest, AFailureAtAnyStepLeavesTheDataFileAsItWas) {
    const Fault faults[] = {
        {"scratch cannot be created",
         [](core::FaultyFileSystem& fs) { fs.failOpen = true, fs.openFailName = "jogosc.dat"; }},
        {"first scratch write fails",
         [](core::FaultyFileSystem& fs) {
             fs.writeFailName = "jogosc.dat", fs.writesBeforeFailure = 0;
         }},
        {"scratch write fails half-way",
         [](core::FaultyFileSystem& fs) {
             // Two writes succeed first, so a partly filled scratch file has to be removed as
             // well.
             fs.writeFailName = "jogosc.dat", fs.writesBeforeFailure = 2;
         }},
        {"scratch flush fails",
         [](core::FaultyFileSystem& fs) { fs.failFlush = true, fs.flushFailName = "jogosc.dat"; }},
        {"rename fails", [](core::FaultyFileSystem& fs) { fs.failRename = true; }},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        // Every fault gets a new file system and Files object, so no setting carries over. The
        // data file is opened before the fault is armed, as only the deletion is meant to fail.
        core::FaultyFileSystem fs;
        core::Files f(fs);
        ASSERT_TRUE(f.openRecord(core::FileNo::SavedGames, folder.file("jogos.dat"), 83));
        fault.arm(fs);
        EXPECT_FALSE(f.deleteRecords(core::FileNo::SavedGames, "jogosc.dat", keepNotB));
        EXPECT_EQ(folder.get("jogos.dat"), before);
        EXPECT_FALSE(folder.has("jogosc.dat"));
        // Still open under its number, whole, and usable.
        ASSERT_TRUE(f.isOpen(core::FileNo::SavedGames));
        EXPECT_EQ(stored(f).size(), 5u);
    }
}

// The rename done, the file cannot be opened again: the deletion is made and says so, the file
// reports itself closed, and it is opened again at the next access once that works.
TEST_F(DeletionTest, AFileThatCannotBeOpenedAgainIsClosedUntilTheNextAccessOpensIt) {
    core::FaultyFileSystem fs;
    core::Files f(fs);
    ASSERT_TRUE(f.openRecord(core::FileNo::SavedGames, folder.file("jogos.dat"), 83));
    fs.failOpen = true;
    fs.openFailName = "jogos.dat";
    // True, because the rename has already replaced the data: reporting a failure would suggest
    // that the records are still there.
    EXPECT_TRUE(f.deleteRecords(core::FileNo::SavedGames, "jogosc.dat", keepNotB));
    EXPECT_EQ(folder.get("jogos.dat").size(), 3u * 83);
    EXPECT_FALSE(folder.has("jogosc.dat"));
    // isOpen is more than a query here, since it tries to open the file again. It is called twice
    // to show that a refused attempt changes nothing.
    EXPECT_FALSE(f.isOpen(core::FileNo::SavedGames));
    EXPECT_FALSE(f.isOpen(core::FileNo::SavedGames));  // tried again, still refused
    // An append while the file is closed must fail and leave the three records as they are.
    EXPECT_FALSE(f.record(core::FileNo::SavedGames).append(Bytes(83, 'x')));
    EXPECT_EQ(folder.get("jogos.dat").size(), 3u * 83);

    // With the fault gone, the next isOpen opens the file itself; no further openRecord is needed,
    // and the append makes it four records.
    fs.failOpen = false;
    ASSERT_TRUE(f.isOpen(core::FileNo::SavedGames));
    EXPECT_EQ(stored(f).size(), 3u);
    EXPECT_TRUE(f.record(core::FileNo::SavedGames).appendRecord(SavedGameRecord{"C", "", 0}));
    EXPECT_EQ(folder.get("jogos.dat").size(), 4u * 83);
}

// A failed rename must leave nothing behind that hinders a second attempt on the same Files
// object.
TEST_F(DeletionTest, AfterAFailureTheNextDeletionSucceeds) {
    core::FaultyFileSystem fs;
    core::Files f(fs);
    f.openRecord(core::FileNo::SavedGames, folder.file("jogos.dat"), 83);
    fs.failRename = true;
    EXPECT_FALSE(f.deleteRecords(core::FileNo::SavedGames, "jogosc.dat", keepNotB));
    fs.failRename = false;
    EXPECT_TRUE(f.deleteRecords(core::FileNo::SavedGames, "jogosc.dat", keepNotB));
    EXPECT_EQ(stored(f).size(), 3u);
}

}  // namespace
