// The user's data folder: the program's current folder, where every data file, wheel table,
// help text and picture is looked up and where printed reports fall back to PDF files. It is
// $ZELVORA_DATA_DIR, else $XDG_DATA_HOME/zelvora, else ~/.local/share/zelvora, and is made
// from the installed data on first use. Later starts add the shipped files it lacks and
// refresh the program's own read-only files (wheel tables "bol*.dat", help texts "*.txt",
// pictures "*.png") when this version ships them changed; every other file there (draws,
// saved games, studies, results) belongs to the user and is kept as it is.
#pragma once

#include <string>
#include <vector>

namespace app {

// The folder named by the environment; "" when none can be named (no HOME).
std::string dataFolderPath();

// Where the installed data of a program in `programFolder` lies: `installedRelative` from the
// program's folder (an installed program), else `sourceData` when the program runs from its
// build folder `buildFolder`. "" when neither holds the data.
std::string shippedDataFolder(const std::string& programFolder,
                              const std::string& installedRelative, const std::string& buildFolder,
                              const std::string& sourceData);

struct DataFolderResult {
    bool usable = false;
    std::string problem;               // why it is not usable, in the user's words
    std::vector<std::string> added;    // shipped files copied in
    std::vector<std::string> updated;  // program files replaced by this version's
    // Program files that could not be added or refreshed (something else stands under the
    // name, the disk is full): the folder is still usable, and what stands there is kept.
    std::vector<std::string> notCopied;
};

// Prepares `folder` from `shipped` (see above). Creates nothing when the folder cannot be
// used: no folder named, no installed data and no data there already, a folder that cannot
// be made or written, or a user's file that could not be added; a program file that could not
// be added or refreshed is left out and listed, and the start goes on. Each copy goes through a
// hidden temporary name and a rename, so an interrupted start never leaves a half file that
// later starts would keep.
DataFolderResult prepareDataFolder(const std::string& folder, const std::string& shipped);

}  // namespace app
