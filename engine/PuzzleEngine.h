// One game's engine state: the random sequence behind puzzle numbers, the three boards and
// the difficulty band, with the generator, the singles solver, the searches and the deal.
// Puzzle numbers must name the same puzzles forever, so every draw and loop order here is
// effectively part of the file formats.
#pragma once

#include <cstdint>
#include <functional>

#include "Board.h"

struct TBand {
  int32_t Min;
  int32_t Max;
  friend bool operator==(const TBand&, const TBand&) = default;
};

// The band that replaces one the carver cannot be trusted to reach (level 2 of the settings table).
inline constexpr TBand FallbackBand{35, 48};

// The six bands the two difficulty tables produce; each is known to be reached by the deal.
bool IsDealableBand(int32_t minHoles, int32_t maxHoles);

class TPuzzleEngine {
 public:
  uint32_t SeedState = 0;

  TBoard FSolution{};
  TBoard FPuzzle{};
  TBoard FPlay{};

  int32_t FHoleCount = 0;
  int32_t FMinHoles = 0;
  int32_t FMaxHoles = 0;

  // Called after each square that an animated SolveBySingles fills; the window repaints and
  // waits there. The engine itself never sleeps.
  std::function<void()> FOnSolveStep;

  // Advances SeedState one step and returns 0..n-1 (n >= 1).
  int32_t RandomBelow(int32_t n);

  void ClearSolution();
  void GenerateSolution();

  bool FindSingle(int32_t& col, int32_t& row, int32_t& digit) const;
  bool SolveBySingles(bool animate);
  bool FindWrongEntry(const TBoard& board, int32_t& col, int32_t& row, int32_t& digit) const;

  void CarvePuzzle();
  // Deals from the current SeedState and band. A band that no table produces is replaced by
  // FallbackBand first (FMinHoles/FMaxHoles are updated), so the deal always returns.
  void DealPuzzle();

  // Numbered puzzles in a row, the one sequence the game, the puzzle book and olvane-deal share: a
  // number is dealt from itself as the seed, and the number after it is the first draw from where that
  // deal left the sequence.
  void DealNumber(int32_t number);
  int32_t NextPuzzleNumber();
};
