// The Mega Sena and Super Sena wheel table: codes, counts and cards.
#include "generators/MegaWheels.h"

#include <algorithm>
#include <cmath>

#include "core/Common.h"
#include "core/Files.h"
#include "core/RecordFile.h"
#include "core/Records.h"
#include "generators/Binomial.h"
#include "wheels/WheelCounts.h"

namespace generators {

namespace {

// A row names six different positions from 1 to its sixth, and the sixth is the largest.
bool rowIsSound(const core::MegaWheelRecord& r) {
    // The sixth position stands for the whole row: because it is the largest, comparing it alone
    // with the number of picks tells whether the row fits.
    const int last = r.Positions[5];
    if (last < 1) return false;
    for (int k = 0; k < 6; ++k) {
        if (r.Positions[k] < 1 || r.Positions[k] > last) return false;
        // Comparing with the earlier positions finds any pair once: 1 2 3 3 5 6 fails at k = 3.
        for (int j = 0; j < k; ++j)
            if (r.Positions[j] == r.Positions[k]) return false;
    }
    return true;
}

// One past the largest index of the count arrays, so any damaged row's sixth position is smaller
// and replaces it.
constexpr int NoFault = 256;

// Reads the table in blocks, each row through MegaWheelBuffer.
template <class F>
void scanRows(const core::RecordFile& table, F&& row) {
    constexpr long Block = 4096;
    const long count = table.count();
    core::Bytes bytes;
    // Records are numbered from 1, so the blocks start at 1, 4097, 8193 and so on.
    for (long first = 1; first <= count; first += Block) {
        const long got = table.readRange(first, Block, bytes);
        // A failed or empty read ends the pass quietly; rows already handed over stay counted.
        if (got <= 0) return;
        for (long i = 0; i < got; ++i) {
            const auto* at = bytes.data() + i * core::MegaWheelRecord::Size;
            core::common().MegaWheelBuffer = core::MegaWheelRecord::decode(
                {at, static_cast<size_t>(core::MegaWheelRecord::Size)});
            // The callback gets the shared buffer itself, which the next row overwrites, so it
            // must copy what it wants to keep.
            row(core::common().MegaWheelBuffer);
        }
    }
}

}  // namespace

int megaMaxPicks(int guarantee) {
    static constexpr int Max[] = {30, 27, 19, 25, 25};
    // An unknown guarantee gives 0, which makes every pick count too large for cards() and
    // sound().
    return guarantee >= 0 && guarantee < 5 ? Max[guarantee] : 0;
}

// The growing wheels share one code for all pick counts, while the others have one per count:
// Quadra4 with 10 picks is 110, Quina5 with 25 is 225.
int megaWheelCode(int guarantee, int picks) {
    switch (guarantee) {
        case mega::Quadra6:
            return 1;
        case mega::Quina6:
            return 2;
        case mega::Quadra4:
            return 100 + picks;
        case mega::Quina5:
            return 200 + picks;
        default:
            return 0;
    }
}

MegaWheelCounts::MegaWheelCounts() : rows_(256), faultFrom_(256, NoFault) {
    for (auto& byLast : rows_) byLast.fill(0);
}

MegaWheelCounts MegaWheelCounts::scan(const core::RecordFile& table) {
    MegaWheelCounts counts;
    scanRows(table, [&](const core::MegaWheelRecord& r) {
        if (rowIsSound(r))
            ++counts.rows_[r.WheelCode][r.Positions[5]];
        else
            counts.faultFrom_[r.WheelCode] =
                std::min<int>(counts.faultFrom_[r.WheelCode], r.Positions[5]);
    });
    return counts;
}

MegaWheelCounts MegaWheelCounts::ofOpenTable() {
    core::Files& files = core::files();
    // Without an open table the counts are all zero, so cards() still answers for the sena
    // guarantee, which needs no table.
    if (!files.isOpen(core::FileNo::MegaWheels)) return MegaWheelCounts();
    return scan(files.record(core::FileNo::MegaWheels));
}

int MegaWheelCounts::cards(int guarantee, int picks) const {
    if (picks < 7 || picks > megaMaxPicks(guarantee)) return 0;
    // Calculated, not read: 7 picks give 7 cards and 19 give 27132.
    if (guarantee == mega::Sena6) return static_cast<int>(std::lround(Binomial(picks, 6)));
    const int code = megaWheelCode(guarantee, picks);
    if (code < 1 || code > 255) return 0;
    int total = 0;
    // For a growing wheel with 10 picks this adds the rows whose sixth position is 1 to 10 and
    // leaves out those for larger wheels.
    for (int last = 1; last <= picks; ++last) total += rows_[code][last];
    return total;
}

bool MegaWheelCounts::sound(int guarantee, int picks) const {
    if (picks < 7 || picks > megaMaxPicks(guarantee)) return false;
    if (guarantee == mega::Sena6) return true;
    const int code = megaWheelCode(guarantee, picks);
    if (code < 1 || code > 255) return false;
    const bool growing = guarantee == mega::Quadra6 || guarantee == mega::Quina6;
    // A growing wheel takes the rows up to n; a wheel of exactly n picks every row of its code,
    // so there a row reaching past n is a fault too.
    if (growing ? faultFrom_[code] <= picks : faultFrom_[code] != NoFault) return false;
    if (!growing)
        for (int last = picks + 1; last < 256; ++last)
            if (rows_[code][last] > 0) return false;
    // Catches rows that are absent or surplus though each is well formed.
    return cards(guarantee, picks) == zelvora::wheels::megaCardCount(guarantee, picks);
}

std::vector<std::vector<int>> megaTableCards(const core::RecordFile& table, int code,
                                             const std::vector<int>& picks) {
    std::vector<std::vector<int>> cards;
    const int n = static_cast<int>(picks.size());
    scanRows(table, [&](const core::MegaWheelRecord& r) {
        // The position test must come before the picks are indexed; a sound row then has all six
        // positions within 1 to n.
        if (r.WheelCode != code || r.Positions[5] > n || !rowIsSound(r)) return;
        std::vector<int> card(6);
        // Positions count from 1: with picks 5, 9, 14 position 3 gives 14. The order of the picks
        // therefore shapes the cards.
        for (int k = 0; k < 6; ++k) card[k] = picks[r.Positions[k] - 1];
        cards.push_back(std::move(card));
    });
    return cards;
}

}  // namespace generators
