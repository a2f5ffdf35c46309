/*
 * Turns print calls into pages and hands the drawing to virtual hooks, which RecordingPrinter
 * implements by storing what it is given. Output calls go through ensurePage first, so document
 * and page open with the first output, and nextPage is the one step that moves on to a further
 * page. While countPages runs, the same paths move position and page number but skip the hooks. An
 * ended or aborted document passes from current_ to documents_.
 */
#include "ui/Printer.h"

#include <cmath>

#include "ui/RecordingPrinter.h"
#include "ui/Utf8.h"

namespace ui {

Printer::Printer(double pageWidth, double pageHeight)
    : pageWidth_(pageWidth), pageHeight_(pageHeight) {}

void Printer::setFontName(std::string name) { fontName_ = std::move(name); }
void Printer::setFontSize(double points) { fontSize_ = points; }
void Printer::setFontBold(bool bold) { fontBold_ = bold; }

void Printer::setPageSize(double width, double height) {
    pageWidth_ = width;
    pageHeight_ = height;
}

// onPage is asked before anything starts. A refusal on page 1 therefore opens no document, and
// abortDoc finds page_ at 0 and does nothing.
void Printer::nextPage() {
    if (onPage && !onPage(page_ + 1)) {
        // While counting, countPages puts the document's state back before aborting it.
        if (!counting_) abortDoc();
        throw PrintStopped{};
    }
    if (page_ == 0 && !counting_) startDocument();
    ++page_;
    if (!counting_) startPage(page_);
}

void Printer::ensurePage() {
    if (page_ > 0) {
        // The position is left alone here: endDoc has already reset it, so one set by the caller
        // since then still holds.
        if (pageEnded_) {
            pageEnded_ = false;
            nextPage();
        }
        return;
    }
    nextPage();
}

void Printer::print(std::string_view text) {
    ensurePage();
    double h = textHeight();
    // A line at the very top is printed even when taller than the page, since breaking again would
    // not help. With 230-twip lines on a 16060-twip page, 69 lines fit; the 70th would run from
    // 15870 to 16100 and moves on.
    if (currentY_ > 0 && currentY_ + h > pageHeight_) {
        nextPage();
        currentX_ = 0;
        currentY_ = 0;
    }
    if (!counting_) drawText(currentX_, currentY_, text);
    currentX_ = 0;
    currentY_ += h;
}

void Printer::printInline(std::string_view text) {
    ensurePage();
    double h = textHeight();
    // Only the height can break the page. A text too wide for the rest of the line is not wrapped.
    if (currentY_ > 0 && currentY_ + h > pageHeight_) {
        nextPage();
        currentX_ = 0;
        currentY_ = 0;
    }
    if (!counting_) drawText(currentX_, currentY_, text);
    currentX_ += textWidth(text);
}

void Printer::line(double x1, double y1, double x2, double y2) {
    ensurePage();
    if (!counting_) drawLine(x1, y1, x2, y2);
}

void Printer::box(double x1, double y1, double x2, double y2, bool filled) {
    ensurePage();
    if (!counting_) drawBox(x1, y1, x2, y2, filled);
}

void Printer::newPage() {
    ensurePage();
    nextPage();
    currentX_ = 0;
    currentY_ = 0;
}

// In a job or a count page_ stays as it is, so the document remains open and page numbers run on.
void Printer::endDoc() {
    if (page_ == 0) return;
    currentX_ = 0;
    currentY_ = 0;
    if (jobDepth_ > 0 || counting_) {
        pageEnded_ = true;
        return;
    }
    finishDocument();
    page_ = 0;
}

void Printer::abortDoc() {
    if (page_ == 0) return;
    page_ = 0;
    pageEnded_ = false;
    currentX_ = 0;
    currentY_ = 0;
    abortDocument();
}

// Runs body with the hooks switched off, then puts the saved state back. If page 3 is open and
// body breaks twice, the result is 5 and page_ is 3 again. The job depth is not saved, so body
// must close the jobs it begins.
int Printer::countPages(const std::function<void(Printer&)>& body) {
    const std::string name = fontName_;
    const double size = fontSize_, x = currentX_, y = currentY_;
    const bool bold = fontBold_, ended = pageEnded_;
    const int page = page_;
    auto restore = [&] {
        counting_ = false;
        fontName_ = name;
        fontSize_ = size;
        fontBold_ = bold;
        currentX_ = x;
        currentY_ = y;
        pageEnded_ = ended;
        page_ = page;
    };
    counting_ = true;
    int last = page;
    try {
        if (body) body(*this);
        last = page_;
    } catch (const PrintStopped&) {
        // Stopped while counting: the document is still open and goes now.
        restore();
        // Must follow restore(), so that abortDoc acts on the real document's page and not on the
        // counted one.
        abortDoc();
        throw;
    } catch (...) {
        restore();
        throw;
    }
    restore();
    return last;
}

void Printer::beginJob() { ++jobDepth_; }

void Printer::endJob() {
    if (jobDepth_ == 0 || --jobDepth_ > 0) return;
    // Left set, the flag would outlive this document and make the second output of the next one
    // start a page of its own.
    pageEnded_ = false;
    // After an abort inside the job page_ is 0, so this does nothing while PrintStopped unwinds
    // through a Job.
    endDoc();
}

std::vector<std::string> PrintedPage::texts() const {
    std::vector<std::string> out;
    out.reserve(runs.size());
    for (const auto& r : runs) out.push_back(r.text);
    return out;
}

std::vector<std::string> PrintedDocument::lines() const {
    std::vector<std::string> out;
    for (const auto& p : pages)
        for (const auto& r : p.runs) out.push_back(r.text);
    return out;
}

RecordingPrinter::RecordingPrinter(double pageWidth, double pageHeight)
    : Printer(pageWidth, pageHeight) {}

std::vector<std::string> RecordingPrinter::pageTexts(std::size_t document, std::size_t page) const {
    if (document >= documents_.size() || page >= documents_[document].pages.size()) return {};
    return documents_[document].pages[page].texts();
}

std::vector<std::string> RecordingPrinter::lastDocumentLines() const {
    if (documents_.empty()) return {};
    return documents_.back().lines();
}

void RecordingPrinter::clear() {
    documents_.clear();
    current_ = PrintedDocument{};
    open_ = false;
}

double RecordingPrinter::textWidth(std::string_view text) const {
    // There are 20 twips to a point: five characters at 10 points are 5 * 10 * 20 * 0.6 = 600
    // twips wide.
    return utf8::length(text) * fontSize() * 20 * 0.6;
}

double RecordingPrinter::textHeight() const { return std::round(fontSize() * 20 * 1.15); }

void RecordingPrinter::startDocument() {
    current_ = PrintedDocument{};
    open_ = true;
}

void RecordingPrinter::startPage(int) { current_.pages.emplace_back(); }

void RecordingPrinter::drawText(double x, double y, std::string_view text) {
    // back() needs a page in the list; ensurePage has run startPage before any drawing hook is
    // called.
    current_.pages.back().runs.push_back(
        PrintedRun{fontName(), fontSize(), fontBold(), x, y, std::string(text)});
}

void RecordingPrinter::drawLine(double x1, double y1, double x2, double y2) {
    current_.pages.back().boxes.push_back(PrintedBox{x1, y1, x2, y2, false, true});
}

void RecordingPrinter::drawBox(double x1, double y1, double x2, double y2, bool filled) {
    current_.pages.back().boxes.push_back(PrintedBox{x1, y1, x2, y2, filled, false});
}

void RecordingPrinter::finishDocument() {
    documents_.push_back(std::move(current_));
    // Also clears the aborted flag, which the move leaves set.
    current_ = PrintedDocument{};
    open_ = false;
}

void RecordingPrinter::abortDocument() {
    current_.aborted = true;
    finishDocument();
}

}  // namespace ui
