/*
 * Searches for coverings that a permutation group leaves unchanged, working with whole orbits
 * instead of single blocks. OrbitMatrix sorts the t-sets and the candidate blocks into orbits and
 * records which block orbits cover which t-set orbits. The greedy fill, the local search and the
 * integer program choose from its candidate numbers, and blocksOf turns a choice back into blocks.
 * Budgets and costs count blocks, not orbits. A candidate number has a meaning only with the
 * matrix that gave it.
 */
#include "tools/wheels/OrbitSearch.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace zelvora::wheels {

OrbitMatrix::OrbitMatrix(const Group& g, int t, const std::vector<int>& blockSizes) : group(g), elementSize(t) {
  const int v = group.v;
  elementOrbitOfRank.assign(choose(v, t), -1);
  // The first t-set met of an orbit stands for it, and applying every group element marks the
  // rest, so group.elements must hold the whole group and not only generators. Several elements
  // may give the same image, so size counts a slot just when it is first filled.
  forEachSubset(v, t, [&](Mask m) {
    if (elementOrbitOfRank[colexRank(m)] >= 0) return;
    int id = static_cast<int>(elementSizes.size()), size = 0;
    for (const Perm& p : group.elements) {
      int& slot = elementOrbitOfRank[colexRank(applyPerm(p, m))];
      if (slot < 0) {
        slot = id;
        ++size;
      }
    }
    elementSizes.push_back(size);
  });
  coveredBy.resize(elementSizes.size());
  sizeIndex.assign(v + 1, -1);
  for (int k : blockSizes) {
    if (k < t || k > v || sizeIndex[k] >= 0) continue;
    sizeIndex[k] = static_cast<int>(candidateOfRank.size());
    candidateOfRank.emplace_back(choose(v, k), -1);
    auto& ofRank = candidateOfRank.back();
    forEachSubset(v, k, [&](Mask m) {
      if (ofRank[colexRank(m)] >= 0) return;
      int id = static_cast<int>(cands.size());
      CandidateOrbit c;
      c.rep = m;
      for (const Perm& p : group.elements) {
        int& slot = ofRank[colexRank(applyPerm(p, m))];
        if (slot < 0) {
          slot = id;
          ++c.size;
        }
      }
      // The representative alone is enough: if it contains one t-set of an orbit, its images
      // contain all of them. With the 5 rotations of 5 points and t = 2, {0, 1, 2} holds pairs at
      // distance 1 and 2 and so covers both pair orbits.
      forEachSubsetOf(m, t, [&](Mask s) { c.covers.push_back(elementOrbitOfRank[colexRank(s)]); });
      std::sort(c.covers.begin(), c.covers.end());
      c.covers.erase(std::unique(c.covers.begin(), c.covers.end()), c.covers.end());
      for (int e : c.covers) coveredBy[e].push_back(id);
      cands.push_back(std::move(c));
    });
  }
}

// Returns -1 for a size without a table or a point beyond v; both are checked before the rank is
// used as an index.
int OrbitMatrix::orbitOfBlock(Mask block) const {
  int k = popcount(block);
  if (k >= static_cast<int>(sizeIndex.size()) || sizeIndex[k] < 0 || highestPoint(block) >= group.v) return -1;
  return candidateOfRank[sizeIndex[k]][colexRank(block)];
}

std::vector<Mask> OrbitMatrix::blocksOf(const std::vector<int>& chosen) const {
  std::set<Mask> all;
  for (int c : chosen)
    for (const Perm& p : group.elements) all.insert(applyPerm(p, cands[c].rep));
  return {all.begin(), all.end()};
}

// One block is enough to bring in its orbit, so for a list the group does not preserve, blocksOf
// of the result holds more blocks than were given.
std::vector<int> OrbitMatrix::orbitsOfBlocks(const std::vector<Mask>& blocks) const {
  std::set<int> out;
  for (Mask b : blocks) {
    int c = orbitOfBlock(b);
    if (c < 0) throw std::invalid_argument("a block of a size the matrix does not hold");
    out.insert(c);
  }
  return {out.begin(), out.end()};
}

