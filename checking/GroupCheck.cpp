// The bit-set comparison of bets and draws.
#include "checking/GroupCheck.h"

#include <algorithm>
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
// a multiple of sixteen, which match nothing.
struct BetWords {
    std::vector<uint64_t> low, high;
    int count = 0;
    bool anyHigh = false;
};

BetWords wordsOf(std::span<const NumberBits> bets) {
    BetWords w;
    w.count = static_cast<int>(bets.size());
    const size_t padded = (bets.size() + 15) / 16 * 16;
    w.low.assign(padded, 0);
    w.high.assign(padded, 0);
    for (size_t g = 0; g < bets.size(); ++g) {
        w.low[g] = bets[g].layer[0][0];
        w.high[g] = bets[g].layer[0][1];
        w.anyHigh = w.anyHigh || w.high[g] != 0;
    }
    return w;
}

// One draw against every bet, for bets and draws of distinct numbers: the indices of the bets
// whose hits reach minHits are written to found, without a branch, and counted by their hits in
// counters; returns how many. found holds room for every bet and sixteen more. With High false,
// no bet nor draw holds a number above 63.
//
// Built four ways on x86-64: with the processor's vector popcount (sixteen bets a step), with
// its 256-bit vectors and a table of nibbles (four bets a step), with its scalar popcount, and
// without; the one the processor supports is chosen when the program starts.
//
// Inlined into each build of the loop, so that each counts bits with its own instructions.
template <bool High>
[[gnu::always_inline]] inline int hitsOf(const BetWords& w, uint32_t g, uint64_t d0, uint64_t d1) {
    int h = std::popcount(w.low[g] & d0);
    if constexpr (High) h += std::popcount(w.high[g] & d1);
    return h;
}

template <bool High>
[[gnu::always_inline]] inline void countFound(const BetWords& w, uint64_t d0, uint64_t d1,
                                              const uint32_t* found, int n,
                                              std::array<int64_t, 7>& counters) {
    for (int k = 0; k < n; ++k) ++counters[hitsOf<High>(w, found[k], d0, d1)];
}

template <bool High>
[[gnu::always_inline]] inline int scanBets(const BetWords& w, uint64_t d0, uint64_t d1, int minHits,
                                           uint32_t* found, std::array<int64_t, 7>& counters) {
    int n = 0;
    for (int g = 0; g < w.count; ++g) {
        found[n] = static_cast<uint32_t>(g);
        n += hitsOf<High>(w, static_cast<uint32_t>(g), d0, d1) >= minHits;
    }
    countFound<High>(w, d0, d1, found, n, counters);
    return n;
}

