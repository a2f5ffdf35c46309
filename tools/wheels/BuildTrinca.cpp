// "boltrin.dat": kind 0 puts every pair of picks on a card, kind 1 is every triple, kind 2
// adds a card with a repeated number for each pick to the pairs of kind 0 (every pair, also a
// pick with itself, lies on a card), kind 3 is every triple with repeats.
#include <map>
#include <mutex>

#include "tools/wheels/BuildSupport.h"
#include "tools/wheels/Builders.h"
#include "tools/wheels/OrbitSearch.h"
#include "wheels/WheelCounts.h"

namespace zelvora::wheels {

std::vector<TrincaWheelRecord> buildTrincaTable(int threads, BuildReport& report) {
  std::map<int, std::vector<Mask>> pairWheels;
  std::map<int, std::string> hows;
  std::mutex m;
  std::vector<std::function<void()>> jobs;
  for (int n = 4; n <= 25; ++n)
    jobs.push_back([&, n] {
      int target = trincaCardCount(0, n);
      Recipe rc;
      rc.seeds = 10;
      rc.steps = 2'000'000;
      std::string how;
      auto blocks = coverOrGrow(n, 3, 2, 2, target, rc, &how);
      if (static_cast<int>(blocks.size()) < target) {
        padBlocks(blocks, n, 3, target);
        how += ", padded";
      }
      sortLex(blocks);
      std::lock_guard<std::mutex> lock(m);
      pairWheels[n] = blocks;
      hows[n] = how;
    });
  runJobs(jobs, threads);
  std::vector<TrincaWheelRecord> rows;
  auto row = [&](int kind, int n, int a, int b, int c) {
    TrincaWheelRecord r;
    r.WheelKind = static_cast<std::uint8_t>(kind);
    r.PickCount = static_cast<std::uint8_t>(n);
    r.Positions[0] = static_cast<std::uint8_t>(a);
    r.Positions[1] = static_cast<std::uint8_t>(b);
    r.Positions[2] = static_cast<std::uint8_t>(c);
    rows.push_back(r);
  };
  for (int kind = 0; kind < 4; ++kind)
    for (int n = 4; n <= 25; ++n) {
      std::size_t before = rows.size();
      if (kind == 0 || kind == 2)
        for (Mask b : pairWheels[n]) {
          auto p = pointsOf(b);
          row(kind, n, p[0] + 1, p[1] + 1, p[2] + 1);
        }
      if (kind == 2)
        for (int a = 1; a <= n; ++a) row(kind, n, a, a, a % n + 1);
      if (kind == 1 || kind == 3)
        for (int a = 1; a <= n; ++a)
          for (int b = kind == 3 ? a : a + 1; b <= n; ++b)
            for (int c = kind == 3 ? b : b + 1; c <= n; ++c) row(kind, n, a, b, c);
      std::string how = kind == 0   ? hows[n]
                        : kind == 1 ? "every triple"
                        : kind == 2 ? "the pair wheel and the cards p p p+1 of each pick"
                                    : "every triple with repeats";
      // kind 0 covers every pair by triples, kind 1 is every triple
      long bound = kind == 0 ? schonheimBound(n, 3, 2) : kind == 1 ? schonheimBound(n, 3, 3) : 0;
      report.push_back({"boltrin kind " + std::to_string(kind), n, static_cast<int>(rows.size() - before), how, 0, bound});
    }
  return rows;
}

}  // namespace zelvora::wheels
