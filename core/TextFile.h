// A read-only text file read line by line (the draw-detail and result files).
//
// Lines end at LF, CR LF or a lone CR; the line ends are not part of the line. Lines may be of any
// length and hold any bytes; each line is converted from code page 1252 to UTF-8. A missing file
// reads as an empty file; so does one that cannot be read, which unreadable() tells. The content
// is read once when the file is opened; rewind() goes back to the first line, so a viewer can
// read it any number of times.
#pragma once

#include <string>

#include "core/FileSystem.h"

namespace core {

class TextFile {
  public:
    TextFile(FileSystem& fs, std::string path);
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Reads the file; false when it is missing or unreadable (it then reads as empty).
    bool open();
    void close();
    // True after an open() that found the file.
    bool found() const { return found_; }
    // True after an open() that found something under the name but could not read it (a file
    // it may not read, a folder): it reads as empty, and its viewer says so.
    bool unreadable() const { return unreadable_; }
    const std::string& path() const { return path_; }

    // Back to the first line.
    void rewind() { pos_ = 0; }
    // The next line as UTF-8; false at the end (line is then empty).
    bool readLine(std::string& line);
    // True when no line is left.
    bool atEnd() const { return pos_ >= content_.size(); }

  private:
    FileSystem& fs_;
    std::string path_;
    std::string content_;
    size_t pos_ = 0;
    bool found_ = false;
    bool unreadable_ = false;
};

}  // namespace core
