#include <gtest/gtest.h>

#include <vector>

#include "PlainDeal.h"
#include "PuzzleEngine.h"
#include "TestBoards.h"

namespace {

std::vector<int32_t> Draws(uint32_t seed, int32_t n, int count) {
  TPuzzleEngine e;
  e.SeedState = seed;
  std::vector<int32_t> out;
  for (int i = 0; i < count; ++i) out.push_back(e.RandomBelow(n));
  return out;
}

TEST(RandomSequence, WorkedExamples) {
  TPuzzleEngine e;
  e.SeedState = 1;
  EXPECT_EQ(e.RandomBelow(2147483646), 67387906);
  EXPECT_EQ(e.SeedState, 134775814u);
  EXPECT_EQ(Draws(1, 9, 6), (std::vector<int32_t>{0, 7, 1, 2, 6, 2}));
  EXPECT_EQ(Draws(1, 3, 6), (std::vector<int32_t>{0, 2, 0, 0, 2, 0}));
}

TEST(RandomSequence, ZeroCanBeDrawnAndBigSeedsWrap) {
  // The state after the step is 0 when the state before it solves s * a + 1 = 0 (mod 2^32).
  uint32_t before = 0;
  for (uint32_t s = 0;; ++s)
    if (s * 134775813u + 1u == 0u) {
      before = s;
      break;
    }
  TPuzzleEngine e;
  e.SeedState = before;
  EXPECT_EQ(e.RandomBelow(2147483646), 0);
  // A typed number is stored as it is; 2147483647 is a valid seed.
  e.SeedState = 2147483647u;
  EXPECT_EQ(e.RandomBelow(1), 0);
  EXPECT_EQ(e.SeedState, 2147483647u * 134775813u + 1u);
}

TEST(Generator, FirstPuzzleNumberGivesTheKnownGrid) {
  TPuzzleEngine e;
  e.SeedState = 67387906;
  e.GenerateSolution();
  EXPECT_EQ(RowsOf(e.FSolution), RowsOf(BoardFromRows(kGrid67387906, TGivens::None)));
  EXPECT_EQ(e.SeedState, 607023452u);
  // 27646 draws in all, abandoned attempts included.
  TPuzzleEngine counter;
  counter.SeedState = 67387906;
  for (int i = 0; i < 27646; ++i) counter.RandomBelow(3);
  EXPECT_EQ(counter.SeedState, e.SeedState);
  for (const auto& column : e.FSolution.Cells)
    for (const auto& cell : column) EXPECT_FALSE(cell.Given);
}

struct TDealCase {
  uint32_t Number;
  int32_t Min, Max;
  int32_t Holes;
};

TEST(Deal, WorkedExamplesOfBothTables) {
  const TDealCase cases[] = {
      {67387906, 35, 45, 45}, {67387906, 25, 40, 27}, {67387906, 35, 48, 45}, {67387906, 48, 52, 51},
      {67387906, 48, 81, 51}, {67387906, 52, 81, 52}, {39, 35, 45, 36},       {39, 35, 48, 46},
  };
  TBoard grid39{};
  for (const auto& c : cases) {
    TPuzzleEngine e;
    e.SeedState = c.Number;
    e.FMinHoles = c.Min;
    e.FMaxHoles = c.Max;
    e.DealPuzzle();
    SCOPED_TRACE(testing::Message() << c.Number << " " << c.Min << ".." << c.Max);
    EXPECT_EQ(e.FHoleCount, c.Holes);
    int empty = 0;
    for (int col = 1; col <= 9; ++col)
      for (int row = 1; row <= 9; ++row) {
        const TCell& p = e.FPlay.At(col, row);
        empty += p.Value == 0;
        EXPECT_EQ(p.Given, p.Value != 0);
        EXPECT_EQ(p.Value, e.FPuzzle.At(col, row).Value);
        EXPECT_FALSE(e.FPuzzle.At(col, row).Given);
        if (p.Value != 0) {
          EXPECT_EQ(p.Value, e.FSolution.At(col, row).Value);
        }
      }
    EXPECT_EQ(empty, c.Holes);
    if (c.Number == 67387906) {
      EXPECT_EQ(RowsOf(e.FSolution), RowsOf(BoardFromRows(kGrid67387906, TGivens::None)));
    }
    if (c.Number == 39) {
      if (grid39 == TBoard{}) grid39 = e.FSolution;
      EXPECT_EQ(e.FSolution, grid39);  // both bands carve the same answer grid
    }
    // Every dealt puzzle is finished by singles alone.
    EXPECT_TRUE(e.SolveBySingles(false));
    EXPECT_EQ(RowsOf(e.FPlay), RowsOf(e.FSolution));
  }
}

TEST(Deal, FirstGameAfterStartUp) {
  TPuzzleEngine e;
  e.SeedState = 1;
  const int32_t number = e.RandomBelow(2147483646);
  e.SeedState = static_cast<uint32_t>(number);
  e.FMinHoles = 35;
  e.FMaxHoles = 45;
  e.DealPuzzle();
  EXPECT_EQ(RowsOf(e.FPuzzle), RowsOf(BoardFromRows(kPuzzle67387906, TGivens::None)));
  EXPECT_EQ(e.RandomBelow(2147483646), 1298365818);
}

TEST(Deal, SameNumberAndBandDealSameGameAgain) {
  TPuzzleEngine a, b;
  a.FMinHoles = b.FMinHoles = 48;
  a.FMaxHoles = b.FMaxHoles = 81;
  a.SeedState = 12345;
  a.DealPuzzle();
  b.SeedState = 99;  // a different game first, as in a running program
  b.DealPuzzle();
  b.SeedState = 12345;
  b.DealPuzzle();
  EXPECT_EQ(a.FPlay, b.FPlay);
  EXPECT_EQ(a.FSolution, b.FSolution);
}

TEST(Deal, UnreachableBandIsReplacedSoTheDealReturns) {
  for (TBand band : {TBand{0, 0}, TBand{60, 81}, TBand{40, 30}, TBand{-5, 1000}}) {
    TPuzzleEngine guarded, fallback;
    guarded.SeedState = fallback.SeedState = 67387906;
    guarded.FMinHoles = band.Min;
    guarded.FMaxHoles = band.Max;
    fallback.FMinHoles = FallbackBand.Min;
    fallback.FMaxHoles = FallbackBand.Max;
    guarded.DealPuzzle();
    fallback.DealPuzzle();
    EXPECT_EQ(guarded.FPlay, fallback.FPlay) << band.Min << ".." << band.Max;
    EXPECT_EQ((TBand{guarded.FMinHoles, guarded.FMaxHoles}), FallbackBand);
  }
}

// The faster generator and carver must deal exactly what the plain rules deal, draw for draw.
TEST(Deal, FastPathsMatchThePlainRulesOverManyNumbers) {
  const TBand bands[] = {{25, 40}, {35, 45}, {35, 48}, {48, 52}, {48, 81}, {52, 81}};
  for (uint32_t n = 0; n < 40; ++n) {
    for (const TBand& band : bands) {
      const uint32_t number = n * 2654435761u % 2147483647u;
      TPuzzleEngine fast;
      TPlainDeal plain;
      fast.SeedState = plain.E.SeedState = number;
      fast.FMinHoles = plain.E.FMinHoles = band.Min;
      fast.FMaxHoles = plain.E.FMaxHoles = band.Max;
      fast.DealPuzzle();
      plain.DealPuzzle();
      ASSERT_EQ(fast.FSolution, plain.E.FSolution) << number;
      ASSERT_EQ(fast.FPuzzle, plain.E.FPuzzle) << number;
      ASSERT_EQ(fast.FPlay, plain.E.FPlay) << number;
      ASSERT_EQ(fast.FHoleCount, plain.E.FHoleCount) << number;
      ASSERT_EQ(fast.SeedState, plain.E.SeedState) << number;
    }
  }
}

// One carving alone, band never reached, so all 251 passes run: the scratch board must match too.
TEST(Deal, SingleCarvingMatchesPlainIncludingScratchBoard) {
  for (uint32_t number : {1u, 39u, 67387906u, 2147483647u}) {
    TPuzzleEngine fast;
    TPlainDeal plain;
    fast.SeedState = plain.E.SeedState = number;
    fast.GenerateSolution();
    plain.GenerateSolution();
    ASSERT_EQ(fast.FSolution, plain.E.FSolution);
    ASSERT_EQ(fast.SeedState, plain.E.SeedState);
    fast.FMinHoles = plain.E.FMinHoles = 80;  // out of reach
    fast.FMaxHoles = plain.E.FMaxHoles = 81;
    fast.CarvePuzzle();
    plain.CarvePuzzle();
    EXPECT_EQ(fast.FPuzzle, plain.E.FPuzzle) << number;
    EXPECT_EQ(fast.FPlay, plain.E.FPlay) << number;
    EXPECT_EQ(fast.FHoleCount, plain.E.FHoleCount) << number;
    EXPECT_EQ(fast.SeedState, plain.E.SeedState) << number;
  }
}

}  // namespace
