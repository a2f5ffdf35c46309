// The random example game of the study explanations.
#include "patterns/ExampleGame.h"

#include <algorithm>

#include "core/Format.h"
#include "core/GameTable.h"
#include "core/Numbers.h"
#include "core/Random.h"

namespace patterns {

// Draws a random set of distinct numbers for a game and writes such a set as text. A set with a
// repeat is dropped whole, so the loop ends only when a complete draw has none.
std::vector<int> drawExampleGame(int game) {
    const core::GameInfo& info = core::game(game);
    std::vector<int> numbers(info.perDraw);
    for (;;) {
        for (int& n : numbers) {
            // Single precision, as the generator's values are.
            const float value = 1.0f + core::rnd() * static_cast<float>(info.highest - 1);
            n = core::roundToInt(value);
        }
        std::vector<int> sorted = numbers;
        std::sort(sorted.begin(), sorted.end());
        // Sorting puts equal numbers side by side, so comparing neighbours finds each repeat: 5 12
        // 12 is drawn again.
        if (std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end()) return sorted;
    }
}

std::string exampleNumbersText(const std::vector<int>& numbers) {
    std::string out;
    for (int n : numbers) {
        if (!out.empty()) out += ' ';
        out += core::ZeroPad(std::to_string(n), 2);
    }
    return out;
}

}  // namespace patterns
