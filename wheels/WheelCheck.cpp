/*
 * Tests the wheel tables by exhaustion and reports problems as lines of text. A table check first
 * walks the rows, testing the layout and grouping the cards by wheel, then walks the wheels it
 * expects, comparing card counts with WheelCounts and looking for draws that no card answers.
 * Cards become bit masks whose subsets are ranked into RankBits, so a covered subset is one bit;
 * Trinca keeps sorted number triples instead, because a mask would lose repeats. A faulty row is
 * reported but still grouped, so it also enters the later counts.
 */
#include "wheels/WheelCheck.h"

#include <algorithm>
#include <map>
#include <set>

#include "wheels/WheelCounts.h"

namespace zelvora::wheels {

// Positions outside 1 to 64 are left out, which keeps the shift in range; a repeated position sets
// its bit just once.
Mask cardMask(const Card& c) {
  Mask m = 0;
  for (int p : c)
    if (p >= 1 && p <= 64) m |= Mask{1} << (p - 1);
  return m;
}

// Marks each t-subset once however many cards hold it, then subtracts from the total. With v = 4,
// t = 2 and the single card {0, 1, 2}, 3 of the 6 pairs are marked and 3 remain.
long uncoveredSubsets(const std::vector<Mask>& cards, int v, int t) {
  RankBits seen(choose(v, t));
  long marked = 0;
  for (Mask c : cards)
    forEachSubsetOf(c, t, [&](Mask s) {
      // The | 1 gives highestPoint a set bit even for the empty subset of t = 0, as counting the
      // leading zeros of 0 is undefined; other results stay the same. Subsets reaching past v
      // would rank beyond the bit set.
      if (highestPoint(s | 1) >= v) return;
      auto r = colexRank(s);
      if (!seen.test(r)) {
        seen.set(r);
        ++marked;
      }
    });
  return static_cast<long>(choose(v, t)) - marked;
}

namespace {

// Marks the r-subsets of the cards; a set meets a card in r or more exactly when one of its
// r-subsets is marked.
struct MeetIndex {
  RankBits marks;
  int r;
  MeetIndex(int v, int r) : marks(choose(v, r)), r(r) {}
  void add(Mask card) {
    forEachSubsetOf(card, r, [&](Mask s) { marks.set(colexRank(s)); });
  }
  bool meets(Mask set) const {
    bool hit = false;
    // The walk cannot be stopped early; once hit is true the remaining subsets just skip the
    // ranking.
    forEachSubsetOf(set, r, [&](Mask s) { hit = hit || marks.test(colexRank(s)); });
    return hit;
  }
};

std::string wheelName(const char* what, int key) { return std::string(what) + " " + std::to_string(key); }

// The common row checks: positions from 1 to `picks`, distinct, ascending when asked.
bool positionsSound(const Card& c, int picks, bool ascending, bool distinct) {
  for (std::size_t i = 0; i < c.size(); ++i) {
    if (c[i] < 1 || c[i] > picks) return false;
    if (i > 0 && ascending && c[i] < c[i - 1]) return false;
    if (i > 0 && distinct && ascending && c[i] == c[i - 1]) return false;
  }
  // Unordered cards need a sorted copy, since repeats may stand apart, as in 5 9 5. Trinca rows
  // come this way, because the order of the numbers is part of the bet.
  if (distinct && !ascending) {
    Card s = c;
    std::sort(s.begin(), s.end());
    if (std::adjacent_find(s.begin(), s.end()) != s.end()) return false;
  }
  return true;
}

void checkCount(std::vector<std::string>& out, const std::string& name, std::size_t have, int want) {
  if (static_cast<int>(have) != want)
    out.push_back(name + ": " + std::to_string(have) + " cards, the window announces " + std::to_string(want));
}

void checkDistinct(std::vector<std::string>& out, const std::string& name, const std::vector<Mask>& cards) {
  std::set<Mask> s(cards.begin(), cards.end());
  // Counts the copies beyond the first, so three equal cards report 2.
  if (s.size() != cards.size()) out.push_back(name + ": " + std::to_string(cards.size() - s.size()) + " repeated cards");
}

}  // namespace

long unmetSets(const std::vector<Mask>& cards, int v, int e, int r) {
  MeetIndex idx(v, r);
  for (Mask c : cards) idx.add(c);
  long unmet = 0;
  forEachSubset(v, e, [&](Mask s) { unmet += !idx.meets(s); });
  return unmet;
}

std::vector<std::string> checkMegaTable(const std::vector<MegaWheelRecord>& rows) {
  std::vector<std::string> out;
  std::map<int, std::vector<Mask>> byCode;
  // Runs parallel to byCode: entry i of both comes from the same row. In an ordered row the sixth
  // position is the card's highest, which tells from how many picks on the card is used.
  std::map<int, std::vector<int>> sixth;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& r = rows[i];
    int code = r.WheelCode;
    // Codes 1 and 2 hold one card list for many pick counts; the others carry the picks in the
    // code, so 113 allows positions up to 13. A limit of 0 marks an unknown code.
    int limit = code == 1 ? 30 : code == 2 ? 27 : (code >= 107 && code <= 125) ? code - 100
                : (code >= 207 && code <= 225) ? code - 200 : 0;
    Card c(r.Positions, r.Positions + 6);
    if (limit == 0) out.push_back("row " + std::to_string(i + 1) + ": unknown wheel code " + std::to_string(code));
    else if (!positionsSound(c, limit, true, true) || r.Positions[6] != 0)
      out.push_back("row " + std::to_string(i + 1) + ": positions out of order or range");
    byCode[code].push_back(cardMask(c));
    sixth[code].push_back(r.Positions[5]);
  }
  for (int g : {3, 4})
    for (int n = 7; n <= 25; ++n) {
      int code = megaWheelCode(g, n);
      const auto& cards = byCode[code];
      std::string name = wheelName("wheel", code);
      checkCount(out, name, cards.size(), megaCardCount(g, n));
      checkDistinct(out, name, cards);
      // Guarantee 3 asks that every 4 of the n picks lie together on a card, guarantee 4 every 5.
      long bad = uncoveredSubsets(cards, n, g == 3 ? 4 : 5);
      if (bad) out.push_back(name + ": " + std::to_string(bad) + " draws without the prize");
    }
  // Here the wheel for n picks consists of the cards whose sixth position is at most n, so it
  // contains the wheel for n - 1. The index can therefore grow with n instead of being rebuilt.
  for (int g : {0, 1}) {
    int code = g + 1, last = g == 0 ? 30 : 27, r = g == 0 ? 4 : 5;
    const auto& cards = byCode[code];
    checkDistinct(out, wheelName("wheel", code), cards);
    MeetIndex idx(last, r);
    for (int n = 7; n <= last; ++n) {
      std::size_t have = 0;
      for (std::size_t i = 0; i < cards.size(); ++i) {
        if (sixth[code][i] <= n) ++have;
        // A card enters once, at the n equal to its sixth position; the first round, 7, also takes
        // in the cards that end earlier.
        if (sixth[code][i] == n || (n == 7 && sixth[code][i] < 7)) idx.add(cards[i]);
      }
      std::string name = wheelName("wheel", code) + " with " + std::to_string(n) + " picks";
      checkCount(out, name, have, megaCardCount(g, n));
      // Six-sets without pick n were tested in earlier rounds, and cards are only added, so only
      // sets holding point n - 1 are new. An unmet set thus counts under one n alone.
      long bad = 0;
      // the six-sets of the n picks that hold pick n (all of them for 7 picks)
      if (n == 7) forEachSubset(7, 6, [&](Mask s) { bad += !idx.meets(s); });
      else forEachSubset(n - 1, 5, [&](Mask s) { bad += !idx.meets(s | Mask{1} << (n - 1)); });
      if (bad) out.push_back(name + ": " + std::to_string(bad) + " draws without the prize");
    }
  }
  return out;
}

