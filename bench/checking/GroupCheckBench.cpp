// The check of a group of 30,000 Mega Sena bets against every draw of the shipped Mega Sena file:
// "&Conferir" of the check window (the comparison and its result list), the comparison alone, and
// a plain bit-set loop over the same bets and draws that only counts the hits, as the yardstick.
//
// Goal: the window's check returns within a second.
#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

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

constexpr int BetCount = 30000;

// 30,000 bets of six distinct numbers 1 to 60, the same every run.
std::vector<std::vector<int>> bets() {
    std::mt19937 random(20240601);
    std::vector<std::vector<int>> all;
    for (int b = 0; b < BetCount; ++b) {
        std::array<int, 60> numbers;
        for (int i = 0; i < 60; ++i) numbers[i] = i + 1;
        std::vector<int> bet;
        for (int k = 0; k < 6; ++k) {
            std::uniform_int_distribution<int> pick(k, 59);
            std::swap(numbers[k], numbers[pick(random)]);
            bet.push_back(numbers[k]);
        }
        std::sort(bet.begin(), bet.end());
        all.push_back(bet);
    }
    return all;
}

std::string numbersText(const std::vector<int>& bet) {
    std::string text;
    for (int n : bet)
        text += (text.empty() ? "" : " ") + std::string(n < 10 ? "0" : "") + std::to_string(n);
    return text;
}

// A folder with the shipped draw files and a "jogos.dat" of one group holding the bets, opened as
// the program's files.
void openFolder() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "zelvora-checking-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const char* name : {"msena.dat", "ssena.dat", "quina.dat", "trinca.dat"})
        std::filesystem::copy_file(std::filesystem::path(ZELVORA_DATA_DIR) / name, folder / name);
    core::files().openDataFiles(folder.string());
    core::RecordFile& saved = core::files().record(core::FileNo::SavedGames);
    saved.appendRecord(core::SavedGameRecord{"Bolao", "", 0});
    for (const std::vector<int>& bet : bets())
        saved.appendRecord(core::SavedGameRecord{"Bolao", numbersText(bet), 1});
}

// "&Conferir" from the first draw with the tier "3": 30,000 bets against every draw, the result
// lines into the list.
void BM_GroupCheckWindow(benchmark::State& state) {
    ui::HeadlessHost host;
    openFolder();
    checking::Form26& saved = ui::app().form<checking::Form26>();
    checking::Form28& check = ui::app().form<checking::Form28>();
    check.Combo1.setListIndex(0);
    for (auto _ : state) check.Command2.click();
    state.counters["bets"] = saved.List2.listCount();
    state.counters["draws"] =
        static_cast<double>(core::files().record(core::FileNo::MegaDraws).count());
    state.counters["lines"] = check.List1.listCount();
}
BENCHMARK(BM_GroupCheckWindow)->Unit(benchmark::kMillisecond);

// Opening the saved games window on the group: one scan of "jogos.dat" and 30,000 lines into the
// Mega Sena list.
void BM_SavedGamesWindowOpen(benchmark::State& state) {
    ui::HeadlessHost host;
    openFolder();
    for (auto _ : state) {
        checking::Form26& saved = ui::app().form<checking::Form26>();
        benchmark::DoNotOptimize(saved.List2.listCount());
        saved.unload();
    }
}
BENCHMARK(BM_SavedGamesWindowOpen)->Unit(benchmark::kMillisecond);

// The comparison with its counters and hit callback, without the list.
void BM_GroupCheckCompare(benchmark::State& state) {
    ui::HeadlessHost host;
    openFolder();
    std::vector<checking::NumberBits> bits;
    for (const std::vector<int>& bet : bets()) bits.push_back(checking::NumberBits::of(bet));
    const std::vector<checking::DrawBits> draws =
        checking::loadDraws(core::files().record(core::FileNo::MegaDraws), core::MegaSena, 0);
    for (auto _ : state) {
        std::array<int64_t, 7> counters{};
        int64_t hits = 0;
        checking::compareBets(draws, bits, 3, counters, [&](int, int, size_t) { ++hits; });
        benchmark::DoNotOptimize(hits);
        benchmark::DoNotOptimize(counters);
    }
}
BENCHMARK(BM_GroupCheckCompare)->Unit(benchmark::kMillisecond);

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("popcnt", "default")))
#endif
void plainLoop(const std::vector<std::array<uint64_t, 2>>& drawBits,
               const std::vector<std::array<uint64_t, 2>>& betBits, std::array<int64_t, 7>& counters) {
    for (const auto& d : drawBits)
        for (const auto& b : betBits)
            ++counters[__builtin_popcountll(b[0] & d[0]) + __builtin_popcountll(b[1] & d[1])];
}

// The yardstick: two 64-bit words a bet and a draw, popcount of the intersection, one counter a
// number of hits; no tiers, no lines, no callbacks.
void BM_PlainBitSetLoop(benchmark::State& state) {
    ui::HeadlessHost host;
    openFolder();
    std::vector<std::array<uint64_t, 2>> betBits, drawBits;
    for (const std::vector<int>& bet : bets()) {
        std::array<uint64_t, 2> w{};
        for (int n : bet) w[n >> 6] |= uint64_t{1} << (n & 63);
        betBits.push_back(w);
    }
    core::forEachValidDraw(core::files().record(core::FileNo::MegaDraws), core::MegaSena,
                           [&](long, const core::DrawRecord& d) {
                               std::array<uint64_t, 2> w{};
                               for (int n : core::drawNumbers(d, core::MegaSena))
                                   w[n >> 6] |= uint64_t{1} << (n & 63);
                               drawBits.push_back(w);
                           });
    for (auto _ : state) {
        std::array<int64_t, 7> counters{};
        plainLoop(drawBits, betBits, counters);
        benchmark::DoNotOptimize(counters);
    }
}
BENCHMARK(BM_PlainBitSetLoop)->Unit(benchmark::kMillisecond);

}  // namespace
