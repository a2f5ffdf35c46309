/*
 * Answers, mostly from constant tables, how many cards a wheel is announced to have, which code
 * selects it and what a Quina card costs. WheelCheck measures the stored wheels against these
 * figures, so a change here changes which tables pass. The plain arrays start at their smallest
 * pick count, and a count of 0 stands for a wheel that is not offered.
 */
#include "wheels/WheelCounts.h"

#include <cstdint>

#include "wheels/Subsets.h"

namespace zelvora::wheels {

namespace {

// picks 7 .. 30
const int quadraIf6[] = {1, 1, 3, 5, 11, 22, 22, 31, 44, 59, 78, 102, 130, 163, 199, 242, 295, 359, 432, 516, 612, 717, 838, 985};
// picks 7 .. 27
const int quinaIf6[] = {1, 4, 8, 18, 34, 68, 116, 203, 315, 504, 588, 756, 988, 1336, 1800, 2437, 3249, 4316, 5632, 7318, 9350};
// picks 7 .. 25
const int quadraIf4[] = {5, 7, 12, 20, 32, 41, 69, 90, 130, 152, 220, 256, 351, 450, 551, 652, 803, 828, 1063};
const int quinaIf5[] = {6, 12, 30, 50, 105, 132, 245, 415, 664, 808, 1241, 1724, 2489, 3164, 4377, 4917, 6640, 8185, 10700};

// picks 5 .. 40
const int terno5[] = {1, 1, 1, 2, 3, 6, 6, 12, 12, 13, 27, 35, 47, 51, 59, 71, 85, 97,
                      113, 129, 148, 169, 190, 221, 241, 271, 311, 337, 379, 411, 456, 492, 533, 591, 636, 694};

// Quina #2 by picks 9 .. 26, then 30, 35, 40: cards and price in cents per guarantee.
struct Row {
  int picks;
  // Indexed by guarantee 0 to 2; an empty {} is a wheel that is not offered.
  Quina2Cell cell[3];
};
const Row quina2[] = {
    {9, {{12, 300}, {5, 600}, {8, 900}}},          {10, {{14, 450}, {5, 1000}, {8, 1600}}},
    {11, {{14, 500}, {29, 1350}, {47, 3200}}},     {12, {{15, 675}, {30, 1825}, {47, 4600}}},
    {13, {{15, 875}, {30, 2475}, {50, 10000}}},    {14, {{15, 1150}, {30, 3350}, {81, 16200}}},
    {15, {{38, 1525}, {30, 4500}, {479, 22725}}},  {16, {{38, 1900}, {30, 6000}, {479, 28450}}},
    {17, {{51, 2100}, {238, 9325}, {620, 37575}}}, {18, {{51, 2550}, {248, 11050}, {700, 47475}}},
    {19, {{77, 2625}, {252, 13000}, {740, 58675}}}, {20, {{77, 2925}, {253, 15325}, {756, 71700}}},
    {21, {{77, 3325}, {253, 18125}, {761, 87700}}}, {22, {{77, 3850}, {253, 21450}, {761, 105300}}},
    {23, {{130, 4675}, {253, 25300}, {761, 126800}}}, {24, {{130, 5150}, {253, 33000}, {761, 152200}}},
    {25, {{130, 5750}, {}, {}}},                    {26, {{130, 6500}, {}, {}}},
    {30, {{330, 12800}, {}, {}}},                   {35, {{346, 19100}, {}, {}}},
    {40, {{349, 29550}, {}, {}}},
};

// picks 4 .. 25
const int duplo[] = {3, 4, 7, 7, 11, 14, 18, 21, 26, 28, 35, 35, 43, 50, 58, 65, 73, 80, 88, 95, 104, 110};

}  // namespace

// The range test guards the subscript: guarantee 3 with 10 picks reads quadraIf4[3] = 20, while 26
// picks give 0.
int megaCardCount(int guarantee, int picks) {
  switch (guarantee) {
    case 0: return picks >= 7 && picks <= 30 ? quadraIf6[picks - 7] : 0;
    case 1: return picks >= 7 && picks <= 27 ? quinaIf6[picks - 7] : 0;
    case 3: return picks >= 7 && picks <= 25 ? quadraIf4[picks - 7] : 0;
    case 4: return picks >= 7 && picks <= 25 ? quinaIf5[picks - 7] : 0;
    default: return 0;
  }
}

// Guarantees 0 and 1 keep one code for all pick counts, their cards being chosen by sixth
// position. Guarantees 3 and 4 have a code per pick count: 12 picks give 112 and 212.
int megaWheelCode(int guarantee, int picks) {
  switch (guarantee) {
    case 0: return 1;
    case 1: return 2;
    case 3: return 100 + picks;
    case 4: return 200 + picks;
    default: return 0;
  }
}

int quina1CardCount(int picks) { return picks >= 5 && picks <= 40 ? terno5[picks - 5] : 0; }

// The pick counts have gaps after 26, so rows are searched, not indexed: guarantee 0 with 30 picks
// finds 330 cards at 12800 cents, but with 27 picks no row.
Quina2Cell quina2Cell(int guarantee, int picks) {
  if (guarantee < 0 || guarantee > 2) return {};
  for (const Row& r : quina2)
    if (r.picks == picks) return r.cell[guarantee];
  return {};
}

// The price doubles with each number beyond 5; other sizes have none and give 0.
int quinaCardPriceCents(int numbers) {
  switch (numbers) {
    case 5: return 25;
    case 6: return 50;
    case 7: return 100;
    case 8: return 200;
    default: return 0;
  }
}

// For 4 picks the kinds give 3, 4, 7 and 20 cards. Kinds 1 and 3 take one card per triple, C(n +
// 2, 3) counting the triples with repeats. Kind 2 adds one card per pick to kind 0, as many as
// there are pairs of equal numbers.
int trincaCardCount(int kind, int picks) {
  if (picks < 4 || picks > 25) return 0;
  switch (kind) {
    case 0: return duplo[picks - 4];
    case 1: return static_cast<int>(choose(picks, 3));
    case 2: return duplo[picks - 4] + picks;
    case 3: return static_cast<int>(choose(picks + 2, 3));
    default: return 0;
  }
}

}  // namespace zelvora::wheels
