// The save dialog's store of 30,000 bets into "jogos.dat" (one batch, all or none), into a file
// holding only the group's header and into one already holding 30,000 bets of the group; and
// one bet typed in the saved-games window, added to those files. On the disk of the temporary
// folder, pushes to the disk included.
//
// Goals: the batch within 250 ms at both sizes, so that a save of a whole wheel never looks
// stuck; one bet within 50 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/RealSize.h"
#include "checking/SavedGames.h"
#include "core/Files.h"
#include "core/Records.h"

namespace {

std::vector<core::SavedGameRecord> batch() {
    std::vector<core::SavedGameRecord> records;
    for (const std::vector<int>& bet : realsize::numberSets(realsize::SavedBets, 6, 60, 20240602))
        records.push_back({"Bolao", realsize::numbersText(bet), 1});
    return records;
}

// "jogos.dat" of the group's header and `bets` bets of it.
void writeSavedGames(const std::filesystem::path& file, long bets) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    auto put = [&](const core::SavedGameRecord& r) {
        for (uint8_t b : r.encode()) out.put(static_cast<char>(b));
    };
    put({"Bolao", "", 0});
    for (long i = 0; i < bets; ++i) put({"Bolao", "01 02 03 04 05 06", 1});
}

void BM_SaveBets(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "zelvora-save-bench";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::vector<core::SavedGameRecord> records = batch();
    for (auto _ : state) {
        state.PauseTiming();
        core::files().closeAll();
        writeSavedGames(folder / "jogos.dat", state.range(0));
        core::files().openDataFiles(folder.string());
        state.ResumeTiming();
        if (!checking::appendSavedGames(records)) state.SkipWithError("the save failed");
    }
    state.counters["bets"] = static_cast<double>(records.size());
    core::files().closeAll();
    fs::remove_all(folder);
}
BENCHMARK(BM_SaveBets)->Arg(0)->Arg(realsize::SavedBets)->Unit(benchmark::kMillisecond);

void BM_AddOneBet(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "zelvora-save-bench";
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (auto _ : state) {
        state.PauseTiming();
        core::files().closeAll();
        writeSavedGames(folder / "jogos.dat", state.range(0));
        core::files().openDataFiles(folder.string());
        state.ResumeTiming();
        if (!checking::appendSavedGame({"Bolao", "01 02 03 04 05 07", 1}))
            state.SkipWithError("the save failed");
    }
    core::files().closeAll();
    fs::remove_all(folder);
}
// A fixed count of runs: the setup of each, outside the timing, outweighs the one bet.
BENCHMARK(BM_AddOneBet)
    ->Arg(0)
    ->Arg(realsize::SavedBets)
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);

}  // namespace
