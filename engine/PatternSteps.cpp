#include <bit>

#include "StepParts.h"

namespace steps {

namespace {

// The two squares of house h that hold bit, when there are exactly two.
bool PairIn(const TLogicGrid& g, int h, uint16_t bit, int& s, int& t) {
  const uint16_t places = PlacesOf(g, h, bit);
  if (std::popcount(places) != 2) return false;
  s = kHouses.FHouseSquares[h][std::countr_zero(places)];
  t = kHouses.FHouseSquares[h][15 - std::countl_zero(places)];
  return true;
}

int BoxOf(int q) {
  return kHouses.FSquareHouses[q][2];
}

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

}  // namespace

// Two rows (or columns) where the digit fits two squares each, one end of each in the same
// column (row): of the two other ends, the tops, one holds the digit.
bool Skyscraper(const TLogicGrid& g, TStep& step) {
  for (int d = 1; d <= 9; ++d)
    for (const int base : {0, 9}) {
      for (int i = 0; i < 9; ++i) {
        int a1, a2;
        if (!PairIn(g, base + i, Bit(d), a1, a2)) continue;
        for (int j = i + 1; j < 9; ++j) {
          int b1, b2;
          if (!PairIn(g, base + j, Bit(d), b1, b2)) continue;
          // The position of a square along its line: its column for rows, its row for columns.
          const auto along = [&](int q) { return base == 0 ? q % 9 : q / 9; };
          for (const auto& [foot1, top1] : {std::pair{a1, a2}, std::pair{a2, a1}})
            for (const auto& [foot2, top2] : {std::pair{b1, b2}, std::pair{b2, b1}}) {
              // Feet in one line, tops not: with the tops in one line too it is an X-wing.
              if (along(foot1) != along(foot2) || along(top1) == along(top2)) continue;
              if (TwoLinks(g, step, TTechnique::Skyscraper, d, top1, foot1, foot2, top2)) return true;
            }
        }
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
        if (!PairIn(g, col, Bit(d), c1, c2) || BoxOf(c1) == BoxOf(c2)) continue;
        for (const auto& [rowIn, rowEnd] : {std::pair{r1, r2}, std::pair{r2, r1}})
          for (const auto& [colIn, colEnd] : {std::pair{c1, c2}, std::pair{c2, c1}}) {
            if (BoxOf(rowIn) != BoxOf(colIn) || rowIn == colIn || rowIn == colEnd || colIn == rowEnd) continue;
            if (TwoLinks(g, step, TTechnique::TwoStringKite, d, rowEnd, rowIn, colIn, colEnd)) return true;
          }
      }
    }
  return false;
}

// A box whose squares for the digit all lie in one row and one column of it, and a line outside
// the box where the digit fits two squares, one of them in that row (or column). If the target
// held the digit, the link's other end would, and the box would have no place left.
bool EmptyRectangle(const TLogicGrid& g, TStep& step) {
  for (int d = 1; d <= 9; ++d) {
    const uint16_t bit = Bit(d);
    for (int b = 18; b < 27; ++b) {
      const uint16_t places = PlacesOf(g, b, bit);
      if (std::popcount(places) < 2) continue;
      const int top = (b - 18) / 3 * 3, left = (b - 18) % 3 * 3;
      for (int R = top; R < top + 3; ++R)
        for (int C = left; C < left + 3; ++C) {
          bool fits = true, offRow = false, offCol = false;
          for (const uint8_t q : kHouses.FHouseSquares[b]) {
            if (!(g.FCand[q] & bit)) continue;
            fits = fits && (q / 9 == R || q % 9 == C);
            offRow = offRow || q / 9 != R;
            offCol = offCol || q % 9 != C;
          }
          // In one line of the box alone, pointing says more.
          if (!fits || !offRow || !offCol) continue;
          // The link in a column: one end in row R, the other's row meets column C at the target.
          // In a row: one end in column C, the other's column meets row R.
          for (const bool inColumn : {true, false})
            for (int line = 0; line < 9; ++line) {
              if (inColumn ? (line >= left && line < left + 3) : (line >= top && line < top + 3)) continue;
              int s, t;
              if (!PairIn(g, inColumn ? 9 + line : line, bit, s, t)) continue;
              for (const auto& [near, far] : {std::pair{s, t}, std::pair{t, s}}) {
                if (inColumn ? near / 9 != R : near % 9 != C) continue;
                if (inColumn ? (far / 9 >= top && far / 9 < top + 3) : (far % 9 >= left && far % 9 < left + 3))
                  continue;
                const int target = inColumn ? far / 9 * 9 + C : R * 9 + far % 9;
                if (!(g.FCand[target] & bit)) continue;
                Begin(step, TTechnique::EmptyRectangle, bit, b);
                for (const uint8_t q : kHouses.FHouseSquares[b])
                  if (g.FCand[q] & bit) step.FLooked.Add(q);
                step.FLooked.Add(near);
                step.FLooked.Add(far);
                AddLink(step, far, d, near, d, true);
                // The near end, holding the digit, takes it from the box's squares in its line.
                for (const uint8_t q : kHouses.FHouseSquares[b])
                  if ((g.FCand[q] & bit) && (inColumn ? q / 9 == R : q % 9 == C)) AddLink(step, near, d, q, d, false);
                step.FRemoved[target] = bit;
                return true;
              }
            }
        }
    }
  }
  return false;
}

namespace {

constexpr TTechnique kFinned[4] = {TTechnique::FinnedXWing, TTechnique::FinnedXWing, TTechnique::FinnedXWing,
                                   TTechnique::FinnedSwordfish};

}  // namespace

// n rows (columns) where the digit fits only n columns (rows) but for a fin: squares outside them
// all in one box. Either the fin holds the digit or the fish does; the squares of the cover lines
// in the fin's box see both, and lose it. With a base line left with one square in the cover, the
// fish is sashimi; it reasons the same.
bool FinnedFish(const TLogicGrid& g, TStep& step, int n) {
  for (int d = 1; d <= 9; ++d)
    for (const int base : {0, 9}) {
      const int cover = 9 - base;
      int lines[9], count = 0;
      uint16_t places[9];
      for (int i = 0; i < 9; ++i) {
        const uint16_t p = PlacesOf(g, base + i, Bit(d));
        if (std::popcount(p) >= 2 && std::popcount(p) <= n + 3) {
          places[count] = p;
          lines[count++] = i;
        }
      }
      const bool found = ForEachChoice(count, n, [&](const int* chosen) {
        uint16_t all = 0, baseMask = 0;
        for (int i = 0; i < n; ++i) {
          all |= places[chosen[i]];
          baseMask |= static_cast<uint16_t>(1u << lines[chosen[i]]);
        }
        int positions[9], spread = 0;
        for (int k = 0; k < 9; ++k)
          if (all & (1u << k)) positions[spread++] = k;
        return ForEachChoice(spread, n, [&](const int* covers) {
          uint16_t covered = 0;
          for (int i = 0; i < n; ++i) covered |= static_cast<uint16_t>(1u << positions[covers[i]]);
          // Every base line keeps a square in the cover, and every cover line gets one.
          uint16_t reached = 0;
          for (int i = 0; i < n; ++i) {
            if (!(places[chosen[i]] & covered)) return false;
            reached |= places[chosen[i]] & covered;
          }
          if (reached != covered) return false;
          int finBox = -1;
          TSquareSet fins;
          for (int i = 0; i < n; ++i)
            for (int k = 0; k < 9; ++k) {
              if (!(places[chosen[i]] & (1u << k)) || (covered & (1u << k))) continue;
              const int q = kHouses.FHouseSquares[base + lines[chosen[i]]][k];
              if (finBox >= 0 && BoxOf(q) != finBox) return false;
              finBox = BoxOf(q);
              fins.Add(q);
            }
          if (finBox < 0) return false;  // no fin: a plain fish, found before
          Begin(step, kFinned[n], Bit(d), finBox);
          for (int c = 0; c < 9; ++c) {
            if (!(covered & (1u << c))) continue;
            for (int k = 0; k < 9; ++k) {
              const int q = kHouses.FHouseSquares[cover + c][k];
              if (!(baseMask & (1u << k)) && (g.FCand[q] & Bit(d)) && BoxOf(q) == finBox) step.FRemoved[q] |= Bit(d);
            }
          }
          if (!Removes(step)) return false;
          for (int i = 0; i < n; ++i)
            for (const uint8_t q : kHouses.FHouseSquares[base + lines[chosen[i]]])
              if (g.FCand[q] & Bit(d)) step.FLooked.Add(q);
          step.FFins = fins;
          return true;
        });
      });
      if (found) return true;
    }
  return false;
}

}  // namespace steps
