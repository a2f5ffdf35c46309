#include "core/RecordFile.h"

#include <algorithm>
#include <stdexcept>

namespace core {

RecordFile::RecordFile(FileSystem& fs, std::string path, int recordLength)
    : fs_(fs), path_(std::move(path)), length_(recordLength) {
    if (recordLength <= 0) throw std::invalid_argument("record length must be positive");
}

bool RecordFile::open() {
    file_ = fs_.openReadWrite(path_);
    return file_ != nullptr;
}

void RecordFile::close() { file_.reset(); }

long RecordFile::count() const {
    if (!file_) return 0;
    const int64_t size = file_->size();
    if (size <= 0) return 0;
    return static_cast<long>(size / length_);
}

bool RecordFile::read(long n, Bytes& out) const {
    if (!file_ || n < 1 || n > count()) return false;
    Bytes b(static_cast<size_t>(length_));
    if (!file_->readAt(static_cast<int64_t>(n - 1) * length_, b.data(), b.size())) return false;
    out = std::move(b);
    return true;
}

bool RecordFile::write(long n, const Bytes& bytes) {
    if (!file_ || n < 1) return false;
    Bytes b(static_cast<size_t>(length_), 0);
    std::copy_n(bytes.begin(), std::min(bytes.size(), b.size()), b.begin());
    return file_->writeAt(static_cast<int64_t>(n - 1) * length_, b.data(), b.size());
}

bool RecordFile::append(const Bytes& bytes) {
    if (!file_) return false;
    return write(count() + 1, bytes);
}

bool RecordFile::replaceKeeping(const std::function<bool(const Bytes& record)>& keep,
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
            if (!keep(b)) continue;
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
    // The rename replaces the data file in one step: at every moment either the old or the new
    // file stands under the data file's name. The data file is closed first and reopened after.
    file_.reset();
    if (!fs_.rename(scratchPath, path_)) {
        fs_.remove(scratchPath);
        open();
        return false;
    }
    return open();
}

}  // namespace core
