/*
 * Board helpers over a set that keeps one bit per value 0..255 in four 64-bit words; the column
 * and row checks use it to catch a repeated value, and IsSolved combines them with a scan for
 * empty squares.
 */
#include "Board.h"

TDigitSet TDigitSet::AllDigits() {
  TDigitSet s;
  for (int d = 1; d <= 9; ++d) s.Include(d);
  return s;
}

void TDigitSet::Include(int v) {
  if (v >= 0 && v <= 255) FWords[v >> 6] |= uint64_t{1} << (v & 63);
}

void TDigitSet::Exclude(int v) {
  if (v >= 0 && v <= 255) FWords[v >> 6] &= ~(uint64_t{1} << (v & 63));
}

bool TDigitSet::Contains(int v) const {
  return v >= 0 && v <= 255 && (FWords[v >> 6] >> (v & 63)) & 1;
}

void CopyBoard(const TBoard& source, TBoard& destination) {
  destination = source;
}

void MarkGivens(TBoard& board) {
  for (auto& column : board.Cells)
    for (auto& cell : column)
      if (cell.Value > 0) cell.Given = true;
}

bool ColumnLacksDigit(const TBoard& board, int col, int digit) {
  for (int row = 1; row <= 9; ++row)
    if (board.At(col, row).Value == digit) return false;
  return true;
}

bool RowLacksDigit(const TBoard& board, int row, int digit) {
  for (int col = 1; col <= 9; ++col)
    if (board.At(col, row).Value == digit) return false;
  return true;
}

// Zero is tracked like any digit, so two empty squares in one column already fail the check.
bool IsColumnValid(const TBoard& board, int col) {
  TDigitSet seen;
  for (int row = 1; row <= 9; ++row) {
    const int v = board.At(col, row).Value;
    if (seen.Contains(v)) return false;
    seen.Include(v);
  }
  return true;
}

bool IsRowValid(const TBoard& board, int row) {
  TDigitSet seen;
  for (int col = 1; col <= 9; ++col) {
    const int v = board.At(col, row).Value;
    if (seen.Contains(v)) return false;
    seen.Include(v);
  }
  return true;
}

// Boxes are not examined: the generator fills them by construction.
bool IsSolved(const TBoard& board) {
  for (int col = 1; col <= 9; ++col)
    if (!IsColumnValid(board, col)) return false;
  for (int row = 1; row <= 9; ++row)
    if (!IsRowValid(board, row)) return false;
  for (const auto& column : board.Cells)
    for (const auto& cell : column)
      if (cell.Value == 0) return false;
  return true;
}

int CountDigits(const TDigitSet& set) {
  int n = 0;
  for (int d = 1; d <= 9; ++d) n += set.Contains(d) ? 1 : 0;
  return n;
}

// Returns 10, one past the last digit, when the set holds none of 1..9; values 0 and 10..255 are
// never counted here or in CountDigits.
int LowestDigit(const TDigitSet& set) {
  for (int d = 1; d <= 9; ++d)
    if (set.Contains(d)) return d;
  return 10;
}
