/*
 * Loads the whole file into memory on open, then hands out lines by moving a byte position through
 * the raw bytes, converting each line only as it is returned.
 */
#include "core/TextFile.h"

#include "core/Text.h"

namespace core {

TextFile::TextFile(FileSystem& fs, std::string path) : fs_(fs), path_(std::move(path)) {}

bool TextFile::open() {
    pos_ = 0;
    found_ = fs_.readAll(path_, content_);
    if (!found_) content_.clear();
    unreadable_ = !found_ && fs_.exists(path_);
    return found_;
}

void TextFile::close() {
    content_.clear();
    content_.shrink_to_fit();
    pos_ = 0;
    found_ = false;
    unreadable_ = false;
}

bool TextFile::readLine(std::string& line) {
    line.clear();
    if (pos_ >= content_.size()) return false;
    const size_t end = content_.find_first_of("\r\n", pos_);
    if (end == std::string::npos) {
        line = fromCp1252(std::string_view(content_).substr(pos_));
        pos_ = content_.size();
        return true;
    }
    line = fromCp1252(std::string_view(content_).substr(pos_, end - pos_));
    pos_ = end + 1;
    // For "ab\r\ncd", end is 2 and pos_ becomes 3; skipping the LF there keeps CR LF from yielding
    // an extra empty line.
    if (content_[end] == '\r' && pos_ < content_.size() && content_[pos_] == '\n') ++pos_;
    return true;
}

}  // namespace core
