// The explain-a-step ladder: the first press marks where the next step lies, the second names it
// and draws it, the third makes it. What it worked out belongs to the position it was worked out on:
// any change of the board, the notes or the history starts it again, and what the help line said
// of it goes with that position too.
#pragma once

#include <cstddef>
#include <optional>

#include "Board.h"
#include "ExplainStep.h"
#include "GameResult.h"
#include "NoteGrid.h"
#include "SquareSet.h"

class TExplainLadder {
 public:
  enum class TRung { Marked, Named, Make };
  // One press on the position as it stands: the rung it reaches, or false when no step is found.
  // A position the ladder was not worked out on starts it again from the first rung.
  bool Climb(const TBoard& play, const TNoteGrid& notes, const TBoard& answer, size_t done, TRung& rung);
  const TExplainedStep& Step() const { return FRun->Step; }
  // The step at the top rung, to make; the ladder starts again after it.
  TExplainedStep TakeStep();

  // What the ladder shows on this position: the marked squares, and after the second press the
  // drawn step. Nothing once the position changed.
  TSquareSet Marks(const TBoard& play, const TNoteGrid& notes, size_t done) const;
  TStepDrawing Drawing(const TBoard& play, const TNoteGrid& notes, size_t done) const;

  // The help line shows what the ladder said.
  bool Said() const { return FSaid; }
  void SetSaid(bool said) { FSaid = said; }
  // The board changed: what the help line said of it goes, unless the result says something new.
  void ForgetSaid(TGameResult& result);
  // A new game, a game that comes back: the ladder and what it said go.
  void Reset();

 private:
  struct TRun {
    TRung Rung = TRung::Marked;
    TBoard Play;
    TNoteGrid Notes;
    size_t Done = 0;  // the history's depth then
    TExplainedStep Step;
  };
  bool Fits(const TBoard& play, const TNoteGrid& notes, size_t done) const;

  std::optional<TRun> FRun;
  bool FSaid = false;
};
