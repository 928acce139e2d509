#include "PuzzleEngine.h"

#include <array>
#include <bit>
#include <cstring>

namespace {

constexpr uint32_t kMultiplier = 134775813u;  // 0x08088405

inline uint32_t NextState(uint32_t s) {
  return s * kMultiplier + 1u;
}

inline int32_t DrawBelow(uint32_t& s, uint32_t n) {
  s = NextState(s);
  return static_cast<int32_t>((uint64_t{n} * s) >> 32);
}

// n steps of the sequence folded into one affine map, so a placement that is bound to fail
// can skip its draws without making them one by one.
struct TJump {
  uint32_t Mul;
  uint32_t Add;
};

constexpr TJump JumpOf(int steps) {
  TJump j{1u, 0u};
  for (int i = 0; i < steps; ++i) j = {j.Mul * kMultiplier, j.Add * kMultiplier + 1u};
  return j;
}

constexpr int kTriesPerPlacement = 100;
constexpr int kTryBlock = 8;
constexpr auto kJumps = [] {
  std::array<TJump, 2 * kTryBlock + 1> j{};
  for (int k = 0; k <= 2 * kTryBlock; ++k) j[k] = JumpOf(k);
  return j;
}();

// RandomBelow(3) of a state already advanced.
inline int Third(uint32_t state) {
  return static_cast<int>((uint64_t{3} * state) >> 32);
}
constexpr TJump kFailedPlacement = JumpOf(2 * kTriesPerPlacement);
constexpr int kMaxPasses = 251;
constexpr int kMaxCarvings = 101;

// Square index 0..80 = (Col - 1) * 9 + (Row - 1), the board's own layout.
struct TUnits {
  uint8_t Col[81], Row[81], Box[81];
};

constexpr TUnits MakeUnits() {
  TUnits u{};
  for (int i = 0; i < 81; ++i) {
    u.Col[i] = static_cast<uint8_t>(i / 9);
    u.Row[i] = static_cast<uint8_t>(i % 9);
    u.Box[i] = static_cast<uint8_t>((i / 9) / 3 + ((i % 9) / 3) * 3);
  }
  return u;
}

constexpr TUnits kUnits = MakeUnits();

// Fills singles until none is left and tells whether that finished the board. On the boards the
// carver builds (a subset of a valid grid) every single is the grid's digit, so the set of squares
// filled does not depend on the order; this is why the carver may use it instead of the plain scan.
bool FinishBySingles(uint8_t values[81]) {
  uint16_t colUsed[9] = {}, rowUsed[9] = {}, boxUsed[9] = {};
  uint8_t open[81];
  int openCount = 0;
  for (int i = 0; i < 81; ++i) {
    if (values[i] == 0) {
      open[openCount++] = static_cast<uint8_t>(i);
    } else {
      const uint16_t bit = static_cast<uint16_t>(1u << values[i]);
      colUsed[kUnits.Col[i]] |= bit;
      rowUsed[kUnits.Row[i]] |= bit;
      boxUsed[kUnits.Box[i]] |= bit;
    }
  }
  if (openCount == 0) return false;  // nothing to fill counts as not solved here
  bool progress = true;
  while (openCount > 0 && progress) {
    progress = false;
    for (int k = 0; k < openCount;) {
      const int i = open[k];
      const unsigned candidates =
          ~unsigned(colUsed[kUnits.Col[i]] | rowUsed[kUnits.Row[i]] | boxUsed[kUnits.Box[i]]) & 0x3FEu;
      if (std::has_single_bit(candidates)) {
        values[i] = static_cast<uint8_t>(std::countr_zero(candidates));
        colUsed[kUnits.Col[i]] |= static_cast<uint16_t>(candidates);
        rowUsed[kUnits.Row[i]] |= static_cast<uint16_t>(candidates);
        boxUsed[kUnits.Box[i]] |= static_cast<uint16_t>(candidates);
        open[k] = open[--openCount];
        progress = true;
      } else {
        ++k;
      }
    }
  }
  return openCount == 0;
}

}  // namespace

