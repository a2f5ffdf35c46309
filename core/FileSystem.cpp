/*
 * Carries out the file operations on POSIX calls, and lays a second file system over any other to
 * make chosen steps fail. Code that works through the FileSystem and File interfaces runs the same
 * on either. The POSIX side keeps no state beyond one descriptor in each open file. The failing
 * side wraps each file it opens, and the wrappers look up the switches and the write count in the
 * file system that made them. A call passes down to the inner file or file system unless a switch
 * stops it.
 */
#include "core/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace core {

// The exists test comes first because openReadWrite creates a missing file, which a read-only open
// must not do.
std::unique_ptr<File> FileSystem::openReadOnly(const std::string& path) {
    return exists(path) ? openReadWrite(path) : nullptr;
}

namespace {

class PosixFile : public File {
  public:
    // Takes over a descriptor that the caller has already checked to be 0 or more; the destructor
    // closes it, so nothing else may close it.
    explicit PosixFile(int fd) : fd_(fd) {}
    ~PosixFile() override { ::close(fd_); }

    int64_t size() override {
        struct stat st {};
        if (::fstat(fd_, &st) != 0) return -1;
        return static_cast<int64_t>(st.st_size);
    }

    // pread may return fewer bytes than asked for, so the loop goes on from where it stopped. A
    // return of 0 is the end of the file and counts as failure; the buffer may then be partly
    // filled. pread takes its own offset, so calls on one handle share no file position.
    bool readAt(int64_t offset, void* data, size_t n) override {
        auto* p = static_cast<char*>(data);
        while (n > 0) {
            const ssize_t got = ::pread(fd_, p, n, static_cast<off_t>(offset));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return false;
            p += got;
            offset += got;
            n -= static_cast<size_t>(got);
        }
        return true;
    }

    // Goes on after a short write as readAt does after a short read. A return of 0 ends the loop
    // as a failure, so it cannot spin without progress. After false, a leading part of the data
    // may already be in the file.
    bool writeAt(int64_t offset, const void* data, size_t n) override {
        const auto* p = static_cast<const char*>(data);
        while (n > 0) {
            const ssize_t put = ::pwrite(fd_, p, n, static_cast<off_t>(offset));
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) return false;
            p += put;
            offset += put;
            n -= static_cast<size_t>(put);
        }
        return true;
    }

    bool flush() override { return ::fsync(fd_) == 0; }

    // ftruncate would also lengthen a shorter file with zero bytes, so the caller must pass no
    // more than the current size.
    bool truncate(int64_t size) override {
        while (::ftruncate(fd_, static_cast<off_t>(size)) != 0)
            if (errno != EINTR) return false;
        return true;
    }

  private:
    int fd_;
};

class PosixFileSystem : public FileSystem {
  public:
    std::unique_ptr<File> openReadWrite(const std::string& path) override {
        // There is no O_TRUNC here, so an existing file keeps its content; createEmpty differs by
        // that flag alone.
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) return nullptr;
        return std::make_unique<PosixFile>(fd);
    }

    std::unique_ptr<File> openReadOnly(const std::string& path) override {
        // Without O_CREAT a missing file fails in the open itself, and a file the user may read
        // but not write still opens, which the base version could not do.
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return nullptr;
        return std::make_unique<PosixFile>(fd);
    }

    std::unique_ptr<File> createEmpty(const std::string& path) override {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return nullptr;
        return std::make_unique<PosixFile>(fd);
    }

    bool readAll(const std::string& path, std::string& bytes) override {
        bytes.clear();
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        struct stat st {};
        // Opening a folder for reading can succeed, so anything but a regular file is turned away
        // before the read loop.
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return false;
        }
        char buf[65536];
        while (true) {
            const ssize_t got = ::read(fd, buf, sizeof buf);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                ::close(fd);
                // Drops the part read so far, so that on false the caller holds an empty string
                // and not a cut-off content.
                bytes.clear();
                return false;
            }
            if (got == 0) break;
            bytes.append(buf, static_cast<size_t>(got));
        }
        ::close(fd);
        return true;
    }

    // stat follows links and accepts folders too; any failure of stat, not just a missing name,
    // gives false.
    bool exists(const std::string& path) override {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0;
    }

    bool rename(const std::string& from, const std::string& to) override {
        return std::rename(from.c_str(), to.c_str()) == 0;
    }

    bool remove(const std::string& path) override {
        return ::unlink(path.c_str()) == 0 || errno == ENOENT;
    }

    bool syncFolderOf(const std::string& path) override {
        // "data/msena.dat" gives "data", a bare "msena.dat" gives ".", and "/msena.dat" gives "/",
        // since the text before its slash is empty and could not be opened.
        const size_t slash = path.find_last_of('/');
        const std::string folder = slash == std::string::npos ? "."
                                   : slash == 0               ? "/"
                                                              : path.substr(0, slash);
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return false;
        int result;
        // Repeats only when a signal broke in; errno is judged before the close below, which could
        // change it.
        while ((result = ::fsync(fd)) != 0 && errno == EINTR) {
        }
        // A file system that cannot sync a folder (EINVAL) keeps no entry to push.
        const bool ok = result == 0 || errno == EINVAL;
        ::close(fd);
        return ok;
    }
};

