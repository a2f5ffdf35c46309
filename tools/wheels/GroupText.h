// Permutation groups written as text, for the searches under a prescribed symmetry:
// generators separated by "/", each "cyc:a,b,c" (consecutive cycles of those lengths over the
// points 0, 1, ...; 1 is a fixed point) or "swap:m" (exchanges the points i and i + m for
// i < m). "cyc:12,12/swap:12/cyc:1" spells Z12 x Z2 acting regularly on 24 points.
#pragma once

#include <string>

#include "tools/wheels/Anneal.h"

namespace zelvora::wheels {

Group parseGroup(int v, const std::string& text);

}  // namespace zelvora::wheels
