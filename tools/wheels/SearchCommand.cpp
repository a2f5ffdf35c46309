// The "search" command: runs the annealing for one covering problem on several seeds at once
// and prints the first seed that solves it, with its steps, so that a recipe can repeat it.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "tools/wheels/Anneal.h"
#include "tools/wheels/GroupText.h"
#include "tools/wheels/OrbitSearch.h"

namespace zelvora::wheels {

namespace {

// --method local or integer: the searches over the orbit matrix of a covering design
// C(v, k, t) under the group, each seed of the local search on a thread of its own.
int runOrbitSearch(std::map<std::string, std::string>& opt) {
  // Values go through atof as doubles, so "2e7" is as good as plain digits; a missing option gives
  // the default d, and text that is no number gives 0.
  auto num = [&](const char* k, double d) { return opt.count(k) ? std::atof(opt[k].c_str()) : d; };
  int v = static_cast<int>(num("--v", 0)), k = static_cast<int>(num("--k", 6)), t = static_cast<int>(num("--t", 4));
  int budget = static_cast<int>(num("--blocks", 0));
  int seed0 = static_cast<int>(num("--seed", 1)), seeds = static_cast<int>(num("--seeds", 6));
  int threads = static_cast<int>(num("--threads", 6));
  Group group = parseGroup(v, opt.count("--group") ? opt["--group"] : "cyc:1");
  OrbitMatrix matrix(group, t, {k});
  std::printf("orbits v=%d k=%d t=%d group '%s' of order %zu: %d element orbits, %zu candidate orbits, bound %ld\n", v, k,
              t, opt["--group"].c_str(), group.elements.size(), matrix.elementOrbits(), matrix.candidates().size(),
              schonheimBound(v, k, t));
  std::fflush(stdout);
  if (opt["--method"] == "integer") {
    // A single solver run without extra equations, which makes no use of --blocks, --seed or
    // --threads. The exit status asks for a covering only, not for the proof that its block count
    // is least.
    IntegerResult r = orbitIntegerProgram(matrix, {}, static_cast<int>(num("--seconds", 600)));
    std::printf("integer program: %s, %d blocks in %zu orbits (%s)\n", r.solved ? "covering" : "none", r.blocks,
                r.chosen.size(), r.status.c_str());
    return r.solved ? 0 : 1;
  }
  std::atomic<int> next{seed0};
  std::atomic<bool> done{false};
  std::mutex out;
  auto worker = [&] {
    // done is tested before a seed is claimed, and next++ gives each worker a different one: with
    // --seed 1 and --seeds 6, seeds 1 to 6 may run and a worker drawing 7 stops. A search under
    // way is not interrupted, so several seeds can report SOLVED.
    for (int s; !done && (s = next++) < seed0 + seeds;) {
      LocalSearchParams p;
      p.seed = static_cast<std::uint64_t>(s);
      p.budget = budget;
      p.maxSteps = static_cast<std::uint64_t>(num("--steps", 1e6));
      LocalSearchResult r = orbitLocalSearch(matrix, p);
      // The search itself runs unlocked; the lock covers the report, so that lines of different
      // threads do not mix.
      std::lock_guard<std::mutex> lock(out);
      std::printf("seed %d: %s, %d blocks, %d open orbits, %llu steps\n", s, r.solved ? "SOLVED" : "open", r.blocks,
                  r.open, (unsigned long long)r.steps);
      std::fflush(stdout);
      if (r.solved) done = true;
    }
  };
  std::vector<std::thread> pool;
  for (int i = 0; i < threads; ++i) pool.emplace_back(worker);
  for (auto& th : pool) th.join();
  return done ? 0 : 1;
}

}  // namespace

// Options are read as name and value pairs from argv[2] on: a last name without a value is
// dropped, and the later of two equal names wins.
int runSearch(int argc, char** argv) {
  std::map<std::string, std::string> opt;
  for (int i = 2; i + 1 < argc; i += 2) opt[argv[i]] = argv[i + 1];
  if (opt.count("--method")) return runOrbitSearch(opt);
  auto num = [&](const char* k, double d) { return opt.count(k) ? std::atof(opt[k].c_str()) : d; };
  int v = static_cast<int>(num("--v", 0)), k = static_cast<int>(num("--k", 6));
  int t = static_cast<int>(num("--t", 4)), r = static_cast<int>(num("--r", t));
  int blocks = static_cast<int>(num("--blocks", 0));
  int seed0 = static_cast<int>(num("--seed", 1)), seeds = static_cast<int>(num("--seeds", 8));
  int threads = static_cast<int>(num("--threads", 8));
  std::string groupSpec = opt.count("--group") ? opt["--group"] : "";
  Group group = groupSpec.empty() ? Group{} : parseGroup(v, groupSpec);
  CoverSpec spec;
  spec.v = v;
  spec.elementSize = t;
  spec.threshold = r;
  // A null pointer stands for "no group" in the tests below; otherwise spec points at the local
  // group, which has to outlive the worker threads.
  spec.group = groupSpec.empty() ? nullptr : &group;
  int freeBlocks = static_cast<int>(num("--free", -1));
  // --free takes effect only together with a group.
  spec.mixed = freeBlocks >= 0 && spec.group;
  AnnealParams base;
  base.maxSteps = static_cast<std::uint64_t>(num("--steps", 2e7));
  base.t0 = num("--t0", 0.6);
  base.cool = num("--cool", 0.99995);
  base.tMin = num("--tmin", 0.02);
  base.candidates = static_cast<int>(num("--cand", 1));
  std::printf("search v=%d k=%d t=%d r=%d blocks=%d group='%s' order=%zu\n", v, k, t, r, blocks,
              groupSpec.c_str(), groupSpec.empty() ? std::size_t{1} : group.elements.size());
  std::fflush(stdout);
  std::atomic<int> next{seed0};
  std::atomic<bool> done{false};
  std::mutex out;
  auto worker = [&] {
    for (int s; !done && (s = next++) < seed0 + seeds;) {
      AnnealParams p = base;
      p.seed = static_cast<std::uint64_t>(s);
      std::vector<BlockSlot> slots(blocks, BlockSlot{k});
      int sym = static_cast<int>(num("--sym", 0)), half = static_cast<int>(num("--half", 0));
      for (int i = 0; i < sym && i < blocks; ++i) {
        // i -> i + half within the first 2 half points
        Perm h(v);
        // With --half 3 the points 0 to 2 trade places with 3 to 5 (4 goes to 7 % 6 = 1) and those
        // from 6 on stay. With --half 0 the test x < 0 fails throughout, so the modulo by zero is
        // not reached and h is the identity.
        for (int x = 0; x < v; ++x) h[x] = static_cast<std::uint8_t>(x < 2 * half ? (x + half) % (2 * half) : x);
        slots[blocks - 1 - i].invariant = h;
      }
      if (spec.mixed) {
        // The marking has to come before the resize: the added free slots then keep BlockSlot's
        // own default.
        for (auto& sl : slots) sl.tied = true;
        slots.resize(blocks + freeBlocks, BlockSlot{k});
      }
      AnnealResult res = anneal(spec, slots, p);
      std::lock_guard<std::mutex> lock(out);
      // Under an unmixed group the result blocks are expanded to their orbits before counting;
      // otherwise they are counted as they stand, equal ones once.
      std::size_t total = spec.group && !spec.mixed ? expandOrbits(group, res.blocks).size()
                                                    : std::set<Mask>(res.blocks.begin(), res.blocks.end()).size();
      std::printf("seed %d: %s best %ld steps %llu cards %zu\n", s, res.solved ? "SOLVED" : "open",
                  res.bestUncovered, (unsigned long long)res.steps, total);
      std::fflush(stdout);
      // A solved seed with more cards than --max still prints SOLVED, but the remaining seeds go
      // on and the exit status can end as 1.
      if (res.solved && total <= static_cast<std::size_t>(num("--max", 1e9))) done = true;
    }
  };
  std::vector<std::thread> pool;
  for (int i = 0; i < threads; ++i) pool.emplace_back(worker);
  for (auto& th : pool) th.join();
  return done ? 0 : 1;
}

}  // namespace zelvora::wheels
