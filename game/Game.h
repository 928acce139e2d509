// One game for the window's whole life: the engine with its random sequence, the puzzle number,
// level and band, the clock count, the mark, the options and the two files. Every command of
// play is a method that changes this state and returns what the player must be shown; the
// window only draws and turns events into these calls.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "BestTimes.h"
#include "Board.h"
#include "CloseAnswer.h"
#include "Cursor.h"
#include "FilePlaces.h"
#include "GameResult.h"
#include "History.h"
#include "NoteGrid.h"
#include "PlayerOptions.h"
#include "PuzzleEngine.h"

// " mm:ss" with at least two digits each, or " * * * " while the time is hidden.
std::string ClockText(int32_t elapsed, bool showTime);
// player * 100 / open, rounded to the nearest integer with halves to even, on the exact quotient.
int32_t ProgressPercent(int32_t player, int32_t open);

enum class TCloseDecision { Close, Ask };
inline constexpr const char* kCloseQuestion =
    "You have a game in progress. \r\n\r\nWould you like to save it?";

class TGame {
 public:
  explicit TGame(TFilePlaces places);
  TGame(const TGame&) = delete;
  TGame& operator=(const TGame&) = delete;

  // The one engine of the process: random sequence, boards and band.
  TPuzzleEngine FEngine;
  TBoard& FSolution = FEngine.FSolution;
  TBoard& FPuzzle = FEngine.FPuzzle;
  TBoard& FPlay = FEngine.FPlay;
  int32_t& FMinHoles = FEngine.FMinHoles;
  int32_t& FMaxHoles = FEngine.FMaxHoles;

  int32_t FPuzzleNumber = 0;
  int32_t FDifficulty = 0;
  bool FGameInProgress = false;
  int32_t FElapsed = 0;
  // Whether the window's clock timer should be running; its ticks come through Tick.
  bool FClockRuns = false;
  // False after a load whose givens do not lead to one answer: check and hint then cannot judge.
  bool FAnswerKnown = true;
  // The square of the last check or hint; FMarkCol = -1 switches the mark off.
  int32_t FMarkCol = -1, FMarkRow = -1;

  // The options of the settings file.
  bool FHiliteRowAndColumn = false;
  bool FHiliteCell = false;
  bool FHiliteErrors = false;
  bool FUserFont = false;
  bool FShowTimer = false;

  // Where the settings, the saved game and the sheet go.
  const TFilePlaces FPlaces;

  // The player's pencil marks, beside FPlay; saved in a file of their own beside the saved game.
  TNoteGrid FNotes;
  // One step per player action on the squares and their notes. A deal, a find or a load clears it.
  THistory FHistory;
  // Where the keys write; not part of the history.
  TCursor FCursor;
  // The clock is held and no entry is taken until the player goes on.
  bool FPaused = false;
  // The best times as last read or recorded, and the date a record is made on.
  TBestTimes FBestTimes;
  std::function<TDate()> FToday;
  // Hints that filled a square since the clock last started from 0.
  int32_t FHintsUsed = 0;
  // Whether completing this game records a best time: a game dealt here and played from its start,
  // not a loaded one (the saved game has no level) nor one the on-screen solve ended, and not one
  // taken back past its last restart (the clock would count only part of the play).
  bool FRecordable = false;
  // The last completion, shown until the next game or restart.
  std::optional<TFinish> FLastFinish;
  // Options of the newer features, and what the settings file held at start.
  TPlayerOptions FPlayerOptions, FPlayerOptionsAsLoaded;

  // The notes file beside the saved game, the best-times file beside the settings.
  std::string NotesPath() const;
  std::string BestTimesPath() const;

  // Deals: a difficulty button (level 1..4, the button table's band), the new-game command at
  // the current band, and a puzzle asked for by the typed text (1 when it does not convert).
  TGameResult DealLevel(int32_t level);
  TGameResult NewGame();
  TGameResult FindPuzzle(const std::string& typed);
  // The number the next deal (a difficulty button or the new-game command) will take, read from a
  // copy of the sequence: the game's own draws stay exactly as they would have been.
  int32_t PeekNextPuzzleNumber() const;

