// The largest lists of the Quina #1 wheel window on the headless host: "&Gerar  Cartões" for
// the quadra pair wheel of 62 picks (31465 lines) and for every five of 22 picks (26334 lines),
// and "Inverter Seleção", whose 80 box changes each rebuild the status line.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/Common.h"
#include "core/Files.h"
#include "generators/Form36.h"
#include "ui/App.h"
#include "ui/HeadlessHost.h"

namespace {

struct OpenWindow {
    OpenWindow() {
        core::resetCommon();
        folder = std::filesystem::temp_directory_path() / "zelvora-wheelwindows-bench";
        std::filesystem::create_directories(folder);
        host.setFilesFolder(folder.string());
        core::files().openDataFiles(folder.string());
        window = &ui::app().form<generators::Form36>();
        window->show();
    }
    ~OpenWindow() { core::files().closeAll(); }
    void pick(int guarantee, int picks) {
        window->Option1[guarantee].userClick();
        for (int n = 1; n <= picks; ++n) window->Check1[n - 1].userClick();
    }
    ui::HeadlessHost host;
    std::filesystem::path folder;
    generators::Form36* window = nullptr;
};

void BM_QuadraPairWheelOf62(benchmark::State& state) {
    OpenWindow w;
    w.pick(2, 62);
    for (auto _ : state) w.window->Command4.userClick();
    state.counters["lines"] = w.window->List1.listCount();
}
BENCHMARK(BM_QuadraPairWheelOf62)->Unit(benchmark::kMillisecond);

void BM_EveryFiveOf22(benchmark::State& state) {
    OpenWindow w;
    w.pick(3, 22);
    for (auto _ : state) w.window->Command4.userClick();
    state.counters["lines"] = w.window->List1.listCount();
}
BENCHMARK(BM_EveryFiveOf22)->Unit(benchmark::kMillisecond);

void BM_InvertEightyBoxes(benchmark::State& state) {
    OpenWindow w;
    w.pick(1, 0);
    for (auto _ : state) w.window->Command2.userClick();
}
BENCHMARK(BM_InvertEightyBoxes)->Unit(benchmark::kMicrosecond);

}  // namespace
