#include "core/RecordFile.h"

#include <algorithm>
#include <stdexcept>

namespace core {

namespace {

// What one write to the scratch file carries at most, in bytes: large enough that a save of
// tens of thousands of records takes a few writes, small enough to be one buffer.
constexpr size_t ScratchChunk = 1 << 20;

}  // namespace

std::string scratchPathOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const size_t at = hasExtension ? dot : path.size();
    return path.substr(0, at) + 'c' + path.substr(at);
}

RecordFile::RecordFile(FileSystem& fs, std::string path, int recordLength)
    : fs_(fs), path_(std::move(path)), length_(recordLength) {
    if (recordLength <= 0) throw std::invalid_argument("record length must be positive");
}

bool RecordFile::open() {
    size_ = -1;
    readOnly_ = false;
    file_ = fs_.openReadWrite(path_);
    return file_ != nullptr;
}

bool RecordFile::openReadOnly() {
    size_ = -1;
    readOnly_ = true;
    file_ = fs_.openReadOnly(path_);
    return file_ != nullptr;
}

bool RecordFile::reopen() { return readOnly_ ? openReadOnly() : open(); }

void RecordFile::close() {
    file_.reset();
    size_ = -1;
}

int64_t RecordFile::fileSize() const {
    if (!file_) return 0;
    if (size_ < 0) size_ = file_->size();
    return size_ < 0 ? 0 : size_;
}

long RecordFile::count() const { return static_cast<long>(fileSize() / length_); }

bool RecordFile::read(long n, Bytes& out) const {
    if (!file_ || n < 1 || n > count()) return false;
    Bytes b(static_cast<size_t>(length_));
    if (!file_->readAt(static_cast<int64_t>(n - 1) * length_, b.data(), b.size())) return false;
    out = std::move(b);
    return true;
}

long RecordFile::readRange(long first, long wanted, Bytes& out) const {
    out.clear();
    if (!file_ || first < 1 || wanted <= 0) return 0;
    const long got = std::min(wanted, count() - first + 1);
    if (got <= 0) return 0;
    out.resize(static_cast<size_t>(got) * static_cast<size_t>(length_));
    if (!file_->readAt(static_cast<int64_t>(first - 1) * length_, out.data(), out.size())) {
        out.clear();
        return 0;
    }
    return got;
}

bool RecordFile::changeAllowed() {
    if (beforeChange_ && !beforeChange_()) return false;
    beforeChange_ = nullptr;
    return true;
}

bool RecordFile::write(long n, const Bytes& bytes) {
    if (!file_ || n < 1) return false;
    if (n == count() + 1) return appendAll({bytes});
    if (!changeAllowed()) return false;
    Bytes b(static_cast<size_t>(length_), 0);
    std::copy_n(bytes.begin(), std::min(bytes.size(), b.size()), b.begin());
    const int64_t offset = static_cast<int64_t>(n - 1) * length_;
    const bool ok = file_->writeAt(offset, b.data(), b.size());
    if (ok && size_ >= 0) size_ = std::max(size_, offset + length_);
    if (!ok) size_ = -1;  // a failed write may have stored part of the record
    return ok;
}

bool RecordFile::append(const Bytes& bytes) { return appendAll({bytes}); }

bool RecordFile::lengthKnown() const {
    fileSize();
    return size_ >= 0;
}

