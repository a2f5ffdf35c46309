// The builder's searches over whole orbits under a group: the groups its recipes name, the
// local search at an exact block budget that short orbits make reachable, the exact integer
// program (through the cbc solver, a dependency of the builder), and a recipe that misses its
// count failing instead of falling back to a search without the group.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "tools/wheels/BuildSupport.h"
#include "tools/wheels/GroupText.h"
#include "tools/wheels/OrbitSearch.h"
#include "wheels/WheelCheck.h"
#include "wheels/WheelCounts.h"
#include "wheels/WheelRecords.h"

using namespace zelvora::wheels;

namespace {

const char* const semilinear16 = "gfadd:16,1/gfadd:16,2/gfadd:16,4/gfadd:16,8/gfmul:16,2/gffrob:16";

int shortOrbits(const OrbitMatrix& m, const std::vector<int>& chosen, int order) {
  int n = 0;
  for (int c : chosen) n += m.candidates()[c].size < order;
  return n;
}

}  // namespace

TEST(GroupText, GeneratesTheGroupsOfTheRecipes) {
  struct Case {
    int v;
    const char* text;
    std::size_t order;
  };
  const Case cases[] = {
      {16, "cyc:16", 16},
      {21, "cyc:20,1", 20},
      {22, "cyc:11,11/swap:11", 22},
      {24, "gfadd:8,1*3/gfadd:8,2*3/gfadd:8,4*3/shift:8,3", 24},                 // Z2^3 x Z3
      {24, "gfadd:8,1*3/gfadd:8,2*3/gfadd:8,4*3/gfmul:8,2*3/shift:8,3", 168},    // AGL(1,8) x Z3
      {16, semilinear16, 960},                                                    // 16 * 15 * 4
      {23, "aff:23,1,1/aff:23,5,0", 506},                                         // AGL(1,23)
      // PSL(2,11) as the automorphisms of the biplane on 11 points, on two copies, and the swap
      {22, "aff:11,1,1*2/aff:11,3,0*2/perm:0,1,5,3,7,2,8,4,6,10,9*2/swap:11", 1320},
      {12, "ico", 60},
  };
  for (const Case& c : cases) {
    Group g = parseGroup(c.v, c.text);
    EXPECT_EQ(g.elements.size(), c.order) << c.text;
    std::set<Perm> distinct(g.elements.begin(), g.elements.end());
    EXPECT_EQ(distinct.size(), g.elements.size()) << c.text;
  }
  // the extra automorphism keeps the biplane's blocks {1,3,4,5,9} + i
  Group biplane = parseGroup(11, "perm:0,1,5,3,7,2,8,4,6,10,9");
  std::set<Mask> blocks;
  for (int i = 0; i < 11; ++i) {
    Mask b = 0;
    for (int x : {1, 3, 4, 5, 9}) b |= Mask{1} << (x + i) % 11;
    blocks.insert(b);
  }
  for (Mask b : blocks) EXPECT_TRUE(blocks.count(applyPerm(biplane.elements[1], b)));
  for (const char* bad : {"perm:0,0,1", "gfmul:9,2", "aff:23,1,1*2", "rot:3", "swap:9"})
    EXPECT_THROW(parseGroup(16, bad), std::invalid_argument) << bad;
}

TEST(OrbitSearch, ShortOrbitsLetTheBudgetBeAnyCount) {
  // 152 blocks for 16 picks is not a multiple of 16: under Z16 the covering needs orbits of 8
  Group z16 = parseGroup(16, "cyc:16");
  OrbitMatrix m(z16, 4, {6});
  LocalSearchParams p;
  p.seed = 1;
  p.budget = 152;
  LocalSearchResult r = orbitLocalSearch(m, p);
  ASSERT_TRUE(r.solved);
  EXPECT_EQ(r.open, 0);
  auto blocks = m.blocksOf(r.chosen);
  EXPECT_LE(blocks.size(), 152u);
  EXPECT_EQ(static_cast<int>(blocks.size()), r.blocks);
  EXPECT_GT(shortOrbits(m, r.chosen, 16), 0);
  EXPECT_EQ(uncoveredSubsets(blocks, 16, 4), 0);
  // the same seed walks the same way
  EXPECT_EQ(orbitLocalSearch(m, p).chosen, r.chosen);
  // under Schönheim's bound no search can succeed, and none claims to
  EXPECT_EQ(schonheimBound(16, 6, 4), 144);
  p.budget = 143;
  p.maxSteps = 20'000;
  LocalSearchResult low = orbitLocalSearch(m, p);
  EXPECT_FALSE(low.solved);
  EXPECT_GT(low.open, 0);
  EXPECT_LE(low.blocks, 143);
  EXPECT_GT(uncoveredSubsets(m.blocksOf(low.chosen), 16, 4), 0);
}

TEST(OrbitSearch, IntegerProgramFindsTheLeastCoveringUnderTheGroup) {
  // every 5 of 16 picks inside a card: 808 cards under the affine semilinear group of GF(16)
  Group g = parseGroup(16, semilinear16);
  OrbitMatrix m(g, 5, {6});
  EXPECT_EQ(m.elementOrbits(), 8);
  EXPECT_EQ(m.candidates().size(), 14u);
  IntegerResult r = orbitIntegerProgram(m);
  ASSERT_TRUE(r.solved) << r.status << " (the builder needs coinor-cbc)";
  EXPECT_TRUE(r.proved) << r.status;
  EXPECT_EQ(r.blocks, 808);
  auto blocks = m.blocksOf(r.chosen);
  EXPECT_EQ(blocks.size(), 808u);
  EXPECT_EQ(uncoveredSubsets(blocks, 16, 5), 0);
  EXPECT_EQ(schonheimBound(16, 6, 5), 728);
}

