/*
 * Searches by simulated annealing for blocks, held as bit masks of points, such that every needed
 * element meets some block in at least threshold points. The constructor groups the elements into
 * orbits, sets up the starting blocks and counts how often each orbit is covered. The run then
 * swaps points of blocks to cover open orbits until none is left or the steps run out. Moves
 * change the counts, the list of uncovered orbits and the blocks together, and record enough to be
 * undone. The group helpers build a permutation group from generators and turn representative
 * blocks into the full block set.
 */
#include "tools/wheels/Anneal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>

namespace zelvora::wheels {

// g[x] is the image of point x; m &= m - 1 drops the lowest point after its image is set.
Mask applyPerm(const Perm& g, Mask m) {
  Mask r = 0;
  for (; m; m &= m - 1) r |= Mask{1} << g[lowestPoint(m)];
  return r;
}

// The list is its own work queue: elements found are appended and later combined with every
// generator, until nothing new appears. One rotation of three points gives three elements. The
// identity stays at index 0, which the tied blocks of the annealer rely on.
Group generateGroup(int v, const std::vector<Perm>& generators) {
  Group grp;
  grp.v = v;
  Perm id(v);
  std::iota(id.begin(), id.end(), 0);
  auto key = [](const Perm& p) { return std::string(p.begin(), p.end()); };
  std::set<std::string> seen{key(id)};
  grp.elements.push_back(id);
  for (std::size_t i = 0; i < grp.elements.size(); ++i) {
    for (const Perm& gen : generators) {
      Perm p(v);
      for (int x = 0; x < v; ++x) p[x] = gen[grp.elements[i][x]];
      if (seen.insert(key(p)).second) grp.elements.push_back(p);
    }
  }
  return grp;
}

// The set merges equal images, so a block that some group elements leave unchanged yields fewer
// blocks than the group has elements. The result ascends by mask.
std::vector<Mask> expandOrbits(const Group& g, const std::vector<Mask>& reps) {
  std::set<Mask> all;
  for (Mask b : reps)
    for (const Perm& p : g.elements) all.insert(applyPerm(p, b));
  return {all.begin(), all.end()};
}

namespace {

class Annealer {
 public:
  Annealer(const CoverSpec& spec, const std::vector<BlockSlot>& slots, const AnnealParams& params)
      : spec(spec), params(params), rng(params.seed) {
    if (spec.threshold > spec.elementSize) throw std::invalid_argument("threshold above element size");
    // Shifting by 64 is undefined, so 64 points need their own case.
    full = spec.v == 64 ? ~Mask{0} : (Mask{1} << spec.v) - 1;
    buildOrbits();
    order.resize(slots.size());
    std::iota(order.begin(), order.end(), 0);
    // prefixEnd searches the anchors by bisection and needs them ascending; order remembers which
    // slot each block came from.
    if (spec.nested)
      std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return slots[a].anchor < slots[b].anchor; });
    for (int i : order) {
      const BlockSlot& s = slots[i];
      // An initial mask of 0 stands for no given block.
      Mask b = s.initial ? s.initial : randomBlock(s);
      blocks.push_back(b);
      anchors.push_back(s.anchor);
      movable.push_back(s.movable);
      tieRep.push_back(-1);
      tiePerm.push_back(0);
      invariants.push_back(s.invariant);
      if (!s.invariant.empty() && !s.initial) {
        // an invariant start: half the points and their images
        Mask half = 0;
        for (Mask m = blocks.back(); m && popcount(half | applyPerm(s.invariant, half)) < s.size; m &= m - 1) {
          int p = lowestPoint(m);
          // A point already present as an image is skipped: if the involution swaps 0 and 1,
          // taking 0 brings 1 along.
          if (!((half | applyPerm(s.invariant, half)) >> p & 1)) half |= Mask{1} << p;
        }
        blocks.back() = half | applyPerm(s.invariant, half);
      }
    }
    // In the mixed variant a tied slot becomes one real block per group element, and these later
    // move together. Untied blocks stay single.
    if (spec.group && spec.mixed) {
      const auto& els = spec.group->elements;
      for (const Perm& g : els) {
        Perm inv(g.size());
        for (std::size_t x = 0; x < g.size(); ++x) inv[g[x]] = static_cast<std::uint8_t>(x);
        inverses.push_back(inv);
      }
      // The count is taken before images are appended, so images are not expanded again.
      std::size_t slotBlocks = blocks.size();
      for (std::size_t i = 0; i < slotBlocks; ++i) {
        if (!slots[order[i]].tied) continue;
        int rep = static_cast<int>(members.size());
        members.emplace_back();
        tieRep[i] = rep;
        members[rep].push_back(static_cast<int>(i));
        // Starts at 1 because element 0 is the identity, whose image is the representative itself.
        for (std::size_t j = 1; j < els.size(); ++j) {
          members[rep].push_back(static_cast<int>(blocks.size()));
          blocks.push_back(applyPerm(els[j], blocks[i]));
          anchors.push_back(-1);
          movable.push_back(true);
          tieRep.push_back(rep);
          tiePerm.push_back(static_cast<int>(j));
        }
      }
      // Images have no slot of their own and follow the slots in the result.
      order.resize(blocks.size());
      for (std::size_t i = slotBlocks; i < blocks.size(); ++i) order[i] = static_cast<int>(i);
    }
    for (std::size_t i = 0; i < blocks.size(); ++i)
      if (movable[i]) movableIndex.push_back(static_cast<int>(i));
    cnt.assign(orbitCount, 0);
    where.assign(orbitCount, -1);
    // addAll changes only the counts; the uncovered list is built from them once, and from then on
    // inc and dec keep both in step.
    for (std::size_t i = 0; i < blocks.size(); ++i) addAll(blocks[i], anchors[i], +1);
    for (int o = 0; o < orbitCount; ++o)
      if (cnt[o] == 0) addUncovered(o);
  }

