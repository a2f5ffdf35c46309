// The Trinca wheels: the picks kept in click order, the rows of "boltrin.dat" that give the
// cards for a wheel kind and the picks, and the other orders of a card's three numbers.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace core {
class RecordFile;
}

namespace generators {

// Keeps `picks` (two-digit numbers each followed by one blank, in click order) in step with
// the tick of `number`: a ticked number is appended, a cleared one is taken out with its
// blank, the others keeping their order.
void keepClickOrder(std::string& picks, int number, bool ticked);

// The numbers of such a text, in its order.
std::vector<int> clickOrderPicks(const std::string& picks);

// A card of three numbers, in the card's order.
using TrincaCard = std::array<int, 3>;

// The cards of the wheel of `kind` for the picks (in click order), in file order: each row of
// that kind and of PickCount n gives the picks at its positions 0 to 2, in that order. A row
// naming a position outside 1 to n is passed over. Every row read passes through
// TrincaWheelBuffer.
std::vector<TrincaCard> trincaTableCards(const core::RecordFile& table, int kind,
                                         const std::vector<int>& picks);

// Whether the table's wheel of `kind` for n picks can be trusted: it holds as many cards as that
// wheel must, and each of its rows names positions within 1 to n, each once in the kinds
// without repetition.
bool trincaWheelIsSound(const core::RecordFile& table, int kind, int picks);

// The other orders of the card A B C that a multiplier adds, tried as C A B, B A C, A C B,
// C B A, B C A; an order that repeats the card's own or one kept before it is left out, so a
// card of three different numbers has five and a card that repeats a number fewer.
std::vector<TrincaCard> otherOrders(const TrincaCard& card);

}  // namespace generators
