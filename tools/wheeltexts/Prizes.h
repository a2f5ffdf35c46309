// The prize figures of the help texts, found by trying every draw: for n picks and h drawn
// numbers among them, every way the h numbers can fall on the picks (the other drawn numbers
// lie outside the picks and hit nothing).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace wheeltexts {

// A card as a mask of its positions among the picks (bit p for position p + 1).
using CardMask = std::uint64_t;

// How many h-sets of the n picks give each outcome; an outcome is, for j from 3 to h, the
// number of cards holding exactly j of the drawn numbers. n is at most 63.
std::map<std::vector<long>, long> prizeOutcomes(const std::vector<CardMask>& cards, int picks,
                                                int hits);

// A Trinca bet or draw: three numbers in order (positions among the picks, 0 for a number
// outside them).
using TrincaNumbers = std::array<int, 3>;

struct PrizeRange {
    long least = 0;
    long most = 0;
};

// The prizes of the bets for one draw, tier by tier: Especial (at least one number in its
// drawn place, counted on its own), Faixa 3 (exactly two numbers in common, in any order),
// Faixa 2 (all three in another order) and Faixa 1 (all three in order).
struct TrincaPrizes {
    PrizeRange especial, faixa3, faixa2, faixa1;
};

// The least and most prizes of each tier over every draw in which exactly h of the three
// drawn places hold a pick, the drawn picks all different (the draws that a wheel without
// repeated numbers is made for).
TrincaPrizes trincaPrizeRanges(const std::vector<TrincaNumbers>& bets, int picks, int hits);

}  // namespace wheeltexts
