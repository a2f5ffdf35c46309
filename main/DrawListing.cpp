// The draw listing's texts, its scan and its printed body.
#include "main/DrawListing.h"

#include "core/Common.h"
#include "core/Draws.h"
#include "core/Files.h"
#include "core/Format.h"
#include "core/GameTable.h"
#include "core/Numbers.h"
#include "dialogs/ReportFrame.h"
#include "ui/Printer.h"

namespace mainwin {

namespace {

// Studies a game's draws over a range and words the result for screen and paper. scanDrawRange
// must run first: it leaves the range, the frequencies and the last draws in Common, and CameOut,
// DelayOf, the one-argument DelayLine and printDrawListing read them from there. A later scan
// replaces these shared values, so texts built afterwards describe the newer study. Tables are
// indexed by number - 1.
std::string pad(long long value, int width) { return core::ZeroPad(core::str(value), width); }

}  // namespace

std::string DrawListLine(const core::DrawRecord& draw, int perDraw) {
    std::string line = pad(draw.DrawNumber, 4) + " - ";
    for (int k = 0; k < perDraw && k < 7; ++k) line += pad(draw.Numbers[k], 2) + " ";
    return line;
}

std::string FrequencyLine(int number, int frequency) {
    return "Número " + pad(number, 2) + " / " + pad(frequency, 2) + " vez(es)";
}

std::string DelayLine(int number, bool cameOut, int rangeLastDraw, int lastDraw) {
    // lastDraw counts only when the number came out. With a range ending at draw 1200 and a last
    // appearance at 1195, the line shows a delay of 05.
    if (!cameOut) return "Número " + pad(number, 2) + " / " + "Nunca";
    return "Número " + pad(number, 2) + " / " + pad(rangeLastDraw - lastDraw, 2) + "  Concurso(s)";
}

std::string DelayLine(int number) {
    const core::Common& c = core::common();
    return DelayLine(number, CameOut(number), c.RangeLastDraw, c.NumberLastDraw[number - 1]);
}

bool CameOut(int number) { return core::common().NumberFrequency[number - 1] > 0; }

int DelayOf(int number) {
    const core::Common& c = core::common();
    // A delay of 0 has two meanings: the number came out in the last draw of the range, or it did
    // not come out at all. Ask CameOut to tell them apart, as the printout does.
    return CameOut(number) ? c.RangeLastDraw - c.NumberLastDraw[number - 1] : 0;
}

std::vector<std::string> scanDrawRange(int game, int first, int last) {
    const core::GameInfo& info = core::game(game);
    core::Common& c = core::common();
    // Only the entries of this game's numbers are reset; those above info.highest keep what an
    // earlier scan left, so readers must stop at the game's highest number.
    for (int i = 0; i < info.highest; ++i) {
        c.NumberFrequency[i] = 0;
        c.NumberLastDraw[i] = 0;
    }
    // Opposite extremes, so the first draw in range replaces both. If none is met they stay at 0
    // and 9999, which listGame tests for.
    c.RangeLastDraw = 0;
    c.RangeFirstDraw = 9999;

    std::vector<std::string> lines;
    core::Files& files = core::files();
    // Leaving only after the reset makes an unopened file look like an empty study and not like
    // the previous one.
    if (!files.isOpen(info.drawFile)) return lines;
    core::forEachValidDraw(files.record(info.drawFile), game,
                           [&](long, const core::DrawRecord& draw) {
                               const int n = draw.DrawNumber;
                               if (n < first || n > last) return;
                               if (n > c.RangeLastDraw) c.RangeLastDraw = draw.DrawNumber;
                               if (n < c.RangeFirstDraw) c.RangeFirstDraw = draw.DrawNumber;
                               for (int k = 0; k < info.perDraw; ++k) {
                                   // x - 1 stays inside the tables because forEachValidDraw passes
                                   // on no record with a number of 0 or above the game's highest.
                                   const int x = draw.Numbers[k];
                                   // The last record in the file wins, whatever its draw number:
                                   // if draw 12 and then draw 10 hold number 7, the entry ends at
                                   // 10 and the delay is 12 - 10 = 2.
                                   c.NumberLastDraw[x - 1] = draw.DrawNumber;
                                   ++c.NumberFrequency[x - 1];
                               }
                               lines.push_back(DrawListLine(draw, info.perDraw));
                           });
    return lines;
}

namespace {

// Heading texts by game: draws, frequencies, delays.
struct Headings {
    const char* draws;
    const char* frequencies;
    const char* delays;
};

// In order of game number, 1 to 4, since printDrawListing picks the row at game - 1.
const Headings headings[] = {
    {"     Listagem da Mega Sena do Concurso ",
     "     Freqüência dos números da Mega Sena do Concurso ",
     "     Atraso dos números da Mega Sena do Concurso "},
    {"     Listagem da Super Sena do Concurso ",
     "     Freqüência dos números da Super Sena do Concurso ",
     "     Atraso dos números da Super Sena do Concurso "},
    {"     Listagem da Quina Sena do Concurso ",
     "     Freqüência dos números da Quina do Concurso ",
     "     Atraso dos números da Quina do Concurso "},
    {"     Listagem da Trinca do Concurso ", "     Freqüência dos números da Trinca do Concurso ",
     "     Atraso dos números da Trinca do Concurso "},
};

// Prints items `perRow` to a row, each row starting with 5 blanks.
void printRows(ui::Printer& printer, const std::vector<std::string>& items, int perRow) {
    // perRow must be above 0, or i would not advance. Nine items at 4 to a row print as rows of 4,
    // 4 and 1; an empty list prints nothing.
    for (size_t i = 0; i < items.size(); i += perRow) {
        std::string row = "     ";
        for (size_t j = i; j < items.size() && j < i + perRow; ++j) row += items[j];
        printer.print(row);
    }
}

}  // namespace

void printDrawListing(ui::Printer& printer, int game, const std::vector<std::string>& drawLines,
                      int frequencyCount, int delayCount) {
    const core::Common& c = core::common();
    // Needs a game from 1 to 4; Command3_Click checks this before it prints.
    const Headings& h = headings[game - 1];
    const std::string range = pad(c.RangeFirstDraw, 4) + " ao " + pad(c.RangeLastDraw, 4);
    const std::string& rule = dialogs::reportRule();
    printer.setFontName("Times New Roman");
    printer.setFontSize(10);

    printer.print(h.draws + range);
    printer.print(rule);
    std::vector<std::string> items;
    for (const std::string& line : drawLines) items.push_back(line + "       ");
    printRows(printer, items, game == core::Trinca ? 5 : 4);
    printer.print(rule);

    printer.print(h.frequencies + range);
    printer.print(rule);
    items.clear();
    for (int n = 1; n <= frequencyCount && n <= 181; ++n)
        items.push_back("No. " + pad(n, 2) + " / " + pad(c.NumberFrequency[n - 1], 2) +
                        "         ");
    printRows(printer, items, 7);
    printer.print(rule);

    printer.print(h.delays + range);
    printer.print(rule);
    items.clear();
    bool never = false;
    for (int n = 1; n <= delayCount && n <= 181; ++n) {
        if (CameOut(n)) {
            items.push_back("No. " + pad(n, 2) + " / " + pad(DelayOf(n), 2) + "         ");
        } else {
            items.push_back("No. " + pad(n, 2) + " / " + "xx" + "         ");
            // One number without a draw is enough to call for the note on "xx" after the table.
            never = true;
        }
    }
    printRows(printer, items, 7);
    if (never) {
        printer.print("");
        printer.print("     * A notação 'xx' indica que o número nunca foi sorteado.");
    }
}

}  // namespace mainwin
