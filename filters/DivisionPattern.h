// The pattern of a set of numbers under a custom study: how many of them fall into each of its
// divisions, «( 2 1 3 )», and the colour of each division on a study grid.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/Types.h"

namespace filters {

// The colours of divisions 0 to 9 on the study grid (&H00BBGGRR).
inline constexpr std::array<ui::Color, 10> DivisionColors = {
    0x00C0C000, 0x0080FF80, 0x000080FF, 0x00FF8080, 0x00C000C0,
    0x00C0C0FF, 0x000000FF, 0x00FF00FF, 0x00FFFF00, 0x0000FFFF};
// A grid cell of no division.
inline constexpr ui::Color FreeCellColor = 0x00C0FFFF;

// The counts text of the division counts c(0) to c(n - 1): with the order mattering every count
// in division order, zeros included ("" for no division); without, the non-zero counts largest
// first, ordered in SlipNumbers (slots 0 to 29 cleared first), or "0" when there is none.
// Single blanks between.
std::string countsText(const std::vector<int>& counts, bool orderMatters);

// "( " counts text " )": «( 2 0 3 1 )», «( 3 2 1 )», «( 0 )», «(  )» for no division.
std::string DivisionPattern(const std::vector<int>& counts, bool orderMatters);

}  // namespace filters
