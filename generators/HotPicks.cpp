// The hot-pick search.
#include "generators/HotPicks.h"

#include <cmath>

#include "core/Format.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "core/Text.h"

namespace generators {

namespace {

// The numbers of a row or a bet as bits 1 to 80 of two words.
struct Mask {
    uint64_t low = 0, high = 0;
    void add(int n) {
        if (n >= 1 && n <= 63) low |= uint64_t(1) << n;
        else if (n >= 64 && n <= 127) high |= uint64_t(1) << (n - 64);
    }
    int common(const Mask& o) const {
        return __builtin_popcountll(low & o.low) + __builtin_popcountll(high & o.high);
    }
};

}  // namespace

int drawGameNumber(int highest) {
    const float value = core::rnd() * float(highest - 1) + 1.0f;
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
    // A row's hits count its first D numbers that the bet holds; a row repeating a number (a
    // damaged record) counts each place, as a place-by-place comparison does.
    std::vector<Mask> rows;
    std::vector<bool> plainRow;
    rows.reserve(draws.size());
    for (const DrawRow& d : draws) {
        Mask m;
        bool plain = true;
        for (int j = 0; j < s.perDraw; ++j) {
            for (int i = 0; i < j; ++i)
                if (d[i] == d[j]) plain = false;
            m.add(d[j]);
        }
        rows.push_back(m);
        plainRow.push_back(plain);
    }

    std::vector<int> bet(std::max(s.numbers, 0));
    std::vector<int> histogram(s.perDraw + 1);
    int listed = 0;
    while (result.candidates < s.candidateLimit) {
        ++result.candidates;
        for (int& n : bet) n = drawGameNumber(s.highest);
        bool repeat = false;
        for (size_t i = 0; i < bet.size(); ++i)
            for (size_t j = i + 1; j < bet.size(); ++j) {
                if (bet[i] == bet[j]) repeat = true;
                if (bet[j] < bet[i]) std::swap(bet[i], bet[j]);
            }
        if (repeat) continue;

        std::string line = core::ZeroPad(core::str(listed + 1), 4) + " - ";
        Mask betMask;
        for (int n : bet) {
            line += core::ZeroPad(core::str(n), 2) + " ";
            betMask.add(n);
        }
        std::fill(histogram.begin(), histogram.end(), 0);
        for (size_t r = 0; r < rows.size(); ++r) {
            int hits;
            if (plainRow[r]) {
                hits = rows[r].common(betMask);
            } else {
                hits = 0;
                for (int j = 0; j < s.perDraw; ++j)
                    for (int n : bet)
                        if (draws[r][j] == n) ++hits;
                if (hits > s.perDraw) hits = s.perDraw;
            }
            ++histogram[hits];
        }
        int prizes = 0;
        for (int t = std::max(s.tier, 0); t <= s.perDraw; ++t) prizes += histogram[t];
        if (prizes >= s.minimum) {
            ++listed;
            result.prizeLines.push_back(prizeLine(line, histogram, s.perDraw, prizes));
            result.gameLines.push_back(std::move(line));
        }
        if (listed >= s.bets) return result;
    }
    result.exhausted = true;
    return result;
}

}  // namespace generators
