// What the filter tests share: the program's fixture (the headless host, clean module variables)
// and small stand-ins for the generator windows under their names, with the controls the filters
// read and prune.
#pragma once

#include <string>
#include <vector>

#include "betlist/BetList.h"
#include "core/Common.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/StandInBets.h"
#include "ui/App.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/OptionButton.h"

namespace filterstest {

using Lines = std::vector<std::string>;

constexpr const char* generatorName(int filterCaller) {
    switch (filterCaller) {
        case 1:
            return "Form20";
        case 2:
            return "Form30";
        case 3:
            return "Form11";
        case 4:
            return "Form36";
        case 5:
            return "Form46";
        default:
            return "Form48";
    }
}

// A generator window as the filters see it: its bets in List1 (and, for Form20, the prize lines
// in List2) and its game option Option1, which stores the game of its list in PickGame as a pick
// window does before it filters. Its list's game is the one the generator stores before it
// filters: PickGame for the pick windows (Mega Sena unless it is 1 or 2), ComboGame for Form11
// (Mega Sena unless it is 2), Quina for Form36 and Form46, Trinca for Form48.
template <int FilterCaller>
class Generator : public ui::Form {
  public:
    static betlist::Game listGame() {
        if (FilterCaller <= 2) return testsupport::storedPickGame();
        if (FilterCaller == 3) return testsupport::storedComboGame();
        return FilterCaller <= 5 ? betlist::Game::Quina : betlist::Game::Trinca;
    }

    Generator() : ui::Form(generatorName(FilterCaller)) {
        List1.setMultiSelect(ui::MultiSelect::Extended);
        for (int i = 0; i < 3; ++i)
            Option1[i].onClick = [this, i] {
                if (Option1[i].value()) core::common().PickGame = int16_t(i);
            };
        Option1[0].setValue(true);
    }
    ui::ListBox List1{this, "List1"};
    ui::ListBox List2{this, "List2"};
    ui::ControlArray<ui::OptionButton> Option1{this, "Option1", 3};
    testsupport::StandInBets bets{*this, List1, FilterCaller <= 2 ? 4 : 5, &listGame,
                                  FilterCaller == 1 ? &List2 : nullptr};
};

using testsupport::lines;

class FiltersFixture : public testsupport::ProgramFixture {
  public:
    // The generator window of that caller code, loaded, with these bet lines; FilterCaller set.
    template <int FilterCaller>
    Generator<FilterCaller>& generator(const Lines& bets, int option = 0) {
        auto& window = ui::app().form<Generator<FilterCaller>>();
        for (const std::string& line : bets) window.List1.addItem(line);
        window.Option1[option].setValue(true);
        window.show();
        core::common().FilterCaller = FilterCaller;
        caller_ = &window.bets;
        return window;
    }
    // A filter window on the list of the generator window made last, shown.
    template <class T>
    T& openFilter() {
        T& f = ui::app().form<T>(caller_);
        f.show();
        return f;
    }

  private:
    const betlist::BetList* caller_ = nullptr;
};

}  // namespace filterstest
