// The Quina wheel tables, the pair wheels and the Quina #2 prices.
#include "generators/QuinaWheels.h"

#include "core/Common.h"
#include "core/Files.h"
#include "core/Format.h"
#include "core/Numbers.h"
#include "core/RecordFile.h"
#include "core/Records.h"
#include "wheels/WheelCounts.h"

namespace generators {

namespace {

// Reads the table in blocks, each row decoded into `buffer` before `row` sees it.
template <class R, class F>
void scanRows(const core::RecordFile& table, R& buffer, F&& row) {
    // Rows per read, which bounds the memory held at one time. Row numbers start at 1, so a table
    // of 10000 rows is read from rows 1, 4097 and 8193.
    constexpr long Block = 4096;
    const long count = table.count();
    core::Bytes bytes;
    for (long first = 1; first <= count; first += Block) {
        const long got = table.readRange(first, Block, bytes);
        // A read that yields nothing ends the pass early; the caller keeps what the rows before it
        // gave.
        if (got <= 0) return;
        for (long i = 0; i < got; ++i) {
            const auto* at = bytes.data() + i * R::Size;
            // The buffer is shared and overwritten by the next row, so a callback must copy
            // whatever it wants to keep.
            buffer = R::decode({at, static_cast<size_t>(R::Size)});
            row(buffer);
        }
    }
}

// Five different positions within 1 to PickCount cannot exist for a PickCount below 5, so such a
// row fails too. With PickCount 6, positions 1 2 3 3 5 fail at the fourth, which equals the third.
bool quina1RowIsSound(const core::Quina1WheelRecord& r) {
    for (int k = 0; k < 5; ++k) {
        if (r.Positions[k] < 1 || r.Positions[k] > r.PickCount) return false;
        for (int j = 0; j < k; ++j)
            if (r.Positions[j] == r.Positions[k]) return false;
    }
    return true;
}

// The numbers of a card of the Quina slip: 5 to 8 different positions within its wheel's picks
// (empty slots aside); 0 for a damaged row.
int quina2RowNumbers(const core::Quina2WheelRecord& r) {
    // The code is 100 x guarantee + picks: 124 is guarantee 1 with 24 picks.
    const int picks = r.WheelCode % 100;
    int numbers = 0;
    for (size_t k = 0; k < r.Positions.size(); ++k) {
        const uint8_t p = r.Positions[k];
        if (p == 0) continue;
        if (p > picks) return 0;
        for (size_t j = 0; j < k; ++j)
            if (r.Positions[j] == p) return 0;
        ++numbers;
    }
    // The count doubles as the verdict: 0 can stand for damage because a good card has at least 5
    // numbers.
    return numbers >= 5 && numbers <= 8 ? numbers : 0;
}

bool quina2RowIsSound(const core::Quina2WheelRecord& r) { return quina2RowNumbers(r) > 0; }

}  // namespace

// The arrays have no initial values of their own, and an object that never goes through scan must
// still answer 0 cards.
Quina1WheelCounts::Quina1WheelCounts() {
    rows_.fill(0);
    damaged_.fill(false);
}

// A bad row is not counted but marks the wheel of its own PickCount, so damage in one wheel leaves
// the verdict on the others unchanged.
Quina1WheelCounts Quina1WheelCounts::scan(const core::RecordFile& table) {
    Quina1WheelCounts counts;
    scanRows(table, core::common().Quina1WheelBuffer, [&](const core::Quina1WheelRecord& r) {
        if (quina1RowIsSound(r))
            ++counts.rows_[r.PickCount];
        else
            counts.damaged_[r.PickCount] = true;
    });
    return counts;
}

// The range test comes first because the later terms use picks as an index. Equality with the
// required count rejects missing rows as well as surplus ones.
bool Quina1WheelCounts::sound(int picks) const {
    return picks >= 5 && picks <= 40 && !damaged_[picks] &&
           rows_[picks] == zelvora::wheels::quina1CardCount(picks);
}

Quina1WheelCounts Quina1WheelCounts::ofOpenTable() {
    core::Files& files = core::files();
    if (!files.isOpen(core::FileNo::Quina1Wheels)) return Quina1WheelCounts();
    return scan(files.record(core::FileNo::Quina1Wheels));
}

int Quina1WheelCounts::cards(int picks) const {
    return picks >= 5 && picks <= 40 ? rows_[picks] : 0;
}

// Positions are 1-based into picks: for picks 5 12 23 34 45 56, the row 1 2 3 4 6 gives the card 5
// 12 23 34 56.
std::vector<std::vector<int>> quina1TableCards(const core::RecordFile& table,
                                               const std::vector<int>& picks) {
    std::vector<std::vector<int>> cards;
    const int n = static_cast<int>(picks.size());
    scanRows(table, core::common().Quina1WheelBuffer, [&](const core::Quina1WheelRecord& r) {
        // Together the two tests keep the indexing below within picks: the row's positions reach
        // at most PickCount, which equals n.
        if (r.PickCount != n || !quina1RowIsSound(r)) return;
        std::vector<int> card(5);
        for (int k = 0; k < 5; ++k) card[k] = picks[r.Positions[k] - 1];
        cards.push_back(std::move(card));
    });
    return cards;
}

// A wheel exists where its price is above 0, so the price table alone decides what is offered.
bool quina2Offers(int guarantee, int picks) { return quina2PriceCents(guarantee, picks) > 0; }

int quina2PriceCents(int guarantee, int picks) {
    return zelvora::wheels::quina2Cell(guarantee, picks).priceCents;
}

std::string quina2PriceText(int cents) {
    // The amount as the program writes a number (a point, no trailing zeros), then as money.
    std::string number = core::str(cents / 100);
    // 450 cents become "4.5", 305 become "3.05", and 126800 stay "1268" with no point. One zero at
    // most has to go, since a fraction of "00" does not get here.
    if (cents % 100 != 0) {
        std::string fraction = core::ZeroPad(core::str(cents % 100), 2);
        if (fraction.back() == '0') fraction.pop_back();
        number += "." + fraction;
    }
    std::string text = core::MoneyText(number);
    // Completes an amount that MoneyText returned without a decimal comma.
    if (text.find(',') == std::string::npos) text += ",00";
    return text;
}

Quina2WheelCounts::Quina2WheelCounts() {
    rows_.fill(0);
    cents_.fill(0);
    damaged_.fill(false);
}

// One pass gathers both totals. The price is added card by card because it depends on how many
// numbers the card holds.
Quina2WheelCounts Quina2WheelCounts::scan(const core::RecordFile& table) {
    Quina2WheelCounts counts;
    scanRows(table, core::common().Quina2WheelBuffer, [&](const core::Quina2WheelRecord& r) {
        if (const int numbers = quina2RowNumbers(r)) {
            ++counts.rows_[r.WheelCode];
            counts.cents_[r.WheelCode] += zelvora::wheels::quinaCardPriceCents(numbers);
        } else {
            counts.damaged_[r.WheelCode] = true;
        }
    });
    return counts;
}

// The price total catches what the row count cannot: the right number of cards, but with some of
// the wrong size. quina2Offers goes first, so the arrays are indexed only for wheels on offer;
// guarantee 2 with 24 picks is entry 224.
bool Quina2WheelCounts::sound(int guarantee, int picks) const {
    if (!quina2Offers(guarantee, picks)) return false;
    const int code = 100 * guarantee + picks;
    return !damaged_[code] && rows_[code] == zelvora::wheels::quina2Cell(guarantee, picks).cards &&
           cents_[code] == quina2PriceCents(guarantee, picks);
}

Quina2WheelCounts Quina2WheelCounts::ofOpenTable() {
    core::Files& files = core::files();
    if (!files.isOpen(core::FileNo::Quina2Wheels)) return Quina2WheelCounts();
    return scan(files.record(core::FileNo::Quina2Wheels));
}

int Quina2WheelCounts::cards(int guarantee, int picks) const {
    if (!quina2Offers(guarantee, picks)) return 0;
    return rows_[100 * guarantee + picks];
}

std::vector<std::vector<int>> quina2TableCards(const core::RecordFile& table, int guarantee,
                                               const std::vector<int>& picks) {
    std::vector<std::vector<int>> cards;
    // The number of picks is part of the code, so 24 picks under guarantee 1 select the rows of
    // wheel 124.
    const int code = 100 * guarantee + static_cast<int>(picks.size());
    scanRows(table, core::common().Quina2WheelBuffer, [&](const core::Quina2WheelRecord& r) {
        if (r.WheelCode != code || !quina2RowIsSound(r)) return;
        // Grows as needed, since the cards of one wheel may differ in size; empty slots add
        // nothing.
        std::vector<int> card;
        for (uint8_t p : r.Positions)
            if (p != 0) card.push_back(picks[p - 1]);
        cards.push_back(std::move(card));
    });
    return cards;
}

}  // namespace generators