int32_t TPuzzleEngine::RandomBelow(int32_t n) {
  return DrawBelow(SeedState, static_cast<uint32_t>(n));
}

void TPuzzleEngine::ClearSolution() {
  FSolution = TBoard{};
}

void TPuzzleEngine::GenerateSolution() {
  // Squares as bits of an 81-bit board, bit (Col - 1) * 9 + (Row - 1), so "which squares of this
  // box would accept the digit" is a few mask operations instead of walking columns and rows.
  __extension__ typedef unsigned __int128 TBits;
  static constexpr auto kColumnBits = [] {
    std::array<TBits, 9> m{};
    for (int c = 0; c < 9; ++c) m[c] = TBits{0x1FF} << (9 * c);
    return m;
  }();
  static constexpr auto kRowBits = [] {
    std::array<TBits, 9> m{};
    for (int r = 0; r < 9; ++r)
      for (int c = 0; c < 9; ++c) m[r] |= TBits{1} << (9 * c + r);
    return m;
  }();

  uint32_t s = SeedState;
  uint8_t grid[81];
  for (;;) {
    std::memset(grid, 0, sizeof grid);
    TBits occupied = 0;
    bool complete = true;
    for (int d = 1; d <= 9 && complete; ++d) {
      TBits blocked = occupied;  // squares taken, plus the columns and rows that already hold d
      for (int bx = 0; bx < 3 && complete; ++bx) {
        for (int by = 0; by < 3 && complete; ++by) {
          // Box-local bit i * 3 + j for the square (column offset i, row offset j).
          const TBits open = ~blocked;
          unsigned accepts = 0;
          for (int i = 0; i < 3; ++i)
            accepts |= static_cast<unsigned>((open >> ((3 * bx + i) * 9 + 3 * by)) & 7u) << (3 * i);
          if (accepts == 0) {
            // All 100 tries are bound to fail; their draws are skipped in one step.
            s = s * kFailedPlacement.Mul + kFailedPlacement.Add;
            complete = false;
            break;
          }
          // Tries are tested eight at a time from states jumped to directly, which keeps the loop
          // free of branches; the sequence ends exactly where the plain one-by-one tries end.
          bool placed = false;
          for (int triesLeft = kTriesPerPlacement; triesLeft > 0 && !placed;) {
            const int block = triesLeft < kTryBlock ? triesLeft : kTryBlock;
            unsigned hits = 0;
            for (int t = 0; t < kTryBlock; ++t) {
              const uint32_t colState = s * kJumps[2 * t + 1].Mul + kJumps[2 * t + 1].Add;
              const uint32_t rowState = s * kJumps[2 * t + 2].Mul + kJumps[2 * t + 2].Add;
              hits |= (accepts >> (Third(colState) * 3 + Third(rowState)) & 1u) << t;
            }
            hits &= (1u << block) - 1u;
            if (hits != 0) {
              const int t = std::countr_zero(hits);
              const int i = Third(s * kJumps[2 * t + 1].Mul + kJumps[2 * t + 1].Add);
              const int j = Third(s * kJumps[2 * t + 2].Mul + kJumps[2 * t + 2].Add);
              s = s * kJumps[2 * t + 2].Mul + kJumps[2 * t + 2].Add;
              const int col = 3 * bx + i, row = 3 * by + j;
              grid[col * 9 + row] = static_cast<uint8_t>(d);
              occupied |= TBits{1} << (col * 9 + row);
              blocked |= kColumnBits[col] | kRowBits[row];
              placed = true;
            } else {
              s = s * kJumps[2 * block].Mul + kJumps[2 * block].Add;
              triesLeft -= block;
            }
          }
          complete = placed;
        }
      }
    }
    // An attempt that made all 81 placements is always a solved grid.
    if (complete) break;
  }
  SeedState = s;
  ClearSolution();
  for (int i = 0; i < 81; ++i) FSolution.Cells[i / 9][i % 9].Value = grid[i];
}

