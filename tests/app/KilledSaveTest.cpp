// A large save of bets killed outright (SIGKILL) at every step of it and at moments spread over
// its length: each time "jogos.dat" is the old file or the new one, byte for byte, never a part
// of the batch.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/Records.h"
#include "tests/app/SaveHelper.h"
#include "tests/support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using testsupport::readBytes;
using testsupport::writeBytes;
using Clock = std::chrono::steady_clock;

constexpr long OldBets = 20000;
constexpr long SavedBets = 30000;

std::string bytesOf(const std::vector<core::SavedGameRecord>& records) {
    std::string all;
    for (const core::SavedGameRecord& r : records) {
        const core::Bytes b = r.encode();
        all.append(b.begin(), b.end());
    }
    return all;
}

// The helper started on `folder`, its standard output read through a pipe.
class Helper {
  public:
    Helper(const fs::path& folder, long killAt) {
        int out[2];
        if (::pipe(out) != 0) return;
        const std::string bets = std::to_string(SavedBets), step = std::to_string(killAt);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], 1);
            ::close(out[0]);
            ::close(out[1]);
            if (killAt < 0)
                ::execl(ZELVORA_SAVE_HELPER, "zelvora-save-helper", folder.c_str(), bets.c_str(),
                        static_cast<char*>(nullptr));
            else
                ::execl(ZELVORA_SAVE_HELPER, "zelvora-save-helper", folder.c_str(), bets.c_str(),
                        step.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        output_ = ::fdopen(out[0], "r");
    }
    ~Helper() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            wait();
        }
        if (output_) std::fclose(output_);
    }
    Helper(const Helper&) = delete;
    Helper& operator=(const Helper&) = delete;

    // The next line it prints ("" at its end).
    std::string line() {
        char buffer[256];
        if (!output_ || !std::fgets(buffer, sizeof buffer, output_)) return "";
        return buffer;
    }
    void kill() { ::kill(pid_, SIGKILL); }
    // Its raw wait status once it ended.
    int wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }

  private:
    pid_t pid_ = -1;
    FILE* output_ = nullptr;
};

class KilledSave : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(folder);
        std::vector<core::SavedGameRecord> old{{"Grupo", "", 0}};
        for (const core::SavedGameRecord& r : savehelper::bets(OldBets))
            old.push_back({"Grupo", r.NumbersText, 2});
        oldBytes = bytesOf(old);
        newBytes = oldBytes + bytesOf(savehelper::bets(SavedBets));
        restore();
    }
    void restore() {
        writeBytes(folder / "jogos.dat", oldBytes);
        // What a kill leaves beside it is the next start's to remove.
        fs::remove(folder / "jogosc.dat");
    }
    // Whether "jogos.dat" is whole: the old file or the new one; counts which.
    bool whole() {
        const std::string now = readBytes(folder / "jogos.dat");
        if (now == oldBytes) ++olds;
        else if (now == newBytes) ++news;
        else return false;
        return true;
    }

    const fs::path folder = testsupport::scratchFolder() / "data";
    std::string oldBytes, newBytes;
    int olds = 0, news = 0;
};

TEST_F(KilledSave, AKillAtAnyStepOrMomentLeavesTheOldOrTheNewFileByteForByte) {
    long steps = 0;
    Clock::duration length{};
    {
        Helper whole(folder, -1);
        ASSERT_EQ(whole.line(), "saving\n");
        const auto started = Clock::now();
        const std::string saved = whole.line();
        length = Clock::now() - started;
        ASSERT_EQ(whole.wait(), 0);
        ASSERT_EQ(saved.rfind("saved ", 0), 0u) << saved;
        steps = std::stol(saved.substr(6));
    }
    EXPECT_EQ(readBytes(folder / "jogos.dat"), newBytes);
    ASSERT_GT(steps, 5);
    restore();

    // Just before each step of the save.
    for (long step = 0; step < steps; ++step) {
        SCOPED_TRACE("killed before step " + std::to_string(step));
        Helper helper(folder, step);
        const int status = helper.wait();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        ASSERT_TRUE(whole());
        restore();
    }
    EXPECT_GT(olds, 0);
    EXPECT_GT(news, 0);

    // At moments spread over the save's length and a little past it, a write or a push of the
    // disk under way.
    constexpr int Moments = 100;
    for (int i = 0; i < Moments; ++i) {
        SCOPED_TRACE("killed at moment " + std::to_string(i));
        Helper helper(folder, -1);
        ASSERT_EQ(helper.line(), "saving\n");
        std::this_thread::sleep_for(length * i * 5 / (4 * Moments));
        helper.kill();
        helper.wait();
        ASSERT_TRUE(whole());
        restore();
    }
    std::printf("%ld kills at every step of the save and %d at moments over its %.1f ms: %d left "
                "the old file, %d the new one, none anything else\n",
                steps, Moments,
                std::chrono::duration<double, std::milli>(length).count(), olds, news);
}

}  // namespace
