// The past-draw study over every Quina draw and the pair study over every Mega Sena draw, of the
// shipped files and of files of the history's real size (7,100 Quina and 3,100 Mega Sena draws):
// the scans alone and the windows that fill their lists with them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/RealSize.h"
#include "core/Common.h"
#include "core/Files.h"
#include "core/GameTable.h"
#include "dialogs/Form27.h"
#include "patterns/Form18.h"
#include "patterns/Form33.h"
#include "patterns/PairStudy.h"
#include "patterns/PastDrawStudy.h"
#include "ui/App.h"
#include "ui/HeadlessHost.h"

namespace {

constexpr int Shipped = 0;
constexpr int RealSize = 1;

// A copy of a shipped draw file, or one of the real size, opened under its number.
void openShipped(int number, const char* name, int size) {
    const std::filesystem::path folder =
        size == RealSize ? realsize::folder("zelvora-studies-bench-real")
                         : std::filesystem::temp_directory_path() / "zelvora-studies-bench";
    std::filesystem::create_directories(folder);
    if (size == Shipped)
        std::filesystem::copy_file(std::filesystem::path(ZELVORA_DATA_DIR) / name, folder / name,
                                   std::filesystem::copy_options::overwrite_existing);
    core::files().openRecord(number, (folder / name).string(), 9);
}

void BM_PastDrawStudyScanEveryQuinaDraw(benchmark::State& state) {
    openShipped(core::FileNo::QuinaDraws, "quina.dat", static_cast<int>(state.range(0)));
    size_t lines = 0;
    for (auto _ : state) {
        patterns::PastDrawStudyResult r = patterns::studyPastDraws(core::Quina, 0, 9999);
        lines += r.lines[0].size() + r.statistics.size();
    }
    state.counters["draws"] =
        static_cast<double>(core::files().record(core::FileNo::QuinaDraws).count());
    benchmark::DoNotOptimize(lines);
}
BENCHMARK(BM_PastDrawStudyScanEveryQuinaDraw)
    ->Arg(Shipped)
    ->Arg(RealSize)
    ->Unit(benchmark::kMillisecond);

// "&Estudar" on the window: the scan and the nineteen boxes and the statistics list filled.
void BM_PastDrawStudyWindowEveryQuinaDraw(benchmark::State& state) {
    openShipped(core::FileNo::QuinaDraws, "quina.dat", static_cast<int>(state.range(0)));
    ui::HeadlessHost host;
    core::common().CurrentGame = core::Quina;
    patterns::Form18& f = ui::app().form<patterns::Form18>();
    f.show();
    for (auto _ : state) {
        f.Text1[0].setText("0");
        f.Text1[1].setText("9999");
        f.Command2.click();
    }
    benchmark::DoNotOptimize(f.List1.listCount());
}
BENCHMARK(BM_PastDrawStudyWindowEveryQuinaDraw)
    ->Arg(Shipped)
    ->Arg(RealSize)
    ->Unit(benchmark::kMillisecond);

void BM_PairCountEveryMegaDraw(benchmark::State& state) {
    openShipped(core::FileNo::MegaDraws, "msena.dat", static_cast<int>(state.range(0)));
    size_t lines = 0;
    for (auto _ : state)
        lines += patterns::pairLines(patterns::countPairs(core::MegaSena), 1).size();
    benchmark::DoNotOptimize(lines);
    state.counters["draws"] =
        static_cast<double>(core::files().record(core::FileNo::MegaDraws).count());
}
BENCHMARK(BM_PairCountEveryMegaDraw)->Arg(Shipped)->Arg(RealSize)->Unit(benchmark::kMillisecond);

// "&Gerar" on the window, answered "&Sim": the count and both sorted lists filled.
void BM_PairStudyWindowEveryMegaDraw(benchmark::State& state) {
    openShipped(core::FileNo::MegaDraws, "msena.dat", static_cast<int>(state.range(0)));
    ui::HeadlessHost host;
    host.alwaysWhenShown<dialogs::Form27>([](dialogs::Form27& w) { w.Command1.click(); });
    patterns::Form33& f = ui::app().form<patterns::Form33>();
    f.show();
    f.Option1[0].setValue(true);
    for (auto _ : state) f.Command5.click();
    benchmark::DoNotOptimize(f.List1.listCount());
    state.counters["draws"] =
        static_cast<double>(core::files().record(core::FileNo::MegaDraws).count());
}
BENCHMARK(BM_PairStudyWindowEveryMegaDraw)
    ->Arg(Shipped)
    ->Arg(RealSize)
    ->Unit(benchmark::kMillisecond);

}  // namespace
