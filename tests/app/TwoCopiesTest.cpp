// Two copies of the built program on one data folder: the second start brings the running copy
// forward and touches no file of the folder; where the copy holding the folder cannot be reached
// it says so and ends with status 1; a copy killed outright leaves the folder free, and the next
// start removes the scratch files it left.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "tests/app/RunProgram.h"

namespace apptest {
namespace {

using Clock = std::chrono::steady_clock;

// Every file of a folder with its bytes.
std::map<std::string, std::string> contents(const fs::path& folder) {
    std::map<std::string, std::string> all;
    for (const std::string& name : entries(folder)) all[name] = readBytes(folder / name);
    return all;
}

// Whether some process holds the lock of the data folder.
bool lockHeld(const fs::path& data) {
    const int fd = ::open((data / "zelvora.lock").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

// The program started in the background, its windows closed after a minute; killed outright
// when the test is done with it.
class RunningCopy {
  public:
    RunningCopy(const fs::path& start, const std::map<std::string, std::string>& env) {
        const std::string command = programCommand(ZELVORA_PROGRAM, start, env, 60000,
                                                   start.parent_path() / "running.stderr", false);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    ~RunningCopy() { kill(); }
    RunningCopy(const RunningCopy&) = delete;
    RunningCopy& operator=(const RunningCopy&) = delete;

    bool running() const { return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0; }
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

  private:
    pid_t pid_ = -1;
};

class TwoCopies : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(start);
        ASSERT_EQ(runProgram(ZELVORA_PROGRAM, start, env).status, 0);  // the folder is made
    }
    const fs::path scratch = scratchFolder();
    const fs::path start = scratch / "start", data = scratch / "data";
    const std::map<std::string, std::string> env{{"HOME", scratch.string()},
                                                 {"ZELVORA_DATA_DIR", data.string()}};
};

// The one folder as each copy names it: the path the tests give, a path relative to the folder
// the program starts in, or a link to it.
enum class Named { Plainly, Relatively, ThroughALink };
struct NamingCase {
    const char* name;
    Named first, second;
};

void PrintTo(const NamingCase& c, std::ostream* os) { *os << c.name; }

const NamingCase namingCases[] = {
    {"BothPlainly", Named::Plainly, Named::Plainly},
    {"FirstRelatively", Named::Relatively, Named::Plainly},
    {"SecondRelatively", Named::Plainly, Named::Relatively},
    {"FirstThroughALink", Named::ThroughALink, Named::Relatively},
    {"SecondThroughALink", Named::Relatively, Named::ThroughALink},
};

class TwoCopiesNamingTheFolder : public TwoCopies,
                                 public ::testing::WithParamInterface<NamingCase> {
  protected:
    // Where a copy that names the folder that way starts: a relative path is taken from a
    // folder deeper than the data folder, so that it names another folder from inside it.
    fs::path startFor(Named how) {
        if (how != Named::Relatively) return start;
        fs::create_directories(scratch / "deep" / "er");
        return scratch / "deep" / "er";
    }
    std::map<std::string, std::string> envNaming(Named how) {
        std::map<std::string, std::string> named = env;
        if (how == Named::Relatively) named["ZELVORA_DATA_DIR"] = "../../data";
        if (how == Named::ThroughALink) {
            std::error_code ec;
            fs::create_directory_symlink(data, scratch / "link", ec);
            named["ZELVORA_DATA_DIR"] = (scratch / "link").string();
        }
        return named;
    }
};

TEST_P(TwoCopiesNamingTheFolder, ASecondStartBringsTheRunningCopyForwardAndTouchesNoFile) {
    RunningCopy first(startFor(GetParam().first), envNaming(GetParam().first));
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (!lockHeld(data) && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(lockHeld(data));
    const auto before = contents(data);

    // The running copy answers once its window is up; a start before that says the folder is
    // in use. Either way the folder stays as it was.
    const auto secondEnv = envNaming(GetParam().second);
    bool handedOver = false;
    while (!handedOver && Clock::now() < deadline) {
        const ProgramRun second =
            runProgram(ZELVORA_PROGRAM, startFor(GetParam().second), secondEnv);
        ASSERT_TRUE(second.status == 0 || second.status == 1) << second.errors;
        if (second.status == 1) {
            EXPECT_NE(second.errors.find("já está aberto"), std::string::npos) << second.errors;
        }
        handedOver = second.status == 0;
        EXPECT_EQ(contents(data), before);
    }
    EXPECT_TRUE(handedOver);
    EXPECT_TRUE(first.running());
    EXPECT_EQ(entries(start), std::vector<std::string>{});
    if (fs::exists(scratch / "deep" / "er")) {
        EXPECT_EQ(entries(scratch / "deep" / "er"), std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, TwoCopiesNamingTheFolder, ::testing::ValuesIn(namingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A running copy whose first window still waits for the user (the notice of a damaged file at
// its start) answers a later copy all the same: the notice comes to the front.
TEST_F(TwoCopies, ACopyStillShowingItsStartNoticeAnswersALaterOne) {
    {
        std::ofstream draws(data / "msena.dat", std::ios::binary | std::ios::app);
        draws << std::string(37, '\x7f');
    }
    RunningCopy first(start, env);
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (!lockHeld(data) && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(lockHeld(data));
    bool handedOver = false;
    while (!handedOver && Clock::now() < deadline)
        handedOver = runProgram(ZELVORA_PROGRAM, start, env).status == 0;
    EXPECT_TRUE(handedOver);
    EXPECT_TRUE(first.running());
}

// A copy killed outright: the system frees the lock, and the next start works on the folder,
// removing the scratch files a kill in the middle of a change leaves, and keeping the data.
TEST_F(TwoCopies, AfterTheFirstIsKilledTheNextStartWorksAndRemovesItsScratchFiles) {
    RunningCopy first(start, env);
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (!lockHeld(data) && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(lockHeld(data));
    first.kill();
    EXPECT_FALSE(lockHeld(data));
    const std::string saved = readBytes(data / "jogos.dat");
    const std::string draws = readBytes(data / "msena.dat");
    for (const char* name : {"jogosc.dat", "estudosc.dat", "msenac.dat", ".bolmega.dat.part"})
        writeBytes(data / name, std::string(1000, 'x'));

    const ProgramRun next = runProgram(ZELVORA_PROGRAM, start, env);

    EXPECT_EQ(next.status, 0) << next.errors;
    for (const char* name : {"jogosc.dat", "estudosc.dat", "msenac.dat", ".bolmega.dat.part"})
        EXPECT_FALSE(fs::exists(data / name)) << name;
    EXPECT_EQ(readBytes(data / "jogos.dat"), saved);
    EXPECT_EQ(readBytes(data / "msena.dat"), draws);
}

// A folder held by a process that does not answer (here the test itself): the start says so,
// naming the folder, ends with status 1, and neither refreshes a program file, nor makes a
// missing data file, nor removes a scratch file.
TEST_F(TwoCopies, AHolderThatCannotBeReachedIsToldAndTheFolderIsLeftAlone) {
    fs::remove(data / "jogos.dat");
    writeBytes(data / "combmega.txt", "texto antigo\r\n");
    writeBytes(data / "jogosc.dat", "meio gravado");
    const int fd = ::open((data / "zelvora.lock").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    const auto before = contents(data);

    const ProgramRun second = runProgram(ZELVORA_PROGRAM, start, env);
    ::close(fd);

    EXPECT_EQ(second.status, 1);
    EXPECT_NE(
        second.errors.find("O programa já está aberto na pasta de dados " + data.string() + "."),
        std::string::npos)
        << second.errors;
    EXPECT_EQ(contents(data), before);
}

}  // namespace
}  // namespace apptest
