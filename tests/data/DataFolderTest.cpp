// The user's data folder made by the start script: filled from data/ on the first run, and on
// every later run given what it lacks and the program's own read-only files of this version, so
// a draw the user added and a game the user saved are still there the next time it starts.
#include <fstream>
#include <iterator>

#include "core/GameTable.h"
#include "tests/data/ShippedData.h"

namespace datatest {
namespace {

// Runs the data-folder step of the start script for `folder`; returns its standard output.
std::string prepareDataFolder(const fs::path& folder) {
    const fs::path out = folder.parent_path() / (folder.filename().string() + ".out");
    const std::string command = "ZELVORA_DATA_DIR='" + folder.string() + "' bash '" +
                                (sourceDir() / "scripts" / "datadir.sh").string() + "' >'" +
                                out.string() + "' 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(out);
    std::string printed;
    std::getline(in, printed);
    return printed;
}

long drawCount(const fs::path& folder) {
    return static_cast<long>(fs::file_size(folder / "msena.dat")) / core::DrawRecord::Size;
}

TEST(DataFolder, FirstRunCopiesTheShippedFiles) {
    const fs::path user = scratchFolder() / "user";
    EXPECT_EQ(prepareDataFolder(user), user.string());
    for (const auto& entry : fs::directory_iterator(shippedDir())) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".md") {
            EXPECT_FALSE(fs::exists(user / name)) << name;
            continue;
        }
        ASSERT_TRUE(fs::exists(user / name)) << name;
        EXPECT_EQ(fs::file_size(user / name), fs::file_size(entry.path())) << name;
    }
}

TEST(DataFolder, SecondRunKeepsTheDrawAndTheGameTheUserAdded) {
    const fs::path user = scratchFolder() / "user";
    prepareDataFolder(user);
    const long shipped = drawCount(user);
    {
        // The program's first run: it opens its files in the folder, the user adds a draw and
        // saves a game.
        core::Files files;
        ASSERT_TRUE(files.openDataFiles(user.string()));
        core::DrawRecord added;
        added.DrawNumber = static_cast<int16_t>(shipped + 1);
        added.Numbers = {4, 8, 15, 16, 23, 42, 0};
        ASSERT_TRUE(files.record(core::game(core::MegaSena).drawFile).appendRecord(added));
        ASSERT_TRUE(files.record(100).appendRecord(core::SavedGameRecord{"Meus jogos", "", 0}));
        files.closeAll();
    }
    fs::remove(user / "logo1.png");  // a shipped file the folder lost comes back
    // A wheel table of an older version is replaced by the shipped one; a result file the user
    // put in place is kept.
    writeBytes(user / "bolmega.dat", "old");
    writeBytes(user / "federal.dat", "Conc. 0001 do usuario\r\n");

    prepareDataFolder(user);

    EXPECT_EQ(readBytes(user / "bolmega.dat"), readBytes(shippedDir() / "bolmega.dat"));
    EXPECT_EQ(readBytes(user / "federal.dat"), "Conc. 0001 do usuario\r\n");

    core::Files files;
    ASSERT_TRUE(files.openDataFiles(user.string()));
    core::RecordFile& draws = files.record(core::game(core::MegaSena).drawFile);
    ASSERT_EQ(draws.count(), shipped + 1);
    core::DrawRecord last;
    ASSERT_TRUE(draws.readRecord(shipped + 1, last));
    EXPECT_EQ(last.DrawNumber, shipped + 1);
    EXPECT_EQ(last.Numbers[5], 42);
    core::SavedGameRecord group;
    ASSERT_TRUE(files.record(100).readRecord(1, group));
    EXPECT_EQ(group.SetName, "Meus jogos");
    EXPECT_TRUE(fs::exists(user / "logo1.png"));
}

}  // namespace
}  // namespace datatest