  // The temperature falls by the factor cool per step and jumps back to t0 below tMin, so a long
  // run heats up repeatedly. When unsolved, the returned blocks are those of the last step, while
  // bestUncovered is the lowest count met.
  AnnealResult run() {
    AnnealResult res;
    double t = params.t0;
    long best = static_cast<long>(uncovered.size());
    std::uint64_t step = 0;
    for (; step < params.maxSteps && !uncovered.empty(); ++step) {
      tryMove(t);
      t *= params.cool;
      if (t < params.tMin) t = params.t0;
      long u = static_cast<long>(uncovered.size());
      if (u < best) {
        best = u;
        if (params.verbose) std::fprintf(stderr, "step %llu: %ld uncovered\n", (unsigned long long)step, u);
      }
    }
    res.solved = uncovered.empty();
    res.bestUncovered = res.solved ? 0 : best;
    res.steps = step;
    res.blocks.assign(blocks.size(), 0);
    // Undoes the sorting by anchor, so the caller finds the blocks in slot order.
    for (std::size_t i = 0; i < blocks.size(); ++i) res.blocks[order[i]] = blocks[i];
    return res;
  }

 private:
  // orbitOf is indexed by colexRank, so forEachSubset has to deliver the masks in that same order.
  // In orbitOf, -1 means not yet seen and -2 not needed.
  void buildOrbits() {
    std::size_t total = choose(spec.v, spec.elementSize);
    orbitOf.assign(total, -1);
    std::vector<Mask> masks(total);
    std::size_t r = 0;
    forEachSubset(spec.v, spec.elementSize, [&](Mask m) { masks[r++] = m; });
    orbitCount = 0;
    for (std::size_t i = 0; i < total; ++i) {
      if (orbitOf[i] != -1) continue;
      // A needed element claims its whole orbit below, so needed should answer alike for all
      // members of an orbit.
      if (spec.needed && !spec.needed(masks[i])) {
        orbitOf[i] = -2;
        continue;
      }
      // When all blocks stand for their orbits, covering one element covers its images too. In the
      // mixed variant single blocks break that symmetry, so elements are counted one by one.
      if (spec.group && !spec.mixed) {
        for (const Perm& g : spec.group->elements) orbitOf[colexRank(applyPerm(g, masks[i]))] = orbitCount;
      } else {
        orbitOf[i] = orbitCount;
      }
      repMask.push_back(masks[i]);
      ++orbitCount;
    }
  }

  // An anchor is the largest point of its block: with anchor 7 and size 6 the other five come from
  // 0..6.
  Mask randomBlock(const BlockSlot& s) {
    Mask allowed = full;
    Mask b = 0;
    int need = s.size;
    if (s.anchor >= 0) {
      b = Mask{1} << s.anchor;
      allowed = (Mask{1} << s.anchor) - 1;
      --need;
    }
    for (int k = 0; k < need; ++k) {
      int p = rng.pointOf(allowed & ~b);
      b |= Mask{1} << p;
    }
    return b;
  }

