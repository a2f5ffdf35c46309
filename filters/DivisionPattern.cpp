// The counts text of a division pattern.
#include "filters/DivisionPattern.h"

#include "core/Common.h"

namespace filters {

// Writes division counts as text, in division order or sorted. The sorted form uses the shared
// SlipNumbers as its work area, so whatever its first 30 slots held is lost.
std::string countsText(const std::vector<int>& counts, bool orderMatters) {
    std::string text;
    auto put = [&text](int value) {
        if (!text.empty()) text += ' ';
        text += std::to_string(value);
    };
    if (orderMatters) {
        for (int c : counts) put(c);
        return text;
    }
    auto& slots = core::common().SlipNumbers;
    for (int i = 0; i < 30; ++i) slots[i] = 0;
    int m = 0;
    for (int c : counts)
        if (c != 0 && m < 30) slots[m++] = static_cast<int16_t>(c);
    for (int t = 0; t < m; ++t)
        for (int q = t + 1; q < m; ++q)
            if (slots[t] > slots[q]) std::swap(slots[t], slots[q]);
    // The sort above is ascending, so reading backwards puts the largest first: 2 0 3 1 is stored
    // as 2 3 1, sorted to 1 2 3 and written "3 2 1".
    for (int i = m - 1; i >= 0; --i) put(slots[i]);
    return m == 0 ? "0" : text;
}

std::string DivisionPattern(const std::vector<int>& counts, bool orderMatters) {
    return "( " + countsText(counts, orderMatters) + " )";
}

}  // namespace filters
