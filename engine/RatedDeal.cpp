#include "RatedDeal.h"

#include <cstring>
#include <iterator>
#include <string_view>

#include "ExactSolver.h"
#include "Houses.h"

namespace {

// SplitMix64: plain 64-bit integer steps, the same on every compiler and library.
class TRatedRandom {
 public:
  explicit TRatedRandom(uint64_t seed) : FState(seed) {}

  uint64_t Next() {
    FState += 0x9E3779B97F4A7C15u;
    uint64_t z = FState;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }

  // 0..n-1 from the high 32 bits, by multiplication rather than a remainder.
  uint32_t Below(uint32_t n) { return static_cast<uint32_t>(((Next() >> 32) * n) >> 32); }

 private:
  uint64_t FState;
};

enum class TDealKind : uint64_t { Family = 1, Technique = 2 };

// One seed per kind, target, attempt and number: no two of them share a sequence.
uint64_t AttemptSeed(TDealKind kind, int target, int32_t attempt, int32_t number) {
  return static_cast<uint64_t>(kind) << 56 | static_cast<uint64_t>(target) << 48 |
         static_cast<uint64_t>(attempt) << 32 | static_cast<uint32_t>(number);
}

// The seeds' target: a family's or technique's place in the order it was first dealt in, so one that
// comes later, wherever it stands among the others, moves no number of those before it.
int SeedTarget(TRating family) {
  static constexpr uint8_t kFirstDealt[] = {0, 1, 2, 3, 6, 4, 7, 5, 8, 9, 10};  // by TRating
  static_assert(std::size(kFirstDealt) == static_cast<size_t>(TRating::Search) + 1);
  return kFirstDealt[static_cast<int>(family)];
}
int SeedTarget(TTechnique technique) {
  static constexpr uint8_t kFirstDealt[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 18, 19, 20, 21,
                                            22, 13, 14, 15, 23, 24, 16, 17, 25, 26, 27, 28, 29, 30, 31, 32, 33};
  static_assert(std::size(kFirstDealt) == kTechniqueCount);
  return kFirstDealt[static_cast<int>(technique)];
}

constexpr uint16_t Bit(int digit) {
  return static_cast<uint16_t>(1u << (digit - 1));
}

struct TFillState {
  uint8_t FGrid[81];
  uint16_t FUsed[27];  // digits each house holds
};

// Fills the empty square with the fewest choices (the first one on a tie), its digits tried in an order
// drawn from the sequence, backtracking when a square has none left.
bool FillGrid(TFillState& s, TRatedRandom& random) {
  int best = -1, bestCount = 10;
  uint16_t bestChoices = 0;
  for (int q = 0; q < 81; ++q) {
    if (s.FGrid[q]) continue;
    const uint8_t* h = kHouses.FSquareHouses[q];
    const uint16_t choices = static_cast<uint16_t>(~(s.FUsed[h[0]] | s.FUsed[h[1]] | s.FUsed[h[2]]) & kAllDigitBits);
    const int count = __builtin_popcount(choices);
    if (count < bestCount) {
      best = q;
      bestCount = count;
      bestChoices = choices;
      if (count <= 1) break;
    }
  }
  if (best < 0) return true;
  if (bestCount == 0) return false;
  uint8_t digits[9];
  int n = 0;
  for (int d = 1; d <= 9; ++d)
    if (bestChoices & Bit(d)) digits[n++] = static_cast<uint8_t>(d);
  for (int k = n - 1; k > 0; --k) {
    const uint32_t j = random.Below(static_cast<uint32_t>(k + 1));
    const uint8_t t = digits[k];
    digits[k] = digits[j];
    digits[j] = t;
  }
  const uint8_t* h = kHouses.FSquareHouses[best];
  for (int k = 0; k < n; ++k) {
    const uint16_t bit = Bit(digits[k]);
    s.FGrid[best] = digits[k];
    for (int i = 0; i < 3; ++i) s.FUsed[h[i]] |= bit;
    if (FillGrid(s, random)) return true;
    for (int i = 0; i < 3; ++i) s.FUsed[h[i]] &= static_cast<uint16_t>(~bit);
  }
  s.FGrid[best] = 0;
  return false;
}

// FindStep limited to the techniques 0..last. FindStep tries the techniques in that order, so when this
// solves a puzzle RateByLogic takes exactly the same steps. used: one bit per technique applied.
bool SolveUpTo(const uint8_t puzzle[81], int last, TTechniqueMask* used) {
  TLogicGrid g = TLogicGrid::FromSquares(puzzle);
  TStep step;
  TTechniqueMask applied = 0;
  while (!g.Solved()) {
    for (int q = 0; q < 81; ++q)
      if (!g.FValue[q] && !g.FCand[q]) return false;
    bool found = false;
    for (int t = 0; t <= last && !found; ++t)
      if (FindStepOf(static_cast<TTechnique>(t), g, step)) {
        found = true;
        applied |= TTechniqueMask{1} << t;
      }
    if (!found) return false;
    ApplyStep(g, step);
  }
  if (used) *used = applied;
  return true;
}

// Places naked and hidden singles until none is left; false when a square or a house has no place
// left for a digit. Which single comes first does not change where this ends.
bool PlaceSingles(TLogicGrid& g) {
  int open = 0;
  for (int q = 0; q < 81; ++q) open += g.FValue[q] == 0;
  auto place = [&](int q, int digit) {
    g.FValue[q] = static_cast<uint8_t>(digit);
    g.FCand[q] = 0;
    --open;
    for (const uint8_t p : kHouses.FPeers[q]) g.FCand[p] &= static_cast<uint16_t>(~Bit(digit));
  };
  for (bool progress = true; progress && open > 0;) {
    progress = false;
    for (int q = 0; q < 81; ++q) {
      if (g.FValue[q]) continue;
      if (!g.FCand[q]) return false;
      if ((g.FCand[q] & (g.FCand[q] - 1)) == 0) {
        place(q, __builtin_ctz(g.FCand[q]) + 1);
        progress = true;
      }
    }
    for (int h = 0; h < 27; ++h) {
      uint16_t once = 0, twice = 0, placed = 0;
      for (const uint8_t q : kHouses.FHouseSquares[h]) {
        twice |= once & g.FCand[q];
        once |= g.FCand[q];
        if (g.FValue[q]) placed |= Bit(g.FValue[q]);
      }
      if ((once | placed) != kAllDigitBits) return false;
      for (uint16_t only = static_cast<uint16_t>(once & ~twice); only; only &= static_cast<uint16_t>(only - 1)) {
        const int digit = __builtin_ctz(only) + 1;
        for (const uint8_t q : kHouses.FHouseSquares[h])
          if (g.FCand[q] & Bit(digit)) {
            place(q, digit);
            progress = true;
            break;
          }
      }
    }
  }
  return true;
}

// Whether the techniques 0..last (last >= 1) finish the puzzle: singles as far as they go, then one step
// of the harder techniques, and again. Quicker than SolveUpTo, and with the same answer for every
// technique that only ever removes what the answer does not hold; SolveUpTo checks the result anyway.
bool SolvesUpTo(const uint8_t puzzle[81], int last) {
  TLogicGrid g = TLogicGrid::FromSquares(puzzle);
  TStep step;
  for (;;) {
    if (!PlaceSingles(g)) return false;
    if (g.Solved()) return true;
    bool found = false;
    for (int t = 2; t <= last && !found; ++t) found = FindStepOf(static_cast<TTechnique>(t), g, step);
    if (!found) return false;
    ApplyStep(g, step);
  }
}

// Takes away the givens in order, each one only while the techniques 0..last still solve the rest.
void RemoveWhileSolved(uint8_t puzzle[81], const uint8_t order[81], int last) {
  for (int k = 0; k < 81; ++k) {
    const int q = order[k];
    const uint8_t digit = puzzle[q];
    if (!digit) continue;
    puzzle[q] = 0;
    // A puzzle with a second answer has no solve at all; the exact search says so sooner.
    const bool solved = last >= 2   ? CountAnswers(puzzle, nullptr) == 1 && SolvesUpTo(puzzle, last)
                        : last == 1 ? SolvesUpTo(puzzle, last)
                                    : SolveUpTo(puzzle, last, nullptr);
    if (!solved) puzzle[q] = digit;
  }
}

int LastTechniqueOf(TRating family) {
  int last = -1;
  for (int t = 0; t < kTechniqueCount; ++t)
    if (FamilyOf(static_cast<TTechnique>(t)) <= family) last = t;
  return last;
}

// One attempt: a full grid, then the givens taken away first while the techniques before the target
// still solve it, then while the techniques up to the target do. A given the second pass takes away is
// one the easier techniques could not do without, so the target is needed.
bool Attempt(uint64_t seed, int easierLast, int last, TRatedPuzzle& out, TTechniqueMask& used) {
  TRatedRandom random(seed);
  TFillState fill{};
  if (!FillGrid(fill, random)) return false;
  uint8_t order[81];
  for (int q = 0; q < 81; ++q) order[q] = static_cast<uint8_t>(q);
  for (int k = 80; k > 0; --k) {
    const uint32_t j = random.Below(static_cast<uint32_t>(k + 1));
    const uint8_t t = order[k];
    order[k] = order[j];
    order[j] = t;
  }
  uint8_t puzzle[81];
  std::memcpy(puzzle, fill.FGrid, sizeof puzzle);
  // Singles first: cheap, and whatever they solve the easier techniques solve too.
  RemoveWhileSolved(puzzle, order, easierLast < 1 ? easierLast : 1);
  if (easierLast > 1) RemoveWhileSolved(puzzle, order, easierLast);
  RemoveWhileSolved(puzzle, order, last);
  if (!SolveUpTo(puzzle, last, &used)) return false;
  uint8_t answer[81];
  if (CountAnswers(puzzle, answer) != 1 || std::memcmp(answer, fill.FGrid, sizeof answer) != 0) return false;
  std::memcpy(out.FPuzzle, puzzle, sizeof puzzle);
  std::memcpy(out.FAnswer, answer, sizeof answer);
  return true;
}

}  // namespace

