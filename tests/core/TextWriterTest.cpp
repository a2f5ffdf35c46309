/*
 * Checks a writer that replaces a text file as a whole. Text is handed over with write() and
 * writeLine(), and commit() brings it under the final name by way of a file with .tmp added, a
 * flush, a rename and a push of the folder. Failures are told by the result of commit().
 */
#include <gtest/gtest.h>

#include "TestFolder.h"
#include "core/TextWriter.h"

namespace {

// writeLine() adds the line end and write() does not, so the last line has none. The ã is stored
// as the single byte E3.
TEST(AtomicTextWriter, WritesCp1252LinesEndedByCrLf) {
    coretest::TestFolder folder;
    core::AtomicTextWriter w(core::realFileSystem(), folder.file("jogos.txt"));
    w.writeLine("");
    w.writeLine("Grupo: João");
    w.write("05 12");
    ASSERT_TRUE(w.commit());
    EXPECT_EQ(folder.get("jogos.txt"), "\r\nGrupo: Jo\xE3o\r\n05 12");
    EXPECT_FALSE(folder.has("jogos.txt.tmp"));
}

// Up to the rename the old file is untouched, so a failure at any of these four steps leaves it as
// it was.
TEST(AtomicTextWriter, AFailureLeavesTheOldFileAndNoTemporary) {
    coretest::TestFolder folder;
    const struct {
        const char* name;
        void (*arm)(core::FaultyFileSystem&);
    } faults[] = {
        {"write", [](core::FaultyFileSystem& fs) { fs.writesBeforeFailure = 0; }},
        {"flush", [](core::FaultyFileSystem& fs) { fs.failFlush = true; }},
        {"rename", [](core::FaultyFileSystem& fs) { fs.failRename = true; }},
        {"create", [](core::FaultyFileSystem& fs) { fs.failOpen = true; }},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        folder.put("mega.txt", "old\r\n");
        core::FaultyFileSystem fs;
        // Armed before the writer is made, so the fault is in force from its first use of the file
        // system.
        fault.arm(fs);
        core::AtomicTextWriter w(fs, folder.file("mega.txt"));
        w.writeLine("new content");
        EXPECT_FALSE(w.commit());
        EXPECT_EQ(folder.get("mega.txt"), "old\r\n");
        EXPECT_FALSE(folder.has("mega.txt.tmp"));
    }
}

// The folder is pushed after the rename: when it cannot be, the new text stands but may not
// outlive a power loss, and commit() says false.
TEST(AtomicTextWriter, AFolderThatCannotBePushedIsAFailure) {
    coretest::TestFolder folder;
    folder.put("mega.txt", "old\r\n");
    core::FaultyFileSystem fs;
    fs.failSyncFolder = true;
    core::AtomicTextWriter w(fs, folder.file("mega.txt"));
    w.writeLine("new");
    // False does not mean that the old text still stands: here the rename has already been done,
    // and it is not taken back.
    EXPECT_FALSE(w.commit());
    EXPECT_EQ(folder.get("mega.txt"), "new\r\n");
    EXPECT_FALSE(folder.has("mega.txt.tmp"));
}

// A commit with nothing written is still a replacement: the old 16 bytes go and the file stays,
// empty.
TEST(AtomicTextWriter, AnEmptyTextGivesAnEmptyFile) {
    coretest::TestFolder folder;
    folder.put("q_vol.txt", "01 02 03 04 05\r\n");
    core::AtomicTextWriter w(core::realFileSystem(), folder.file("q_vol.txt"));
    ASSERT_TRUE(w.commit());
    EXPECT_TRUE(folder.has("q_vol.txt"));
    EXPECT_EQ(folder.get("q_vol.txt"), "");
}

}  // namespace