std::string baseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Built at the first call, so it is ready even for objects set up before main, and shared by all
// callers.
FileSystem& realFileSystem() {
    static PosixFileSystem fs;
    return fs;
}

std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

// Keeps a reference to its owner, so the FaultyFileSystem must outlive the files it opened. The
// switches are read at each call, so setting one also affects files that are already open.
class FaultyFileSystem::FaultyFile : public File {
  public:
    FaultyFile(FaultyFileSystem& owner, std::unique_ptr<File> inner, std::string path)
        : owner_(owner), inner_(std::move(inner)), path_(std::move(path)) {}

    int64_t size() override { return inner_->size(); }
    bool readAt(int64_t offset, void* data, size_t n) override {
        return inner_->readAt(offset, data, n);
    }

    bool writeAt(int64_t offset, const void* data, size_t n) override {
        if (owner_.writesBeforeFailure >= 0 && owner_.matches(path_, owner_.writeFailName)) {
            // With writesBeforeFailure 2, two matching writes pass and raise the count to 2; the
            // third, of 83 bytes, stores 41 and fails, as does each later one. The count is shared
            // by all matching files and is not kept while the limit is -1.
            if (owner_.writesSeen_ >= owner_.writesBeforeFailure) {
                if (n / 2 > 0) inner_->writeAt(offset, data, n / 2);
                return false;
            }
            ++owner_.writesSeen_;
        }
        return inner_->writeAt(offset, data, n);
    }

    bool flush() override {
        if (owner_.failFlush && owner_.matches(path_, owner_.flushFailName)) return false;
        return inner_->flush();
    }

    bool truncate(int64_t size) override {
        if (owner_.failTruncate && owner_.matches(path_, owner_.truncateFailName)) return false;
        return inner_->truncate(size);
    }

  private:
    FaultyFileSystem& owner_;
    std::unique_ptr<File> inner_;
    std::string path_;
};

bool FaultyFileSystem::matches(const std::string& path, const std::string& name) const {
    return name.empty() || baseName(path) == name;
}

std::unique_ptr<File> FaultyFileSystem::wrap(std::unique_ptr<File> file, const std::string& path) {
    // A failed inner open stays null, so callers see the same result as without the wrapper.
    if (!file) return nullptr;
    return std::make_unique<FaultyFile>(*this, std::move(file), path);
}

std::unique_ptr<File> FaultyFileSystem::openReadWrite(const std::string& path) {
    if (failOpen && matches(path, openFailName)) return nullptr;
    return wrap(base_.openReadWrite(path), path);
}

std::unique_ptr<File> FaultyFileSystem::openReadOnly(const std::string& path) {
    if (failOpen && matches(path, openFailName)) return nullptr;
    return wrap(base_.openReadOnly(path), path);
}

std::unique_ptr<File> FaultyFileSystem::createEmpty(const std::string& path) {
    if (failOpen && matches(path, openFailName)) return nullptr;
    return wrap(base_.createEmpty(path), path);
}

// No switch touches this call, so a test can read what is really stored while other steps are
// failing.
bool FaultyFileSystem::readAll(const std::string& path, std::string& bytes) {
    return base_.readAll(path, bytes);
}

bool FaultyFileSystem::exists(const std::string& path) { return base_.exists(path); }

bool FaultyFileSystem::rename(const std::string& from, const std::string& to) {
    if (failRename) return false;
    return base_.rename(from, to);
}

bool FaultyFileSystem::remove(const std::string& path) {
    if (failRemove) return false;
    return base_.remove(path);
}

bool FaultyFileSystem::syncFolderOf(const std::string& path) {
    if (failSyncFolder) return false;
    return base_.syncFolderOf(path);
}

}  // namespace core
