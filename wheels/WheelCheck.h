// The verifier of the wheel tables: every guarantee checked exhaustively over every possible
// draw among the picks, with bit sets of ranked subsets, and every row checked for the layout
// the windows rely on (selector, positions in range and distinct, counts as announced).
#pragma once

#include <string>
#include <vector>

#include "wheels/Subsets.h"
#include "wheels/WheelRecords.h"

namespace zelvora::wheels {

// A card's 1-based positions as a mask of 0-based points.
Mask cardMask(const Card& c);

// How many t-subsets of v points lie inside no card.
long uncoveredSubsets(const std::vector<Mask>& cards, int v, int t);

// How many e-subsets of v points meet no card in r or more points.
long unmetSets(const std::vector<Mask>& cards, int v, int e, int r);

// Each check returns the table's problems, one line each; an empty list is a sound table.
std::vector<std::string> checkMegaTable(const std::vector<MegaWheelRecord>& rows);
std::vector<std::string> checkQuina1Table(const std::vector<Quina1WheelRecord>& rows);
std::vector<std::string> checkQuina2Table(const std::vector<Quina2WheelRecord>& rows);
std::vector<std::string> checkTrincaTable(const std::vector<TrincaWheelRecord>& rows);

}  // namespace zelvora::wheels
