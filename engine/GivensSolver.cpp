#include "GivensSolver.h"

#include <bit>
#include <cstdint>

namespace {

// Square index 0..80 = (Col - 1) * 9 + (Row - 1), the board's own layout; digits are bits 1..9.
constexpr unsigned kAllDigits = 0x3FEu;

// The 27 units: columns 0..8, rows 9..17, boxes 18..26, nine squares each.
struct TUnitTable {
  uint8_t Squares[27][9];
};

constexpr TUnitTable MakeUnits() {
  TUnitTable t{};
  for (int u = 0; u < 9; ++u)
    for (int k = 0; k < 9; ++k) {
      t.Squares[u][k] = static_cast<uint8_t>(u * 9 + k);
      t.Squares[9 + u][k] = static_cast<uint8_t>(k * 9 + u);
      const int col = u % 3 * 3 + k % 3, row = u / 3 * 3 + k / 3;
      t.Squares[18 + u][k] = static_cast<uint8_t>(col * 9 + row);
    }
  return t;
}

constexpr TUnitTable kUnits = MakeUnits();

struct TGrid {
  uint8_t Values[81] = {};
  uint16_t Used[27] = {};  // digits present, per unit

  static int Col(int i) { return i / 9; }
  static int Row(int i) { return 9 + i % 9; }
  static int Box(int i) { return 18 + (i / 9) / 3 + ((i % 9) / 3) * 3; }

  unsigned Candidates(int i) const {
    return ~unsigned(Used[Col(i)] | Used[Row(i)] | Used[Box(i)]) & kAllDigits;
  }

  // False when the digit is already in the square's column, row or box.
  bool Place(int i, int digit) {
    const uint16_t bit = static_cast<uint16_t>(1u << digit);
    if ((Used[Col(i)] | Used[Row(i)] | Used[Box(i)]) & bit) return false;
    Values[i] = static_cast<uint8_t>(digit);
    Used[Col(i)] |= bit;
    Used[Row(i)] |= bit;
    Used[Box(i)] |= bit;
    return true;
  }
};

// Fills singles until none is left: squares with one candidate, then digits with one place in a
// unit. False when a square has no candidate or a missing digit has no place in its unit.
bool FillSingles(TGrid& grid) {
  for (;;) {
    bool progress = false;
    for (int i = 0; i < 81; ++i) {
      if (grid.Values[i]) continue;
      const unsigned candidates = grid.Candidates(i);
      if (candidates == 0) return false;
      if (std::has_single_bit(candidates)) progress = grid.Place(i, std::countr_zero(candidates)) || progress;
    }
    if (progress) continue;  // the cheap rule first, as far as it goes
    for (int u = 0; u < 27; ++u) {
      unsigned once = 0, twice = 0;
      for (int i : kUnits.Squares[u])
        if (!grid.Values[i]) {
          const unsigned c = grid.Candidates(i);
          twice |= once & c;
          once |= c;
        }
      const unsigned missing = kAllDigits & ~unsigned(grid.Used[u]);
      if (missing & ~once) return false;
      for (unsigned lone = missing & ~twice; lone; lone &= lone - 1) {
        const int digit = std::countr_zero(lone);
        for (int i : kUnits.Squares[u])
          if (!grid.Values[i] && (grid.Candidates(i) >> digit & 1u)) {
            progress = grid.Place(i, digit) || progress;
            break;
          }
      }
    }
    if (!progress) return true;
  }
}

// A search for up to two answers, branching on the square with the fewest candidates, that gives
// up once it has visited more positions than its budget allows.
struct TAnswerSearch {
  int Budget = kAnswerSearchBudget;
  int Nodes = 0;
  int Count = 0;
  bool GaveUp = false;
  TGrid First;  // the first answer found

  void Run(TGrid grid) {
    if (GaveUp || ++Nodes > Budget) {
      GaveUp = true;
      return;
    }
    if (!FillSingles(grid)) return;
    int best = -1;
    int bestCount = 10;
    for (int i = 0; i < 81 && bestCount > 2; ++i) {
      if (grid.Values[i]) continue;
      const int n = std::popcount(grid.Candidates(i));
      if (n < bestCount) {
        best = i;
        bestCount = n;
      }
    }
    if (best < 0) {
      if (Count++ == 0) First = grid;
      return;
    }
    for (unsigned candidates = grid.Candidates(best); candidates && Count < 2 && !GaveUp;
         candidates &= candidates - 1) {
      TGrid next = grid;
      next.Place(best, std::countr_zero(candidates));
      Run(next);
    }
  }
};

}  // namespace

TAnswerStatus RebuildFromGivens(const TBoard& play, TBoard& puzzle, TBoard& solution, int budget) {
  TBoard givens{};
  TGrid grid;
  bool consistent = true;
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row) {
      const TCell& cell = play.At(col, row);
      if (!cell.Given || cell.Value < 1 || cell.Value > 9) continue;
      givens.At(col, row).Value = cell.Value;
      consistent = grid.Place((col - 1) * 9 + (row - 1), cell.Value) && consistent;
    }
  puzzle = givens;
  if (!consistent) return TAnswerStatus::NoAnswer;

  // The singles that finish every dealt puzzle run first inside the search, so a dealt game
  // never branches; anything else is searched to a second answer, the end, or the budget.
  TAnswerSearch search;
  search.Budget = budget;
  search.Run(grid);
  if (search.Count > 1) return TAnswerStatus::SeveralAnswers;
  if (search.GaveUp) return TAnswerStatus::Undecided;
  if (search.Count == 0) return TAnswerStatus::NoAnswer;
  TBoard result{};
  for (int i = 0; i < 81; ++i) result.Cells[i / 9][i % 9].Value = search.First.Values[i];
  solution = result;
  return TAnswerStatus::Unique;
}
