// A game as one value: what kind of game it is, and everything of it from its start to now. The
// way back to a replaced game, the continue slot, the saved game, the best times and the statistics
// all read it from here, so a field added to it travels with the game everywhere.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "Board.h"
#include "GameClock.h"
#include "GameMode.h"
#include "GameResult.h"
#include "History.h"
#include "NoteGrid.h"
#include "StepSolver.h"

// How the game on the board came to be.
enum class TGameSource : uint8_t {
  None,      // no game yet
  Level,     // a difficulty button, the new game or a puzzle by number
  Today,     // today's puzzle: a level deal with the date's number
  Rated,     // a rated family's own sequence
  Practice,  // a practice technique's own sequence
  Entered,   // pasted or typed in
  Loaded,    // the saved game, which keeps a number but no level
};

struct TGameKind {
  TGameSource Source = TGameSource::None;
  // The number that deals it again: the level deal's (a loaded game's, from its file), or the rated
  // or practice sequence's own; 0 for an entered puzzle. Before the first game, the settings' number.
  int32_t Number = 0;
  // The rated family (a TRating) or the practiced technique (a TTechnique).
  int32_t Target = 0;
  // The hardest family of techniques an entered puzzle (or a loaded one without a number) needs.
  std::optional<TRating> Rating;

  bool DealtHere() const {
    return Source == TGameSource::Level || Source == TGameSource::Today || Source == TGameSource::Rated ||
           Source == TGameSource::Practice;
  }
  bool FromRatedSequence() const { return Source == TGameSource::Rated || Source == TGameSource::Practice; }
  // A game with no number of the level deal: its number is 0.
  bool Entered() const {
    return Source == TGameSource::Entered || (Source == TGameSource::Loaded && Number == 0);
  }
  // Whether a completion may go in a best-times table: a practice puzzle keeps none, and a loaded
  // game has no level.
  bool KeepsBestTimes() const {
    return Source == TGameSource::Level || Source == TGameSource::Today || Source == TGameSource::Rated;
  }
  // The saved game knows only the level deal's numbers: anything else saves as an entered puzzle.
  int32_t SavedNumber() const { return FromRatedSequence() ? 0 : Number; }

  friend bool operator==(const TGameKind&, const TGameKind&) = default;
};

// Everything of one game but its boards (which the engine holds while the game is on the board)
// and its life (which the mode holds).
struct TRoundState {
  TGameKind Kind;
  // The level whose band the new-game command deals at, and the difficulty button shown pressed.
  int32_t Difficulty = 0, LevelButton = 0;
  TGameClock Clock;
  // False after a load whose givens do not lead to one answer: check and hint then cannot judge.
  bool AnswerKnown = true;
  // The square of the last check or hint; MarkCol = -1 switches the mark off.
  int32_t MarkCol = -1, MarkRow = -1;
  // The player's pencil marks, beside the play board.
  TNoteGrid Notes;
  // One step per player action on the squares and their notes.
  THistory History;
  // The history's depth just after the last restart: undoing below it makes the game unrecordable.
  size_t RestartDepth = 0;
  // Hints that filled a square since the clock last started from 0.
  int32_t HintsUsed = 0;
  // Whether completing this game records a best time: one that keeps them, played from its start,
  // not ended by the on-screen solve, and not taken back past its last restart.
  bool Recordable = false;
  // The last completion, shown until the next game or restart.
  std::optional<TFinish> LastFinish;

  friend bool operator==(const TRoundState&, const TRoundState&) = default;
};

// The rated and practice runs: per family or technique ("rated:wing", "practice:x-wing"), the
// number its next deal takes. A run's first number is drawn at random, the next ones count up, so
// each choice deals a new puzzle.
using TRatedRuns = std::map<std::string, int32_t>;

struct TRound {
  TBoard Solution, Puzzle, Play;
  int32_t MinHoles = 0, MaxHoles = 0;
  TLife Life = TLife::None;
  TRoundState State;

  friend bool operator==(const TRound&, const TRound&) = default;
};
