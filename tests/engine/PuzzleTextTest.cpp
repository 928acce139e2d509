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

// kPuzzle67387906 in a ruled grid with a blank for each empty square, under a title; every
// square keeps its column, so the blanks can be told apart from the space between squares.
std::string RuledWithBlanks(const std::string& puzzle, const std::string& bar = "|") {
  std::string text = "Today's puzzle:\n";
  for (int row = 0; row < 9; ++row) {
    if (row % 3 == 0) text += "+-------+-------+-------+\n";
    for (int col = 0; col < 9; ++col) {
      if (col % 3 == 0) text += (col ? " " : "") + bar;
      text += ' ';
      text += puzzle[row * 9 + col] == '.' ? ' ' : puzzle[row * 9 + col];
    }
    text += " " + bar + "\n";
  }
  return text + "+-------+-------+-------+\n";
}

// The same with no outer border at all: bars and rules only between the boxes.
std::string Borderless(const std::string& puzzle) {
  std::string text;
  for (int row = 0; row < 9; ++row) {
    if (row && row % 3 == 0) text += "------+-------+------\n";
    for (int col = 0; col < 9; ++col) {
      if (col && col % 3 == 0) text += " |";
      text += col ? " " : "";
      text += puzzle[row * 9 + col] == '.' ? ' ' : puzzle[row * 9 + col];
    }
    text += "\n";
  }
  return text;
}

// The puzzle with each '.' written as another mark, and a separator between all squares or rows.
std::string Marked(const std::string& puzzle, const std::string& empty, const std::string& between = "",
                   const std::string& rowEnd = "") {
  std::string text;
  for (int q = 0; q < 81; ++q) {
    text += puzzle[q] == '.' ? empty : std::string(1, puzzle[q]);
    if (q % 9 == 8)
      text += rowEnd.empty() ? (q < 80 ? between : "") : rowEnd;
    else
      text += between;
  }
  return text;
}

TEST(PuzzleText, CommonFormsReadAsThePuzzle) {
  std::string spread;  // one square a line, blanks around
  for (const char ch : kPuzzle67387906) spread += std::string("  ") + ch + "\n";
  std::string cellBars;  // a bar between every two squares, a blank for an empty one
  for (int q = 0; q < 81; ++q)
    cellBars += std::string(q % 9 ? "" : "|") + (kPuzzle67387906[q] == '.' ? ' ' : kPuzzle67387906[q]) + "|" +
                (q % 9 == 8 ? "\n" : "");
  const std::string cases[] = {
      kPuzzle67387906,
      "\n  " + kPuzzle67387906 + "  \n",
      kGrid,
      spread,
      WithBoxDrawing(),
      // A line of olvane-deal: the puzzle, its answer and more.
      kPuzzle67387906 + " " + kGrid67387906 + " 67387906 2\n",
      kPuzzle67387906 + "\t1 search\n",
      "67387906 45 " + kPuzzle67387906 + " " + kGrid67387906,
      "Puzzle 1: " + kPuzzle67387906,                     // words before the line
      "Puzzle:" + kPuzzle67387906 + " " + kGrid67387906,  // a word glued to it, the answer after
      "\xEF\xBB\xBF" + kPuzzle67387906 + "\r\n",          // a byte-order mark
      "\xEF\xBB\xBF" + kPuzzle67387906 + " " + kGrid67387906 + "\n",
      "\xEF\xBB\xBF" + std::string(kGrid),
      // A ruled grid with blanks and no border line above: a mark left on would shift its first
      // row's bars off the others' columns.
      "\xEF\xBB\xBF" + RuledWithBlanks(kPuzzle67387906).substr(16 + 26),
      "\xEF\xBB\xBF" + Borderless(kPuzzle67387906),
      RuledWithBlanks(kPuzzle67387906),  // a title and blanks for empty squares
      RuledWithBlanks(kPuzzle67387906, "\xE2\x94\x82") + "Good luck!\n",
      cellBars,
      Marked(kPuzzle67387906, "_"),
      Marked(kPuzzle67387906, "*"),
      Marked(kPuzzle67387906, "x"),
      Marked(kPuzzle67387906, "x", " ", "\n"),
      Marked(kPuzzle67387906, "0", ","),
      Marked(kPuzzle67387906, "0", "; "),
      Marked(kPuzzle67387906, "", ",", "\n"),      // a spreadsheet's rows: empty cells
      Marked(kPuzzle67387906, " ", ",", ",\r\n"),  // with a closing comma
      // Rows that are not the grid's, next to it.
      "9x9\n" + std::string(kGrid),
      "13.12.2026\n" + std::string(kGrid) + "42\n",
      "9x9\n" + RuledWithBlanks(kPuzzle67387906).substr(16),  // no title line: the grid's first rule
      // The answer under the puzzle is no second puzzle.
      "Puzzle:\n" + std::string(kGrid) + "\nAnswer:\n" + kGrid67387906 + "\n",
      // Rules of underscores between the bands.
      Marked(kPuzzle67387906, "_", " ", "\n").substr(0, 54) + "_________________\n" +
          Marked(kPuzzle67387906, "_", " ", "\n").substr(54, 54) + "_________________\n" +
          Marked(kPuzzle67387906, "_", " ", "\n").substr(108),
  };
  for (const std::string& text : cases) {
    uint8_t puzzle[81] = {};
    ASSERT_EQ(ReadPuzzleText(text, puzzle), TPuzzleRead::Puzzle) << text;
    EXPECT_EQ(PuzzleLine(puzzle), kPuzzle67387906) << text;
  }
}

