// The user's data folder: the program's current folder, where every data file, wheel table,
// help text and picture is looked up and where printed reports fall back to PDF files. It is
// $ZELVORA_DATA_DIR, else $XDG_DATA_HOME/zelvora, else ~/.local/share/zelvora, and is made
// from the installed data on first use. Later starts add the shipped files it lacks and
// refresh the program's own read-only files (wheel tables "bol*.dat", help texts "*.txt",
// pictures "*.png") when this version ships them changed; every other file there (draws,
// saved games, studies, results) belongs to the user and is kept as it is.
//
// One running copy of the program works on a data folder at a time: the first holds an advisory
// lock on the file "zelvora.lock" in it, which the system frees when that copy ends, however it
// ends (a crash or a kill never leaves the folder locked).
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

// The lock file in the data folder.
inline constexpr const char* LockFileName = "zelvora.lock";

// A running copy's claim on a data folder, held while this object lives.
class DataFolderLock {
  public:
    enum class Claim {
        Held,            // this copy holds the folder now
        HeldByAnother,   // another running copy holds it
        NotSupported,    // the folder's file system keeps no locks (or the lock file cannot
                         // be opened): nothing is held
    };
    DataFolderLock() = default;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    // Locks LockFileName in the existing `folder`, creating it empty when missing; nothing is
    // written to it. Never waits.
    Claim claim(const std::string& folder);

  private:
    int fd_ = -1;
};

struct DataFolderResult {
    bool usable = false;
    bool inUse = false;                // another running copy holds the folder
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
// hidden temporary name, pushed to the disk, and a rename, so an interrupted start never leaves
// a half file that later starts would keep. With a lock given, the folder is claimed once it is
// known to be usable and before anything is copied into it; held by another copy, the result
// says inUse (and not usable) with the problem naming the folder, and nothing of the folder but
// the lock file is touched.
DataFolderResult prepareDataFolder(const std::string& folder, const std::string& shipped,
                                   DataFolderLock* lock = nullptr);

// Removes what a run killed in the middle of a change left in `folder`: the scratch files of
// the record files ("jogosc.dat", "estudosc.dat", "msenac.dat", ...), those of the text files
// the program writes ("s_vol.txt.tmp") and the hidden part copies of a start killed while
// copying. Only for the copy that holds the folder's lock; returns the names removed.
std::vector<std::string> removeLeftScratchFiles(const std::string& folder);

}  // namespace app
