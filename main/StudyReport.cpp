// The lines of the study report.
#include "main/StudyReport.h"

#include <algorithm>
#include <numeric>

#include "core/Common.h"
#include "core/Draws.h"
#include "core/Files.h"
#include "core/Format.h"
#include "core/GameTable.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "main/DrawListing.h"

namespace mainwin {

namespace {

// Builds the study report as text lines from the range and number tables in Common and one pass
// over the game's draw file. Four blocks follow each other, each closed by a rule of 144 dashes:
// the range and its share of the file, the draws per group of ten, the numbers by frequency and
// the numbers by delay. The helpers only format; studyReportLines gathers, counts and orders.
const std::string& rule() {
    static const std::string r(144, '-');
    return r;
}

std::string pad(long long value, int width) { return core::ZeroPad(core::str(value), width); }

std::string entry(int n, const std::string& value) {
    return "< " + pad(n, 2) + " / " + value + " >";
}

}  // namespace

// The text is cut, not rounded: 16.6666 reads "16.6".
std::string totalShareText(double share) { return core::leftChars(core::doubleText(share), 4); }

std::string decadeShareText(float share) {
    std::string text = core::leftChars(core::singleText(share), 4);
    return text == "0" ? "0.00" : text;
}

std::vector<std::string> entryLines(const std::vector<std::string>& entries, int perLine) {
    std::vector<std::string> lines;
    // perLine must be at least 1, since a step of 0 would never end the loop. 16 entries at 7 to a
    // line give lines of 7, 7 and 2.
    for (size_t i = 0; i < entries.size(); i += perLine) {
        std::string line;
        for (size_t j = i; j < entries.size() && j < i + perLine; ++j) {
            if (j > i) line += "   ";
            line += entries[j];
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> studyReportLines(int game) {
    std::vector<std::string> lines;
    if (!core::validGame(game)) return lines;
    const core::GameInfo& info = core::game(game);
    core::Common& c = core::common();
    const int first = c.RangeFirstDraw;
    const int last = c.RangeLastDraw;
    const bool rangeEmpty = last < first;
    // Rounds up, so that an incomplete last group still counts: a highest number of 25 would give
    // 3 groups.
    const int decades = (info.highest + 9) / 10;

    // One pass over the draw file: its lowest and highest draw numbers, and per decade the draws
    // of the range holding at least one of its numbers.
    int lowest = 0, highest = 0;
    bool anyDraw = false;
    std::vector<int> decadeDraws(decades, 0);
    if (core::files().isOpen(info.drawFile)) {
        core::forEachValidDraw(core::files().record(info.drawFile), game,
                               [&](long, const core::DrawRecord& draw) {
                                   c.DrawBuffer = draw;
                                   const int number = draw.DrawNumber;
                                   // The first draw sets both bounds, so the starting zeros are
                                   // never taken for draw numbers.
                                   if (!anyDraw || number > highest) highest = number;
                                   if (!anyDraw || number < lowest) lowest = number;
                                   anyDraw = true;
                                   // Tested after the bounds are updated, because they describe
                                   // the whole file and not just the range.
                                   if (number < first || number > last) return;
                                   // One flag per group makes a draw count once in a group however
                                   // many of its numbers fall there: 11, 15 and 47 add one to
                                   // index 1 and one to index 4. Subtracting 1 before dividing
                                   // keeps 10 with 1 to 9.
                                   std::vector<bool> reached(decades, false);
                                   for (int i = 0; i < info.perDraw; ++i)
                                       reached[(draw.Numbers[i] - 1) / 10] = true;
                                   for (int k = 0; k < decades; ++k) decadeDraws[k] += reached[k];
                               });
    }

    // With no draw in the range there is nothing to share out: the counts read 0 and no share
    // is written.
    const int span = rangeEmpty ? 0 : last - first + 1;
    // Counts draw numbers, gaps included, as the range's span does: 3 to 102 gives 100 even if
    // some are not stored.
    const int fileSpan = anyDraw ? highest - lowest + 1 : 0;

    lines.push_back(std::string(66, ' ') + "Tipo de Jogo    ----->   " + info.name);
    lines.push_back(std::string(61, ' ') + "Concurso Inicial    ----->   " + pad(first, 4));
    lines.push_back(std::string(63, ' ') + "Concurso Final    ----->   " + pad(last, 4));
    std::string total =
        std::string(39, ' ') + "Total de Concursos Estudados   ----->   " + pad(span, 4);
    // Both spans must be positive, which also rules out a division by zero.
    if (span > 0 && fileSpan > 0) total += "   (" + totalShareText(100.0 * span / fileSpan) + "%)";
    lines.push_back(total);
    lines.push_back(rule());

    for (int k = 0; k < decades; ++k) {
        const int low = 10 * k + 1;
        // The last group stops at the game's highest number.
        const int high = std::min(10 * k + 10, info.highest);
        std::string line = "Quantidade de Concursos com números entre " + pad(low, 2) + " e " +
                           pad(high, 2) + "    ----->   " + pad(decadeDraws[k], 3);
        if (span > 0) {
            // The shares may add up to more than 100, since one draw can reach several groups. 30
            // draws in a span of 40 give 75.
            const float share = static_cast<float>(decadeDraws[k] * 100) / static_cast<float>(span);
            line += "     (" + decadeShareText(share) + "%)";
        }
        lines.push_back(line);
    }
    lines.push_back(rule());

    // Every number of the game, the most frequent first, equal counts in number order.
    std::vector<int> order(info.highest);
    std::iota(order.begin(), order.end(), 0);
    // The sort must be stable to keep equal counts in number order. The indices start at 0, hence
    // i + 1 when an entry is written.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return c.NumberFrequency[a] > c.NumberFrequency[b]; });
    std::vector<std::string> entries;
    for (int i : order) entries.push_back(entry(i + 1, pad(c.NumberFrequency[i], 2)));
    lines.push_back("Listagem dos números mais sorteados em ordem decrescente:  (Melhor -> Pior)");
    lines.push_back("");
    for (std::string& line : entryLines(entries)) lines.push_back(std::move(line));
    lines.push_back(rule());

    // Every number by delay, the smallest first, equal delays in number order; the numbers never
    // drawn in the range come last, marked "xx".
    std::vector<int> drawn, never;
    // Only numbers that came out are sorted by delay; the others are set aside and keep their
    // number order.
    for (int i = 0; i < info.highest; ++i) (CameOut(i + 1) ? drawn : never).push_back(i);
    auto delay = [](int i) { return DelayOf(i + 1); };
    std::stable_sort(drawn.begin(), drawn.end(), [&](int a, int b) { return delay(a) < delay(b); });
    entries.clear();
    for (int i : drawn) entries.push_back(entry(i + 1, pad(delay(i), 2)));
    for (int i : never) entries.push_back(entry(i + 1, "xx"));
    lines.push_back("Listagem do atraso numérico em ordem crescente:  (Melhor -> Pior)");
    lines.push_back("");
    for (std::string& line : entryLines(entries)) lines.push_back(std::move(line));
    // The note is written only when at least one "xx" stands above it.
    if (!never.empty()) {
        lines.push_back("");
        lines.push_back("* A notação 'xx' indica que o número nunca foi sorteado");
    }
    lines.push_back(rule());
    return lines;
}

}  // namespace mainwin