// A column with no given anywhere is placed by the spacing of the others, in each of the stacks.
TEST(PuzzleText, ARuledGridReadsAnEmptyColumnByTheSpacing) {
  for (const int col : {0, 1, 2, 4, 8}) {
    std::string blanked = kPuzzle67387906;
    for (int row = 0; row < 9; ++row) blanked[row * 9 + col] = '.';
    uint8_t puzzle[81] = {};
    ASSERT_EQ(ReadPuzzleText(RuledWithBlanks(blanked), puzzle), TPuzzleRead::Puzzle) << col;
    EXPECT_EQ(PuzzleLine(puzzle), blanked) << col;
  }
}

TEST(PuzzleText, TextsThatAreNoPuzzleLeaveTheSquaresAlone) {
  std::string more = kPuzzle67387906;  // another puzzle: one more given
  more[1] = '1';
  std::string shifted = RuledWithBlanks(kPuzzle67387906);  // one row's squares a column off
  shifted.replace(shifted.find("|   6 9 |"), 9, "|  6 9  |");
  std::string between = RuledWithBlanks(kPuzzle67387906);  // a digit between two squares' columns
  between.replace(between.find("|   6 9 |"), 9, "|   69  |");
  const struct {
    std::string Text;
    TPuzzleRead Read;
  } cases[] = {
      {"", TPuzzleRead::NoPuzzle},
      {"hello", TPuzzleRead::NoPuzzle},
      {"\xEF\xBB\xBF", TPuzzleRead::NoPuzzle},
      {kPuzzle67387906.substr(0, 80), TPuzzleRead::NoPuzzle},  // one square short
      {kPuzzle67387906 + "1", TPuzzleRead::NoPuzzle},          // one too many
      {kPuzzle67387906.substr(0, 40) + "q" + kPuzzle67387906.substr(41), TPuzzleRead::NoPuzzle},  // a letter
      {kGrid67387906 + kPuzzle67387906, TPuzzleRead::NoPuzzle},  // run together
      {"3 0 7 | 0 6 9 | 0 2 5\n", TPuzzleRead::NoPuzzle},        // one row of a grid
      {std::string(kGrid).substr(0, std::string(kGrid).rfind("5 0 0")), TPuzzleRead::NoPuzzle},  // 8 rows
      {Marked(kPuzzle67387906, "", ",").substr(2), TPuzzleRead::NoPuzzle},                       // 80 cells
      {"3,07" + Marked(kPuzzle67387906, "0", ",").substr(5), TPuzzleRead::NoPuzzle},  // two digits in a cell
      {shifted, TPuzzleRead::NoPuzzle},
      {between, TPuzzleRead::NoPuzzle},
      // Two puzzles: a line each, a line and a grid, two on a line, two grids.
      {kPuzzle67387906 + "\n" + more + "\n", TPuzzleRead::TwoPuzzles},
      {"Puzzle " + more + "\n" + kGrid, TPuzzleRead::TwoPuzzles},
      {kPuzzle67387906 + " " + more, TPuzzleRead::TwoPuzzles},
      {std::string(kGrid) + "\n" + RuledWithBlanks(more), TPuzzleRead::TwoPuzzles},
      // An answer that does not agree with the givens is another puzzle.
      {kPuzzle67387906 + " " + kHardAnswer, TPuzzleRead::TwoPuzzles},
  };
  for (const auto& c : cases) {
    uint8_t puzzle[81];
    std::fill(puzzle, puzzle + 81, uint8_t{42});
    EXPECT_EQ(ReadPuzzleText(c.Text, puzzle), c.Read) << c.Text;
    EXPECT_FALSE(ParsePuzzleText(c.Text, puzzle)) << c.Text;
    EXPECT_EQ(puzzle[0], 42) << c.Text;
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
