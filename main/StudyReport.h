// The lines of the study report ("Mais detalhes") of the main window's current study: its range,
// the share of the draw file it covers, the draws holding a number of each group of ten, and every
// number of the game ordered by frequency and by delay.
#pragma once

#include <string>
#include <vector>

namespace mainwin {

// The report of `game` (1 to 4) for the range and number tables now in Common, reading the
// game's draw file once. Nothing for another game.
std::vector<std::string> studyReportLines(int game);

// A share as the report writes it: the value's plain text ("100", "33.33333", ".5") cut to its
// first 4 characters; the decade shares come in single precision and read "0.00" for none.
std::string totalShareText(double share);
std::string decadeShareText(float share);

// One list of the report, `perLine` entries to a line: each entry "< NN / VV >", entries on a line
// three blanks apart. With two-digit values a line is exactly 95 characters.
std::vector<std::string> entryLines(const std::vector<std::string>& entries, int perLine = 7);

}  // namespace mainwin
