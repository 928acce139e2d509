// Uniqueness: unique rectangles and BUG+1. These steps lean on the puzzle having one answer, which
// every puzzle the game plays has. They reason only over squares still empty: those are never
// givens, so two digits that could swap in them would give a second answer. A placed digit, given
// or found, is held fixed like a given.
#include <bit>

#include "StepParts.h"

namespace steps {

namespace {

struct TRectangle {
  int FSquares[4];  // r1c1, r1c2, r2c1, r2c2 in the corners' order
};

// Calls visit for every rectangle of four empty squares in two rows, two columns and two boxes.
template <class TVisit>
bool ForEachRectangle(const TLogicGrid& g, TVisit&& visit) {
  for (int r1 = 0; r1 < 9; ++r1)
    for (int r2 = r1 + 1; r2 < 9; ++r2)
      for (int c1 = 0; c1 < 9; ++c1)
        for (int c2 = c1 + 1; c2 < 9; ++c2) {
          if ((r1 / 3 == r2 / 3) == (c1 / 3 == c2 / 3)) continue;  // one box or four
          const TRectangle rect{{r1 * 9 + c1, r1 * 9 + c2, r2 * 9 + c1, r2 * 9 + c2}};
          bool open = true;
          for (const int q : rect.FSquares) open = open && !g.FValue[q] && std::popcount(g.FCand[q]) >= 2;
          if (open && visit(rect)) return true;
        }
  return false;
}

// The pairs of digits every corner still holds, one by one.
template <class TVisit>
bool ForEachPair(const TLogicGrid& g, const TRectangle& rect, TVisit&& visit) {
  uint16_t common = kAllDigitBits;
  for (const int q : rect.FSquares) common &= g.FCand[q];
  for (int a = 1; a <= 9; ++a)
    for (int b = a + 1; b <= 9; ++b)
      if ((common & Bit(a)) && (common & Bit(b)) && visit(static_cast<uint16_t>(Bit(a) | Bit(b))))
        return true;
  return false;
}

void Corners(TStep& step, const TRectangle& rect) {
  for (const int q : rect.FSquares) step.FLooked.Add(q);
}

// Type 1: three corners hold only the pair, so the fourth must hold something else.
bool UniqueRectangle1(const TLogicGrid& g, TStep& step) {
  return ForEachRectangle(g, [&](const TRectangle& rect) {
    return ForEachPair(g, rect, [&](uint16_t pair) {
      int roof = -1, floors = 0;
      for (const int q : rect.FSquares) {
        if (g.FCand[q] == pair)
          ++floors;
        else
          roof = q;
      }
      if (floors != 3) return false;
      Begin(step, TTechnique::UniqueRectangle, pair, -1);
      Corners(step, rect);
      step.FRemoved[roof] = pair;
      return true;
    });
  });
}

// Type 2: two corners hold only the pair, the other two the pair and the same one digit more:
// one of those two holds it, so whatever sees both loses it.
bool UniqueRectangle2(const TLogicGrid& g, TStep& step) {
  return ForEachRectangle(g, [&](const TRectangle& rect) {
    return ForEachPair(g, rect, [&](uint16_t pair) {
      int roofs[4], nroofs = 0;
      uint16_t extra = 0;
      for (const int q : rect.FSquares)
        if (g.FCand[q] != pair) {
          roofs[nroofs++] = q;
          extra |= g.FCand[q] & static_cast<uint16_t>(~pair);
        }
      if (nroofs != 2 || std::popcount(extra) != 1) return false;
      for (int i = 0; i < 2; ++i)
        if (std::popcount(g.FCand[roofs[i]]) != 3) return false;
      const TSquareSet seen = SeenByAll(g, extra, {roofs[0], roofs[1]});
      if (seen.IsEmpty()) return false;
      Begin(step, TTechnique::UniqueRectangle, pair, -1);
      Corners(step, rect);
      RemoveFrom(step, seen, extra);
      return true;
    });
  });
}

// Type 4: two corners in a line hold only the pair; in a house holding the other two corners one
// digit of the pair fits only those two, so one holds it and neither may hold the other digit.
bool UniqueRectangle4(const TLogicGrid& g, TStep& step) {
  return ForEachRectangle(g, [&](const TRectangle& rect) {
    return ForEachPair(g, rect, [&](uint16_t pair) {
      int roofs[4], nroofs = 0;
      for (const int q : rect.FSquares)
        if (g.FCand[q] != pair) roofs[nroofs++] = q;
      if (nroofs != 2 || !SeesEachOther(roofs[0], roofs[1])) return false;
      for (int kind = 0; kind < 3; ++kind) {
        const int h = kHouses.FSquareHouses[roofs[0]][kind];
        if (h != kHouses.FSquareHouses[roofs[1]][kind]) continue;
        for (const uint16_t strong : {LowBit(pair), WithoutLowBit(pair)}) {
          if (std::popcount(PlacesOf(g, h, strong)) != 2) continue;
          Begin(step, TTechnique::UniqueRectangle, pair, h);
          Corners(step, rect);
          AddLink(step, roofs[0], DigitOf(strong), roofs[1], DigitOf(strong), true);
          for (int i = 0; i < 2; ++i) step.FRemoved[roofs[i]] = pair ^ strong;
          return true;
        }
      }
      return false;
    });
  });
}

}  // namespace

bool UniqueRectangle(const TLogicGrid& g, TStep& step) {
  return UniqueRectangle1(g, step) || UniqueRectangle2(g, step) || UniqueRectangle4(g, step);
}

// Every empty square but one holds two candidates and every digit fits two squares of each house,
// but for the one square with three: were it not the digit that fits three squares of its
// houses, the rest would be a pattern with two answers.
bool BugPlusOne(const TLogicGrid& g, TStep& step) {
  int odd = -1;
  for (int q = 0; q < 81; ++q) {
    if (g.FValue[q]) continue;
    const int n = std::popcount(g.FCand[q]);
    if (n == 2) continue;
    if (n != 3 || odd >= 0) return false;
    odd = q;
  }
  if (odd < 0) return false;
  uint16_t three = 0;
  for (int h = 0; h < 27; ++h) {
    const bool oddHouse = kHouses.FSquareHouses[odd][0] == h || kHouses.FSquareHouses[odd][1] == h ||
                          kHouses.FSquareHouses[odd][2] == h;
    for (int d = 1; d <= 9; ++d) {
      const int n = std::popcount(PlacesOf(g, h, Bit(d)));
      if (n == 0 || n == 2) continue;
      if (n != 3 || !oddHouse) return false;
      if (three && three != Bit(d)) return false;
      three = Bit(d);
    }
  }
  if (!three || !(g.FCand[odd] & three)) return false;
  Begin(step, TTechnique::BugPlusOne, three, -1);
  step.FLooked.Add(odd);
  step.FPlaceSquare = static_cast<int8_t>(odd);
  step.FPlaceDigit = static_cast<uint8_t>(DigitOf(three));
  return true;
}

}  // namespace steps
