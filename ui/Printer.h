// The printer as the program drives it: font name, size and bold, the print position in
// twips, lines of text that move down by the line height and break pages, lines and
// boxes, new page and end of document.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ui {

// Thrown by the print call that would start a page when onPage asked to stop: the document
// is already aborted when it is thrown.
struct PrintStopped {};

// Positions are twips from the top-left corner of the printable area. A document starts
// with the first output after construction or after endDoc(); the font settings carry
// over from one document to the next.
class Printer {
  public:
    Printer(double pageWidth, double pageHeight);
    virtual ~Printer() = default;
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    const std::string& fontName() const { return fontName_; }
    void setFontName(std::string name);
    double fontSize() const { return fontSize_; }
    void setFontSize(double points);
    bool fontBold() const { return fontBold_; }
    void setFontBold(bool bold);

    double currentX() const { return currentX_; }
    void setCurrentX(double twips) { currentX_ = twips; }
    double currentY() const { return currentY_; }
    void setCurrentY(double twips) { currentY_ = twips; }

    // The printable area in twips.
    double pageWidth() const { return pageWidth_; }
    double pageHeight() const { return pageHeight_; }
    // The page being printed, from 1; 0 when no document is open.
    int page() const { return page_; }
    bool documentOpen() const { return page_ > 0; }

    // Prints text at the current position, then goes to the start of the next line
    // (X = 0, Y + line height). When the line would not fit above the page's bottom, the
    // page is ended first and the text printed at the top of the next one.
    void print(std::string_view text);
    // Prints text at the current position and stays on the line (X moves past it).
    void printInline(std::string_view text);
    void line(double x1, double y1, double x2, double y2);
    void box(double x1, double y1, double x2, double y2, bool filled = false);
    // Ends the page; the next output goes to the top of a new one (X = Y = 0).
    void newPage();
    // Ends the document and sends it to the printer; nothing happens when nothing was
    // printed since the last one. Inside a job it only ends the page.
    void endDoc();

    // One print command is one document, also when its parts end their own documents (a
    // slip-page printer ends each page with endDoc): between beginJob() and the matching
    // endJob(), endDoc() ends the page only (the next output starts a new page of the same
    // document), and the outermost endJob() ends the document. Jobs nest.
    void beginJob();
    void endJob();
    // A job for the lifetime of the object.
    class Job {
      public:
        explicit Job(Printer& printer) : printer_(printer) { printer_.beginJob(); }
        ~Job() { printer_.endJob(); }
        Job(const Job&) = delete;
        Job& operator=(const Job&) = delete;

      private:
        Printer& printer_;
    };

    // Stops the open document before its end: nothing of it is printed (a printer's job is
    // aborted, a file half-written is removed). Nothing happens when no document is open.
    // Meant for a document printed outside a job.
    void abortDoc();

    // Runs as each page is about to start, with its number (also while counting pages).
    // Returning false stops the print: the document is aborted and the call that would have
    // started the page throws PrintStopped.
    std::function<bool(int page)> onPage;

    // The page that body's output, printed from the current position in the current font,
    // ends on, drawing nothing: the position, the page and the font are as before once it
    // returns. A document must be open (the count uses its page size and metrics). When
    // onPage stops it, the document is aborted and PrintStopped thrown.
    int countPages(const std::function<void(Printer&)>& body);

    // Width of a text and height of a line in the current font, in twips.
    virtual double textWidth(std::string_view text) const = 0;
    virtual double textHeight() const = 0;

  protected:
    virtual void startDocument() = 0;
    virtual void startPage(int page) = 0;
    virtual void drawText(double x, double y, std::string_view text) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void drawBox(double x1, double y1, double x2, double y2, bool filled) = 0;
    virtual void finishDocument() = 0;
    // The document is stopped before its end (by abortDoc).
    virtual void abortDocument() = 0;
    void setPageSize(double width, double height);

  private:
    void ensurePage();
    // Starts page page_ + 1, asking onPage first.
    void nextPage();

    std::string fontName_ = "Arial";
    double fontSize_ = 10;
    bool fontBold_ = false;
    double currentX_ = 0, currentY_ = 0;
    double pageWidth_, pageHeight_;
    int page_ = 0;
    int jobDepth_ = 0;
    // Inside a job, a page ended by endDoc(): the next output starts a new page.
    bool pageEnded_ = false;
    // Inside countPages: pages and positions move, nothing is drawn.
    bool counting_ = false;
};

}  // namespace ui