std::vector<std::string> checkQuina1Table(const std::vector<Quina1WheelRecord>& rows) {
  std::vector<std::string> out;
  std::map<int, std::vector<Mask>> byPicks;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& r = rows[i];
    Card c(r.Positions, r.Positions + 5);
    if (r.PickCount < 5 || r.PickCount > 40) out.push_back("row " + std::to_string(i + 1) + ": pick count out of range");
    else if (!positionsSound(c, r.PickCount, true, true) || r.Positions[5] != 0)
      out.push_back("row " + std::to_string(i + 1) + ": positions out of order or range");
    byPicks[r.PickCount].push_back(cardMask(c));
  }
  for (int n = 5; n <= 40; ++n) {
    const auto& cards = byPicks[n];
    std::string name = wheelName("wheel for picks", n);
    checkCount(out, name, cards.size(), quina1CardCount(n));
    checkDistinct(out, name, cards);
    // Every draw of 5 must share at least 3 numbers with one card. At 40 picks that means C(40, 5)
    // = 658008 draws with 10 triples each.
    long bad = unmetSets(cards, n, 5, 3);
    if (bad) out.push_back(name + ": " + std::to_string(bad) + " draws without the prize");
  }
  return out;
}

std::vector<std::string> checkQuina2Table(const std::vector<Quina2WheelRecord>& rows) {
  std::vector<std::string> out;
  std::map<int, std::vector<Mask>> byCode;
  std::map<int, int> price;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& r = rows[i];
    // Code 215 splits into guarantee 2 and 15 picks.
    int g = r.WheelCode / 100, n = r.WheelCode % 100;
    Card c;
    for (int p : r.Positions)
      if (p) c.push_back(p);
    // c holds the nonzero slots, so a zero in the middle leaves a number past c.size(): 1 2 0 4 5
    // 6 0 0 0 gives five numbers and still a 6 in slot 5.
    bool trailingZeros = true;
    for (std::size_t k = c.size(); k < 9; ++k) trailingZeros = trailingZeros && r.Positions[k] == 0;
    if (quina2Cell(g, n).cards == 0) out.push_back("row " + std::to_string(i + 1) + ": unknown wheel code " + std::to_string(r.WheelCode));
    else if (!positionsSound(c, n, true, true) || !trailingZeros || c.size() < 5 || c.size() > 8)
      out.push_back("row " + std::to_string(i + 1) + ": positions out of order or range, or not 5 to 8 numbers");
    byCode[r.WheelCode].push_back(cardMask(c));
    // Summed from the real card sizes, because cards of 5 to 8 numbers can share a wheel and the
    // card count alone would not fix the price.
    price[r.WheelCode] += quinaCardPriceCents(static_cast<int>(c.size()));
  }
  for (int g = 0; g < 3; ++g)
    for (int n = 9; n <= 40; ++n) {
      Quina2Cell cell = quina2Cell(g, n);
      int code = 100 * g + n;
      if (cell.cards == 0) {
        if (byCode.count(code)) out.push_back(wheelName("wheel", code) + ": rows for a wheel the window does not offer");
        continue;
      }
      const auto& cards = byCode[code];
      std::string name = wheelName("wheel", code);
      checkCount(out, name, cards.size(), cell.cards);
      checkDistinct(out, name, cards);
      if (price[code] != cell.priceCents)
        out.push_back(name + ": costs " + std::to_string(price[code]) + " cents, the window announces " + std::to_string(cell.priceCents));
      // Guarantees 0, 1 and 2 ask for every 3, 4 and 5 of the picks together on a card.
      long bad = uncoveredSubsets(cards, n, 3 + g);
      if (bad) out.push_back(name + ": " + std::to_string(bad) + " draws without the prize");
    }
  return out;
}

