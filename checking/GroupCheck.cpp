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

// The bets as arrays of words, padded with empty bets to a multiple of sixteen, which match
// nothing: the numbers 1 to 63, and the numbers 64 to 127 only when a bet holds one. Games whose
// numbers all lie below 64 (Mega Sena, Super Sena) are compared one word a bet.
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
    for (size_t g = 0; g < bets.size(); ++g) {
        w.low[g] = bets[g].layer[0][0];
        w.anyHigh = w.anyHigh || bets[g].layer[0][1] != 0;
    }
    if (w.anyHigh) {
        w.high.assign(padded, 0);
        for (size_t g = 0; g < bets.size(); ++g) w.high[g] = bets[g].layer[0][1];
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

// The one-word bets of a step of sixteen in the order that packs their hits into one vector of
// sixteen 32-bit lanes in bet order: the even bets of the step, then the odd ones, so that the
// hits of the second eight, moved to the upper half of each 64-bit lane, sit beside the first's.
std::vector<uint64_t> pairedWords(const BetWords& w) {
    std::vector<uint64_t> paired(w.low.size());
    for (size_t s = 0; s < w.low.size(); s += 16)
        for (size_t i = 0; i < 8; ++i) {
            paired[s + i] = w.low[s + 2 * i];
            paired[s + 8 + i] = w.low[s + 2 * i + 1];
        }
    return paired;
}

// The one-word comparison of four draws at once, so that each bet is read once for the four:
// per step of sixteen bets and per draw two popcounts, one comparison with the tier and one
// packing of the indices that reach it into that draw's list.
constexpr int DrawsAtOnce = 4;

// The found entries of the one-word comparison: the bet's index with its hits in the top bits,
// so that the hits are counted without reading the bet again.
constexpr int HitsShift = 28;
constexpr uint32_t IndexMask = (uint32_t{1} << HitsShift) - 1;

// One draw's part of a step: the sixteen bets' hits against the draw, and the entries of those
// reaching the tier stored at found on.
__attribute__((target("avx512f,avx512vl,avx512vpopcntdq"), always_inline)) inline int stepOfOneDraw(
    __m512i even, __m512i odd, __m512i draw, __m512i tier, __m512i index, uint32_t* found) {
    const __m512i e = _mm512_popcnt_epi64(_mm512_and_si512(even, draw));
    const __m512i o = _mm512_popcnt_epi64(_mm512_and_si512(odd, draw));
    const __m512i h = _mm512_or_si512(e, _mm512_maskz_slli_epi64(0xff, o, 32));
    const __mmask16 reached = _mm512_cmpge_epu32_mask(h, tier);
    const __m512i entry = _mm512_or_si512(index, _mm512_maskz_slli_epi32(0xffff, h, HitsShift));
    _mm512_storeu_si512(found, _mm512_maskz_compress_epi32(reached, entry));
    return std::popcount(static_cast<unsigned>(reached));
}

// Steps [fromStep, toStep) of the bets against four draws; found[k] receives draw k's entries and
// counts[k] their number.
__attribute__((target("avx512f,avx512vl,avx512vpopcntdq"))) void drawsAgainstOneWordBets(
    const std::vector<uint64_t>& paired, int fromStep, int toStep, const uint64_t* drawWords,
    int minHits, uint32_t* const* found, int* counts) {
    __m512i draw[DrawsAtOnce];
    uint32_t* at[DrawsAtOnce];
    for (int k = 0; k < DrawsAtOnce; ++k) {
        draw[k] = _mm512_set1_epi64(static_cast<long long>(drawWords[k]));
        at[k] = found[k];
    }
    const __m512i tier = _mm512_set1_epi32(minHits);
    const __m512i step = _mm512_set1_epi32(16);
    __m512i index =
        _mm512_add_epi32(_mm512_set_epi32(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0),
                         _mm512_set1_epi32(16 * fromStep));
    const uint64_t* words = paired.data();
    for (int s = fromStep; s < toStep; ++s) {
        const __m512i even = _mm512_loadu_si512(words + 16 * s);
        const __m512i odd = _mm512_loadu_si512(words + 16 * s + 8);
#pragma GCC unroll 16
        for (int k = 0; k < DrawsAtOnce; ++k)
            at[k] += stepOfOneDraw(even, odd, draw[k], tier, index, at[k]);
        index = _mm512_add_epi32(index, step);
    }
    for (int k = 0; k < DrawsAtOnce; ++k) counts[k] = static_cast<int>(at[k] - found[k]);
}

// The steps of a block of bets, 65,536 bets (512 KB), which stay in the processor's second-level
// cache while a run of draws meets them: a larger group is compared run by run of draws, and
// within a run block by block, each draw's pairs then joined in block order.
constexpr int BlockSteps = 4096;
constexpr size_t RunDraws = 64;

// Every draw against the one-word bets (fewer than 2^28), four draws a pass (the last pass filled
// with empty draws, which match nothing).
void compareOneWordVector(std::span<const DrawBits> draws, const BetWords& w, int minHits,
                          CheckHits& hits, std::array<int64_t, 7>& counters) {
    const std::vector<uint64_t> paired = pairedWords(w);
    const int steps = static_cast<int>(paired.size()) / 16;
    const int blocks = std::max(1, (steps + BlockSteps - 1) / BlockSteps);
    const size_t room = static_cast<size_t>(std::min(steps, BlockSteps)) * 16 + 16;
    std::vector<std::vector<uint32_t>> lists(DrawsAtOnce, std::vector<uint32_t>(room));
    uint32_t* found[DrawsAtOnce];
    for (int k = 0; k < DrawsAtOnce; ++k) found[k] = lists[k].data();

    // With more than one block, the entries each block gives the run's draws, draw by draw, and
    // where each draw's begin; with one block they go straight to the pairs.
    std::vector<std::vector<uint32_t>> blockEntries(blocks > 1 ? blocks : 0);
    std::vector<std::vector<uint32_t>> blockStarts(blocks > 1 ? blocks : 0);
    // Four histograms, taken in turn, so that no count waits for the one before.
    int64_t histograms[4][8] = {};
    auto emit = [&](const uint32_t* in, size_t n) {
        const size_t at = hits.bets.size();
        hits.bets.resize(at + n);
        uint32_t* out = hits.bets.data() + at;
        for (size_t i = 0; i < n; ++i) {
            ++histograms[i & 3][in[i] >> HitsShift];
            out[i] = in[i] & IndexMask;
        }
    };
    for (size_t run = 0; run < draws.size(); run += RunDraws) {
        const size_t runEnd = std::min(draws.size(), run + RunDraws);
        for (int b = 0; b < blocks; ++b) {
            const int fromStep = b * BlockSteps, toStep = std::min(steps, fromStep + BlockSteps);
            if (blocks > 1) {
                blockEntries[b].clear();
                blockStarts[b].clear();
            }
            for (size_t first = run; first < runEnd; first += DrawsAtOnce) {
                uint64_t drawWords[DrawsAtOnce] = {};
                int n[DrawsAtOnce] = {};
                const size_t here = std::min<size_t>(DrawsAtOnce, runEnd - first);
                for (size_t k = 0; k < here; ++k)
                    drawWords[k] = draws[first + k].numbers.layer[0][0];
                drawsAgainstOneWordBets(paired, fromStep, toStep, drawWords, minHits, found, n);
                if (first == 0 && b == 0) {
                    // The first draws tell about how many pairs the whole comparison finds.
                    size_t firstPairs = 0;
                    for (size_t k = 0; k < here; ++k) firstPairs += static_cast<size_t>(n[k]);
                    hits.bets.reserve(firstPairs * (draws.size() / here) * blocks * 9 / 8 + 64);
                }
                for (size_t k = 0; k < here; ++k) {
                    if (blocks == 1) {
                        hits.drawStarts.push_back(static_cast<uint32_t>(hits.bets.size()));
                        emit(found[k], static_cast<size_t>(n[k]));
                    } else {
                        blockStarts[b].push_back(static_cast<uint32_t>(blockEntries[b].size()));
                        blockEntries[b].insert(blockEntries[b].end(), found[k], found[k] + n[k]);
                    }
                }
            }
            if (blocks > 1) blockStarts[b].push_back(static_cast<uint32_t>(blockEntries[b].size()));
        }
        if (blocks > 1)
            for (size_t d = 0; d < runEnd - run; ++d) {
                hits.drawStarts.push_back(static_cast<uint32_t>(hits.bets.size()));
                for (int b = 0; b < blocks; ++b)
                    emit(blockEntries[b].data() + blockStarts[b][d],
                         blockStarts[b][d + 1] - blockStarts[b][d]);
            }
    }
    for (int h = 0; h <= 6; ++h)
        for (const auto& histogram : histograms) counters[h] += histogram[h];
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
#ifdef ZELVORA_VECTOR_POPCOUNT
    if (!High && level == 3 && w.low.size() <= IndexMask)
        return compareOneWordVector(draws, w, minHits, hits, counters);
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
        // A drawn number above 63 meets no bet unless some bet holds one.
        const BetWords w = wordsOf(bets);
        if (w.anyHigh)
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
