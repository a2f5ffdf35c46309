// "bolmega.dat": the growing quadra-if-6 and quina-if-6 wheels, the quadra-if-4 and the
// quina-if-5 wheels for 7 to 25 picks.
#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>

#include "tools/wheels/BuildSupport.h"
#include "tools/wheels/Builders.h"
#include "tools/wheels/Designs.h"
#include "tools/wheels/OrbitSearch.h"
#include "wheels/WheelCounts.h"

namespace zelvora::wheels {

namespace {

// The regular Z2^3 x Z3 on 24 points: the translations of GF(8) on three copies and the
// cycle of the copies.
const char* const z2cubedZ3 = "gfadd:8,1*3/gfadd:8,2*3/gfadd:8,4*3/shift:8,3";

// AGL(1,8) x Z3 on GF(8) x {0,1,2}: besides, the multiplication of GF(8) on each copy.
const char* const agl8z3 = "gfadd:8,1*3/gfadd:8,2*3/gfadd:8,4*3/gfmul:8,2*3/shift:8,3";

Recipe annealing(const std::string& group, int reps, int seed, std::uint64_t steps, double t0, double cool, double tMin) {
  Recipe r;
  r.group = group;
  r.reps = reps;
  r.firstSeed = seed;
  r.seeds = 1;
  r.steps = steps;
  r.t0 = t0;
  r.cool = cool;
  r.tMin = tMin;
  return r;
}

// The last `count` representatives of an annealing recipe stay invariant under the involution.
Recipe halfOrbits(Recipe r, int count, const std::string& involution) {
  r.shortReps = count;
  r.shortUnder = involution;
  return r;
}

Recipe localSearch(const std::string& group, int seed, std::uint64_t steps) {
  Recipe r;
  r.method = Method::LocalSearch;
  r.group = group;
  r.firstSeed = seed;
  r.seeds = 1;
  r.steps = steps;
  return r;
}

// Local search under `group` at `firstBudget` blocks, then under its subgroup `subgroup` from the
// best state met, at `budget` blocks.
Recipe twoStage(const std::string& group, int firstBudget, const std::string& subgroup, int seed, std::uint64_t steps,
                int budget) {
  Recipe r = localSearch(group, seed, steps);
  r.budget = budget;
  r.method = Method::TwoStage;
  r.firstBudget = firstBudget;
  r.subgroup = subgroup;
  return r;
}

Recipe integerProgram(const std::string& group) {
  Recipe r;
  r.method = Method::IntegerProgram;
  r.group = group;
  return r;
}

// Searches that need a symmetry or more effort than the default; the seeds are those that
// solved them, so a rebuild repeats the same steps.
const std::map<int, Recipe>& megaRecipes() {
  static const std::map<int, Recipe> r = {
      {110, annealing("", 0, 1, 800'000, 0.6, 0.99999, 0.1)},
      {112, annealing("", 0, 1, 3'100'000, 0.6, 0.99999, 0.1)},
      {113, annealing("", 0, 1, 800'000, 0.6, 0.99999, 0.1)},
      {114, annealing("", 0, 3, 4'600'000, 0.6, 0.99999, 0.1)},
      {115, annealing("", 0, 5, 7'700'000, 0.25, 0.999999, 0.1)},
      {116, localSearch("cyc:16", 1, 1'000'000)},
      {117, annealing("cyc:8,8,1", 27, 5, 7'200'000, 0.3, 0.99999, 0.05)},
      {118, annealing("cyc:8,8,1,1", 32, 1, 5'000'000, 0.6, 0.99999, 0.1)},
      {119, annealing("cyc:8,8,1,1,1", 43, 9, 20'900'000, 0.6, 0.99999, 0.1)},
      {120, annealing("cyc:20", 22, 5, 4'400'000, 0.3, 0.99999, 0.05)},
      {121, localSearch("cyc:20,1", 1, 1'000'000)},
      {122, halfOrbits(annealing("cyc:11,11/swap:11", 37, 3, 100'000'000, 0.6, 0.9999999, 0.05), 15, "swap:11")},
      {123, localSearch("cyc:22,1", 1, 20'000'000)},
      {124, twoStage(agl8z3, 784, z2cubedZ3, 1, 2'000'000, 808)},
      {125, localSearch(z2cubedZ3, 1, 1'000'000)},
      // the affine semilinear group of GF(16): x -> a x^(2^i) + b
      {216, integerProgram("gfadd:16,1/gfadd:16,2/gfadd:16,4/gfadd:16,8/gfmul:16,2/gffrob:16")},
      {217, annealing("cyc:17", 73, 6, 150'000, 0.6, 0.99999, 0.1)},
      {218, annealing("", 0, 4, 13'200'000, 0.3, 0.999999, 0.1)},
      // PSL(2,11) alike on two copies of the biplane {1,3,4,5,9} + i mod 11, and their swap
      {222, integerProgram("aff:11,1,1*2/aff:11,3,0*2/perm:0,1,5,3,7,2,8,4,6,10,9*2/swap:11")},
      {223, localSearch("aff:23,1,1/aff:23,5,0", 1, 1'000'000)},
      {225, annealing("", 0, 2, 40'500'000, 0.3, 0.999999, 0.1)},
  };
  return r;
}

// A repeated block is replaced by a new one with the same largest point: the repeat covered
// nothing that its twin does not, so the guarantee stays.
void replaceRepeats(std::vector<Mask>& blocks) {
  std::set<Mask> seen;
  for (Mask& b : blocks) {
    if (seen.insert(b).second) continue;
    int top = highestPoint(b);
    Mask fresh = 0;
    forEachSubset(top, 5, [&](Mask m) {
      if (!fresh && !seen.count(m | Mask{1} << top)) fresh = m | Mask{1} << top;
    });
    b = fresh;
    seen.insert(b);
  }
}

// The growing wheels: every block has its largest point as anchor; the first block is the
// card of the first six picks.
std::vector<Mask> growingWheel(int guarantee, int last, std::string& how) {
  int r = guarantee == 0 ? 4 : 5;
  std::vector<BlockSlot> slots;
  BlockSlot first{6, 5, false, 0x3F};
  slots.push_back(first);
  for (int n = 8; n <= last; ++n)
    for (int i = megaCardCount(guarantee, n - 1); i < megaCardCount(guarantee, n); ++i) slots.push_back(BlockSlot{6, n - 1});
  CoverSpec spec;
  spec.v = last;
  spec.elementSize = 6;
  spec.threshold = r;
  spec.nested = true;
  for (std::uint64_t seed = 1;; ++seed) {
    AnnealParams p;
    p.seed = seed;
    p.maxSteps = 40'000'000;
    p.t0 = 0.6;
    p.cool = 0.99999;
    p.tMin = 0.1;
    AnnealResult res = anneal(spec, slots, p);
    note("growing wheel " + std::to_string(guarantee + 1) + " seed " + std::to_string(seed) + ": " +
         (res.solved ? "solved" : std::to_string(res.bestUncovered) + " open") + " after " + std::to_string(res.steps) + " steps");
    if (res.solved) {
      how = "annealing of all levels at once, seed " + std::to_string(seed) + ", " + std::to_string(res.steps) + " steps";
      return res.blocks;
    }
  }
}

// The growing wheel built level by level with a look-ahead: the new blocks of levels n and
// n + 1 are annealed together over the draws whose largest pick is n or n + 1, the earlier
// levels held fixed; then the blocks of level n are kept and the window moves on.
std::vector<Mask> growingWheelByLevels(int guarantee, int last, std::string& how) {
  int r = guarantee == 0 ? 4 : 5;
  std::vector<Mask> fixed{0x3F};
  std::vector<Mask> ahead;  // the current blocks of the next level
  std::uint64_t steps = 0;
  for (int n = 8; n <= last; ++n) {
    int newHere = megaCardCount(guarantee, n) - megaCardCount(guarantee, n - 1);
    int newNext = n < last ? megaCardCount(guarantee, n + 1) - megaCardCount(guarantee, n) : 0;
    int top = std::min(n + 1, last);
    std::vector<BlockSlot> slots;
    for (Mask b : fixed) slots.push_back(BlockSlot{6, highestPoint(b), false, b});
    for (int i = 0; i < newHere; ++i) slots.push_back(BlockSlot{6, n - 1, true, i < static_cast<int>(ahead.size()) ? ahead[i] : 0});
    for (int i = 0; i < newNext; ++i) slots.push_back(BlockSlot{6, n});
    CoverSpec spec;
    spec.v = top;
    spec.elementSize = 6;
    spec.threshold = r;
    spec.nested = true;
    spec.needed = [n](Mask s) { return highestPoint(s) >= n - 1; };
    bool solved = false;
    for (std::uint64_t seed = 1; seed <= 50 && !solved; ++seed) {
      AnnealParams p;
      p.seed = seed * 1000 + static_cast<std::uint64_t>(n);
      p.maxSteps = 2'000'000;
      p.t0 = 0.6;
      p.cool = 0.99999;
      p.tMin = 0.1;
      AnnealResult res = anneal(spec, slots, p);
      steps += res.steps;
      if (!res.solved) continue;
      solved = true;
      std::size_t at = fixed.size();
      for (int i = 0; i < newHere; ++i) fixed.push_back(res.blocks[at + i]);
      ahead.assign(res.blocks.begin() + at + newHere, res.blocks.end());
    }
    if (!solved) throw std::runtime_error("growing wheel " + std::to_string(guarantee + 1) + " stuck at " + std::to_string(n) + " picks");
  }
  how = "annealing level by level with a look-ahead of one level, " + std::to_string(steps) + " steps";
  return fixed;
}

}  // namespace

std::vector<MegaWheelRecord> buildMegaTable(int threads, BuildReport& report, const std::vector<int>& only) {
  auto wanted = [&](int code) { return only.empty() || std::find(only.begin(), only.end(), code) != only.end(); };
  std::map<int, std::vector<Mask>> wheels;
  std::map<int, std::string> hows;
  std::map<int, int> reached;
  std::mutex m;
  std::vector<std::function<void()>> jobs;
  auto store = [&](int code, std::vector<Mask> blocks, std::string how) {
    std::lock_guard<std::mutex> lock(m);
    wheels[code] = std::move(blocks);
    hows[code] = std::move(how);
  };
  for (int g : {0, 1})
    if (wanted(g + 1)) jobs.push_back([&, g] {
      std::string how;
      auto blocks = g == 0 ? growingWheel(g, 30, how) : growingWheelByLevels(g, 27, how);
      replaceRepeats(blocks);
      store(g + 1, blocks, how);
    });
  for (int g : {3, 4})
    for (int n = 7; n <= 25; ++n)
      if (wanted(megaWheelCode(g, n))) jobs.push_back([&, g, n] {
        int code = megaWheelCode(g, n), target = megaCardCount(g, n), t = g == 3 ? 4 : 5;
        std::string how;
        std::vector<Mask> blocks;
        if (code == 212) {
          blocks = steiner56(12);
          how = "the Steiner system S(5,6,12), orbit of PSL(2,11)";
        } else if (code == 213) {
          // S(5,6,12) on the first twelve picks, and pick 13 added to a covering of every
          // 4-set of the twelve by 5-sets
          blocks = steiner56(12);
          Recipe rc;
          rc.seeds = 20;
          rc.steps = 4'000'000;
          std::string inner;
          for (Mask b : coverOrGrow(12, 5, 4, 4, 113, rc, &inner)) blocks.push_back(b | Mask{1} << 12);
          how = "S(5,6,12) and pick 13 with a C(12,5,4) covering (" + inner + ")";
        } else if (code == 224) {
          blocks = steiner56(24);
          how = "the Steiner system S(5,6,24), orbits of PSL(2,23)";
        } else {
          auto it = megaRecipes().find(code);
          Recipe rc = it != megaRecipes().end() ? it->second : Recipe{};
          blocks = coverOrGrow(n, 6, t, t, target, rc, &how);
        }
        {
          std::lock_guard<std::mutex> lock(m);
          reached[code] = static_cast<int>(blocks.size());
        }
        if (static_cast<int>(blocks.size()) < target) {
          padBlocks(blocks, n, 6, target);
          how += ", padded";
        }
        note("wheel " + std::to_string(code) + ": " + std::to_string(blocks.size()) + " cards, bound " +
             std::to_string(schonheimBound(n, 6, t)) + ", " + how);
        store(code, blocks, how);
      });
  runJobs(jobs, threads);

  std::vector<MegaWheelRecord> rows;
  auto emit = [&](int code, std::vector<Mask> blocks, int picks, int cards) {
    for (Mask b : blocks) {
      MegaWheelRecord r;
      r.WheelCode = static_cast<std::uint8_t>(code);
      int i = 0;
      for (int p : pointsOf(b)) r.Positions[i++] = static_cast<std::uint8_t>(p + 1);
      rows.push_back(r);
    }
    long bound = code > 100 ? schonheimBound(picks, 6, code > 200 ? 5 : 4) : 0;
    report.push_back({"bolmega " + std::to_string(code), picks, cards, hows[code], reached[code], bound});
  };
  for (int code : {1, 2}) {
    auto blocks = wheels[code];
    std::stable_sort(blocks.begin(), blocks.end(), [](Mask a, Mask b) {
      return highestPoint(a) != highestPoint(b) ? highestPoint(a) < highestPoint(b) : pointsOf(a) < pointsOf(b);
    });
    emit(code, blocks, code == 1 ? 30 : 27, static_cast<int>(blocks.size()));
  }
  for (int g : {3, 4})
    for (int n = 7; n <= 25; ++n) {
      int code = megaWheelCode(g, n);
      auto blocks = wheels[code];
      sortLex(blocks);
      emit(code, blocks, n, static_cast<int>(blocks.size()));
    }
  return rows;
}

}  // namespace zelvora::wheels
