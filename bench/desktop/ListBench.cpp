// The time to fill a list box with 30,000 bets and to empty it again, line by line as the
// generators do, with the list shown: in the desktop host each round ends when the view
// has caught up and drawn itself; in the headless host there is no view.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>
#include <string>
#include <vector>

#include "bench/desktop/Application.h"
#include "desktop/DesktopHost.h"
#include "desktop/FormWindow.h"
#include "ui/HeadlessHost.h"
#include "ui/Ui.h"

namespace {

constexpr int Lines = 30000;

class BetsForm : public ui::Form {
public:
    BetsForm() : ui::Form("BetsForm") {
        setBorder(ui::FormBorder::FixedDialog);
        move(0, 0, 7200, 5400);
        List1.move(120, 120, 4095, 4500);
        List1.setMultiSelect(ui::MultiSelect::Extended);
    }
    ui::ListBox List1{this, "List1"};
};

const std::vector<std::string>& bets() {
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> v;
        for (int i = 1; i <= Lines; ++i) {
            std::string n = std::to_string(i);
            v.push_back(std::string(5 - n.size(), '0') + n + " - 04 12 23 34 45 " + std::to_string(10 + i % 50));
        }
        return v;
    }();
    return lines;
}

using deskbench::application;

// Fills, lets the view catch up and draw, then removes every line from the last to the
// first (as a filter prunes a list) and lets the view catch up again.
void fillAndEmpty(ui::ListBox& list, QWidget* view) {
    for (const std::string& line : bets()) list.addItem(line);
    if (view) {
        QApplication::processEvents();
        view->repaint();
    }
    for (int i = list.listCount() - 1; i >= 0; --i) list.removeItem(i);
    if (view) {
        QApplication::processEvents();
        view->repaint();
    }
}

void BM_FillAndEmpty_Desktop(benchmark::State& state) {
    application();
    desktop::DesktopHost host(desktop::DesktopPrinter::Target::PdfFile);
    auto& form = ui::app().form<BetsForm>();
    form.show();
    QApplication::processEvents();
    QWidget* view = host.widgetFor(form.List1);
    for (auto _ : state) fillAndEmpty(form.List1, view);
    state.SetItemsProcessed(state.iterations() * Lines);
}
BENCHMARK(BM_FillAndEmpty_Desktop)->Unit(benchmark::kMillisecond);

void BM_FillAndEmpty_Headless(benchmark::State& state) {
    ui::HeadlessHost host;
    auto& form = ui::app().form<BetsForm>();
    form.show();
    for (auto _ : state) fillAndEmpty(form.List1, nullptr);
    state.SetItemsProcessed(state.iterations() * Lines);
}
BENCHMARK(BM_FillAndEmpty_Headless)->Unit(benchmark::kMillisecond);

// Filling alone, then clearing at once.
void BM_FillThenClear_Desktop(benchmark::State& state) {
    application();
    desktop::DesktopHost host(desktop::DesktopPrinter::Target::PdfFile);
    auto& form = ui::app().form<BetsForm>();
    form.show();
    QApplication::processEvents();
    QWidget* view = host.widgetFor(form.List1);
    for (auto _ : state) {
        for (const std::string& line : bets()) form.List1.addItem(line);
        QApplication::processEvents();
        view->repaint();
        form.List1.clear();
        QApplication::processEvents();
        view->repaint();
    }
    state.SetItemsProcessed(state.iterations() * Lines);
}
BENCHMARK(BM_FillThenClear_Desktop)->Unit(benchmark::kMillisecond);

void BM_FillThenClear_Headless(benchmark::State& state) {
    ui::HeadlessHost host;
    auto& form = ui::app().form<BetsForm>();
    form.show();
    for (auto _ : state) {
        for (const std::string& line : bets()) form.List1.addItem(line);
        form.List1.clear();
    }
    state.SetItemsProcessed(state.iterations() * Lines);
}
BENCHMARK(BM_FillThenClear_Headless)->Unit(benchmark::kMillisecond);

// The result list of the check of saved games at the real history size: 962,725 lines (30,000
// bets against 3,100 draws) that the list makes when it reads them, shown and drawn, then
// cleared, against the same on the headless host.
struct ResultLines : ui::LineSource {
    std::string line(int index) const override {
        return "0001 - 04 12 23 34 45 56  ( 03 ponto(s) no Conc. " + std::to_string(index % 10000) +
               " )";
    }
};
constexpr int ResultCount = 962725;

void BM_LinesMadeWhenRead_Desktop(benchmark::State& state) {
    application();
    desktop::DesktopHost host(desktop::DesktopPrinter::Target::PdfFile);
    auto& form = ui::app().form<BetsForm>();
    form.show();
    QApplication::processEvents();
    QWidget* view = host.widgetFor(form.List1);
    auto source = std::make_shared<ResultLines>();
    for (auto _ : state) {
        form.List1.addLines(source, ResultCount);
        QApplication::processEvents();
        view->repaint();
        form.List1.clear();
        QApplication::processEvents();
        view->repaint();
    }
    state.counters["lines"] = ResultCount;
}
BENCHMARK(BM_LinesMadeWhenRead_Desktop)->Unit(benchmark::kMillisecond);

void BM_LinesMadeWhenRead_Headless(benchmark::State& state) {
    ui::HeadlessHost host;
    auto& form = ui::app().form<BetsForm>();
    form.show();
    auto source = std::make_shared<ResultLines>();
    for (auto _ : state) {
        form.List1.addLines(source, ResultCount);
        for (int i = 0; i < form.List1.visibleRows(); ++i)
            benchmark::DoNotOptimize(form.List1.list(i).size());
        form.List1.clear();
    }
    state.counters["lines"] = ResultCount;
}
BENCHMARK(BM_LinesMadeWhenRead_Headless)->Unit(benchmark::kMillisecond);

}  // namespace
