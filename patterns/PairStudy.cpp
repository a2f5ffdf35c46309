// The pair study's counting and texts.
#include "patterns/PairStudy.h"

#include <algorithm>

#include "core/Common.h"
#include "core/Draws.h"
#include "core/Files.h"
#include "core/Format.h"
#include "core/GameTable.h"
#include "core/Text.h"
#include "dialogs/ExportFrame.h"
#include "dialogs/ReportFrame.h"
#include "ui/Printer.h"

namespace patterns {

namespace {

// Counts how often each pair of numbers was drawn together and turns the counts into text.
// countPairs fills a table, pairLines reads its non-zero cells into lines with the pair first, and
// PairCountLine turns such a line round so that the count leads. The export and the printout set
// both lists out. The functions that take lines apart find the numbers by character position, so a
// change to the layout in PairLine has to be carried through them.
std::string two(int n) { return core::ZeroPad(std::to_string(n), 2); }

// One object shared by the setter and the getter at the end, made on first use and
// default-constructed until setBetCheckOpener replaces it.
BetCheckOpener& opener() {
    static BetCheckOpener installed;
    return installed;
}

}  // namespace

PairCounts countPairs(int game) {
    const core::GameInfo& info = core::game(game);
    PairCounts counts;
    counts.highest = info.highest;
    // One more than the highest number, so numbers index the table directly and row and column 0
    // stay unused. With 60 numbers the side is 61, and the pair 05 12 is cell 5 * 61 + 12 = 317.
    const int side = info.highest + 1;
    counts.cells.assign(static_cast<size_t>(side) * side, 0);
    // With the draw file closed the table stays all zeros, from which pairLines makes no lines.
    if (!core::files().isOpen(info.drawFile)) return counts;
    const bool samePairs = game == core::Trinca;
    std::vector<int> seen;  // the cells this draw has counted already
    core::forEachValidDraw(core::files().record(info.drawFile), game,
                           [&](long, const core::DrawRecord& draw) {
                               core::common().DrawBuffer = draw;
                               seen.clear();
                               for (int i = 0; i < info.perDraw; ++i) {
                                   for (int j = i + 1; j < info.perDraw; ++j) {
                                       const int a = draw.Numbers[i], b = draw.Numbers[j];
                                       if (a == b && !samePairs) continue;
                                       const int cell = std::min(a, b) * side + std::max(a, b);
                                       // A pair counts once per draw: a Trinca draw holding 05 05
                                       // 07 meets the pair 05 07 twice but adds one to it, and one
                                       // to 05 05.
                                       if (std::find(seen.begin(), seen.end(), cell) != seen.end())
                                           continue;
                                       seen.push_back(cell);
                                       ++counts.cells[cell];
                                   }
                               }
                           });
    return counts;
}

std::string PairLine(int low, int high, int count) {
    return two(low) + " e " + two(high) + "    ( " + core::ZeroPad(std::to_string(count), 3) +
           (count == 1 ? " vez" : " vezes") + " )";
}

std::string PairCountLine(std::string_view pairLine) {
    // In "05 e 12    ( 003 vezes )" the bracket is character 12, so the text from 13 on, less its
    // last two characters and outer blanks, is "003 vezes", and the result is "003 vezes    ( 05 e
    // 12 )".
    std::string count = core::midChars(pairLine, 13);
    if (count.size() >= 2) count.resize(count.size() - 2);  // the closing " )"
    return core::trim(count) + "    ( " + core::leftChars(pairLine, 7) + " )";
}

std::vector<std::string> pairLines(const PairCounts& counts, int game) {
    std::vector<std::string> lines;
    const bool samePairs = game == core::Trinca;
    for (int low = 1; low <= counts.highest; ++low) {
        for (int high = samePairs ? low : low + 1; high <= counts.highest; ++high) {
            const int count = counts.at(low, high);
            if (count > 0) lines.push_back(PairLine(low, high, count));
        }
    }
    return lines;
}

std::string pairOfPairLine(std::string_view line) {
    return core::midChars(line, 1, 2) + " " + core::midChars(line, 6, 2);
}

std::string pairOfPairCountLine(std::string_view line) {
    // The bracket is searched for because "001 vez" puts it at character 12 and "003 vezes" at 14.
    // The numbers start 2 and 7 characters after it. Without a bracket the result is a lone blank.
    const int p = core::instrChars(line, "(");
    if (p == 0) return " ";
    return core::midChars(line, p + 2, 2) + " " + core::midChars(line, p + 7, 2);
}

std::string pairExportName(int game) {
    static const char* const names[4] = {"mega.txt", "super.txt", "quina.txt", "trinca.txt"};
    return core::validGame(game) ? names[game - 1] : "";
}

std::vector<std::string> pairExportBody(int game, const std::vector<std::string>& pairLines,
                                        const std::vector<std::string>& countLines) {
    const std::string& rule = dialogs::ExportFrame::rule();
    std::vector<std::string> body = {"Estudo dos duques da " + core::game(game).name, rule,
                                     "Duques (Quantidade de Vezes)", ""};
    body.insert(body.end(), pairLines.begin(), pairLines.end());
    body.insert(body.end(), {"", "", "Quantidade de Vezes (Duques)", ""});
    body.insert(body.end(), countLines.begin(), countLines.end());
    body.push_back(rule);
    return body;
}

void printPairStudy(ui::Printer& printer, int game, const std::vector<std::string>& pairLines,
                    const std::vector<std::string>& countLines) {
    const core::GameInfo& info = core::game(game);
    // This is the number of records in the file, not of the valid draws that countPairs uses; a
    // closed file prints as 0000.
    const long records =
        core::files().isOpen(info.drawFile) ? core::files().record(info.drawFile).count() : 0;
    printer.setFontBold(true);
    printer.print("     Estudo dos Duques da " + info.name + " do concurso 0001 ao concurso " +
                  core::ZeroPad(std::to_string(records), 4));
    printer.setFontBold(false);
    printer.print(dialogs::reportRule());
    // The two columns are lined up with blanks, which takes a font of fixed width. The font is a
    // setting of the printer, so it is changed again after the last row.
    printer.setFontName("Courier New");
    printer.setFontBold(true);
    printer.print("   Duques       ( Qtd. vezes )                 Qtd. vezes   ( Duques )");
    printer.print("");
    printer.setFontBold(false);
    for (size_t i = 0; i < pairLines.size(); ++i) {
        std::string right = i < countLines.size() ? core::trim(countLines[i]) : "";
        // "003 vezes    (" loses two blanks, so "(" stands where it does after "001 vez".
        if (right.find("vezes") != std::string::npos)
            right = core::leftChars(right, 9) + core::midChars(right, 12);
        printer.print("     " + core::fitChars(core::trim(pairLines[i]), 44) + right);
    }
    printer.setFontName("Times New Roman");
}

void setBetCheckOpener(BetCheckOpener installed) { opener() = std::move(installed); }

const BetCheckOpener& betCheckOpener() { return opener(); }

}  // namespace patterns
