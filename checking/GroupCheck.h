// The comparison of many bets with the draws of one game, as bit sets: each bet and each draw
// becomes the set of its numbers, and the hits of a bet in a draw are the size of the
// intersection. Repeats count as in a multiset (a number drawn twice and played twice is two hits;
// drawn once, it is one hit however often it is played), which is the Trinca rule of a drawn
// number taking the first slot of the bet that holds it and no earlier drawn number took. So each
// drawn number counts once, and no bet ever has more hits than the draw has numbers.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/RecordFile.h"

namespace checking {

// A multiset of numbers 1 to 127: layer k holds the numbers that occur more than k times (three
// layers, since no draw holds a number more than three times).
struct NumberBits {
    std::array<std::array<uint64_t, 2>, 3> layer{};

    // Numbers outside 1 to 127 are left out (they can match no drawn number).
    static NumberBits of(std::span<const int> numbers);
    // The multiset intersection's size.
    int hitsIn(const NumberBits& draw) const;
};

// One stored draw of a game's file, in file order.
struct DrawBits {
    int drawNumber;
    NumberBits numbers;
};

// The usable draws of a game's file (1 to 4) whose number is at least firstDraw, in file order.
std::vector<DrawBits> loadDraws(const core::RecordFile& file, int game, int firstDraw);

// The (bet, draw) pairs of a comparison that reached the tier, draw by draw and within one draw
// bet by bet in list order: the bet index (from 0) of each pair, and where each draw's pairs begin.
struct CheckHits {
    std::vector<uint32_t> bets;
    // The pairs of draw d are [drawStarts[d], drawStarts[d + 1]); one entry more than draws.
    std::vector<uint32_t> drawStarts;

    size_t size() const { return bets.size(); }
    // The draw index of pair i.
    size_t drawOf(size_t i) const;
};

// Compares every bet with every draw and returns the pairs with at least minHits hits (minHits
// from 1); counters[k] for k from minHits to 6 counts them by their hits, the lower counters stay
// 0.
CheckHits compareBets(std::span<const DrawBits> draws, std::span<const NumberBits> bets,
                      int minHits, std::array<int64_t, 7>& counters);

}  // namespace checking
