// The Quina wheels: the guarantees of the two Quina wheel windows, their card counts, the rows
// of "bolquina.dat" and "bolquin2.dat" that give the cards for the picks, the pair wheels and
// every 5-number combination of the picks, and the card and price table of the Quina #2 wheels.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace core {
class RecordFile;
}

namespace generators {

// Form36's guarantees, by the index of their option.
namespace quina1 {
constexpr int Terno5 = 0;   // terno if 5 are drawn: the table, 5 to 40 picks
constexpr int Terno3 = 1;   // terno if 3: pair wheel of 3 pairs a card, even counts 6 to 80
constexpr int Quadra4 = 2;  // quadra if 4: pair wheel of 4 pairs a card, even counts 8 to 62
constexpr int Quina5 = 3;   // quina if 5: every 5-number combination, 5 to 22 picks
}  // namespace quina1

// How many rows of "bolquina.dat" each pick count's wheel holds (the rows whose positions all
// lie within 1 to their pick count; other rows are never cards). Built by one pass.
class Quina1WheelCounts {
  public:
    Quina1WheelCounts();
    static Quina1WheelCounts scan(const core::RecordFile& table);
    // The counts of the program's open table (file number 500), empty when it is not open.
    static Quina1WheelCounts ofOpenTable();
    // The cards of the wheel for n picks; 0 outside 5 to 40.
    int cards(int picks) const;
    // Whether the wheel for n picks can be trusted: it holds as many cards as it must and none
    // of its rows names a position outside 1 to n or one position twice.
    bool sound(int picks) const;

  private:
    std::array<int, 256> rows_;
    std::array<bool, 256> damaged_;
};

// The cards of the table wheel for the picks (ascending), in file order: each row of PickCount
// n gives the picks at its five positions, in the row's order. A damaged row is passed over.
// Every row read passes through Quina1WheelBuffer.
std::vector<std::vector<int>> quina1TableCards(const core::RecordFile& table,
                                               const std::vector<int>& picks);

// The pair wheel of `perCard` pairs a card over the picks (ascending, an even count): pair j is
// the picks 2j - 1 and 2j; the cards are every set of perCard pairs in lexicographic order of
// the pair numbers, each listing its pairs' numbers in pair order. Calls `card` for each.
template <class F>
void forEachPairCard(const std::vector<int>& picks, int perCard, F&& card) {
    const int pairs = static_cast<int>(picks.size()) / 2;
    if (perCard < 1 || pairs < perCard) return;
    std::vector<int> at(perCard);
    for (int k = 0; k < perCard; ++k) at[k] = k;
    std::vector<int> numbers(2 * perCard);
    for (;;) {
        for (int k = 0; k < perCard; ++k) {
            numbers[2 * k] = picks[2 * at[k]];
            numbers[2 * k + 1] = picks[2 * at[k] + 1];
        }
        card(numbers);
        int k = perCard - 1;
        while (k >= 0 && at[k] == pairs - perCard + k) --k;
        if (k < 0) return;
        ++at[k];
        for (int j = k + 1; j < perCard; ++j) at[j] = at[j - 1] + 1;
    }
}

// Every 5-number combination of the picks in lexicographic order of positions, the last
// varying fastest; calls `card` for each.
template <class F>
void forEachFiveOf(const std::vector<int>& picks, F&& card) {
    const int n = static_cast<int>(picks.size());
    std::vector<int> c(5);
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int d = b + 1; d < n; ++d)
                for (int e = d + 1; e < n; ++e)
                    for (int f = e + 1; f < n; ++f) {
                        c = {picks[a], picks[b], picks[d], picks[e], picks[f]};
                        card(c);
                    }
}

// Form46's guarantees (the guarantee digit of the table's wheel codes).
namespace quina2 {
constexpr int Terno = 0;
constexpr int Quadra = 1;
constexpr int Quina = 2;
}  // namespace quina2

// Whether the guarantee offers a wheel for n picks: 9 to 26, 30, 35 and 40 for the terno,
// 9 to 24 for the quadra and the quina.
bool quina2Offers(int guarantee, int picks);

// The price of the whole bet of the guarantee's wheel for n picks, in centavos; 0 where it
// offers none.
int quina2PriceCents(int guarantee, int picks);

// The price as the status line writes it: "3,00", "4,50", "1.268,00", "0,00".
std::string quina2PriceText(int cents);

// How many rows of "bolquin2.dat" each wheel code holds (rows with at least one number and
// every number within 1 to their pick count).
class Quina2WheelCounts {
  public:
    Quina2WheelCounts();
    static Quina2WheelCounts scan(const core::RecordFile& table);
    // The counts of the program's open table (file number 501), empty when it is not open.
    static Quina2WheelCounts ofOpenTable();
    // The cards of the guarantee's wheel for n picks; 0 where it offers none.
    int cards(int guarantee, int picks) const;
    // Whether that wheel can be trusted: it holds as many cards as it must, at the price the
    // status line names, and every row holds 5 to 8 different positions within 1 to n.
    bool sound(int guarantee, int picks) const;

  private:
    std::array<int, 256> rows_;
    std::array<int, 256> cents_;
    std::array<bool, 256> damaged_;
};

// The cards of the wheel 100 x guarantee + n for the picks (ascending), in file order: each
// row gives the picks at its non-zero positions, element 0 to 8. A damaged row is passed over.
// Every row read passes through Quina2WheelBuffer.
std::vector<std::vector<int>> quina2TableCards(const core::RecordFile& table, int guarantee,
                                               const std::vector<int>& picks);

}  // namespace generators