bool TPuzzleEngine::FindSingle(int32_t& col, int32_t& row, int32_t& digit) const {
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 9; ++r) {
      if (FPlay.At(c, r).Value != 0) continue;
      TDigitSet candidates = TDigitSet::AllDigits();
      for (int k = 1; k <= 9; ++k) candidates.Exclude(FPlay.At(c, k).Value);
      for (int k = 1; k <= 9; ++k) candidates.Exclude(FPlay.At(k, r).Value);
      const int c0 = 3 * ((c - 1) / 3) + 1, r0 = 3 * ((r - 1) / 3) + 1;
      for (int bc = c0; bc < c0 + 3; ++bc)
        for (int br = r0; br < r0 + 3; ++br) candidates.Exclude(FPlay.At(bc, br).Value);
      if (CountDigits(candidates) == 1) {
        col = c;
        row = r;
        digit = LowestDigit(candidates);
        return true;
      }
    }
  }
  return false;
}

bool TPuzzleEngine::SolveBySingles(bool animate) {
  for (;;) {
    int32_t col, row, digit;
    if (!FindSingle(col, row, digit)) return false;
    FPlay.At(col, row).Value = digit;
    if (animate && FOnSolveStep) FOnSolveStep();
    if (IsSolved(FPlay)) return true;
  }
}

bool TPuzzleEngine::FindWrongEntry(const TBoard& board, int32_t& col, int32_t& row, int32_t& digit) const {
  bool result = true;
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 9; ++r) {
      const int32_t v = board.At(c, r).Value;
      if (v > 0 && v != FSolution.At(c, r).Value) {
        col = c;
        row = r;
        digit = v;
        result = false;
        break;  // the inner loop only: a later column may still report
      }
    }
  }
  return result;
}

void TPuzzleEngine::CarvePuzzle() {
  FHoleCount = 0;
  CopyBoard(FSolution, FPuzzle);
  uint8_t puzzle[81], trial[81];
  for (int i = 0; i < 81; ++i) puzzle[i] = static_cast<uint8_t>(FSolution.Cells[i / 9][i % 9].Value);

  uint32_t s = SeedState;
  for (int passes = 1;; ++passes) {
    int picked;
    uint8_t removed;
    for (;;) {
      ++FHoleCount;
      do {
        const int col = DrawBelow(s, 9);
        const int row = DrawBelow(s, 9);
        picked = col * 9 + row;
      } while (puzzle[picked] == 0);
      removed = puzzle[picked];
      puzzle[picked] = 0;
      std::memcpy(trial, puzzle, sizeof puzzle);
      if (!FinishBySingles(trial)) break;
    }
    // Stuck: put the last square back, the last state singles could finish.
    --FHoleCount;
    puzzle[picked] = removed;
    if (FMinHoles <= FHoleCount && FHoleCount <= FMaxHoles) break;
    if (passes >= kMaxPasses) break;
  }
  SeedState = s;

  for (int i = 0; i < 81; ++i) FPuzzle.Cells[i / 9][i % 9].Value = puzzle[i];
  // FPlay is left as the last trial solve left it.
  FPlay = FPuzzle;
  for (int i = 0; i < 81; ++i) FPlay.Cells[i / 9][i % 9].Value = trial[i];
}

void TPuzzleEngine::DealPuzzle() {
  if (!IsDealableBand(FMinHoles, FMaxHoles)) {
    FMinHoles = FallbackBand.Min;
    FMaxHoles = FallbackBand.Max;
  }
  for (;;) {
    GenerateSolution();
    bool inBand = false;
    for (int carvings = 1; carvings <= kMaxCarvings && !inBand; ++carvings) {
      CarvePuzzle();
      inBand = FMinHoles <= FHoleCount && FHoleCount <= FMaxHoles;
    }
    if (inBand) break;
  }
  CopyBoard(FPuzzle, FPlay);
  MarkGivens(FPlay);
}

void TPuzzleEngine::DealNumber(int32_t number) {
  SeedState = static_cast<uint32_t>(number);
  DealPuzzle();
}

int32_t TPuzzleEngine::NextPuzzleNumber() {
  return RandomBelow(2147483646);
}
