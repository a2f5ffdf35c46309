// The check of a group of 30,000 Mega Sena bets against every draw of a Mega Sena file, the
// shipped one (2,100 draws) and one of the history's real size (3,100 draws): "&Conferir" of the
// check window (the comparison and its result list), the comparison alone, and as the yardstick
// the plain loop over the same bets and draws that counts the pairs reaching the tier without a
// branch, which the compiler vectorizes.
//
// Goals: the comparison within twice the plain loop; "&Conferir" with its list within 50 ms at
// the real size.
#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/RealSize.h"
#include "checking/Form26.h"
#include "checking/Form28.h"
#include "checking/GroupCheck.h"
#include "core/Common.h"
#include "core/Draws.h"
#include "core/Files.h"
#include "core/GameTable.h"
#include "core/Records.h"
#include "ui/App.h"
#include "ui/HeadlessHost.h"

namespace {

constexpr int Shipped = 0;
constexpr int RealSize = 1;

const std::vector<std::vector<int>>& bets() {
    static const auto all = realsize::numberSets(realsize::SavedBets, 6, 60, 20240601);
    return all;
}

// A folder with the draw files (shipped, or of the real size) and a "jogos.dat" of one group
// holding the bets, opened as the program's files.
void openFolder(int size) {
    std::filesystem::path folder = realsize::folder("zelvora-checking-bench");
    if (size == Shipped)
        std::filesystem::copy_file(std::filesystem::path(ZELVORA_DATA_DIR) / "msena.dat",
                                   folder / "msena.dat",
                                   std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(folder / "jogos.dat");
    core::files().openDataFiles(folder.string());
    core::RecordFile& saved = core::files().record(core::FileNo::SavedGames);
    std::vector<core::SavedGameRecord> group{{"Bolao", "", 0}};
    for (const std::vector<int>& bet : bets())
        group.push_back({"Bolao", realsize::numbersText(bet), 1});
    saved.appendRecords(group);
}

void drawCounter(benchmark::State& state) {
    state.counters["draws"] =
        static_cast<double>(core::files().record(core::FileNo::MegaDraws).count());
}

// "&Conferir" from the first draw with the tier "3": 30,000 bets against every draw, the result
// lines into the list (and the first screen of them read, as the list shows it).
void BM_GroupCheckWindow(benchmark::State& state) {
    ui::HeadlessHost host;
    openFolder(static_cast<int>(state.range(0)));
    checking::Form26& saved = ui::app().form<checking::Form26>();
    checking::Form28& check = ui::app().form<checking::Form28>();
    check.Combo1.setListIndex(0);
    for (auto _ : state) {
        check.Command2.click();
        for (int i = 0; i < check.List1.visibleRows(); ++i)
            benchmark::DoNotOptimize(check.List1.list(i).size());
    }
    state.counters["bets"] = saved.List2.listCount();
    state.counters["lines"] = check.List1.listCount();
    drawCounter(state);
    ui::app().reset();
    core::files().closeAll();
}
BENCHMARK(BM_GroupCheckWindow)->Arg(Shipped)->Arg(RealSize)->Unit(benchmark::kMillisecond);

// Opening the saved games window on the group: one scan of "jogos.dat" and 30,000 lines into the
// Mega Sena list.
void BM_SavedGamesWindowOpen(benchmark::State& state) {
    ui::HeadlessHost host;
    openFolder(RealSize);
    for (auto _ : state) {
        checking::Form26& saved = ui::app().form<checking::Form26>();
        benchmark::DoNotOptimize(saved.List2.listCount());
        saved.unload();
    }
    ui::app().reset();
    core::files().closeAll();
}
BENCHMARK(BM_SavedGamesWindowOpen)->Unit(benchmark::kMillisecond);

// The comparison with its counters and the list of pairs reaching the tier, without the list box.
void BM_GroupCheckCompare(benchmark::State& state) {
    openFolder(static_cast<int>(state.range(0)));
    std::vector<checking::NumberBits> bits;
    for (const std::vector<int>& bet : bets()) bits.push_back(checking::NumberBits::of(bet));
    const std::vector<checking::DrawBits> draws =
        checking::loadDraws(core::files().record(core::FileNo::MegaDraws), core::MegaSena, 0);
    size_t hits = 0;
    for (auto _ : state) {
        std::array<int64_t, 7> counters{};
        hits = checking::compareBets(draws, bits, 3, counters).size();
        benchmark::DoNotOptimize(counters);
    }
    state.counters["hits"] = static_cast<double>(hits);
    drawCounter(state);
    core::files().closeAll();
}
BENCHMARK(BM_GroupCheckCompare)->Arg(Shipped)->Arg(RealSize)->Unit(benchmark::kMillisecond);

// The yardstick: two 64-bit words a bet and a draw, and one count of the pairs whose intersection
// holds at least tier numbers, without a branch; no hit list, no lines. Built for the processor's
// vector popcount where it has one, as the comparison is.
using Words = std::array<uint64_t, 2>;

int64_t plainLoop(const std::vector<Words>& drawBits, const std::vector<Words>& betBits, int tier) {
    int64_t count = 0;
    for (const Words& d : drawBits)
        for (const Words& b : betBits)
            count += (std::popcount(b[0] & d[0]) + std::popcount(b[1] & d[1])) >= tier;
    return count;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target("avx512f,avx512vpopcntdq"))) int64_t plainLoopVector(
    const std::vector<Words>& drawBits, const std::vector<Words>& betBits, int tier) {
    int64_t count = 0;
    for (const Words& d : drawBits)
        for (const Words& b : betBits)
            count += (std::popcount(b[0] & d[0]) + std::popcount(b[1] & d[1])) >= tier;
    return count;
}

__attribute__((target("popcnt"))) int64_t plainLoopPopcnt(const std::vector<Words>& drawBits,
                                                          const std::vector<Words>& betBits,
                                                          int tier) {
    return plainLoop(drawBits, betBits, tier);
}
#endif

void BM_PlainBitSetLoop(benchmark::State& state) {
    openFolder(static_cast<int>(state.range(0)));
    std::vector<Words> betBits, drawBits;
    for (const std::vector<int>& bet : bets()) {
        Words w{};
        for (int n : bet) w[n >> 6] |= uint64_t{1} << (n & 63);
        betBits.push_back(w);
    }
    core::forEachValidDraw(core::files().record(core::FileNo::MegaDraws), core::MegaSena,
                           [&](long, const core::DrawRecord& d) {
                               Words w{};
                               for (int n : core::drawNumbers(d, core::MegaSena))
                                   w[n >> 6] |= uint64_t{1} << (n & 63);
                               drawBits.push_back(w);
                           });
    auto loop = &plainLoop;
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if (__builtin_cpu_supports("avx512vpopcntdq"))
        loop = &plainLoopVector;
    else if (__builtin_cpu_supports("popcnt"))
        loop = &plainLoopPopcnt;
#endif
    int64_t count = 0;
    for (auto _ : state) {
        count = loop(drawBits, betBits, 3);
        benchmark::DoNotOptimize(count);
    }
    state.counters["hits"] = static_cast<double>(count);
    drawCounter(state);
    core::files().closeAll();
}
BENCHMARK(BM_PlainBitSetLoop)->Arg(Shipped)->Arg(RealSize)->Unit(benchmark::kMillisecond);

}  // namespace
