// Algebraic designs that the wheel tables are cut from. Points are 0-based; every function
// returns blocks as masks.
#pragma once

#include <vector>

#include "wheels/Subsets.h"

namespace zelvora::wheels {

// The 759 octads of the extended binary Golay code: the Steiner system S(5, 8, 24).
std::vector<Mask> golayOctads();

// S(5, 6, 12) (132 blocks) and S(5, 6, 24) (7084 blocks), as unions of orbits of 6-sets
// under PSL(2, 11) and PSL(2, 23) acting on the projective line (point p is p, the last
// point is infinity).
std::vector<Mask> steiner56(int v);

// The 15 planes of PG(3, 2) on its 15 points (7 points each; three points not on a line
// lie in exactly one plane, three on a line in three).
std::vector<Mask> projectivePlanes32();

// The 30 affine hyperplanes of AG(4, 2) on 16 points: every 4-set lies in one of them.
std::vector<Mask> affineHyperplanes42();

// The circles of the inversive plane of order q (q = 5 or 7): S(3, q + 1, q^2 + 1).
std::vector<Mask> inversivePlane(int q);

// The blocks through every point of `through` with those points removed (a derived design).
std::vector<Mask> derive(const std::vector<Mask>& blocks, Mask through);

// Removes the points of `gone` from every block and renumbers the rest downwards.
std::vector<Mask> deletePoints(const std::vector<Mask>& blocks, Mask gone);

}  // namespace zelvora::wheels
