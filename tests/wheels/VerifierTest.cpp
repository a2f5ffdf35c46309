// The verifier finds the faults that would break a wheel: a missing card, a card that does not
// reach the guarantee, positions outside the picks, repeated cards, a wrong price.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "wheels/WheelCheck.h"
#include "wheels/WheelCounts.h"

using namespace zelvora::wheels;

namespace {

std::string dataFile(const char* name) {
  const char* root = std::getenv("ZELVORA_SOURCE_DIR");
  return std::string(root ? root : ".") + "/data/" + name;
}

bool mentions(const std::vector<std::string>& problems, const std::string& what) {
  for (const auto& p : problems)
    if (p.find(what) != std::string::npos) return true;
  return false;
}

std::vector<Mask> fano() {
  std::vector<Mask> lines;
  for (int i = 0; i < 7; ++i)
    lines.push_back(Mask{1} << i | Mask{1} << (i + 1) % 7 | Mask{1} << (i + 3) % 7);
  return lines;
}

}  // namespace

TEST(Verifier, CountsTheSetsThatNoCardHolds) {
  auto lines = fano();
  EXPECT_EQ(uncoveredSubsets(lines, 7, 2), 0);
  lines.pop_back();
  EXPECT_EQ(uncoveredSubsets(lines, 7, 2), 3);  // the three pairs of the missing line
  EXPECT_EQ(uncoveredSubsets(lines, 8, 2), 3 + 7);  // and every pair with an eighth pick
}

TEST(Verifier, CountsTheDrawsThatMeetNoCardInEnoughNumbers) {
  // one card of the first five picks: any five of seven picks hold three of them, but of
  // eight picks the ten draws of two of the five and the three others hold only two
  EXPECT_EQ(unmetSets({0x1F}, 7, 5, 3), 0);
  EXPECT_EQ(unmetSets({0x1F}, 8, 5, 3), 10);
}

TEST(Verifier, FindsEachBrokenMegaSenaRow) {
  const auto rows = readMegaTable(dataFile("bolmega.dat"));
  auto find = [&](int code, int sixth) {
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i].WheelCode == code && (sixth == 0 || rows[i].Positions[5] == sixth)) return i;
    return rows.size();
  };
  struct Case {
    const char* what;
    std::function<void(std::vector<MegaWheelRecord>&)> breakIt;
    const char* expected;
  };
  const Case cases[] = {
      {"a card dropped from the quadra-if-4 wheel for 10 picks",
       [&](auto& r) { r.erase(r.begin() + find(110, 0)); }, "wheel 110: "},
      {"a position beyond the picks", [&](auto& r) { r[find(107, 0)].Positions[5] = 8; }, "positions out of order or range"},
      {"a card repeated in place of another",
       [&](auto& r) { auto i = find(115, 0); r[i + 1] = r[i]; }, "repeated cards"},
      {"a growing-wheel card moved to a later pick",
       [&](auto& r) { r[find(1, 10)].Positions[5] = 11; }, "wheel 1 with 10 picks"},
      {"an unknown wheel code", [&](auto& r) { r[0].WheelCode = 99; }, "unknown wheel code 99"},
  };
  for (const Case& c : cases) {
    auto broken = rows;
    c.breakIt(broken);
    auto problems = checkMegaTable(broken);
    EXPECT_TRUE(mentions(problems, c.expected)) << c.what;
  }
}

TEST(Verifier, FindsABrokenQuinaTwoWheel) {
  const auto rows = readQuina2Table(dataFile("bolquin2.dat"));
  std::size_t first = 0;
  while (rows[first].WheelCode != 9) ++first;
  auto cheaper = rows;
  // a card made one number shorter costs less and loses the triples it alone held
  int last = 8;
  while (cheaper[first].Positions[last] == 0) --last;
  cheaper[first].Positions[last] = 0;
  auto problems = checkQuina2Table(cheaper);
  EXPECT_TRUE(mentions(problems, "wheel 9: costs"));
  auto gap = rows;
  gap[first].Positions[1] = 0;  // an empty slot inside the card
  EXPECT_TRUE(mentions(checkQuina2Table(gap), "positions out of order or range"));
}

TEST(Verifier, FindsAnUncoveredTrincaTriple) {
  auto rows = readTrincaTable(dataFile("boltrin.dat"));
  for (auto& r : rows)
    if (r.WheelKind == 3 && r.PickCount == 4 && r.Positions[0] == 2 && r.Positions[1] == 2 && r.Positions[2] == 2) {
      r.Positions[2] = 3;  // 02 02 02 becomes a second 02 02 03
      break;
    }
  auto problems = checkTrincaTable(rows);
  EXPECT_TRUE(mentions(problems, "kind 3 with 4 picks: repeated cards"));
  EXPECT_TRUE(mentions(problems, "kind 3 with 4 picks: 1 draws without the prize"));
}

TEST(WheelRecords, ReadsBackWhatItWritesAndRefusesATornFile) {
  std::vector<TrincaWheelRecord> rows(3);
  rows[1].WheelKind = 2;
  rows[1].PickCount = 9;
  rows[1].Positions[0] = 7;
  writeTrincaTable("t.dat", rows);
  auto back = readTrincaTable("t.dat");
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(back[1].PickCount, 9);
  EXPECT_EQ(back[1].Positions[0], 7);
  std::ofstream("t.dat", std::ios::app) << 'x';
  EXPECT_THROW(readTrincaTable("t.dat"), std::runtime_error);
  EXPECT_THROW(readMegaTable("missing.dat"), std::runtime_error);
}
