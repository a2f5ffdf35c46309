// The prize figures of the help texts.
#include "tools/wheeltexts/Prizes.h"

#include <algorithm>
#include <climits>

namespace wheeltexts {

std::map<std::vector<long>, long> prizeOutcomes(const std::vector<CardMask>& cards, int picks,
                                                int hits) {
    std::map<std::vector<long>, long> outcomes;
    // Fewer than 3 hits would leave no counters to size, and 64 picks would shift the end mark out
    // of the 64-bit mask. Such calls return an empty map.
    if (hits < 3 || hits > picks || picks > 63) return outcomes;
    const CardMask end = CardMask{1} << picks;
    std::vector<long> counts(hits - 2);
    for (CardMask draw = (CardMask{1} << hits) - 1; draw < end;) {
        std::fill(counts.begin(), counts.end(), 0);
        for (CardMask card : cards) {
            const int common = __builtin_popcountll(card & draw);
            // A card cannot share more than hits numbers with the draw, so the index ends at hits
            // - 3, the last counter.
            if (common >= 3) ++counts[common - 3];
        }
        ++outcomes[counts];
        // the next set of as many picks, in increasing order
        const CardMask low = draw & -draw;
        // Adding the lowest bit carries through the lowest run of ones, and the next line puts the
        // rest of that run back at the bottom: 01110 gives ripple 10000, then 10011. The number of
        // bits stays the same.
        const CardMask ripple = draw + low;
        draw = (((ripple ^ draw) >> 2) / low) | ripple;
    }
    return outcomes;
}

namespace {

// Numbers in common of a bet and a draw, as multisets; 0 in the draw hits nothing.
int inCommon(TrincaNumbers bet, TrincaNumbers draw) {
    std::sort(bet.begin(), bet.end());
    std::sort(draw.begin(), draw.end());
    int common = 0;
    // Both copies are sorted, so a merge pairs each number at most once: bet 2 2 5 against draw 2
    // 5 7 gives 2, not 3. Zeros sort to the front of the draw and are skipped.
    for (int i = 0, j = 0; i < 3 && j < 3;) {
        if (draw[j] == 0 || draw[j] < bet[i]) {
            ++j;
        } else if (bet[i] < draw[j]) {
            ++i;
        } else {
            ++common;
            ++i;
            ++j;
        }
    }
    return common;
}

}  // namespace

TrincaPrizes trincaPrizeRanges(const std::vector<TrincaNumbers>& bets, int picks, int hits) {
    TrincaPrizes r;
    PrizeRange* tiers[4] = {&r.especial, &r.faixa3, &r.faixa2, &r.faixa1};
    // Starting least at the largest long lets the first draw set it.
    for (PrizeRange* t : tiers) *t = PrizeRange{LONG_MAX, 0};
    bool any = false;
    for (int places = 0; places < 8; ++places) {
        if (__builtin_popcount(places) != hits) continue;
        TrincaNumbers draw{0, 0, 0};
        // every way of putting different picks on the chosen places
        auto fill = [&](auto&& self, int place) -> void {
            if (place == 3) {
                any = true;
                long count[4] = {0, 0, 0, 0};
                for (const TrincaNumbers& bet : bets) {
                    // Counted apart from the tiers below, so one bet can score in both: for draw 1
                    // 2 3, bet 1 3 2 scores here and in faixa2. Several numbers in place still
                    // count once.
                    if (bet[0] == draw[0] || bet[1] == draw[1] || bet[2] == draw[2]) ++count[0];
                    const int common = inCommon(bet, draw);
                    if (common == 3 && bet == draw)
                        ++count[3];
                    else if (common == 3)
                        ++count[2];
                    else if (common == 2)
                        ++count[1];
                }
                for (int t = 0; t < 4; ++t) {
                    tiers[t]->least = std::min(tiers[t]->least, count[t]);
                    tiers[t]->most = std::max(tiers[t]->most, count[t]);
                }
                return;
            }
            if (!(places >> place & 1)) {
                draw[place] = 0;
                self(self, place + 1);
                return;
            }
            for (int p = 1; p <= picks; ++p) {
                bool taken = false;
                for (int q = 0; q < place; ++q) taken = taken || draw[q] == p;
                if (taken) continue;
                draw[place] = p;
                self(self, place + 1);
            }
        };
        fill(fill, 0);
    }
    // With no possible draw, such as 3 hits among 2 picks, the starting values must not reach the
    // caller, so all ranges go back to zero.
    if (!any)
        for (PrizeRange* t : tiers) *t = PrizeRange{};
    return r;
}

}  // namespace wheeltexts
