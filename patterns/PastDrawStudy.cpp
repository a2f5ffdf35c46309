// The past-draw study's scan and statistics.
#include "patterns/PastDrawStudy.h"

#include <stdexcept>

#include "core/Common.h"
#include "core/Draws.h"
#include "core/Files.h"
#include "core/Format.h"
#include "core/GameTable.h"
#include "patterns/Metrics.h"
#include "patterns/PatternTable.h"

namespace patterns {

namespace {

using Text = std::string_view;

// Entry r - 1 holds row r, so the order has to match Headings and the sum has to stay tenth, at
// SumRow. The lambdas capture nothing and so convert to plain function pointers; those whose
// metric does not depend on the game ignore that argument. The second value limits how many
// distinct patterns a section can count, since CountPattern drops a new pattern once that many
// entries are taken.
const std::array<StudyRow, StudyRowCount> Rows = {{
    {[](int16_t, Text t) { return RowPattern(t); }, 16},
    {[](int16_t, Text t) { return ColumnPattern(t); }, 16},
    {[](int16_t, Text t) { return EvenOddPattern(t); }, 20},
    {[](int16_t, Text t) { return LeftRightPattern(t); }, 20},
    {[](int16_t g, Text t) { return LowHighPattern(g, t); }, 16},
    {[](int16_t g, Text t) { return FramePattern(g, t); }, 16},
    {[](int16_t g, Text t) { return QuadrantPattern(g, t); }, 16},
    {[](int16_t, Text t) { return PrimePattern(t); }, 16},
    {[](int16_t, Text t) { return SievePattern(t); }, 16},
    {[](int16_t, Text t) { return SumPattern(t); }, 0},
    {[](int16_t, Text t) { return SequencePattern(t); }, 16},
    {[](int16_t, Text t) { return EvenSequencePattern(t); }, 16},
    {[](int16_t, Text t) { return OddSequencePattern(t); }, 16},
    {[](int16_t, Text t) { return ReversedPairPattern(t); }, 16},
    {[](int16_t, Text t) { return MirrorPairPattern(t); }, 16},
    {[](int16_t g, Text t) { return CornerPattern(g, t); }, 16},
    {[](int16_t, Text t) { return MainDiagonalPattern(t); }, 16},
    {[](int16_t, Text t) { return SecondDiagonalPattern(t); }, 16},
    {[](int16_t, Text t) { return LargestGapPattern(t); }, LargestGapCapacity},
}};

// Runs parallel to Rows. Entry 5 is empty because studyHeading takes that text from
// LowHighHeadings, and entry 10 because the sum has no section.
const char* const Headings[StudyRowCount] = {
    "  Estudo das Linhas",
    "  Estudo das Colunas",
    "  Estudo de Pares / Ímpares",
    "  Lado Esquerdo / Direito",
    "",
    "  Na Moldura / Fora Dela",
    "  Quadrantes",
    "  Número Primo / Não Primo",
    "  Na Peneira / Fora Dela",
    "",
    "  Seqüência de Dezenas",
    "  Seqüência de Dezenas Pares",
    "  Seqüência de Dezenas Ímpares",
    "  Números Invertidos",
    "  Números no Espelho",
    "  Quatro Cantos",
    "  Diagonal Principal",
    "  Diagonal Secundaria",
    "  Maior Distância",
};

const char* const LowHighHeadings[4] = {"  <=30 e >= 31", "  <=24 e >= 25", "  <=40 e >= 41",
                                        "  <=12 e >= 13"};

// Two digits of a stored number (0 to 99 in a valid draw).
void appendTwoDigits(std::string& out, int n) {
    // The remainder keeps the tens to one character: 7 gives "07" and 56 gives "56".
    out.push_back(static_cast<char>('0' + (n / 10) % 10));
    out.push_back(static_cast<char>('0' + n % 10));
}

}  // namespace

// Rows count from 1, so the range is tested before 1 is subtracted. A bad row throws here, while
// studyHeading answers it with an empty text.
const StudyRow& studyRow(int row) {
    if (row < 1 || row > StudyRowCount) throw std::out_of_range("study row");
    return Rows[row - 1];
}

std::string studyHeading(int row, int game) {
    // Row 5 is tested before the general lookup, which would find its empty placeholder; the game
    // is checked because it becomes an index.
    if (row == 5) return core::validGame(game) ? LowHighHeadings[game - 1] : "";
    if (row < 1 || row > StudyRowCount) return "";
    return Headings[row - 1];
}

std::string studyDrawPart(const core::DrawRecord& draw, int perDraw) {
    std::string out = core::ZeroPad(std::to_string(draw.DrawNumber), 4) + " - ";
    for (int i = 0; i < perDraw; ++i) {
        appendTwoDigits(out, draw.Numbers[i]);
        out.push_back(' ');
    }
    return out;
}

std::string studyNumberText(const core::DrawRecord& draw, int perDraw) {
    // The leading blank gives the first number a blank on both sides, like the numbers after it.
    std::string out = " ";
    for (int i = 0; i < perDraw; ++i) {
        appendTwoDigits(out, draw.Numbers[i]);
        out.push_back(' ');
    }
    return out;
}

std::string StudyLine(std::string_view drawPart, std::string_view value) {
    std::string out(drawPart);
    // PatternOfLine cuts a line at its first "(", and the draw part contains none, so this bracket
    // marks where the counted pattern begins. A bracket added earlier in the line would put the
    // draw number into the pattern, and no two draws would be counted together.
    out += "  -   ( ";
    out += value;
    out += " )";
    return out;
}

const std::string& studyDashLine() {
    static const std::string dashes(60, '-');
    return dashes;
}

std::vector<std::string> studyStatistics(
    const std::array<std::vector<std::string>, StudyRowCount>& lines, int game) {
    std::vector<std::string> out;
    // Row 1 can supply the total for all rows because studyPastDraws adds one line per draw to
    // every row.
    const int total = static_cast<int>(lines[0].size());
    for (int row = 1; row <= StudyRowCount; ++row) {
        if (row == SumRow) continue;
        const int S = Rows[row - 1].capacity;
        // The table is shared by all sections, so without this the counts of the row before would
        // run into this one.
        ClearPatternTable();
        for (const std::string& line : lines[row - 1]) CountPattern(PatternOfLine(line), S);
        // Has to follow the counting and precede the listing, which walks the entries in table
        // order.
        SortPatternTable(S);
        out.push_back(studyDashLine());
        out.push_back(studyHeading(row, game));
        out.push_back(studyDashLine());
        ListPatternStats(S, total, out);
        out.push_back("");
    }
    return out;
}

PastDrawStudyResult studyPastDraws(int game, double first, double last) {
    core::Common& c = core::common();
    // The bounds start reversed so that the first draw in range replaces them: draws 12 and 15
    // leave 12 and 15. With no draw in range, first stays above last.
    c.RangeFirstDraw = 9999;
    c.RangeLastDraw = 0;
    // The counts describe this study's range alone, whatever an earlier listing left there.
    c.NumberFrequency.fill(0);
    // A number that does not come out within the range therefore reads 0 here.
    c.NumberLastDraw.fill(0);

    PastDrawStudyResult result;
    const core::GameInfo& info = core::game(game);
    const auto g = static_cast<int16_t>(game);
    if (core::files().isOpen(info.drawFile)) {
        core::forEachValidDraw(
            core::files().record(info.drawFile), game, [&](long, const core::DrawRecord& draw) {
                // Stored before the range test, so the buffer also follows records that lie
                // outside the range.
                c.DrawBuffer = draw;
                // Both ends are inclusive: 10 to 12 keeps draws 10, 11 and 12.
                if (draw.DrawNumber < first || draw.DrawNumber > last) return;
                for (int i = 0; i < info.perDraw; ++i) {
                    const int n = draw.Numbers[i];
                    // Number n is counted in slot n - 1, so 56 goes to slot 55; n has to be at
                    // least 1.
                    ++c.NumberFrequency[n - 1];
                    // The later record in file order wins, whereas RangeLastDraw below takes the
                    // highest draw number.
                    c.NumberLastDraw[n - 1] = draw.DrawNumber;
                }
                if (draw.DrawNumber < c.RangeFirstDraw) c.RangeFirstDraw = draw.DrawNumber;
                if (draw.DrawNumber > c.RangeLastDraw) c.RangeLastDraw = draw.DrawNumber;
                const std::string drawPart = studyDrawPart(draw, info.perDraw);
                const std::string numberText = studyNumberText(draw, info.perDraw);
                // One line goes to every row, so entry i of each list describes the same draw and
                // all lists stay equally long.
                for (int row = 0; row < StudyRowCount; ++row)
                    result.lines[row].push_back(
                        StudyLine(drawPart, Rows[row].value(g, numberText)));
            });
    }
    // Runs even when the file is not open; the sections then have their headings but no statistics
    // lines.
    result.statistics = studyStatistics(result.lines, game);
    return result;
}

int highestStoredDraw(int game) {
    const core::GameInfo& info = core::game(game);
    int highest = 0;
    if (!core::files().isOpen(info.drawFile)) return highest;
    core::forEachValidDraw(core::files().record(info.drawFile), game,
                           [&](long, const core::DrawRecord& draw) {
                               core::common().DrawBuffer = draw;
                               // Comparing, rather than taking the last record, makes the result
                               // independent of the file's order.
                               if (draw.DrawNumber > highest) highest = draw.DrawNumber;
                           });
    return highest;
}

}  // namespace patterns
