/*
 * Keeps one worked-out step together with the board, notes and history depth it was found on.
 * Every query first checks Fits, so any other position gets nothing, and the next Climb starts
 * again. Climb goes from Marked to Named to Make, and TakeStep hands the step out and clears the
 * run.
 */
#include "ExplainLadder.h"

#include <utility>

bool TExplainLadder::Fits(const TBoard& play, const TNoteGrid& notes, size_t done) const {
  return FRun && FRun->Play == play && FRun->Notes == notes && FRun->Done == done;
}

bool TExplainLadder::Climb(const TBoard& play, const TNoteGrid& notes, const TBoard& answer, size_t done,
                           TRung& rung) {
  if (Fits(play, notes, done)) {
    // On a repeat press on the same position, Marked goes to Named, and Named or Make go to Make,
    // so presses past the top stay there.
    FRun->Rung = FRun->Rung == TRung::Marked ? TRung::Named : TRung::Make;
    rung = FRun->Rung;
    return true;
  }
  FRun.reset();
  TExplainedStep step;
  if (!FindExplainedStep(play, notes, answer, step)) return false;
  FRun = TRun{TRung::Marked, play, notes, done, std::move(step)};
  rung = TRung::Marked;
  return true;
}

TExplainedStep TExplainLadder::TakeStep() {
  TExplainedStep step = std::move(FRun->Step);
  FRun.reset();
  return step;
}

TSquareSet TExplainLadder::Marks(const TBoard& play, const TNoteGrid& notes, size_t done) const {
  TSquareSet marks;
  if (!Fits(play, notes, done)) return marks;
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row)
      if (FRun->Step.Marks[size_t((col - 1) * 9 + row - 1)]) marks.Include(col, row);
  return marks;
}

TStepDrawing TExplainLadder::Drawing(const TBoard& play, const TNoteGrid& notes, size_t done) const {
  if (!Fits(play, notes, done) || FRun->Rung != TRung::Named) return {};
  return FRun->Step.Drawing;
}

void TExplainLadder::ForgetSaid(TGameResult& result) {
  if (!FSaid) return;
  FSaid = false;
  if (!result.Help) result.HideHelp = true;
}

void TExplainLadder::Reset() {
  FRun.reset();
  FSaid = false;
}
