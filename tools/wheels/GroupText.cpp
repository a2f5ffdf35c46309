/*
 * Turns a text of generators into permutations and hands them to generateGroup. parseGroup splits
 * the text at each slash, and parseGenerator builds the permutations of one piece starting from
 * the identity, so points the piece does not name stay fixed. baseMap supplies the maps that can
 * be repeated over several copies of their points. Pieces that reach beyond the v points throw
 * invalid_argument.
 */
#include "tools/wheels/GroupText.h"

#include <array>
#include <cmath>
#include <numeric>
#include <sstream>
#include <stdexcept>

namespace zelvora::wheels {

namespace {

std::vector<int> numbers(const std::string& text) {
  std::vector<int> out;
  std::stringstream ss(text);
  std::string part;
  while (std::getline(ss, part, ',')) out.push_back(std::stoi(part));
  return out;
}

Perm identity(int v) {
  Perm p(v);
  std::iota(p.begin(), p.end(), 0);
  return p;
}

// Multiplication in GF(q), q = 2^m, modulo x^2+x+1, x^3+x+1 or x^4+x+1.
int gfTimes(int q, int a, int b) {
  const int modulus = q == 4 ? 0b111 : q == 8 ? 0b1011 : q == 16 ? 0b10011 : 0;
  if (!modulus) throw std::invalid_argument("GF(q) only for q = 4, 8, 16");
  int r = 0;
  // Shift-and-add multiplication with XOR as the sum; a is reduced before it is added, which keeps
  // r below q. For q = 8, a = 4 and b = 2, a becomes 8 and then 8 ^ 11 = 3, so the product is 3.
  for (; b; b >>= 1, a <<= 1) {
    if (a & q) a ^= modulus;
    if (b & 1) r ^= a;
  }
  return r;
}

// The rotations of the icosahedron whose vertices are the cyclic shifts of (0, +-1, +-phi):
// the shift of the coordinates (a third of a turn) and a fifth of a turn about a vertex.
std::vector<Perm> icosahedronRotations() {
  const double phi = (1 + std::sqrt(5.0)) / 2;
  std::vector<std::array<double, 3>> vertex;
  for (int shift = 0; shift < 3; ++shift)
    for (double a : {1.0, -1.0})
      for (double b : {phi, -phi}) {
        std::array<double, 3> p{0, a, b}, r{};
        for (int i = 0; i < 3; ++i) r[(i + shift) % 3] = p[i];
        vertex.push_back(r);
      }
  auto permOf = [&](auto&& rotate) {
    Perm p(12);
    for (int i = 0; i < 12; ++i) {
      auto r = rotate(vertex[i]);
      int found = -1;
      // Rounding can keep a rotated vertex from matching exactly, so a squared distance below 1e-9
      // counts as equal. Distinct vertices are at least 2 apart, so at most one fits.
      for (int j = 0; j < 12; ++j) {
        double d = 0;
        for (int c = 0; c < 3; ++c) d += (r[c] - vertex[j][c]) * (r[c] - vertex[j][c]);
        if (d < 1e-9) found = j;
      }
      if (found < 0) throw std::logic_error("not a rotation of the icosahedron");
      p[i] = static_cast<std::uint8_t>(found);
    }
    return p;
  };
  Perm third = permOf([](const std::array<double, 3>& x) { return std::array<double, 3>{x[2], x[0], x[1]}; });
  // Rodrigues' formula about the axis through vertex 0
  std::array<double, 3> n = vertex[0];
  double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  for (double& c : n) c /= len;
  const double angle = 2 * std::acos(-1.0) / 5, cs = std::cos(angle), sn = std::sin(angle);
  Perm fifth = permOf([&](const std::array<double, 3>& x) {
    double dot = n[0] * x[0] + n[1] * x[1] + n[2] * x[2];
    std::array<double, 3> cross{n[1] * x[2] - n[2] * x[1], n[2] * x[0] - n[0] * x[2], n[0] * x[1] - n[1] * x[0]};
    std::array<double, 3> r{};
    for (int c = 0; c < 3; ++c) r[c] = x[c] * cs + cross[c] * sn + n[c] * dot * (1 - cs);
    return r;
  });
  // These two turns are enough to generate all 60 rotations, so no further generator is listed.
  return {third, fifth};
}

// The map of one generator on its own points 0 .. span-1.
std::vector<int> baseMap(const std::string& kind, const std::vector<int>& args, const std::string& g) {
  auto need = [&](std::size_t n) {
    if (args.size() != n) throw std::invalid_argument("wrong number of values in " + g);
  };
  std::vector<int> map;
  if (kind == "perm") {
    map = args;
  } else if (kind == "aff") {
    need(3);
    // The second remainder lifts negative values into range: for aff:5,2,-1, x = 0 gives -1 and
    // then 4.
    for (int x = 0; x < args[0]; ++x) map.push_back(((args[1] * x + args[2]) % args[0] + args[0]) % args[0]);
  } else if (kind == "gfadd") {
    need(2);
    for (int x = 0; x < args[0]; ++x) map.push_back(x ^ args[1]);
  } else if (kind == "gfmul") {
    need(2);
    for (int x = 0; x < args[0]; ++x) map.push_back(gfTimes(args[0], args[1], x));
  } else if (kind == "gffrob") {
    need(1);
    for (int x = 0; x < args[0]; ++x) map.push_back(gfTimes(args[0], x, x));
  } else {
    throw std::invalid_argument("unknown generator " + g);
  }
  return map;
}

std::vector<Perm> parseGenerator(int v, const std::string& g) {
  Perm p = identity(v);
  // This kind has no colon, so it is taken before the search for one. It is also the one kind that
  // yields two permutations.
  if (g == "ico") {
    if (v < 12) throw std::invalid_argument("the icosahedron needs 12 points");
    std::vector<Perm> out;
    for (const Perm& r : icosahedronRotations()) {
      Perm q = identity(v);
      for (int i = 0; i < 12; ++i) q[i] = r[i];
      out.push_back(q);
    }
    return out;
  }
  std::size_t colon = g.find(':');
  if (colon == std::string::npos) throw std::invalid_argument("unknown generator " + g);
  std::string kind = g.substr(0, colon), body = g.substr(colon + 1);
  if (kind == "cyc") {
    int at = 0;
    for (int len : numbers(body)) {
      if (len < 1 || at + len > v) throw std::invalid_argument("cycles longer than the points: " + g);
      // Here `at` is the first point of the current cycle. On 6 points, cyc:3,2 sends 0, 1, 2 to
      // 1, 2, 0, exchanges 3 and 4 and leaves 5 fixed.
      for (int i = 0; i < len; ++i) p[at + i] = static_cast<std::uint8_t>(at + (i + 1) % len);
      at += len;
    }
  } else if (kind == "swap") {
    int m = std::stoi(body);
    if (2 * m > v) throw std::invalid_argument("swap beyond the points: " + g);
    for (int i = 0; i < m; ++i) {
      p[i] = static_cast<std::uint8_t>(i + m);
      p[i + m] = static_cast<std::uint8_t>(i);
    }
  } else if (kind == "shift") {
    auto a = numbers(body);
    if (a.size() != 2 || a[0] * a[1] > v) throw std::invalid_argument("runs beyond the points: " + g);
    for (int x = 0; x < a[0] * a[1]; ++x) p[x] = static_cast<std::uint8_t>((x + a[0]) % (a[0] * a[1]));
  } else {
    int copies = 1;
    std::size_t star = body.find('*');
    if (star != std::string::npos) {
      copies = std::stoi(body.substr(star + 1));
      body = body.substr(0, star);
    }
    std::vector<int> map = baseMap(kind, numbers(body), g);
    const int span = static_cast<int>(map.size());
    std::vector<bool> hit(span, false);
    // Rejects a map that repeats an image or leaves its span, such as gfmul by 0, because a group
    // can only be generated from bijections.
    for (int y : map) {
      if (y < 0 || y >= span || hit[y]) throw std::invalid_argument("not a permutation: " + g);
      hit[y] = true;
    }
    if (span * copies > v) throw std::invalid_argument("generator beyond the points: " + g);
    // Each copy uses the same map moved up by c * span: perm:1,0*2 exchanges 0 with 1 and 2 with
    // 3.
    for (int c = 0; c < copies; ++c)
      for (int x = 0; x < span; ++x) p[c * span + x] = static_cast<std::uint8_t>(c * span + map[x]);
  }
  return {p};
}

}  // namespace

Group parseGroup(int v, const std::string& text) {
  std::vector<Perm> gens;
  std::stringstream ss(text);
  std::string g;
  // Empty pieces, as from a doubled slash, are skipped, and an empty text passes on no generators.
  while (std::getline(ss, g, '/'))
    if (!g.empty())
      for (Perm& p : parseGenerator(v, g)) gens.push_back(std::move(p));
  return generateGroup(v, gens);
}

}  // namespace zelvora::wheels
