#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "TestFolder.h"
#include "core/Draws.h"
#include "core/RecordFile.h"

namespace {

using core::Bytes;

// Numbers not given keep the value a new record starts with. The list must not be longer than the
// record's seven places, since the index is not checked.
core::DrawRecord draw(int16_t number, std::initializer_list<uint8_t> numbers) {
    core::DrawRecord d;
    d.DrawNumber = number;
    size_t i = 0;
    for (uint8_t n : numbers) d.Numbers[i++] = n;
    return d;
}

class RecordFileTest : public ::testing::Test {
  protected:
    coretest::TestFolder folder;
    // The initializer uses folder, and members are built in declaration order, so folder has to
    // stay declared above this line.
    std::string path = folder.file("msena.dat");
};

TEST_F(RecordFileTest, MissingFileIsCreatedEmptyAndReadsNothing) {
    core::RecordFile f(core::realFileSystem(), path, 9);
    ASSERT_TRUE(f.open());
    EXPECT_TRUE(folder.has("msena.dat"));
    EXPECT_EQ(f.count(), 0);
    Bytes b{1, 2, 3};
    EXPECT_FALSE(f.read(1, b));
    // A read that fails leaves the caller's buffer as it was.
    EXPECT_EQ(b, (Bytes{1, 2, 3}));
    EXPECT_EQ(core::readValidDraws(f, 1).size(), 0u);
}

TEST_F(RecordFileTest, AppendToFortyRecordsWritesRecord41AtByte360) {
    core::RecordFile f(core::realFileSystem(), path, 9);
    ASSERT_TRUE(f.open());
    for (int i = 1; i <= 40; ++i)
        ASSERT_TRUE(f.appendRecord(draw(static_cast<int16_t>(i), {1, 2, 3, 4, 5, 6})));
    ASSERT_TRUE(f.appendRecord(draw(4141, {7, 8, 9, 10, 11, 12})));
    EXPECT_EQ(f.count(), 41);
    const std::string bytes = folder.get("msena.dat");
    ASSERT_EQ(bytes.size(), 369u);
    // Forty records of 9 bytes fill bytes 0 to 359, so record 41 starts at 360. 4141 is 0x102D,
    // stored low byte first as 0x2D, 0x10.
    EXPECT_EQ(static_cast<uint8_t>(bytes[360]), 4141 & 0xFF);
    EXPECT_EQ(static_cast<uint8_t>(bytes[361]), 4141 >> 8);
    EXPECT_EQ(bytes[362], 7);
    core::DrawRecord back;
    ASSERT_TRUE(f.readRecord(41, back));
    EXPECT_EQ(back.DrawNumber, 4141);
    // Record numbers run from 1 to count(), so 42 and 0 are both refused.
    EXPECT_FALSE(f.readRecord(42, back));
    EXPECT_FALSE(f.readRecord(0, back));
}

TEST_F(RecordFileTest, PartialTailIsNotARecordAndTheNextAppendOverwritesIt) {
    const Bytes whole = draw(1, {1, 2, 3, 4, 5, 6}).encode();
    // The length 4 is passed because the tail contains a zero byte, at which a plain C string
    // would end. The file is 13 bytes: one record and a tail of 4.
    folder.put("msena.dat",
               std::string(whole.begin(), whole.end()) + std::string("\x02\x00\x09\x09", 4));
    core::RecordFile f(core::realFileSystem(), path, 9);
    ASSERT_TRUE(f.open());
    EXPECT_EQ(f.count(), 1);
    Bytes b;
    EXPECT_FALSE(f.read(2, b));
    // The new record starts at byte 9, over the tail, and not at the old end of the file. That
    // gives 18 bytes; appending at byte 13 would leave 22 and misalign the record.
    ASSERT_TRUE(f.appendRecord(draw(2, {10, 20, 30, 40, 50, 60})));
    EXPECT_EQ(folder.get("msena.dat").size(), 18u);
    const auto draws = core::readValidDraws(f, 1);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[1], draw(2, {10, 20, 30, 40, 50, 60}));
}