std::vector<int> OrbitMatrix::uncovered(const std::vector<int>& chosen) const {
  std::vector<bool> hit(elementSizes.size(), false);
  for (int c : chosen)
    for (int e : cands[c].covers) hit[e] = true;
  std::vector<int> out;
  for (std::size_t e = 0; e < hit.size(); ++e)
    if (!hit[e]) out.push_back(static_cast<int>(e));
  return out;
}

// Extends chosen in place and returns just the orbits it added. Each round takes the orbit that
// fits the budget and covers the most new t-set orbits, the smaller one on a tie. It stops when
// nothing that fits covers anything new, which may leave t-sets open.
std::vector<int> greedyFill(const OrbitMatrix& matrix, std::vector<int>& chosen, int budget) {
  const auto& cands = matrix.candidates();
  std::vector<int> cnt(matrix.elementOrbits(), 0);
  std::vector<bool> in(cands.size(), false);
  int total = 0;
  for (int c : chosen) {
    in[c] = true;
    total += cands[c].size;
    for (int e : cands[c].covers) ++cnt[e];
  }
  std::vector<int> added;
  for (;;) {
    int best = -1, bestGain = 0;
    for (std::size_t c = 0; c < cands.size(); ++c) {
      if (in[c] || total + cands[c].size > budget) continue;
      int gain = 0;
      for (int e : cands[c].covers) gain += cnt[e] == 0;
      // The test gain > 0 also protects the size comparison: while best is -1, bestGain is 0, and
      // cands[best] must not be read.
      if (gain > bestGain || (gain == bestGain && gain > 0 && cands[c].size < cands[best].size)) {
        best = static_cast<int>(c);
        bestGain = gain;
      }
    }
    if (best < 0) return added;
    in[best] = true;
    total += cands[best].size;
    for (int e : cands[best].covers) ++cnt[e];
    chosen.push_back(best);
    added.push_back(best);
  }
}

namespace {

// A weighted tabu search over sets of candidate orbits. cnt[e] is the number of chosen orbits that
// cover e, and open lists the e with count 0; where and in hold positions in open and chosen, or
// -1, so entries leave in constant time. add and remove keep all of these and total in step, so
// changes to the choice must go through them.
class LocalSearch {
 public:
  LocalSearch(const OrbitMatrix& m, const LocalSearchParams& p)
      : matrix(m), cands(m.candidates()), params(p), rng(p.seed) {
    const int elements = matrix.elementOrbits();
    cnt.assign(elements, 0);
    weight.assign(elements, 1);
    where.assign(elements, -1);
    in.assign(cands.size(), -1);
    tabu.assign(cands.size(), 0);
    for (int e = 0; e < elements; ++e) addOpen(e);
    if (!params.start.empty()) {
      for (int c : params.start) add(c);
    } else {
      // a greedy covering: the most new element orbits per block first
      while (!open.empty()) {
        int best = -1;
        double bestRatio = 0;
        for (std::size_t c = 0; c < cands.size(); ++c) {
          if (in[c] >= 0) continue;
          int gain = 0;
          for (int e : cands[c].covers) gain += cnt[e] == 0;
          double ratio = static_cast<double>(gain) / cands[c].size;
          if (ratio > bestRatio) {
            bestRatio = ratio;
            best = static_cast<int>(c);
          }
        }
        if (best < 0) break;  // some element orbit has no candidate at all
        add(best);
      }
    }
    shrinkToBudget(-1, 0);
  }