  TGameResult Restart();
  TGameResult Check();
  TGameResult Hint();
  // The on-screen solution, played one square at a time: BeginSolve holds the clock, each
  // SolveStep fills the next single (false when none is left or the board is solved), EndSolve
  // ends the game as one undo step. While it plays nothing else may write into the board.
  TGameResult BeginSolve();
  bool SolveStep();
  TGameResult EndSolve();
  bool Solving() const { return FSolve.has_value(); }
  // The whole solve at once; step runs after each square it fills.
  TGameResult Solve(const std::function<void()>& step);

  // One second of the clock. The count stops at the largest value rather than wrap.
  TGameResult Tick();
  TGameResult ToggleShowTimer();
  // Around the puzzle sheet: the clock stops, then runs exactly when the time is shown.
  TGameResult StopClockForSheet();
  TGameResult ResumeClockAfterSheet();

  // Whether the player may write into [col, row]: on the board, not a given, and not paused.
  bool CanEnter(int32_t col, int32_t row) const;
  // A digit 1..9, or 0 to erase. A given square, or any other digit, changes nothing. A digit
  // clears the square's notes and its own notes in the square's row, column and box. One undo step.
  TGameResult Enter(int32_t col, int32_t row, int32_t digit);
  // A note in an empty square the player may fill; ClearNotes empties the square's notes.
  TGameResult ToggleNote(int32_t col, int32_t row, int32_t digit);
  TGameResult ClearNotes(int32_t col, int32_t row);

  TGameResult Undo();
  TGameResult Redo();
  bool CanUndo() const { return !FPaused && !Solving() && FHistory.CanUndo(); }
  bool CanRedo() const { return !FPaused && !Solving() && FHistory.CanRedo(); }

  // The keyboard: the cursor's keys, and digits (0 erases) or notes where it stands. The first
  // cursor key only shows it, on [hoverCol, hoverRow] when that is on the board.
  bool MoveCursor(TCursorKey key, int32_t hoverCol, int32_t hoverRow);
  TGameResult EnterAtCursor(int32_t digit);
  TGameResult ToggleNoteAtCursor(int32_t digit);

  // Pause holds a game in progress: the clock stops and no entry is taken. Resume goes on.
  bool CanPause() const { return FGameInProgress && !FPaused && !Solving(); }
  TGameResult Pause();
  TGameResult Resume();
  TGameResult TogglePause();
  void ClearMark() { FMarkCol = -1; }
  // Counts the board for the panes; a solved board ends the game, a full wrong one says so.
  TGameResult UpdateProgress();

  TGameResult SaveGame();
  // The board, number and time from the saved game. Everything else stays as it was; a missing
  // file sets Information, a damaged one changes nothing.
  TGameResult LoadGame();

  // Ask: put kCloseQuestion to the player and hand the answer to AnswerClose.
  TCloseDecision CloseQuery() const;
  // Yes saves first, and a save that fails keeps the window open; notes that could not be
  // written beside a saved game are told but do not.
  TGameResult AnswerClose(TCloseAnswer answer);

  void LoadSettings();
  TGameResult SaveSettings();

 private:
  void NewPuzzleNumber();
  TGameResult StartNewGame();
  // What a new game, restart or load forgets of the last one's features.
  void ForgetPlay();
  // Takes the move since start into the history, with the game's state before it and now.
  void Record(const TMoveStart& start, TStepMeta meta = {});
  TGameState State() const { return {FGameInProgress, FClockRuns, FLastFinish}; }
  // Puts back the game's state an undo or redo reaches; the result runs or stops the clock.
  TGameResult RestoreState(const TGameState& state);
  // The notes rule for every square that holds a digit now but was empty in before.
  void NoteNewDigits(const TBoard& before);
  // Recounts after a change of the squares; a completion records its time.
  TGameResult Recount();
  // The history's depth just after the last restart: undoing below it makes the game unrecordable.
  size_t FRestartDepth = 0;
  // The game on the board was dealt here (not loaded), so it has a level.
  bool FDealtHere = false;
  // The on-screen solve while it plays: the board before it, the game's state, and the board
  // after the last square it filled (the notes rule runs on what changed since).
  struct TSolveRun {
    TMoveStart Start;
    TGameState Before;
    TBoard LastStep;
  };
  std::optional<TSolveRun> FSolve;
};
