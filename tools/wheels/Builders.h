// The builders of the four tables. Each builds every wheel of its table at the counts of
// WheelCounts (the counts the windows announce) and tells how each wheel was made.
#pragma once

#include <string>
#include <vector>

#include "wheels/WheelRecords.h"

namespace zelvora::wheels {

struct BuildLine {
  std::string wheel;
  int picks = 0;
  int cards = 0;
  std::string method;
  int reached = 0;  // the cards the search reached, before padding (0: as many as shipped)
  long bound = 0;   // Schönheim's lower bound on the cards, where it applies (0: none given)
};
using BuildReport = std::vector<BuildLine>;

// `only`: the wheel codes to build (all when empty), for trying a few wheels at a time.
std::vector<MegaWheelRecord> buildMegaTable(int threads, BuildReport& report, const std::vector<int>& only = {});
std::vector<Quina1WheelRecord> buildQuina1Table(int threads, BuildReport& report);
std::vector<Quina2WheelRecord> buildQuina2Table(int threads, BuildReport& report, const std::vector<int>& only = {});
std::vector<TrincaWheelRecord> buildTrincaTable(int threads, BuildReport& report);

}  // namespace zelvora::wheels
