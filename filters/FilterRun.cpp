// The filter run of the predefined filters: every bet of the caller's list through the tests the
// user chose, in a fixed order, the bets hit marked with "X " and then deleted, the rest
// renumbered.
#include <vector>

#include "core/Common.h"
#include "core/Format.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "filters/CallerGames.h"
#include "filters/Form35.h"
#include "ui/ListBox.h"

namespace filters {
namespace {

// The numbers of a bet, read three characters at a time; room for 81.
std::vector<int> readNumbers(const std::string& numbers) {
    std::vector<int> out;
    std::string rest = numbers;
    while (!rest.empty() && out.size() < 81) {
        out.push_back(static_cast<int>(core::val(core::leftChars(rest, 3))));
        rest = core::trim(core::midChars(rest, 4));
    }
    return out;
}

bool isMarked(const std::string& line) { return !line.empty() && line[0] == 'X'; }

int valueOf(const std::string& text) { return static_cast<int>(core::val(text)); }

// Count of pairs (bet number, entry) with equal values.
int matches(const std::vector<int>& numbers, const ui::ComboBox& entries) {
    int count = 0;
    for (int i = 0; i < entries.listCount(); ++i) {
        const int entry = valueOf(entries.list(i));
        for (int n : numbers) count += n == entry;
    }
    return count;
}

// The pattern-list tests in their order (by title index). The first three need no game.
constexpr int patternTests[17] = {0, 1, 3, 5, 4, 6, 7, 8, 9, 10, 11, 17, 12, 13, 15, 16, 14};

}  // namespace

bool Form35::gameIsHit(int line, const std::string& numbersTextOfBet) {
    const int caller = core::common().FilterCaller;
    ui::ListBox& bets = *callerList(caller);
    auto hit = [&] {
        bets.setList(line, "X " + bets.list(line));
        return true;
    };
    const std::vector<int> numbers = readNumbers(numbersTextOfBet);
    for (int t = 0; t < 17; ++t) {
        const int k = patternTests[t];
        const ui::ListBox& list = patternList(k);
        if (list.selCount() == 0) continue;
        const std::string value =
            core::trim(patternOf(k, core::common().PatternGame, numbersTextOfBet));
        for (int i = 0; i < list.listCount(); ++i) {
            if (list.selected(i) && core::trim(list.list(i)) == value) return hit();
        }
    }
    const int first = numbers.empty() ? 0 : numbers.front();
    const int last = numbers.empty() ? 0 : numbers.back();
    if (Check1.value() != 0 &&
        (first < valueOf(Combo2[0].text()) || first > valueOf(Combo2[1].text())))
        return hit();
    if (Check4.value() != 0) {
        const int count = matches(numbers, Combo2[4]);
        if (count != 0 && count == Combo2[4].listCount()) return hit();
    }
    if (Check5.value() != 0 && matches(numbers, Combo2[5]) >= 1) return hit();
    if (Check2.value() != 0 &&
        (last < valueOf(Combo2[2].text()) || last > valueOf(Combo2[3].text())))
        return hit();
    if (Check3.value() != 0) {
        int sum = 0;
        for (int n : numbers) sum += n;
        if (sum < valueOf(Text1.text()) || sum > valueOf(Text2.text())) return hit();
    }
    // Even and odd: the two counts inside the parentheses at the end of each selected item.
    int even = 0;
    for (int n : numbers) even += n % 2 == 0;
    const std::string value =
        std::to_string(even) + " " + std::to_string(static_cast<int>(numbers.size()) - even);
    for (int i = 0; i < List1.listCount(); ++i) {
        if (!List1.selected(i)) continue;
        const std::string& item = List1.list(i);
        const int dash = core::instrChars(item, "-");
        if (dash == 0) continue;
        std::string counts = core::trim(core::midChars(item, dash + 3));
        counts = core::trim(core::leftChars(counts, core::charLength(counts) - 2));
        if (counts == value) return hit();
    }
    return false;
}

void Form35::Command2_Click() {
    setMousePointer(ui::MousePointer::Hourglass);
    const int caller = core::common().FilterCaller;
    if (ui::ListBox* bets = callerList(caller)) {
        const int count = bets->listCount();
        for (int line = 0; line < count; ++line) {
            // Every game's run reads the caller's game before the first test that needs it.
            ReadCallerGame();
            if (isMarked(bets->list(line))) continue;
            gameIsHit(line, numbersText(bets->list(line), caller));
        }
    }
    setMousePointer(ui::MousePointer::Default);
    unload();
    RemoveMarkedGames();
}

void Form35::ReadCallerGame() {
    core::common().PatternGame = static_cast<int16_t>(callerGame(core::common().FilterCaller));
}

void Form35::RemoveMarkedGames() {
    const int caller = core::common().FilterCaller;
    ui::ListBox* bets = callerList(caller);
    if (!bets) return;
    ui::ListBox* prizes = callerPrizes(caller);
    std::vector<bool> marked(bets->listCount());
    for (int i = 0; i < bets->listCount(); ++i) marked[i] = isMarked(bets->list(i));
    auto markedRow = [&](int i, const ui::ListItem&) {
        return i < static_cast<int>(marked.size()) && marked[i];
    };
    bets->removeItems(markedRow);
    if (prizes) prizes->removeItems(markedRow);

    const int digits = counterDigits(caller);
    auto renumber = [&](ui::ListBox& list, int width) {
        for (int i = 0; i < list.listCount(); ++i)
            list.setList(i, core::ZeroPad(std::to_string(i + 1), width) + " -" +
                                core::midChars(list.list(i), width + 3));
    };
    renumber(*bets, digits);
    if (prizes) renumber(*prizes, 4);
}

}  // namespace filters
