/*
 * Exercises a file of fixed-length records, here nine-byte draws, on real files in a scratch
 * folder and on a file system that fails on request. Records are numbered from 1, and the count
 * covers whole records, so a cut-off tail is ignored and later overwritten. Tests write through
 * the record file, then compare the raw bytes or read back through the scan that skips invalid
 * draws.
 */
#include <gtest/gtest.h>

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
    for (long i = 1; i <= total; ++i) {
        // Every 1000th record is damaged (a 0 among its numbers) and must be skipped.
        const uint8_t first = i % 1000 == 0 ? 0 : 1;
        ASSERT_TRUE(f.appendRecord(draw(static_cast<int16_t>(i), {first, 2, 3, 4, 5, 6})));
    }
    // A partial record at the end: whole ones only are scanned.
    f.close();
    // The file is rewritten from outside the record file, which is why it is closed first and
    // opened again afterwards.
    folder.put("msena.dat", folder.get("msena.dat") + std::string("\x01\x00\x01", 3));
    ASSERT_TRUE(f.open());
    long expected = 1, visited = 0;
    core::forEachValidDraw(f, 1, [&](long r, const core::DrawRecord& d) {
        // Steps over the damaged record's number, so positions must still match after a skip:
        // record 1001 is reported as 1001, not 1000.
        if (expected % 1000 == 0) ++expected;
        EXPECT_EQ(r, expected);
        EXPECT_EQ(d.DrawNumber, expected);
        ++expected;
        ++visited;
    });
    // The damaged records are 1000, 2000 and so on up to 9000, nine in all, leaving 8991 visits.
    EXPECT_EQ(visited, total - 9);
}

TEST_F(RecordFileTest, WriteThatFailsReportsFailure) {
    core::FaultyFileSystem fs;
    fs.writeFailName = "msena.dat";
    // One write succeeds and the next fails part-way, leaving some of its bytes in the file.
    fs.writesBeforeFailure = 1;
    core::RecordFile f(fs, path, 9);
    ASSERT_TRUE(f.open());
    EXPECT_TRUE(f.appendRecord(draw(1, {1, 2, 3, 4, 5, 6})));
    EXPECT_FALSE(f.appendRecord(draw(2, {1, 2, 3, 4, 5, 6})));
    EXPECT_EQ(f.count(), 1);  // the half-written record is a partial tail
    // A value of -1 switches the fault off. The third draw then takes the place of the partial one
    // and becomes record 2.
    fs.writesBeforeFailure = -1;
    EXPECT_TRUE(f.appendRecord(draw(3, {1, 2, 3, 4, 5, 6})));
    const auto draws = core::readValidDraws(f, 1);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[1].DrawNumber, 3);
}

// Several records go in one write: a write that fails half-way (a full disk) is cut back to the
// old length, so not even the first of them is stored; should the cut fail too, count() says
// what stands.
TEST_F(RecordFileTest, AppendAllStoresEveryRecordOrNone) {
    const std::vector<core::DrawRecord> three = {draw(5, {1, 2, 3, 4, 5, 6}),
                                                 draw(6, {7, 8, 9, 10, 11, 12}),
                                                 draw(7, {13, 14, 15, 16, 17, 18})};
    core::FaultyFileSystem fs;
    core::RecordFile f(fs, path, 9);
    ASSERT_TRUE(f.open());
    ASSERT_TRUE(f.appendRecord(draw(1, {1, 2, 3, 4, 5, 6})));
    const std::string one = folder.get("msena.dat");

    fs.writeFailName = "msena.dat";
    fs.writesBeforeFailure = 0;
    EXPECT_FALSE(f.appendRecords(three));
    // Comparing the bytes, and not just the count, also catches a leftover tail shorter than a
    // record.
    EXPECT_EQ(folder.get("msena.dat"), one);
    EXPECT_EQ(f.count(), 1);

    fs.writesBeforeFailure = -1;
    ASSERT_TRUE(f.appendRecords(three));
    std::string all = one;
    for (const auto& d : three) {
        const Bytes b = d.encode();
        all += std::string(b.begin(), b.end());
    }
    EXPECT_EQ(folder.get("msena.dat"), all);
    EXPECT_EQ(f.count(), 4);

    // Setting the limit to the number of writes already seen makes the very next write fail.
    fs.writesBeforeFailure = fs.writesSeen();
    // With the cut back failing too, 13 of the 27 bytes remain: one whole record joins the four
    // stored before, and 4 bytes are left as a tail.
    fs.failTruncate = true;
    EXPECT_FALSE(f.appendRecords(three));
    EXPECT_EQ(f.count(), 5);  // half of 27 bytes: one whole record stands, and count() says so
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
