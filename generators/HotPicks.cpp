// The hot-pick search.
#include "generators/HotPicks.h"

#include <algorithm>
#include <cmath>

#include "core/Format.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "core/Text.h"

namespace generators {


// Searches by random trial for bets that hit often enough in the past draws. searchHotPicks turns
// the draws into one bit set per number, makes candidates with drawGameNumber, counts the draws
// for each number of hits and lists a bet when those from the starting tier up reach the minimum.
// A listed bet adds one entry to gameLines and one to prizeLines, so the two stay in step. The
// search ends with the wanted number of bets or, marked exhausted, at the candidate limit.
int drawGameNumber(int highest) {
    const float value = core::rnd() * float(highest - 1) + 1.0f;
    // Halves go to the even neighbour in the default rounding mode: highest 60 and a random value
    // of 0.5 give 30.5, hence 30.
    return int(std::nearbyint(value));
}

std::string prizeLine(const std::string& gameLine, const std::vector<int>& histogram, int perDraw,
                      int prizeCount) {
    std::string line = core::leftChars(gameLine, 6) + " ( ";
    for (int t = 1; t <= perDraw; ++t) {
        const int count = t < int(histogram.size()) ? histogram[t] : 0;
        line += std::to_string(t) + "-" + core::ZeroPad(core::str(count), 2) + " ";
    }
    line += ")  ** " + core::ZeroPad(core::str(prizeCount), 2) + " na faixa de premiação inicial **";
    return line;
}

HotPickResult searchHotPicks(const std::vector<DrawRow>& draws, const HotPickSettings& s) {
    HotPickResult result;
    // Each number's draws as a bit set over the rows; the hits of a bet in every row are then
    // added up 64 rows at a time in three bit planes (a row has at most 7 hits). Rows that hold
    // a number twice (damaged records) count place by place, apart.
    const int perDraw = std::clamp(s.perDraw, 0, 7);
    const size_t words = (draws.size() + 63) / 64;
    std::vector<uint64_t> rowsOf(size_t(128) * words);
    std::vector<DrawRow> doubled;
    size_t plainCount = 0;
    for (const DrawRow& d : draws) {
        bool twice = false;
        for (int j = 0; j < perDraw; ++j)
            for (int i = 0; i < j; ++i) twice |= d[i] == d[j];
        if (twice) {
            doubled.push_back(d);
            continue;
        }
        // Bits are packed by plainCount, so doubled rows leave no gaps: plainCount 70 is bit 6 of
        // word 1. The mask 127 keeps the index within the 128 sets.
        for (int j = 0; j < perDraw; ++j)
            rowsOf[size_t(d[j] & 127) * words + plainCount / 64] |= uint64_t(1) << (plainCount % 64);
        ++plainCount;
    }
    std::vector<uint64_t> plane0(words), plane1(words), plane2(words);

    std::vector<int> bet(std::max(s.numbers, 0));
    std::vector<int> histogram(perDraw + 1);
    int listed = 0;
    while (result.candidates < s.candidateLimit) {
        // Bets rejected for a repeat count too, so the loop ends even when highest offers too few
        // different numbers for a bet.
        ++result.candidates;
        for (int& n : bet) n = drawGameNumber(s.highest);
        bool repeat = false;
        // Sorts and looks for equal numbers in one go: {7, 3, 7} becomes {3, 7, 7} in the first
        // round, and the second meets the two sevens.
        for (size_t i = 0; i < bet.size(); ++i)
            for (size_t j = i + 1; j < bet.size(); ++j) {
                if (bet[i] == bet[j]) repeat = true;
                if (bet[j] < bet[i]) std::swap(bet[i], bet[j]);
            }
        if (repeat) continue;

        std::fill(plane0.begin(), plane0.end(), 0);
        std::fill(plane1.begin(), plane1.end(), 0);
        std::fill(plane2.begin(), plane2.end(), 0);
        for (int n : bet) {
            const uint64_t* set = rowsOf.data() + size_t(n & 127) * words;
            for (size_t w = 0; w < words; ++w) {
                // Adds the set to a three-bit counter per row. A third hit turns planes 0, 1 into
                // 1, 1, which is 3; a fourth clears both and sets plane2. With at most 7 hits
                // nothing carries out of plane2.
                const uint64_t carry0 = plane0[w] & set[w];
                plane0[w] ^= set[w];
                const uint64_t carry1 = plane1[w] & carry0;
                plane1[w] ^= carry0;
                plane2[w] |= carry1;
            }
        }
        std::fill(histogram.begin(), histogram.end(), 0);
        for (size_t w = 0; w < words; ++w) {
            // Bits past plainCount were never set and read as zero hits, which no v from 1 up
            // matches. With 70 plain rows in two words, word 1 keeps bits 0 to 5.
            const uint64_t used =
                w + 1 < words || plainCount % 64 == 0 ? ~uint64_t(0)
                                                      : (uint64_t(1) << (plainCount % 64)) - 1;
            if (w * 64 >= plainCount) break;
            for (int v = 1; v <= perDraw; ++v) {
                // Selects the rows whose counter equals v: for 5, plane0 and plane2 set and plane1
                // clear.
                const uint64_t rows = used & (v & 1 ? plane0[w] : ~plane0[w]) &
                                      (v & 2 ? plane1[w] : ~plane1[w]) &
                                      (v & 4 ? plane2[w] : ~plane2[w]);
                histogram[v] += __builtin_popcountll(rows);
            }
        }
        for (const DrawRow& d : doubled) {
            int hits = 0;
            for (int j = 0; j < perDraw; ++j)
                for (int n : bet) hits += d[j] == n;
            ++histogram[std::min(hits, perDraw)];
        }
        // Zero hits are what remains of all draws, replacing any count the doubled rows left here.
        histogram[0] = int(draws.size());
        for (int v = 1; v <= perDraw; ++v) histogram[0] -= histogram[v];
        int prizes = 0;
        // A tier of 0 or less counts every draw, and one above perDraw counts none.
        for (int t = std::max(s.tier, 0); t <= perDraw; ++t) prizes += histogram[t];
        if (prizes >= s.minimum) {
            std::string line = core::ZeroPad(core::str(listed + 1), 4) + " - ";
            for (int n : bet) line += core::ZeroPad(core::str(n), 2) + " ";
            ++listed;
            // Must come before the move below, which gives up the contents of line.
            result.prizeLines.push_back(prizeLine(line, histogram, perDraw, prizes));
            result.gameLines.push_back(std::move(line));
        }
        if (listed >= s.bets) return result;
    }
    result.exhausted = true;
    return result;
}

}  // namespace generators
