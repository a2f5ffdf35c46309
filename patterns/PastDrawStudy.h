// The study of past draws: every draw of a game within a range of draw numbers described by the
// nineteen properties of the pattern metrics, one line per draw and property, and the pattern
// statistics of every property but the sum. The past-draw study window shows what this computes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Records.h"

namespace patterns {

constexpr int StudyRowCount = 19;
// Row 10, the sum, has no statistics section.
constexpr int SumRow = 10;
// Capacity of the largest-gap section: every gap from 0 to 75 (Quina's widest) has its entry.
constexpr int LargestGapCapacity = 76;

// One property row of the study (rows counted from 1).
struct StudyRow {
    // The property's value for a number text; game 1 to 4.
    std::string (*value)(int16_t game, std::string_view text);
    // Entries of PatternTable the statistics section may use (0 for the sum).
    int capacity;
};

// Row 1 to 19; std::out_of_range otherwise.
const StudyRow& studyRow(int row);

// The heading of a row's statistics section ("  Estudo das Linhas"); row 5's names the low and
// high halves of the game ("  <=24 e >= 25" for Super Sena). Empty for the sum.
std::string studyHeading(int row, int game);

// "0007 - 05 08 12 23 25 56 ": the draw number padded to 4 digits, " - ", each of the first
// perDraw numbers in stored order as two digits and a blank.
std::string studyDrawPart(const core::DrawRecord& draw, int perDraw);

// " 05 08 12 23 25 56 ": a blank, then each number as two digits followed by a blank.
std::string studyNumberText(const core::DrawRecord& draw, int perDraw);

// The draw part, "  -   (", a blank, the value, " )".
std::string StudyLine(std::string_view drawPart, std::string_view value);

// The dash line that opens and closes a section heading: 60 "-".
const std::string& studyDashLine();

struct PastDrawStudyResult {
    // lines[r - 1]: the StudyLines of row r, one per in-range draw in file order.
    std::array<std::vector<std::string>, StudyRowCount> lines;
    // The statistics list: per row but the sum, the dash line, the heading, the dash line, the
    // section's PatternStatLines and an empty line.
    std::vector<std::string> statistics;
};

// Scans the draw file of `game` (1 to 4) once in file order for the records whose DrawNumber
// lies in first..last (damaged records skipped; a draw file that is not open reads as empty)
// and builds the study. Writes Common: RangeFirstDraw / RangeLastDraw become the lowest and
// highest DrawNumber met (9999 and 0 when none); NumberFrequency and NumberLastDraw are cleared
// and then hold the counts and last draws of this range alone (a Trinca repeat counts twice);
// DrawBuffer holds the last record read and PatternTable the last section's work.
PastDrawStudyResult studyPastDraws(int game, double first, double last);

// The statistics list built from the rows' lines (used by studyPastDraws).
std::vector<std::string> studyStatistics(
    const std::array<std::vector<std::string>, StudyRowCount>& lines, int game);

// The highest DrawNumber among the valid records of the game's draw file; 0 when it holds none.
int highestStoredDraw(int game);

}  // namespace patterns
