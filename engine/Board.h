// Squares, boards and the candidate-digit set shared by the whole game.
#pragma once

#include <cstdint>

struct TCell {
  int32_t Value = 0;   // 0 = empty, 1..9 a digit
  bool Given = false;  // dealt with the puzzle; the player cannot change it

  friend bool operator==(const TCell&, const TCell&) = default;
};

// 9x9 squares addressed [Col, Row], both 1..9; Col runs left to right, Row top to bottom.
struct TBoard {
  TCell Cells[9][9];  // [Col - 1][Row - 1]

  TCell& At(int col, int row) { return Cells[col - 1][row - 1]; }
  const TCell& At(int col, int row) const { return Cells[col - 1][row - 1]; }

  friend bool operator==(const TBoard&, const TBoard&) = default;
};

// A set of small non-negative integers 0..255; anything outside is never a member.
class TDigitSet {
 public:
  TDigitSet() = default;
  static TDigitSet AllDigits();  // {1..9}

  void Include(int v);
  void Exclude(int v);
  bool Contains(int v) const;

 private:
  uint64_t FWords[4] = {0, 0, 0, 0};
};

void CopyBoard(const TBoard& source, TBoard& destination);
void MarkGivens(TBoard& board);
bool ColumnLacksDigit(const TBoard& board, int col, int digit);
bool RowLacksDigit(const TBoard& board, int row, int digit);
bool IsColumnValid(const TBoard& board, int col);
bool IsRowValid(const TBoard& board, int row);
bool IsSolved(const TBoard& board);
int CountDigits(const TDigitSet& set);
int LowestDigit(const TDigitSet& set);

// Box number 1..9 of a square, numbered left to right, then top to bottom.
inline int BoxOf(int col, int row) {
  return (col - 1) / 3 + 1 + ((row - 1) / 3) * 3;
}
