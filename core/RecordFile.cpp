#include "core/RecordFile.h"

#include <algorithm>
#include <stdexcept>

namespace core {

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

bool RecordFile::write(long n, const Bytes& bytes) {
    if (!file_ || n < 1) return false;
    Bytes b(static_cast<size_t>(length_), 0);
    std::copy_n(bytes.begin(), std::min(bytes.size(), b.size()), b.begin());
    const int64_t offset = static_cast<int64_t>(n - 1) * length_;
    const bool ok = file_->writeAt(offset, b.data(), b.size());
    if (ok && size_ >= 0) size_ = std::max(size_, offset + length_);
    if (!ok) size_ = -1;  // a failed write may have stored part of the record
    return ok;
}

bool RecordFile::append(const Bytes& bytes) {
    if (!file_) return false;
    return write(count() + 1, bytes);
}

bool RecordFile::appendAll(const std::vector<Bytes>& records) {
    if (!file_) return false;
    if (records.empty()) return true;
    const int64_t before = static_cast<int64_t>(count()) * length_;
    Bytes all(records.size() * static_cast<size_t>(length_), 0);
    for (size_t i = 0; i < records.size(); ++i)
        std::copy_n(records[i].begin(), std::min(records[i].size(), static_cast<size_t>(length_)),
                    all.begin() + static_cast<std::ptrdiff_t>(i * static_cast<size_t>(length_)));
    if (file_->writeAt(before, all.data(), all.size())) {
        if (size_ >= 0) size_ = std::max(size_, before + static_cast<int64_t>(all.size()));
        return true;
    }
    // Whatever part of the write reached the file goes again; a partial record there is never
    // read as one, but whole records would be.
    file_->truncate(before);
    size_ = -1;
    return false;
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
    if (!file_) return false;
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
    // file stands under the data file's name. The data file is closed first and reopened after.
    close();
    if (!fs_.rename(scratchPath, path_)) {
        fs_.remove(scratchPath);
        reopen();
        return false;
    }
    // The change is made from here on; a file that cannot be opened again says so by isOpen().
    reopen();
    return true;
}

}  // namespace core
