// The text exports' frame.
#include "dialogs/ExportFrame.h"

#include "core/Files.h"

namespace dialogs {

// Both constructors open the writer and at once write the three head lines, so body lines can only
// come after them; the export takes its name when finish() commits the writer.
ExportFrame::ExportFrame(const std::string& fileName)
    : writer_(core::files().fileSystem(), core::files().pathOf(fileName)) {
    head();
}

ExportFrame::ExportFrame(core::FileSystem& fs, const std::string& path) : writer_(fs, path) {
    head();
}

const std::string& ExportFrame::rule() {
    // Parentheses matter here: braces would build a two-character string instead of 99 dashes.
    static const std::string rule(99, '-');
    return rule;
}

void ExportFrame::head() {
    writer_.writeLine("");
    writer_.writeLine(std::string(31, ' ') + "Zelvora Vs. 4.4");
    writer_.writeLine(rule());
}

void ExportFrame::line(std::string_view text) { writer_.writeLine(text); }

bool ExportFrame::finish() { return writer_.commit(); }

}  // namespace dialogs
