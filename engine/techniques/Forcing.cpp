// Forcing chains: a square's digits, a digit's places in a house, or one candidate true and
// false, each followed by rounds of singles to where they all agree or one breaks.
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

// The singles of one round: each square and digit, and the square whose filling made it a single.
struct TSingles {
  int FSquare[81 + 243], FDigit[81 + 243], FCause[81 + 243];
  int FCount = 0;

  void Add(int q, int d, int cause) {
    FSquare[FCount] = q;
    FDigit[FCount] = d;
    FCause[FCount++] = cause;
  }
  bool Has(int q, int d) const {
    for (int i = 0; i < FCount; ++i)
      if (FSquare[i] == q && FDigit[i] == d) return true;
    return false;
  }
};

// The square whose filling took the last of square q's digits but d.
int LastTakerIn(const TBranch& b, int q, int d) {
  int by = -1, last = -1;
  for (int e = 1; e <= 9; ++e)
    if (e != d && b.FGone[q][e - 1] != kNever && b.FGone[q][e - 1] > last) {
      last = b.FGone[q][e - 1];
      by = b.FGoneBy[q][e - 1];
    }
  return by;
}

// The square of house h, but `except`, that lost digit d last; -1 when none did.
int LastLoserIn(const TBranch& b, int h, int d, int except) {
  int last = -1, square = -1;
  for (const uint8_t q : kHouses.FHouseSquares[h])
    if (q != except && b.FGone[q][d - 1] != kNever && b.FGone[q][d - 1] > last) {
      last = b.FGone[q][d - 1];
      square = q;
    }
  return square;
}

void NakedSingles(const TBranch& b, TSingles& singles) {
  for (int q = 0; q < 81; ++q)
    if (!b.FGrid.FValue[q] && std::has_single_bit(b.FGrid.FCand[q])) {
      const int d = DigitOf(b.FGrid.FCand[q]);
      singles.Add(q, d, LastTakerIn(b, q, d));
    }
}

// A digit with one place left in a house is a single; with none, the branch broke a round ago.
void HiddenSingles(TBranch& b, int round, TSingles& singles) {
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
        const int square = LastLoserIn(b, h, d, -1);
        Break(b, round - 1, square, d, square >= 0 ? b.FGoneBy[square][d - 1] : -1);
        continue;
      }
      if (count != 1 || singles.Has(where, d)) continue;
      const int loser = LastLoserIn(b, h, d, where);
      singles.Add(where, d, loser >= 0 ? b.FGoneBy[loser][d - 1] : -1);
    }
}

// The round's singles filled; one that clashes with what the round filled before breaks the branch.
void FillSingles(TBranch& b, int round, const TSingles& singles) {
  for (int i = 0; i < singles.FCount && b.FBroken == kNever; ++i) {
    const int q = singles.FSquare[i], d = singles.FDigit[i];
    if (b.FGrid.FValue[q]) {
      if (b.FGrid.FValue[q] != d) Break(b, round, q, d, q);
      continue;
    }
    if (!(b.FGrid.FCand[q] & Bit(d))) {
      Break(b, round, q, d, b.FGoneBy[q][d - 1]);
      continue;
    }
    Fill(b, q, d, round, singles.FCause[i]);
  }
}

