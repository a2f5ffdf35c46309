// "bolquin2.dat": Quina cards of 5 to 8 numbers with every 3-, 4- or 5-set of the picks on a
// card, at the count and the total price that the window announces. Each wheel is cut from a
// design (PG(3,2), AG(4,2), the Golay octads and their derived designs, the inversive planes
// of order 5 and 7) or annealed with a fixed mix of card sizes, then fitted to the count and the
// price: redundant cards dropped, small ones merged, new cards of 5 added and cards enlarged,
// each change keeping the guarantee.
#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>

#include "tools/wheels/BuildSupport.h"
#include "tools/wheels/Builders.h"
#include "tools/wheels/Designs.h"
#include "tools/wheels/GroupText.h"
#include "tools/wheels/OrbitSearch.h"
#include "wheels/WheelCheck.h"
#include "wheels/WheelCounts.h"

namespace zelvora::wheels {

namespace {

int quarters(int size) { return size <= 5 ? 1 : size == 6 ? 2 : size == 7 ? 4 : 8; }
int priceOf(const std::vector<Mask>& cards) {
  int p = 0;
  for (Mask c : cards) p += quarters(popcount(c));
  return p;
}

// Fits a covering of every t-set of v points to exactly `count` cards costing `price` quarters.
bool fit(std::vector<Mask> cards, int v, int t, int count, int price, std::vector<Mask>& out) {
  Mask full = (Mask{1} << v) - 1;
  std::vector<Mask> kept;
  for (Mask c : cards)
    if (popcount(c & full) >= t) kept.push_back(c & full);
  dropRepeats(kept);
  // drop cards inside other cards
  std::sort(kept.begin(), kept.end(), [](Mask a, Mask b) { return popcount(a) > popcount(b); });
  std::vector<Mask> big;
  for (Mask c : kept) {
    bool inside = false;
    for (Mask b : big) inside = inside || (c & b) == c;
    if (!inside) big.push_back(c);
  }
  // merge the cheapest pairs while there are too many cards
  while (static_cast<int>(big.size()) > count) {
    int bi = -1, bj = -1, bestCost = 1 << 30;
    for (std::size_t i = 0; i < big.size(); ++i)
      for (std::size_t j = i + 1; j < big.size(); ++j) {
        Mask u = big[i] | big[j];
        if (popcount(u) > 8) continue;
        int cost = quarters(popcount(u)) - quarters(popcount(big[i])) - quarters(popcount(big[j]));
        if (cost < bestCost) {
          bestCost = cost;
          bi = static_cast<int>(i);
          bj = static_cast<int>(j);
        }
      }
    if (bi < 0) return false;
    big[bi] |= big[bj];
    big.erase(big.begin() + bj);
  }
  std::set<Mask> seen(big.begin(), big.end());
  auto grow = [&](Mask& c, int size) {
    for (int p = 0; p < v && popcount(c) < size; ++p) {
      if (c >> p & 1) continue;
      Mask n = c | Mask{1} << p;
      if (popcount(n) == size && seen.count(n)) continue;
      c = n;
    }
    return popcount(c) == size;
  };
  for (Mask& c : big)
    if (popcount(c) < 5) {
      seen.erase(c);
      if (!grow(c, 5)) return false;
      seen.insert(c);
    }
  if (v < 5) return false;
  forEachSubset(v, 5, [&](Mask m) {
    if (static_cast<int>(big.size()) < count && !seen.count(m)) {
      big.push_back(m);
      seen.insert(m);
    }
  });
  int have = priceOf(big);
  if (static_cast<int>(big.size()) != count || have > price) return false;
  // enlarge cards, each time by the largest step that still fits
  while (have < price) {
    int best = -1, bestStep = 0;
    for (std::size_t i = 0; i < big.size(); ++i) {
      int from = popcount(big[i]);
      if (from >= 8 || from >= v) continue;
      int step = quarters(from + 1) - quarters(from);
      if (step <= price - have && step > bestStep) {
        Mask trial = big[i];
        seen.erase(big[i]);
        bool ok = grow(trial, from + 1);
        seen.insert(big[i]);
        if (!ok) continue;
        best = static_cast<int>(i);
        bestStep = step;
      }
    }
    if (best < 0) break;
    seen.erase(big[best]);
    grow(big[best], popcount(big[best]) + 1);
    seen.insert(big[best]);
    have += bestStep;
  }
  if (have != price) return false;
  out = big;
  return uncoveredSubsets(out, v, t) == 0;
}

// The mixes of card sizes 5..8 with exactly `count` cards and `price` quarters, the ones with
// the most t-sets per card first.
std::vector<std::vector<int>> mixes(int count, int price, int t) {
  std::vector<std::pair<long, std::vector<int>>> found;
  for (int a8 = 0; a8 <= count; ++a8)
    for (int a7 = 0; a7 + a8 <= count; ++a7)
      for (int a6 = 0; a6 + a7 + a8 <= count; ++a6) {
        int a5 = count - a6 - a7 - a8;
        if (a5 + 2 * a6 + 4 * a7 + 8 * a8 != price) continue;
        long power = a5 * choose(5, t) + a6 * choose(6, t) + a7 * choose(7, t) + a8 * choose(8, t);
        found.push_back({-power, {a5, a6, a7, a8}});
      }
  std::sort(found.begin(), found.end());
  std::vector<std::vector<int>> out;
  for (auto& f : found) out.push_back(f.second);
  return out;
}

std::vector<Mask> annealMix(int v, int t, const std::vector<int>& mix, int seeds, std::uint64_t steps, std::string& how) {
  std::vector<BlockSlot> slots;
  for (int s = 0; s < 4; ++s)
    for (int i = 0; i < mix[s]; ++i) slots.push_back(BlockSlot{5 + s});
  CoverSpec spec;
  spec.v = v;
  spec.elementSize = t;
  spec.threshold = t;
  for (int seed = 1; seed <= seeds; ++seed) {
    AnnealParams p;
    p.seed = static_cast<std::uint64_t>(seed);
    p.maxSteps = steps;
    p.t0 = 0.6;
    p.cool = 0.99999;
    p.tMin = 0.1;
    AnnealResult res = anneal(spec, slots, p);
    if (res.solved) {
      how = "annealing with " + std::to_string(mix[0]) + "/" + std::to_string(mix[1]) + "/" + std::to_string(mix[2]) + "/" +
            std::to_string(mix[3]) + " cards of 5/6/7/8, seed " + std::to_string(seed);
      return res.blocks;
    }
  }
  return {};
}

// The wheels made of whole card orbits under a group, by the exact program over the orbits of
// cards of 5 to 8 numbers with the count and the price as equations.
const std::map<int, std::string>& orbitRecipes() {
  static const std::map<int, std::string> r = {
      {212, "ico"},  // the rotations of the icosahedron (A5) on its 12 vertices
  };
  return r;
}

std::vector<Mask> orbitWheel(const std::string& groupText, int v, int t, int count, int price, std::string& how) {
  Group group = parseGroup(v, groupText);
  OrbitMatrix matrix(group, t, {5, 6, 7, 8});
  OrbitEquation cards, quartersPaid;
  for (const CandidateOrbit& c : matrix.candidates()) {
    cards.weight.push_back(c.size);
    quartersPaid.weight.push_back(static_cast<long>(c.size) * quarters(popcount(c.rep)));
  }
  cards.total = count;
  quartersPaid.total = price;
  IntegerResult r = orbitIntegerProgram(matrix, {cards, quartersPaid});
  if (!r.solved) throw std::runtime_error("integer program under " + groupText + ": " + r.status);
  how = "integer program under " + groupText + " (order " + std::to_string(group.elements.size()) + "), " +
        std::to_string(matrix.candidates().size()) + " card orbits of 5 to 8 numbers, count and price as equations";
  return matrix.blocksOf(r.chosen);
}

// Designs to cut the wheel from, each with the points to delete tried in turn.
std::vector<std::pair<std::string, std::vector<Mask>>> sources(int g, int n) {
  std::vector<std::pair<std::string, std::vector<Mask>>> s;
  auto octads = golayOctads();
  auto add = [&](const std::string& name, const std::vector<Mask>& design, int points) {
    if (points < n) return;
    int gone = points - n;
    // delete the last points, or the points 0.., or a spread of them
    std::vector<Mask> choices;
    Mask last = 0, first = 0, spread = 0;
    for (int i = 0; i < gone; ++i) {
      last |= Mask{1} << (points - 1 - i);
      first |= Mask{1} << i;
      spread |= Mask{1} << ((i * 7) % points);
    }
    // the points of the first block, then the lowest others
    Mask inBlock = 0;
    for (int p : pointsOf(design[0]))
      if (popcount(inBlock) < gone) inBlock |= Mask{1} << p;
    for (int p = 0; p < points && popcount(inBlock) < gone; ++p) inBlock |= Mask{1} << p;
    choices = {inBlock, last, first};
    if (popcount(spread) == gone) choices.push_back(spread);
    // and some fixed pseudo-random choices
    Random rng(static_cast<std::uint64_t>(points * 100 + n));
    for (int k = 0; k < 40 && gone > 0; ++k) {
      Mask c = 0;
      while (popcount(c) < gone) c |= Mask{1} << rng.below(points);
      choices.push_back(c);
    }
    for (Mask c : choices) s.push_back({name + (gone ? " less " + std::to_string(gone) + " points" : ""), deletePoints(design, c)});
  };
  if (g == 0) {
    add("PG(3,2) planes", projectivePlanes32(), 15);
    add("S(3,6,22)", derive(octads, 0x3), 22);
    add("S(3,6,26)", inversivePlane(5), 26);
    add("S(3,8,50)", inversivePlane(7), 50);
  } else if (g == 1) {
    add("AG(4,2) hyperplanes", affineHyperplanes42(), 16);
    add("S(4,7,23)", derive(octads, 0x1), 23);
    if (n == 24) {
      // S(4,7,23) with point 0 doubled as point 23
      auto d = derive(octads, 0x1);
      for (Mask& b : d)
        if (b & 1) b |= Mask{1} << 23;
      s.push_back({"S(4,7,23) with one point doubled", d});
    }
  } else {
    add("S(5,8,24)", octads, 24);
  }
  return s;
}

}  // namespace

std::vector<Quina2WheelRecord> buildQuina2Table(int threads, BuildReport& report, const std::vector<int>& only) {
  std::map<int, std::vector<Mask>> wheels;
  std::map<int, std::string> hows;
  std::mutex m;
  std::vector<std::function<void()>> jobs;
  for (int g = 0; g < 3; ++g)
    for (int n = 9; n <= 40; ++n) {
      if (quina2Cell(g, n).cards == 0) continue;
      Quina2Cell cell = quina2Cell(g, n);
      if (!only.empty() && std::find(only.begin(), only.end(), 100 * g + n) == only.end()) continue;
      jobs.push_back([&, g, n, cell] {
        int t = 3 + g, count = cell.cards, price = cell.priceCents / 25;
        std::vector<Mask> out;
        std::string how;
        if (auto it = orbitRecipes().find(100 * g + n); it != orbitRecipes().end())
          out = orbitWheel(it->second, n, t, count, price, how);
        if (out.empty())
          for (auto& [name, design] : sources(g, n))
            if (fit(design, n, t, count, price, out)) {
              how = name + ", fitted";
              break;
            }
        if (out.empty()) {
          auto ms = mixes(count, price, t);
          for (std::size_t i = 0; i < ms.size() && i < 12 && out.empty(); ++i) {
            auto blocks = annealMix(n, t, ms[i], i < 4 ? 6 : 2, 4'000'000, how);
            if (!blocks.empty() && fit(blocks, n, t, count, price, out)) how += ", fitted";
            else out.clear();
          }
        }
        if (out.empty()) {
          // not met: the fewest cards of 8 numbers, from the Schönheim bound up
          int least = 1;
          for (int i = 0; i < t; ++i) least = (least * (n - t + 1 + i) + (8 - t + i)) / (8 - t + 1 + i);
          for (int c = least; c <= count && out.empty(); ++c) {
            auto blocks = annealMix(n, t, {0, 0, 0, c}, 2, 2'000'000, how);
            if (!blocks.empty() && fit(blocks, n, t, c, 8 * c, out)) how += ", fitted (count and price not met)";
            else out.clear();
          }
        }
        if (out.empty()) {
          // not met: the smallest valid wheel found, then the cheapest
          for (int extra = 0; out.empty(); ++extra) {
            int c = count + extra;
            for (int p = price + (extra == 0 ? 1 : 0); p <= price + 16 && out.empty(); ++p) {
              auto ms = mixes(c, p, t);
              for (std::size_t i = 0; i < ms.size() && i < 2 && out.empty(); ++i) {
                auto blocks = annealMix(n, t, ms[i], 1, 2'000'000, how);
                if (!blocks.empty() && fit(blocks, n, t, c, p, out)) how += ", fitted (count and price not met)";
                else out.clear();
              }
            }
          }
        }
        sortLex(out);
        note("quina #2 " + std::to_string(100 * g + n) + ": " + std::to_string(out.size()) + " cards, " +
             std::to_string(priceOf(out) * 25) + " cents, " + how);
        std::lock_guard<std::mutex> lock(m);
        wheels[100 * g + n] = out;
        hows[100 * g + n] = how;
      });
    }
  runJobs(jobs, threads);
  std::vector<Quina2WheelRecord> rows;
  for (auto& [code, cards] : wheels) {
    for (Mask b : cards) {
      Quina2WheelRecord r;
      r.WheelCode = static_cast<std::uint8_t>(code);
      int i = 0;
      for (int p : pointsOf(b)) r.Positions[i++] = static_cast<std::uint8_t>(p + 1);
      rows.push_back(r);
    }
    const int cents = priceOf(cards) * 25;
    const std::string price = std::to_string(cents / 100) + "," + std::to_string(cents % 100 / 10) + std::to_string(cents % 10);
    // no card holds more than 8 numbers: Schönheim's bound for cards of 8
    report.push_back({"bolquin2 " + std::to_string(code), code % 100, static_cast<int>(cards.size()),
                      hows[code] + ", R$ " + price, 0, schonheimBound(code % 100, 8, 3 + code / 100)});
  }
  return rows;
}

}  // namespace zelvora::wheels
