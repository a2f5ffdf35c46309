// All nineteen pattern metrics over every draw of a Quina draw set, as the past-draw study
// computes them, and the tabulation of one statistics section over the same draws: at the
// history's real size (7,100 draws) and at 20,000 draws.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/Common.h"
#include "patterns/Metrics.h"
#include "patterns/PatternTable.h"

namespace {

constexpr int DrawCount = 20000;  // several times the Quina draws of many years
constexpr int RealSize = 7100;    // the Quina history today
constexpr int16_t Quina = 3;

// Number texts as the past-draw study passes them: a blank, then each number as two digits and
// a blank. Five distinct numbers from 1 to 80 in ascending order, from a fixed seed.
const std::vector<std::string>& allQuinaDraws() {
    static const std::vector<std::string> draws = [] {
        std::mt19937 random(20261221);
        std::uniform_int_distribution<int> number(1, 80);
        std::vector<std::string> texts;
        texts.reserve(DrawCount);
        for (int d = 0; d < DrawCount; ++d) {
            std::set<int> numbers;
            while (numbers.size() < 5) numbers.insert(number(random));
            std::string text = " ";
            for (int n : numbers) text += (n < 10 ? "0" : "") + std::to_string(n) + " ";
            texts.push_back(text);
        }
        return texts;
    }();
    return draws;
}

// The first count of them.
std::vector<std::string> quinaDraws(int count) {
    const auto& all = allQuinaDraws();
    return std::vector<std::string>(all.begin(), all.begin() + count);
}

void BM_NineteenMetricsOverQuinaDraws(benchmark::State& state) {
    const auto draws = quinaDraws(static_cast<int>(state.range(0)));
    size_t characters = 0;
    for (auto _ : state) {
        for (const auto& t : draws) {
            characters += patterns::RowPattern(t).size();
            characters += patterns::ColumnPattern(t).size();
            characters += patterns::EvenOddPattern(t).size();
            characters += patterns::LeftRightPattern(t).size();
            characters += patterns::LowHighPattern(Quina, t).size();
            characters += patterns::FramePattern(Quina, t).size();
            characters += patterns::QuadrantPattern(Quina, t).size();
            characters += patterns::PrimePattern(t).size();
            characters += patterns::SievePattern(t).size();
            characters += patterns::SumPattern(t).size();
            characters += patterns::SequencePattern(t).size();
            characters += patterns::EvenSequencePattern(t).size();
            characters += patterns::OddSequencePattern(t).size();
            characters += patterns::ReversedPairPattern(t).size();
            characters += patterns::MirrorPairPattern(t).size();
            characters += patterns::CornerPattern(Quina, t).size();
            characters += patterns::MainDiagonalPattern(t).size();
            characters += patterns::SecondDiagonalPattern(t).size();
            characters += patterns::LargestGapPattern(t).size();
        }
    }
    benchmark::DoNotOptimize(characters);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(draws.size()));
    state.counters["draws"] = static_cast<double>(draws.size());
}
BENCHMARK(BM_NineteenMetricsOverQuinaDraws)
    ->Arg(RealSize)
    ->Arg(DrawCount)
    ->Unit(benchmark::kMillisecond);

// The largest-gap section (capacity 41, the widest of the study) over the same draws.
void BM_LargestGapSectionOverQuinaDraws(benchmark::State& state) {
    const auto draws = quinaDraws(static_cast<int>(state.range(0)));
    std::vector<std::string> patternsOfLines;
    for (const auto& t : draws)
        patternsOfLines.push_back("( " + patterns::LargestGapPattern(t) + " )");
    for (auto _ : state) {
        patterns::ClearPatternTable();
        for (const auto& p : patternsOfLines) patterns::CountPattern(p, 41);
        patterns::SortPatternTable(41);
        std::vector<std::string> lines;
        patterns::ListPatternStats(41, static_cast<int>(draws.size()), lines);
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(draws.size()));
}
BENCHMARK(BM_LargestGapSectionOverQuinaDraws)
    ->Arg(RealSize)
    ->Arg(DrawCount)
    ->Unit(benchmark::kMillisecond);

}  // namespace
