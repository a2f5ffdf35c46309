// The Mega Sena and Super Sena wheel help text.
#include "tools/wheelhelp/MegaHelpText.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "core/RecordFile.h"
#include "generators/Binomial.h"
#include "generators/MegaWheels.h"

namespace wheelhelp {

namespace {

using Mask = std::uint64_t;

// The 0.5 rounds the result of Binomial before the cast cuts it. A k outside 0..n gives 0, which
// senaRow relies on: with 7 picks and 6 hits no card has exactly 3, as choose(1, 3) is 0.
long choose(int n, int k) {
    if (k < 0 || k > n) return 0;
    return static_cast<long>(generators::Binomial(n, static_cast<int16_t>(k)) + 0.5);
}

// Calls f for every h-subset of the n points 0..n-1, as a mask.
template <class F>
void forEachSubset(int n, int h, F&& f) {
    // With h = 0 the mask would be 0 and the step below would divide by zero.
    if (h == 0 || h > n) return;
    Mask m = (Mask(1) << h) - 1;
    // The shift needs n below 64; the help text goes up to 25 picks.
    const Mask limit = Mask(1) << n;
    while (m < limit) {
        f(m);
        // Steps to the next larger mask with the same number of bits: c is the lowest set bit, r
        // carries it upward, and the division moves the remaining bits down to the bottom. From
        // 0110, c = 0010 and r = 1000, which gives 1001.
        const Mask c = m & -m;
        const Mask r = m + c;
        m = (((r ^ m) >> 2) / c) | r;
    }
}

// Aligns to the right. A text that is already wide enough comes back uncut, which also keeps width
// - s.size() from wrapping around.
std::string pad(const std::string& s, int width) {
    return s.size() >= static_cast<size_t>(width) ? s : std::string(width - s.size(), ' ') + s;
}

// The wheels' tables give every prize as least-most; the sena table one value.
std::string rangeText(const PrizeRange& r, bool ranges) {
    return ranges ? groupedDigits(r.least) + "-" + groupedDigits(r.most) : groupedDigits(r.least);
}

// Head and rows share this width, so the columns line up; a range such as 1.234-5.678 takes 11 of
// the 12 characters.
constexpr int Cell = 12;

const char* const Ruler =
    "------------------------------------------------------------------------------------------"
    "--------------------------------------------";

// The group for h hits has the columns j = 3 to h, so its title spans h - 2 cells.
void tableHead(std::string& out, const char* title) {
    out += std::string("$$ PREMIACOES $$ ** ") + title + " **\n";
    out += std::string(Ruler) + "\n";
    out += "QD DZ  QDE VOL. |" + pad("ACERT 3", Cell) + " |" + pad("ACERTANDO 4", 2 * Cell) + " |" +
           pad("ACERTANDO 5", 3 * Cell) + " |" + pad("ACERTANDO 6", 4 * Cell) + "\n";
    const char* names[] = {"TERNOS", "QUADRAS", "QUINAS", "SENAS"};
    // 16 blanks and the bar match the 17 characters that tableRow prints before its first cell.
    std::string second = "                |";
    for (int h = 3; h <= 6; ++h) {
        for (int j = 3; j <= h; ++j) second += pad(names[j - 3], Cell);
        second += " |";
    }
    // The two calls drop the " |" that the loop put after the last group.
    second.pop_back();
    second.pop_back();
    out += second + "\n" + Ruler + "\n";
}

// Must keep the column order and separators of tableHead.
void tableRow(std::string& out, const PrizeRow& row, bool ranges) {
    char head[32];
    std::snprintf(head, sizeof head, " %02d  %9s  |", row.picks, groupedDigits(row.cards).c_str());
    std::string line = head;
    for (int h = 3; h <= 6; ++h) {
        for (int j = 3; j <= h; ++j) line += pad(rangeText(row.prizes[h - 3][j - 3], ranges), Cell);
        if (h < 6) line += " |";
    }
    out += line + "\n";
}

}  // namespace

// A dot goes before a digit when the digits left, itself included, are a multiple of three:
// 1234567 gets dots at i = 1 (6 left) and i = 4 (3 left). The test i > 0 keeps 123 from starting
// with a dot.
std::string groupedDigits(long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

// Turns the cards into masks and counts, for every h-subset of the picks, how many cards share
// exactly j points with it. The work grows with subsets times cards: 25 picks and h = 6 already
// mean 177,100 subsets.
PrizeRow prizeRow(const std::vector<std::vector<int>>& cards, int picks) {
    PrizeRow row;
    row.picks = picks;
    row.cards = static_cast<long>(cards.size());
    std::vector<Mask> masks;
    for (const auto& c : cards) {
        Mask m = 0;
        // Position p becomes bit p - 1, so positions must start at 1 to match the points
        // 0..picks-1 of forEachSubset.
        for (int p : c) m |= Mask(1) << (p - 1);
        masks.push_back(m);
    }
    for (int h = 3; h <= 6; ++h) {
        // A least of -1 means that no subset has been counted yet; a true minimum may be 0.
        std::vector<PrizeRange> ranges(h - 2, PrizeRange{-1, 0});
        forEachSubset(picks, h, [&](Mask drawn) {
            // The index runs from 0 to 6, because drawn never has more than six points.
            long exactly[7] = {};
            for (Mask m : masks) ++exactly[__builtin_popcountll(m & drawn)];
            for (int j = 3; j <= h; ++j) {
                PrizeRange& r = ranges[j - 3];
                if (r.least < 0 || exactly[j] < r.least) r.least = exactly[j];
                r.most = std::max(r.most, exactly[j]);
            }
        });
        // With fewer picks than h there is no subset, and the range becomes 0-0.
        for (PrizeRange& r : ranges)
            if (r.least < 0) r.least = 0;
        row.prizes.push_back(ranges);
    }
    return row;
}

// The wheel consists of all 6-subsets of the picks, so the counts follow from a formula and no
// cards are needed.
PrizeRow senaRow(int picks) {
    PrizeRow row;
    row.picks = picks;
    row.cards = choose(picks, 6);
    for (int h = 3; h <= 6; ++h) {
        std::vector<PrizeRange> ranges;
        for (int j = 3; j <= h; ++j) {
            // j numbers come from the h hits and the other 6 - j from the missed picks. For 7
            // picks and 6 hits that is 1 card with six and 6 * 1 = 6 with five, together all 7
            // cards. The count is the same for every draw, hence least equals most.
            const long v = choose(h, j) * choose(picks - h, 6 - j);
            ranges.push_back({v, v});
        }
        row.prizes.push_back(ranges);
    }
    return row;
}

std::string megaHelpText(const core::RecordFile& table) {
    // Passing 1..n as the picks makes the cards name positions, the form that prizeRow expects.
    auto wheelRow = [&](int guarantee, int n) {
        std::vector<int> positions;
        for (int p = 1; p <= n; ++p) positions.push_back(p);
        return prizeRow(
            generators::megaTableCards(table, generators::megaWheelCode(guarantee, n), positions),
            n);
    };
    std::vector<PrizeRow> quadra, quina, sena;
    for (int n = 7; n <= 25; ++n) {
        quadra.push_back(wheelRow(generators::mega::Quadra4, n));
        quina.push_back(wheelRow(generators::mega::Quina5, n));
    }
    for (int n = 7; n <= 19; ++n) sena.push_back(senaRow(n));

    std::string out;
    out += "ZELVORA - O SEU SOFTWARE LOTÉRICO FOR WINDOWS\n";
    out += "COMBINAÇÕES PARA A MEGA SENA - TABELA DE PREMIAÇÕES\n\n";
    out +=
        "*** As tabelas abaixo cobrem as combinações Quadra Fechada se feitos 4 pontos, Quina "
        "Fechada se feitos 5 pontos e Sena Fechada se feitos 6 pontos. ***\n\n";
    out +=
        "*** Cada linha mostra quantos ternos, quadras, quinas e senas a combinação ganha "
        "quando 3, 4, 5 ou 6 das dezenas marcadas são sorteadas. ***\n\n";
    out +=
        "*** Nas tabelas da quadra e da quina cada prêmio vem como o mínimo e o máximo "
        "(mínimo-máximo) que a combinação ganha, conforme as dezenas sorteadas; na da sena "
        "o valor é um só. ***\n\n";

    // The rows start at 7 picks, so the row for 19 has index 12. The example reads the same row
    // that the table prints, so the two cannot disagree.
    const PrizeRow& ex = quina[19 - 7];
    // Takes hits and prize as they are spoken of, 3 to 6, and shifts them to the indices from 0.
    auto r = [&](int h, int j) { return ex.prizes[h - 3][j - 3]; };
    auto span = [](const PrizeRange& p) {
        return "de " + groupedDigits(p.least) + " a " + groupedDigits(p.most);
    };
    out += "EXEMPLO: Quina Fechada se feitos 5 pontos com 19 dezenas = " + groupedDigits(ex.cards) +
           " volantes.\n";
    out += "  Acertando 3 das dezenas sorteadas: " + span(r(3, 3)) + " ternos.\n";
    out += "  Acertando 4: " + span(r(4, 3)) + " ternos e " + span(r(4, 4)) + " quadras.\n";
    out += "  Acertando 5: " + span(r(5, 3)) + " ternos, " + span(r(5, 4)) + " quadras e " +
           span(r(5, 5)) + " quinas.\n";
    out += "  Acertando 6: " + span(r(6, 3)) + " ternos, " + span(r(6, 4)) + " quadras, " +
           span(r(6, 5)) + " quinas e " + span(r(6, 6)) + " senas.\n\n";
    out += "LEGENDA:\n";
    out += "  QD DZ    = quantidade de dezenas marcadas\n";
    out += "  QDE VOL. = quantidade de volantes da combinação\n";
    out +=
        "  ACERT 3 / ACERTANDO 4, 5, 6 = quantas das 6 dezenas sorteadas estão entre as "
        "marcadas\n";
    out += "  TERNOS, QUADRAS, QUINAS, SENAS = volantes premiados com 3, 4, 5 e 6 acertos\n\n";

    tableHead(out, "QUADRA FECHADA SE FEITOS 4 PONTOS");
    for (const PrizeRow& row : quadra) tableRow(out, row, true);
    out += std::string(Ruler) + "\n\n";
    tableHead(out, "QUINA FECHADA SE FEITOS 5 PONTOS");
    for (const PrizeRow& row : quina) tableRow(out, row, true);
    out += std::string(Ruler) + "\n\n";
    tableHead(out, "SENA FECHADA SE FEITOS 6 PONTOS");
    // senaRow sets least and most alike, so one value per cell is enough.
    for (const PrizeRow& row : sena) tableRow(out, row, false);
    out += std::string(Ruler) + "\n";
    return out;
}

}  // namespace wheelhelp
