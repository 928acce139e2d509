// Any saved-game file loads as a game or fails without harm. A loaded game holds only squares
// 0..9, writes back to a file that loads as the same game, and its givens either give a
// complete answer that keeps them, or are reported as having none or several, or as undecided
// once the search has used its budget.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "GivensSolver.h"
#include "SavedGame.h"

namespace {

bool IsAnswerFor(const TBoard& answer, const TBoard& puzzle) {
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row) {
      const int v = answer.At(col, row).Value;
      if (v < 1 || v > 9 || answer.At(col, row).Given) return false;
      if (puzzle.At(col, row).Value != 0 && puzzle.At(col, row).Value != v) return false;
    }
  for (int unit = 0; unit < 27; ++unit) {
    unsigned seen = 0;
    for (int k = 0; k < 9; ++k) {
      const int col = unit < 9 ? unit : unit < 18 ? k : (unit - 18) % 3 * 3 + k % 3;
      const int row = unit < 9 ? k : unit < 18 ? unit - 9 : (unit - 18) / 3 * 3 + k / 3;
      seen |= 1u << answer.At(col + 1, row + 1).Value;
    }
    if (seen != 0x3FEu) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TMemorySource source(std::string_view(reinterpret_cast<const char*>(data), size));
  TSavedGame game;
  if (!ParseSavedGame(source, game)) return 0;
  for (const auto& column : game.Play.Cells)
    for (const TCell& cell : column)
      if (cell.Value < 0 || cell.Value > 9) std::abort();

  const std::string written = FormatSavedGame(game);
  TMemorySource again(written);
  TSavedGame reloaded;
  if (!ParseSavedGame(again, reloaded) || !(reloaded == game)) std::abort();

  TBoard puzzle, solution;
  if (RebuildFromGivens(game.Play, puzzle, solution) == TAnswerStatus::Unique &&
      !IsAnswerFor(solution, puzzle))
    std::abort();
  return 0;
}
