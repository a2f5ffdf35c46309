// The saved games window's output of one group: the export "jogos.txt" and the print command
// (a report, the slip text files, or the ink-jet slips).
#include <string>
#include <vector>

#include "checking/Form26.h"
#include "checking/SavedGames.h"
#include "core/Common.h"
#include "core/Format.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "dialogs/ExportFrame.h"
#include "dialogs/Form27.h"
#include "dialogs/ReportFrame.h"
#include "printing/Form17.h"
#include "printing/Form39.h"
#include "printing/SlipTextFiles.h"

namespace checking {

namespace {

// Both commands take the bets from the window's four lists, after stopping with a notice when all
// of them are empty. Command10_Click asks for confirmation and writes through an ExportFrame;
// Command6_Click follows the chosen print mode to a report, to slip text files or to the slip
// printer. The export and the report share entryLine and countLine, so a change there alters both.
// GameNames is indexed by Kind minus one.
const char* const GameNames[] = {"Mega Sena", "Super Sena", "Quina", "Trinca"};

// One bet of a game's list as an entry: "0001 - " and the stored 41 characters, 3 blanks. It
// comes from the list, as its count does, so they agree even while jogos.dat cannot be read.
std::string entry(const ui::ListBox& list, int i) {
    // Up to bet 9999 an entry is 4 + 3 + 41 + 3 = 51 characters wide, which makes the second
    // column line up in a fixed-pitch font.
    return core::ZeroPad(core::str(i + 1), 4) + " - " +
           core::fitChars(betLineNumbers(list.list(i)), core::SavedGameRecord::NumbersTextWidth) +
           "   ";
}

// Two entries a line, an odd last entry alone; each line made when it is written.
int entryLineCount(const ui::ListBox& list) { return (list.listCount() + 1) / 2; }
std::string entryLine(const ui::ListBox& list, int line) {
    const int i = 2 * line;
    return entry(list, i) + (i + 1 < list.listCount() ? entry(list, i + 1) : "");
}

// The label brings its own colon and blank: "Quina: " with 12 gives "Quina: 0012 volante(s) no
// total."
std::string countLine(const std::string& label, int count) {
    return label + core::ZeroPad(core::str(count), 4) + " volante(s) no total.";
}

void noBets() {
    dialogs::ShowNotice("Erro na Impressão",
                        "O jogo selecionado não possui volantes para serem impressos.");
}

}  // namespace

void Form26::Command10_Click() {
    setMousePointer(ui::MousePointer::Hourglass);
    if (allBetListsEmpty()) {
        noBets();
    } else {
        // The hourglass is put aside while the question waits for an answer.
        setMousePointer(ui::MousePointer::Default);
        if (dialogs::AskConfirm("Confirmar Impressão",
                                "Tem certeza que deseja imprimir para o arquivo jogos.txt ?")) {
            setMousePointer(ui::MousePointer::Hourglass);
            const std::string group = selectedGroup();
            // Created only after the confirmation, so a refusal never starts the export.
            dialogs::ExportFrame out("jogos.txt");
            out.line("Listagem de Jogos por Computador - " + group);
            out.writeRule();
            for (int kind = 1; kind <= 4; ++kind) {
                // A game without bets leaves no trace, neither heading nor rule.
                if (betList(kind).listCount() == 0) continue;
                out.line(
                    countLine(std::string(GameNames[kind - 1]) + ": ", betList(kind).listCount()));
                out.line("");
                for (int k = 0; k < entryLineCount(betList(kind)); ++k)
                    out.line(entryLine(betList(kind), k));
                out.writeRule();
            }
            // Failure is asked about once, at the end, and not after each line.
            if (!out.finish())
                dialogs::ShowNotice("Erro na Gravação",
                                    "Não foi possível gravar o arquivo jogos.txt.");
        }
    }
    setMousePointer(ui::MousePointer::Arrow);
}

void Form26::Command6_Click() {
    core::Common& c = core::common();
    c.PrintCaller = 5;
    if (allBetListsEmpty()) {
        noBets();
        setMousePointer(ui::MousePointer::Default);
        return;
    }
    switch (printing::ChoosePrintMode()) {
        case 1: {
            // Each game's bets, each its numbers alone (whatever the width of the line's counter),
            // ordered by the length of those numbers, then by their text.
            printing::SlipTextBets bets;
            // Trinca takes no part in the text files; bets has its slots in Kind order from 0.
            for (int kind = 1; kind <= 3; ++kind) {
                ui::ListBox& list = betList(kind);
                // The work list is shared by the three games, so it is emptied for each one.
                List6.clear();
                for (int i = 0; i < list.listCount(); ++i) {
                    const std::string numbers = betLineNumbers(list.list(i));
                    // The length goes in front as four digits so that a plain text sort orders by
                    // length first. "05 12 38" has 8 characters and becomes "000805 12 38";
                    // midChars from position 5 drops the prefix again.
                    List6.addItem(core::ZeroPad(core::str(core::charLength(numbers)), 4) + numbers);
                }
                for (int i = 0; i < List6.listCount(); ++i)
                    bets[kind - 1].push_back(core::midChars(List6.list(i), 5));
            }
            printing::PrintSlipTextFiles(bets);
            setMousePointer(ui::MousePointer::Arrow);
            break;
        }
        case 3:
            // Hands over pointers to the window's own lists, in Kind order, and not copies of
            // them.
            printing::ShowSlipPrinter({&betList(1), &betList(2), &betList(3), &betList(4)});
            break;
        case 0: {
            setMousePointer(ui::MousePointer::Hourglass);
            const std::string group = selectedGroup();
            std::vector<int> counts;
            // The callback below refers to group and counts by reference, so it has to run before
            // this case ends.
            for (int kind = 1; kind <= 4; ++kind) counts.push_back(betList(kind).listCount());
            dialogs::ReportFrame(*this, dialogs::reports::SavedGames, [&](ui::Printer& printer) {
                printer.setFontName("Times New Roman");
                printer.setFontSize(10);
                printer.print("     Listagem de Jogos por Computador - " + group);
                printer.print(dialogs::reportRule());
                for (int kind = 1; kind <= 4; ++kind) {
                    if (counts[kind - 1] == 0) continue;
                    printer.print(countLine("     " + std::string(GameNames[kind - 1]) + ": ",
                                            counts[kind - 1]));
                    // The blank line falls before the font change for Mega Sena and after it for
                    // the other games, so its height follows a different font.
                    if (kind == 1) printer.print("");
                    // The two columns of entryLine need a fixed-pitch font to stay aligned.
                    printer.setFontName("Courier New");
                    printer.setFontSize(8);
                    if (kind != 1) printer.print("");
                    for (int k = 0; k < entryLineCount(betList(kind)); ++k)
                        printer.print("    " + entryLine(betList(kind), k));
                    // Back to the heading font before the rule, so the next game starts as the
                    // first one did.
                    printer.setFontName("Times New Roman");
                    printer.setFontSize(10);
                    printer.print(dialogs::reportRule());
                }
            });
            break;
        }
        default:
            setMousePointer(ui::MousePointer::Arrow);
            break;
    }
    setMousePointer(ui::MousePointer::Default);
}

}  // namespace checking
