// The text of a printed PDF as a reader compares it with the recorded report: pdftotext's
// lines, with the blanks at both ends dropped, runs of blanks as one and empty lines left out;
// and the main window's Quina listing as the recording printer of the tests keeps it.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#if ZELVORA_WITH_MAIN
#include "dialogs/Form27.h"
#include "main/Form1.h"
#include "ui/HeadlessHost.h"
#endif

namespace desktoptest {

inline std::vector<std::string> words(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        std::string w, joined;
        while (in >> w) joined += (joined.empty() ? "" : " ") + w;
        if (!joined.empty()) out.push_back(joined);
    }
    return out;
}

// The lines pdftotext reads from the file, a page break ending a line too.
inline std::vector<std::string> pdfText(const std::string& file) {
    std::vector<std::string> lines;
    FILE* pipe = popen(("pdftotext -layout '" + file + "' - 2>/dev/null").c_str(), "r");
    if (!pipe) return lines;
    std::string current;
    for (int c; (c = std::fgetc(pipe)) != EOF;) {
        if (c == '\n' || c == '\f') {
            lines.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(c);
        }
    }
    pclose(pipe);
    return lines;
}

#if ZELVORA_WITH_MAIN
// The listing a user prints from the main window after listing Quina ("&Imprimir", answered
// "&Sim"), on the headless host and its recording printer, as words(). The desktop host of the
// test must be gone first: the headless host takes its place while it lives.
inline std::vector<std::string> recordedQuinaListing() {
    ui::HeadlessHost headless;
    auto& form = ui::app().form<mainwin::Form1>();
    form.show();
    form.Command1[2].userClick();  // "&Quina"
    headless.whenShown<dialogs::Form27>([](dialogs::Form27& f) { f.Command1.userClick(); });
    form.Command3[1].userClick();  // "&Imprimir"
    return words(headless.recordingPrinter().lastDocumentLines());
}
#endif

}  // namespace desktoptest
