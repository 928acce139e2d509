#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "PuzzleSymmetry.h"
#include "RatedDeal.h"

namespace {

// A carved puzzle of the fish family: irregular enough that no turn maps it onto itself moved.
const char* kPuzzle = ".....6....3..1....6.237.8.18.52..6.7.......3.2........7.91..3.21...9....3.87..1.5";

void Read(const char* text, uint8_t out[81]) {
  for (int q = 0; q < 81; ++q)
    out[q] = text[q] >= '1' && text[q] <= '9' ? static_cast<uint8_t>(text[q] - '0') : 0;
}

// Every kind of turn the deal draws, and each move by hand, keeps the form.
TEST(PuzzleSymmetry, EveryTurnHasTheSameForm) {
  uint8_t puzzle[81], turned[81];
  Read(kPuzzle, puzzle);
  const TPuzzleForm form = CanonicalForm(puzzle);
  for (int32_t number = 0; number < 40; ++number) {
    TurnRatedBase(kPuzzle, number % 2 != 0, "fish", number, number % 3, turned);
    EXPECT_EQ(CanonicalForm(turned), form) << number;
  }
  // Transposed; the last two bands swapped; rows 1 and 3 swapped; digits 1 and 9 swapped.
  uint8_t moved[4][81];
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      const uint8_t v = puzzle[r * 9 + c];
      moved[0][c * 9 + r] = v;
      moved[1][(r < 3 ? r : r < 6 ? r + 3 : r - 3) * 9 + c] = v;
      moved[2][(r == 0 ? 2 : r == 2 ? 0 : r) * 9 + c] = v;
      moved[3][r * 9 + c] = v == 1 ? 9 : v == 9 ? 1 : v;
    }
  for (const auto& m : moved) EXPECT_EQ(CanonicalForm(m), form);
}

// The form is the least of the turns, digits numbered as they first come: itself its own form, empty
// squares (0) first, and its first digit a 1.
TEST(PuzzleSymmetry, FormIsItsOwnForm) {
  uint8_t puzzle[81];
  Read(kPuzzle, puzzle);
  const TPuzzleForm form = CanonicalForm(puzzle);
  EXPECT_EQ(CanonicalForm(form.data()), form);
  EXPECT_EQ(std::count(form.begin(), form.end(), 0), std::count(puzzle, puzzle + 81, 0));
  const auto first = std::find_if(form.begin(), form.end(), [](uint8_t v) { return v != 0; });
  ASSERT_NE(first, form.end());
  EXPECT_EQ(*first, 1);
  EXPECT_LE(std::string(form.begin(), form.end()), std::string(puzzle, puzzle + 81));
}

// What is no symmetry of the board makes another puzzle: a given moved to another square, a row moved
// from one band to another, a column moved across stacks, two givens' digits swapped.
TEST(PuzzleSymmetry, OtherPuzzlesHaveOtherForms) {
  uint8_t puzzle[81];
  Read(kPuzzle, puzzle);
  const TPuzzleForm form = CanonicalForm(puzzle);
  uint8_t moved[81];
  std::copy(puzzle, puzzle + 81, moved);
  std::swap(moved[5], moved[4]);  // the 6 of row 1 one square left
  EXPECT_NE(CanonicalForm(moved), form);
  std::copy(puzzle, puzzle + 81, moved);
  for (int c = 0; c < 9; ++c) std::swap(moved[c], moved[3 * 9 + c]);  // rows 1 and 4
  EXPECT_NE(CanonicalForm(moved), form);
  std::copy(puzzle, puzzle + 81, moved);
  for (int r = 0; r < 9; ++r) std::swap(moved[r * 9], moved[r * 9 + 4]);  // columns 1 and 5
  EXPECT_NE(CanonicalForm(moved), form);
  std::copy(puzzle, puzzle + 81, moved);
  std::swap(moved[5], moved[13]);  // the 6 of row 1 and the 1 of row 2: two digits, not a relabelling
  EXPECT_NE(CanonicalForm(moved), form);
}

}  // namespace
