// "&Imprimir" of the generator windows.
#include "generators/PrintCommands.h"

#include <algorithm>

#include "checking/Form26.h"
#include "core/Common.h"
#include "core/Format.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "dialogs/Form27.h"
#include "dialogs/ReportFrame.h"
#include "generators/Links.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/Printer.h"

namespace generators {

namespace {

// Takes the bets in a generator window's list to paper or to text files. PrintBets records the
// caller, stops on an empty list, calls storeListGame and then follows the mode that
// choosePrintMode returned. The report path asks the window for a BetReport and gives ReportFrame
// a callback that prints it; the slip path gathers bare bet numbers into three lists, one per
// game; the ink-jet path passes the window on. The window's Generator kind picks the report
// variant and the slip file. Printed rows and the rows returned as text come from the same helper,
// so both have one layout.
const dialogs::ReportVariant& variantOf(Generator who) {
    switch (who) {
        case Generator::HotPicks: return dialogs::reports::HotPicks;
        case Generator::ChosenPicks: return dialogs::reports::ChosenPicks;
        case Generator::MegaSuperWheel: return dialogs::reports::MegaSuperWheel;
        case Generator::Quina1Wheel: return dialogs::reports::Quina1Wheel;
        case Generator::Quina2Wheel: return dialogs::reports::Quina2Wheel;
        // Leaves the switch for the return below it, which also gives a result for a value outside
        // the enum.
        case Generator::TrincaWheel: break;
    }
    return dialogs::reports::TrincaWheel;
}

// The slip text file (0 Mega Sena, 1 Super Sena, 2 Quina) that the window's lines go to; -1 for
// Trinca, which has none.
int slipFileOf(const GeneratorWindow& w) {
    switch (w.kind) {
        case Generator::HotPicks:
        case Generator::ChosenPicks:
        // The clamp keeps the result a valid index into the three lists of PrintBets, whatever
        // code the window's game has.
        case Generator::MegaSuperWheel: return std::clamp(betlist::gameCode(w.game()), 0, 2);
        case Generator::Quina1Wheel:
        // The two Quina windows deal with a single game, so their game() is not asked.
        case Generator::Quina2Wheel: return 2;
        case Generator::TrincaWheel: break;
    }
    return -1;
}

// A hot pick with its prize counts: the prize line from its 6th character up to the blank before
// its first "na", then " **".
std::string hotPickLine(const std::string& bet, const std::string& prize) {
    // The position is 1-based, and 0 means that the prize line has no "na"; the line is then taken
    // from its 6th character to its end.
    const int at = core::instrChars(prize, "na");
    // With "na" at character 14 the length is 7, which takes characters 6 to 12 and drops the
    // blank at 13. An "na" before character 8 gives length 0, so the bet gets no counts.
    const std::string counts =
        at > 0 ? core::midChars(prize, 6, std::max(0, at - 7)) : core::midChars(prize, 6);
    return "     " + bet + counts + " **";
}

// One row of a report's bets: five blanks and line first, then `gap` blanks and each next
// line, `inRow` lines in all.
template <class Line>
std::string betRow(const Line& line, int first, int inRow, int gap) {
    // A negative gap would turn into a huge unsigned length here, hence the floor at 0.
    const std::string between(std::max(gap, 0), ' ');
    std::string row = "     ";
    for (int i = first; i < first + inRow; ++i) {
        if (i > first) row += between;
        row += line(i);
    }
    return row;
}

// Font settings stay in force until the next change, so the order of the calls decides the look:
// bold Courier New for the heading, plain Courier New for the number and parameter lines, Times
// New Roman from the rule onwards.
void printReportBody(ui::Printer& printer, const GeneratorWindow& w, const BetReport& report) {
    printer.setFontName("Courier New");
    printer.setFontBold(true);
    if (!report.heading.empty()) printer.print(report.heading);
    printer.setFontBold(false);
    if (report.pickedLines)
        for (const auto& line : pickedNumberLines(report.picked)) printer.print(line);
    for (const auto& line : report.extraLines) printer.print(line);
    printer.setFontName("Times New Roman");
    printer.print(dialogs::reportRule());

    const int count = w.list->listCount();
    // In this form perRow and gap are ignored. Line i of the prize list belongs to bet i, so the
    // two lists must stay in the same order; a window without a prize list prints its bets with an
    // empty prize text.
    if (report.withPrizes) {
        for (int i = 0; i < count; ++i) {
            const std::string prize = w.prizes ? w.prizes->list(i) : std::string();
            printer.print(hotPickLine(w.list->list(i), prize));
        }
        return;
    }
    // Each row made as it is printed: a wheel list runs to tens of thousands of cards.
    const int perRow = std::max(report.perRow, 1);
    // With 7 bets at 3 a row, the rows start at 0, 3 and 6, and the last one asks for min(3, 1) =
    // 1 bet, so no index passes the end of the list.
    for (int first = 0; first < count; first += perRow)
        printer.print(betRow([&](int i) { return w.list->readLine(i); }, first,
                             std::min(perRow, count - first), report.gap));
}

}  // namespace

std::vector<std::string> pickedNumberLines(const std::vector<int>& picked) {
    std::vector<std::string> lines;
    // 20 numbers make two lines, 19 and 1. The label is 25 characters long, as are the blanks that
    // replace it on later lines, so the numbers stand in the same columns.
    for (size_t i = 0; i < picked.size(); i += 19) {
        std::string line = i == 0 ? "     Dezenas Escolhidas: " : std::string(25, ' ');
        for (size_t j = i; j < picked.size() && j < i + 19; ++j) {
            if (j > i) line += ' ';
            line += core::ZeroPad(core::str(picked[j]), 2);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string countLine(int bets) {
    return "          Qtd. Volantes: " + core::ZeroPad(core::str(bets), 5);
}

std::vector<std::string> betRows(const std::vector<std::string>& lines, int perRow, int gap) {
    // Also keeps the loop moving, since perRow is its step.
    perRow = std::max(perRow, 1);
    const int count = static_cast<int>(lines.size());
    std::vector<std::string> rows;
    for (int first = 0; first < count; first += perRow)
        rows.push_back(betRow([&](int i) { return lines[static_cast<size_t>(i)]; }, first,
                              std::min(perRow, count - first), gap));
    return rows;
}

PrintOutcome PrintBets(const GeneratorWindow& w, const std::function<BetReport()>& report) {
    auto& c = core::common();
    // Stored ahead of the empty-list test, so it names this window even when nothing is printed.
    c.PrintCaller = int16_t(printCallerCode(w.kind));
    if (w.list->listCount() == 0) {
        // The hot picks window gets the EmptyList result without a notice.
        if (w.kind != Generator::HotPicks)
            dialogs::ShowNotice("Erro na Impressão", "Não há nenhum jogo para ser impresso.");
        return PrintOutcome::EmptyList;
    }
    storeListGame(w);
    const bool trinca = w.kind == Generator::TrincaWheel;
    const int mode = links::choosePrintMode(trinca);
    if (mode == 3) {
        links::showSlipPrinter(w);
        return PrintOutcome::InkJetSlips;
    }
    // Mode 1 from a Trinca window matches none of the branches and ends as Cancelled.
    if (mode == 1 && !trinca) {
        // The list's place is the file's code, and the two that stay empty are passed along too.
        std::vector<std::string> bets[3];
        const int file = slipFileOf(w);
        // Each bet's numbers alone, as the slip printer reads them, whatever the width of the
        // line's counter ("0001 - ", "10000 - ", "100000 - ").
        if (file >= 0)
            for (int i = 0; i < w.list->listCount(); ++i)
                bets[file].push_back(checking::betLineNumbers(w.list->list(i)));
        links::printSlipTextFiles(bets);
        return PrintOutcome::SlipTextFiles;
    }
    if (mode == 0) {
        // The controls are read here, after mode 0 is chosen but before ReportFrame runs, so the
        // callback prints from this copy of the parameters. The bets themselves are still read
        // from the window's list during printing.
        const BetReport body = report();
        const bool printed = dialogs::ReportFrame(
            *w.form, variantOf(w.kind),
            [&](ui::Printer& printer) { printReportBody(printer, w, body); });
        return printed ? PrintOutcome::Report : PrintOutcome::Cancelled;
    }
    return PrintOutcome::Cancelled;
}

}  // namespace generators
