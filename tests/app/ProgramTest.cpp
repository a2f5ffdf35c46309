// The built program started directly, from a folder without data: it works in the user's data
// folder (made from the shipped data on first use, its program files refreshed and the user's
// own files kept later) and creates nothing where it was started; without a usable data folder
// it says so and creates nothing at all.
#include <algorithm>

#include "tests/app/RunProgram.h"

namespace apptest {
namespace {

struct FolderCase {
    const char* name;
    // The environment, with "<home>" and "<scratch>" standing for the test's folders.
    std::map<std::string, std::string> env;
    const char* dataFolder;  // where the data must land, under the scratch folder
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

std::string expand(std::string text, const fs::path& scratch) {
    for (size_t at; (at = text.find("<scratch>")) != std::string::npos;)
        text.replace(at, 9, scratch.string());
    for (size_t at; (at = text.find("<home>")) != std::string::npos;)
        text.replace(at, 6, (scratch / "home").string());
    return text;
}

class ProgramDataFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(ProgramDataFolder,
       StartedFromAnEmptyFolderItWorksInTheDataFolderAndCreatesNothingWhereStarted) {
    const fs::path scratch = scratchFolder();
    const fs::path start = scratch / "start";
    fs::create_directories(start);
    fs::create_directories(scratch / "home");
    std::map<std::string, std::string> env;
    for (const auto& [name, value] : GetParam().env) env[name] = expand(value, scratch);

    const ProgramRun run = runProgram(ZELVORA_PROGRAM, start, env);

    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(entries(start), std::vector<std::string>{})
        << "the folder it was started from stays empty";
    const fs::path data = scratch / GetParam().dataFolder;
    for (const fs::path& shipped : shippedFiles())
        EXPECT_EQ(readBytes(data / shipped.filename()), readBytes(shipped)) << shipped.filename();
    // The files the program makes on its first start (the saved games, the studies) are made there.
    EXPECT_TRUE(fs::is_regular_file(data / "jogos.dat"));
    EXPECT_TRUE(fs::is_regular_file(data / "estudos.dat"));
    for (const std::string& name : entries(data))
        EXPECT_EQ(name.find(".part"), std::string::npos) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Folders, ProgramDataFolder,
    ::testing::Values(FolderCase{"NamedByZelvoraDataDir",
                                 {{"HOME", "<home>"},
                                  {"XDG_DATA_HOME", "<scratch>/xdg"},
                                  {"ZELVORA_DATA_DIR", "<scratch>/my data"}},
                                 "my data"},
                      FolderCase{"InTheUsersDataHome",
                                 {{"HOME", "<home>"}, {"XDG_DATA_HOME", "<scratch>/xdg"}},
                                 "xdg/zelvora"},
                      FolderCase{
                          "InTheHomeFolder", {{"HOME", "<home>"}}, "home/.local/share/zelvora"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramDataFolderLater, AStartKeepsTheUsersFilesAndRefreshesOnlyTheProgramsOwn) {
    const fs::path scratch = scratchFolder();
    const fs::path start = scratch / "start", data = scratch / "data";
    fs::create_directories(start);
    const std::map<std::string, std::string> env{{"HOME", scratch.string()},
                                                 {"ZELVORA_DATA_DIR", data.string()}};
    const ProgramRun first = runProgram(ZELVORA_PROGRAM, start, env);
    ASSERT_EQ(first.status, 0) << first.errors;

    // The user's own files as the user left them, and the program's files of an older version.
    const std::string draws =
        readBytes(data / "msena.dat").substr(0, 2 * 9);  // its first two draws
    writeBytes(data / "msena.dat", draws);
    writeBytes(data / "federal.dat", "Conc. 0001 do usuario\r\n");
    writeBytes(data / "bolmega.dat", "old");
    writeBytes(data / "t1c.txt", "texto antigo\r\n");
    fs::remove(data / "logo1.png");

    const ProgramRun run = runProgram(ZELVORA_PROGRAM, start, env);

    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(readBytes(data / "msena.dat"), draws);
    EXPECT_EQ(readBytes(data / "federal.dat"), "Conc. 0001 do usuario\r\n");
    for (const char* name : {"bolmega.dat", "t1c.txt", "logo1.png"})
        EXPECT_EQ(readBytes(data / name), readBytes(shippedDir() / name)) << name;
    EXPECT_EQ(entries(start), std::vector<std::string>{});
}

struct UnusableCase {
    const char* name;
    std::map<std::string, std::string> env;  // "<file>" stands for a plain file of the test
    const char* said;                        // what the notice says, in part
};

void PrintTo(const UnusableCase& c, std::ostream* os) { *os << c.name; }

class ProgramWithoutDataFolder : public ::testing::TestWithParam<UnusableCase> {};

TEST_P(ProgramWithoutDataFolder, SaysSoAndCreatesNothing) {
    const fs::path scratch = scratchFolder();
    const fs::path start = scratch / "start", file = scratch / "plain";
    fs::create_directories(start);
    writeBytes(file, "x");
    std::map<std::string, std::string> env;
    for (const auto& [name, value] : GetParam().env) {
        std::string v = value;
        if (size_t at = v.find("<file>"); at != std::string::npos) v.replace(at, 6, file.string());
        env[name] = v;
    }

    const ProgramRun run = runProgram(ZELVORA_PROGRAM, start, env);

    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find(GetParam().said), std::string::npos) << run.errors;
    EXPECT_EQ(entries(start), std::vector<std::string>{});
    std::vector<std::string> left = entries(scratch);
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"plain", "start", "start.stderr"}));
    EXPECT_EQ(readBytes(file), "x");
}

INSTANTIATE_TEST_SUITE_P(
    Folders, ProgramWithoutDataFolder,
    ::testing::Values(UnusableCase{"UnderAPlainFile",
                                   {{"ZELVORA_DATA_DIR", "<file>/zelvora"}},
                                   "Não foi possível criar a pasta de dados"},
                      UnusableCase{"APlainFile",
                                   {{"ZELVORA_DATA_DIR", "<file>"}},
                                   "Não foi possível criar a pasta de dados"},
                      UnusableCase{"NoHomeAndNoFolderNamed", {}, "Não há pasta de dados"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace apptest
