// Undo and redo: one group of square changes per player action, so a hint, a whole on-screen
// solve or a restart goes back in one step. Only the squares and their notes are history; the
// cursor, the marks, the clock and the options are not.
#pragma once

#include <cstddef>
#include <vector>

#include "Board.h"
#include "NoteGrid.h"

struct TSquareChange {
  int Col = 0, Row = 0;
  TCell Before, After;
  TNoteMask NotesBefore = 0, NotesAfter = 0;

  friend bool operator==(const TSquareChange&, const TSquareChange&) = default;
};

// The squares one action changed, column by column.
using TMove = std::vector<TSquareChange>;

// The board and notes as they stood before an action; Finish compares them with the state after
// it. Comparing whole grids keeps every command honest without each one listing what it touched.
class TMoveStart {
 public:
  TMoveStart(const TBoard& play, const TNoteGrid& notes) : FPlay(play), FNotes(notes) {}
  // The squares whose value, given flag or notes differ; empty when the action changed nothing.
  TMove Finish(const TBoard& play, const TNoteGrid& notes) const;

 private:
  TBoard FPlay;
  TNoteGrid FNotes;
};

void ApplyBefore(const TMove& move, TBoard& play, TNoteGrid& notes);
void ApplyAfter(const TMove& move, TBoard& play, TNoteGrid& notes);

class THistory {
 public:
  // A new action cuts the redo tail. An empty move is no action and leaves the history alone,
  // so a repeated key or a choice of the digit already there takes no undo step.
  void Record(TMove move);
  // Each puts the board and notes back as the step left them and returns the step, whose
  // squares the window redraws; nullptr (nothing changed) when there is no step.
  const TMove* Undo(TBoard& play, TNoteGrid& notes);
  const TMove* Redo(TBoard& play, TNoteGrid& notes);
  bool CanUndo() const { return FDone > 0; }
  bool CanRedo() const { return FDone < FMoves.size(); }
  // How many steps are done (and could be undone).
  size_t Done() const { return FDone; }
  void Clear();

 private:
  std::vector<TMove> FMoves;
  size_t FDone = 0;  // FMoves[0, FDone) are done; the rest can be redone
};
