#include <algorithm>
#include <bit>
#include <vector>

#include "StepParts.h"

namespace steps {

namespace {

// Beyond this many rounds of singles a chain is too long to follow.
constexpr int kMaxRounds = 12;
constexpr uint8_t kNever = 255;

// One branch: an assumption followed by rounds of singles. Every candidate gets the round it was
// taken out in, every filled square the round it was filled in, and why: the square whose filling
// made it a single (or -1 for the assumption itself).
struct TBranch {
  TLogicGrid FGrid;
  uint8_t FGone[81][9];      // round the candidate went, kNever while it stays
  uint8_t FFilled[81];       // round the square was filled, kNever while empty
  int8_t FGoneBy[81][9];     // the square whose filling took it
  int8_t FCause[81];         // the square that made this one a single, -1 for the assumption
  uint8_t FBroken = kNever;  // round a square or house ran out of room
  int FRootSquare = -1, FRootDigit = 0;
  // Where it broke: the candidate taken last there, and the square whose filling took it.
  int FBrokenSquare = -1, FBrokenDigit = 0, FBrokenBy = -1;
};

void Break(TBranch& b, int round, int square, int digit, int by) {
  if (b.FBroken != kNever) return;
  b.FBroken = static_cast<uint8_t>(round);
  b.FBrokenSquare = square;
  b.FBrokenDigit = digit;
  b.FBrokenBy = by;
}

void Take(TBranch& b, int q, int d, int round, int by) {
  if (!(b.FGrid.FCand[q] & Bit(d))) return;
  b.FGrid.FCand[q] &= static_cast<uint16_t>(~Bit(d));
  b.FGone[q][d - 1] = static_cast<uint8_t>(round);
  b.FGoneBy[q][d - 1] = static_cast<int8_t>(by);
  if (!b.FGrid.FCand[q] && !b.FGrid.FValue[q]) Break(b, round, q, d, by);
}

void Fill(TBranch& b, int q, int d, int round, int cause) {
  for (int e = 1; e <= 9; ++e)
    if (e != d) Take(b, q, e, round, q);
  b.FGrid.FCand[q] = 0;
  b.FGrid.FValue[q] = static_cast<uint8_t>(d);
  b.FFilled[q] = static_cast<uint8_t>(round);
  b.FCause[q] = static_cast<int8_t>(cause);
  for (const uint8_t p : kHouses.FPeers[q]) {
    if (b.FGrid.FValue[p] == d) Break(b, round, p, d, q);
    Take(b, p, d, round, q);
  }
}

// Rounds of singles, all the singles of a round at once, until none is left, the position
// breaks, or the rounds run out.
void Propagate(TBranch& b, int rounds) {
  // The round after the last is looked at too, for a house its last round left without the digit.
  for (int round = 1; round <= rounds + 1 && b.FBroken == kNever; ++round) {
    int squares[81 + 243], digits[81 + 243], causes[81 + 243], n = 0;
    for (int q = 0; q < 81; ++q)
      if (!b.FGrid.FValue[q] && std::has_single_bit(b.FGrid.FCand[q])) {
        const int d = DigitOf(b.FGrid.FCand[q]);
        int by = -1, last = -1;
        for (int e = 1; e <= 9; ++e)
          if (e != d && b.FGone[q][e - 1] != kNever && b.FGone[q][e - 1] > last) {
            last = b.FGone[q][e - 1];
            by = b.FGoneBy[q][e - 1];
          }
        squares[n] = q;
        digits[n] = d;
        causes[n++] = by;
      }
    for (int h = 0; h < 27; ++h)
      for (int d = 1; d <= 9; ++d) {
        int where = -1, count = 0;
        bool placed = false;
        for (const uint8_t q : kHouses.FHouseSquares[h]) {
          if (b.FGrid.FValue[q] == d) placed = true;
          if (b.FGrid.FCand[q] & Bit(d)) {
            where = q;
            ++count;
          }
        }
        if (placed) continue;
        if (count == 0) {
          int last = -1, square = -1;
          for (const uint8_t q : kHouses.FHouseSquares[h])
            if (b.FGone[q][d - 1] != kNever && b.FGone[q][d - 1] > last) {
              last = b.FGone[q][d - 1];
              square = q;
            }
          Break(b, round - 1, square, d, square >= 0 ? b.FGoneBy[square][d - 1] : -1);
          continue;
        }
        if (count != 1) continue;
        bool known = false;
        for (int i = 0; i < n; ++i) known = known || (squares[i] == where && digits[i] == d);
        if (known) continue;
        int by = -1, last = -1;
        for (const uint8_t q : kHouses.FHouseSquares[h])
          if (q != where && b.FGone[q][d - 1] != kNever && b.FGone[q][d - 1] > last) {
            last = b.FGone[q][d - 1];
            by = b.FGoneBy[q][d - 1];
          }
        squares[n] = where;
        digits[n] = d;
        causes[n++] = by;
      }
    if (n == 0 || round > rounds) return;
    for (int i = 0; i < n && b.FBroken == kNever; ++i) {
      if (b.FGrid.FValue[squares[i]]) {
        if (b.FGrid.FValue[squares[i]] != digits[i]) Break(b, round, squares[i], digits[i], squares[i]);
        continue;
      }
      if (!(b.FGrid.FCand[squares[i]] & Bit(digits[i]))) {
        Break(b, round, squares[i], digits[i], b.FGoneBy[squares[i]][digits[i] - 1]);
        continue;
      }
      Fill(b, squares[i], digits[i], round, causes[i]);
    }
  }
}

void StartBranch(TBranch& b, const TLogicGrid& g) {
  b.FGrid = g;
  std::fill(&b.FGone[0][0], &b.FGone[0][0] + 81 * 9, kNever);
  std::fill(std::begin(b.FFilled), std::end(b.FFilled), kNever);
  b.FBroken = kNever;
  b.FBrokenSquare = b.FBrokenBy = -1;
}

// The square holds the digit, or (holds = false) does not.
// Rounds past the nearest conclusion found so far cannot give a nearer one: the search stops there.
void Assume(TBranch& b, const TLogicGrid& g, int q, int d, bool holds, int rounds = kMaxRounds) {
  StartBranch(b, g);
  b.FRootSquare = q;
  b.FRootDigit = d;
  if (holds)
    Fill(b, q, d, 0, -1);
  else
    Take(b, q, d, 0, -1);
  Propagate(b, rounds);
}

// A conclusion every branch reaches: a square filled with a digit, or a candidate gone; the
// round is the latest of the branches', a broken branch reaching it when it breaks.
struct TConclusion {
  int FSquare = -1, FDigit = 0, FRound = kNever + 1;
  bool FFill = false;
};

// A broken branch reaches everything when it breaks, and what it reached before, earlier.
int RoundIn(const TBranch& b, int q, int d, bool fill) {
  const int reached = fill ? (b.FGrid.FValue[q] == d ? b.FFilled[q] : kNever) : b.FGone[q][d - 1];
  return std::min<int>(reached, b.FBroken);
}

// The nearest conclusion of all branches that is not already known; fills before removals at
// the same round, as they are the stronger statement.
TConclusion Common(const TLogicGrid& g, const TBranch* branches, int count) {
  TConclusion best;
  bool anyWhole = false;
  for (int i = 0; i < count; ++i) anyWhole = anyWhole || branches[i].FBroken == kNever;
  if (!anyWhole) return best;  // the position itself is broken: nothing to say
  for (int q = 0; q < 81; ++q) {
    if (g.FValue[q]) continue;
    for (int d = 1; d <= 9; ++d) {
      if (!(g.FCand[q] & Bit(d))) continue;
      for (const bool fill : {true, false}) {
        int round = 0;
        for (int i = 0; i < count && round <= best.FRound; ++i)
          round = std::max(round, RoundIn(branches[i], q, d, fill));
        if (round >= kNever) continue;
        if (round < best.FRound || (round == best.FRound && fill && !best.FFill)) best = {q, d, round, fill};
      }
    }
  }
  return best;
}

// The fillings that lead from a branch's assumption to its conclusion, as links from the
// conclusion back to the assumption: weak where a filling takes the concluded candidate, strong
// where one filling makes the next a single.
// A branch that broke shows the way to where it broke instead.
void LinkBack(TStep& step, const TBranch& b, const TConclusion& c, int budget) {
  const bool broken = b.FBroken != kNever;
  if (broken && b.FBrokenSquare < 0) return;
  // Gathered first, so that a chain too long to show keeps its end at the assumption.
  TStep links;
  int from = broken ? b.FBrokenSquare : c.FSquare, fromDigit = broken ? b.FBrokenDigit : c.FDigit;
  int q = broken ? b.FBrokenBy : c.FFill ? b.FCause[c.FSquare] : b.FGoneBy[c.FSquare][c.FDigit - 1];
  bool strong = !broken && c.FFill;
  if (broken) step.FLooked.Add(from);
  for (int guard = 0; guard < 81; ++guard) {
    if (q < 0) {
      // Back at the assumption; a removed candidate is where the chain of a false one starts.
      if (from != b.FRootSquare) AddLink(links, from, fromDigit, b.FRootSquare, b.FRootDigit, strong);
      step.FLooked.Add(b.FRootSquare);
      break;
    }
    const int digit = b.FGrid.FValue[q];
    AddLink(links, from, fromDigit, q, digit, strong);
    step.FLooked.Add(q);
    if (q == b.FRootSquare && b.FFilled[q] == 0) break;
    strong = true;
    from = q;
    fromDigit = digit;
    q = b.FCause[q];
  }
  for (int k = std::max(0, links.FLinkCount - budget); k < links.FLinkCount; ++k) {
    const TStepLink& l = links.FLinks[k];
    AddLink(step, l.FFrom, l.FFromDigit, l.FTo, l.FToDigit, l.FStrong);
  }
}

void Conclude(TStep& step, const TLogicGrid& g, const TConclusion& c) {
  if (c.FFill) {
    step.FPlaceSquare = static_cast<int8_t>(c.FSquare);
    step.FPlaceDigit = static_cast<uint8_t>(c.FDigit);
  } else {
    step.FRemoved[c.FSquare] = g.FCand[c.FSquare] & Bit(c.FDigit);
  }
}

int Cap(const TConclusion& best) {
  return std::min(kMaxRounds, best.FRound - 1);
}

}  // namespace

// Every digit of a square, tried in turn, leads by singles to the same filling or removal.
bool CellForcingChain(const TLogicGrid& g, TStep& step) {
  static thread_local TBranch branches[9];
  TConclusion best;
  int bestSquare = -1;
  for (int q = 0; q < 81; ++q) {
    const int count = std::popcount(g.FCand[q]);
    if (g.FValue[q] || count < 2 || count > 3) continue;
    int n = 0;
    for (int d = 1; d <= 9; ++d)
      if (g.FCand[q] & Bit(d)) Assume(branches[n++], g, q, d, true, Cap(best));
    const TConclusion c = Common(g, branches, n);
    if (c.FRound < best.FRound) {
      best = c;
      bestSquare = q;
    }
  }
  if (bestSquare < 0) return false;
  Begin(step, TTechnique::CellForcingChain, g.FCand[bestSquare], -1);
  int n = 0;
  for (int d = 1; d <= 9; ++d)
    if (g.FCand[bestSquare] & Bit(d)) Assume(branches[n++], g, bestSquare, d, true);
  for (int i = 0; i < n; ++i) LinkBack(step, branches[i], best, kMaxStepLinks / n);
  step.FLooked.Add(bestSquare);
  Conclude(step, g, best);
  return true;
}

// Every place of a digit in a house, tried in turn, leads to the same filling or removal.
bool HouseForcingChain(const TLogicGrid& g, TStep& step) {
  static thread_local TBranch branches[9];
  TConclusion best;
  int bestHouse = -1, bestDigit = 0;
  for (int h = 0; h < 27; ++h)
    for (int d = 1; d <= 9; ++d) {
      const uint16_t places = PlacesOf(g, h, Bit(d));
      const int count = std::popcount(places);
      if (count < 2 || count > 3) continue;
      int n = 0;
      for (int k = 0; k < 9; ++k)
        if (places & (1u << k)) Assume(branches[n++], g, kHouses.FHouseSquares[h][k], d, true, Cap(best));
      const TConclusion c = Common(g, branches, n);
      if (c.FRound < best.FRound) {
        best = c;
        bestHouse = h;
        bestDigit = d;
      }
    }
  if (bestHouse < 0) return false;
  Begin(step, TTechnique::HouseForcingChain, Bit(bestDigit), bestHouse);
  int n = 0;
  for (const uint8_t q : kHouses.FHouseSquares[bestHouse])
    if (g.FCand[q] & Bit(bestDigit)) {
      Assume(branches[n], g, q, bestDigit, true);
      LinkBack(step, branches[n++], best, kMaxStepLinks / 3);
      step.FLooked.Add(q);
    }
  Conclude(step, g, best);
  return true;
}

// A candidate assumed true and assumed false leads to the same filling or removal; when one of
// the two breaks the position, the other holds.
bool DigitForcingChain(const TLogicGrid& g, TStep& step) {
  static thread_local TBranch branches[2];
  TConclusion best;
  int bestSquare = -1, bestDigit = 0;
  for (int q = 0; q < 81; ++q)
    for (int d = 1; d <= 9; ++d) {
      if (g.FValue[q] || !(g.FCand[q] & Bit(d))) continue;
      Assume(branches[0], g, q, d, true, Cap(best));
      Assume(branches[1], g, q, d, false, Cap(best));
      const TConclusion c = Common(g, branches, 2);
      if (c.FRound < best.FRound) {
        best = c;
        bestSquare = q;
        bestDigit = d;
      }
    }
  if (bestSquare < 0) return false;
  Begin(step, TTechnique::DigitForcingChain, Bit(bestDigit), -1);
  Assume(branches[0], g, bestSquare, bestDigit, true);
  Assume(branches[1], g, bestSquare, bestDigit, false);
  LinkBack(step, branches[0], best, kMaxStepLinks / 2);
  LinkBack(step, branches[1], best, kMaxStepLinks / 2);
  step.FLooked.Add(bestSquare);
  Conclude(step, g, best);
  return true;
}

}  // namespace steps
