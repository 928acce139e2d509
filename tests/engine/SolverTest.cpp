#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "PuzzleEngine.h"
#include "TestBoards.h"

namespace {

class Solver : public testing::Test {
 protected:
  void SetUp() override {
    E.FSolution = BoardFromRows(kGrid67387906, TGivens::None);
    E.FPlay = E.FSolution;
  }
  void Empty(std::initializer_list<std::pair<int, int>> squares) {
    for (auto [col, row] : squares) E.FPlay.At(col, row).Value = 0;
  }
  TPuzzleEngine E;
};

TEST_F(Solver, FindSingleScansDownColumnsFirst) {
  struct {
    std::pair<int, int> a, b, expected;
  } cases[] = {
      {{2, 1}, {1, 9}, {1, 9}},  // the lower column wins before the lower row
      {{1, 5}, {1, 3}, {1, 3}},
  };
  for (const auto& c : cases) {
    SetUp();
    Empty({c.a, c.b});
    int32_t col = 0, row = 0, digit = 0;
    ASSERT_TRUE(E.FindSingle(col, row, digit));
    EXPECT_EQ(std::make_pair(col, row), c.expected);
    EXPECT_EQ(digit, E.FSolution.At(col, row).Value);
  }
}

TEST_F(Solver, FindSingleSkipsSquaresWithNoCandidate) {
  Empty({{1, 1}, {5, 5}});
  E.FPlay.At(2, 1).Value = 3;  // row 1 now holds the 3 that [1, 1] needs: nothing fits there
  int32_t col = 0, row = 0, digit = 0;
  ASSERT_TRUE(E.FindSingle(col, row, digit));
  EXPECT_EQ(col, 5);
  EXPECT_EQ(row, 5);
  EXPECT_EQ(digit, 9);
}

TEST_F(Solver, FindSingleLeavesOutputsAloneWhenThereIsNone) {
  E.FPlay = TBoard{};  // every square has nine candidates
  int32_t col = -7, row = -7, digit = -7;
  EXPECT_FALSE(E.FindSingle(col, row, digit));
  EXPECT_EQ(col, -7);
  EXPECT_EQ(row, -7);
  EXPECT_EQ(digit, -7);
}

TEST_F(Solver, SolveBySinglesResults) {
  // Full board: nothing to do, false, unchanged.
  const TBoard full = E.FPlay;
  EXPECT_FALSE(E.SolveBySingles(false));
  EXPECT_EQ(E.FPlay, full);

  // Stuck after one single: fills what it can, erases nothing, false.
  E.FPlay = TBoard{};
  for (int col = 1; col <= 8; ++col) E.FPlay.At(col, 1).Value = col;
  E.FPlay.At(1, 2).Given = true;
  EXPECT_FALSE(E.SolveBySingles(false));
  EXPECT_EQ(E.FPlay.At(9, 1).Value, 9);
  for (int col = 1; col <= 8; ++col) EXPECT_EQ(E.FPlay.At(col, 1).Value, col);
  EXPECT_TRUE(E.FPlay.At(1, 2).Given);  // flags untouched

  // Solvable: true and equal to the answer.
  SetUp();
  Empty({{1, 1}, {4, 4}, {9, 9}, {5, 2}});
  EXPECT_TRUE(E.SolveBySingles(false));
  EXPECT_EQ(E.FPlay, E.FSolution);
}

TEST_F(Solver, AnimatedSolveReportsEachSquareInScanOrder) {
  Empty({{9, 9}, {2, 5}, {2, 1}, {7, 3}});
  std::vector<std::pair<int, int>> filled;
  TBoard before = E.FPlay;
  E.FOnSolveStep = [&] {
    for (int col = 1; col <= 9; ++col)
      for (int row = 1; row <= 9; ++row)
        if (E.FPlay.At(col, row).Value != before.At(col, row).Value) filled.emplace_back(col, row);
    before = E.FPlay;
  };
  EXPECT_TRUE(E.SolveBySingles(true));
  EXPECT_EQ(filled, (std::vector<std::pair<int, int>>{{2, 1}, {2, 5}, {7, 3}, {9, 9}}));

  // The silent solve never calls back.
  SetUp();
  Empty({{3, 3}});
  filled.clear();
  EXPECT_TRUE(E.SolveBySingles(false));
  EXPECT_TRUE(filled.empty());
}

TEST_F(Solver, FindWrongEntryReportsHighestColumnThenTopmost) {
  E.FPlay = BoardFromRows(kGrid67387906, TGivens::None);
  Empty({{3, 3}, {8, 8}});  // empty squares are never wrong
  int32_t col = 0, row = 0, digit = 0;
  EXPECT_TRUE(E.FindWrongEntry(E.FPlay, col, row, digit));
  EXPECT_EQ(col, 0);  // outputs untouched when nothing is wrong
  EXPECT_TRUE(E.FindWrongEntry(TBoard{}, col, row, digit));

  auto wrong = [&](int c, int r) { E.FPlay.At(c, r).Value = E.FSolution.At(c, r).Value % 9 + 1; };
  wrong(2, 7);
  wrong(5, 1);
  wrong(5, 8);
  EXPECT_FALSE(E.FindWrongEntry(E.FPlay, col, row, digit));
  EXPECT_EQ(col, 5);
  EXPECT_EQ(row, 1);
  EXPECT_EQ(digit, E.FPlay.At(5, 1).Value);

  // Givens are compared like any digit.
  E.FPlay = BoardFromRows(kGrid67387906, TGivens::None);
  E.FPlay.At(1, 9).Given = true;
  wrong(1, 9);
  EXPECT_FALSE(E.FindWrongEntry(E.FPlay, col, row, digit));
  EXPECT_EQ(std::make_pair(col, row), std::make_pair(1, 9));
}

}  // namespace
