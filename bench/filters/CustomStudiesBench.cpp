// The custom studies: a study run over every Quina draw, of the shipped file and of one of the
// history's real size (7,100 draws), and the custom filter's patterns and removal on a Quina wheel
// list of 30,000 bets.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/RealSize.h"
#include "core/Common.h"
#include "core/Files.h"
#include "core/Format.h"
#include "filters/Form41.h"
#include "filters/Form43.h"
#include "tests/support/StandInBets.h"
#include "ui/App.h"
#include "ui/HeadlessHost.h"
#include "ui/ListBox.h"

namespace {

namespace fs = std::filesystem;

// A Quina wheel window as the filter sees it.
class Form36 : public ui::Form {
  public:
    Form36() : ui::Form("Form36") {}
    ui::ListBox List1{this, "List1"};
    testsupport::StandInBets bets{*this, List1, 5, [] { return betlist::Game::Quina; }};
};

constexpr int Shipped = 0;
constexpr int RealSize = 1;

// The shipped Quina draws (or a file of the real size) in a scratch folder, opened there, with
// one study.
struct ShippedFiles {
    ui::HeadlessHost host;
    fs::path folder = fs::temp_directory_path() / "zelvora-filters-bench";
    explicit ShippedFiles(int size = Shipped) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (size == RealSize)
            realsize::writeDraws(folder / "quina.dat", realsize::QuinaDraws, 5, 80, 20260102);
        else
            fs::copy_file(fs::path(ZELVORA_DATA_DIR) / "quina.dat", folder / "quina.dat");
        host.setFilesFolder(folder.string());
        core::files().openDataFiles(folder.string());
        // One Quina study of the eight rows of the slip, order not mattering.
        core::StudyRecord rows;
        rows.StudyName = "Linhas da Quina";
        rows.StudyGame = 2;
        for (int n = 1; n <= 80; ++n) rows.Divisions[(n - 1) / 10][(n - 1) % 10] = uint8_t(n);
        core::files().record(core::FileNo::Studies).appendRecord(rows);
        core::common().FilterGame = 2;
    }
    ~ShippedFiles() {
        ui::app().reset();
        core::files().closeAll();
        fs::remove_all(folder);
    }
};

// 30,000 five-number bets spread over the 80 numbers.
void fillBets(ui::ListBox& list) {
    list.clear();
    for (int i = 0; i < 30000; ++i) {
        std::string line = core::ZeroPad(std::to_string(i + 1), 5) + " -";
        for (int k = 0; k < 5; ++k)
            line += " " + core::ZeroPad(std::to_string((i * 7 + k * 13 + k * i) % 80 + 1), 2);
        list.addItem(line);
    }
}

filters::Form43& customFilter(const Form36& wheel, const std::string& study) {
    core::common().FilterCaller = 4;
    filters::Form43& f = ui::app().form<filters::Form43>(&wheel.bets);
    f.List1.setListIndex(f.List1.findItem(study));
    return f;
}

void BM_StudyRunOverQuinaDraws(benchmark::State& state) {
    ShippedFiles files(static_cast<int>(state.range(0)));
    filters::Form41& f = ui::app().form<filters::Form41>();
    f.List1.setListIndex(f.List1.findItem("Linhas da Quina"));
    for (auto _ : state) f.Command6.click();
    state.counters["draws"] = double(f.List2.listCount());
}
BENCHMARK(BM_StudyRunOverQuinaDraws)->Arg(Shipped)->Arg(RealSize)->Unit(benchmark::kMillisecond);

void BM_PatternsOf30000Bets(benchmark::State& state) {
    ShippedFiles files;
    Form36& wheel = ui::app().form<Form36>();
    fillBets(wheel.List1);
    filters::Form43& f = customFilter(wheel, "Linhas da Quina");
    for (auto _ : state) {
        f.List4.clear();
        f.ListGamePatterns();
    }
    state.counters["patterns"] = double(f.List4.listCount());
    state.SetItemsProcessed(state.iterations() * 30000);
}
BENCHMARK(BM_PatternsOf30000Bets)->Unit(benchmark::kMillisecond);

void BM_FilterOf30000Bets(benchmark::State& state) {
    ShippedFiles files;
    Form36& wheel = ui::app().form<Form36>();
    size_t left = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fillBets(wheel.List1);
        filters::Form43& f = customFilter(wheel, "Linhas da Quina");
        f.ListGamePatterns();
        for (int i = 0; i < f.List4.listCount(); i += 2) f.List4.setSelected(i, true);
        state.ResumeTiming();
        f.Command1.click();
        left = static_cast<size_t>(wheel.List1.listCount());
    }
    state.counters["left"] = double(left);
    state.SetItemsProcessed(state.iterations() * 30000);
}
BENCHMARK(BM_FilterOf30000Bets)->Unit(benchmark::kMillisecond);

}  // namespace
