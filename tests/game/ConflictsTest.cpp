/*
 * Checks that FindConflicts marks exactly the player digits repeating a digit in their row, column
 * or box, first on hand-written cases, then against a square-by-square reference on random boards.
 * BoardOf and SetOf turn brace lists of coordinates into a board and an expected set.
 * SquaresHolding is checked on its own.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Conflicts.h"

namespace {

// A digit at a column and row from 1 to 9, and whether it belongs to the puzzle.
struct TPlaced {
  int Col, Row, Value;
  bool Given;
};

struct TSquare {
  int Col, Row;
};

TBoard BoardOf(const std::vector<TPlaced>& placed) {
  TBoard board{};
  for (const TPlaced& p : placed) board.At(p.Col, p.Row) = {p.Value, p.Given};
  return board;
}

TSquareSet SetOf(const std::vector<TSquare>& squares) {
  TSquareSet set;
  for (const TSquare& s : squares) set.Include(s.Col, s.Row);
  return set;
}

// The definition, square against square, to hold the counting version to.
TSquareSet PlainConflicts(const TBoard& board) {
  TSquareSet set;
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row) {
      const TCell& cell = board.At(col, row);
      // Only player digits 1..9 are marked, but the peer test compares against every square,
      // givens included, so a player digit repeating a given is marked while the given is not.
      if (cell.Given || cell.Value < 1 || cell.Value > 9) continue;
      for (int c = 1; c <= 9; ++c)
        for (int r = 1; r <= 9; ++r) {
          const bool peer =
              (c == col || r == row || BoxOf(c, r) == BoxOf(col, row)) && !(c == col && r == row);
          if (peer && board.At(c, r).Value == cell.Value) set.Include(col, row);
        }
    }
  return set;
}

TEST(ConflictsTest, PlayerDigitsRepeatingARowColumnOrBoxAreMarked) {
  struct TCase {
    const char* Name;
    std::vector<TPlaced> Board;
    std::vector<TSquare> Expected;
  };
  // In "across a box edge", (3,4) shares column 3 with (3,3) and row 4 with (4,4), so all three
  // are marked though (3,3) and (4,4) share no unit.
  const TCase cases[] = {
      {"same row", {{1, 4, 5, false}, {9, 4, 5, false}}, {{1, 4}, {9, 4}}},
      {"same column", {{6, 1, 2, false}, {6, 9, 2, false}}, {{6, 1}, {6, 9}}},
      {"same box only", {{4, 4, 8, false}, {6, 6, 8, false}}, {{4, 4}, {6, 6}}},
      {"against a given, only the player's digit", {{1, 1, 3, false}, {1, 9, 3, true}}, {{1, 1}}},
      {"two givens are not the player's fault", {{1, 1, 3, true}, {9, 1, 3, true}}, {}},
      {"across a box edge", {{3, 3, 7, false}, {4, 4, 7, false}, {3, 4, 7, false}}, {{3, 3}, {3, 4}, {4, 4}}},
      {"diagonal neighbours in other boxes", {{3, 3, 7, false}, {4, 4, 7, false}}, {}},
      {"different digits", {{1, 1, 1, false}, {2, 1, 2, false}, {1, 2, 3, false}}, {}},
      {"three in a row", {{1, 5, 9, false}, {4, 5, 9, false}, {8, 5, 9, false}}, {{1, 5}, {4, 5}, {8, 5}}},
      {"an empty given square", {{1, 1, 0, true}, {2, 1, 0, false}}, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(FindConflicts(BoardOf(c.Board)), SetOf(c.Expected));
  }
}

TEST(ConflictsTest, AgreesWithTheDefinitionOnRandomBoards) {
  // The fixed seed lets a failing round be repeated by its number.
  std::mt19937 random(20240501);
  for (int round = 0; round < 300; ++round) {
    // From sparse boards, where most digits stand alone, to crowded ones.
    const unsigned filledPercent = 5 + unsigned(round % 10) * 8;
    TBoard board{};
    for (int col = 1; col <= 9; ++col)
      for (int row = 1; row <= 9; ++row) {
        const bool filled = random() % 100 < filledPercent;
        // The given flag is drawn apart from the digit, so empty given squares and repeated givens
        // occur too.
        board.At(col, row) = {filled ? int(random() % 9) + 1 : 0, random() % 3 == 0};
      }
    ASSERT_EQ(FindConflicts(board), PlainConflicts(board)) << "round " << round;
  }
}

TEST(ConflictsTest, SquaresHoldingADigitGivenOrNot) {
  const TBoard board = BoardOf({{1, 1, 4, true}, {5, 5, 4, false}, {9, 2, 3, false}});
  EXPECT_EQ(SquaresHolding(board, 4), SetOf({{1, 1}, {5, 5}}));
  EXPECT_EQ(SquaresHolding(board, 3), SetOf({{9, 2}}));
  // 0 and 10 are not digits, so no square holds them.
  EXPECT_TRUE(SquaresHolding(board, 0).IsEmpty());
  EXPECT_TRUE(SquaresHolding(board, 10).IsEmpty());
}

}  // namespace
