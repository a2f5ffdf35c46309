// Writing a text file the program produces (exports, slip text files): lines are converted to
// code page 1252 and end with CR LF. Nothing reaches the named file until commit(): the text is
// written aside to name + ".tmp", flushed and renamed over the name, so a failure never leaves a
// half-written file under the name.
#pragma once

#include <string>
#include <string_view>

#include "core/FileSystem.h"

namespace core {

class AtomicTextWriter {
  public:
    // A writer of the file at path on the given file system (the program's one by default).
    explicit AtomicTextWriter(std::string path);
    AtomicTextWriter(FileSystem& fs, std::string path);
    AtomicTextWriter(const AtomicTextWriter&) = delete;
    AtomicTextWriter& operator=(const AtomicTextWriter&) = delete;

    // Adds a line (UTF-8, without its line end); CR LF is added.
    void writeLine(std::string_view line);
    // Adds text without a line end.
    void write(std::string_view text);

    // Writes everything to path + ".tmp", flushes it, renames it over path and pushes the
    // folder. False when any step fails; up to the rename, path then keeps what it held before
    // and the .tmp file is removed; a failing push of the folder leaves the new text in place.
    bool commit();

    // The bytes (1252) held so far.
    const std::string& bytes() const { return bytes_; }

  private:
    FileSystem& fs_;
    std::string path_;
    std::string bytes_;
};

}  // namespace core
