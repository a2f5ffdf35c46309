// The prize tables of the help texts, on small wheels whose prizes can be counted by hand.
#include <gtest/gtest.h>

#include "wheels/Prizes.h"

using namespace zelvora::wheels;

TEST(Prizes, AllCombinationsFollowTheClosedRule) {
  // 19 picks, every six of them: 3 hits give 560 ternos; 6 hits 5720 ternos, 1170 quadras,
  // 78 quinas and 1 sena
  EXPECT_EQ(allCombinationsPrize(19, 6, 3, 3), 560);
  EXPECT_EQ(allCombinationsPrize(19, 6, 6, 3), 5720);
  EXPECT_EQ(allCombinationsPrize(19, 6, 6, 4), 1170);
  EXPECT_EQ(allCombinationsPrize(19, 6, 6, 5), 78);
  EXPECT_EQ(allCombinationsPrize(19, 6, 6, 6), 1);
  // and the exhaustive count over the cards agrees, the same for every draw
  std::vector<Mask> all;
  forEachSubset(9, 6, [&](Mask m) { all.push_back(m); });
  auto r = prizeRanges(all, 9, 5, 3);
  ASSERT_EQ(r.size(), 3u);
  for (int j = 3; j <= 5; ++j) {
    EXPECT_EQ(r[j - 3].least, allCombinationsPrize(9, 6, 5, j));
    EXPECT_EQ(r[j - 3].most, allCombinationsPrize(9, 6, 5, j));
  }
}

TEST(Prizes, LeastAndMostOverEveryDraw) {
  // two cards of 8 picks: {1..6} and {3..8}; with 4 hits a draw of 3 4 5 6 gives two quadras,
  // a draw of 1 2 7 8 no terno at all
  std::vector<Mask> cards{0x3F, 0xFC};
  auto r = prizeRanges(cards, 8, 4, 3);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].least, 0);  // ternos
  EXPECT_EQ(r[0].most, 2);   // 1 3 4 7: a terno on each card
  EXPECT_EQ(r[1].least, 0);  // quadras
  EXPECT_EQ(r[1].most, 2);
  auto outcomes = prizeOutcomes(cards, 8, 4, 3);
  long draws = 0;
  for (auto& [o, n] : outcomes) draws += n;
  EXPECT_EQ(draws, 70);
  EXPECT_EQ((outcomes[{0, 2}]), 1);  // only 3 4 5 6
}

TEST(Prizes, TrincaOrdersFollowTheWindowSequence) {
  using B = TrincaBet;
  EXPECT_EQ(trincaBetOrders(B{4, 8, 1}, 2), (std::vector<B>{{4, 8, 1}, {1, 4, 8}}));
  EXPECT_EQ(trincaBetOrders(B{1, 2, 3}, 6),
            (std::vector<B>{{1, 2, 3}, {3, 1, 2}, {2, 1, 3}, {1, 3, 2}, {3, 2, 1}, {2, 3, 1}}));
  // a card with a repeated number lists each order once, never more than the multiplier
  EXPECT_EQ(trincaBetOrders(B{1, 1, 2}, 6), (std::vector<B>{{1, 1, 2}, {2, 1, 1}, {1, 2, 1}}));
  EXPECT_EQ(trincaBetOrders(B{5, 5, 5}, 4), (std::vector<B>{{5, 5, 5}}));
}

TEST(Prizes, TrincaTiersOverEveryDraw) {
  // the single bet 1 2 3 of 3 picks
  std::vector<TrincaBet> bet{{1, 2, 3}};
  auto three = trincaPrizeRanges(bet, 3, 3, true);
  EXPECT_EQ(three.faixa1.most, 1);   // drawn 1 2 3
  EXPECT_EQ(three.faixa1.least, 0);
  EXPECT_EQ(three.faixa2.most, 1);   // drawn 3 1 2
  EXPECT_EQ(three.faixa3.most, 1);   // drawn 1 1 2: two numbers in common
  EXPECT_EQ(three.faixa3.least, 0);
  EXPECT_EQ(three.especial.least, 0);  // drawn 2 3 1: no number in its place
  auto one = trincaPrizeRanges(bet, 3, 1, true);
  EXPECT_EQ(one.faixa3.most, 0);
  EXPECT_EQ(one.especial.most, 1);  // drawn 1 x x
  // without repeated numbers, 1 1 2 is no draw: every draw of the three picks holds all three
  auto distinct = trincaPrizeRanges(bet, 3, 3, false);
  EXPECT_EQ(distinct.faixa3.most, 0);
  EXPECT_EQ(distinct.faixa2.least + distinct.faixa1.least, 0);
  EXPECT_EQ(distinct.faixa2.most, 1);
}
