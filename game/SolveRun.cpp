#include "SolveRun.h"

#include "NoteRules.h"

namespace {

// The notes rule for every square that holds a digit now but was empty in before.
void NoteNewDigits(const TBoard& before, const TBoard& now, TNoteGrid& notes) {
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row)
      if (before.At(col, row).Value == 0 && now.At(col, row).Value != 0)
        NoteDigitWritten(notes, col, row, now.At(col, row).Value);
}

}  // namespace

bool TSolveRun::Step(TPuzzleEngine& engine, TNoteGrid& notes) {
  int32_t col = 0, row = 0, digit = 0;
  if (IsSolved(engine.FPlay) || !engine.FindSingle(col, row, digit)) return false;
  engine.FPlay.At(col, row).Value = digit;
  NoteNewDigits(FLastStep, engine.FPlay, notes);
  FLastStep = engine.FPlay;
  return true;
}

void TSolveRun::Finish(const TBoard& play, TNoteGrid& notes) const {
  NoteNewDigits(FLastStep, play, notes);
}
