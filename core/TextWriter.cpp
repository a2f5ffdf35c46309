/*
 * Collects the converted text in memory and puts it on disk in a single step at commit, so
 * dropping a writer without committing leaves the disk untouched.
 */
#include "core/TextWriter.h"

#include "core/Files.h"
#include "core/Text.h"

namespace core {

AtomicTextWriter::AtomicTextWriter(std::string path)
    : fs_(files().fileSystem()), path_(std::move(path)) {}

AtomicTextWriter::AtomicTextWriter(FileSystem& fs, std::string path)
    : fs_(fs), path_(std::move(path)) {}

void AtomicTextWriter::writeLine(std::string_view line) {
    bytes_ += toCp1252(line);
    bytes_ += "\r\n";
}

void AtomicTextWriter::write(std::string_view text) { bytes_ += toCp1252(text); }

bool AtomicTextWriter::commit() {
    const std::string tmp = path_ + ".tmp";
    bool ok = false;
    {
        // The inner block destroys the File before the rename or the removal of the temporary
        // file. With no text held, the write is skipped and an empty file still replaces the old
        // one.
        std::unique_ptr<File> f = fs_.createEmpty(tmp);
        if (!f) return false;
        ok = bytes_.empty() || f->writeAt(0, bytes_.data(), bytes_.size());
        if (ok) ok = f->flush();
    }
    if (ok) ok = fs_.rename(tmp, path_);
    if (!ok) {
        fs_.remove(tmp);
        return false;
    }
    // The rename outlives a power loss once the folder is pushed too.
    return fs_.syncFolderOf(path_);
}

}  // namespace core
