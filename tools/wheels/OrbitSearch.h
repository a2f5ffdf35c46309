// Coverings made of whole orbits under a prescribed permutation group: every t-subset of the
// v points (an element) must lie inside some block. The group splits the elements into
// element orbits and the candidate blocks (every subset of the allowed sizes) into candidate
// orbits; a chosen candidate orbit contributes all its blocks and covers every element orbit
// that one of its blocks covers. A candidate orbit is counted by its true size: a block with a
// non-trivial stabiliser has a short orbit, so the block count of a covering need not be a
// multiple of the group's order.
// Two searches over this orbit matrix: a row-weighting local search against an exact block
// budget (deterministic for a seed), and an exact integer program solved by the external
// solver "cbc" (Debian's coinor-cbc), minimising the block count.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/wheels/Anneal.h"

namespace zelvora::wheels {

struct CandidateOrbit {
  Mask rep = 0;
  int size = 0;                // blocks in the orbit
  std::vector<int> covers;     // the element orbits it covers, ascending
};

class OrbitMatrix {
 public:
  // Elements: the t-subsets of {0..v-1}; candidates: the subsets of each size in `blockSizes`.
  OrbitMatrix(const Group& group, int t, const std::vector<int>& blockSizes);

  int v() const { return group.v; }
  int t() const { return elementSize; }
  int elementOrbits() const { return static_cast<int>(elementSizes.size()); }
  int elementOrbitSize(int e) const { return elementSizes[e]; }
  const std::vector<CandidateOrbit>& candidates() const { return cands; }
  // The candidate orbits that cover element orbit e.
  const std::vector<int>& coveringOrbits(int e) const { return coveredBy[e]; }
  // The candidate orbit of a block (-1 when its size is not a candidate size).
  int orbitOfBlock(Mask block) const;
  // Every block of the chosen candidate orbits, ascending.
  std::vector<Mask> blocksOf(const std::vector<int>& chosen) const;
  // The candidate orbits holding the given blocks (each once, ascending).
  std::vector<int> orbitsOfBlocks(const std::vector<Mask>& blocks) const;
  // The element orbits that none of the chosen candidate orbits covers.
  std::vector<int> uncovered(const std::vector<int>& chosen) const;

 private:
  Group group;
  int elementSize;
  std::vector<int> elementSizes;
  std::vector<int> elementOrbitOfRank;
  std::vector<CandidateOrbit> cands;
  std::vector<std::vector<int>> coveredBy;
  std::vector<int> sizeIndex;                      // per block size: its slot in candidateOfRank, or -1
  std::vector<std::vector<int>> candidateOfRank;   // per block size slot, by colex rank
};

struct LocalSearchParams {
  std::uint64_t seed = 1;
  std::uint64_t maxSteps = 1'000'000;
  int budget = 0;                 // blocks allowed
  std::vector<int> start;         // candidate orbits to start from; empty: a greedy covering
};

struct LocalSearchResult {
  bool solved = false;
  std::vector<int> chosen;        // the best state met: covering when solved, else fewest open
  int blocks = 0;
  int open = 0;                   // element orbits uncovered in `chosen`
  std::uint64_t steps = 0;
};

// Repeatedly covers a random open element orbit with the candidate orbit of best weighted
// gain among those covering it, then drops the chosen orbits of least weighted loss until the
// budget holds again; each element orbit left open gains weight.
LocalSearchResult orbitLocalSearch(const OrbitMatrix& matrix, const LocalSearchParams& params);

// Adds, while the budget allows, the candidate orbit covering the most open element orbits
// (the smallest first among equals); returns the orbits added.
std::vector<int> greedyFill(const OrbitMatrix& matrix, std::vector<int>& chosen, int budget);

// A linear condition over the candidate orbits: the sum of weight(orbit) over the chosen ones
// equals `total`.
struct OrbitEquation {
  std::vector<long> weight;   // per candidate orbit
  long total = 0;
};

struct IntegerResult {
  bool solved = false;        // a covering was found that meets the equations
  bool proved = false;        // and the solver proved its block count least
  std::vector<int> chosen;
  int blocks = 0;
  std::string status;         // the solver's first line, or why it did not run
};

// The exact program: choose candidate orbits covering every element orbit, satisfying the
// equations, with the fewest blocks. Needs "cbc" on the PATH; `seconds` bounds its time.
IntegerResult orbitIntegerProgram(const OrbitMatrix& matrix, const std::vector<OrbitEquation>& equations = {},
                                  int seconds = 600);

// Schönheim's lower bound on the blocks of a covering of every t-subset of v points by
// k-subsets: L(v,k,t) = ceil(v/k L(v-1,k-1,t-1)).
long schonheimBound(int v, int k, int t);

}  // namespace zelvora::wheels