std::vector<std::string> checkTrincaTable(const std::vector<TrincaWheelRecord>& rows) {
  std::vector<std::string> out;
  std::map<int, std::vector<Card>> byWheel;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& r = rows[i];
    Card c(r.Positions, r.Positions + 3);
    if (r.WheelKind > 3 || r.PickCount < 4 || r.PickCount > 25) out.push_back("row " + std::to_string(i + 1) + ": kind or pick count out of range");
    else if (!positionsSound(c, r.PickCount, false, r.WheelKind < 2) || r.Positions[3] != 0)
      out.push_back("row " + std::to_string(i + 1) + ": positions out of range or repeated");
    byWheel[r.WheelKind * 100 + r.PickCount].push_back(c);
  }
  for (int kind = 0; kind < 4; ++kind)
    for (int n = 4; n <= 25; ++n) {
      const auto& cards = byWheel[kind * 100 + n];
      std::string name = "kind " + std::to_string(kind) + " with " + std::to_string(n) + " picks";
      checkCount(out, name, cards.size(), trincaCardCount(kind, n));
      // each card as its sorted multiset; the guarantee asks every pair (kinds 0, 2) or triple
      // (kinds 1, 3) of picks, with repeats in kinds 2 and 3, inside some card
      std::set<Card> sorted;
      std::set<std::pair<int, int>> pairs;
      std::set<Card> triples;
      for (Card c : cards) {
        std::sort(c.begin(), c.end());
        sorted.insert(c);
        // The card is sorted, so pairs are stored smaller number first, as the loops below ask for
        // them; card 5 2 2 adds 2 2 and 2 5.
        pairs.insert({c[0], c[1]});
        pairs.insert({c[0], c[2]});
        pairs.insert({c[1], c[2]});
        triples.insert(c);
      }
      if (sorted.size() != cards.size()) out.push_back(name + ": repeated cards");
      bool repeats = kind >= 2;
      long bad = 0;
      // Starting b at a, and c at b, admits repeats: 4 picks give 6 pairs for kind 0 but 10 for
      // kind 2, and 4 triples for kind 1 but 20 for kind 3.
      for (int a = 1; a <= n; ++a)
        for (int b = repeats ? a : a + 1; b <= n; ++b) {
          if (kind % 2 == 0) {
            bad += !pairs.count({a, b});
            continue;
          }
          for (int c = repeats ? b : b + 1; c <= n; ++c) bad += !triples.count(Card{a, b, c});
        }
      if (bad) out.push_back(name + ": " + std::to_string(bad) + " draws without the prize");
    }
  return out;
}

}  // namespace zelvora::wheels
