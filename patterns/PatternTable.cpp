// Find-or-append counting, the exchange sort and the statistics lines of the pattern table.
#include "patterns/PatternTable.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/Format.h"
#include "core/Numbers.h"
#include "core/Text.h"

namespace patterns {

namespace {

int usedEntries(int S) {
    const int size = static_cast<int>(core::common().PatternTable.size());
    return std::clamp(S, 0, size);
}

// How a pattern is held and compared: cut to the stored width, blanks at both ends removed.
std::string storedKey(std::string_view pattern) {
    return core::trim(core::leftChars(pattern, PatternTextWidth));
}

// A stored text without its blanks at both ends, as a view (the blank is one byte in UTF-8).
std::string_view trimmedView(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string PatternOfLine(std::string_view line) {
    const auto open = line.find('(');
    if (open == std::string_view::npos) return "";
    return core::trim(line.substr(open));
}

void ClearPatternTable() {
    for (auto& entry : core::common().PatternTable) {
        entry.Occurrences = 0;
        entry.PatternText = core::repeatChars(PatternTextWidth);
    }
}

void CountPattern(std::string_view pattern, int S) {
    const std::string key = storedKey(pattern);
    if (key.empty()) return;
    auto& table = core::common().PatternTable;
    const int used = usedEntries(S);
    for (int t = 0; t < used; ++t) {
        if (trimmedView(table[t].PatternText) == key) {
            // A count that has reached the largest 16-bit value stays there rather than wrap.
            if (table[t].Occurrences < INT16_MAX) ++table[t].Occurrences;
            return;
        }
    }
    for (int t = 0; t < used; ++t) {
        if (trimmedView(table[t].PatternText).empty()) {
            table[t].PatternText = core::fitChars(key, PatternTextWidth);
            table[t].Occurrences = 1;
            return;
        }
    }
}

void SortPatternTable(int S) {
    auto& table = core::common().PatternTable;
    const int used = usedEntries(S);
    for (int t = 0; t < used; ++t) {
        for (int q = t + 1; q < used; ++q) {
            if (table[t].Occurrences < table[q].Occurrences) std::swap(table[t], table[q]);
        }
    }
}

std::string ShareText(int occurrences, int total) {
    double share = 0.0;
    if (total > 0) share = static_cast<double>(occurrences) / total * 100;
    return core::ZeroPad(core::leftChars(core::doubleText(share), 4), 2);
}

std::string PatternStatLine(const core::PatternEntry& entry, int total) {
    const int n = entry.Occurrences;
    const std::string share = ShareText(n, total);
    if (n == 1) {
        return core::ZeroPad("1", 3) + " vez   " + "   ( " + share + "% )  -  " + entry.PatternText;
    }
    return core::ZeroPad(std::to_string(n), 3) + " vezes" + "  ( " + share + "% )  -  " +
           entry.PatternText;
}

void ListPatternStats(int S, int total, const std::function<void(const std::string&)>& add) {
    const auto& table = core::common().PatternTable;
    const int used = usedEntries(S);
    for (int t = 0; t < used; ++t) {
        if (table[t].Occurrences >= 1) add(PatternStatLine(table[t], total));
    }
}

void ListPatternStats(int S, int total, std::vector<std::string>& lines) {
    ListPatternStats(S, total, [&lines](const std::string& line) { lines.push_back(line); });
}

}  // namespace patterns
