#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ExactSolver.h"
#include "Houses.h"
#include "TestBoards.h"

namespace {

struct TSquares {
  uint8_t F[81];
};

TSquares FromText(const std::string& text) {
  TSquares s{};
  for (int q = 0; q < 81; ++q)
    s.F[q] = text[q] >= '1' && text[q] <= '9' ? static_cast<uint8_t>(text[q] - '0') : 0;
  return s;
}

std::string ToText(const uint8_t squares[81]) {
  std::string s;
  for (int q = 0; q < 81; ++q) s += static_cast<char>('0' + squares[q]);
  return s;
}

// Every house holds each digit once and the givens stand where they were.
bool IsAnswerOf(const uint8_t answer[81], const uint8_t puzzle[81]) {
  for (int q = 0; q < 81; ++q)
    if (answer[q] < 1 || answer[q] > 9 || (puzzle[q] && puzzle[q] != answer[q])) return false;
  for (const auto& house : kHouses.FHouseSquares) {
    unsigned seen = 0;
    for (const uint8_t q : house) seen |= 1u << answer[q];
    if (seen != 0x3FEu) return false;
  }
  return true;
}

TEST(ExactSolver, CountsAnswersUpToTwo) {
  std::string rectangle = kGrid67387906;  // 7 and 8 swap in rows 1 and 3, columns 3 and 7: two answers
  for (const int q : {2, 6, 20, 24}) rectangle[q] = '.';
  std::string clashInRow = std::string(81, '.'), clashInColumn = clashInRow, clashInBox = clashInRow;
  clashInRow[0] = clashInRow[8] = '5';
  clashInColumn[4] = clashInColumn[76] = '5';
  clashInBox[0] = clashInBox[20] = '5';
  // Row 1 leaves only 9 for its first square, and column 1 already has a 9: no clash, no answer.
  std::string stuck = ".12345678" + std::string(72, '.');
  stuck[9 * 8] = '9';
  std::string full = kGrid67387906;
  full[80] = '.';
  struct {
    const char* name;
    std::string puzzle;
    int count;
    std::string answer;  // checked when not empty
  } cases[] = {
      {"a dealt puzzle", kPuzzle67387906, 1, kGrid67387906},
      {"a minimal puzzle of 17 givens",
       ".......1.4.........2...........5.4.7..8...3....1.9....3..4..2...5.1........8.6...", 1,
       "693784512487512936125963874932651487568247391741398625319475268856129743274836159"},
      {"a hard puzzle", "....24....65...3.8..2....4...4..6.5..96.1...2.5134.96...............15...8.5.....",
       1, "938624715465179328712853649374296851896715432251348967547932186629481573183567294"},
      {"another hard puzzle",
       "29.3...7..63..5...57..429......7.4.5........1...46..9...2.5..394....9.........2..", 1,
       "294316578863795142571842963386971425947523681125468397712654839458239716639187254"},
      {"one square left", full, 1, kGrid67387906},
      {"nothing left", kGrid67387906, 1, kGrid67387906},
      {"an empty board", std::string(81, '.'), 2, ""},
      {"a rectangle of two digits", rectangle, 2, ""},
      {"two 5s in a row", clashInRow, 0, ""},
      {"two 5s in a column", clashInColumn, 0, ""},
      {"two 5s in a box", clashInBox, 0, ""},
      {"a square nothing fits", stuck, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TSquares puzzle = FromText(c.puzzle);
    uint8_t answer[81] = {};
    ASSERT_EQ(CountAnswers(puzzle.F, answer), c.count);
    if (c.count > 0) EXPECT_TRUE(IsAnswerOf(answer, puzzle.F));
    if (!c.answer.empty()) EXPECT_EQ(ToText(answer), c.answer);
    if (c.count == 0) EXPECT_EQ(ToText(answer), std::string(81, '0'));  // left alone
    EXPECT_EQ(CountAnswers(puzzle.F, nullptr), c.count);
  }
}

TEST(ExactSolver, EveryGivenOfAMinimalPuzzleIsNeeded) {
  const TSquares puzzle =
      FromText(".......1.4.........2...........5.4.7..8...3....1.9....3..4..2...5.1........8.6...");
  for (int q = 0; q < 81; ++q) {
    if (!puzzle.F[q]) continue;
    TSquares fewer = puzzle;
    fewer.F[q] = 0;
    uint8_t answer[81];
    EXPECT_EQ(CountAnswers(fewer.F, answer), 2) << "without the given of square " << q;
    EXPECT_TRUE(IsAnswerOf(answer, fewer.F));
  }
}

TEST(ExactSolver, SolvesTheHardSetWithOneAnswerEach) {
  std::ifstream in(OLVANE_HARD_PUZZLES);
  ASSERT_TRUE(in) << OLVANE_HARD_PUZZLES;
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) {
    ++lines;
    const TSquares puzzle = FromText(line);
    uint8_t answer[81];
    ASSERT_EQ(CountAnswers(puzzle.F, answer), 1) << line;
    ASSERT_TRUE(IsAnswerOf(answer, puzzle.F)) << line;
  }
  EXPECT_EQ(lines, 1000);
}

TEST(ExactSolver, BoardsAreReadColumnByRow) {
  TBoard answer{};
  answer.At(1, 1).Given = true;
  ASSERT_EQ(CountAnswers(BoardFromRows(kPuzzle67387906, TGivens::None), &answer), 1);
  EXPECT_EQ(answer, BoardFromRows(kGrid67387906, TGivens::None));  // Given cleared too
}

}  // namespace
