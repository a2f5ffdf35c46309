// The bit-set comparison of bets and draws.
#include "checking/GroupCheck.h"

#include <bit>

#include "core/Draws.h"

namespace checking {

NumberBits NumberBits::of(std::span<const int> numbers) {
    NumberBits bits;
    for (int n : numbers) {
        if (n < 1 || n > 127) continue;
        const int word = n >> 6;
        const uint64_t bit = uint64_t{1} << (n & 63);
        for (auto& layer : bits.layer) {
            if (!(layer[word] & bit)) {
                layer[word] |= bit;
                break;
            }
        }
    }
    return bits;
}

int NumberBits::hitsIn(const NumberBits& draw) const {
    int hits = 0;
    for (int k = 0; k < 3; ++k) {
        hits += std::popcount(layer[k][0] & draw.layer[k][0]);
        hits += std::popcount(layer[k][1] & draw.layer[k][1]);
    }
    return hits;
}

std::vector<DrawBits> loadDraws(const core::RecordFile& file, int game, int firstDraw) {
    std::vector<DrawBits> draws;
    core::forEachValidDraw(file, game, [&](long, const core::DrawRecord& d) {
        if (d.DrawNumber < firstDraw) return;
        const std::vector<int> numbers = core::drawNumbers(d, game);
        draws.push_back({d.DrawNumber, NumberBits::of(numbers)});
    });
    return draws;
}

namespace {

// The comparison loop is built twice on x86-64, with and without the processor's popcount
// instruction, and the one the processor supports is chosen when the program starts.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define ZELVORA_POPCOUNT_CLONES __attribute__((target_clones("popcnt", "default")))
#else
#define ZELVORA_POPCOUNT_CLONES
#endif

ZELVORA_POPCOUNT_CLONES
void compareSimple(std::span<const DrawBits> draws, std::span<const NumberBits> bets, int minHits,
                   std::array<int64_t, 7>& counters,
                   const std::function<void(int bet, int hits, size_t draw)>& onHit) {
    const int count = static_cast<int>(bets.size());
    for (const DrawBits& d : draws) {
        const uint64_t d0 = d.numbers.layer[0][0], d1 = d.numbers.layer[0][1];
        for (int g = 0; g < count; ++g) {
            const int hits = __builtin_popcountll(bets[g].layer[0][0] & d0) +
                             __builtin_popcountll(bets[g].layer[0][1] & d1);
            ++counters[hits];
            if (hits >= minHits && onHit) onHit(g, hits, static_cast<size_t>(&d - draws.data()));
        }
    }
}

// Hits of a bet without repeats in a draw without repeats: only the first layer is set.
bool singleLayer(const NumberBits& b) {
    return (b.layer[1][0] | b.layer[1][1] | b.layer[2][0] | b.layer[2][1]) == 0;
}

}  // namespace

void compareBets(std::span<const DrawBits> draws, std::span<const NumberBits> bets, int minHits,
                 std::array<int64_t, 7>& counters,
                 const std::function<void(int bet, int hits, size_t draw)>& onHit) {
    bool simple = true;
    for (const NumberBits& b : bets) simple = simple && singleLayer(b);
    for (const DrawBits& d : draws) simple = simple && singleLayer(d.numbers);

    if (simple) {
        // Draws of distinct numbers have at most 6 hits with any bet.
        compareSimple(draws, bets, minHits, counters, onHit);
        return;
    }
    const int count = static_cast<int>(bets.size());
    for (const DrawBits& d : draws) {
        for (int g = 0; g < count; ++g) {
            const int hits = bets[g].hitsIn(d.numbers);
            ++counters[hits > 6 ? 6 : hits];
            if (hits >= minHits && onHit) onHit(g, hits, static_cast<size_t>(&d - draws.data()));
        }
    }
}

}  // namespace checking
