// The changes of the user's files that the program makes through a scratch file, run as a
// program of its own so that a test can kill it anywhere in the middle:
//
//   zelvora-save-helper <data folder> <change> <bets> [<step>]
//
// opens the data files of the folder as the program does, says "saving" on standard output and
// makes the change through the program's own code, then says "saved <steps>": the number of
// file-system steps the change took (a file made or opened, a write, a push to the disk, a
// rename, a folder pushed). Given a step, it kills itself (SIGKILL) just before it. The changes
// (see SaveHelper.h): "save" stores <bets> bets into "jogos.dat", as the save dialog does;
// "delete-group" and "rename-group" delete and rename a group of "jogos.dat"; "correct-draw"
// corrects a draw of "msena.dat"; "delete-study" deletes a study of "estudos.dat".
#include "tests/app/SaveHelper.h"

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "checking/SavedGames.h"
#include "core/Files.h"
#include "filters/StudiesFile.h"

namespace {

long steps = 0;
long killAt = -1;

void step() {
    if (steps++ == killAt) ::raise(SIGKILL);
}

class StepFile : public core::File {
  public:
    explicit StepFile(std::unique_ptr<core::File> inner) : inner_(std::move(inner)) {}
    int64_t size() override { return inner_->size(); }
    bool readAt(int64_t offset, void* data, size_t n) override {
        return inner_->readAt(offset, data, n);
    }
    bool writeAt(int64_t offset, const void* data, size_t n) override {
        step();
        return inner_->writeAt(offset, data, n);
    }
    bool flush() override {
        step();
        return inner_->flush();
    }
    bool truncate(int64_t size) override {
        step();
        return inner_->truncate(size);
    }

  private:
    std::unique_ptr<core::File> inner_;
};

// The real file system, each step of it counted.
class StepFileSystem : public core::FileSystem {
  public:
    std::unique_ptr<core::File> openReadWrite(const std::string& path) override {
        step();
        return wrap(base().openReadWrite(path));
    }
    std::unique_ptr<core::File> openReadOnly(const std::string& path) override {
        return wrap(base().openReadOnly(path));
    }
    std::unique_ptr<core::File> createEmpty(const std::string& path) override {
        step();
        return wrap(base().createEmpty(path));
    }
    bool readAll(const std::string& path, std::string& bytes) override {
        return base().readAll(path, bytes);
    }
    bool exists(const std::string& path) override { return base().exists(path); }
    bool rename(const std::string& from, const std::string& to) override {
        step();
        return base().rename(from, to);
    }
    bool remove(const std::string& path) override {
        step();
        return base().remove(path);
    }
    bool syncFolderOf(const std::string& path) override {
        step();
        return base().syncFolderOf(path);
    }

  private:
    static core::FileSystem& base() { return core::realFileSystem(); }
    static std::unique_ptr<core::File> wrap(std::unique_ptr<core::File> file) {
        return file ? std::make_unique<StepFile>(std::move(file)) : nullptr;
    }
};

// Makes the change named `change`; false when the program's code says it failed.
bool change(const std::string& change, long bets) {
    using namespace savehelper;
    if (change == "save") return checking::appendSavedGames(savehelper::bets(bets));
    if (change == "delete-group")
        return checking::deleteGroup(DeletedGroup) == checking::SaveResult::Done;
    if (change == "rename-group")
        return checking::renameGroup(RenamedGroup, NewGroupName) == checking::SaveResult::Done;
    if (change == "correct-draw")
        return core::files().rewriteRecord(core::FileNo::MegaDraws, CorrectedDraw,
                                           correctedDraw().encode());
    if (change == "delete-study") return filters::deleteStudy(DeletedStudy);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: zelvora-save-helper <data folder> <change> <bets> [<step>]\n");
        return 2;
    }
    StepFileSystem fs;
    core::files().useFileSystem(fs);
    if (!core::files().openDataFiles(argv[1])) return 3;
    steps = 0;
    if (argc > 4) killAt = std::atol(argv[4]);
    std::printf("saving\n");
    std::fflush(stdout);
    if (!change(argv[2], std::atol(argv[3]))) return 4;
    std::printf("saved %ld\n", steps);
    return 0;
}
