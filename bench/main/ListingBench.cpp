// The main window's listing of a Quina draw file (the scan, the three lists and the range boxes),
// and the printed listing of the same draws to the recording printer: at the history's real size
// (7,100 draws) and with every draw number the range boxes can name (9,999).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>

#include "core/Common.h"
#include "core/Files.h"
#include "core/Records.h"
#include "dialogs/Form27.h"
#include "main/Form1.h"
#include "ui/App.h"
#include "ui/HeadlessHost.h"

namespace {

constexpr int RealSize = 7100;   // the Quina history today
constexpr int DrawCount = 9999;  // every draw number the range boxes can name

// A folder holding a Quina draw file of count draws from a fixed seed.
std::string benchFolder(int count) {
    const std::string folder = [count] {
        auto path = std::filesystem::temp_directory_path() /
                    ("zelvora-main-bench-" + std::to_string(count));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        std::mt19937 random(20261221);
        std::uniform_int_distribution<int> number(1, 80);
        std::ofstream out(path / "quina.dat", std::ios::binary);
        for (int d = 1; d <= count; ++d) {
            std::set<int> numbers;
            while (numbers.size() < 5) numbers.insert(number(random));
            core::DrawRecord r;
            r.DrawNumber = static_cast<int16_t>(d);
            int k = 0;
            for (int n : numbers) r.Numbers[k++] = static_cast<uint8_t>(n);
            for (uint8_t b : r.encode()) out.put(static_cast<char>(b));
        }
        return path.string();
    }();
    return folder;
}

void BM_ListQuinaDraws(benchmark::State& state) {
    core::resetCommon();
    ui::HeadlessHost host;
    host.setFilesFolder(benchFolder(static_cast<int>(state.range(0))));
    mainwin::Form1& f = ui::app().form<mainwin::Form1>();
    for (auto _ : state) {
        f.Command1[2].click();
        benchmark::DoNotOptimize(f.List1.listCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    core::files().closeAll();
}
BENCHMARK(BM_ListQuinaDraws)->Arg(RealSize)->Arg(DrawCount)->Unit(benchmark::kMillisecond);

void BM_PrintQuinaListing(benchmark::State& state) {
    core::resetCommon();
    ui::HeadlessHost host;
    host.setFilesFolder(benchFolder(static_cast<int>(state.range(0))));
    mainwin::Form1& f = ui::app().form<mainwin::Form1>();
    f.Command1[2].click();
    for (auto _ : state) {
        host.whenShown<dialogs::Form27>([](dialogs::Form27& box) { box.Command1.click(); });
        f.Command3[1].click();
        state.PauseTiming();
        host.recordingPrinter().clear();
        state.ResumeTiming();
    }
    core::files().closeAll();
}
BENCHMARK(BM_PrintQuinaListing)->Arg(RealSize)->Arg(DrawCount)->Unit(benchmark::kMillisecond);

}  // namespace