  // In a nested wheel a block counts only for elements that reach its anchor or beyond, since
  // smaller pick counts do not contain the block yet.
  bool live(Mask s, int anchor) const { return !spec.nested || highestPoint(s) >= anchor; }

  void addUncovered(int o) {
    where[o] = static_cast<int>(uncovered.size());
    uncovered.push_back(o);
  }
  // The last entry fills the gap, so removal takes constant time. Clearing where[o] comes last,
  // which is also right when o itself is the last entry.
  void removeUncovered(int o) {
    int i = where[o];
    int last = uncovered.back();
    uncovered[i] = last;
    where[last] = i;
    uncovered.pop_back();
    where[o] = -1;
  }
  // Only the change from 0 to 1 touches the list, as does the one from 1 to 0 in dec.
  void inc(int o) {
    if (cnt[o]++ == 0) removeUncovered(o);
  }
  void dec(int o) {
    if (--cnt[o] == 0) addUncovered(o);
  }

  // Adds (sign +1) the coverage of one block: every element meeting it in threshold or more.
  void addAll(Mask b, int anchor, int sign) {
    int e = spec.elementSize;
    Mask outside = full & ~b;
    // Splitting an element into j points inside and e - j outside visits it exactly once. For 12
    // points, size 6 and threshold 4, a block of 6 covers 225 + 36 + 1 = 262 elements.
    for (int j = spec.threshold; j <= std::min(e, popcount(b)); ++j) {
      forEachSubsetOf(b, j, [&](Mask in) {
        forEachSubsetOf(outside, e - j, [&](Mask out) {
          Mask s = in | out;
          if (!live(s, anchor)) return;
          int o = orbitOf[colexRank(s)];
          if (o < 0) return;
          if (sign > 0) cnt[o]++;
          else cnt[o]--;
        });
      });
    }
  }

  // Moves point x of block i to y, recording the touched orbits and the block.
  void movePoint(int i, int x, int y) {
    Mask b = blocks[i];
    int anchor = anchors[i];
    Mask xb = Mask{1} << x, yb = Mask{1} << y;
    Mask rest = b & ~xb;
    Mask outside = full & ~(b | yb);
    int e = spec.elementSize, r = spec.threshold;
    // Only elements with threshold - 1 points in the rest and just one of x and y change: those
    // with x are lost, those with y gained. With both or neither, the overlap stays the same.
    forEachSubsetOf(rest, r - 1, [&](Mask a) {
      forEachSubsetOf(outside, e - r, [&](Mask c) {
        Mask base = a | c;
        if (spec.nested && !(base >> anchor)) return;  // neither the anchor nor a larger point
        int ol = orbitOf[colexRank(base | xb)];
        if (ol >= 0) {
          dec(ol);
          lost.push_back(ol);
        }
        int og = orbitOf[colexRank(base | yb)];
        if (og >= 0) {
          inc(og);
          gained.push_back(og);
        }
      });
    });
    // The old mask is kept for undoMove.
    changed.push_back({i, b});
    blocks[i] = rest | yb;
  }

  // Moves point x of block i to y, and with a tied block every image of its representative.
  void applyMove(int i, int x, int y) {
    lost.clear();
    gained.clear();
    changed.clear();
    if (tieRep[i] < 0) {
      movePoint(i, x, y);
      if (!invariants[i].empty()) movePoint(i, invariants[i][x], invariants[i][y]);
      return;
    }
    // Block i is the image of the representative under its element, so the inverse carries x and y
    // back to the representative. Every member then makes the image of that move, and for block i
    // this is x to y again.
    const Perm& inv = inverses[tiePerm[i]];
    int x0 = inv[x], y0 = inv[y];
    for (int m : members[tieRep[i]]) {
      const Perm& g = spec.group->elements[tiePerm[m]];
      movePoint(m, g[x0], g[y0]);
    }
  }

  // Restores the counts, though the uncovered list may end up in another order. The masks go back
  // in reverse because an invariant block is recorded twice and its oldest mask must win.
  void undoMove() {
    for (int o : gained) dec(o);
    for (int o : lost) inc(o);
    for (auto it = changed.rbegin(); it != changed.rend(); ++it) blocks[it->first] = it->second;
  }

  int prefixEnd(int maxPoint) const {
    // movable blocks whose anchor is at most maxPoint (nested: sorted by anchor)
    auto it = std::upper_bound(movableIndex.begin(), movableIndex.end(), maxPoint,
                               [&](int m, int idx) { return m < anchors[idx]; });
    return static_cast<int>(it - movableIndex.begin());
  }

