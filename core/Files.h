// The table of the program's open files by file number, and the opening of the seventeen data
// files at start-up.
//
// Windows reach every data file through its number alone (files().record(1) is "msena.dat") and
// never open one again; a record file replaced through its scratch file (an append, a deletion,
// a rewrite) is opened again under its number.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/FileSystem.h"
#include "core/RecordFile.h"
#include "core/TextFile.h"

namespace core {

// File numbers of the data files.
namespace FileNo {
constexpr int MegaDraws = 1;       // "msena.dat"
constexpr int SuperDraws = 2;      // "ssena.dat"
constexpr int QuinaDraws = 3;      // "quina.dat"
constexpr int Esportiva = 4;       // "esporte.dat"
constexpr int Federal = 5;         // "federal.dat"
constexpr int TrincaDraws = 61;    // "trinca.dat"
constexpr int MegaDetails = 51;    // "megasena.dat"
constexpr int TrincaDetails = 54;  // "trincad.dat"
constexpr int DuplaDetails = 55;   // "novassen.dat"
constexpr int SuperDetails = 52;   // "ssenad.dat"
constexpr int QuinaDetails = 53;   // "quinad.dat"
constexpr int SavedGames = 100;    // "jogos.dat"
constexpr int Studies = 322;       // "estudos.dat"
constexpr int MegaWheels = 200;    // "bolmega.dat"
constexpr int Quina1Wheels = 500;  // "bolquina.dat"
constexpr int Quina2Wheels = 501;  // "bolquin2.dat"
constexpr int TrincaWheels = 502;  // "boltrin.dat"
constexpr int Scratch = 101;       // "jogosc.dat" / "estudosc.dat", only during a change
}  // namespace FileNo

// One data file opened at start-up; recordLength 0 marks a read-only text file.
struct DataFileSpec {
    int number;
    const char* name;
    int recordLength;
};

// The seventeen data files in their opening order.
const std::array<DataFileSpec, 17>& dataFiles();

// Whether the file under that number is one of the wheel tables the program ships, which it
// only reads.
bool isShippedTable(int number);

class Files {
  public:
    explicit Files(FileSystem& fs = realFileSystem());
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;
    ~Files();

    // Closes everything and works on another file system from now on (tests).
    void useFileSystem(FileSystem& fs);
    FileSystem& fileSystem() { return *fs_; }

    // Closes everything, then opens the seventeen data files of `folder` (empty = the current
    // folder) in their order under their numbers: random-access files are created empty when
    // missing; a missing text file reads as empty and the files after it are still opened. The
    // four wheel tables the program ships are opened read-only and never created: a missing one
    // stays closed (the wheel windows say so when a wheel is asked of it).
    // False when a random-access file could not be opened (the others are still opened).
    bool openDataFiles(const std::string& folder);

    // The folder of openDataFiles, and a name inside it.
    const std::string& folder() const { return folder_; }
    std::string pathOf(const std::string& name) const { return joinPath(folder_, name); }

    // Opens a record file under a number (closing what held the number); false when it fails
    // (the number is then free).
    bool openRecord(int number, const std::string& name, int recordLength);
    // The same for an existing file opened read-only, never created.
    bool openReadOnlyRecord(int number, const std::string& name, int recordLength);
    bool openText(int number, const std::string& name);

    // The file under a number; std::out_of_range when no file of that kind has it. A record file
    // whose reopening after a safe replacement failed is tried again first, so that it is open
    // again at the next access once the file system lets it.
    RecordFile& record(int number);
    TextFile& text(int number);
    // Whether a file stands open under the number, a record file being tried again first as
    // record() does: false for a record file that still cannot be opened.
    bool isOpen(int number) const;

    void close(int number);
    void closeAll();

    // Numbers in the order their files were opened (open files only).
    std::vector<int> openNumbers() const;
    // Names of the text files found missing by the last openDataFiles.
    const std::vector<std::string>& missingTextFiles() const { return missing_; }

    // The safe deletion of records of file `number` through the scratch file `scratchName`
    // ("jogosc.dat", "estudosc.dat") in the data file's folder: see RecordFile::replaceKeeping. The
    // file stays under its number either way; false (and the old file whole) when any step fails.
    // True once the new content stands, also when the file could not be opened again (isOpen()
    // then says false until a later access opens it).
    bool deleteRecords(int number, const std::string& scratchName,
                       const std::function<bool(const Bytes& record)>& keep);
    // The same safe replacement for any change of the records: see RecordFile::rewrite.
    bool editRecords(int number, const std::string& scratchName,
                     const std::function<bool(long n, Bytes& record)>& edit);

    // The safe rewrite of record n of file `number` through a scratch file beside it, named as
    // the data file with "c" before its extension ("estudos.dat" through "estudosc.dat",
    // "msena.dat" through "msenac.dat"): see RecordFile::replaceRecord. False (and the old
    // file whole) when any step fails; true once the new content stands, also when the file
    // could not be opened again (isOpen() then says false until a later access opens it).
    bool rewriteRecord(int number, long n, const Bytes& bytes);

  private:
    struct Entry {
        std::unique_ptr<RecordFile> record;
        std::unique_ptr<TextFile> text;
        long order = 0;
    };
    FileSystem* fs_;
    std::string folder_;
    std::map<int, Entry> open_;
    std::vector<std::string> missing_;
    long nextOrder_ = 0;
};

// The program's one table of open files.
Files& files();

}  // namespace core
