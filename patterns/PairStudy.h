// The pair study: in how many past draws of a game each pair of numbers (a "duque") came out
// together, and the texts of its two lists, its export and its printout.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class Printer;
}

namespace patterns {

// counts[low][high] for 1 <= low <= high <= M: the draws holding both numbers (for low = high,
// Trinca only, the draws holding the number twice or more). Each draw adds at most 1 to a pair.
struct PairCounts {
    int highest = 0;
    std::vector<int32_t> cells;  // (highest + 1)^2, row-major by low
    int32_t at(int low, int high) const { return cells[low * (highest + 1) + high]; }
};

// One pass over every valid record of the game's draw file (1 to 4); a draw file that is not
// open counts nothing. DrawBuffer holds the last record read.
PairCounts countPairs(int game);

// "05 e 17    ( 003 vezes )", or "05 e 10    ( 001 vez )" for a count of 1.
std::string PairLine(int low, int high, int count);
// "003 vezes    ( 05 e 17 )": the count part of a PairLine, then its pair part.
std::string PairCountLine(std::string_view pairLine);

// The PairLines of every pair seen at least once, in pair order (lower number, then higher).
std::vector<std::string> pairLines(const PairCounts& counts, int game);

// The bet-check text of a list line: "05 17" from a PairLine or a PairCountLine; " " when the
// line is empty.
std::string pairOfPairLine(std::string_view line);
std::string pairOfPairCountLine(std::string_view line);

// The export's file name and its lines after the frame's head, for the lists of `game`.
std::string pairExportName(int game);
std::vector<std::string> pairExportBody(int game, const std::vector<std::string>& pairLines,
                                        const std::vector<std::string>& countLines);

// The printed body: the heading with the number of records of the game's draw file, the rule,
// the column heading and one row per line (the two lists side by side, each in its own order).
void printPairStudy(ui::Printer& printer, int game, const std::vector<std::string>& pairLines,
                    const std::vector<std::string>& countLines);

// How the pair study reaches the bet check, which lives in a layer above it: the opener loads
// the bet check, selects the game (1 to 4) and the prize tier of 2 hits, fills its number box
// with the pair ("05 17"), runs the check, calls beforeShow and shows the window modally. The
// program installs it; with none installed the check does nothing.
using BetCheckOpener = std::function<void(int game, const std::string& numbers,
                                          const std::function<void()>& beforeShow)>;
void setBetCheckOpener(BetCheckOpener opener);
const BetCheckOpener& betCheckOpener();

}  // namespace patterns
