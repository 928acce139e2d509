// The on-screen solve while it plays: the position and state before it, which undo puts back in one
// step, and the board after the last square it filled, so each square takes its notes away at once
// and every step shows a board the player could have made.
#pragma once

#include "Board.h"
#include "History.h"
#include "NoteGrid.h"
#include "PuzzleEngine.h"

class TSolveRun {
 public:
  TSolveRun(const TBoard& play, const TNoteGrid& notes, const TGameState& before)
      : FStart(play, notes), FBefore(before), FLastStep(play) {}
  // Fills the next single into the engine's board; false when none is left or the board is solved.
  bool Step(TPuzzleEngine& engine, TNoteGrid& notes);
  // The notes rule on what is left since the last step, at the end.
  void Finish(const TBoard& play, TNoteGrid& notes) const;
  const TMoveStart& Start() const { return FStart; }
  const TGameState& Before() const { return FBefore; }

 private:
  TMoveStart FStart;
  TGameState FBefore;
  TBoard FLastStep;
};
