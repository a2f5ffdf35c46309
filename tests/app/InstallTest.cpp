// `cmake --install` into a scratch prefix: the program, its shipped data and a menu entry with
// the program's icon (at every size desktops ask for) that the desktop accepts; the installed
// program, started from its menu's point of view (any folder), makes the user's data folder from
// the installed data.
#include <sstream>

#include "tests/app/RunProgram.h"

namespace apptest {
namespace {

// Installs the build into a fresh prefix of the test; fails the test when the install fails.
fs::path install() {
    const fs::path prefix = scratchFolder() / "prefix";
    const fs::path log = prefix.parent_path() / "install.log";
    const std::string command = quoted(ZELVORA_CMAKE) + " --install " + quoted(ZELVORA_BUILD_DIR) +
                                " --prefix " + quoted(prefix.string()) + " >" +
                                quoted(log.string()) + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << readBytes(log);
    return prefix;
}

// The value of a key of the menu entry's [Desktop Entry] group ("" when missing).
std::string entryValue(const std::string& entry, const std::string& key) {
    std::istringstream lines(entry);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return "";
}

// "<width>x<height>" of a PNG file's bytes ("" when they are no PNG).
std::string pngSize(const std::string& bytes) {
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        bytes.compare(12, 4, "IHDR") != 0)
        return "";
    const auto number = [&](size_t at) {
        unsigned long n = 0;
        for (size_t i = at; i < at + 4; ++i) n = n * 256 + static_cast<unsigned char>(bytes[i]);
        return std::to_string(n);
    };
    return number(16) + "x" + number(20);
}

TEST(Install, PutsTheProgramItsDataAndAMenuEntryWithItsIconInThePrefix) {
    const fs::path prefix = install();
    const fs::path program = prefix / "bin" / "zelvora";
    ASSERT_TRUE(fs::is_regular_file(program));
    EXPECT_NE(fs::status(program).permissions() & fs::perms::owner_exec, fs::perms::none);

    const fs::path data = prefix / "share" / "zelvora";
    for (const fs::path& shipped : shippedFiles())
        EXPECT_EQ(readBytes(data / shipped.filename()), readBytes(shipped)) << shipped.filename();
    EXPECT_EQ(entries(data).size(), shippedFiles().size()) << "the notes of data/ stay out";

    const std::string entry = readBytes(prefix / "share" / "applications" / "zelvora.desktop");
    ASSERT_FALSE(entry.empty());
    std::string exec = entryValue(entry, "Exec");
    if (exec.size() > 1 && exec.front() == '"') exec = exec.substr(1, exec.find('"', 1) - 1);
    EXPECT_EQ(exec, program.string())
        << "the menu starts the installed program, wherever it was installed";
    const std::string icon = entryValue(entry, "Icon");
    ASSERT_FALSE(icon.empty());
    // The icon at each size desktops ask for, in the icon theme every desktop falls back on.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const std::string square = std::to_string(size) + "x" + std::to_string(size);
        const fs::path iconFile =
            prefix / "share" / "icons" / "hicolor" / square / "apps" / (icon + ".png");
        EXPECT_EQ(pngSize(readBytes(iconFile)), square) << iconFile;
    }
}

TEST(Install, TheMenuEntryIsAcceptedByTheDesktopsChecker) {
    if (std::system("command -v desktop-file-validate >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "desktop-file-validate is not installed (package desktop-file-utils, "
                        "scripts/deps.sh --tests)";
    const fs::path prefix = install();
    const fs::path entry = prefix / "share" / "applications" / "zelvora.desktop";
    ASSERT_TRUE(fs::exists(entry));
    const fs::path out = prefix.parent_path() / "validate.out";
    const int status = std::system(
        ("desktop-file-validate " + quoted(entry.string()) + " >" + quoted(out.string()) + " 2>&1")
            .c_str());
    EXPECT_EQ(status, 0) << readBytes(out);
    EXPECT_EQ(readBytes(out), "") << "no warning either";
}

TEST(Install, TheInstalledProgramMakesTheUsersDataFolderFromTheInstalledData) {
    const fs::path prefix = install();
    const fs::path installed = prefix / "share" / "zelvora";
    // A help text only the installed data has, and installed files that nobody may write, as a
    // system-wide install leaves them.
    writeBytes(installed / "t1c.txt", "texto instalado\r\n");
    for (const fs::path& file : shippedFiles(installed)) fs::permissions(file, fs::perms(0444));

    const fs::path start = prefix.parent_path() / "start", data = prefix.parent_path() / "data";
    fs::create_directories(start);
    const ProgramRun run =
        runProgram(prefix / "bin" / "zelvora", start,
                   {{"HOME", prefix.parent_path().string()}, {"ZELVORA_DATA_DIR", data.string()}});

    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(entries(start), std::vector<std::string>{});
    EXPECT_EQ(readBytes(data / "t1c.txt"), "texto instalado\r\n");
    EXPECT_EQ(readBytes(data / "msena.dat"), readBytes(shippedDir() / "msena.dat"));
    // The user's copy of the draws takes the draws the user adds.
    EXPECT_NE(fs::status(data / "msena.dat").permissions() & fs::perms::owner_write,
              fs::perms::none);
}

}  // namespace
}  // namespace apptest
