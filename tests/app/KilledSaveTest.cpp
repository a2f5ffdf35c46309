// The changes of the user's files that go through a scratch file (a large save of bets, a
// group deleted and renamed, a draw corrected, a study deleted), each killed outright (SIGKILL)
// at steps of it and at moments spread over its length: each time the file is the old one or the
// new one, byte for byte, never a part of the change.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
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

template <class R>
std::string bytesOf(const std::vector<R>& records) {
    std::string all;
    for (const R& r : records) {
        const core::Bytes b = r.encode();
        all.append(b.begin(), b.end());
    }
    return all;
}

// The records of a file that `keep` keeps, each as `edit` leaves it.
template <class R>
std::string changed(const std::vector<R>& records, const std::function<bool(R&)>& keepEditing) {
    std::vector<R> out;
    for (R r : records)
        if (keepEditing(r)) out.push_back(r);
    return bytesOf(out);
}

// The helper started on `folder`, its standard output read through a pipe.
class Helper {
  public:
    // `fileLimit`, where not -1, is the largest file in bytes the helper may write: a write past
    // it fails as on a full disk (its signal ignored).
    Helper(const fs::path& folder, const std::string& change, long killAt, long fileLimit = -1) {
        int out[2];
        if (::pipe(out) != 0) return;
        const std::string bets = std::to_string(SavedBets), step = std::to_string(killAt);
        pid_ = ::fork();
        if (pid_ == 0) {
            if (fileLimit >= 0) {
                const rlimit limit{static_cast<rlim_t>(fileLimit), static_cast<rlim_t>(fileLimit)};
                ::setrlimit(RLIMIT_FSIZE, &limit);
                ::signal(SIGXFSZ, SIG_IGN);
            }
            ::dup2(out[1], 1);
            ::close(out[0]);
            ::close(out[1]);
            if (killAt < 0)
                ::execl(ZELVORA_SAVE_HELPER, "zelvora-save-helper", folder.c_str(), change.c_str(),
                        bets.c_str(), static_cast<char*>(nullptr));
            else
                ::execl(ZELVORA_SAVE_HELPER, "zelvora-save-helper", folder.c_str(), change.c_str(),
                        bets.c_str(), step.c_str(), static_cast<char*>(nullptr));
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

// One change: the file it changes, with its bytes before and after.
struct Change {
    const char* name;  // as the helper names it
    const char* file;
    std::string oldBytes, newBytes;
};

Change makeChange(const std::string& name) {
    using core::SavedGameRecord;
    if (name == "save") {
        std::vector<SavedGameRecord> old{{"Grupo", "", 0}};
        for (const SavedGameRecord& r : savehelper::bets(OldBets))
            old.push_back({"Grupo", r.NumbersText, 2});
        const std::string oldBytes = bytesOf(old);
        return {"save", "jogos.dat", oldBytes, oldBytes + bytesOf(savehelper::bets(SavedBets))};
    }
    if (name == "delete-group" || name == "rename-group") {
        // Two groups whose bets stand one among the other's.
        std::vector<SavedGameRecord> old{{"Grupo", "", 0}, {"Velhos", "", 0}};
        const auto bets = savehelper::bets(6000);
        for (size_t i = 0; i < bets.size(); ++i)
            old.push_back({i % 3 ? "Grupo" : "Velhos", bets[i].NumbersText, 1});
        const std::function<bool(SavedGameRecord&)> edit =
            name == "delete-group" ? std::function<bool(SavedGameRecord&)>([](SavedGameRecord& r) {
                return r.SetName != savehelper::DeletedGroup;
            })
                                   : [](SavedGameRecord& r) {
                                         if (r.SetName == savehelper::RenamedGroup)
                                             r.SetName = savehelper::NewGroupName;
                                         return true;
                                     };
        return {name == "delete-group" ? "delete-group" : "rename-group", "jogos.dat", bytesOf(old),
                changed(old, edit)};
    }
    if (name == "correct-draw") {
        std::vector<core::DrawRecord> old;
        for (int n = 1; n <= 3000; ++n)
            old.push_back({static_cast<int16_t>(n),
                           {uint8_t(1 + n % 10), uint8_t(11 + n % 10), uint8_t(21 + n % 10),
                            uint8_t(31 + n % 10), uint8_t(41 + n % 10), uint8_t(51 + n % 10), 0}});
        std::vector<core::DrawRecord> corrected = old;
        corrected[savehelper::CorrectedDraw - 1] = savehelper::correctedDraw();
        return {"correct-draw", "msena.dat", bytesOf(old), bytesOf(corrected)};
    }
    std::vector<core::StudyRecord> old;
    for (int n = 1; n <= 200; ++n) {
        core::StudyRecord r;
        r.StudyName = "Estudo " + std::to_string(n);
        r.StudyGame = static_cast<uint8_t>(n % 4);
        r.Divisions[0][0] = static_cast<uint8_t>(1 + n % 50);
        old.push_back(r);
    }
    return {"delete-study", "estudos.dat", bytesOf(old),
            changed(old, std::function<bool(core::StudyRecord&)>([](core::StudyRecord& r) {
                        return r.StudyName != savehelper::DeletedStudy;
                    }))};
}

class KilledChange : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        fs::create_directories(folder);
        restore();
    }
    void restore() {
        writeBytes(folder / change.file, change.oldBytes);
        // What a kill leaves beside it is the next start's to remove.
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().filename().string().find("c.dat") != std::string::npos)
                fs::remove(e.path());
    }
    // Whether the file is whole: the old file or the new one; counts which.
    bool whole() {
        const std::string now = readBytes(folder / change.file);
        if (now == change.oldBytes)
            ++olds;
        else if (now == change.newBytes)
            ++news;
        else
            return false;
        return true;
    }

