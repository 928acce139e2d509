// Undo and redo: one group of square changes per player action, so a hint, a whole on-screen
// solve or a restart goes back in one step. The squares and their notes are history, and so is
// what the action did to the game around them (its end, its clock, what it told the player); the
// cursor, the clock count and the options are not.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Board.h"
#include "GameResult.h"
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

// Whether the game runs, as an action found it and as it left it.
struct TGameState {
  bool InProgress = false;
  bool ClockRuns = false;
  std::optional<TFinish> Finish;

  friend bool operator==(const TGameState&, const TGameState&) = default;
};

enum class TStepKind { Entry, Hint, Solve, Restart };

// What an action did beside its squares, so undo and redo can put it back.
struct TStepMeta {
  TStepKind Kind = TStepKind::Entry;
  TGameState Before, After;
  // The help line the action showed (empty for none), and the square a hint marked.
  TText Help;
  int32_t MarkCol = -1, MarkRow = -1;

  friend bool operator==(const TStepMeta&, const TStepMeta&) = default;
};

struct THistoryStep {
  TMove Squares;
  TStepMeta Meta;

  friend bool operator==(const THistoryStep&, const THistoryStep&) = default;
};

class THistory {
 public:
  THistory() = default;
  // A history read back from a file; done is cut to the steps there are.
  THistory(std::vector<THistoryStep> steps, size_t done)
      : FSteps(std::move(steps)), FDone(std::min(done, FSteps.size())) {}
  const std::vector<THistoryStep>& Steps() const { return FSteps; }
  // A new action cuts the redo tail. An action that changed neither a square nor the game's state
  // is no action and leaves the history alone, so a repeated key or a choice of the digit already
  // there takes no undo step. Returns whether it took a step.
  bool Record(TMove move, TStepMeta meta = {});
  // Undo puts the board and notes back as the step found them, Redo as it left them. Each returns
  // the step, whose Meta tells the game what else to put back (its end, clock, help line, hint
  // mark); nullptr (nothing changed) when there is no step.
  const THistoryStep* Undo(TBoard& play, TNoteGrid& notes);
  const THistoryStep* Redo(TBoard& play, TNoteGrid& notes);
  bool CanUndo() const { return FDone > 0; }
  bool CanRedo() const { return FDone < FSteps.size(); }
  // How many steps are done (and could be undone).
  size_t Done() const { return FDone; }
  void Clear();
  // Forgets the steps that could be redone, as a new action would.
  void CutRedo() { FSteps.resize(FDone); }

 private:
  std::vector<THistoryStep> FSteps;
  size_t FDone = 0;  // FSteps[0, FDone) are done; the rest can be redone

  friend bool operator==(const THistory&, const THistory&) = default;
};
