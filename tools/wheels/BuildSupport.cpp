/*
 * Turns a search recipe into a list of blocks and runs many such searches in parallel. coverOrGrow
 * handles annealing recipes itself, seed by seed, and passes the other methods to orbitCover,
 * which searches an orbit matrix and checks the covering again before returning it. A caller then
 * pads the list and sorts it, in that order, since padding appends at the end. The functions here
 * keep their state in locals, so searches can run side by side as jobs of runJobs; only note
 * shares a lock.
 */
#include "tools/wheels/BuildSupport.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "tools/wheels/GroupText.h"
#include "tools/wheels/OrbitSearch.h"
#include "wheels/WheelCheck.h"

namespace zelvora::wheels {

namespace {
std::mutex noteMutex;
}

void note(const std::string& line) {
  std::lock_guard<std::mutex> lock(noteMutex);
  std::fprintf(stderr, "%s\n", line.c_str());
}

void dropRepeats(std::vector<Mask>& blocks) {
  std::set<Mask> seen;
  std::vector<Mask> out;
  for (Mask b : blocks)
    if (seen.insert(b).second) out.push_back(b);
  blocks.swap(out);
}

void padBlocks(std::vector<Mask>& blocks, int v, int k, std::size_t count) {
  // Repeats already in the list count towards its size, so they have to be dropped before padding.
  std::set<Mask> seen(blocks.begin(), blocks.end());
  if (blocks.size() >= count) return;
  forEachSubset(v, k, [&](Mask m) {
    // The size test comes first, so nothing is added once the list is full, though the walk goes
    // on. With v = 4 and k = 3 there are only 4 subsets, so a larger count stays unmet.
    if (blocks.size() < count && seen.insert(m).second) blocks.push_back(m);
  });
}

void sortLex(std::vector<Mask>& blocks) {
  // Compares point lists, not masks: {0,5} comes before {1,2}, although colex order puts {1,2}
  // first.
  std::sort(blocks.begin(), blocks.end(), [](Mask a, Mask b) { return pointsOf(a) < pointsOf(b); });
}

std::vector<Mask> coverOrGrow(int v, int k, int e, int r, int target, const Recipe& recipe, std::string* how) {
  if (recipe.method != Method::Anneal) {
    if (e != r) throw std::invalid_argument("the orbit searches build covering designs only");
    return orbitCover(v, k, e, target, recipe, how);
  }
  Group group;
  if (!recipe.group.empty()) group = parseGroup(v, recipe.group);
  CoverSpec spec;
  spec.v = v;
  spec.elementSize = e;
  spec.threshold = r;
  spec.group = recipe.group.empty() ? nullptr : &group;
  // Ends only by a return or a throw. The step is at least 1: a target of 30 goes to 31, one of
  // 120 to 122.
  for (int count = target;; count += std::max(1, count / 50)) {
    int slots = count;
    // Rounding down keeps full orbits within the count: 30 blocks under a group of order 12 give 2
    // slots, at most 24 blocks.
    if (spec.group) slots = count == target && recipe.reps ? recipe.reps : count / static_cast<int>(group.elements.size());
    for (int s = 0; s < recipe.seeds; ++s) {
      AnnealParams p;
      p.seed = static_cast<std::uint64_t>(recipe.firstSeed + s);
      p.maxSteps = recipe.steps;
      p.t0 = recipe.t0;
      p.cool = recipe.cool;
      p.tMin = recipe.tMin;
      std::vector<BlockSlot> slotList(slots, BlockSlot{k});
      if (recipe.shortReps > 0) {
        Group involution = parseGroup(v, recipe.shortUnder);
        if (involution.elements.size() != 2) throw std::invalid_argument("not an involution: " + recipe.shortUnder);
        // Fills from the back: 5 slots with 2 short ones mark slots 4 and 3. Taking elements[1]
        // relies on the identity being listed first.
        for (int i = 0; i < recipe.shortReps && i < slots; ++i) slotList[slots - 1 - i].invariant = involution.elements[1];
      }
      AnnealResult res = anneal(spec, slotList, p);
      if (!res.solved) continue;
      std::vector<Mask> blocks = spec.group ? expandOrbits(group, res.blocks) : res.blocks;
      // A repeated block covers nothing new, so dropping it keeps the covering and may bring the
      // list within the count.
      dropRepeats(blocks);
      if (static_cast<int>(blocks.size()) > count) continue;
      if (how)
        *how = (recipe.group.empty() ? std::string("annealing") : "annealing under " + recipe.group) + ", seed " +
               std::to_string(p.seed) + ", " + std::to_string(res.steps) + " steps";
      return blocks;
    }
    if (spec.group)
      throw std::runtime_error("annealing under " + recipe.group + " missed " + std::to_string(target) + " blocks");
  }
}

namespace {

std::string groupName(const std::string& text, const Group& g) {
  return text + " (order " + std::to_string(g.elements.size()) + ")";
}

}  // namespace

std::vector<Mask> orbitCover(int v, int k, int t, int target, const Recipe& recipe, std::string* how) {
  const int budget = recipe.budget ? recipe.budget : target;
  Group group = parseGroup(v, recipe.group.empty() ? "cyc:1" : recipe.group);
  OrbitMatrix matrix(group, t, {k});
  const std::string under = " under " + groupName(recipe.group, group);
  std::string said;
  std::vector<Mask> blocks;
  if (recipe.method == Method::IntegerProgram) {
    IntegerResult r = orbitIntegerProgram(matrix);
    if (!r.solved) throw std::runtime_error("integer program" + under + ": " + r.status);
    blocks = matrix.blocksOf(r.chosen);
    said = "integer program" + under + ", " + std::to_string(matrix.elementOrbits()) + " element orbits, " +
           std::to_string(matrix.candidates().size()) + " candidate orbits" + (r.proved ? ", least under the group" : "");
  } else {
    std::vector<int> start;
    const OrbitMatrix* searched = &matrix;
    Group sub;
    std::unique_ptr<OrbitMatrix> subMatrix;
    if (recipe.method == Method::TwoStage) {
      LocalSearchParams p;
      p.seed = static_cast<std::uint64_t>(recipe.firstSeed);
      p.maxSteps = recipe.steps;
      p.budget = recipe.firstBudget;
      LocalSearchResult first = orbitLocalSearch(matrix, p);
      sub = parseGroup(v, recipe.subgroup);
      subMatrix = std::make_unique<OrbitMatrix>(sub, t, std::vector<int>{k});
      // The same blocks restated as orbits of the subgroup, which must lie inside the group for
      // its orbits to split the larger ones exactly.
      start = subMatrix->orbitsOfBlocks(matrix.blocksOf(first.chosen));
      int spare = budget - first.blocks;
      // Extends start in place, so spare is worked out beforehand: a budget of 100 after 84 blocks
      // leaves 16.
      std::vector<int> filled = greedyFill(*subMatrix, start, budget);
      said = "local search" + under + " to " + std::to_string(first.blocks) + " blocks with " +
             std::to_string(first.open) + " element orbits open, seed " + std::to_string(p.seed) + ", then under " +
             groupName(recipe.subgroup, sub) + " from there, " + std::to_string(filled.size()) +
             " orbits added greedily in " + std::to_string(spare) + " spare blocks";
      searched = subMatrix.get();
    }
    for (int s = 0; s < recipe.seeds && blocks.empty(); ++s) {
      LocalSearchParams p;
      p.seed = static_cast<std::uint64_t>(recipe.firstSeed + s);
      p.maxSteps = recipe.steps;
      p.budget = budget;
      p.start = start;
      // The greedy fill may already have closed every orbit; the start is then the answer and no
      // seed is run.
      if (!start.empty() && searched->uncovered(start).empty()) {
        blocks = searched->blocksOf(start);
        break;
      }
      LocalSearchResult r = orbitLocalSearch(*searched, p);
      if (!r.solved) continue;
      blocks = searched->blocksOf(r.chosen);
      if (recipe.method == Method::TwoStage)
        said += ", local search seed " + std::to_string(p.seed) + ", " + std::to_string(r.steps) + " steps";
      else
        said = "local search" + under + ", seed " + std::to_string(p.seed) + ", " + std::to_string(r.steps) + " steps";
    }
    if (blocks.empty())
      throw std::runtime_error("local search" + under + " missed " + std::to_string(budget) + " blocks");
  }
  // Tests the blocks themselves against target, not budget, so a recipe with a larger budget can
  // still fail here.
  if (static_cast<int>(blocks.size()) > target || uncoveredSubsets(blocks, v, t) != 0)
    throw std::logic_error("an orbit covering that misses its count or its guarantee");
  if (how) *how = said;
  return blocks;
}

void runJobs(std::vector<std::function<void()>>& jobs, int threads) {
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> pool;
  std::mutex failMutex;
  std::exception_ptr failure;
  for (int i = 0; i < threads; ++i)
    pool.emplace_back([&] {
      // The atomic increment hands each index to one thread only; the order in which jobs finish
      // is open.
      for (std::size_t j; (j = next++) < jobs.size();) {
        try {
          jobs[j]();
        } catch (...) {
          // An exception leaving a thread would end the program, so the first one is kept for the
          // caller and later ones are dropped.
          std::lock_guard<std::mutex> lock(failMutex);
          if (!failure) failure = std::current_exception();
          next = jobs.size();  // the table cannot be built: stop taking jobs
        }
      }
    });
  // Every thread must be joined before the rethrow, because the workers use this function's
  // locals.
  for (auto& t : pool) t.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace zelvora::wheels
