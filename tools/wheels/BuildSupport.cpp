#include "tools/wheels/BuildSupport.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>
#include <thread>

#include "tools/wheels/GroupText.h"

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
  std::set<Mask> seen(blocks.begin(), blocks.end());
  if (blocks.size() >= count) return;
  forEachSubset(v, k, [&](Mask m) {
    if (blocks.size() < count && seen.insert(m).second) blocks.push_back(m);
  });
}

void sortLex(std::vector<Mask>& blocks) {
  std::sort(blocks.begin(), blocks.end(), [](Mask a, Mask b) { return pointsOf(a) < pointsOf(b); });
}

std::vector<Mask> coverOrGrow(int v, int k, int e, int r, int target, const Recipe& recipe, std::string* how) {
  Group group;
  if (!recipe.group.empty()) group = parseGroup(v, recipe.group);
  CoverSpec spec;
  spec.v = v;
  spec.elementSize = e;
  spec.threshold = r;
  spec.group = recipe.group.empty() ? nullptr : &group;
  for (int count = target;; count += std::max(1, count / 50)) {
    int slots = count;
    if (spec.group) slots = count == target && recipe.reps ? recipe.reps : count / static_cast<int>(group.elements.size());
    for (int s = 0; s < recipe.seeds; ++s) {
      AnnealParams p;
      p.seed = static_cast<std::uint64_t>(recipe.firstSeed + s);
      p.maxSteps = recipe.steps;
      p.t0 = recipe.t0;
      p.cool = recipe.cool;
      p.tMin = recipe.tMin;
      AnnealResult res = anneal(spec, std::vector<BlockSlot>(slots, BlockSlot{k}), p);
      if (!res.solved) continue;
      std::vector<Mask> blocks = spec.group ? expandOrbits(group, res.blocks) : res.blocks;
      dropRepeats(blocks);
      if (static_cast<int>(blocks.size()) > count) continue;
      if (how)
        *how = (recipe.group.empty() ? std::string("annealing") : "annealing under " + recipe.group) + ", seed " +
               std::to_string(p.seed) + ", " + std::to_string(res.steps) + " steps";
      return blocks;
    }
    if (spec.group) spec.group = nullptr;  // fall back to the plain search when the group fails
  }
}

void runJobs(std::vector<std::function<void()>>& jobs, int threads) {
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> pool;
  for (int i = 0; i < threads; ++i)
    pool.emplace_back([&] {
      for (std::size_t j; (j = next++) < jobs.size();) jobs[j]();
    });
  for (auto& t : pool) t.join();
}

}  // namespace zelvora::wheels