TEST(OrbitSearch, IntegerProgramKeepsTheCountAndThePriceOfMixedCards) {
  // Quina cards of 5 to 8 numbers on 12 picks, every 5 of them on a card, under the rotations
  // of the icosahedron: 47 cards for 184 quarters (R$ 46,00), and none for 10 cards
  Group ico = parseGroup(12, "ico");
  OrbitMatrix m(ico, 5, {5, 6, 7, 8});
  auto quarters = [](int numbers) { return numbers == 5 ? 1 : numbers == 6 ? 2 : numbers == 7 ? 4 : 8; };
  OrbitEquation cards, price;
  for (const CandidateOrbit& c : m.candidates()) {
    cards.weight.push_back(c.size);
    price.weight.push_back(static_cast<long>(c.size) * quarters(popcount(c.rep)));
  }
  cards.total = 47;
  price.total = 184;
  IntegerResult r = orbitIntegerProgram(m, {cards, price});
  ASSERT_TRUE(r.solved) << r.status;
  auto blocks = m.blocksOf(r.chosen);
  ASSERT_EQ(blocks.size(), 47u);
  int paid = 0;
  for (Mask b : blocks) paid += quarters(popcount(b));
  EXPECT_EQ(paid, 184);
  EXPECT_EQ(uncoveredSubsets(blocks, 12, 5), 0);
  cards.total = 10;
  price.total = 80;
  IntegerResult none = orbitIntegerProgram(m, {cards, price});
  EXPECT_FALSE(none.solved) << none.status;
}

TEST(OrbitSearch, ARecipeThatMissesItsCountFailsInsteadOfDroppingTheGroup) {
  struct Case {
    const char* what;
    Recipe recipe;
  };
  Recipe annealed;
  annealed.group = "cyc:16";
  annealed.reps = 5;  // 80 blocks, under the bound of 144
  annealed.seeds = 1;
  annealed.steps = 20'000;
  Recipe local = annealed;
  local.method = Method::LocalSearch;
  std::string how = "untouched";
  for (const Case& c : {Case{"annealing under the group", annealed}, Case{"local search", local}}) {
    EXPECT_THROW(coverOrGrow(16, 6, 4, 4, 80, c.recipe, &how), std::runtime_error) << c.what;
    EXPECT_EQ(how, "untouched") << c.what;
  }
}

TEST(OrbitSearch, TwoStagesGoOnUnderTheSubgroupFromTheBestNearCovering) {
  // the dihedral group of 16 picks cannot hold a covering of 144 blocks (Schönheim's bound);
  // its best state, split into orbits of the rotations alone, is completed within 152
  Recipe r;
  r.method = Method::TwoStage;
  r.group = "cyc:16/perm:0,15,14,13,12,11,10,9,8,7,6,5,4,3,2,1";
  r.firstBudget = 144;
  r.subgroup = "cyc:16";
  r.budget = 152;
  r.seeds = 1;
  r.steps = 200'000;
  std::string how;
  auto blocks = orbitCover(16, 6, 4, 160, r, &how);
  EXPECT_LE(blocks.size(), 152u);
  EXPECT_EQ(uncoveredSubsets(blocks, 16, 4), 0);
  EXPECT_NE(how.find("(order 32) to "), std::string::npos) << how;
  EXPECT_NE(how.find("then under cyc:16 (order 16)"), std::string::npos) << how;
}

namespace zelvora::wheels {
int runTables(int argc, char** argv);
}

TEST(WheelsBuilder, PrintsPerWheelTheCardsTheSizeReachedTheBoundAndTheMethod) {
  struct Case {
    std::vector<std::string> args;
    std::string line;  // the start of the wheel's line
    const char* method;
  };
  const Case cases[] = {
      {{"quina2", "--only", "212"}, "bolquin2 212        12     47      47     17  ", "integer program under ico (order 60)"},
      {{"mega", "--only", "116"}, "bolmega 116         16    152     152    144  ", "local search under cyc:16 (order 16), seed 1"},
      {{"mega", "--only", "223"}, "bolmega 223         23   6640    6578   5938  ", "(order 506), seed 1, 1161 steps, padded"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"zelvora_wheels_build", "tables", "."};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.insert(args.end(), {"--threads", "1"});
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    runTables(static_cast<int>(argv.size()), argv.data());
    std::string out = testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("wheel            picks  cards reached  bound  method\n"), std::string::npos) << out;
    auto at = out.find(c.line);
    ASSERT_NE(at, std::string::npos) << out;
    std::string line = out.substr(at, out.find('\n', at) - at);
    EXPECT_NE(line.find(c.method), std::string::npos) << line;
  }
  // and the wheel written is the one printed: 47 cards of the 12-pick quina wheel for R$ 46,00
  auto rows = readQuina2Table("bolquin2.dat");
  int cards = 0, cents = 0;
  for (const auto& r : rows) {
    if (r.WheelCode != 212) continue;
    int numbers = 0;
    for (auto p : r.Positions) numbers += p != 0;
    ++cards;
    cents += quinaCardPriceCents(numbers);
  }
  EXPECT_EQ(cards, 47);
  EXPECT_EQ(cents, 4600);
}