bool IsDealableRating(TRating rating) {
  return rating >= TRating::Single && rating < TRating::Search;
}

bool DealRated(TRating family, int32_t number, TRatedPuzzle& puzzle) {
  if (!IsDealableRating(family) || number < 0) return false;
  const int last = LastTechniqueOf(family);
  // The techniques before the family's first one, and the family's last.
  const int easierLast = family == TRating::Single ? -1 : LastTechniqueOf(static_cast<TRating>(static_cast<int>(family) - 1));
  for (int32_t attempt = 0; attempt < kRatedMaxAttempts; ++attempt) {
    TTechniqueMask used = 0;
    const uint64_t seed = AttemptSeed(TDealKind::Family, SeedTarget(family), attempt, number);
    if (Attempt(seed, easierLast, last, puzzle, used) && (used >> (easierLast + 1)) != 0) {
      puzzle.FAttempts = attempt + 1;
      return true;
    }
  }
  return false;
}

bool DealPractice(TTechnique technique, int32_t number, TRatedPuzzle& puzzle) {
  const int t = static_cast<int>(technique);
  if (t < 0 || t >= kTechniqueCount || number < 0) return false;
  for (int32_t attempt = 0; attempt < kRatedMaxAttempts; ++attempt) {
    TTechniqueMask used = 0;
    const uint64_t seed = AttemptSeed(TDealKind::Technique, SeedTarget(technique), attempt, number);
    if (Attempt(seed, t - 1, t, puzzle, used) && (used & (TTechniqueMask{1} << t)) != 0) {
      puzzle.FAttempts = attempt + 1;
      return true;
    }
  }
  return false;
}

TBoard PuzzleBoard(const TRatedPuzzle& puzzle) {
  TBoard board{};
  for (int q = 0; q < 81; ++q) board.At(q % 9 + 1, q / 9 + 1).Value = puzzle.FPuzzle[q];
  MarkGivens(board);
  return board;
}

TBoard AnswerBoard(const TRatedPuzzle& puzzle) {
  TBoard board{};
  for (int q = 0; q < 81; ++q) board.At(q % 9 + 1, q / 9 + 1).Value = puzzle.FAnswer[q];
  return board;
}

bool RatingFromName(const char* name, TRating& rating) {
  for (int r = 0; r <= static_cast<int>(TRating::Search); ++r)
    if (std::string_view(name) == RatingName(static_cast<TRating>(r))) {
      rating = static_cast<TRating>(r);
      return true;
    }
  return false;
}

bool TechniqueFromName(const char* name, TTechnique& technique) {
  for (int t = 0; t < kTechniqueCount; ++t)
    if (std::string_view(name) == TechniqueName(static_cast<TTechnique>(t))) {
      technique = static_cast<TTechnique>(t);
      return true;
    }
  return false;
}
