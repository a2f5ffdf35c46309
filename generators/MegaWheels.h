// The Mega Sena and Super Sena wheels: the guarantees of Form11, their wheel codes in
// "bolmega.dat", the cards a guarantee gives for the picks, and the card counts as the open
// table holds them.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace core {
class RecordFile;
}

namespace generators {

// Form11's guarantees, by the index of their option.
namespace mega {
constexpr int Quadra6 = 0;  // quadra if 6 are drawn: growing wheel, code 1
constexpr int Quina6 = 1;   // quina if 6: growing wheel, code 2
constexpr int Sena6 = 2;    // every 6-number combination of the picks
constexpr int Quadra4 = 3;  // quadra if 4: code 100 + n
constexpr int Quina5 = 4;   // quina if 5: code 200 + n
}  // namespace mega

// The most picks each guarantee takes: 30, 27, 19, 25, 25.
int megaMaxPicks(int guarantee);

// The table code of a guarantee for n picks: 1, 2, 100 + n, 200 + n; 0 for the sena guarantee.
int megaWheelCode(int guarantee, int picks);

// How many cards each wheel of the table gives: for every wheel code, how many of its rows
// have each sixth position. Built by one pass over the table in file order.
class MegaWheelCounts {
  public:
    // The counts of an empty table.
    MegaWheelCounts();
    // Reads every row of the table once (an unreadable or missing table counts as empty).
    static MegaWheelCounts scan(const core::RecordFile& table);
    // The counts of the program's open table (file number 200), empty when it is not open.
    static MegaWheelCounts ofOpenTable();

    // The cards that the generator takes for n picks under a table guarantee (0, 1, 3, 4):
    // the rows of the guarantee's code whose positions all lie within 1 to n; 0 for fewer
    // than 7 picks or more than the guarantee's maximum. For the sena guarantee: C(n, 6)
    // for 7 to 19 picks, 0 otherwise.
    int cards(int guarantee, int picks) const;

    // Whether the table's wheel of a table guarantee for n picks can be trusted: it holds as
    // many cards as that wheel must (the count the program ships it with), and none of the rows
    // it would take names a position outside 1 to its sixth, a sixth that is not its largest,
    // or one position twice. For the sena guarantee: 7 to 19 picks. False outside the limits.
    bool sound(int guarantee, int picks) const;

  private:
    // rows_[code][p]: rows of that code whose sixth position is p and whose positions all
    // lie within 1 to p, each once.
    std::vector<std::array<int, 256>> rows_;
    // faultFrom_[code]: the smallest sixth position of a damaged row of that code (the first
    // wheel it joins); 256 when none is damaged.
    std::vector<int> faultFrom_;
};

// The rows' cards for the picks, in file order: each taken row gives the picks at its six
// positions, in the row's order. A row is taken when its code is the guarantee's and its
// sixth position is at most the number of picks; a damaged row (see sound()) is skipped. Every
// row read passes through MegaWheelBuffer.
std::vector<std::vector<int>> megaTableCards(const core::RecordFile& table, int code,
                                             const std::vector<int>& picks);

// Every 6-number combination of the picks in lexicographic order of positions, the last
// position varying fastest; calls `card` for each.
template <class F>
void forEachSixOf(const std::vector<int>& picks, F&& card) {
    const int n = static_cast<int>(picks.size());
    std::vector<int> c(6);
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int d = b + 1; d < n; ++d)
                for (int e = d + 1; e < n; ++e)
                    for (int f = e + 1; f < n; ++f)
                        for (int g = f + 1; g < n; ++g) {
                            c = {picks[a], picks[b], picks[d], picks[e], picks[f], picks[g]};
                            card(c);
                        }
}

}  // namespace generators
