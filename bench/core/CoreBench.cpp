// Speed of the file paths every listing runs: a scan of a draw file, reading a detail file line by
// line, and the code page conversion of its text; at the history's real size (3,100 Mega Sena and
// 7,100 Quina draws) and far beyond it. These plain loops are the yardsticks of the windows that
// scan a whole history.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "bench/RealSize.h"
#include "core/Draws.h"
#include "core/FileCheck.h"
#include "core/Files.h"
#include "core/RecordFile.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "core/TextWriter.h"

namespace {

std::string scratch(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / "zelvora_core_bench";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// A Mega Sena draw file of `count` records.
std::string drawFile(long count) {
    const std::string path = scratch("msena" + std::to_string(count) + ".dat");
    std::filesystem::remove(path);
    core::RecordFile f(core::realFileSystem(), path, 9);
    f.open();
    std::vector<core::DrawRecord> draws(static_cast<size_t>(count));
    for (long i = 1; i <= count; ++i) {
        core::DrawRecord& d = draws[static_cast<size_t>(i - 1)];
        d.DrawNumber = static_cast<int16_t>(i);
        for (int k = 0; k < 6; ++k)
            d.Numbers[static_cast<size_t>(k)] = static_cast<uint8_t>(1 + (i * 7 + k * 11) % 60);
    }
    f.appendRecords(draws);
    return path;
}

void BM_ScanDrawFile(benchmark::State& state) {
    const std::string path = drawFile(state.range(0));
    core::RecordFile f(core::realFileSystem(), path, 9);
    f.open();
    for (auto _ : state) {
        long sum = 0;
        core::forEachValidDraw(f, 1, [&](long, const core::DrawRecord& d) { sum += d.Numbers[0]; });
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ScanDrawFile)->Arg(3100)->Arg(7100)->Arg(30000);

void BM_ReadDetailLines(benchmark::State& state) {
    const std::string path = scratch("megasena.dat");
    const int count = static_cast<int>(state.range(0));
    {
        core::AtomicTextWriter w(core::realFileSystem(), path);
        for (int i = 1; i <= count; ++i) {
            w.writeLine(std::to_string(i) +
                        ";12/03/1998;São Paulo;1.234.567,89;Prêmio acumulado;"
                        "05;12;23;34;45;56;0;0;0;0;0;0;0");
        }
        w.commit();
    }
    core::TextFile f(core::realFileSystem(), path);
    f.open();
    for (auto _ : state) {
        f.rewind();
        std::string line;
        long n = 0;
        while (f.readLine(line)) ++n;
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ReadDetailLines)->Arg(3100)->Arg(7100);

void BM_Cp1252RoundTrip(benchmark::State& state) {
    std::string text;
    while (text.size() < 1'000'000) text += "Freqüência e atraso das dezenas: ção ã é ";
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::fromCp1252(core::toCp1252(text)));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Cp1252RoundTrip);

// The start-up check of the record files at their real size (3,100 Mega Sena and 7,100 Quina
// draws, a group of 30,000 saved bets), none damaged: every record of each is read and tested,
// as every start does before the main window opens.
void BM_CheckDataFiles(benchmark::State& state) {
    const std::filesystem::path dir = scratch("check");
    std::filesystem::create_directories(dir);
    realsize::writeDraws(dir / "msena.dat", realsize::MegaDraws, 6, 60, 20260101);
    realsize::writeDraws(dir / "quina.dat", realsize::QuinaDraws, 5, 80, 20260102);
    {
        std::ofstream out(dir / "jogos.dat", std::ios::binary | std::ios::trunc);
        const auto put = [&](const core::SavedGameRecord& r) {
            for (uint8_t b : r.encode()) out.put(static_cast<char>(b));
        };
        put({"Semana", "", 0});
        for (const auto& bet : realsize::numberSets(realsize::SavedBets, 6, 60, 20260103))
            put({"Semana", realsize::numbersText(bet), 1});
    }
    core::Files files;
    files.openDataFiles(dir.string());
    for (auto _ : state) {
        const std::vector<core::FileDamage> damaged = core::checkDataFiles(files);
        if (!damaged.empty()) state.SkipWithError("a sound folder was found damaged");
        benchmark::DoNotOptimize(damaged);
    }
}
BENCHMARK(BM_CheckDataFiles)->Unit(benchmark::kMillisecond);

}  // namespace