  // A block that may move toward s: it shares threshold - 1 points with s (and, nested,
  // s has a point outside it below its anchor); -1 when none was found.
  int blockToward(Mask s, int limit) {
    for (int tries = 0; tries < 48; ++tries) {
      int i = movableIndex[rng.below(limit)];
      // a nested block can only take points below its anchor
      if (spec.nested && (s & ~blocks[i] & ((Mask{1} << anchors[i]) - 1)) == 0) continue;
      // One swap then lifts the overlap to the threshold: with threshold 4, a block sharing 3
      // points takes in a fourth.
      if (popcount(blocks[i] & s) == spec.threshold - 1) return i;
    }
    return -1;
  }

  // Picks an open orbit at random and tries swaps that bring a block nearer to it. A single
  // candidate is judged in place; several are each tried and undone, and only the best is made
  // again.
  void tryMove(double t) {
    int o = uncovered[rng.below(static_cast<std::uint32_t>(uncovered.size()))];
    Mask s = repMask[o];
    // Outside the mixed variant any image stands for the same orbit, and a random one gives other
    // blocks a chance.
    if (spec.group) s = applyPerm(spec.group->elements[rng.below(spec.group->elements.size())], s);
    // Blocks anchored above the highest point of s cannot count for it.
    int limit = spec.nested ? prefixEnd(highestPoint(s)) : static_cast<int>(movableIndex.size());
    if (limit == 0) return;
    long before = static_cast<long>(uncovered.size());
    int bestI = -1, bestX = 0, bestY = 0;
    long bestDelta = 0;
    for (int c = 0; c < params.candidates; ++c) {
      int chosen = blockToward(s, limit);
      if (chosen < 0) continue;
      Mask b = blocks[chosen];
      Mask outs = b & ~s;
      Mask ins = s & ~b;
      if (spec.nested) {
        // The anchor must stay in the block and remain its largest point.
        outs &= ~(Mask{1} << anchors[chosen]);
        ins &= (Mask{1} << anchors[chosen]) - 1;
      }
      if (!outs || !ins) continue;
      int x = rng.pointOf(outs), y = rng.pointOf(ins);
      if (!invariants[chosen].empty() && invariants[chosen][x] == y) continue;
      applyMove(chosen, x, y);
      long delta = static_cast<long>(uncovered.size()) - before;
      if (params.candidates == 1) {
        // A move that opens no more orbits is taken; a worse one passes with probability
        // exp(-delta / t), about 19 percent for one more orbit at t = 0.6.
        if (delta <= 0 || rng.unit() < std::exp(-static_cast<double>(delta) / t)) return;
        undoMove();
        return;
      }
      // Undoing first measures the next candidate from the same state.
      undoMove();
      if (bestI < 0 || delta < bestDelta) {
        bestI = chosen;
        bestX = x;
        bestY = y;
        bestDelta = delta;
      }
    }
    if (bestI < 0) return;
    if (bestDelta <= 0 || rng.unit() < std::exp(-static_cast<double>(bestDelta) / t)) applyMove(bestI, bestX, bestY);
  }

  // Held by reference, so the caller's spec must outlive the annealer.
  const CoverSpec& spec;
  AnnealParams params;
  // All random choices come from here, so the seed fixes the course of the search.
  Random rng;
  Mask full = 0;
  std::vector<int> orbitOf;
  std::vector<Mask> repMask;
  int orbitCount = 0;
  std::vector<int> order;
  std::vector<Mask> blocks;
  std::vector<int> anchors;
  std::vector<bool> movable;
  // Ascending block indices, hence ascending anchors when nested.
  std::vector<int> movableIndex;
  // Per orbit, how often it is covered and its place in uncovered, or -1 when it is covered.
  std::vector<int> cnt, where, uncovered;
  std::vector<int> lost, gained;
  std::vector<std::pair<int, Mask>> changed;
  std::vector<int> tieRep, tiePerm;        // mixed variant: representative and image of each block
  std::vector<std::vector<int>> members;   // the blocks of each representative, itself first
  std::vector<Perm> inverses;
  std::vector<Perm> invariants;            // per block: the involution it keeps, or empty
};

}  // namespace

// Throws std::invalid_argument when the threshold exceeds the element size; an unsolved search is
// reported in the result instead.
AnnealResult anneal(const CoverSpec& spec, const std::vector<BlockSlot>& slots, const AnnealParams& params) {
  Annealer a(spec, slots, params);
  return a.run();
}

}  // namespace zelvora::wheels
