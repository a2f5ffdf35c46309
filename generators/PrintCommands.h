// "&Imprimir" of the six generator windows: the bets of the window's list printed as a report,
// written to the slip text files of the matrix-printer tool, or printed on the operator's slips
// by the ink-jet slip printer, as the print-mode dialog answers. The window tells what its report
// holds; where its slip text lines go and from which character follows from its Generator.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "generators/GeneratorCommands.h"

namespace generators {

// The body of a window's report, read from its controls when the report is printed.
struct BetReport {
    // The Courier New bold heading line; none when empty.
    std::string heading;
    // Whether the "     Dezenas Escolhidas: " lines are printed, and their numbers, ascending.
    bool pickedLines = false;
    std::vector<int> picked;
    // The count line or the parameter lines, printed after the picked numbers.
    std::vector<std::string> extraLines;
    // Rows of bets: perRow bets a row, `gap` blanks between two bets (five blanks before the
    // first). Form20 instead prints one bet a line followed by its prize counts (withPrizes).
    int perRow = 1;
    int gap = 0;
    bool withPrizes = false;
};

// How one print command ended.
enum class PrintOutcome {
    EmptyList,  // nothing to print: the window's own empty-list handling came instead
    Cancelled,  // the dialog was cancelled or the question answered "no"
    Report,
    SlipTextFiles,
    InkJetSlips,
};

// The command. PrintCaller is stored first. On an empty list Form20 does nothing at all and the
// others show "Erro na Impressão" (Form30 then puts the focus in its own box: the caller does
// that on EmptyList). Otherwise the print-mode dialog Form39 (Form48 hides its matrix choice)
// and by its answer: the ink-jet slip printer Form17; the slip text files, every line of the list
// from its 8th character (pick windows) or 9th (wheel windows) to the file of the window's game,
// the other two files empty, then the note Form19; or the question "Confirmar Impressão" and the
// report that `report` describes.
PrintOutcome PrintBets(const GeneratorWindow& w, const std::function<BetReport()>& report);

// The picked-number lines: "     Dezenas Escolhidas: " and the first 19 numbers, then 25 blanks
// and the next 19 on each further line, two digits each, single blanks; none for no numbers.
std::vector<std::string> pickedNumberLines(const std::vector<int>& picked);

// The count line of the wheel windows: "          Qtd. Volantes: " and the count in 5 digits.
std::string countLine(int bets);

// The rows of bets of a report: each row five blanks and its first line, then `gap` blanks and
// the next line, perRow lines a row; the last row may be shorter. A perRow below 1 counts as 1
// and a negative gap as none.
std::vector<std::string> betRows(const std::vector<std::string>& lines, int perRow, int gap);

}  // namespace generators