  LocalSearchResult run() {
    LocalSearchResult res;
    keepBest(res);
    std::uint64_t step = 0;
    for (; step < params.maxSteps && !open.empty(); ++step) {
      // Each step repairs one open t-set orbit picked at random, by adding an orbit that covers it
      // and then making room in shrinkToBudget.
      int e = open[rng.below(static_cast<std::uint32_t>(open.size()))];
      int pick = -1;
      double bestScore = -1;
      int ties = 0;
      for (int c : matrix.coveringOrbits(e)) {
        if (in[c] >= 0 || tabu[c] > step || cands[c].size > params.budget) continue;
        long gain = 0;
        for (int f : cands[c].covers)
          if (cnt[f] == 0) gain += weight[f];
        // The score is weighted gain per block, so a gain of 6 from 3 blocks ties with 4 from 2.
        // The k-th tied candidate replaces the pick with chance 1/k, which leaves all tied ones
        // equally likely.
        double score = static_cast<double>(gain) / cands[c].size;
        if (score > bestScore) {
          bestScore = score;
          pick = c;
          ties = 1;
        } else if (score == bestScore && rng.below(++ties) == 0) {
          pick = c;
        }
      }
      if (pick >= 0) {
        add(pick);
        shrinkToBudget(pick, step);
      }
      // Orbits left open grow heavier with each step, which draws later choices towards the t-sets
      // that keep being missed.
      for (int f : open) ++weight[f];
      if (static_cast<int>(open.size()) < res.open) keepBest(res);
    }
    if (open.empty()) keepBest(res);
    res.steps = step;
    res.solved = res.open == 0;
    return res;
  }

 private:
  void addOpen(int e) {
    where[e] = static_cast<int>(open.size());
    open.push_back(e);
  }
  void removeOpen(int e) {
    int i = where[e], last = open.back();
    open[i] = last;
    where[last] = i;
    open.pop_back();
    where[e] = -1;
  }
  void add(int c) {
    in[c] = static_cast<int>(chosen.size());
    chosen.push_back(c);
    total += cands[c].size;
    for (int e : cands[c].covers)
      if (cnt[e]++ == 0) removeOpen(e);
  }
  void remove(int c) {
    // The last entry moves into the gap. in[c] is cleared after in[last] is set, since both are
    // the same entry when c is the last.
    int i = in[c], last = chosen.back();
    chosen[i] = last;
    in[last] = i;
    chosen.pop_back();
    in[c] = -1;
    total -= cands[c].size;
    for (int e : cands[c].covers)
      if (--cnt[e] == 0) addOpen(e);
  }
  // Drops the chosen orbits of least weighted loss per block, never `keep`, until the budget holds.
  void shrinkToBudget(int keep, std::uint64_t step) {
    while (total > params.budget) {
      int drop = -1, ties = 0;
      double bestScore = std::numeric_limits<double>::max();
      for (int c : chosen) {
        if (c == keep) continue;
        long loss = 0;
        for (int f : cands[c].covers)
          if (cnt[f] == 1) loss += weight[f];
        double score = static_cast<double>(loss) / cands[c].size;
        if (score < bestScore) {
          bestScore = score;
          drop = c;
          ties = 1;
        } else if (score == bestScore && rng.below(++ties) == 0) {
          drop = c;
        }
      }
      if (drop < 0) {
        remove(keep);
        return;
      }
      remove(drop);
      // Bars the orbit for the next step: dropped in step 5, it gets tabu 7, is refused in step 6
      // and allowed again in step 7.
      tabu[drop] = step + 2;
    }
  }
  void keepBest(LocalSearchResult& res) {
    res.chosen = chosen;
    std::sort(res.chosen.begin(), res.chosen.end());
    res.blocks = total;
    res.open = static_cast<int>(open.size());
  }

  const OrbitMatrix& matrix;
  const std::vector<CandidateOrbit>& cands;
  LocalSearchParams params;
  Random rng;
  std::vector<int> cnt, where, open, in, chosen;
  std::vector<long> weight;
  std::vector<std::uint64_t> tabu;
  int total = 0;
};

}  // namespace

LocalSearchResult orbitLocalSearch(const OrbitMatrix& matrix, const LocalSearchParams& params) {
  LocalSearch s(matrix, params);
  return s.run();
}

