// The file-system operations the program's files use, behind an interface so that tests can make
// any step fail (a write half-way, a flush, a rename) and prove that no data is lost.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace core {

// An open file with random access. Every call reports failure; none fails silently.
class File {
  public:
    virtual ~File() = default;
    // Current length in bytes, or -1 when it cannot be read.
    virtual int64_t size() = 0;
    // Reads exactly n bytes at offset; false when fewer are there or the read fails.
    virtual bool readAt(int64_t offset, void* data, size_t n) = 0;
    // Writes n bytes at offset (extending the file); false unless all n were written.
    virtual bool writeAt(int64_t offset, const void* data, size_t n) = 0;
    // Pushes what was written to the storage; false on failure.
    virtual bool flush() = 0;
    // Cuts the file to size bytes (never longer than it is); false on failure. A file that
    // cannot be cut says so.
    virtual bool truncate(int64_t size) {
        (void)size;
        return false;
    }
};

class FileSystem {
  public:
    virtual ~FileSystem() = default;
    // Opens for reading and writing, creating an empty file when none exists; null on failure.
    virtual std::unique_ptr<File> openReadWrite(const std::string& path) = 0;
    // Opens an existing file for reading only, never creating one; null when it is missing or
    // cannot be opened. Writes through the handle fail. The base version opens an existing file
    // through openReadWrite.
    virtual std::unique_ptr<File> openReadOnly(const std::string& path);
    // Creates an empty file (an existing one is emptied) open for writing; null on failure.
    virtual std::unique_ptr<File> createEmpty(const std::string& path) = 0;
    // The whole content of an existing file; false when it is missing or cannot be read.
    virtual bool readAll(const std::string& path, std::string& bytes) = 0;
    virtual bool exists(const std::string& path) = 0;
    // Gives `from` the name `to`, replacing an existing `to` in one step; false on failure.
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    // Deletes a file; false when it could not be deleted (a missing file counts as deleted).
    virtual bool remove(const std::string& path) = 0;
    // Pushes the entries of the folder holding the file `path` (a rename into it, a file made
    // there) to the storage, so that they survive a power loss; false on failure. A file system
    // held in memory has nothing to push: the base version says true.
    virtual bool syncFolderOf(const std::string& path) {
        (void)path;
        return true;
    }
};

// The operating system's file system.
FileSystem& realFileSystem();

// folder + "/" + name; the name alone when folder is empty.
std::string joinPath(const std::string& folder, const std::string& name);

// A file system over another one that fails chosen steps, for tests. Paths are matched by their
// final name ("jogosc.dat"); an empty match name means every file.
class FaultyFileSystem : public FileSystem {
  public:
    explicit FaultyFileSystem(FileSystem& base = realFileSystem()) : base_(base) {}

    // Writes to files of this name fail once this many writes to them have succeeded (-1 never);
    // the failing write stores half of its bytes first, as a full disk does.
    std::string writeFailName;
    long writesBeforeFailure = -1;
    // Flushes of files of this name fail.
    bool failFlush = false;
    std::string flushFailName;
    // rename() fails (and changes nothing) while set.
    bool failRename = false;
    // remove() fails while set.
    bool failRemove = false;
    // syncFolderOf() fails (and pushes nothing) while set.
    bool failSyncFolder = false;
    // truncate() of files of this name fails while set.
    bool failTruncate = false;
    std::string truncateFailName;
    // openReadWrite/openReadOnly/createEmpty of files of this name fail while set.
    bool failOpen = false;
    std::string openFailName;

    std::unique_ptr<File> openReadWrite(const std::string& path) override;
    std::unique_ptr<File> openReadOnly(const std::string& path) override;
    std::unique_ptr<File> createEmpty(const std::string& path) override;
    bool readAll(const std::string& path, std::string& bytes) override;
    bool exists(const std::string& path) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& path) override;
    bool syncFolderOf(const std::string& path) override;

    // Successful writes so far to files matching writeFailName.
    long writesSeen() const { return writesSeen_; }

  private:
    class FaultyFile;
    bool matches(const std::string& path, const std::string& name) const;
    std::unique_ptr<File> wrap(std::unique_ptr<File> file, const std::string& path);
    FileSystem& base_;
    long writesSeen_ = 0;
};

}  // namespace core
