// The filter run of the predefined filters: every bet of the caller's list through the tests the
// user chose, in a fixed order, the bets hit marked with "X " and then deleted, the rest
// renumbered.
#include <optional>
#include <string>
#include <vector>

#include "core/Common.h"
#include "core/CounterLines.h"
#include "core/Format.h"
#include "core/GameTable.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "dialogs/Form27.h"
#include "filters/Form35.h"
#include "ui/ListBox.h"

namespace filters {
namespace {

// The numbers of a bet, read three characters at a time; room for 81.
std::vector<int> readNumbers(const std::string& numbers) {
    std::vector<int> out;
    std::string rest = numbers;
    while (!rest.empty() && out.size() < 81) {
        out.push_back(
            static_cast<int>(core::wholeNumber(core::leftChars(rest, 3), -99, 999).value_or(0)));
        rest = core::trim(core::midChars(rest, 4));
    }
    return out;
}

bool isMarked(const std::string& line) { return !line.empty() && line[0] == 'X'; }

// A bound or a number entry: at most 4 digits; any other text reads as none.
std::optional<int> valueOf(const std::string& text) {
    const std::optional<long long> value = core::wholeNumber(text, 0, 9999);
    if (!value) return std::nullopt;
    return static_cast<int>(*value);
}

bool holds(const std::vector<int>& numbers, std::optional<int> value) {
    for (int n : numbers)
        if (n == value) return true;
    return false;
}

// Every entry is among the bet's numbers (a number the bet repeats is still one number); an
// empty list holds none.
bool holdsAll(const std::vector<int>& numbers, const ui::ComboBox& entries) {
    if (entries.listCount() == 0) return false;
    for (int i = 0; i < entries.listCount(); ++i)
        if (!holds(numbers, valueOf(entries.list(i)))) return false;
    return true;
}

bool holdsAny(const std::vector<int>& numbers, const ui::ComboBox& entries) {
    for (int i = 0; i < entries.listCount(); ++i)
        if (holds(numbers, valueOf(entries.list(i)))) return true;
    return false;
}

// The pattern-list tests in their order (by title index). The first three need no game.
constexpr int patternTests[17] = {0, 1, 3, 5, 4, 6, 7, 8, 9, 10, 11, 17, 12, 13, 15, 16, 14};

}  // namespace

bool Form35::gameIsHit(int line, const std::string& numbersTextOfBet) {
    ui::ListBox& bets = bets_->lines();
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
    // A bet without numbers has no first or last number and no sum to test: the three range
    // tests leave it alone while their bounds are the window's own, and read it as 0 once the
    // user has moved them.
    const bool none = numbers.empty();
    const int highest = core::gameByIndex(core::common().PatternGame).highest;
    // The bounds were checked before the run (rangesAreSound).
    auto outside = [&](int value, const std::string& lowText, const std::string& highText,
                       int defaultLow, int defaultHigh) {
        const int low = valueOf(lowText).value_or(defaultLow);
        const int high = valueOf(highText).value_or(defaultHigh);
        if (none && low == defaultLow && high == defaultHigh) return false;
        return value < low || value > high;
    };
    const int first = none ? 0 : numbers.front();
    const int last = none ? 0 : numbers.back();
    if (Check1.value() != 0 && outside(first, Combo2[0].text(), Combo2[1].text(), 1, highest))
        return hit();
    if (Check4.value() != 0 && holdsAll(numbers, Combo2[4])) return hit();
    if (Check5.value() != 0 && holdsAny(numbers, Combo2[5])) return hit();
    if (Check2.value() != 0 && outside(last, Combo2[2].text(), Combo2[3].text(), 1, highest))
        return hit();
    if (Check3.value() != 0) {
        int sum = 0;
        for (int n : numbers) sum += n;
        if (outside(sum, Text1.text(), Text2.text(), 1, 9999)) return hit();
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

bool Form35::rangesAreSound() {
    struct Range {
        const ui::CheckBox& ticked;
        std::string low, high;
        const char* name;
    };
    const Range ranges[3] = {
        {Check1, Combo2[0].text(), Combo2[1].text(), "da PRIMEIRA dezena"},
        {Check2, Combo2[2].text(), Combo2[3].text(), "da ULTIMA dezena"},
        {Check3, Text1.text(), Text2.text(), "da SOMA das dezenas"},
    };
    for (const Range& r : ranges) {
        if (r.ticked.value() == 0) continue;
        const std::optional<int> low = valueOf(r.low);
        const std::optional<int> high = valueOf(r.high);
        std::string fault;
        if (!low || !high)
            fault = std::string("Preencha os dois limites da faixa ") + r.name + ".";
        else if (*low > *high)
            fault = std::string("Na faixa ") + r.name + " o primeiro limite (" +
                    core::quotedNumber(core::trim(r.low)) + ") é maior que o segundo (" +
                    core::quotedNumber(core::trim(r.high)) + ").";
        if (fault.empty()) continue;
        dialogs::ShowNotice("Erro na Filtragem", fault + " Nenhum jogo foi eliminado.");
        return false;
    }
    return true;
}

void Form35::Command2_Click() {
    if (!rangesAreSound()) return;
    setMousePointer(ui::MousePointer::Hourglass);
    if (ui::ListBox* bets = bets_ ? &bets_->lines() : nullptr) {
        const int count = bets->listCount();
        for (int line = 0; line < count; ++line) {
            // Every game's run reads the caller's game before the first test that needs it.
            ReadCallerGame();
            if (isMarked(bets->list(line))) continue;
            gameIsHit(line, bets_->numbersText(bets->list(line)));
        }
    }
    setMousePointer(ui::MousePointer::Default);
    unload();
    RemoveMarkedGames();
}

void Form35::ReadCallerGame() { core::common().PatternGame = static_cast<int16_t>(callerGame()); }

void Form35::RemoveMarkedGames() {
    if (!bets_) return;
    ui::ListBox* bets = &bets_->lines();
    ui::ListBox* prizes = bets_->prizeLines();
    std::vector<bool> marked(bets->listCount());
    for (int i = 0; i < bets->listCount(); ++i) marked[i] = isMarked(bets->list(i));
    auto markedRow = [&](int i, const ui::ListItem&) {
        return i < static_cast<int>(marked.size()) && marked[i];
    };
    bets->removeItems(markedRow);
    if (prizes) prizes->removeItems(markedRow);

    const int digits = bets_->counterDigits();
    auto renumber = [&](ui::ListBox& list, int width) {
        for (int i = 0; i < list.listCount(); ++i)
            list.setList(i, core::renumberedLine(list.list(i), i + 1, width));
    };
    renumber(*bets, digits);
    if (prizes) renumber(*prizes, 4);
}

}  // namespace filters
