// The verifier on the shipped tables: the largest wheel (quina if 5 for 25 picks) alone, and
// each whole table as the tests check it.
#include <benchmark/benchmark.h>

#include "wheels/WheelCheck.h"

using namespace zelvora::wheels;

namespace {

std::string dataFile(const char* name) { return std::string(ZELVORA_DATA_DIR) + "/" + name; }

void LargestWheelGuarantee(benchmark::State& state) {
  auto rows = readMegaTable(dataFile("bolmega.dat"));
  std::vector<Mask> cards;
  for (const Card& c : megaWheel(rows, 225, 25)) cards.push_back(cardMask(c));
  for (auto _ : state) benchmark::DoNotOptimize(uncoveredSubsets(cards, 25, 5));
  state.counters["cards"] = static_cast<double>(cards.size());
}
BENCHMARK(LargestWheelGuarantee)->Unit(benchmark::kMillisecond);

void WholeMegaTable(benchmark::State& state) {
  auto rows = readMegaTable(dataFile("bolmega.dat"));
  for (auto _ : state) benchmark::DoNotOptimize(checkMegaTable(rows));
}
BENCHMARK(WholeMegaTable)->Unit(benchmark::kMillisecond);

void WholeQuinaOneTable(benchmark::State& state) {
  auto rows = readQuina1Table(dataFile("bolquina.dat"));
  for (auto _ : state) benchmark::DoNotOptimize(checkQuina1Table(rows));
}
BENCHMARK(WholeQuinaOneTable)->Unit(benchmark::kMillisecond);

}  // namespace
