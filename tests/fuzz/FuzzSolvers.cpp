// Any line gives a puzzle or none without harm, and both solvers agree with what is known: every
// answer the exact solver returns is a full grid holding the givens, and every step of the
// step-by-step solver agrees with the one answer. Inputs starting with '#' pick givens out of a
// known grid, so most of them are puzzles that have an answer.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ExactSolver.h"
#include "Houses.h"
#include "SolveCommand.h"
#include "StepSolver.h"
#include "TestBoards.h"

namespace {

const std::string kGrids[2] = {
    kGrid67387906, "693784512487512936125963874932651487568247391741398625319475268856129743274836159"};

void Check(const uint8_t puzzle[81]) {
  uint8_t answer[81];
  const int count = CountAnswers(puzzle, answer);
  if (count < 0 || count > 2) std::abort();
  if (count > 0) {
    for (int q = 0; q < 81; ++q)
      if (answer[q] < 1 || answer[q] > 9 || (puzzle[q] && puzzle[q] != answer[q])) std::abort();
    for (const auto& house : kHouses.FHouseSquares) {
      unsigned seen = 0;
      for (const uint8_t q : house) seen |= 1u << answer[q];
      if (seen != 0x3FEu) std::abort();
    }
  }
  std::vector<TStep> steps;
  const TRating rating = RateByLogic(puzzle, &steps);
  if (count != 1) return;
  TLogicGrid grid = TLogicGrid::FromSquares(puzzle);
  for (const TStep& step : steps) {
    if (step.FPlaceSquare >= 0 && step.FPlaceDigit != answer[step.FPlaceSquare]) std::abort();
    for (int q = 0; q < 81; ++q)
      if (step.FRemoved[q] & (1u << (answer[q] - 1))) std::abort();
    ApplyStep(grid, step);
  }
  if (grid.Solved() != (rating != TRating::Search)) std::abort();  // search exactly when the steps stop short
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint8_t puzzle[81];
  if (size >= 13 && data[0] == '#') {
    const std::string& grid = kGrids[data[1] & 1];
    for (int q = 0; q < 81; ++q)
      puzzle[q] = (data[2 + q / 8] >> (q % 8)) & 1 ? static_cast<uint8_t>(grid[q] - '0') : 0;
    Check(puzzle);
    return 0;
  }
  const std::string text(reinterpret_cast<const char*>(data), size);
  // A pasted text goes through the same solvers once it reads as a puzzle.
  if (ParsePuzzleLine(text, puzzle) || ParsePuzzleText(text, puzzle)) Check(puzzle);
  return 0;
}
