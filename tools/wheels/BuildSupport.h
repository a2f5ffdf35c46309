// Helpers shared by the table builders: the covering searches with a fallback, padding,
// and a small pool of threads running independent, individually seeded jobs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/wheels/Anneal.h"

namespace zelvora::wheels {

enum class Method {
  Anneal,          // annealing over blocks, or over orbit representatives under the group
  LocalSearch,     // the row-weighting local search over whole orbits, at an exact budget
  IntegerProgram,  // the exact program over the orbit matrix, fewest blocks (needs cbc)
  TwoStage,        // local search under the group, then under `subgroup` from its best state
};

// How one wheel is searched: an optional group (with that many orbit representatives when
// annealed), the seeds tried one after the other and the steps each.
struct Recipe {
  std::string group;  // empty: no symmetry
  int reps = 0;       // orbit representatives (annealing under a group only)
  // annealing under a group: the last `shortReps` of the representatives stay invariant under
  // the involution `shortUnder` (a generator of the group), so their orbits are half as long
  int shortReps = 0;
  std::string shortUnder;
  int firstSeed = 1;
  int seeds = 2;
  std::uint64_t steps = 6'000'000;
  double t0 = 0.3, cool = 0.999999, tMin = 0.1;
  Method method = Method::Anneal;
  int budget = 0;           // orbit searches: the blocks allowed (0: the table's count)
  std::string subgroup;     // two-stage: the group of the second stage, inside `group`
  int firstBudget = 0;      // two-stage: the budget of the first stage
};

// Blocks of size k on v points meeting every e-subset in r or more points. Tries the recipe at
// `target` blocks; when no seed solves it, grows the count by about 2 % and tries again (plain
// annealing only: a recipe under a group that misses its count is an error). The result has no
// repeated block and at least `target` blocks only when the target was missed.
std::vector<Mask> coverOrGrow(int v, int k, int e, int r, int target, const Recipe& recipe, std::string* how);

// A covering design C(v, k, t) of at most `target` blocks made of whole orbits, by the
// recipe's orbit method; throws when the recipe misses the count.
std::vector<Mask> orbitCover(int v, int k, int t, int target, const Recipe& recipe, std::string* how);

// Adds distinct k-subsets of v points, in colex order, until there are `count` blocks.
void padBlocks(std::vector<Mask>& blocks, int v, int k, std::size_t count);

// Removes repeated blocks, keeping the first of each.
void dropRepeats(std::vector<Mask>& blocks);

// Sorts blocks by their points read in ascending order.
void sortLex(std::vector<Mask>& blocks);

// Runs the jobs on `threads` threads; each job must depend only on its own inputs.
void runJobs(std::vector<std::function<void()>>& jobs, int threads);

// Progress lines on the standard error, one whole line at a time.
void note(const std::string& line);

}  // namespace zelvora::wheels
