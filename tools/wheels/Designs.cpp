/*
 * Builds families of blocks as bit masks from algebra: a linear code, orbits under a permutation
 * group, linear functions over GF(2), and the images of one circle. The results that come from a
 * code, a search or a closure are counted or searched exactly, and a logic_error replaces a result
 * that does not fit. derive and deletePoints then cut a design down to fewer points.
 */
#include "tools/wheels/Designs.h"

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>

#include "tools/wheels/Anneal.h"

namespace zelvora::wheels {

std::vector<Mask> golayOctads() {
  // The cyclic quadratic-residue code of length 23, generator x^11+x^10+x^6+x^5+x^4+x^2+1,
  // extended by a parity bit.
  const std::uint32_t g = (1u << 11) | (1u << 10) | (1u << 6) | (1u << 5) | (1u << 4) | (1u << 2) | 1u;
  std::vector<std::uint32_t> rows;
  for (int s = 0; s < 12; ++s) rows.push_back(g << s);
  std::vector<Mask> octads;
  for (std::uint32_t c = 0; c < (1u << 12); ++c) {
    std::uint32_t w = 0;
    for (int i = 0; i < 12; ++i)
      if (c >> i & 1) w ^= rows[i];
    Mask word = w;
    // The parity point makes every weight even: a word of weight 7 gains bit 23 and becomes an
    // octad, and one of weight 8 stays as it is.
    if (popcount(word) & 1) word |= Mask{1} << 23;
    if (popcount(word) == 8) octads.push_back(word);
  }
  if (octads.size() != 759) throw std::logic_error("the Golay code gave a wrong number of octads");
  std::sort(octads.begin(), octads.end());
  return octads;
}

namespace {

// PSL(2, p) on the p + 1 points of the projective line, point p standing for infinity.
Group psl2(int p) {
  int inf = p;
  auto inv = [p](int x) {
    for (int y = 1; y < p; ++y)
      if (x * y % p == 1) return y;
    return 0;
  };
  Perm shift(p + 1), scale(p + 1), flip(p + 1);
  int r = 0;  // a square generating the squares
  for (int c = 2; c < p && !r; ++c) {
    // k counts the order of c squared, which must be (p - 1) / 2 to reach all nonzero squares. For
    // p = 11, c = 2 gives 4, 5, 9, 3, 1, so k = 5 and r = 4.
    int sq = c * c % p, k = 1, x = sq;
    while (x != 1) {
      x = x * sq % p;
      ++k;
    }
    if (k == (p - 1) / 2) r = sq;
  }
  for (int x = 0; x <= p; ++x) {
    shift[x] = static_cast<std::uint8_t>(x == inf ? inf : (x + 1) % p);
    scale[x] = static_cast<std::uint8_t>(x == inf ? inf : x * r % p);
    flip[x] = static_cast<std::uint8_t>(x == inf ? 0 : x == 0 ? inf : (p - inv(x)) % p);
  }
  return generateGroup(p + 1, {shift, scale, flip});
}

}  // namespace

std::vector<Mask> steiner56(int v) {
  Group grp = psl2(v - 1);
  std::map<Mask, int> orbit6;
  std::vector<std::vector<Mask>> orbits;
  forEachSubset(v, 6, [&](Mask m) {
    if (orbit6.count(m)) return;
    std::set<Mask> o;
    for (const Perm& g : grp.elements) o.insert(applyPerm(g, m));
    for (Mask x : o) orbit6[x] = static_cast<int>(orbits.size());
    orbits.emplace_back(o.begin(), o.end());
  });
  // choose orbits so that every 5-set lies in exactly one chosen block
  std::vector<int> cover(choose(v, 5), 0);
  std::vector<int> chosen;
  std::function<bool()> search = [&]() -> bool {
    // Exact cover by backtracking: the first 5-set still uncovered must lie in some chosen block,
    // so only the orbits of its v - 5 extensions by one point need trying.
    std::size_t first = 0;
    while (first < cover.size() && cover[first]) ++first;
    if (first == cover.size()) return true;
    Mask five = colexUnrank(first, 5);
    std::set<int> tried;
    for (int x = 0; x < v; ++x) {
      if (five >> x & 1) continue;
      int o = orbit6[five | Mask{1} << x];
      if (!tried.insert(o).second) continue;
      bool fits = true;
      std::vector<std::uint32_t> hits;
      for (Mask b : orbits[o])
        forEachSubsetOf(b, 5, [&](Mask s) { hits.push_back(colexRank(s)); });
      for (auto h : hits) fits = fits && cover[h] == 0;
      std::sort(hits.begin(), hits.end());
      // After sorting, equal neighbours show a 5-set that lies in two blocks of this same orbit,
      // which rules it out even where cover is free.
      fits = fits && std::adjacent_find(hits.begin(), hits.end()) == hits.end();
      if (!fits) continue;
      for (auto h : hits) cover[h] = 1;
      chosen.push_back(o);
      if (search()) return true;
      chosen.pop_back();
      for (auto h : hits) cover[h] = 0;
    }
    return false;
  };
  if (!search()) throw std::logic_error("no Steiner system among the orbits");
  std::vector<Mask> blocks;
  for (int o : chosen) blocks.insert(blocks.end(), orbits[o].begin(), orbits[o].end());
  std::sort(blocks.begin(), blocks.end());
  return blocks;
}

std::vector<Mask> projectivePlanes32() {
  std::vector<Mask> planes;
  for (int a = 1; a < 16; ++a) {
    Mask plane = 0;
    // A point is a nonzero 4-bit vector x stored at bit x - 1, and a plane holds the x that share
    // an even number of bits with a. For a = 1 these are the even x from 2 to 14, seven points.
    for (int x = 1; x < 16; ++x)
      if (__builtin_popcount(a & x) % 2 == 0) plane |= Mask{1} << (x - 1);
    planes.push_back(plane);
  }
  return planes;
}

std::vector<Mask> affineHyperplanes42() {
  std::vector<Mask> planes;
  for (int a = 1; a < 16; ++a)
    for (int c = 0; c < 2; ++c) {
      Mask plane = 0;
      for (int x = 0; x < 16; ++x)
        if (__builtin_popcount(a & x) % 2 == c) plane |= Mask{1} << x;
      planes.push_back(plane);
    }
  return planes;
}

std::vector<Mask> inversivePlane(int q) {
  // GF(q^2) as a + b i with i^2 = d, d a non-square mod q; element a + b i is point a + q b,
  // infinity is point q^2.
  int d = q == 5 ? 2 : 3;
  int n = q * q, inf = n;
  // Multiplies (a + b i)(c + e i) with i^2 replaced by d. For q = 5, point 5 is i, and mul(5, 5)
  // gives 2.
  auto mul = [&](int x, int y) {
    int a = x % q, b = x / q, c = y % q, e = y / q;
    int re = (a * c + d * b * e) % q, im = (a * e + b * c) % q;
    return re + q * im;
  };
  auto add = [&](int x, int y) { return (x % q + y % q) % q + q * ((x / q + y / q) % q); };
  auto inverse = [&](int x) {
    for (int y = 1; y < n; ++y)
      if (mul(x, y) == 1) return y;
    return 0;
  };
  int w = 0;
  for (int c = 2; c < n && !w; ++c) {
    int k = 1, x = c;
    while (x != 1) {
      x = mul(x, c);
      ++k;
    }
    if (k == n - 1) w = c;
  }
  std::vector<Perm> gens(4, Perm(n + 1));
  for (int x = 0; x <= n; ++x) {
    bool isInf = x == inf;
    gens[0][x] = static_cast<std::uint8_t>(isInf ? inf : add(x, 1));
    gens[1][x] = static_cast<std::uint8_t>(isInf ? inf : add(x, q));
    gens[2][x] = static_cast<std::uint8_t>(isInf ? inf : mul(x, w));
    gens[3][x] = static_cast<std::uint8_t>(isInf ? 0 : x == 0 ? inf : inverse(x));
  }
  // The base circle is GF(q), points 0 to q - 1, with infinity. Applying the four maps until
  // nothing new appears gives every circle, 130 for q = 5.
  Mask base = Mask{1} << inf;
  for (int a = 0; a < q; ++a) base |= Mask{1} << a;
  std::set<Mask> circles{base};
  std::vector<Mask> todo{base};
  while (!todo.empty()) {
    Mask c = todo.back();
    todo.pop_back();
    for (const Perm& g : gens) {
      Mask img = applyPerm(g, c);
      if (circles.insert(img).second) todo.push_back(img);
    }
  }
  if (static_cast<int>(circles.size()) != q * (n + 1)) throw std::logic_error("wrong number of circles");
  return {circles.begin(), circles.end()};
}

// Clears the points of `through` before deletePoints closes the gaps in the numbering. One point
// of the 759 octads leaves 253 blocks of 7 points on 23.
std::vector<Mask> derive(const std::vector<Mask>& blocks, Mask through) {
  std::vector<Mask> out;
  for (Mask b : blocks)
    if ((b & through) == through) out.push_back(b & ~through);
  return deletePoints(out, through);
}

std::vector<Mask> deletePoints(const std::vector<Mask>& blocks, Mask gone) {
  std::vector<Mask> out;
  for (Mask b : blocks) {
    Mask r = 0;
    int to = 0;
    // `to` advances for each point kept, whether or not b holds it, so all blocks are renumbered
    // alike: with point 2 gone, {0, 2, 5} becomes {0, 4}. Blocks that become equal are all kept.
    for (int p = 0; p < 64; ++p) {
      if (gone >> p & 1) continue;
      if (b >> p & 1) r |= Mask{1} << to;
      ++to;
    }
    out.push_back(r);
  }
  return out;
}

}  // namespace zelvora::wheels
