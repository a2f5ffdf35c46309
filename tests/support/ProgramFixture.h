// What the window tests of every area share: the records of the draw, saved-game and study files
// built in the test (RecordBytes.h), and a fixture with clean module variables, a scratch folder that the headless
// host gives as the files' folder, and the program's data files opened there.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Common.h"
#include "core/FileSystem.h"
#include "core/Files.h"
#include "core/Records.h"
#include "dialogs/Form27.h"
#include "tests/support/RecordBytes.h"
#include "tests/support/TestFiles.h"
#include "ui/App.h"
#include "ui/HeadlessHost.h"
#include "ui/ListControl.h"

namespace testsupport {

// Every line of a list box or combo, first to last.
inline std::vector<std::string> lines(const ui::ListControl& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.listCount(); ++i) out.push_back(list.list(i));
    return out;
}

// A test of the program's windows: the module variables at their start values, the headless
// host installed with the test's scratch folder as the files' folder. Afterwards every window
// is gone and the data files are closed, back on the real file system.
class ProgramFixture : public ::testing::Test {
  protected:
    ProgramFixture() : folder_(scratchFolder()) {
        core::resetCommon();
        host.setFilesFolder(folder_.string());
    }
    ~ProgramFixture() override {
        ui::app().reset();
        core::files().useFileSystem(core::realFileSystem());  // closes every file too
    }

    // Files of the scratch folder, by name.
    void put(const std::string& name, const std::string& bytes) const {
        writeBytes(folder_ / name, bytes);
    }
    void putDraws(const std::string& name, const std::vector<Draw>& draws) const {
        put(name, drawFileBytes(draws));
    }
    void putSavedGames(const std::vector<SavedGame>& records) const {
        put("jogos.dat", savedGamesBytes(records));
    }
    std::string bytesOf(const std::string& name) const { return readBytes(folder_ / name); }
    bool has(const std::string& name) const { return std::filesystem::exists(folder_ / name); }
    std::string folder() const { return folder_.string(); }

    // Opens the program's data files in the scratch folder, as the main window's start-up does:
    // on the file system in use (the real one unless the test installed another), or on fs.
    void openFiles() { core::files().openDataFiles(folder_.string()); }
    void openFiles(core::FileSystem& fs) {
        core::files().useFileSystem(fs);
        openFiles();
    }

    // Loads a window (its Load runs) and shows it, as a window opened by another one is.
    template <class T>
    T& openWindow() {
        T& f = ui::app().form<T>();
        f.show();
        return f;
    }

    // Answers the next message box with "Sim" (Command1), "Não" (Command2) or "Ok" (Command3),
    // noting its caption and text in log when given.
    struct Asked {
        std::string title, text;
    };
    void answer(const std::string& button, std::vector<Asked>* log = nullptr) {
        host.whenShown<dialogs::Form27>([button, log](dialogs::Form27& f) {
            if (log) log->push_back({f.caption(), f.Label1.caption()});
            if (button == "Sim")
                f.Command1.userClick();
            else if (button == "Não")
                f.Command2.userClick();
            else
                f.Command3.userClick();
        });
    }

    static std::vector<std::string> lines(const ui::ListControl& list) {
        return testsupport::lines(list);
    }

    ui::HeadlessHost host;

  private:
    std::filesystem::path folder_;
};

}  // namespace testsupport
