// The draw listing of the main window: the texts of its three lists, the scan of a game's draw
// file over a range of draw numbers that fills the range and the two number tables of Common, and
// the body of its printout.
#pragma once

#include <string>
#include <vector>

#include "core/Records.h"

namespace ui {
class Printer;
}

namespace mainwin {

// "0007 - 05 12 23 34 45 56 ": the draw number padded to 4 digits, " - ", then each of the first
// perDraw numbers in stored order as two digits and a blank (the line ends with a blank).
std::string DrawListLine(const core::DrawRecord& draw, int perDraw);

// "Número 05 / 03 vez(es)".
std::string FrequencyLine(int number, int frequency);

// "Número 05 / 02  Concurso(s)" with delay = rangeLastDraw - lastDraw for a number that came out
// in the range; "Número 05 / Nunca" for one that did not.
std::string DelayLine(int number, bool cameOut, int rangeLastDraw, int lastDraw);
// The DelayLine of number n from the range last studied.
std::string DelayLine(int number);

// Whether number n (1 to 181) came out in the range last studied, by its frequency: the one test
// of the lists, the printout, the charts and the study report, so that screen and paper agree
// even where a stored draw 0 left NumberLastDraw at 0.
bool CameOut(int number);
// Its delay, RangeLastDraw - NumberLastDraw; 0 for a number that never came out.
int DelayOf(int number);

// Scans the draw file of game (1 to 4) once, in file order, for the records whose DrawNumber lies
// in first..last. Resets and fills Common: RangeFirstDraw / RangeLastDraw (lowest / highest draw
// number met, 9999 and 0 when none), NumberFrequency (times each number came out, a Trinca
// repeat counting twice) and NumberLastDraw (the DrawNumber of the last record in file order
// holding the number, 0 = never) for the game's numbers. Damaged records (a number of 0 or above
// the game's highest) are skipped, and a draw file that is not open reads as empty. Returns the
// DrawListLine of each record in range, in file order.
std::vector<std::string> scanDrawRange(int game, int first, int last);

// The body of the printed listing of `game`: the draws heading and rows of `drawLines` (4 to a row,
// 5 for Trinca), the frequencies and the delays of numbers 1 to frequencyCount / delayCount from
// Common, 7 to a row, and the note on "xx" when a number never came out. Times New Roman 10.
void printDrawListing(ui::Printer& printer, int game, const std::vector<std::string>& drawLines,
                      int frequencyCount, int delayCount);

}  // namespace mainwin
