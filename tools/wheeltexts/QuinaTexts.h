// The packaged texts of the Quina wheel help windows: the outcome tables of the three wheels
// that the Quina #1 window computes, and the card and price table of the Quina #2 wheels.
#pragma once

#include <string>
#include <vector>

#include "generators/QuinaWheels.h"

namespace wheeltexts {

// The outcome table of a computed Quina #1 guarantee (generators::quina1::Terno3, Quadra4 or
// Quina5): the list of the four guarantees with their largest wheels (the table guarantee's
// from `counts`), then per pick count a framed block with the cards and, for 3, 4 and 5 drawn
// numbers among the picks, the share of the draws giving each outcome.
std::string quina1PrizeText(int guarantee, const generators::Quina1WheelCounts& counts);
// The parts of that text: its head (titles and the list of the guarantees) and the framed
// block of one pick count.
std::vector<std::string> quina1PrizeHead(int guarantee,
                                         const generators::Quina1WheelCounts& counts);
std::vector<std::string> quina1PrizeBlock(int guarantee, int picks);

// The card and price table of the Quina #2 wheels: per pick count the cards of each wheel in
// the table (`counts`) and the price of the bet; asterisks where a guarantee has no wheel.
std::string quina2PriceTableText(const generators::Quina2WheelCounts& counts);

}  // namespace wheeltexts