template <bool High>
int drawAgainstBets(const BetWords& w, uint64_t d0, uint64_t d1, int minHits, uint32_t* found,
                    std::array<int64_t, 7>& counters) {
    return scanBets<High>(w, d0, d1, minHits, found, counters);
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ZELVORA_VECTOR_POPCOUNT 1

template <bool High>
__attribute__((target("popcnt"))) int drawAgainstBetsPopcnt(const BetWords& w, uint64_t d0,
                                                            uint64_t d1, int minHits,
                                                            uint32_t* found,
                                                            std::array<int64_t, 7>& counters) {
    return scanBets<High>(w, d0, d1, minHits, found, counters);
}

// The hits of bets [at, at + 8).
template <bool High>
__attribute__((target("avx512f,avx512vl,avx512vpopcntdq"), always_inline)) inline __m512i eightHits(
    const BetWords& w, int at, __m512i low, __m512i high) {
    __m512i h = _mm512_popcnt_epi64(_mm512_and_si512(_mm512_loadu_si512(&w.low[at]), low));
    if constexpr (High)
        h = _mm512_add_epi64(
            h, _mm512_popcnt_epi64(_mm512_and_si512(_mm512_loadu_si512(&w.high[at]), high)));
    return h;
}

// The indices of the sixteen bets of a step that reach the tier are packed to the front of a
// vector that is stored whole; the next step's store starts after them.
template <bool High>
__attribute__((target("avx512f,avx512vl,avx512vpopcntdq"))) int drawAgainstBetsVector(
    const BetWords& w, uint64_t d0, uint64_t d1, int minHits, uint32_t* found,
    std::array<int64_t, 7>& counters) {
    const __m512i low = _mm512_set1_epi64(static_cast<long long>(d0));
    const __m512i high = _mm512_set1_epi64(static_cast<long long>(d1));
    const __m512i tier = _mm512_set1_epi64(minHits);
    const __m512i step = _mm512_set1_epi32(16);
    __m512i index = _mm512_set_epi32(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
    const int steps = static_cast<int>(w.low.size()) / 16;
    int n = 0;
    for (int s = 0; s < steps; ++s) {
        const auto reached = static_cast<__mmask16>(
            _mm512_cmpge_epi64_mask(eightHits<High>(w, 16 * s, low, high), tier) |
            (static_cast<unsigned>(
                 _mm512_cmpge_epi64_mask(eightHits<High>(w, 16 * s + 8, low, high), tier))
             << 8));
        _mm512_storeu_si512(found + n, _mm512_maskz_compress_epi32(reached, index));
        n += std::popcount(static_cast<unsigned>(reached));
        index = _mm512_add_epi32(index, step);
    }
    countFound<High>(w, d0, d1, found, n, counters);
    return n;
}

// Without a vector popcount: each byte's bits counted by a table of the sixteen nibbles, the bytes
// of a lane summed; four bets a half step, their indices packed by a table of the sixteen masks.
struct NibbleTables {
    alignas(16) uint8_t pack[16][16];
    constexpr NibbleTables() : pack{} {
        for (int mask = 0; mask < 16; ++mask) {
            int at = 0;
            for (int lane = 0; lane < 4; ++lane)
                if (mask & (1 << lane))
                    for (int b = 0; b < 4; ++b)
                        pack[mask][at++] = static_cast<uint8_t>(4 * lane + b);
            while (at < 16) pack[mask][at++] = 0x80;
        }
    }
};
constexpr NibbleTables Nibbles;

__attribute__((target("avx2,popcnt"), always_inline)) inline __m256i byteCounts(__m256i v) {
    const __m256i table = _mm256_setr_epi8(0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4, 0, 1, 1,
                                           2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4);
    const __m256i nibble = _mm256_set1_epi8(0x0f);
    return _mm256_add_epi8(
        _mm256_shuffle_epi8(table, _mm256_and_si256(v, nibble)),
        _mm256_shuffle_epi8(table, _mm256_and_si256(_mm256_srli_epi64(v, 4), nibble)));
}

template <bool High>
__attribute__((target("avx2,popcnt"), always_inline)) inline int fourBets(const BetWords& w, int at,
                                                                          __m256i low, __m256i high,
                                                                          __m256i below,
                                                                          __m128i index,
                                                                          uint32_t* found) {
    __m256i bytes = byteCounts(
        _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(&w.low[at])), low));
    if constexpr (High)
        bytes = _mm256_add_epi8(
            bytes, byteCounts(_mm256_and_si256(
                       _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&w.high[at])), high)));
    const __m256i hits = _mm256_sad_epu8(bytes, _mm256_setzero_si256());
    const int reached = _mm256_movemask_pd(_mm256_castsi256_pd(_mm256_cmpgt_epi64(hits, below)));
    const __m128i pack = _mm_load_si128(reinterpret_cast<const __m128i*>(Nibbles.pack[reached]));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(found), _mm_shuffle_epi8(index, pack));
    return std::popcount(static_cast<unsigned>(reached));
}

