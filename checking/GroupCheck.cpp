// The bit-set comparison of bets and draws.
#include "checking/GroupCheck.h"

#include <bit>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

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

// Hits of a bet without repeats in a draw without repeats: only the first layer is set.
bool singleLayer(const NumberBits& b) {
    return (b.layer[1][0] | b.layer[1][1] | b.layer[2][0] | b.layer[2][1]) == 0;
}

// The bets as two arrays of words (the numbers 1 to 63 and 64 to 127), padded with empty bets to
// a multiple of eight, which match nothing.
struct BetWords {
    std::vector<uint64_t> low, high;
    int count = 0;
    bool anyHigh = false;
};

BetWords wordsOf(std::span<const NumberBits> bets) {
    BetWords w;
    w.count = static_cast<int>(bets.size());
    const size_t padded = (bets.size() + 7) / 8 * 8;
    w.low.assign(padded, 0);
    w.high.assign(padded, 0);
    for (size_t g = 0; g < bets.size(); ++g) {
        w.low[g] = bets[g].layer[0][0];
        w.high[g] = bets[g].layer[0][1];
        w.anyHigh = w.anyHigh || w.high[g] != 0;
    }
    return w;
}

// One draw against every bet, for bets and draws of distinct numbers: the pairs reaching minHits
// are appended to hits. With high false, no bet nor draw holds a number above 63.
//
// Built three ways on x86-64: with the processor's vector popcount (eight bets a step, a branch
// only where one of the eight reaches the tier), with its scalar popcount, and without; the one
// the processor supports is chosen when the program starts.
template <bool High>
void drawAgainstBets(const BetWords& w, uint64_t d0, uint64_t d1, int minHits, uint32_t draw,
                     std::vector<Hit>& hits) {
    for (int g = 0; g < w.count; ++g) {
        int h = std::popcount(w.low[g] & d0);
        if constexpr (High) h += std::popcount(w.high[g] & d1);
        if (h >= minHits)
            hits.push_back(Hit{static_cast<uint32_t>(g), draw, static_cast<uint32_t>(h)});
    }
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ZELVORA_VECTOR_POPCOUNT 1

template <bool High>
__attribute__((target("popcnt"))) void drawAgainstBetsPopcnt(const BetWords& w, uint64_t d0,
                                                             uint64_t d1, int minHits,
                                                             uint32_t draw,
                                                             std::vector<Hit>& hits) {
    for (int g = 0; g < w.count; ++g) {
        int h = __builtin_popcountll(w.low[g] & d0);
        if constexpr (High) h += __builtin_popcountll(w.high[g] & d1);
        if (h >= minHits)
            hits.push_back(Hit{static_cast<uint32_t>(g), draw, static_cast<uint32_t>(h)});
    }
}

template <bool High>
__attribute__((target("avx512f,avx512vpopcntdq"))) void drawAgainstBetsVector(
    const BetWords& w, uint64_t d0, uint64_t d1, int minHits, uint32_t draw,
    std::vector<Hit>& hits) {
    const __m512i low = _mm512_set1_epi64(static_cast<long long>(d0));
    const __m512i high = _mm512_set1_epi64(static_cast<long long>(d1));
    const __m512i tier = _mm512_set1_epi64(minHits);
    const int steps = static_cast<int>(w.low.size()) / 8;
    for (int s = 0; s < steps; ++s) {
        __m512i h = _mm512_popcnt_epi64(_mm512_and_si512(_mm512_loadu_si512(&w.low[8 * s]), low));
        if constexpr (High)
            h = _mm512_add_epi64(
                h, _mm512_popcnt_epi64(_mm512_and_si512(_mm512_loadu_si512(&w.high[8 * s]), high)));
        unsigned mask = _mm512_cmpge_epi64_mask(h, tier);
        if (mask == 0) continue;
        alignas(64) int64_t counts[8];
        _mm512_store_si512(counts, h);
        for (; mask != 0; mask &= mask - 1) {
            const int lane = std::countr_zero(mask);
            hits.push_back(Hit{static_cast<uint32_t>(8 * s + lane), draw,
                               static_cast<uint32_t>(counts[lane])});
        }
    }
}
#endif

template <bool High>
void compareSimple(std::span<const DrawBits> draws, const BetWords& w, int minHits,
                   std::vector<Hit>& hits) {
#ifdef ZELVORA_VECTOR_POPCOUNT
    static const int level = __builtin_cpu_supports("avx512vpopcntdq") ? 2
                             : __builtin_cpu_supports("popcnt")        ? 1
                                                                       : 0;
#else
    const int level = 0;
#endif
    for (size_t i = 0; i < draws.size(); ++i) {
        const uint64_t d0 = draws[i].numbers.layer[0][0], d1 = draws[i].numbers.layer[0][1];
        const auto draw = static_cast<uint32_t>(i);
#ifdef ZELVORA_VECTOR_POPCOUNT
        if (level == 2) {
            drawAgainstBetsVector<High>(w, d0, d1, minHits, draw, hits);
            continue;
        }
        if (level == 1) {
            drawAgainstBetsPopcnt<High>(w, d0, d1, minHits, draw, hits);
            continue;
        }
#endif
        (void)level;
        drawAgainstBets<High>(w, d0, d1, minHits, draw, hits);
    }
}

}  // namespace

std::vector<Hit> compareBets(std::span<const DrawBits> draws, std::span<const NumberBits> bets,
                             int minHits, std::array<int64_t, 7>& counters) {
    bool simple = true;
    for (const NumberBits& b : bets) simple = simple && singleLayer(b);
    for (const DrawBits& d : draws) simple = simple && singleLayer(d.numbers);

    std::vector<Hit> hits;
    if (simple) {
        // Draws of distinct numbers have at most 6 hits with any bet.
        const BetWords w = wordsOf(bets);
        bool high = w.anyHigh;
        for (const DrawBits& d : draws) high = high || d.numbers.layer[0][1] != 0;
        if (high)
            compareSimple<true>(draws, w, minHits, hits);
        else
            compareSimple<false>(draws, w, minHits, hits);
    } else {
        for (size_t i = 0; i < draws.size(); ++i) {
            for (size_t g = 0; g < bets.size(); ++g) {
                const int h = bets[g].hitsIn(draws[i].numbers);
                if (h >= minHits)
                    hits.push_back(Hit{static_cast<uint32_t>(g), static_cast<uint32_t>(i),
                                       static_cast<uint32_t>(h > 6 ? 6 : h)});
            }
        }
    }
    for (const Hit& h : hits) ++counters[h.hits];
    return hits;
}

}  // namespace checking