TEST_F(RecordFileTest, WriteInPlaceChangesOnlyThatRecord) {
    core::RecordFile f(core::realFileSystem(), path, 9);
    ASSERT_TRUE(f.open());
    for (int i = 1; i <= 3; ++i) f.appendRecord(draw(static_cast<int16_t>(i), {1, 2, 3, 4, 5, 6}));
    ASSERT_TRUE(f.writeRecord(2, draw(22, {6, 7, 8, 9, 10, 11})));
    const auto draws = core::readValidDraws(f, 1);
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].DrawNumber, 1);
    EXPECT_EQ(draws[1], draw(22, {6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(draws[2].DrawNumber, 3);
    EXPECT_EQ(f.count(), 3);
}

TEST_F(RecordFileTest, ScanVisitsEveryRecordOnceInFileOrder) {
    core::RecordFile f(core::realFileSystem(), path, 9);
    ASSERT_TRUE(f.open());
    // Neither sorted nor free of repeats, so a scan that sorted by draw number or merged equal
    // ones would fail here.
    const int16_t order[] = {15, 12, 15, 3, 9999};
    for (int16_t n : order) f.appendRecord(draw(n, {1, 2, 3, 4, 5, 6}));
    std::vector<long> records;
    std::vector<int16_t> numbers;
    // The visitor gets the record's position in the file as well as its contents. One that returns
    // nothing, like this, lets the scan run to the end.
    const long visited = core::forEachValidDraw(f, 1, [&](long r, const core::DrawRecord& d) {
        records.push_back(r);
        numbers.push_back(d.DrawNumber);
    });
    EXPECT_EQ(visited, 5);
    EXPECT_EQ(records, (std::vector<long>{1, 2, 3, 4, 5}));
    EXPECT_EQ(numbers, (std::vector<int16_t>{15, 12, 15, 3, 9999}));
    // A visitor returning false stops the scan.
    long seen = 0;
    core::forEachValidDraw(f, 1, [&](long, const core::DrawRecord&) { return ++seen < 2; });
    EXPECT_EQ(seen, 2);
}

TEST_F(RecordFileTest, ScanOfALongFileSeesEveryRecordAcrossItsReadBlocks) {
    core::RecordFile f(core::realFileSystem(), path, 9);
    ASSERT_TRUE(f.open());
    const long total = 9000;
    std::vector<core::DrawRecord> all;
    for (long i = 1; i <= total; ++i) {
        // Every 1000th record is damaged (a 0 among its numbers) and must be skipped.
        const uint8_t first = i % 1000 == 0 ? 0 : 1;
        all.push_back(draw(static_cast<int16_t>(i), {first, 2, 3, 4, 5, 6}));
    }
    ASSERT_TRUE(f.appendRecords(all));
    // A partial record at the end: whole ones only are scanned.
    f.close();
    folder.put("msena.dat", folder.get("msena.dat") + std::string("\x01\x00\x01", 3));
    ASSERT_TRUE(f.open());
    long expected = 1, visited = 0;
    core::forEachValidDraw(f, 1, [&](long r, const core::DrawRecord& d) {
        if (expected % 1000 == 0) ++expected;
        EXPECT_EQ(r, expected);
        EXPECT_EQ(d.DrawNumber, expected);
        ++expected;
        ++visited;
    });
    EXPECT_EQ(visited, total - 9);
}

std::string bytesOf(const std::vector<core::DrawRecord>& draws) {
    std::string all;
    for (const auto& d : draws) {
        const Bytes b = d.encode();
        all.append(b.begin(), b.end());
    }
    return all;
}

// An append goes through the scratch file "msenac.dat": whichever step fails (the scratch file
// made, a write of it half-way, its push to the disk, the rename, the push of the folder after
// it), the file is the old one byte for byte, stays open, no scratch file is left, and the same
// append succeeds once the disk does.
TEST_F(RecordFileTest, AnAppendThatFailsAtAnyStepLeavesTheOldFileByteForByte) {
    struct Case {
        const char* step;
        std::function<void(core::FaultyFileSystem&, bool fail)> set;
    };
    const Case cases[] = {
        {"the scratch file made",
         [](core::FaultyFileSystem& fs, bool fail) {
             fs.failOpen = fail;
             fs.openFailName = "msenac.dat";
         }},
        {"its first write",
         [](core::FaultyFileSystem& fs, bool fail) {
             fs.writeFailName = "msenac.dat";
             fs.writesBeforeFailure = fail ? 0 : -1;
         }},
        {"a later write",
         [](core::FaultyFileSystem& fs, bool fail) {
             fs.writeFailName = "msenac.dat";
             fs.writesBeforeFailure = fail ? fs.writesSeen() + 1 : -1;
         }},
        {"its push to the disk",
         [](core::FaultyFileSystem& fs, bool fail) {
             fs.failFlush = fail;
             fs.flushFailName = "msenac.dat";
         }},
        {"the rename", [](core::FaultyFileSystem& fs, bool fail) { fs.failRename = fail; }},
        {"the folder's push",
         [](core::FaultyFileSystem& fs, bool fail) { fs.failSyncFolder = fail; }},
    };
    // More than one write's worth of records, so that a write after the first can fail.
    std::vector<core::DrawRecord> batch;
    for (int i = 0; i < 150000; ++i)
        batch.push_back(draw(static_cast<int16_t>(i % 3000 + 2), {1, 2, 3, 4, 5, 6}));
    const std::string added = bytesOf(batch);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        folder.put("msena.dat", bytesOf({draw(1, {1, 2, 3, 4, 5, 6})}) + std::string("\x07\x00", 2));
        const std::string old = folder.get("msena.dat");
        core::FaultyFileSystem fs;
        core::RecordFile f(fs, path, 9);
        ASSERT_TRUE(f.open());
        c.set(fs, true);
        EXPECT_FALSE(f.appendRecords(batch));
        EXPECT_EQ(folder.get("msena.dat"), old);
        EXPECT_FALSE(folder.has("msenac.dat"));
        EXPECT_TRUE(f.isOpen());
        EXPECT_EQ(f.count(), 1);
        c.set(fs, false);
        ASSERT_TRUE(f.appendRecords(batch));
        // The new file is the old whole record and the batch; the partial record is not carried.
        EXPECT_EQ(folder.get("msena.dat"), old.substr(0, 9) + added);
        EXPECT_EQ(f.count(), 150001);
        EXPECT_FALSE(folder.has("msenac.dat"));
    }
}

// One record takes the same way as many: a single append whose scratch file cannot be written
// stores nothing, and writing the record after the last is an append too.
TEST_F(RecordFileTest, OneRecordIsAddedThroughTheScratchFileToo) {
    core::FaultyFileSystem fs;
    core::RecordFile f(fs, path, 9);
    ASSERT_TRUE(f.open());
    ASSERT_TRUE(f.appendRecord(draw(1, {1, 2, 3, 4, 5, 6})));
    const std::string one = folder.get("msena.dat");
    fs.writeFailName = "msenac.dat";
    fs.writesBeforeFailure = 0;
    EXPECT_FALSE(f.appendRecord(draw(2, {1, 2, 3, 4, 5, 6})));
    EXPECT_FALSE(f.writeRecord(2, draw(2, {1, 2, 3, 4, 5, 6})));
    EXPECT_EQ(folder.get("msena.dat"), one);
    fs.writesBeforeFailure = -1;
    EXPECT_TRUE(f.writeRecord(2, draw(2, {1, 2, 3, 4, 5, 6})));
    EXPECT_EQ(folder.get("msena.dat"),
              bytesOf({draw(1, {1, 2, 3, 4, 5, 6}), draw(2, {1, 2, 3, 4, 5, 6})}));
}

// When the folder cannot be pushed after the rename and the old content cannot be put back
// either (its scratch file's write fails), the result is still false, and count() tells what
// stands.
TEST_F(RecordFileTest, AFailedPutBackAfterTheFoldersPushIsToldByTheCount) {
    folder.put("msena.dat", bytesOf({draw(1, {1, 2, 3, 4, 5, 6})}));
    core::FaultyFileSystem fs;
    core::RecordFile f(fs, path, 9);
    ASSERT_TRUE(f.open());
    fs.failSyncFolder = true;
    fs.writeFailName = "msenac.dat";
    fs.writesBeforeFailure = 2;  // the append's two writes go through, the put-back's does not
    EXPECT_FALSE(f.appendRecords(std::vector<core::DrawRecord>(3, draw(5, {1, 2, 3, 4, 5, 6}))));
    EXPECT_EQ(f.count(), 4);
    EXPECT_FALSE(folder.has("msenac.dat"));
}

// A rewrite whose folder cannot be pushed after the rename is taken back as an append is: the
// old file, byte for byte, stands again, and the result says the change was not made.
TEST_F(RecordFileTest, ARewriteWhoseFolderCannotBePushedIsTakenBack) {
    folder.put("msena.dat", bytesOf({draw(1, {1, 2, 3, 4, 5, 6}), draw(2, {1, 2, 3, 4, 5, 6})}) +
                                std::string("\x03", 1));
    const std::string old = folder.get("msena.dat");
    core::FaultyFileSystem fs;
    core::RecordFile f(fs, path, 9);
    ASSERT_TRUE(f.open());
    fs.failSyncFolder = true;
    EXPECT_FALSE(
        f.replaceKeeping([](const Bytes& b) { return b[0] == 1; }, core::scratchPathOf(path)));
    EXPECT_EQ(folder.get("msena.dat"), old);
    EXPECT_FALSE(folder.has("msenac.dat"));
    EXPECT_TRUE(f.isOpen());
    EXPECT_EQ(f.count(), 2);
}

TEST_F(RecordFileTest, AShippedTableOpenedReadOnlyTakesNoRecord) {
    folder.put("msena.dat", bytesOf({draw(1, {1, 2, 3, 4, 5, 6})}));
    core::RecordFile f(core::realFileSystem(), path, 9);
    ASSERT_TRUE(f.openReadOnly());
    EXPECT_FALSE(f.appendRecord(draw(2, {1, 2, 3, 4, 5, 6})));
    EXPECT_EQ(folder.get("msena.dat"), bytesOf({draw(1, {1, 2, 3, 4, 5, 6})}));
    EXPECT_FALSE(folder.has("msenac.dat"));
}

TEST(ScratchPath, IsTheNameWithCBeforeItsExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"jogos.dat", "jogosc.dat"},
        {"/data/estudos.dat", "/data/estudosc.dat"},
        {"/a.b/msena", "/a.b/msenac"},
        {"dir/x.y.dat", "dir/x.yc.dat"},
    };
    for (const auto& [path, scratch] : cases) EXPECT_EQ(core::scratchPathOf(path), scratch);
}

TEST_F(RecordFileTest, ClosedFileRefusesEverything) {
    // open() is not called in this test, so the file must be neither readable nor created by the
    // append.
    core::RecordFile f(core::realFileSystem(), path, 9);
    Bytes b;
    EXPECT_EQ(f.count(), 0);
    EXPECT_FALSE(f.read(1, b));
    EXPECT_FALSE(f.append(Bytes(9, 1)));
    EXPECT_FALSE(folder.has("msena.dat"));
}

}  // namespace
