// The text exports' frame: the exact bytes, and an old export kept whole when writing fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/FileSystem.h"
#include "core/Files.h"
#include "dialogs/ExportFrame.h"
#include "tests/support/TestFiles.h"

using dialogs::ExportFrame;

namespace {

using testsupport::readBytes;
using testsupport::scratchFolder;
using testsupport::writeBytes;

// Both the head and writeRule() must produce this same 99-dash string, so a change of width on
// either side breaks the byte comparisons below.
const std::string dashes(99, '-');

// The tests expect these three lines without asking for them: constructing an ExportFrame is
// enough to put them at the front of the file.
std::string expectedHead() {
    return "\r\n" + std::string(31, ' ') + "Zelvora Vs. 4.4\r\n" + dashes + "\r\n";
}

TEST(ExportFrame, WritesHeadBodyAndRuleInCp1252WithCrLf) {
    auto folder = scratchFolder();
    auto path = folder / "jogos.txt";
    writeBytes(path, "an older and much longer export that must not leave a tail behind\r\n");
    ExportFrame out(core::realFileSystem(), path.string());
    out.line("Números 05 12");
    out.writeRule();
    ASSERT_TRUE(out.finish());
    // The accented letter must come out as the single cp1252 byte FA. The hex escape ends there
    // because the next character, m, is not a hex digit.
    EXPECT_EQ(readBytes(path), expectedHead() + "N\xFAmeros 05 12\r\n" + dashes + "\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "jogos.txt.tmp"));
}

TEST(ExportFrame, ByNameGoesToTheFilesFolder) {
    auto folder = scratchFolder();
    ASSERT_TRUE(core::files().openDataFiles(folder.string()));
    // Given a bare name and no file system, the frame resolves it against the folder opened
    // through core::files(), so that folder has to be open before this line.
    ExportFrame out("mega.txt");
    out.writeRule();
    ASSERT_TRUE(out.finish());
    EXPECT_EQ(readBytes(folder / "mega.txt"), expectedHead() + dashes + "\r\n");
    // core::files() is shared by the whole process, so the folder is closed again before the next
    // test starts.
    core::files().closeAll();
}

struct FaultCase {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*arm)(core::FaultyFileSystem&);
};

const FaultCase faultCases[] = {
    {"Rename", [](core::FaultyFileSystem& fs) { fs.failRename = true; }},
    {"Write",
     [](core::FaultyFileSystem& fs) {
         // The fault is aimed at the temporary name, since the new text goes there and not
         // straight into quina.txt.
         fs.writeFailName = "quina.txt.tmp";
         fs.writesBeforeFailure = 0;
     }},
    {"Flush", [](core::FaultyFileSystem& fs) { fs.failFlush = true; }},
    {"Open", [](core::FaultyFileSystem& fs) { fs.failOpen = true; }},
};

class ExportFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ExportFaults, LeaveTheOldExportWholeAndSaySo) {
    auto folder = scratchFolder();
    auto path = folder / "quina.txt";
    const std::string old = "the export of last week\r\n";
    writeBytes(path, old);
    core::FaultyFileSystem fs;
    GetParam().arm(fs);
    ExportFrame out(fs, path.string());
    out.line("01 02");
    out.writeRule();
    // line() and writeRule() are called as usual even when opening or writing has failed; the
    // caller learns of the failure from the result of finish().
    EXPECT_FALSE(out.finish());
    EXPECT_EQ(readBytes(path), old);
    // A failed export must also take its temporary file away, not just spare the old one.
    EXPECT_FALSE(std::filesystem::exists(folder / "quina.txt.tmp"));
}

INSTANTIATE_TEST_SUITE_P(ExportFrame, ExportFaults, ::testing::ValuesIn(faultCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
