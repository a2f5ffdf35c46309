// The Trinca wheel table, the click order of the picks and the orders of a card.
#include "generators/TrincaWheels.h"

#include <algorithm>

#include "core/Common.h"
#include "core/Format.h"
#include "core/Numbers.h"
#include "core/RecordFile.h"
#include "core/Records.h"
#include "wheels/WheelCounts.h"

namespace generators {

// Turns the ticks of a number grid into Trinca cards by way of a text that remembers the click
// order. clickOrderPicks makes that text a vector, and the table's rows name places in the vector,
// so clicking the same numbers in another order can give other cards. Card building and the wheel
// check read the table through one block reader, which decodes into a shared buffer, and judge
// rows by the same test. Reordering a finished card needs neither the table nor the picks.
void keepClickOrder(std::string& picks, int number, bool ticked) {
    const std::string nn = core::ZeroPad(core::str(number), 2);
    if (ticked) {
        picks += nn + " ";
        return;
    }
    // Every number stands at a multiple of three, so a match there is a whole number.
    for (size_t at = 0; at + 2 <= picks.size(); at += 3) {
        if (picks.compare(at, 2, nn) == 0) {
            // Clearing 12 in "05 12 33 " erases three characters at 3 and leaves "05 33 ". The
            // minimum allows for a last number without its blank.
            picks.erase(at, std::min<size_t>(3, picks.size() - at));
            return;
        }
    }
}

std::vector<int> clickOrderPicks(const std::string& picks) {
    std::vector<int> numbers;
    size_t at = 0;
    while (at < picks.size()) {
        while (at < picks.size() && picks[at] == ' ') ++at;
        // After trailing blanks the search starts at the end of the text and finds nothing; the
        // word is then empty and the loop stops without adding a number.
        const size_t end = picks.find(' ', at);
        const std::string word = picks.substr(at, end == std::string::npos ? end : end - at);
        if (!word.empty())
            numbers.push_back(static_cast<int>(core::wholeNumber(word, 0, 99).value_or(0)));
        if (end == std::string::npos) break;
        // Stops on the blank itself, which the skip at the top of the loop passes over.
        at = end;
    }
    return numbers;
}

namespace {

// Every row of the wheel of `kind` for n picks, in file order, each read through
// TrincaWheelBuffer.
template <class F>
void forEachWheelRow(const core::RecordFile& table, int kind, int n, F&& use) {
    constexpr long Block = 4096;
    const long count = table.count();
    core::Bytes bytes;
    core::TrincaWheelRecord& row = core::common().TrincaWheelBuffer;
    for (long first = 1; first <= count; first += Block) {
        const long got = table.readRange(first, Block, bytes);
        // Ends the pass with the rows read so far; trincaWheelIsSound then sees a short count if
        // rows of its wheel were left unread.
        if (got <= 0) break;
        for (long i = 0; i < got; ++i) {
            const auto* at = bytes.data() + i * core::TrincaWheelRecord::Size;
            // Rows of other wheels are decoded into the shared buffer too, so after a pass it
            // holds the last row read, not the last match.
            row = core::TrincaWheelRecord::decode(
                {at, static_cast<size_t>(core::TrincaWheelRecord::Size)});
            if (row.WheelKind == kind && row.PickCount == n) use(row);
        }
    }
}

// With repeats the comparison loop does not run, but the range test still applies: for 10 picks, 4
// 4 7 passes with repeats and fails without, while 4 4 11 fails either way.
bool rowIsSound(const core::TrincaWheelRecord& row, int n, bool repeats) {
    for (int k = 0; k < 3; ++k) {
        if (row.Positions[k] < 1 || row.Positions[k] > n) return false;
        for (int j = 0; j < k && !repeats; ++j)
            if (row.Positions[j] == row.Positions[k]) return false;
    }
    return true;
}

bool withRepetition(int kind) { return kind == 2 || kind == 3; }

}  // namespace

// The row 3 1 2 over the picks 12 5 33 gives the card 33 12 5. Unsound rows are skipped without a
// sign to the caller; trincaWheelIsSound is what reports them.
std::vector<TrincaCard> trincaTableCards(const core::RecordFile& table, int kind,
                                         const std::vector<int>& picks) {
    std::vector<TrincaCard> cards;
    const int n = static_cast<int>(picks.size());
    forEachWheelRow(table, kind, n, [&](const core::TrincaWheelRecord& row) {
        if (!rowIsSound(row, n, withRepetition(kind))) return;
        cards.push_back({picks[row.Positions[0] - 1], picks[row.Positions[1] - 1],
                         picks[row.Positions[2] - 1]});
    });
    return cards;
}

bool trincaWheelIsSound(const core::RecordFile& table, int kind, int picks) {
    bool sound = true;
    int rows = 0;
    forEachWheelRow(table, kind, picks, [&](const core::TrincaWheelRecord& row) {
        // Damaged rows count as well, so the total is compared with the whole wheel. After the
        // first bad row the verdict stays false, though the pass runs on to the end.
        ++rows;
        sound = sound && rowIsSound(row, picks, withRepetition(kind));
    });
    return sound && rows == zelvora::wheels::trincaCardCount(kind, picks);
}

std::vector<TrincaCard> otherOrders(const TrincaCard& card) {
    const int a = card[0], b = card[1], c = card[2];
    const TrincaCard tried[] = {{c, a, b}, {b, a, c}, {a, c, b}, {c, b, a}, {b, c, a}};
    std::vector<TrincaCard> kept;
    for (const TrincaCard& order : tried) {
        // The card 5 5 7 keeps 7 5 5 and 5 7 5, since the other three tries repeat the card or one
        // of these; 5 5 5 keeps none.
        if (order == card || std::find(kept.begin(), kept.end(), order) != kept.end()) continue;
        kept.push_back(order);
    }
    return kept;
}

}  // namespace generators
