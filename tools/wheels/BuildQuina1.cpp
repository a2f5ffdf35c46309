// "bolquina.dat": for 5 to 40 picks, 5-number cards such that any five picks share at least
// three numbers with some card.
#include <map>
#include <mutex>

#include "tools/wheels/BuildSupport.h"
#include "tools/wheels/Builders.h"
#include "wheels/WheelCounts.h"

namespace zelvora::wheels {

std::vector<Quina1WheelRecord> buildQuina1Table(int threads, BuildReport& report) {
  std::map<int, std::vector<Mask>> wheels;
  std::map<int, std::string> hows;
  std::mutex m;
  std::vector<std::function<void()>> jobs;
  for (int n = 5; n <= 40; ++n)
    jobs.push_back([&, n] {
      int target = quina1CardCount(n);
      std::vector<Mask> blocks;
      std::string how;
      if (n <= 7) {
        // any five of seven picks hold at least three of the first five
        blocks.push_back(0x1F);
        how = "the card of the first five picks";
      } else {
        Recipe rc;
        rc.steps = 2'000'000;
        blocks = coverOrGrow(n, 5, 5, 3, target, rc, &how);
      }
      if (static_cast<int>(blocks.size()) < target) {
        padBlocks(blocks, n, 5, target);
        how += ", padded";
      }
      sortLex(blocks);
      note("quina #1 " + std::to_string(n) + ": " + std::to_string(blocks.size()) + " cards, " + how);
      std::lock_guard<std::mutex> lock(m);
      wheels[n] = blocks;
      hows[n] = how;
    });
  runJobs(jobs, threads);
  std::vector<Quina1WheelRecord> rows;
  for (int n = 5; n <= 40; ++n) {
    for (Mask b : wheels[n]) {
      Quina1WheelRecord r;
      r.PickCount = static_cast<std::uint8_t>(n);
      int i = 0;
      for (int p : pointsOf(b)) r.Positions[i++] = static_cast<std::uint8_t>(p + 1);
      rows.push_back(r);
    }
    report.push_back({"bolquina", n, static_cast<int>(wheels[n].size()), hows[n]});
  }
  return rows;
}

}  // namespace zelvora::wheels
