// Small subsets of at most 64 points as bit masks: binomial coefficients, the colex rank of a
// k-subset and a walk over every k-subset of a range. Points are counted from 0 here; the
// tables store them as 1-based positions.
#pragma once

#include <cstdint>
#include <vector>

namespace zelvora::wheels {

using Mask = std::uint64_t;

// C(n, k) exactly for n < 64 and k <= 12 (0 when k > n).
std::uint64_t choose(int n, int k);

inline int popcount(Mask m) { return __builtin_popcountll(m); }
inline int lowestPoint(Mask m) { return __builtin_ctzll(m); }
inline int highestPoint(Mask m) { return 63 - __builtin_clzll(m); }

// Colex rank of a subset: the sum of C(p_i, i + 1) over its points p_0 < p_1 < ...; the
// k-subsets of {0..n-1} get the ranks 0 .. C(n, k) - 1.
std::uint32_t colexRank(Mask m);

// The k-subset of colex rank r.
Mask colexUnrank(std::uint64_t r, int k);

// Next mask with the same number of bits, in increasing order (colex order of subsets).
inline Mask nextSubset(Mask m) {
  Mask c = m & -m;
  Mask r = m + c;
  return (((r ^ m) >> 2) / c) | r;
}

// Calls f(mask) for every k-subset of {0..n-1} in colex order.
template <class F> void forEachSubset(int n, int k, F&& f) {
  if (k == 0) {
    f(Mask{0});
    return;
  }
  if (k > n) return;
  Mask m = (Mask{1} << k) - 1;
  const Mask end = Mask{1} << n;
  while (m < end) {
    f(m);
    m = nextSubset(m);
  }
}

// Calls f(sub) for every k-subset of the points of `set`.
template <class F> void forEachSubsetOf(Mask set, int k, F&& f) {
  int pts[64];
  int n = 0;
  for (Mask s = set; s; s &= s - 1) pts[n++] = lowestPoint(s);
  forEachSubset(n, k, [&](Mask idx) {
    Mask sub = 0;
    for (Mask i = idx; i; i &= i - 1) sub |= Mask{1} << pts[lowestPoint(i)];
    f(sub);
  });
}

// The points of a mask in ascending order.
std::vector<int> pointsOf(Mask m);
Mask maskOf(const std::vector<int>& points);

// A set of ranks 0 .. size-1 as bits.
class RankBits {
 public:
  explicit RankBits(std::size_t size) : words((size + 63) / 64, 0), count(size) {}
  void set(std::size_t i) { words[i >> 6] |= std::uint64_t{1} << (i & 63); }
  bool test(std::size_t i) const { return (words[i >> 6] >> (i & 63)) & 1; }
  std::size_t size() const { return count; }

 private:
  std::vector<std::uint64_t> words;
  std::size_t count;
};

}  // namespace zelvora::wheels
