#include "desktop/DesktopPrinter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <dlfcn.h>

#include "desktop/Convert.h"

namespace desktop {
namespace {

constexpr int MeasureDpi = 1200;
// A4 less a quarter inch on every side, as an ink-jet printer's printable area.
constexpr double MarginMm = 6.35;

// The print queue a document goes to: the system's default printer; where none is chosen, the
// machine's only queue. None (the document becomes a PDF file) where the machine has no queue,
// or several and none of them the default.
struct PrinterChoice {
    QPrinterInfo printer;
    bool noDefaultPrinter = false;  // several queues, none the default
};

PrinterChoice choosePrinter() {
    PrinterChoice choice{QPrinterInfo::defaultPrinter(), false};
    if (!choice.printer.isNull()) return choice;
    const QList<QPrinterInfo> queues = QPrinterInfo::availablePrinters();
    if (queues.size() == 1)
        choice.printer = queues.front();
    else
        choice.noDefaultPrinter = queues.size() > 1;
    return choice;
}

// The print service's call that queues a file on a printer (libcups' cupsPrintFile), from the
// library the system's print support loads anyway; nullptr where there is none.
struct CupsOption {
    const char* name;
    const char* value;
};
using CupsPrintFile = int (*)(const char* printer, const char* file, const char* title,
                              int optionCount, const CupsOption* options);

CupsPrintFile cupsPrintFile() {
    static const CupsPrintFile call = []() -> CupsPrintFile {
        void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        return library ? reinterpret_cast<CupsPrintFile>(dlsym(library, "cupsPrintFile")) : nullptr;
    }();
    return call;
}

// A new empty file of the temporary folder for a job's pages; "" when none can be made.
std::string newSpoolFile() {
    QTemporaryFile file(QDir::temp().filePath(QStringLiteral("zelvora-XXXXXX.prn")));
    file.setAutoRemove(false);
    if (!file.open()) return {};
    return toStdString(file.fileName());
}

}  // namespace

DesktopPrinter::DesktopPrinter(Target target, std::string folder)
    : ui::Printer(11190, 16110), target_(target), folder_(std::move(folder)) {
    // The value 1 forces PDF output whatever target the caller chose.
    if (qEnvironmentVariableIntValue("ZELVORA_PRINT_TO_PDF") == 1) target_ = Target::PdfFile;
    measure_ = QImage(1, 1, QImage::Format_RGB32);
    // QImage takes its resolution in dots per metre: 1200 / 0.0254 rounds to 47244. The one-pixel
    // image is never drawn on; it lends its resolution to the font metrics.
    const int dpm = static_cast<int>(MeasureDpi / 0.0254 + 0.5);
    measure_.setDotsPerMeterX(dpm);
    measure_.setDotsPerMeterY(dpm);
}

DesktopPrinter::~DesktopPrinter() {
    // A painter must end before its device is destroyed, and a document may still be open here.
    if (painter_.isActive()) painter_.end();
}

QFont DesktopPrinter::currentFont() const {
    ui::Font f;
    f.name = fontName();
    f.size = fontSize();
    f.bold = fontBold();
    return toQFont(f);
}

QPaintDevice& DesktopPrinter::measureDevice() const {
    // While a document is open, text is measured on the printer itself so that widths match what
    // is drawn; otherwise the image stands in.
    if (printer_ && painter_.isActive()) return *printer_;
    return measure_;
}

double DesktopPrinter::toDevice(double twips) const {
    return twips * measureDevice().logicalDpiY() / 1440.0;
}

const DesktopPrinter::Metrics& DesktopPrinter::metrics() const {
    QPaintDevice& device = measureDevice();
    if (!metrics_.fm || metrics_.device != &device || metrics_.name != fontName() ||
        metrics_.size != fontSize() || metrics_.bold != fontBold()) {
        metrics_.name = fontName();
        metrics_.size = fontSize();
        metrics_.bold = fontBold();
        metrics_.device = &device;
        metrics_.font = currentFont();
        metrics_.fm.emplace(metrics_.font, &device);
    }
    return metrics_;
}

double DesktopPrinter::textWidth(std::string_view text) const {
    return metrics().fm->horizontalAdvance(toQString(text)) * 1440.0 /
           measureDevice().logicalDpiX();
}

double DesktopPrinter::textHeight() const {
    return metrics().fm->lineSpacing() * 1440.0 / measureDevice().logicalDpiY();
}

std::string DesktopPrinter::newFileName() const {
    const QString stamp = QDateTime::currentDateTime().toString("yyyy-MM-dd-HHmmss");
    QDir dir(QString::fromStdString(folder_));
    QString name = QStringLiteral("Zelvora-%1.pdf").arg(stamp);
    // A second document within the same second gets "-2" after the stamp, the next "-3", so an
    // existing file is not overwritten.
    for (int n = 2; dir.exists(name); ++n) name = QStringLiteral("Zelvora-%1-%2.pdf").arg(stamp).arg(n);
    return toStdString(dir.filePath(name));
}

void DesktopPrinter::startDocument() {
    file_.clear();
    spool_.clear();
    printerName_.clear();
    const PrinterChoice choice =
        target_ == Target::DefaultPrinter ? choosePrinter() : PrinterChoice{};
    noDefaultPrinter_ = choice.noDefaultPrinter;
    if (!choice.printer.isNull()) {
        printer_ = std::make_unique<QPrinter>(choice.printer, QPrinter::HighResolution);
        printerName_ = toStdString(choice.printer.printerName());
        // The pages go to a file of ours, queued on the printer once the document is whole:
        // a print stopped before its end then sends nothing (the print service's own spooling
        // queues whatever the painter ended).
        if (cupsPrintFile()) spool_ = newSpoolFile();
        if (!spool_.empty()) {
            printer_->setOutputFileName(QString::fromStdString(spool_));
            media_ = toStdString(printer_->pageLayout().pageSize().key());
            // The printer's own sides, as its settings give them (portrait pages: a two-sided
            // print turns on the long edge).
            switch (printer_->duplex()) {
                case QPrinter::DuplexNone: sides_ = "one-sided"; break;
                case QPrinter::DuplexShortSide: sides_ = "two-sided-short-edge"; break;
                case QPrinter::DuplexLongSide:
                case QPrinter::DuplexAuto: sides_ = "two-sided-long-edge"; break;
            }
        }
    } else {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                            QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                                            QPageLayout::Millimeter));
        file_ = newFileName();
        printer_->setOutputFileName(QString::fromStdString(file_));
    }
    printer_->setDocName(QStringLiteral("Zelvora"));
    // A file that cannot be created (or a printer that refuses the job) leaves the painter
    // inactive: the document draws nothing and ends as failed.
    opened_ = painter_.begin(printer_.get());
    // A new printer may stand where the last one was: nothing measured on that one holds.
    metrics_.fm.reset();
    painterDevice_ = nullptr;
    const QRectF area = printer_->pageLayout().paintRect(QPageLayout::Inch);
    setPageSize(area.width() * 1440.0, area.height() * 1440.0);
}

