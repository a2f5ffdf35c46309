// Permutation groups written as text, for the searches under a prescribed symmetry:
// generators separated by "/", each one of
//   "cyc:a,b,c"     consecutive cycles of those lengths over the points 0, 1, ... (1: a fixed point)
//   "swap:m"        exchanges the points i and i + m for i < m
//   "perm:a,b,..."  the images of the points 0, 1, ... (the points after them fixed)
//   "aff:p,a,b"     x -> a x + b mod p on the points 0 .. p-1
//   "gfadd:q,e", "gfmul:q,a", "gffrob:q"
//                   x -> x + e, x -> a x, x -> x^2 in GF(q), q = 4, 8 or 16, its elements
//                   numbered by their bits over the polynomial basis
//   "shift:m,c"     moves the c consecutive runs of m points on by one run, cyclically
//   "ico"           the rotations of the icosahedron on its 12 vertices (points 0 .. 11)
// "perm", "aff" and the "gf" generators take a suffix "*c": the same map on c consecutive
// copies of its points. So "cyc:12,12/swap:12/cyc:1" spells Z12 x Z2 acting regularly on 24
// points, "gfadd:8,1*3/gfadd:8,2*3/gfadd:8,4*3/shift:8,3" the regular Z2^3 x Z3, and
// "aff:23,1,1/aff:23,5,0" the affine group AGL(1,23).
#pragma once

#include <string>

#include "tools/wheels/Anneal.h"

namespace zelvora::wheels {

Group parseGroup(int v, const std::string& text);

}  // namespace zelvora::wheels
