// The four wheel tables that ship in data/: every wheel holds the cards its window announces
// and keeps its guarantee for every possible draw among the picks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "wheels/WheelCheck.h"
#include "wheels/WheelCounts.h"

using namespace zelvora::wheels;

namespace {

std::string dataFile(const char* name) {
  const char* root = std::getenv("ZELVORA_SOURCE_DIR");
  return std::string(root ? root : ".") + "/data/" + name;
}

std::string joined(const std::vector<std::string>& problems) {
  std::string s;
  for (std::size_t i = 0; i < problems.size() && i < 20; ++i) s += problems[i] + "\n";
  return s;
}

}  // namespace

TEST(ShippedTables, MegaSenaWheelsKeepTheirGuarantees) {
  auto problems = checkMegaTable(readMegaTable(dataFile("bolmega.dat")));
  EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(ShippedTables, QuinaOneWheelsKeepTheirGuarantees) {
  auto problems = checkQuina1Table(readQuina1Table(dataFile("bolquina.dat")));
  EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(ShippedTables, QuinaTwoWheelsKeepTheirGuaranteesAndPrices) {
  auto problems = checkQuina2Table(readQuina2Table(dataFile("bolquin2.dat")));
  EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(ShippedTables, TrincaWheelsKeepTheirGuarantees) {
  auto problems = checkTrincaTable(readTrincaTable(dataFile("boltrin.dat")));
  EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(ShippedTables, GrowingWheelsGrowByRowsOfTheNewPick) {
  // the window takes every row whose sixth position is at most n; so the rows for n + 1 picks
  // are those for n and rows ending in n + 1, and the count for 9 picks is the least possible 3
  auto rows = readMegaTable(dataFile("bolmega.dat"));
  for (int g : {0, 1}) {
    int code = g + 1, last = g == 0 ? 30 : 27;
    for (int n = 8; n <= last; ++n) {
      auto small = megaWheel(rows, code, n - 1), big = megaWheel(rows, code, n);
      ASSERT_EQ(big.size(), static_cast<std::size_t>(megaCardCount(g, n))) << code << " " << n;
      for (std::size_t i = small.size(); i < big.size(); ++i) EXPECT_EQ(big[i][5], n);
    }
  }
  EXPECT_EQ(megaWheel(rows, 1, 9).size(), 3u);
}

TEST(ShippedTables, WheelsThatTheWindowsReadAreWholeRecords) {
  struct Case {
    const char* file;
    std::size_t record;
  };
  for (const Case& c : {Case{"bolmega.dat", 8}, Case{"bolquina.dat", 7}, Case{"bolquin2.dat", 10}, Case{"boltrin.dat", 6}}) {
    FILE* f = std::fopen(dataFile(c.file).c_str(), "rb");
    ASSERT_NE(f, nullptr) << c.file;
    std::fseek(f, 0, SEEK_END);
    long size = std::ftell(f);
    std::fclose(f);
    EXPECT_GT(size, 0) << c.file;
    EXPECT_EQ(size % static_cast<long>(c.record), 0) << c.file;
  }
}
