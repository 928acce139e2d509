// Single-digit patterns: skyscraper, two-string kite, empty rectangle, and finned (or sashimi) fish.
#include <bit>
#include <utility>

#include "StepParts.h"

namespace steps {

namespace {

// Two strong links on the digit joined at `base` and `joint` by a weak one: the free ends `top1`
// and `top2` cannot both lack it, so whatever sees both loses it.
bool TwoLinks(const TLogicGrid& g, TStep& step, TTechnique technique, int d, int top1, int base1, int base2,
              int top2) {
  const TSquareSet seen = SeenByAll(g, Bit(d), {top1, top2});
  if (seen.IsEmpty()) return false;
  Begin(step, technique, Bit(d), -1);
  for (const int q : {top1, base1, base2, top2}) step.FLooked.Add(q);
  AddLink(step, top1, d, base1, d, true);
  AddLink(step, base1, d, base2, d, false);
  AddLink(step, base2, d, top2, d, true);
  RemoveFrom(step, seen, Bit(d));
  return true;
}

// The links a1-a2 and b1-b2 of two rows (base 0) or two columns (base 9): one end of each, the
// feet, in the same column (row), the tops not.
bool SkyscraperOn(const TLogicGrid& g, TStep& step, int d, int base, int a1, int a2, int b1, int b2) {
  // The position of a square along its line: its column for rows, its row for columns.
  const auto along = [base](int q) { return base == 0 ? q % 9 : q / 9; };
  for (const auto& [foot1, top1] : {std::pair{a1, a2}, std::pair{a2, a1}})
    for (const auto& [foot2, top2] : {std::pair{b1, b2}, std::pair{b2, b1}}) {
      // Feet in one line, tops not: with the tops in one line too it is an X-wing.
      if (along(foot1) != along(foot2) || along(top1) == along(top2)) continue;
      if (TwoLinks(g, step, TTechnique::Skyscraper, d, top1, foot1, foot2, top2)) return true;
    }
  return false;
}

// The links r1-r2 of a row and c1-c2 of a column, each across two boxes: one end of each in the
// same box, the other ends outside it.
bool TwoStringKiteOn(const TLogicGrid& g, TStep& step, int d, int r1, int r2, int c1, int c2) {
  for (const auto& [rowIn, rowEnd] : {std::pair{r1, r2}, std::pair{r2, r1}})
    for (const auto& [colIn, colEnd] : {std::pair{c1, c2}, std::pair{c2, c1}}) {
      if (BoxOf(rowIn) != BoxOf(colIn) || rowIn == colIn || rowIn == colEnd || colIn == rowEnd) continue;
      if (TwoLinks(g, step, TTechnique::TwoStringKite, d, rowEnd, rowIn, colIn, colEnd)) return true;
    }
  return false;
}

// An empty rectangle's cross: a box whose squares for the digit all lie in one row and one column
// of it, with some off each (in one line alone, pointing says more).
struct TCross {
  int FBox, FRow, FCol;
};

int BoxTop(int b) {
  return (b - 18) / 3 * 3;
}
int BoxLeft(int b) {
  return (b - 18) % 3 * 3;
}
bool Within(int line, int first) {
  return line >= first && line < first + 3;
}

bool IsCross(const TLogicGrid& g, uint16_t bit, const TCross& x) {
  bool offRow = false, offCol = false;
  for (const uint8_t q : kHouses.FHouseSquares[x.FBox]) {
    if (!(g.FCand[q] & bit)) continue;
    if (q / 9 != x.FRow && q % 9 != x.FCol) return false;
    offRow = offRow || q / 9 != x.FRow;
    offCol = offCol || q % 9 != x.FCol;
  }
  return offRow && offCol;
}

// A strong link outside the cross's box, and the square it aims at.
struct TLinkEnds {
  int FNear, FFar, FTarget;
};

// The link in a column (or a row) `line` outside the box: one end, near, in the cross's row (its
// column), the far one outside the box's rows (columns). The far end's row (column) meets the
// cross's column (row) at the target.
bool LinkOnto(const TLogicGrid& g, uint16_t bit, const TCross& x, bool inColumn, int line, TLinkEnds& ends) {
  const int top = BoxTop(x.FBox), left = BoxLeft(x.FBox);
  int s, t;
  if (Within(line, inColumn ? left : top) || !PairIn(g, inColumn ? 9 + line : line, bit, s, t)) return false;
  // Where a square lies along the link's line: its row down a column, its column along a row.
  const auto along = [inColumn](int q) { return inColumn ? q / 9 : q % 9; };
  for (const auto& [near, far] : {std::pair{s, t}, std::pair{t, s}}) {
    if (along(near) != (inColumn ? x.FRow : x.FCol) || Within(along(far), inColumn ? top : left)) continue;
    const int target = inColumn ? along(far) * 9 + x.FCol : x.FRow * 9 + along(far);
    if (!(g.FCand[target] & bit)) continue;
    ends = {near, far, target};
    return true;
  }
  return false;
}

void EmptyRectangleStep(const TLogicGrid& g, TStep& step, uint16_t bit, const TCross& x, bool inColumn,
                        const TLinkEnds& ends) {
  const int d = DigitOf(bit);
  Begin(step, TTechnique::EmptyRectangle, bit, x.FBox);
  for (const uint8_t q : kHouses.FHouseSquares[x.FBox])
    if (g.FCand[q] & bit) step.FLooked.Add(q);
  step.FLooked.Add(ends.FNear);
  step.FLooked.Add(ends.FFar);
  AddLink(step, ends.FFar, d, ends.FNear, d, true);
  // The near end, holding the digit, takes it from the box's squares in its line.
  for (const uint8_t q : kHouses.FHouseSquares[x.FBox])
    if ((g.FCand[q] & bit) && (inColumn ? q / 9 == x.FRow : q % 9 == x.FCol))
      AddLink(step, ends.FNear, d, q, d, false);
  step.FRemoved[ends.FTarget] = bit;
}

// The first link, in the columns and then in the rows, that aims at a target of the cross.
bool EmptyRectangleAt(const TLogicGrid& g, TStep& step, uint16_t bit, const TCross& x) {
  for (const bool inColumn : {true, false})
    for (int line = 0; line < 9; ++line) {
      TLinkEnds ends;
      if (!LinkOnto(g, bit, x, inColumn, line, ends)) continue;
      EmptyRectangleStep(g, step, bit, x, inColumn, ends);
      return true;
    }
  return false;
}

}  // namespace

// Two rows (or columns) where the digit fits two squares each, one end of each in the same
// column (row): of the two other ends, the tops, one holds the digit.
bool Skyscraper(const TLogicGrid& g, TStep& step) {
  for (int d = 1; d <= 9; ++d)
    for (const int base : {0, 9})
      for (int i = 0; i < 9; ++i) {
        int a1, a2;
        if (!PairIn(g, base + i, Bit(d), a1, a2)) continue;
        for (int j = i + 1; j < 9; ++j) {
          int b1, b2;
          if (PairIn(g, base + j, Bit(d), b1, b2) && SkyscraperOn(g, step, d, base, a1, a2, b1, b2))
            return true;
        }
      }
  return false;
}

// A row and a column where the digit fits two squares each, one end of each in the same box: of
// the two ends outside the box, one holds the digit.
bool TwoStringKite(const TLogicGrid& g, TStep& step) {
  for (int d = 1; d <= 9; ++d)
    for (int row = 0; row < 9; ++row) {
      int r1, r2;
      if (!PairIn(g, row, Bit(d), r1, r2) || BoxOf(r1) == BoxOf(r2)) continue;
      for (int col = 9; col < 18; ++col) {
        int c1, c2;
        if (PairIn(g, col, Bit(d), c1, c2) && BoxOf(c1) != BoxOf(c2) &&
            TwoStringKiteOn(g, step, d, r1, r2, c1, c2))
          return true;
      }
    }
  return false;
}

// A box whose squares for the digit all lie in one row and one column of it, and a line outside
// the box where the digit fits two squares, one of them in that row (or column). If the target
// held the digit, the link's other end would, and the box would have no place left.
bool EmptyRectangle(const TLogicGrid& g, TStep& step) {
  for (int d = 1; d <= 9; ++d)
    for (int b = 18; b < 27; ++b) {
      if (std::popcount(PlacesOf(g, b, Bit(d))) < 2) continue;
      for (int r = BoxTop(b); r < BoxTop(b) + 3; ++r)
        for (int c = BoxLeft(b); c < BoxLeft(b) + 3; ++c) {
          const TCross x{b, r, c};
          if (IsCross(g, Bit(d), x) && EmptyRectangleAt(g, step, Bit(d), x)) return true;
        }
    }
  return false;
}

// n rows (columns) where the digit fits only n columns (rows) but for a fin: squares outside them
// all in one box. Either the fin holds the digit or the fish does; the squares of the cover lines
// in the fin's box see both, and lose it. With a base line left with one square in the cover, the
// fish is sashimi; it reasons the same.
bool FinnedFish(const TLogicGrid& g, TStep& step, TTechnique technique, int n) {
  return FindFish(g, step, technique, n, true);
}

}  // namespace steps
