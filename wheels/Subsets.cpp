/*
 * Looks up binomial coefficients in a table filled once by Pascal's rule, and uses them to turn
 * subsets into dense ranks and back.
 */
#include "wheels/Subsets.h"

namespace zelvora::wheels {

namespace {
struct BinomialTable {
  std::uint64_t c[65][13]{};
  BinomialTable() {
    for (int n = 0; n <= 64; ++n) {
      c[n][0] = 1;
      for (int k = 1; k <= 12; ++k) c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
    }
  }
};
const BinomialTable table;
}  // namespace

std::uint64_t choose(int n, int k) {
  if (n < 0 || k < 0 || k > 12 || n > 64 || k > n) return 0;
  return table.c[n][k];
}

// Points {0, 2, 3} rank as C(0, 1) + C(2, 2) + C(3, 3) = 2; the table's columns limit a subset to
// 12 points.
std::uint32_t colexRank(Mask m) {
  std::uint64_t r = 0;
  int i = 1;
  for (; m; m &= m - 1, ++i) r += table.c[lowestPoint(m)][i];
  return static_cast<std::uint32_t>(r);
}

Mask colexUnrank(std::uint64_t r, int k) {
  Mask m = 0;
  // Finds the highest point first, as the greatest p with C(p, i) <= r: rank 2 with k = 3 gives 3,
  // then 2, then 0.
  for (int i = k; i >= 1; --i) {
    int p = i - 1;
    while (table.c[p + 1][i] <= r) ++p;
    r -= table.c[p][i];
    m |= Mask{1} << p;
  }
  return m;
}

std::vector<int> pointsOf(Mask m) {
  std::vector<int> v;
  for (; m; m &= m - 1) v.push_back(lowestPoint(m));
  return v;
}

Mask maskOf(const std::vector<int>& points) {
  Mask m = 0;
  for (int p : points) m |= Mask{1} << p;
  return m;
}

}  // namespace zelvora::wheels
