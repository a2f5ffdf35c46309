// The "prizes" command: computes the figures of the wheel help texts from the shipped tables
// (and, for the wheels that the windows compute, from their rule) and writes them as plain
// tables, one file per help table:
// - mega-quadra4.txt, mega-quina5.txt: per pick count the cards and, for 3 to 6 hits among
//   the picks, the least and the most ternos, quadras, quinas and senas over every draw;
// - mega-sena.txt: the same for every 6-number combination (one value per prize);
// - quina-terno3.txt, quina-quadra4.txt, quina-quina5.txt: for the pair wheels and the
//   5-number combinations of Quina #1, the share of the draws giving each outcome;
// - trinca-<k>.txt: for multiplier k, the duplo and triplo wheels of the Trinca, over the draws
//   of distinct numbers (the wheels without repetition).
#include <cstdio>
#include <stdexcept>
#include <string>

#include "wheels/Prizes.h"
#include "wheels/WheelCheck.h"
#include "wheels/WheelCounts.h"

namespace zelvora::wheels {

namespace {

FILE* openOut(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "w");
  if (!f) throw std::runtime_error("cannot write " + path);
  return f;
}

void megaRangeTable(const std::string& path, const char* title, const std::vector<MegaWheelRecord>& rows, int guarantee) {
  FILE* f = openOut(path);
  std::fprintf(f, "%s\npicks cards | hits: least-most per prize (terno quadra quina sena)\n", title);
  for (int n = 7; n <= 25; ++n) {
    std::vector<Mask> cards;
    for (const Card& c : megaWheel(rows, megaWheelCode(guarantee, n), n)) cards.push_back(cardMask(c));
    std::fprintf(f, "%02d %5zu", n, cards.size());
    for (int h = 3; h <= 6; ++h) {
      std::fprintf(f, " | %d:", h);
      for (const PrizeRange& r : prizeRanges(cards, n, h, 3)) std::fprintf(f, " %ld-%ld", r.least, r.most);
    }
    std::fprintf(f, "\n");
  }
  std::fclose(f);
}

void outcomeTable(FILE* f, const std::vector<Mask>& cards, int n) {
  for (int h = 3; h <= 5; ++h) {
    std::fprintf(f, "  %d hits:\n", h);
    for (const auto& [outcome, draws] : prizeOutcomes(cards, n, h, 3)) {
      std::fprintf(f, "   ");
      for (long c : outcome) std::fprintf(f, " %04ld", c);
      // every draw of h hits among the picks is one of C(n, h) equally likely choices
      std::fprintf(f, " = %.2f %%\n", 100.0 * draws / static_cast<double>(choose(n, h)));
    }
  }
}

}  // namespace

int runPrizes(int argc, char** argv) {
  if (argc < 4) throw std::runtime_error("usage: prizes <data folder> <out folder>");
  std::string data = argv[2], out = argv[3];
  auto mega = readMegaTable(data + "/bolmega.dat");
  megaRangeTable(out + "/mega-quadra4.txt", "QUADRA FECHADA SE FEITOS 4 PONTOS", mega, 3);
  megaRangeTable(out + "/mega-quina5.txt", "QUINA FECHADA SE FEITOS 5 PONTOS", mega, 4);
  {
    FILE* f = openOut(out + "/mega-sena.txt");
    std::fprintf(f, "SENA FECHADA SE FEITOS 6 PONTOS\npicks cards | hits: cards per prize (terno quadra quina sena)\n");
    for (int n = 7; n <= 19; ++n) {
      std::fprintf(f, "%02d %5llu", n, (unsigned long long)choose(n, 6));
      for (int h = 3; h <= 6; ++h) {
        std::fprintf(f, " | %d:", h);
        for (int j = 3; j <= h; ++j) std::fprintf(f, " %ld", allCombinationsPrize(n, 6, h, j));
      }
      std::fprintf(f, "\n");
    }
    std::fclose(f);
  }
  // Quina #1: pair wheels (pairs of neighbouring picks, k pairs a card) and all combinations
  for (int kind = 0; kind < 3; ++kind) {
    const char* names[] = {"quina-terno3.txt", "quina-quadra4.txt", "quina-quina5.txt"};
    FILE* f = openOut(out + "/" + names[kind]);
    std::fprintf(f, "outcomes: ternos quadras quinas (as many as the hits allow) = share of the draws\n");
    int from = kind == 1 ? 8 : 6, to = kind == 0 ? 40 : kind == 1 ? 28 : 22;
    for (int n = from; n <= to; n += kind == 2 ? 1 : 2) {
      std::vector<Mask> cards;
      if (kind == 2) {
        forEachSubset(n, 5, [&](Mask m) { cards.push_back(m); });
      } else {
        int pairsPerCard = kind == 0 ? 3 : 4;
        forEachSubset(n / 2, pairsPerCard, [&](Mask pairs) {
          Mask c = 0;
          for (int p : pointsOf(pairs)) c |= Mask{3} << (2 * p);
          cards.push_back(c);
        });
      }
      std::fprintf(f, "%02d picks, %05zu cards\n", n, cards.size());
      outcomeTable(f, cards, n);
    }
    std::fclose(f);
  }
  // Trinca, multipliers 1 to 6
  auto trinca = readTrincaTable(data + "/boltrin.dat");
  for (int k = 1; k <= 6; ++k) {
    FILE* f = openOut(out + "/trinca-" + std::to_string(k) + ".txt");
    for (int kind = 0; kind < 2; ++kind) {
      std::fprintf(f, "%s, multiplier %d\npicks bets | hits: least-most Especial, Faixa 3, Faixa 2, Faixa 1\n",
                   kind == 0 ? "DUQUE FECHADA" : "TRIPLO FECHADO", k);
      for (int n = 4; n <= 25; ++n) {
        std::vector<TrincaBet> bets;
        for (const Card& c : trincaWheel(trinca, kind, n))
          for (const TrincaBet& b : trincaBetOrders(TrincaBet{c[0], c[1], c[2]}, k)) bets.push_back(b);
        std::fprintf(f, "%02d %5zu", n, bets.size());
        for (int h = 1; h <= 3; ++h) {
          TrincaPrizes p = trincaPrizeRanges(bets, n, h, false);
          std::fprintf(f, " | %d: %ld-%ld", h, p.especial.least, p.especial.most);
          if (h >= 2) std::fprintf(f, " %ld-%ld", p.faixa3.least, p.faixa3.most);
          if (h == 3) std::fprintf(f, " %ld-%ld %ld-%ld", p.faixa2.least, p.faixa2.most, p.faixa1.least, p.faixa1.most);
        }
        std::fprintf(f, "\n");
      }
      std::fprintf(f, "\n");
    }
    std::fclose(f);
  }
  return 0;
}

}  // namespace zelvora::wheels
