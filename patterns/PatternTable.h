// The pattern statistics: how often each distinct pattern ends the lines of a study's list, and
// what share of the listed lines that is. Built in core::common().PatternTable (entries 0 to 100)
// and shown as one PatternStatLine per distinct pattern, most frequent first.
//
// A tabulation runs, with no other use of the table in between:
//   ClearPatternTable(); CountPattern(PatternOfLine(line), S) for every line in list order;
//   SortPatternTable(S); ListPatternStats(S, total, add).
// S, the capacity of the section, is the number of entries used (0 to S-1); it is taken as 101
// when larger and as 0 when negative, so no operation reaches past the table.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Common.h"

namespace patterns {

// Width of a stored PatternText in characters.
constexpr int PatternTextWidth = core::PatternEntry::PatternTextWidth;

// The pattern a study line ends with: from its first "(" to its end, blanks at both ends removed.
// "0007 - 05 12 23 34 45 56   -   ( 3 2 1 )" gives "( 3 2 1 )"; a line without "(" gives "".
std::string PatternOfLine(std::string_view line);

// Makes every entry of the table free: Occurrences 0, PatternText 30 blanks.
void ClearPatternTable();

// Counts one occurrence of the pattern within entries 0 to S-1: the first entry whose trimmed
// text equals the pattern goes up by 1; otherwise the first free entry takes the pattern (padded
// with blanks to 30 characters, a longer one cut to its first 30) with a count of 1; when no entry
// matches and none is free the occurrence is dropped silently. The pattern is compared as it is
// stored (cut to 30 characters, blanks at both ends removed); an empty pattern counts nowhere.
void CountPattern(std::string_view pattern, int S);

// Orders entries 0 to S-1 by Occurrences, highest first, by the exchange sort: for t = 0 to S-1
// and q = t+1 to S-1, entries t and q are exchanged whole when t's count is strictly less than q's.
// That order of exchanges fixes the order of equal counts: counted A 1, B 1, C 2 gives C, B, A.
void SortPatternTable(int S);

// The share text of N occurrences among `total` listed lines: N / total * 100 in double
// precision, written with 15 significant digits, "." as the point, no trailing zeros and no 0
// before the point, cut to its first 4 characters and zero-padded to 2: 1 of 20 is "05", 1 of 8
// "12.5", 11 of 20 "55", 1 of 120 ".833". A total of 0 or less gives "00" (no share).
std::string ShareText(int occurrences, int total);

// One line of statistics:
//   N >= 2 (or 0): ZeroPad(N, 3) " vezes" "  ( " share "% )  -  " PatternText as stored
//   N = 1:         "001" " vez   " "   ( " share "% )  -  " PatternText as stored
// "005 vezes  ( 4.16% )  -  ( 3 2 1 )" followed by the stored text's 21 blanks.
std::string PatternStatLine(const core::PatternEntry& entry, int total);

// Hands `add`, in entry order 0 to S-1, the PatternStatLine of every used entry; free entries
// give nothing. `total` is the number of lines the study listed.
void ListPatternStats(int S, int total, const std::function<void(const std::string&)>& add);

// The same lines appended to a vector.
void ListPatternStats(int S, int total, std::vector<std::string>& lines);

}  // namespace patterns
