// The check of a group of 30,000 Mega Sena bets (and of ten times as many) against every draw of a
// Mega Sena file, the shipped one (2,100 draws) and one of the history's real size (3,100 draws):
// "&Conferir" of the check window (the comparison and its result list), the comparison alone, and
// as the yardstick the plain loop over the same bets and draws, one 64-bit word a bet and a draw
// (the Mega Sena numbers all fit in one), that counts the pairs reaching the tier without a
// branch, which the compiler vectorizes.
//
// Goals at the real size: the comparison within 1.5 times the plain loop, "&Conferir" with its
// list within 2.5 times it, and ten times the bets ten times the time.
#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <span>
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
constexpr int TenTimes = 10 * realsize::SavedBets;

// The first count bets of one fixed list of ten times the real size.
std::span<const std::vector<int>> bets(int count = realsize::SavedBets) {
    static const auto all = realsize::numberSets(TenTimes, 6, 60, 20240601);
    return std::span(all).first(static_cast<size_t>(count));
}

// A folder with the draw files (shipped, or of the real size) and a "jogos.dat" of one group
// holding the first betCount bets, opened as the program's files.
void openFolder(int size, int betCount = realsize::SavedBets) {
    std::filesystem::path folder = realsize::folder("zelvora-checking-bench");
    if (size == Shipped)
        std::filesystem::copy_file(std::filesystem::path(ZELVORA_DATA_DIR) / "msena.dat",
                                   folder / "msena.dat",
                                   std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(folder / "jogos.dat");
    core::files().openDataFiles(folder.string());
    std::vector<core::SavedGameRecord> records{{"Bolao", "", 0}};
    for (const std::vector<int>& bet : bets(betCount))
        records.push_back({"Bolao", realsize::numbersText(bet), 1});
    core::files().record(core::FileNo::SavedGames).appendRecords(records);
}

void drawCounter(benchmark::State& state) {
    state.counters["draws"] =
        static_cast<double>(core::files().record(core::FileNo::MegaDraws).count());
}

// "&Conferir" from the first draw with the tier "3": 30,000 bets (or 300,000) against every draw,
// the result lines into the list (and the first screen of them read, as the list shows it).
void BM_GroupCheckWindow(benchmark::State& state) {
    ui::HeadlessHost host;
    openFolder(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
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
BENCHMARK(BM_GroupCheckWindow)
    ->Args({Shipped, realsize::SavedBets})
    ->Args({RealSize, realsize::SavedBets})
    ->Args({RealSize, TenTimes})
    ->Unit(benchmark::kMillisecond);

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
    const int betCount = static_cast<int>(state.range(1));
    openFolder(static_cast<int>(state.range(0)), betCount);
    std::vector<checking::NumberBits> bits;
    for (const std::vector<int>& bet : bets(betCount))
        bits.push_back(checking::NumberBits::of(bet));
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
BENCHMARK(BM_GroupCheckCompare)
    ->Args({Shipped, realsize::SavedBets})
    ->Args({RealSize, realsize::SavedBets})
    ->Args({RealSize, TenTimes})
    ->Unit(benchmark::kMillisecond);

// The yardstick: one 64-bit word a bet and a draw, and one count of the pairs whose intersection
// holds at least tier numbers, without a branch; no hit list, no lines. Built for the processor's
// vector popcount where it has one, as the comparison is.
int64_t plainLoop(const std::vector<uint64_t>& drawBits, const std::vector<uint64_t>& betBits,
                  int tier) {
    int64_t count = 0;
    for (const uint64_t d : drawBits)
        for (const uint64_t b : betBits) count += std::popcount(b & d) >= tier;
    return count;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target("avx512f,avx512vpopcntdq"))) int64_t plainLoopVector(
    const std::vector<uint64_t>& drawBits, const std::vector<uint64_t>& betBits, int tier) {
    int64_t count = 0;
    for (const uint64_t d : drawBits)
        for (const uint64_t b : betBits) count += std::popcount(b & d) >= tier;
    return count;
}

__attribute__((target("popcnt"))) int64_t plainLoopPopcnt(const std::vector<uint64_t>& drawBits,
                                                          const std::vector<uint64_t>& betBits,
                                                          int tier) {
    return plainLoop(drawBits, betBits, tier);
}
#endif

// The numbers as one word, number n at bit n.
uint64_t wordOf(std::span<const int> numbers) {
    uint64_t w = 0;
    for (int n : numbers) w |= uint64_t{1} << n;
    return w;
}

void BM_PlainBitSetLoop(benchmark::State& state) {
    const int betCount = static_cast<int>(state.range(1));
    openFolder(static_cast<int>(state.range(0)), betCount);
    std::vector<uint64_t> betBits, drawBits;
    for (const std::vector<int>& bet : bets(betCount)) betBits.push_back(wordOf(bet));
    core::forEachValidDraw(core::files().record(core::FileNo::MegaDraws), core::MegaSena,
                           [&](long, const core::DrawRecord& d) {
                               drawBits.push_back(wordOf(core::drawNumbers(d, core::MegaSena)));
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
BENCHMARK(BM_PlainBitSetLoop)
    ->Args({Shipped, realsize::SavedBets})
    ->Args({RealSize, realsize::SavedBets})
    ->Args({RealSize, TenTimes})
    ->Unit(benchmark::kMillisecond);

}  // namespace
