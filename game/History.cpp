#include "History.h"

#include <utility>

TMove TMoveStart::Finish(const TBoard& play, const TNoteGrid& notes) const {
  TMove move;
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row) {
      const TCell& before = FPlay.At(col, row);
      const TCell& after = play.At(col, row);
      const TNoteMask notesBefore = FNotes.Mask(col, row), notesAfter = notes.Mask(col, row);
      if (before != after || notesBefore != notesAfter)
        move.push_back({col, row, before, after, notesBefore, notesAfter});
    }
  return move;
}

void ApplyBefore(const TMove& move, TBoard& play, TNoteGrid& notes) {
  for (const TSquareChange& change : move) {
    play.At(change.Col, change.Row) = change.Before;
    notes.SetMask(change.Col, change.Row, change.NotesBefore);
  }
}

void ApplyAfter(const TMove& move, TBoard& play, TNoteGrid& notes) {
  for (const TSquareChange& change : move) {
    play.At(change.Col, change.Row) = change.After;
    notes.SetMask(change.Col, change.Row, change.NotesAfter);
  }
}

bool THistory::Record(TMove move, TStepMeta meta) {
  if (move.empty() && meta.Before == meta.After) return false;
  FSteps.resize(FDone);
  FSteps.push_back({std::move(move), std::move(meta)});
  FDone = FSteps.size();
  return true;
}

const THistoryStep* THistory::Undo(TBoard& play, TNoteGrid& notes) {
  if (!CanUndo()) return nullptr;
  const THistoryStep& step = FSteps[--FDone];
  ApplyBefore(step.Squares, play, notes);
  return &step;
}

const THistoryStep* THistory::Redo(TBoard& play, TNoteGrid& notes) {
  if (!CanRedo()) return nullptr;
  const THistoryStep& step = FSteps[FDone++];
  ApplyAfter(step.Squares, play, notes);
  return &step;
}

void THistory::Clear() {
  FSteps.clear();
  FDone = 0;
}