    const fs::path folder = testsupport::scratchFolder() / "data";
    const Change change = makeChange(GetParam());
    int olds = 0, news = 0;
};

TEST_P(KilledChange, AKillAtAnyStepOrMomentLeavesTheOldOrTheNewFileByteForByte) {
    ASSERT_NE(change.oldBytes, change.newBytes);
    long steps = 0;
    Clock::duration length{};
    {
        Helper whole(folder, change.name, -1);
        ASSERT_EQ(whole.line(), "saving\n");
        const auto started = Clock::now();
        const std::string saved = whole.line();
        length = Clock::now() - started;
        ASSERT_EQ(whole.wait(), 0);
        ASSERT_EQ(saved.rfind("saved ", 0), 0u) << saved;
        steps = std::stol(saved.substr(6));
    }
    EXPECT_EQ(readBytes(folder / change.file), change.newBytes);
    ASSERT_GT(steps, 5);
    restore();

    // Just before each step of the change; of a change of many steps (a rewrite writes a record
    // a step), before 100 of them spread over it and before each of its last 20 (the scratch
    // file's push, the rename, the folder's push).
    std::vector<long> killSteps;
    for (long step = 0; step < steps; ++step)
        if (steps <= 200 || step % (steps / 100) == 0 || step >= steps - 20)
            killSteps.push_back(step);
    for (long step : killSteps) {
        SCOPED_TRACE("killed before step " + std::to_string(step));
        Helper helper(folder, change.name, step);
        const int status = helper.wait();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        ASSERT_TRUE(whole());
        restore();
    }
    EXPECT_GT(olds, 0);
    EXPECT_GT(news, 0);

    // At moments spread over the change's length and a little past it, a write or a push of
    // the disk under way.
    constexpr int Moments = 100;
    for (int i = 0; i < Moments; ++i) {
        SCOPED_TRACE("killed at moment " + std::to_string(i));
        Helper helper(folder, change.name, -1);
        ASSERT_EQ(helper.line(), "saving\n");
        std::this_thread::sleep_for(length * i * 5 / (4 * Moments));
        helper.kill();
        helper.wait();
        ASSERT_TRUE(whole());
        restore();
    }
    std::printf(
        "%s: %zu kills at steps of its %ld and %d at moments over its %.1f ms: %d left "
        "the old file, %d the new one, none anything else\n",
        change.name, killSteps.size(), steps, Moments,
        std::chrono::duration<double, std::milli>(length).count(), olds, news);
}

// The same change on a full disk: the data folder a small file system of its own (a tmpfs, where
// the tests may mount one), filled up after the old file was put there; where none can be
// mounted (not root), the helper may write no file past 4 KiB, so its writes fail the same way.
// The change fails, says so (the helper's status 4: the program's code returned a failure),
// leaves the old file byte for byte and no scratch file.
TEST_P(KilledChange, OnAFullDiskTheChangeFailsAndLeavesTheOldFileWhole) {
    const std::string size = std::to_string(change.oldBytes.size() / 1024 + 64) + "k";
    const std::string mount =
        "mount -t tmpfs -o size=" + size + " tmpfs '" + folder.string() + "' 2>/dev/null";
    const bool mounted = std::system(mount.c_str()) == 0;
    struct Unmount {
        fs::path at;
        bool mounted;
        ~Unmount() {
            if (mounted) std::system(("umount '" + at.string() + "'").c_str());
        }
    } unmount{folder, mounted};
    writeBytes(folder / change.file, change.oldBytes);
    if (mounted) {
        // Filled to the last byte.
        std::FILE* filler = std::fopen((folder / "filler").c_str(), "wb");
        ASSERT_NE(filler, nullptr);
        const std::string block(4096, 'x');
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
               std::fflush(filler) == 0) {
        }
        std::fclose(filler);
    }

    Helper helper(folder, change.name, -1, mounted ? -1 : 4096);
    EXPECT_EQ(helper.line(), "saving\n");
    const int status = helper.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 4) << status;
    EXPECT_EQ(readBytes(folder / change.file), change.oldBytes);
    for (const auto& e : fs::directory_iterator(folder))
        EXPECT_EQ(e.path().filename().string().find("c.dat"), std::string::npos) << e.path();
}

INSTANTIATE_TEST_SUITE_P(Changes, KilledChange,
                         ::testing::Values("save", "delete-group", "rename-group", "correct-draw",
                                           "delete-study"),
                         [](const auto& info) {
                             std::string name = info.param;
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

}  // namespace
