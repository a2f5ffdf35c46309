// The printer of the desktop: every document is one print job on the system's default
// printer (where none is chosen, on the machine's only print queue) or, where there is no
// printer to take it, a PDF file in the current folder named after the date and time. How
// each document ended (sent, written to which file, or failed) is told to whoever listens.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/Printer.h"

class QPrinter;

namespace desktop {

class DesktopPrinter : public ui::Printer {
public:
    enum class Target { DefaultPrinter, PdfFile };

    // With Target::DefaultPrinter the job goes to the default printer, else to the only
    // print queue, and to a PDF file where there is no queue or several without a default;
    // Target::PdfFile always writes the file. The environment variable
    // ZELVORA_PRINT_TO_PDF=1 forces PDF files as well.
    explicit DesktopPrinter(Target target = Target::DefaultPrinter, std::string folder = ".");
    ~DesktopPrinter() override;

    void setFolder(std::string folder) { folder_ = std::move(folder); }

    // How a document ended. A document counts as printed only when the printer took it,
    // and as written only when its PDF file exists, whole, once it is closed.
    struct Outcome {
        // Aborted: stopped before its end; the printer's job was aborted, or the file removed.
        enum class Kind { Printed, FileWritten, PrintFailed, FileFailed, Aborted };
        Kind kind;
        std::string file;     // the PDF's path (file kinds)
        std::string printer;  // the printer's name (print kinds)
        // A file kind because the machine has several print queues and none of them is
        // chosen as the default (else: it has none, or files were asked for).
        bool noDefaultPrinter = false;
    };
    // Runs once at the end of every document.
    std::function<void(const Outcome&)> onDocumentEnded;
    // The file of the last document written as a PDF ("" when none, or when the last
    // document's file could not be written).
    const std::string& lastFile() const { return lastFile_; }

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
    QFont currentFont() const;
    // The current font and its metrics on the measuring device, made again only when the font
    // or the device changed: a long print measures and draws a million lines in a few fonts.
    struct Metrics {
        std::string name;
        double size = 0;
        bool bold = false;
        const QPaintDevice* device = nullptr;
        QFont font;
        std::optional<QFontMetricsF> fm;
    };
    const Metrics& metrics() const;
    QPaintDevice& measureDevice() const;
    double toDevice(double twips) const;
    std::string newFileName() const;

    Target target_;
    std::string folder_;
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    mutable QImage measure_;
    mutable Metrics metrics_;
    // The font the painter was last given (its metrics' device and font), to set it only anew.
    const QPaintDevice* painterDevice_ = nullptr;
    QFont painterFont_;
    std::string file_;
    std::string printerName_;
    bool noDefaultPrinter_ = false;
    // A printer's job: the file its pages are spooled to, the paper size and sides it asks for.
    std::string spool_;
    std::string media_;
    std::string sides_ = "one-sided";
    bool opened_ = false;  // the painter took the document at its start
    std::string lastFile_;
};

}  // namespace desktop
