// The frame of the program's text exports ("jogos.txt", the pair-study files): an empty line, the
// product line, a rule of 99 "-", then the export's body, which ends with its own rule.
//
// Lines end with CR LF and are written in code page 1252. The text is written aside and renamed
// over the export only when complete, so an existing export is replaced by a whole new one or
// left as it was; finish() says which.
#pragma once

#include <string>
#include <string_view>

#include "core/FileSystem.h"
#include "core/TextWriter.h"

namespace dialogs {

class ExportFrame {
  public:
    // The export named `fileName` in the files' folder of core::files(), on its file system.
    explicit ExportFrame(const std::string& fileName);
    // The export at `path` on the given file system.
    ExportFrame(core::FileSystem& fs, const std::string& path);
    ExportFrame(const ExportFrame&) = delete;
    ExportFrame& operator=(const ExportFrame&) = delete;

    // The rule of the exports: 99 "-".
    static const std::string& rule();

    // One body line (UTF-8, without its line end).
    void line(std::string_view text);
    // The body's rule.
    void writeRule() { line(rule()); }

    // Writes the export under its name. False when any step failed: the file then holds what
    // it held before (or is still missing).
    bool finish();

  private:
    void head();
    core::AtomicTextWriter writer_;
};

}  // namespace dialogs
