#include <gtest/gtest.h>

#include "GivensSolver.h"
#include "PuzzleEngine.h"
#include "TestBoards.h"

namespace {

// Every row, column and box holds 1..9 once, boxes included (IsSolved leaves them out).
bool IsCompleteGrid(const TBoard& board) {
  for (int unit = 0; unit < 27; ++unit) {
    unsigned seen = 0;
    for (int k = 0; k < 9; ++k) {
      int col, row;
      if (unit < 9) {
        col = unit + 1, row = k + 1;
      } else if (unit < 18) {
        col = k + 1, row = unit - 8;
      } else {
        const int box = unit - 18;
        col = box % 3 * 3 + k % 3 + 1, row = box / 3 * 3 + k / 3 + 1;
      }
      const int v = board.At(col, row).Value;
      if (v < 1 || v > 9) return false;
      seen |= 1u << v;
    }
    if (seen != 0x3FEu) return false;
  }
  return true;
}

bool AgreesWithGivens(const TBoard& answer, const TBoard& givens) {
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row) {
      const TCell& given = givens.At(col, row);
      if (given.Given && given.Value != 0 && answer.At(col, row).Value != given.Value) return false;
      if (answer.At(col, row).Given) return false;
    }
  return true;
}

TEST(GivensSolver, DealtGameGetsBackItsPuzzleAndAnswer) {
  struct TCase {
    uint32_t Seed;
    TBand Band;
  };
  const TCase cases[] = {{67387906, {25, 40}}, {1, {35, 45}}, {815, {48, 81}}, {2147483647u, {52, 81}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "seed " << c.Seed);
    TPuzzleEngine engine;
    engine.SeedState = c.Seed;
    engine.FMinHoles = c.Band.Min;
    engine.FMaxHoles = c.Band.Max;
    engine.DealPuzzle();
    // The player's digits, right and wrong, are no givens and must not count.
    TBoard play = engine.FPlay;
    int entered = 0;
    for (int col = 1; col <= 9; ++col)
      for (int row = 1; row <= 9; ++row)
        if (play.At(col, row).Value == 0 && entered++ % 3 == 0) play.At(col, row).Value = entered % 9 + 1;

    TBoard puzzle, solution;
    ASSERT_EQ(RebuildFromGivens(play, puzzle, solution), TAnswerStatus::Unique);
    EXPECT_EQ(puzzle, engine.FPuzzle);
    EXPECT_EQ(solution, engine.FSolution);
  }
}

TEST(GivensSolver, SearchFindsTheAnswerWhereSinglesStop) {
  const TBoard givens = BoardFromRows(
      "8........"
      "..36....."
      ".7..9.2.."
      ".5...7..."
      "....457.."
      "...1...3."
      "..1....68"
      "..85...1."
      ".9....4..",
      TGivens::EveryDigit);
  TPuzzleEngine singles;  // singles alone must not finish it, or the search goes untested
  singles.FPlay = givens;
  ASSERT_FALSE(singles.SolveBySingles(false));

  TBoard puzzle, solution;
  ASSERT_EQ(RebuildFromGivens(givens, puzzle, solution), TAnswerStatus::Unique);
  EXPECT_TRUE(IsCompleteGrid(solution));
  EXPECT_TRUE(AgreesWithGivens(solution, givens));
}

