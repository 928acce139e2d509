#include <gtest/gtest.h>

#include "Board.h"
#include "PuzzleEngine.h"
#include "TestBoards.h"

namespace {

TBoard ColumnBoard(const char* column) {
  TBoard b{};
  for (int row = 1; row <= 9; ++row) b.At(1, row).Value = column[row - 1] == '.' ? 0 : column[row - 1] - '0';
  return b;
}

TEST(Board, RepeatTestTreatsEmptyAsAValue) {
  struct {
    const char* column;
    bool valid;
  } cases[] = {
      {"123456789", true},  {"12345678.", true},  // one empty square is one 0
      {"1234567..", false},                       // two empties repeat 0
      {"123456781", false}, {"..3456789", false},
  };
  for (const auto& c : cases) {
    const TBoard col = ColumnBoard(c.column);
    EXPECT_EQ(IsColumnValid(col, 1), c.valid) << c.column;
    TBoard row{};
    for (int i = 1; i <= 9; ++i) row.At(i, 4) = col.At(1, i);
    EXPECT_EQ(IsRowValid(row, 4), c.valid) << c.column;
  }
}

TEST(Board, LacksDigitLooksAtItsLineOnly) {
  const TBoard b = BoardFromRows(kGrid67387906, TGivens::None);
  EXPECT_FALSE(ColumnLacksDigit(b, 1, 3));
  EXPECT_FALSE(RowLacksDigit(b, 1, 5));
  TBoard holes = b;
  holes.At(1, 1).Value = 0;  // the 3 of column 1 and row 1
  EXPECT_TRUE(ColumnLacksDigit(holes, 1, 3));
  EXPECT_TRUE(RowLacksDigit(holes, 1, 3));
  EXPECT_FALSE(ColumnLacksDigit(holes, 2, 3));
}

TEST(Board, IsSolvedChecksLinesAndEmptiesButNotBoxes) {
  TBoard grid = BoardFromRows(kGrid67387906, TGivens::None);
  EXPECT_TRUE(IsSolved(grid));

  TBoard oneHole = grid;
  oneHole.At(5, 5).Value = 0;
  EXPECT_FALSE(IsSolved(oneHole));

  // Two squares swapped within one line and one box: only the crossing lines can tell.
  struct TSwap {
    const char* Name;
    int Col1, Row1, Col2, Row2;
  };
  const TSwap swaps[] = {
      {"in a row: the columns repeat", 1, 1, 2, 1},
      {"in a column: the rows repeat", 1, 1, 1, 2},
  };
  for (const TSwap& s : swaps) {
    TBoard swapped = grid;
    std::swap(swapped.At(s.Col1, s.Row1).Value, swapped.At(s.Col2, s.Row2).Value);
    EXPECT_FALSE(IsSolved(swapped)) << s.Name;
  }

  // A Latin square (rows are shifts of 1..9) is valid in every line but repeats digits in boxes.
  TBoard latin{};
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row) latin.At(col, row).Value = (col + row - 2) % 9 + 1;
  EXPECT_TRUE(IsSolved(latin));
}

TEST(DigitSet, MembersOutsideRangeAndTheDigitHelpers) {
  TDigitSet s;
  EXPECT_EQ(CountDigits(s), 0);
  EXPECT_EQ(LowestDigit(s), 10);
  s.Include(0);
  EXPECT_EQ(CountDigits(s), 0);
  EXPECT_EQ(LowestDigit(s), 10);
  s.Include(3);
  EXPECT_EQ(CountDigits(s), 1);
  EXPECT_EQ(LowestDigit(s), 3);
  s.Include(255);
  s.Include(256);
  s.Include(-1);
  EXPECT_TRUE(s.Contains(255));
  EXPECT_FALSE(s.Contains(256));
  EXPECT_FALSE(s.Contains(-1));
  s.Exclude(3);
  EXPECT_FALSE(s.Contains(3));
  EXPECT_EQ(CountDigits(TDigitSet::AllDigits()), 9);
}

TEST(Board, CopyMarkAndClear) {
  TBoard src = BoardFromRows(kGrid67387906, TGivens::None);
  src.At(2, 2).Value = 0;
  src.At(2, 2).Given = true;  // an empty square flagged given keeps its flag
  src.At(3, 3).Given = false;
  MarkGivens(src);
  EXPECT_TRUE(src.At(2, 2).Given);
  EXPECT_TRUE(src.At(1, 1).Given);

  TBoard dst{};
  CopyBoard(src, dst);
  EXPECT_EQ(dst, src);  // Given is copied as well as Value

  TPuzzleEngine e;
  e.FSolution = src;
  e.FPuzzle = src;
  e.FPlay = src;
  e.ClearSolution();
  EXPECT_EQ(e.FSolution, TBoard{});
  EXPECT_EQ(e.FPuzzle, src);
  EXPECT_EQ(e.FPlay, src);
}

}  // namespace
