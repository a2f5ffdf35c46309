// The predefined filter window over a large wheel list: its load, which describes every bet with
// the eighteen patterns, and a run that removes about half of the bets and renumbers the rest.
#include <benchmark/benchmark.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/Common.h"
#include "core/Format.h"
#include "filters/Form35.h"
#include "tests/support/StandInBets.h"
#include "ui/App.h"
#include "ui/HeadlessHost.h"
#include "ui/ListBox.h"

namespace {

// The Mega Sena and Super Sena wheel window as the filters take it: its List1 of Mega Sena bets.
class Form11 : public ui::Form {
  public:
    Form11() : ui::Form("Form11") {}
    ui::ListBox List1{this, "List1"};
    testsupport::StandInBets bets{*this, List1, 5, [] { return betlist::Game::MegaSena; }};
};

// Wheel lines of six distinct Mega Sena numbers, ascending, from a fixed seed.
std::vector<std::string> wheelLines(int count) {
    std::mt19937 random(20261221);
    std::uniform_int_distribution<int> number(1, 60);
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) {
        std::set<int> numbers;
        while (numbers.size() < 6) numbers.insert(number(random));
        std::string line = core::ZeroPad(std::to_string(i), 5) + " -";
        for (int n : numbers) line += " " + core::ZeroPad(std::to_string(n), 2);
        lines.push_back(line);
    }
    return lines;
}

Form11& caller(const std::vector<std::string>& lines) {
    Form11& window = ui::app().form<Form11>();
    window.List1.clear();
    for (const std::string& line : lines) window.List1.addItem(line);
    core::common().FilterCaller = 3;
    core::common().ComboGame = 1;
    return window;
}

void BM_LoadDescribesEveryBet(benchmark::State& state) {
    ui::HeadlessHost host;
    const auto lines = wheelLines(static_cast<int>(state.range(0)));
    Form11& window = caller(lines);
    for (auto _ : state) {
        filters::Form35& f = ui::app().form<filters::Form35>(&window.bets);
        benchmark::DoNotOptimize(f.List2.listCount());
        f.unload();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadDescribesEveryBet)->Arg(5000)->Arg(30000)->Unit(benchmark::kMillisecond);

void BM_RunRemovesHalfAndRenumbers(benchmark::State& state) {
    ui::HeadlessHost host;
    const auto lines = wheelLines(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        Form11& window = caller(lines);
        filters::Form35& f = ui::app().form<filters::Form35>(&window.bets);
        // The even and odd items of three even numbers or more: about half the bets.
        for (int i = 0; i < f.List1.listCount(); ++i)
            if (f.List1.list(i)[0] >= '3') f.List1.setSelected(i, true);
        state.ResumeTiming();
        f.Command2.click();
        benchmark::DoNotOptimize(window.List1.listCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RunRemovesHalfAndRenumbers)->Arg(5000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace
