// The printer of tests: keeps every document as pages of text runs (font, position, text)
// and boxes, with helpers that give back what was printed.
#pragma once

#include <string>
#include <vector>

#include "ui/Printer.h"

namespace ui {

struct PrintedRun {
    std::string fontName;
    double fontSize = 0;
    bool bold = false;
    double x = 0, y = 0;
    std::string text;
};

struct PrintedBox {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool filled = false;
    bool isLine = false;  // a line from (x1, y1) to (x2, y2), not a box
};

struct PrintedPage {
    std::vector<PrintedRun> runs;
    std::vector<PrintedBox> boxes;
    // The texts of the runs in print order.
    std::vector<std::string> texts() const;
};

struct PrintedDocument {
    std::vector<PrintedPage> pages;
    // Stopped before its end (abortDoc): on paper nothing of it would be printed.
    bool aborted = false;
    // The texts of every run of every page, in print order.
    std::vector<std::string> lines() const;
};

// Metrics: a line is 1.15 times the font size high (rounded to whole twips: 230 twips at
// 10 points); a character is 0.6 times the font size wide (Courier-like), counted in
// UTF-8 characters. The default page is A4's printable area, 11340 x 16060 twips.
class RecordingPrinter : public Printer {
  public:
    explicit RecordingPrinter(double pageWidth = 11340, double pageHeight = 16060);

    // The documents ended so far, oldest first, the aborted ones too.
    const std::vector<PrintedDocument>& documents() const { return documents_; }
    // The document still open (printed into, not ended), or nullptr.
    const PrintedDocument* openDocument() const { return open_ ? &current_ : nullptr; }
    // The run texts of one page of one ended document; empty when out of range.
    std::vector<std::string> pageTexts(std::size_t document, std::size_t page) const;
    // The run texts of the last ended document; empty when none.
    std::vector<std::string> lastDocumentLines() const;
    // Forgets every document.
    void clear();

    double textWidth(std::string_view text) const override;
    double textHeight() const override;

  protected:
    void startDocument() override;
    void startPage(int page) override;
    void drawText(double x, double y, std::string_view text) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawBox(double x1, double y1, double x2, double y2, bool filled) override;
    void finishDocument() override;
    void abortDocument() override;

  private:
    std::vector<PrintedDocument> documents_;
    PrintedDocument current_;
    bool open_ = false;
};

}  // namespace ui