void DesktopPrinter::startPage(int page) {
    // begin() already provides the first page, so a new one is requested from page 2 on.
    if (page > 1 && printer_ && painter_.isActive() && !printer_->newPage()) opened_ = false;
}

void DesktopPrinter::drawText(double x, double y, std::string_view text) {
    if (!painter_.isActive()) return;
    const Metrics& m = metrics();
    if (painterDevice_ != m.device || painterFont_ != m.font) {
        painter_.setFont(m.font);
        painterDevice_ = m.device;
        painterFont_ = m.font;
    }
    painter_.setPen(Qt::black);
    painter_.drawText(QPointF(toDevice(x), toDevice(y) + m.fm->ascent()), toQString(text));
}

void DesktopPrinter::drawLine(double x1, double y1, double x2, double y2) {
    if (!painter_.isActive()) return;
    // The pen is 1/300 inch wide at any resolution, for example 4 pixels at 1200 dpi.
    painter_.setPen(QPen(Qt::black, printer_->resolution() / 300.0));
    painter_.drawLine(QPointF(toDevice(x1), toDevice(y1)), QPointF(toDevice(x2), toDevice(y2)));
}

void DesktopPrinter::drawBox(double x1, double y1, double x2, double y2, bool filled) {
    if (!painter_.isActive()) return;
    painter_.setPen(QPen(Qt::black, printer_->resolution() / 300.0));
    painter_.setBrush(filled ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
    painter_.drawRect(QRectF(QPointF(toDevice(x1), toDevice(y1)), QPointF(toDevice(x2), toDevice(y2))));
    painter_.setBrush(Qt::NoBrush);
}

void DesktopPrinter::finishDocument() {
    bool ok = opened_;
    if (painter_.isActive()) ok = painter_.end() && ok;
    if (printer_ && printer_->printerState() == QPrinter::Error) ok = false;
    printer_.reset();
    metrics_.fm.reset();
    opened_ = false;
    if (!spool_.empty()) {
        const CupsOption options[] = {{"media", media_.c_str()}, {"sides", sides_.c_str()}};
        ok = ok && cupsPrintFile()(printerName_.c_str(), spool_.c_str(), "Zelvora", 2, options) > 0;
        QFile::remove(QString::fromStdString(spool_));
        spool_.clear();
    }
    Outcome outcome{Outcome::Kind::Printed, file_, printerName_, noDefaultPrinter_};
    if (!file_.empty()) {
        const QFileInfo written(QString::fromStdString(file_));
        ok = ok && written.exists() && written.size() > 0;
        // A file left half-written is no report: it goes.
        if (!ok && written.exists()) QFile::remove(written.filePath());
        lastFile_ = ok ? file_ : std::string();
        outcome.kind = ok ? Outcome::Kind::FileWritten : Outcome::Kind::FileFailed;
    } else {
        outcome.kind = ok ? Outcome::Kind::Printed : Outcome::Kind::PrintFailed;
    }
    if (onDocumentEnded) onDocumentEnded(outcome);
}

void DesktopPrinter::abortDocument() {
    // Nothing of the document is printed: a printer's pages, spooled to a file of ours, are
    // never queued; a PDF is closed and removed. Without a spool file of ours the print
    // service's own is asked to abort.
    if (printer_ && file_.empty() && spool_.empty()) printer_->abort();
    if (painter_.isActive()) painter_.end();
    printer_.reset();
    metrics_.fm.reset();
    opened_ = false;
    if (!spool_.empty()) QFile::remove(QString::fromStdString(spool_));
    spool_.clear();
    if (!file_.empty()) QFile::remove(QString::fromStdString(file_));
    Outcome outcome{Outcome::Kind::Aborted, file_, printerName_};
    if (onDocumentEnded) onDocumentEnded(outcome);
}

}  // namespace desktop