TEST(GivensSolver, NoAnswerOrSeveralIsReportedAndNoAnswerInvented) {
  TPuzzleEngine engine;
  engine.SeedState = 39;
  engine.GenerateSolution();
  TBoard fullGrid = engine.FSolution;
  MarkGivens(fullGrid);
  // With every 8 and 9 gone, swapping the two everywhere gives a second answer.
  TBoard without89 = fullGrid;
  for (auto& column : without89.Cells)
    for (auto& cell : column)
      if (cell.Value >= 8) cell = {};

  struct TCase {
    const char* Name;
    TBoard Play;
    TAnswerStatus Expected;
  };
  const TCase cases[] = {
      {"two 5s in a box",
       BoardFromRows("5........"
                     ".5......."
                     "........."
                     "........."
                     "........."
                     "........."
                     "........."
                     "........."
                     ".........",
                     TGivens::EveryDigit),
       TAnswerStatus::NoAnswer},
      // Row 1 holds 1..8 and column 9 a 9 further down: [9, 1] has no digit left.
      {"a square with no candidate",
       BoardFromRows("12345678."
                     "........."
                     "........."
                     "........."
                     "........9"
                     "........."
                     "........."
                     "........."
                     ".........",
                     TGivens::EveryDigit),
       TAnswerStatus::NoAnswer},
      // Every square has a candidate, but no digit 1 fits anywhere in box 1.
      {"found only by searching",
       BoardFromRows("...1....."
                     "....1...."
                     "........."
                     "1........"
                     "........."
                     "........."
                     ".1......."
                     "........."
                     "..1......",
                     TGivens::EveryDigit),
       TAnswerStatus::NoAnswer},
      {"empty board", TBoard{}, TAnswerStatus::SeveralAnswers},
      {"every 8 and 9 removed", without89, TAnswerStatus::SeveralAnswers},
      {"full grid", fullGrid, TAnswerStatus::Unique},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBoard puzzle, solution;
    solution.At(5, 5) = {7, true};  // marks the board as untouched
    const TBoard before = solution;
    EXPECT_EQ(RebuildFromGivens(c.Play, puzzle, solution), c.Expected);
    if (c.Expected == TAnswerStatus::Unique)
      EXPECT_EQ(solution, engine.FSolution);
    else
      EXPECT_EQ(solution, before);
    for (int col = 1; col <= 9; ++col)
      for (int row = 1; row <= 9; ++row) {
        EXPECT_EQ(puzzle.At(col, row).Value, c.Play.At(col, row).Value);
        EXPECT_FALSE(puzzle.At(col, row).Given);
      }
  }
}

// Crafted givens that once took a second or more to judge: past the budget the search gives up,
// as unknown as a game with no single answer, while the hardest real puzzles are still solved.
TEST(GivensSolver, SearchGivesUpAtItsBudgetAndInventsNoAnswer) {
  const TBoard inkala =
      BoardFromRows("8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..",
                    TGivens::EveryDigit);
  struct TCase {
    const char* Name;
    TBoard Play;
    int Budget;
    TAnswerStatus Expected;
  };
  const TCase cases[] = {
      {"several answers, found by the saved-game fuzzer",
       BoardFromRows(".....3........68.......1....2....68.......1..573.........2...............457.....",
                     TGivens::EveryDigit),
       kAnswerSearchBudget, TAnswerStatus::Undecided},
      {"no answer, deep down",
       BoardFromRows(".........1.......6.5.41...............5.28..334....5.8............58...2.2.3.....",
                     TGivens::EveryDigit),
       kAnswerSearchBudget, TAnswerStatus::Undecided},
      {"a hard puzzle within the budget", inkala, kAnswerSearchBudget, TAnswerStatus::Unique},
      {"the same puzzle with too small a budget", inkala, 10, TAnswerStatus::Undecided},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBoard puzzle, solution;
    solution.At(5, 5) = {7, true};  // marks the board as untouched
    const TBoard before = solution;
    EXPECT_EQ(RebuildFromGivens(c.Play, puzzle, solution, c.Budget), c.Expected);
    if (c.Expected == TAnswerStatus::Unique) {
      EXPECT_TRUE(IsCompleteGrid(solution));
      EXPECT_TRUE(AgreesWithGivens(solution, c.Play));
    } else {
      EXPECT_EQ(solution, before);
    }
    for (int col = 1; col <= 9; ++col)
      for (int row = 1; row <= 9; ++row) EXPECT_EQ(puzzle.At(col, row).Value, c.Play.At(col, row).Value);
  }
}

TEST(GivensSolver, OnlyGivenDigitsMakeThePuzzle) {
  TPuzzleEngine engine;
  engine.SeedState = 7;
  engine.FMinHoles = 35;
  engine.FMaxHoles = 48;
  engine.DealPuzzle();
  TBoard play = engine.FPlay;
  // A given flag on an empty square (a saved "0 Y") and a value that is no digit carry nothing.
  int32_t emptyCol = 0, emptyRow = 0;
  for (int col = 1; col <= 9 && !emptyCol; ++col)
    for (int row = 1; row <= 9 && !emptyCol; ++row)
      if (play.At(col, row).Value == 0) emptyCol = col, emptyRow = row;
  play.At(emptyCol, emptyRow).Given = true;

  TBoard puzzle, solution;
  ASSERT_EQ(RebuildFromGivens(play, puzzle, solution), TAnswerStatus::Unique);
  EXPECT_EQ(puzzle, engine.FPuzzle);
  EXPECT_EQ(solution, engine.FSolution);

  TBoard odd{};
  odd.At(1, 1) = {12, true};
  odd.At(2, 2) = {-3, true};
  ASSERT_EQ(RebuildFromGivens(odd, puzzle, solution), TAnswerStatus::SeveralAnswers);
  EXPECT_EQ(puzzle, TBoard{});
}

}  // namespace