IntegerResult orbitIntegerProgram(const OrbitMatrix& matrix, const std::vector<OrbitEquation>& equations, int seconds) {
  namespace fs = std::filesystem;
  static std::atomic<int> serial{0};
  const auto& cands = matrix.candidates();
  IntegerResult res;
  // The process id and the serial number keep the file names of parallel runs apart.
  const fs::path base = fs::temp_directory_path() /
                        ("zelvora-orbits-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
  const std::string lp = base.string() + ".lp", sol = base.string() + ".sol", log = base.string() + ".log";
  {
    // The stream lives only in this block, so the file is flushed and closed before cbc reads it.
    std::ofstream out(lp);
    auto terms = [&](auto&& coefficient) {
      int onLine = 0;
      bool first = true;
      for (std::size_t c = 0; c < cands.size(); ++c) {
        long a = coefficient(static_cast<int>(c));
        if (!a) continue;
        out << (first ? " " : " + ") << a << " x" << c;
        first = false;
        if (++onLine % 8 == 0) out << "\n";
      }
      if (first) out << " 0 x0";
    };
    out << "Minimize\n obj:";
    terms([&](int c) { return static_cast<long>(cands[c].size); });
    out << "\nSubject To\n";
    for (int e = 0; e < matrix.elementOrbits(); ++e) {
      out << " e" << e << ":";
      int onLine = 0;
      const auto& by = matrix.coveringOrbits(e);
      if (by.empty()) {
        res.status = "an element orbit no candidate covers";
        return res;
      }
      for (std::size_t i = 0; i < by.size(); ++i) {
        out << (i ? " + x" : " x") << by[i];
        if (++onLine % 12 == 0) out << "\n";
      }
      out << " >= 1\n";
    }
    for (std::size_t q = 0; q < equations.size(); ++q) {
      out << " q" << q << ":";
      terms([&](int c) { return equations[q].weight[c]; });
      out << " = " << equations[q].total << "\n";
    }
    out << "Binary\n";
    for (std::size_t c = 0; c < cands.size(); ++c) out << " x" << c << (c % 12 == 11 ? "\n" : "");
    out << "\nEnd\n";
    if (!out) throw std::runtime_error("cannot write " + lp);
  }
  const std::string command = "cbc '" + lp + "' -seconds " + std::to_string(seconds) + " -solve -solution '" + sol +
                              "' > '" + log + "' 2>&1";
  int rc = std::system(command.c_str());
  std::ifstream in(sol);
  if (rc != 0 || !in) {
    res.status = "cbc did not run (coinor-cbc missing?), exit " + std::to_string(rc);
  } else {
    std::getline(in, res.status);
    bool proved = res.status.rfind("Optimal", 0) == 0;
    bool feasible = proved || res.status.find("objective value") != std::string::npos;
    // An infeasible result can carry an objective value in its status line too, so this wording
    // overrides the test above.
    if (res.status.rfind("Infeasible", 0) == 0 || res.status.rfind("Integer infeasible", 0) == 0) feasible = false;
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream ls(line);
      std::string index, name;
      double value = 0;
      if (line.rfind("**", 0) == 0) ls.ignore(2);
      if (!(ls >> index >> name >> value) || name.size() < 2 || name[0] != 'x') continue;
      if (value > 0.5) res.chosen.push_back(std::stoi(name.substr(1)));
    }
    std::sort(res.chosen.begin(), res.chosen.end());
    for (int c : res.chosen) res.blocks += cands[c].size;
    // The solver's word is not enough: the chosen orbits are checked against the matrix here and
    // against the equations below.
    res.solved = feasible && !res.chosen.empty() && matrix.uncovered(res.chosen).empty();
    res.proved = res.solved && proved;
    for (const auto& q : equations) {
      long sum = 0;
      for (int c : res.chosen) sum += q.weight[c];
      if (sum != q.total) res.solved = false;
    }
  }
  std::error_code ec;
  for (const std::string& f : {lp, sol, log}) fs::remove(f, ec);
  return res;
}

// Each point lies in at least `inner` blocks, the bound for the blocks through it with that point
// removed, so v * inner / k rounded up bounds the total. For v = 5, k = 3, t = 2, inner is 2 and
// 10 / 3 rounds up to 4. It needs k >= t, so that no division is by 0.
long schonheimBound(int v, int k, int t) {
  if (t <= 0) return 1;
  long inner = schonheimBound(v - 1, k - 1, t - 1);
  return (static_cast<long>(v) * inner + k - 1) / k;
}

}  // namespace zelvora::wheels
