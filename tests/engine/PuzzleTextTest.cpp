// Puzzle text as players paste it: the forms that are one puzzle, and texts that are none.
#include <gtest/gtest.h>

#include <string>

#include "PuzzleText.h"
#include "TestBoards.h"

namespace {

// kPuzzle67387906 laid out as a grid with rules and bars, zeros for empty squares.
const char* const kGrid =
    "3 0 7 | 0 6 9 | 0 2 5\n"
    "0 0 0 | 0 0 7 | 0 0 9\n"
    "9 0 0 | 3 1 0 | 0 0 0\n"
    "------+-------+------\n"
    "0 0 0 | 0 0 3 | 0 7 0\n"
    "6 4 0 | 7 0 0 | 0 0 2\n"
    "7 3 0 | 5 0 0 | 4 0 8\n"
    "------+-------+------\n"
    "0 7 0 | 8 0 0 | 6 9 3\n"
    "0 6 0 | 9 7 0 | 1 5 0\n"
    "5 0 0 | 1 0 6 | 0 0 7\n";

std::string WithBoxDrawing() {
  std::string text;
  for (int row = 0; row < 9; ++row) {
    text += "\xE2\x94\x82";  // │
    for (int col = 0; col < 9; ++col)
      text += kPuzzle67387906.substr(row * 9 + col, 1) + (col % 3 == 2 ? "\xE2\x94\x82" : "");
    text += "\r\n";
    if (row % 3 == 2) text += "\xE2\x94\x80\xE2\x94\x80\xE2\x94\xBC\xE2\x95\x90\n";  // ──┼═
  }
  return text;
}

TEST(PuzzleText, CommonFormsReadAsThePuzzle) {
  std::string spread;  // one square a line, blanks around
  for (const char ch : kPuzzle67387906) spread += std::string("  ") + ch + "\n";
  const std::string cases[] = {
      kPuzzle67387906, "\n  " + kPuzzle67387906 + "  \n", kGrid, spread, WithBoxDrawing(),
      // A line of olvane-deal: the puzzle, its answer and more.
      kPuzzle67387906 + " " + kGrid67387906 + " 67387906 2\n", kPuzzle67387906 + "\t1 search\n",
      "Puzzle 1: " + kPuzzle67387906,  // words before the line
  };
  for (const std::string& text : cases) {
    uint8_t puzzle[81] = {};
    ASSERT_TRUE(ParsePuzzleText(text, puzzle)) << text;
    EXPECT_EQ(PuzzleLine(puzzle), kPuzzle67387906) << text;
  }
}

TEST(PuzzleText, TextsThatAreNoPuzzleLeaveTheSquaresAlone) {
  const std::string cases[] = {
      "",
      "hello",
      kPuzzle67387906.substr(0, 80),                                     // one square short
      kPuzzle67387906 + "1",                                             // one too many
      kPuzzle67387906.substr(0, 40) + "x" + kPuzzle67387906.substr(41),  // a letter among them
      kGrid67387906 + kPuzzle67387906,                                   // two puzzles run together
      "3 0 7 | 0 6 9 | 0 2 5\n",                                         // one row of a grid
  };
  for (const std::string& text : cases) {
    uint8_t puzzle[81];
    std::fill(puzzle, puzzle + 81, uint8_t{42});
    EXPECT_FALSE(ParsePuzzleText(text, puzzle)) << text;
    EXPECT_EQ(puzzle[0], 42) << text;
  }
}

TEST(PuzzleText, LineWritesDotsForEmptyAndOnlyDigits) {
  uint8_t puzzle[81] = {};
  puzzle[0] = 9;
  puzzle[80] = 1;
  puzzle[40] = 12;  // not a digit: empty
  EXPECT_EQ(PuzzleLine(puzzle), "9" + std::string(79, '.') + "1");
}

}  // namespace
