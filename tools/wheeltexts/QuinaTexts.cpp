// The Quina wheel help texts.
#include "tools/wheeltexts/QuinaTexts.h"

#include <cmath>
#include <vector>

#include "generators/Binomial.h"
#include "tools/wheeltexts/Prizes.h"
#include "tools/wheeltexts/TextFrame.h"

namespace wheeltexts {

namespace {

using Mask = CardMask;
namespace q1 = generators::quina1;

// Rounds to the nearest whole number, so a result a hair below an integer is not cut down by one.
long choose(int n, int k) { return std::lround(generators::Binomial(n, static_cast<int16_t>(k))); }

// The cards of a computed guarantee over the picks 1..n, as masks of positions from 0.
std::vector<Mask> computedCards(int guarantee, int n) {
    std::vector<int> picks;
    // Picks are numbered from 0 so that each value handed to keep is directly the bit to set in
    // the mask.
    for (int p = 0; p < n; ++p) picks.push_back(p);
    std::vector<Mask> cards;
    auto keep = [&](const std::vector<int>& card) {
        Mask m = 0;
        for (int p : card) m |= Mask{1} << p;
        cards.push_back(m);
    };
    // The pair cards are built from 3 or 4 pairs, which gives the 6 and 8 numbers per card that
    // the block titles announce.
    if (guarantee == q1::Quina5)
        generators::forEachFiveOf(picks, keep);
    else
        generators::forEachPairCard(picks, guarantee == q1::Terno3 ? 3 : 4, keep);
    return cards;
}

// Entry 0 is the count of ternos, so at most three entries fit the names, that is, draws of up to
// 5 hits. The last entry is joined with " e " and the ones before it with commas; a single entry
// gets no joint.
std::string outcomeText(const std::vector<long>& counts) {
    static const char* const Names[] = {" terno(s)", " quadra(s)", " quina(s)"};
    std::string text;
    for (size_t j = 0; j < counts.size(); ++j) {
        if (j > 0) text += j + 1 == counts.size() ? " e " : ", ";
        text += digits(counts[j], 4) + Names[j];
    }
    return text;
}

}  // namespace

// Builds one framed block: the number of cards, then for 3, 4 and 5 hits each possible outcome
// with its share of the draws. The guarantee indexes the titles directly, so it must be 1 to 3;
// entry 0 is only a filler.
std::vector<std::string> quina1PrizeBlock(int guarantee, int n) {
    static const char* const Titles[] = {"", "Terno Fechado", "Quadra Fechada", "Quina Fechada"};
    static const char* const Sizes[] = {"", "volantes de 6 dezenas", "volantes de 8 dezenas",
                                        "volantes de 05 dezenas"};
    const std::vector<Mask> cards = computedCards(guarantee, n);
    std::vector<std::string> inner = {
        std::string(Titles[guarantee]) + " com " + digits(n, 2) +
            " dezenas - Percentuais de acerto (Previsão)",
        "Qtd. de apostas: " + digits(static_cast<long>(cards.size()), 5) + " " + Sizes[guarantee]};
    for (int h = 3; h <= 5; ++h) {
        inner.push_back("");
        inner.push_back("Probabilidade de premiações se feitos " + std::to_string(h) + " pontos");
        const double draws = static_cast<double>(choose(n, h));
        // When every five of the picks is a card, all draws of h hits give the same counts, so a
        // formula replaces the enumeration. With n = 10 and h = 4 there are 4 x 15 = 60 cards with
        // three hits and 1 x 6 = 6 with four. Trying all draws for n = 22 would compare 26334
        // cards with 26334 draws, about 693 million pairs.
        if (guarantee == q1::Quina5) {
            std::vector<long> counts;
            // With n = 6, h = 5 and j = 3 this asks for 2 numbers out of 1, which has to come out
            // as 0.
            for (int j = 3; j <= h; ++j) counts.push_back(choose(h, j) * choose(n - h, 5 - j));
            inner.push_back("  " + outcomeText(counts) + " = 100,00 %");
            continue;
        }
        // The map is ordered by its counts, so outcomes with fewer ternos are listed first. The
        // times add up to draws, so the shares add up to 100 % before rounding.
        for (const auto& [counts, times] : prizeOutcomes(cards, n, h))
            inner.push_back("  " + outcomeText(counts) + " = " + percent(100.0 * times / draws) +
                            " %");
    }
    return framed(inner, 70);
}

// Only the first card total is read from the counts object; the others are computed here. The pair
// wheels choose among pairs, hence 80 picks use choose(40, 3) and 62 picks use choose(31, 4). The
// closing empty line separates the head from the first block.
std::vector<std::string> quina1PrizeHead(int guarantee,
                                         const generators::Quina1WheelCounts& counts) {
    static const char* const Headings[] = {"", "TERNO FECHADO SE FEITOS 3 PONTOS",
                                           "QUADRA FECHADA SE FEITOS 4 PONTOS",
                                           "QUINA FECHADA SE FEITOS 5 PONTOS"};
    std::vector<std::string> lines = {
        "ZELVORA - O SEU SOFTWARE LOTÉRICO FOR WINDOWS",
        "COMBINAÇÕES PARA A QUINA #1 - " + std::string(Headings[guarantee]),
        "",
        "As combinações para a Quina #1:",
        "  . Terno garantido se feitos 5 pontos: até 40 dezenas, " +
            std::to_string(counts.cards(40)) + " volantes de 5 dezenas",
        "  . Terno garantido se feitos 3 pontos: até 80 dezenas, " + std::to_string(choose(40, 3)) +
            " volantes de 6 dezenas",
        "  . Quadra garantida se feitos 4 pontos: até 62 dezenas, " +
            std::to_string(choose(31, 4)) + " volantes de 8 dezenas",
        "  . Quina garantida se feitos 5 pontos: até 22 dezenas, " + std::to_string(choose(22, 5)) +
            " volantes de 5 dezenas",
        "",
        "Para cada quantidade de dezenas, a parte dos sorteios possíveis que dá cada premiação",
        "quando 3, 4 ou 5 dos números sorteados estão entre as dezenas escolhidas.",
        ""};
    return lines;
}

std::string quina1PrizeText(int guarantee, const generators::Quina1WheelCounts& counts) {
    std::vector<std::string> lines = quina1PrizeHead(guarantee, counts);
    // The pair guarantees start at the size of one card, 6 or 8, and go up by two because their
    // picks are taken in pairs. This gives 18 blocks for Terno3, 11 for Quadra4 and 17 for Quina5.
    // The last values bound the enumeration and are lower than the limits in the head for the two
    // pair guarantees.
    const int first = guarantee == q1::Quadra4 ? 8 : 6;
    const int last = guarantee == q1::Terno3 ? 40 : guarantee == q1::Quadra4 ? 28 : 22;
    const int step = guarantee == q1::Quina5 ? 1 : 2;
    for (int n = first; n <= last; n += step) {
        for (const std::string& line : quina1PrizeBlock(guarantee, n)) lines.push_back(line);
        lines.push_back("");
    }
    return joined(lines);
}

std::string quina2PriceTableText(const generators::Quina2WheelCounts& counts) {
    namespace q2 = generators::quina2;
    const std::string rule = "+-----+------+---------+------+---------+------+---------+";
    std::vector<std::string> lines = {"ZELVORA - O SEU SOFTWARE LOTÉRICO FOR WINDOWS",
                                      "Combinações para a Quina #2 - Tabela de Preços",
                                      "",
                                      "+-----+----------------+----------------+----------------+",
                                      "|     | Quina Fechada  | Quadra Fechada | Terno Fechado  |",
                                      "| Dez +------+---------+------+---------+------+---------+",
                                      "|     | N.de |  Valor  | N.de |  Valor  | N.de |  Valor  |",
                                      "|     | Vol. |         | Vol. |         | Vol. |         |",
                                      rule};
    for (int n = 9; n <= 40; ++n) {
        // The terno wheel decides whether a pick count gets a row at all; the other two guarantees
        // may still be missing in it.
        if (!generators::quina2Offers(q2::Terno, n)) continue;
        std::string row = "| " + digits(n, 2) + "  |";
        // This order must match the column titles above: quina, quadra, terno.
        for (int g : {q2::Quina, q2::Quadra, q2::Terno}) {
            const int cards = counts.cards(g, n);
            // A count of 0 means no such wheel. The asterisks fill the same 4 and 7 characters as
            // a count and a price, so the frame stays aligned.
            if (cards > 0)
                row += " " + digits(cards, 4) + " | " +
                       padLeft(plainMoney(generators::quina2PriceCents(g, n)), 7) + " |";
            else
                row += " **** | ******* |";
        }
        lines.push_back(row);
    }
    lines.push_back(rule);
    return joined(lines);
}

}  // namespace wheeltexts