bool RecordFile::appendAll(const std::vector<Bytes>& records) {
    // A file whose length cannot be read would be replaced by the new records alone.
    if (!file_ || readOnly_ || !lengthKnown()) return false;
    if (records.empty()) return true;
    if (!changeAllowed()) return false;
    const long before = count();
    const size_t length = static_cast<size_t>(length_);
    const std::string scratchPath = scratchPathOf(path_);
    bool ok = true;
    {
        std::unique_ptr<File> scratch = fs_.createEmpty(scratchPath);
        if (!scratch) return false;
        // The old whole records in chunks, then the new ones, each filled with 0 or cut to L.
        const long perChunk = static_cast<long>(std::max<size_t>(1, ScratchChunk / length));
        int64_t at = 0;
        Bytes chunk;
        for (long first = 1; ok && first <= before; first += perChunk) {
            const long wanted = std::min(perChunk, before - first + 1);
            ok = readRange(first, wanted, chunk) == wanted &&
                 scratch->writeAt(at, chunk.data(), chunk.size());
            at += static_cast<int64_t>(chunk.size());
        }
        for (size_t i = 0; ok && i < records.size();) {
            const size_t take = std::min(records.size() - i, static_cast<size_t>(perChunk));
            chunk.assign(take * length, 0);
            for (size_t k = 0; k < take; ++k) {
                const Bytes& r = records[i + k];
                std::copy_n(r.begin(), std::min(r.size(), length),
                            chunk.begin() + static_cast<std::ptrdiff_t>(k * length));
            }
            ok = scratch->writeAt(at, chunk.data(), chunk.size());
            at += static_cast<int64_t>(chunk.size());
            i += take;
        }
        if (ok) ok = scratch->flush();
        // The scratch file closes here, whatever happened.
    }
    if (!ok) {
        fs_.remove(scratchPath);
        return false;
    }
    return installScratch(scratchPath);
}

bool RecordFile::replaceKeeping(const std::function<bool(const Bytes& record)>& keep,
                                const std::string& scratchPath) {
    return rewrite([&](long, Bytes& record) { return keep(record); }, scratchPath);
}

bool RecordFile::replaceRecord(long n, const Bytes& bytes, const std::string& scratchPath) {
    if (!file_ || n < 1 || n > count()) return false;
    return rewrite(
        [&](long r, Bytes& record) {
            if (r == n) record = bytes;
            return true;
        },
        scratchPath);
}

bool RecordFile::rewrite(const std::function<bool(long n, Bytes& record)>& edit,
                         const std::string& scratchPath) {
    if (!file_ || !lengthKnown() || !changeAllowed()) return false;
    bool ok = true;
    {
        std::unique_ptr<File> scratch = fs_.createEmpty(scratchPath);
        if (!scratch) return false;
        const long total = count();
        long written = 0;
        Bytes b;
        for (long n = 1; n <= total && ok; ++n) {
            if (!read(n, b)) {
                ok = false;
                break;
            }
            if (!edit(n, b)) continue;
            b.resize(static_cast<size_t>(length_), 0);
            ok = scratch->writeAt(static_cast<int64_t>(written) * length_, b.data(), b.size());
            ++written;
        }
        if (ok) ok = scratch->flush();
        // The scratch file closes here, whatever happened.
    }
    if (!ok) {
        fs_.remove(scratchPath);
        return false;
    }
    return installScratch(scratchPath);
}

bool RecordFile::installScratch(const std::string& scratchPath) {
    // The rename replaces the data file in one step: at every moment either the old or the new
    // file stands under the data file's name. The old file stays open across it, to be put back
    // should the change not be sure to outlive a power loss; the new one is opened after.
    std::unique_ptr<File> old = std::move(file_);
    size_ = -1;
    if (!fs_.rename(scratchPath, path_)) {
        fs_.remove(scratchPath);
        old.reset();
        reopen();
        return false;
    }
    // The folder's push makes the rename itself outlive a power loss. Without it the change is
    // not sure to stand, so it is taken back: the old content goes in the same way.
    const bool synced = fs_.syncFolderOf(path_);
    if (!synced) putBack(*old, scratchPath);
    old.reset();
    // A file that cannot be opened again says so by isOpen().
    reopen();
    return synced;
}

void RecordFile::putBack(File& old, const std::string& scratchPath) {
    const int64_t size = old.size();
    bool ok = size >= 0;
    if (ok) {
        std::unique_ptr<File> scratch = fs_.createEmpty(scratchPath);
        ok = scratch != nullptr;
        Bytes chunk;
        for (int64_t at = 0; ok && at < size; at += static_cast<int64_t>(chunk.size())) {
            chunk.resize(static_cast<size_t>(std::min<int64_t>(ScratchChunk, size - at)));
            ok = old.readAt(at, chunk.data(), chunk.size()) &&
                 scratch->writeAt(at, chunk.data(), chunk.size());
        }
        if (ok) ok = scratch->flush();
    }
    if (ok) ok = fs_.rename(scratchPath, path_);
    if (ok)
        fs_.syncFolderOf(path_);
    else
        fs_.remove(scratchPath);
}

}  // namespace core
