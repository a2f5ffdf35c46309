// The prize tables of the wheel help texts, computed from the cards: for a number of picks and
// a number h of drawn numbers among them, every possible draw is tried (every h-set of the
// picks; the other drawn numbers lie outside the picks and hit no card) and each card is
// scored by how many numbers it hits.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "wheels/Subsets.h"

namespace zelvora::wheels {

struct PrizeRange {
  long least = 0;
  long most = 0;
};

// For each prize j from lowPrize to h (cards hitting exactly j numbers), the least and the
// most such cards over every draw with h hits among the n picks. Index 0 is lowPrize.
std::vector<PrizeRange> prizeRanges(const std::vector<Mask>& cards, int picks, int hits, int lowPrize);

// How many draws with h hits among the picks give each outcome; an outcome is the number of
// cards hitting exactly j numbers, for j from lowPrize to h.
std::map<std::vector<long>, long> prizeOutcomes(const std::vector<Mask>& cards, int picks, int hits, int lowPrize);

// Every k-number combination of n picks: when h of the picks are drawn, exactly
// C(h, j) C(n - h, k - j) cards hit j numbers.
long allCombinationsPrize(int picks, int cardSize, int hits, int prize);

// Trinca: a bet is three numbers in order; the draw is three numbers in order, of which those
// at the positions not among the picks hit nothing. Per bet: Faixa 1 all three in order,
// Faixa 2 all three in another order, Faixa 3 exactly two in any order, and, counted on its
// own, Especial at least one number in its drawn place.
struct TrincaPrizes {
  PrizeRange especial, faixa3, faixa2, faixa1;
};
using TrincaBet = std::array<int, 3>;

// The bet lines of a card under a multiplier k: the card, then its other orders in the window's
// sequence (C A B, B A C, A C B, C B A, B C A), an order listed only once, at most k lines.
std::vector<TrincaBet> trincaBetOrders(const TrincaBet& card, int multiplier);

// Over every draw in which exactly h of the three numbers are picks (h = 1, 2, 3), the least and
// the most prizes of each tier for the bets (positions 1..n). With repeatedNumbers the drawn
// picks may repeat (02 02 12); without, they are distinct, as the wheels without repetition
// assume.
TrincaPrizes trincaPrizeRanges(const std::vector<TrincaBet>& bets, int picks, int hits, bool repeatedNumbers);

}  // namespace zelvora::wheels
