// The text of a printed PDF as a reader compares it with the recorded report: pdftotext's
// lines, with the blanks at both ends dropped, runs of blanks as one and empty lines left out;
// and the main window's Quina listing as the recording printer of the tests keeps it.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/Form27.h"
#include "main/Form1.h"
#include "ui/HeadlessHost.h"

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

// The pages pdftotext reads from the file, each as its lines.
inline std::vector<std::vector<std::string>> pdfPageLines(const std::string& file) {
    std::vector<std::vector<std::string>> pages(1);
    FILE* pipe = popen(("pdftotext -layout '" + file + "' - 2>/dev/null").c_str(), "r");
    if (!pipe) return {};
    std::string current;
    for (int c; (c = std::fgetc(pipe)) != EOF;) {
        if (c == '\n' || c == '\f') {
            pages.back().push_back(current);
            current.clear();
            if (c == '\f') pages.emplace_back();
        } else {
            current += static_cast<char>(c);
        }
    }
    pclose(pipe);
    // pdftotext ends every page, the last one too, with a page break.
    if (pages.back().empty() && current.empty()) pages.pop_back();
    return pages;
}

// The lines pdftotext reads from the file, a page break ending a line too.
inline std::vector<std::string> pdfText(const std::string& file) {
    std::vector<std::string> lines;
    for (const std::vector<std::string>& page : pdfPageLines(file))
        lines.insert(lines.end(), page.begin(), page.end());
    return lines;
}

// The text of each page of a PDF, its lines joined by blanks.
inline std::vector<std::string> pdfPageTexts(const std::string& file) {
    std::vector<std::string> texts;
    for (const std::vector<std::string>& page : pdfPageLines(file)) {
        std::string text;
        for (const std::string& line : page) text += line + " ";
        texts.push_back(text);
    }
    return texts;
}

// The number of pages pdfinfo reads in a file; -1 when it cannot read one.
inline int pdfPages(const std::string& file) {
    FILE* pipe = popen(("pdfinfo '" + file + "' 2>/dev/null").c_str(), "r");
    if (!pipe) return -1;
    int pages = -1;
    char line[512];
    while (std::fgets(line, sizeof line, pipe))
        if (std::sscanf(line, "Pages: %d", &pages) == 1) break;
    pclose(pipe);
    return pages;
}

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

}  // namespace desktoptest