// Rounds of singles, all the singles of a round at once, until none is left, the position
// breaks, or the rounds run out.
void Propagate(TBranch& b, int rounds) {
  // The round after the last is looked at too, for a house its last round left without the digit.
  for (int round = 1; round <= rounds + 1 && b.FBroken == kNever; ++round) {
    TSingles singles;
    NakedSingles(b, singles);
    HiddenSingles(b, round, singles);
    if (singles.FCount == 0 || round > rounds) return;
    FillSingles(b, round, singles);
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

// The branches of one start of a forcing chain, each run for `rounds` rounds at most; their
// count, 0 where `start` starts none.
using TBranchesOf = int (*)(const TLogicGrid& g, int start, TBranch* branches, int rounds);

// Start q: every digit of square q, when it has two or three.
int CellBranches(const TLogicGrid& g, int q, TBranch* branches, int rounds) {
  const int count = std::popcount(g.FCand[q]);
  if (g.FValue[q] || count < 2 || count > 3) return 0;
  int n = 0;
  for (int d = 1; d <= 9; ++d)
    if (g.FCand[q] & Bit(d)) Assume(branches[n++], g, q, d, true, rounds);
  return n;
}

// Start 9 * h + d - 1: every place of digit d in house h, when it has two or three.
int HouseBranches(const TLogicGrid& g, int start, TBranch* branches, int rounds) {
  const int h = start / 9, d = start % 9 + 1;
  const uint16_t places = PlacesOf(g, h, Bit(d));
  const int count = std::popcount(places);
  if (count < 2 || count > 3) return 0;
  int n = 0;
  for (int k = 0; k < 9; ++k)
    if (places & (1u << k)) Assume(branches[n++], g, kHouses.FHouseSquares[h][k], d, true, rounds);
  return n;
}

// Start 9 * q + d - 1: digit d of square q, true and false.
int DigitBranches(const TLogicGrid& g, int start, TBranch* branches, int rounds) {
  const int q = start / 9, d = start % 9 + 1;
  if (g.FValue[q] || !(g.FCand[q] & Bit(d))) return 0;
  Assume(branches[0], g, q, d, true, rounds);
  Assume(branches[1], g, q, d, false, rounds);
  return 2;
}

// The branches of the start being tried: large, so kept off the stack, one set a thread.
TBranch* Branches() {
  static thread_local TBranch branches[9];
  return branches;
}

// The start of the nearest conclusion all its branches reach, or -1; best receives it.
int BestStart(const TLogicGrid& g, int starts, TBranchesOf branchesOf, TConclusion& best) {
  TBranch* branches = Branches();
  int bestStart = -1;
  for (int start = 0; start < starts; ++start) {
    const int n = branchesOf(g, start, branches, Cap(best));
    if (n == 0) continue;
    const TConclusion c = Common(g, branches, n);
    if (c.FRound < best.FRound) {
      best = c;
      bestStart = start;
    }
  }
  return bestStart;
}

// The step of the best start: its branches run again in full, each shown by its links back from
// the conclusion, sharing the step's links between `share` branches (0: between all of them).
void ForcingStep(const TLogicGrid& g, TStep& step, TTechnique technique, uint16_t digits, int house,
                 TBranchesOf branchesOf, int start, const TConclusion& best, int share) {
  TBranch* branches = Branches();
  const int n = branchesOf(g, start, branches, kMaxRounds);
  Begin(step, technique, digits, house);
  for (int i = 0; i < n; ++i) {
    LinkBack(step, branches[i], best, kMaxStepLinks / (share ? share : n));
    step.FLooked.Add(branches[i].FRootSquare);
  }
  Conclude(step, g, best);
}

}  // namespace

// Every digit of a square, tried in turn, leads by singles to the same filling or removal.
bool CellForcingChain(const TLogicGrid& g, TStep& step) {
  TConclusion best;
  const int q = BestStart(g, 81, CellBranches, best);
  if (q < 0) return false;
  ForcingStep(g, step, TTechnique::CellForcingChain, g.FCand[q], -1, CellBranches, q, best, 0);
  return true;
}

// Every place of a digit in a house, tried in turn, leads to the same filling or removal.
bool HouseForcingChain(const TLogicGrid& g, TStep& step) {
  TConclusion best;
  const int start = BestStart(g, 27 * 9, HouseBranches, best);
  if (start < 0) return false;
  ForcingStep(g, step, TTechnique::HouseForcingChain, Bit(start % 9 + 1), start / 9, HouseBranches, start,
              best, 3);
  return true;
}

// A candidate assumed true and assumed false leads to the same filling or removal; when one of
// the two breaks the position, the other holds.
bool DigitForcingChain(const TLogicGrid& g, TStep& step) {
  TConclusion best;
  const int start = BestStart(g, 81 * 9, DigitBranches, best);
  if (start < 0) return false;
  ForcingStep(g, step, TTechnique::DigitForcingChain, Bit(start % 9 + 1), -1, DigitBranches, start, best, 0);
  return true;
}

}  // namespace steps
