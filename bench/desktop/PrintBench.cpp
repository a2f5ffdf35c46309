// The long print at the real size: "&Imprimir" of the check of saved games after "&Conferir" of
// 30,000 Mega Sena bets against 3,100 draws from the first, tier 3 (962,710 result lines, some
// 15,000 pages), written as a PDF by the desktop printer on the offscreen platform, with its
// page count, its progress window and the lines made page by page; against, as the yardstick,
// the same lines drawn on a PDF of the same pages by a painter alone (lines made beforehand,
// no count, no window, no events).
//
// Each case gives the time per page and the process's peak resident memory before and after
// the print (the check itself holds its result compactly; the print should add little to it).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/RealSize.h"
#include "bench/desktop/Application.h"
#include "checking/Form26.h"
#include "checking/Form28.h"
#include "core/Files.h"
#include "core/Records.h"
#include "desktop/Convert.h"
#include "desktop/DesktopHost.h"
#include "dialogs/Form27.h"
#include "ui/App.h"

namespace {

using deskbench::application;

double milliseconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
        .count();
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The real-size folder with a "jogos.dat" of one group of 30,000 Mega Sena bets, opened.
std::filesystem::path openFolder() {
    const std::filesystem::path folder = realsize::folder("zelvora-print-bench");
    std::filesystem::remove(folder / "jogos.dat");
    core::files().openDataFiles(folder.string());
    core::RecordFile& saved = core::files().record(core::FileNo::SavedGames);
    saved.appendRecord(core::SavedGameRecord{"Bolao", "", 0});
    for (const std::vector<int>& bet : realsize::numberSets(realsize::SavedBets, 6, 60, 20240601))
        saved.appendRecord(core::SavedGameRecord{"Bolao", realsize::numbersText(bet), 1});
    return folder;
}

// "&Conferir" from the first draw with the tier "3" on the host in use.
checking::Form28& checkedWindow() {
    ui::app().form<checking::Form26>();
    checking::Form28& check = ui::app().form<checking::Form28>();
    check.Combo1.setListIndex(0);
    check.Command2.click();
    return check;
}

void BM_CheckPrintoutToPdf(benchmark::State& state) {
    application();
    const std::filesystem::path folder = openFolder();
    const QDir out(QString::fromStdString((folder / "out").string()));
    std::filesystem::create_directories(folder / "out");
    desktop::DesktopHost host(desktop::DesktopPrinter::Target::PdfFile);
    desktop::DesktopPrinter& printer = host.desktopPrinter();
    printer.setFolder(out.path().toStdString());
    int pages = 0;
    printer.onDocumentEnded = [&](const desktop::DesktopPrinter::Outcome&) {
        pages = printer.page();
    };
    checking::Form28& check = checkedWindow();
    // The question is answered "&Sim" as soon as it is up.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = ui::app().loaded<dialogs::Form27>(); box && box->isVisible())
            box->Command1.click();
    });
    answer.start(0);
    const double before = peakMegabytes();
    double bytes = 0, elapsed = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        check.Command3.click();
        elapsed += milliseconds(start);
        state.PauseTiming();
        for (const QFileInfo& file : out.entryInfoList({"*.pdf"})) {
            bytes = static_cast<double>(file.size());
            QFile::remove(file.filePath());
        }
        state.ResumeTiming();
    }
    answer.stop();
    state.counters["lines"] = check.List1.listCount();
    state.counters["pages"] = pages;
    state.counters["pdf_MB"] = bytes / 1e6;
    state.counters["ms_per_page"] = pages > 0 ? elapsed / state.iterations() / pages : 0;
    state.counters["peak_MB_before_print"] = before;
    state.counters["peak_MB_after_print"] = peakMegabytes();
    ui::app().reset();
    core::files().closeAll();
}
BENCHMARK(BM_CheckPrintoutToPdf)->Iterations(1)->Unit(benchmark::kMillisecond);

// The yardstick: the printout's lines (each result line after 5 blanks), made beforehand, drawn
// in Times New Roman 10 a line below the other on a PDF of the same page size, a new page where
// the next line would pass the bottom.
void BM_SameLinesDrawnAlone(benchmark::State& state) {
    application();
    const std::filesystem::path folder = openFolder();
    std::vector<QString> lines;
    {
        desktop::DesktopHost host(desktop::DesktopPrinter::Target::PdfFile);
        checking::Form28& check = checkedWindow();
        lines.reserve(static_cast<size_t>(check.List1.listCount()) + 12);
        for (int i = 0; i < 10; ++i) lines.push_back(QStringLiteral("     "));
        for (int i = 0; i + 1 < check.List1.listCount(); ++i)
            lines.push_back(QString::fromStdString("     " + check.List1.readLine(i)));
        ui::app().reset();
    }
    core::files().closeAll();
    const QString file = QString::fromStdString((folder / "alone.pdf").string());
    int pages = 0;
    double elapsed = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter));
        pdf.setOutputFileName(file);
        QPainter painter(&pdf);
        ui::Font font;
        font.name = "Times New Roman";
        font.size = 10;
        const QFont qfont = desktop::toQFont(font);
        painter.setFont(qfont);
        painter.setPen(Qt::black);
        const QFontMetricsF fm(qfont, &pdf);
        const double bottom = pdf.pageLayout().paintRectPixels(pdf.resolution()).height();
        double y = 0;
        pages = 1;
        for (const QString& line : lines) {
            if (y > 0 && y + fm.lineSpacing() > bottom) {
                pdf.newPage();
                ++pages;
                y = 0;
            }
            painter.drawText(QPointF(0, y + fm.ascent()), line);
            y += fm.lineSpacing();
        }
        painter.end();
        elapsed += milliseconds(start);
        state.PauseTiming();
        QFile::remove(file);
        state.ResumeTiming();
    }
    state.counters["lines"] = static_cast<double>(lines.size());
    state.counters["pages"] = pages;
    state.counters["ms_per_page"] = pages > 0 ? elapsed / state.iterations() / pages : 0;
}
BENCHMARK(BM_SameLinesDrawnAlone)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
