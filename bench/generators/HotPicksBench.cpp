// The hot-pick search on the Mega Sena and Quina draws, of the shipped files and of files of the
// history's real size (3,100 Mega Sena and 7,100 Quina draws): the cost of one scored candidate
// (a search that never reaches its minimum, bounded by its candidate limit) and a usual search.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/RealSize.h"
#include "core/Random.h"
#include "core/Records.h"
#include "generators/HotPicks.h"

namespace {

constexpr int Shipped = 0;
constexpr int RealSize = 1;

std::vector<generators::DrawRow> shippedDraws(const char* name, int size) {
    static const std::filesystem::path real = realsize::folder("zelvora-generators-bench");
    const std::filesystem::path folder = size == RealSize ? real : ZELVORA_DATA_DIR;
    std::ifstream in(folder / name, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<generators::DrawRow> rows;
    for (size_t at = 0; at + 9 <= bytes.size(); at += 9) {
        generators::DrawRow row{};
        for (int j = 0; j < 7; ++j) row[j] = static_cast<uint8_t>(bytes[at + 2 + j]);
        rows.push_back(row);
    }
    return rows;
}

// 10,000 candidates of 6 numbers, none reaching an impossible minimum.
void BM_MegaSenaCandidates(benchmark::State& state) {
    const auto draws = shippedDraws("msena.dat", static_cast<int>(state.range(0)));
    generators::HotPickSettings s;
    s.minimum = 30000;
    s.candidateLimit = 10000;
    core::seedRandom(1);
    for (auto _ : state) benchmark::DoNotOptimize(generators::searchHotPicks(draws, s));
    state.counters["draws"] = double(draws.size());
    state.SetItemsProcessed(state.iterations() * s.candidateLimit);
}
BENCHMARK(BM_MegaSenaCandidates)->Arg(Shipped)->Arg(RealSize)->Unit(benchmark::kMillisecond);

// Ten Quina bets of 10 numbers that hit 3 or more in at least 40 draws.
void BM_QuinaTenHotBets(benchmark::State& state) {
    const auto draws = shippedDraws("quina.dat", static_cast<int>(state.range(0)));
    generators::HotPickSettings s;
    s.highest = 80;
    s.perDraw = 5;
    s.numbers = 10;
    s.bets = 10;
    s.tier = 3;
    s.minimum = 40;
    core::seedRandom(2);
    for (auto _ : state) benchmark::DoNotOptimize(generators::searchHotPicks(draws, s));
    state.counters["draws"] = double(draws.size());
}
BENCHMARK(BM_QuinaTenHotBets)->Arg(Shipped)->Arg(RealSize)->Unit(benchmark::kMillisecond);

}  // namespace
