/*
 * Scores wheel cards by brute force: each possible set of drawn picks is intersected with each
 * card, and the hit counts go to a callback that keeps either the extremes or a tally per outcome.
 * Mask cards share that one walk, while Trinca bets, where order and repeats matter, are tried
 * separately as number triples. Nothing is kept between calls.
 */
#include "wheels/Prizes.h"

#include <algorithm>
#include <climits>

namespace zelvora::wheels {

namespace {
// The counts buffer is reused for the next draw, so f must copy what it wants to keep. A draw has
// exactly hits bits, so j - lowPrize stays inside the buffer.
template <class F> void forEachDraw(const std::vector<Mask>& cards, int picks, int hits, int lowPrize, F&& f) {
  std::vector<long> counts(hits >= lowPrize ? hits - lowPrize + 1 : 0);
  forEachSubset(picks, hits, [&](Mask draw) {
    std::fill(counts.begin(), counts.end(), 0);
    for (Mask c : cards) {
      int j = popcount(c & draw);
      if (j >= lowPrize) ++counts[j - lowPrize];
    }
    f(counts);
  });
}
}  // namespace

std::vector<PrizeRange> prizeRanges(const std::vector<Mask>& cards, int picks, int hits, int lowPrize) {
  std::vector<PrizeRange> r(hits >= lowPrize ? hits - lowPrize + 1 : 0, PrizeRange{LONG_MAX, 0});
  forEachDraw(cards, picks, hits, lowPrize, [&](const std::vector<long>& counts) {
    for (std::size_t j = 0; j < counts.size(); ++j) {
      r[j].least = std::min(r[j].least, counts[j]);
      r[j].most = std::max(r[j].most, counts[j]);
    }
  });
  // LONG_MAX survives when no draw was made, as with more hits than picks; it must not reach the
  // caller as a count.
  for (auto& x : r)
    if (x.least == LONG_MAX) x.least = 0;
  return r;
}

std::map<std::vector<long>, long> prizeOutcomes(const std::vector<Mask>& cards, int picks, int hits, int lowPrize) {
  std::map<std::vector<long>, long> out;
  forEachDraw(cards, picks, hits, lowPrize, [&](const std::vector<long>& counts) { ++out[counts]; });
  return out;
}

// With 10 picks, cards of 6, 6 hits and prize 4 this is C(6, 4) * C(4, 2) = 15 * 6 = 90.
long allCombinationsPrize(int picks, int cardSize, int hits, int prize) {
  return static_cast<long>(choose(hits, prize) * choose(picks - hits, cardSize - prize));
}

std::vector<TrincaBet> trincaBetOrders(const TrincaBet& card, int multiplier) {
  auto [a, b, c] = card;
  // The card goes in before the multiplier is looked at, so one line is the least. Card 1 1 2 has
  // just three orders: 1 1 2, 2 1 1 and 1 2 1.
  std::vector<TrincaBet> out{card};
  for (const TrincaBet& o : {TrincaBet{c, a, b}, TrincaBet{b, a, c}, TrincaBet{a, c, b}, TrincaBet{c, b, a}, TrincaBet{b, c, a}}) {
    if (static_cast<int>(out.size()) >= multiplier) break;
    if (std::find(out.begin(), out.end(), o) == out.end()) out.push_back(o);
  }
  return out;
}

TrincaPrizes trincaPrizeRanges(const std::vector<TrincaBet>& bets, int picks, int hits, bool repeatedNumbers) {
  TrincaPrizes r;
  PrizeRange* tiers[4] = {&r.especial, &r.faixa3, &r.faixa2, &r.faixa1};
  for (auto* t : tiers) *t = PrizeRange{LONG_MAX, 0};
  // positions holding a pick: every 3-bit pattern with `hits` bits; 0 stands for a number
  // outside the picks
  for (int pattern = 0; pattern < 8; ++pattern) {
    if (__builtin_popcount(pattern) != hits) continue;
    int total = 1;
    for (int i = 0; i < hits; ++i) total *= picks;
    // code is read in base picks, one digit per held position: with 5 picks and pattern 3, code 7
    // has the digits 2 and 1, hence the draw 3 2 0.
    for (int code = 0; code < total; ++code) {
      TrincaBet draw{0, 0, 0};
      int rest = code;
      for (int i = 0; i < 3; ++i)
        if (pattern >> i & 1) {
          draw[i] = rest % picks + 1;
          rest /= picks;
        }
      if (!repeatedNumbers && ((draw[0] && draw[0] == draw[1]) || (draw[0] && draw[0] == draw[2]) || (draw[1] && draw[1] == draw[2])))
        continue;
      long count[4] = {0, 0, 0, 0};
      TrincaBet sortedDraw = draw;
      std::sort(sortedDraw.begin(), sortedDraw.end());
      for (const TrincaBet& bet : bets) {
        bool placed = bet[0] == draw[0] || bet[1] == draw[1] || bet[2] == draw[2];
        if (placed) ++count[0];
        // numbers in common, as multisets, ignoring the numbers outside the picks
        TrincaBet sortedBet = bet;
        std::sort(sortedBet.begin(), sortedBet.end());
        int common = 0;
        // Zeros sort to the front of the draw and are stepped over, since bet numbers start at 1.
        // A match uses up a number on both sides: bet 2 2 5 and draw 0 2 5 have 2 in common, not
        // 3.
        for (int i = 0, j = 0; i < 3 && j < 3;) {
          if (sortedBet[i] == sortedDraw[j] && sortedDraw[j] != 0) {
            ++common;
            ++i;
            ++j;
          } else if (sortedBet[i] < sortedDraw[j]) ++i;
          else ++j;
        }
        if (common == 3 && bet == draw) ++count[3];
        else if (common == 3) ++count[2];
        else if (common == 2) ++count[1];
      }
      for (int t = 0; t < 4; ++t) {
        tiers[t]->least = std::min(tiers[t]->least, count[t]);
        tiers[t]->most = std::max(tiers[t]->most, count[t]);
      }
    }
  }
  for (auto* t : tiers)
    if (t->least == LONG_MAX) t->least = 0;
  return r;
}

}  // namespace zelvora::wheels
