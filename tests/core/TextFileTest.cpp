/*
 * Checks the line reader: a file is opened, readLine() is called until it returns false, and
 * rewind() starts again at the first line. The bytes on disk are CP1252 and the lines come out as
 * UTF-8, without their line ends. A file that is missing or cannot be read acts as an empty one,
 * so callers can read on without a special case, and found() and unreadable() tell these cases
 * apart.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TestFolder.h"
#include "core/TextFile.h"

namespace {

// Reads from the current position and leaves the reader at the end. It relies on readLine()
// returning true for an empty line, or it would stop at the first one.
std::vector<std::string> allLines(core::TextFile& f) {
    std::vector<std::string> out;
    std::string line;
    while (f.readLine(line)) out.push_back(line);
    return out;
}

// A line end closes a line and does not open another: "x\ny\n" is two lines, a lone "\r\n" is one
// empty line, and an empty file has none. A last line without an end still counts.
TEST(TextFile, LineEndsAreStrippedWhateverTheirKind) {
    coretest::TestFolder folder;
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"crlf", "Conc. 1 ;a\r\nConc. 2 ;b\r\n", {"Conc. 1 ;a", "Conc. 2 ;b"}},
        {"lf", "x\ny\n", {"x", "y"}},
        {"no final end", "x\r\ny", {"x", "y"}},
        {"empty lines", "\r\n\r\nz\r\n", {"", "", "z"}},
        {"lone cr", "a\rb\r\n", {"a", "b"}},
        {"empty file", "", {}},
        {"only an end", "\r\n", {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.put("t.dat", c.bytes);
        core::TextFile f(core::realFileSystem(), folder.file("t.dat"));
        ASSERT_TRUE(f.open());
        EXPECT_EQ(allLines(f), c.lines);
        // Filled beforehand to show that a read past the end clears the string, so no old line is
        // taken for a new one.
        std::string line = "left";
        EXPECT_FALSE(f.readLine(line));
        EXPECT_EQ(line, "");
    }
}

// One byte can become two: \xE3 on disk is ã in the UTF-8 text expected here.
TEST(TextFile, ConvertsCp1252AndRewindsToTheFirstLine) {
    coretest::TestFolder folder;
    folder.put("federal.dat", "Conc. 0001 - S\xE3o Jo\xE3o\r\nPr\xEAmio\r\n");
    core::TextFile f(core::realFileSystem(), folder.file("federal.dat"));
    ASSERT_TRUE(f.open());
    EXPECT_EQ(allLines(f), (std::vector<std::string>{"Conc. 0001 - São João", "Prêmio"}));
    EXPECT_TRUE(f.atEnd());
    f.rewind();
    std::string line;
    ASSERT_TRUE(f.readLine(line));
    EXPECT_EQ(line, "Conc. 0001 - São João");
}

TEST(TextFile, LongLinesAndBinaryBytesAreReadWhole) {
    coretest::TestFolder folder;
    std::string binary;
    for (int b = 0; b < 256; ++b) {
        // Line ends are left out because they would split the line; the other 254 byte values,
        // zero included, must stay within it.
        if (b != '\r' && b != '\n') binary += static_cast<char>(b);
    }
    const std::string longLine(3'000'000, 'x');
    folder.put("d.dat", longLine + "\r\n" + binary + "\r\n");
    core::TextFile f(core::realFileSystem(), folder.file("d.dat"));
    ASSERT_TRUE(f.open());
    const auto lines = allLines(f);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], longLine);
    // The length is given because the text starts with a zero byte, at which a plain literal would
    // end.
    EXPECT_EQ(lines[1].substr(0, 4), std::string("\0\x01\x02\x03", 4));
    // Byte 0xFF comes out as ÿ. It is searched for, not indexed, since the conversion makes the
    // line longer than its 254 bytes.
    EXPECT_NE(lines[1].find("ÿ"), std::string::npos);
}

TEST(TextFile, MissingFileReadsAsEmpty) {
    coretest::TestFolder folder;
    core::TextFile f(core::realFileSystem(), folder.file("esporte.dat"));
    EXPECT_FALSE(f.open());
    EXPECT_FALSE(f.found());
    std::string line;
    EXPECT_FALSE(f.readLine(line));
    // Rewinding a file that did not open is allowed and changes nothing.
    f.rewind();
    EXPECT_FALSE(f.readLine(line));
    // Opening for reading must not create the file, unlike core::RecordFile::open().
    EXPECT_FALSE(folder.has("esporte.dat"));
    EXPECT_FALSE(f.unreadable());  // missing is not unreadable: nothing stands there
}

// Something under the name that cannot be read (a folder) reads as empty too, and says so; a file
// read at a later open says it no more.
TEST(TextFile, AFileThatCannotBeReadReadsAsEmptyAndSaysSo) {
    coretest::TestFolder folder;
    std::filesystem::create_directory(folder.file("federal.dat"));
    core::TextFile f(core::realFileSystem(), folder.file("federal.dat"));
    EXPECT_FALSE(f.open());
    EXPECT_TRUE(f.unreadable());
    std::string line;
    EXPECT_FALSE(f.readLine(line));
    // The folder is empty, so remove() can take it away and free the name for a real file.
    std::filesystem::remove(folder.file("federal.dat"));
    folder.put("federal.dat", "Conc. 1\r\n");
    // The same object is opened again: the mark is set by each open and does not stick.
    EXPECT_TRUE(f.open());
    EXPECT_FALSE(f.unreadable());
    EXPECT_TRUE(f.readLine(line));
    EXPECT_EQ(line, "Conc. 1");
}

}  // namespace
