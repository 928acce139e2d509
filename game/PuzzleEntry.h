// A puzzle being entered: the givens typed so far, the squares a clash or the last judgement
// marked, and whether the help line tells a fault of them. The game beneath waits unchanged.
#pragma once

#include <optional>

#include "Board.h"
#include "GameText.h"
#include "SquareSet.h"

class TPuzzleEntry {
 public:
  const TBoard& Givens() const { return FGivens; }
  const TSquareSet& Marks() const { return FMarks; }

  // Entry begins with these givens (an empty board, or a puzzle from elsewhere to mend).
  void Begin(const TBoard& givens);
  void End() { Begin(TBoard{}); }
  // A given typed, or erased with 0. Givens that clash are marked at once; what the help line says
  // now, if it must change.
  std::optional<TText> Type(int32_t col, int32_t row, int32_t digit);
  // The givens were judged as no puzzle with one answer: they stand, marked where the judgement says.
  void ShowJudgement(const TBoard& givens, const TSquareSet& marks);

 private:
  TBoard FGivens;
  TSquareSet FMarks;
  bool FFaultTold = false;
};