template <bool High>
__attribute__((target("avx2,popcnt"))) int drawAgainstBetsAvx2(const BetWords& w, uint64_t d0,
                                                               uint64_t d1, int minHits,
                                                               uint32_t* found,
                                                               std::array<int64_t, 7>& counters) {
    const __m256i low = _mm256_set1_epi64x(static_cast<long long>(d0));
    const __m256i high = _mm256_set1_epi64x(static_cast<long long>(d1));
    const __m256i below = _mm256_set1_epi64x(minHits - 1);
    const __m128i step = _mm_set1_epi32(4);
    __m128i index = _mm_setr_epi32(0, 1, 2, 3);
    const int steps = static_cast<int>(w.low.size()) / 4;
    int n = 0;
    for (int s = 0; s < steps; ++s) {
        n += fourBets<High>(w, 4 * s, low, high, below, index, found + n);
        index = _mm_add_epi32(index, step);
    }
    countFound<High>(w, d0, d1, found, n, counters);
    return n;
}
#endif

template <bool High>
void compareSimple(std::span<const DrawBits> draws, const BetWords& w, int minHits, CheckHits& hits,
                   std::array<int64_t, 7>& counters) {
#ifdef ZELVORA_VECTOR_POPCOUNT
    static const int level =
        __builtin_cpu_supports("avx512vpopcntdq") && __builtin_cpu_supports("avx512vl") ? 3
        : __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt")            ? 2
        : __builtin_cpu_supports("popcnt")                                              ? 1
                                                                                        : 0;
#else
    const int level = 0;
#endif
    std::vector<uint32_t> found(w.low.size() + 16);
    for (const DrawBits& draw : draws) {
        const uint64_t d0 = draw.numbers.layer[0][0], d1 = draw.numbers.layer[0][1];
        int n;
#ifdef ZELVORA_VECTOR_POPCOUNT
        if (level == 3)
            n = drawAgainstBetsVector<High>(w, d0, d1, minHits, found.data(), counters);
        else if (level == 2)
            n = drawAgainstBetsAvx2<High>(w, d0, d1, minHits, found.data(), counters);
        else if (level == 1)
            n = drawAgainstBetsPopcnt<High>(w, d0, d1, minHits, found.data(), counters);
        else
#endif
            n = drawAgainstBets<High>(w, d0, d1, minHits, found.data(), counters);
        (void)level;
        hits.drawStarts.push_back(static_cast<uint32_t>(hits.bets.size()));
        hits.bets.insert(hits.bets.end(), found.begin(), found.begin() + n);
    }
}

}  // namespace

size_t CheckHits::drawOf(size_t i) const {
    const auto it = std::upper_bound(drawStarts.begin(), drawStarts.end() - 1, i);
    return static_cast<size_t>(it - drawStarts.begin()) - 1;
}

CheckHits compareBets(std::span<const DrawBits> draws, std::span<const NumberBits> bets,
                      int minHits, std::array<int64_t, 7>& counters) {
    bool simple = true;
    for (const NumberBits& b : bets) simple = simple && singleLayer(b);
    for (const DrawBits& d : draws) simple = simple && singleLayer(d.numbers);

    minHits = std::max(minHits, 1);  // the empty bets that pad the list match nothing
    CheckHits hits;
    hits.drawStarts.reserve(draws.size() + 1);
    if (simple) {
        // Draws of distinct numbers have at most 6 hits with any bet.
        const BetWords w = wordsOf(bets);
        bool high = w.anyHigh;
        for (const DrawBits& d : draws) high = high || d.numbers.layer[0][1] != 0;
        if (high)
            compareSimple<true>(draws, w, minHits, hits, counters);
        else
            compareSimple<false>(draws, w, minHits, hits, counters);
    } else {
        for (const DrawBits& d : draws) {
            hits.drawStarts.push_back(static_cast<uint32_t>(hits.bets.size()));
            for (size_t g = 0; g < bets.size(); ++g) {
                const int h = bets[g].hitsIn(d.numbers);
                if (h < minHits) continue;
                hits.bets.push_back(static_cast<uint32_t>(g));
                ++counters[h > 6 ? 6 : h];
            }
        }
    }
    hits.drawStarts.push_back(static_cast<uint32_t>(hits.bets.size()));
    return hits;
}

}  // namespace checking
