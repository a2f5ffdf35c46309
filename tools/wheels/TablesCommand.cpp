// The "tables" command: builds the chosen tables (all four by default) into a folder, checks
// each with the verifier and prints how every wheel was made.
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "tools/wheels/Builders.h"
#include "wheels/WheelCheck.h"

namespace zelvora::wheels {

int runTables(int argc, char** argv) {
  std::string dir = argv[2];
  std::set<std::string> which;
  int threads = 8;
  std::vector<int> only;
  for (int i = 3; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--threads" && i + 1 < argc) threads = std::atoi(argv[++i]);
    else if (a == "--only" && i + 1 < argc) only.push_back(std::atoi(argv[++i]));
    else which.insert(a);
  }
  auto want = [&](const char* t) { return which.empty() || which.count(t); };
  BuildReport report;
  std::vector<std::string> problems;
  auto add = [&](const std::vector<std::string>& p) { problems.insert(problems.end(), p.begin(), p.end()); };
  if (want("trinca")) {
    auto rows = buildTrincaTable(threads, report);
    writeTrincaTable(dir + "/boltrin.dat", rows);
    add(checkTrincaTable(readTrincaTable(dir + "/boltrin.dat")));
  }
  if (want("quina1")) {
    auto rows = buildQuina1Table(threads, report);
    writeQuina1Table(dir + "/bolquina.dat", rows);
    add(checkQuina1Table(readQuina1Table(dir + "/bolquina.dat")));
  }
  if (want("quina2")) {
    auto rows = buildQuina2Table(threads, report, only);
    writeQuina2Table(dir + "/bolquin2.dat", rows);
    add(checkQuina2Table(readQuina2Table(dir + "/bolquin2.dat")));
  }
  if (want("mega")) {
    auto rows = buildMegaTable(threads, report, only);
    writeMegaTable(dir + "/bolmega.dat", rows);
    add(checkMegaTable(readMegaTable(dir + "/bolmega.dat")));
  }
  // per wheel: the cards shipped, the cards the search reached before padding, Schönheim's
  // bound where it applies, and the method
  std::printf("%-16s %5s %6s %7s %6s  %s\n", "wheel", "picks", "cards", "reached", "bound", "method");
  for (const auto& l : report)
    std::printf("%-16s %5d %6d %7d %6s  %s\n", l.wheel.c_str(), l.picks, l.cards, l.reached ? l.reached : l.cards,
                l.bound ? std::to_string(l.bound).c_str() : "-", l.method.c_str());
  for (const auto& p : problems) std::printf("PROBLEM %s\n", p.c_str());
  std::printf("%zu problems\n", problems.size());
  return problems.empty() ? 0 : 1;
}

}  // namespace zelvora::wheels
