// One game for the window's whole life: the engine with its random sequence, the puzzle number,
// level and band, the clock count, the mark, the options and the two files. Every command of
// play is a method that changes this state and returns what the player must be shown; the
// window only draws and turns events into these calls.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Board.h"
#include "CloseAnswer.h"
#include "FilePlaces.h"
#include "GameResult.h"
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

  // Deals: a difficulty button (level 1..4, the button table's band), the new-game command at
  // the current band, and a puzzle asked for by the typed text (1 when it does not convert).
  TGameResult DealLevel(int32_t level);
  TGameResult NewGame();
  TGameResult FindPuzzle(const std::string& typed);

  TGameResult Restart();
  TGameResult Check();
  TGameResult Hint();
  // The on-screen solution; step runs after each square it fills.
  TGameResult Solve(const std::function<void()>& step);

  // One second of the clock. The count stops at the largest value rather than wrap.
  TGameResult Tick();
  TGameResult ToggleShowTimer();
  // Around the puzzle sheet: the clock stops, then runs exactly when the time is shown.
  TGameResult StopClockForSheet();
  TGameResult ResumeClockAfterSheet();

  // Whether the player may write into [col, row]: on the board and not a given.
  bool CanEnter(int32_t col, int32_t row) const;
  // A digit 1..9, or 0 to erase. A given square, or any other digit, changes nothing.
  TGameResult Enter(int32_t col, int32_t row, int32_t digit);
  void ClearMark() { FMarkCol = -1; }
  // Counts the board for the panes; a solved board ends the game, a full wrong one says so.
  TGameResult UpdateProgress();

  TGameResult SaveGame();
  // The board, number and time from the saved game. Everything else stays as it was; a missing
  // file sets Information, a damaged one changes nothing.
  TGameResult LoadGame();

  // Ask: put kCloseQuestion to the player and hand the answer to AnswerClose.
  TCloseDecision CloseQuery() const;
  // Yes saves first, and a save that fails keeps the window open.
  TGameResult AnswerClose(TCloseAnswer answer);

  void LoadSettings();
  TGameResult SaveSettings();

 private:
  void NewPuzzleNumber();
  TGameResult StartNewGame();
};
