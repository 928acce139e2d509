#include "Game.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "DifficultyTables.h"
#include "GivensSolver.h"
#include "ParseInteger.h"
#include "SavedGame.h"
#include "Settings.h"

namespace {

const char* const kCannotCheck =
    "The given squares of this game have no single answer, so it cannot be checked";
const char* const kCannotHint =
    "The given squares of this game have no single answer, so no hint can be given";
const char* const kNoSingle = "No empty square can be worked out for certain from this board";

std::string DoesNotBelong(int32_t digit) {
  return "The number " + std::to_string(digit) + " does not belong here";
}

std::string TwoDigits(int32_t n) {
  return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

}  // namespace

std::string ClockText(int32_t elapsed, bool showTime) {
  if (!showTime) return " * * * ";
  elapsed = std::max(elapsed, 0);  // a damaged saved game may hold a negative time
  return " " + TwoDigits(elapsed / 60) + ":" + TwoDigits(elapsed % 60);
}

int32_t ProgressPercent(int32_t player, int32_t open) {
  if (open <= 0) return 0;
  const int64_t numerator = static_cast<int64_t>(player) * 100;
  int64_t q = numerator / open;
  const int64_t twiceRest = (numerator % open) * 2;
  if (twiceRest > open || (twiceRest == open && q % 2 != 0)) ++q;
  return static_cast<int32_t>(q);
}

TGame::TGame(TFilePlaces places) : FPlaces(std::move(places)) {
  FEngine.SeedState = 1;
}

// ---------------------------------------------------------------------------------------------
// Deals

void TGame::NewPuzzleNumber() {
  // Nothing may draw from the sequence between this and the deal.
  const int32_t n = FEngine.RandomBelow(2147483646);
  FEngine.SeedState = static_cast<uint32_t>(n);
  FPuzzleNumber = n;
}

TGameResult TGame::StartNewGame() {
  FGameInProgress = true;
  FAnswerKnown = true;
  FMarkCol = -1;
  FEngine.DealPuzzle();
  TGameResult result = UpdateProgress();
  result.EnableCheckAndHint = true;
  result.EnableSolve = true;
  result.HideHelp = true;
  result.BoardChanged = true;
  FElapsed = 0;
  FClockRuns = true;
  result.Clock = TClockCommand::Start;
  return result;
}

TGameResult TGame::DealLevel(int32_t level) {
  NewPuzzleNumber();
  TBand band{};
  ButtonTableBand(level, band);  // the button table: levels 2 and 3 differ from the settings table
  FDifficulty = level;
  FMinHoles = band.Min;
  FMaxHoles = band.Max;
  return StartNewGame();
}

TGameResult TGame::NewGame() {
  NewPuzzleNumber();
  return StartNewGame();
}

TGameResult TGame::FindPuzzle(const std::string& typed) {
  int32_t n = 1;
  if (!ParseInteger(typed, n)) n = 1;
  if (n < 1) n = 1;
  FEngine.SeedState = static_cast<uint32_t>(n);
  FPuzzleNumber = n;
  return StartNewGame();
}

// ---------------------------------------------------------------------------------------------
// Commands of play

TGameResult TGame::Restart() {
  // Draws nothing and does not recount: the panes keep their texts until the next entry.
  CopyBoard(FPuzzle, FPlay);
  MarkGivens(FPlay);
  FMarkCol = -1;
  FElapsed = 0;
  FClockRuns = true;
  TGameResult result;
  result.HideHelp = true;
  result.BoardChanged = true;
  result.Clock = TClockCommand::Start;
  return result;
}

TGameResult TGame::Check() {
  TGameResult result;
  if (!FAnswerKnown) {
    result.Help = kCannotCheck;
    return result;
  }
  int32_t col = 0, row = 0, digit = 0;
  if (FEngine.FindWrongEntry(FPlay, col, row, digit)) {
    result.Help = "Ok so far...";
  } else {
    FMarkCol = col;
    FMarkRow = row;
    result.BoardChanged = true;
    result.Help = DoesNotBelong(digit);
  }
  return result;
}

TGameResult TGame::Hint() {
  TGameResult result;
  if (IsSolved(FPlay)) return result;
  if (!FAnswerKnown) {
    result.Help = kCannotHint;
    return result;
  }
  int32_t col = 0, row = 0, digit = 0;
  if (!FEngine.FindWrongEntry(FPlay, col, row, digit)) {
    // No square is filled while a wrong digit stands.
    FMarkCol = col;
    FMarkRow = row;
    result.BoardChanged = true;
    result.Help = DoesNotBelong(digit);
    return result;
  }
  if (!FEngine.FindSingle(col, row, digit)) {
    result.Help = kNoSingle;
    return result;
  }
  // No recount: a hint that fills the last square leaves the end of the game to the next entry.
  FMarkCol = col;
  FMarkRow = row;
  FPlay.At(col, row).Value = digit;
  result.Help = "The only possible number that can go here is " + std::to_string(digit);
  result.HintShown = true;
  result.BoardChanged = true;
  return result;
}

TGameResult TGame::Solve(const std::function<void()>& step) {
  FEngine.FOnSolveStep = step;
  FEngine.SolveBySingles(true);
  FEngine.FOnSolveStep = nullptr;
  // Ends the game even when a wrong digit stopped the solver short.
  FGameInProgress = false;
  FClockRuns = false;
  TGameResult result;
  result.Help = "Puzzle Complete";
  result.Clock = TClockCommand::Stop;
  return result;
}

// ---------------------------------------------------------------------------------------------
// Clock

TGameResult TGame::Tick() {
  // A loaded file may already hold the largest count.
  if (FElapsed < std::numeric_limits<int32_t>::max()) ++FElapsed;
  TGameResult result;
  result.ClockText = ClockText(FElapsed, FShowTimer);
  return result;
}

TGameResult TGame::ToggleShowTimer() {
  // The clock neither starts nor stops; shown again, the time appears at the next tick.
  FShowTimer = !FShowTimer;
  TGameResult result;
  if (!FShowTimer) result.ClockText = ClockText(FElapsed, false);
  return result;
}

TGameResult TGame::StopClockForSheet() {
  FClockRuns = false;
  TGameResult result;
  result.Clock = TClockCommand::Stop;
  return result;
}

TGameResult TGame::ResumeClockAfterSheet() {
  FClockRuns = FShowTimer;
  TGameResult result;
  result.Clock = FShowTimer ? TClockCommand::Start : TClockCommand::Stop;
  return result;
}

// ---------------------------------------------------------------------------------------------
// Entry and progress

bool TGame::CanEnter(int32_t col, int32_t row) const {
  return col >= 1 && col <= 9 && row >= 1 && row <= 9 && !FPlay.At(col, row).Given;
}

TGameResult TGame::Enter(int32_t col, int32_t row, int32_t digit) {
  if (!CanEnter(col, row) || digit < 0 || digit > 9) return {};
  TCell& cell = FPlay.At(col, row);
  cell.Value = digit;
  cell.Given = false;
  TGameResult result = UpdateProgress();
  result.BoardChanged = true;
  return result;
}

TGameResult TGame::UpdateProgress() {
  int32_t given = 0, player = 0;
  for (int col = 1; col <= 9; ++col) {
    for (int row = 1; row <= 9; ++row) {
      const TCell& cell = FPlay.At(col, row);
      if (cell.Value == 0) continue;
      if (cell.Given)
        ++given;
      else
        ++player;
    }
  }
  TGameResult result;
  TProgress& progress = result.Progress.emplace();
  progress.SoFar = player;
  progress.ToGo = 81 - player - given;
  progress.Percent = ProgressPercent(player, 81 - given);
  progress.Text =
      "Progress: " + std::to_string(player) + " so far, " + std::to_string(progress.ToGo) + " to go ";
  progress.PuzzleText = "Puzzle: " + std::to_string(FPuzzleNumber);
  if (IsSolved(FPlay)) {
    FGameInProgress = false;
    FClockRuns = false;
    result.Help = "Puzzle Complete - Congratulations!";
    result.Clock = TClockCommand::Stop;
  } else if (player + given == 81) {
    result.Help = "There are one or more squares wrong...";
  }
  return result;
}

// ---------------------------------------------------------------------------------------------
// Saved game and closing

TGameResult TGame::SaveGame() {
  TSavedGame game;
  game.PuzzleNumber = FPuzzleNumber;
  game.Elapsed = FElapsed;
  game.Play = FPlay;
  // The player's folders are only made when a file is first written there.
  if (FPlaces.CreateFolders) CreateFolderOf(FPlaces.SavedGamePath);
  const TWriteResult written = WriteSavedGame(FPlaces.SavedGamePath, game);
  TGameResult result;
  if (!written.Ok) result.Error = written.Message;
  return result;
}

TGameResult TGame::LoadGame() {
  TGameResult result;
  TSavedGame game;
  switch (ReadSavedGame(FPlaces.SavedGamePath, game)) {
    case TLoadStatus::Missing:
      result.Information = "No saved game found";
      return result;
    case TLoadStatus::Failed:
      return result;  // the reader committed nothing, so the game on the board stays as it was
    case TLoadStatus::Loaded:
      break;
  }
  // The help line, the mark, the panes and the clock display stay as they were; the next entry
  // recounts.
  FPuzzleNumber = game.PuzzleNumber;
  FElapsed = std::max(game.Elapsed, 0);  // a negative time from a damaged file counts from 0
  FPlay = game.Play;
  // The file has no answer: work it out from the givens, so check, hint and restart stay sound.
  FAnswerKnown = RebuildFromGivens(FPlay, FPuzzle, FSolution) == TAnswerStatus::Unique;
  FGameInProgress = true;
  FClockRuns = FShowTimer;
  result.BoardChanged = true;
  result.Clock = FShowTimer ? TClockCommand::Start : TClockCommand::Stop;
  result.EnableCheckAndHint = true;
  return result;
}

TCloseDecision TGame::CloseQuery() const {
  return FGameInProgress ? TCloseDecision::Ask : TCloseDecision::Close;
}

TGameResult TGame::AnswerClose(TCloseAnswer answer) {
  TGameResult result;
  switch (answer) {
    case TCloseAnswer::Cancel:
      result.KeepOpen = true;
      break;
    case TCloseAnswer::Yes:
      result = SaveGame();
      result.KeepOpen = !result.Error.empty();  // the game is not lost
      break;
    case TCloseAnswer::No:
      break;
  }
  return result;
}

// ---------------------------------------------------------------------------------------------
// Settings

void TGame::LoadSettings() {
  const TSettings settings = ::LoadSettings(FPlaces.SettingsPath);
  FHiliteRowAndColumn = settings.HiliteRowAndColumn;
  FHiliteCell = settings.HiliteCell;
  FHiliteErrors = settings.HiliteErrors;
  FUserFont = settings.UserFont;
  FShowTimer = settings.ShowTimer;
  FDifficulty = settings.Difficulty;
  FPuzzleNumber = settings.PuzzleNumber;
  // A stored level outside 1..4 gets the level-2 band, which the deal is known to reach.
  const TBand band = SettingsBand(FDifficulty);
  FMinHoles = band.Min;
  FMaxHoles = band.Max;
}

TGameResult TGame::SaveSettings() {
  TSettings settings;
  settings.HiliteRowAndColumn = FHiliteRowAndColumn;
  settings.HiliteCell = FHiliteCell;
  settings.HiliteErrors = FHiliteErrors;
  settings.UserFont = FUserFont;
  settings.ShowTimer = FShowTimer;
  settings.Difficulty = FDifficulty;
  settings.PuzzleNumber = FPuzzleNumber;
  if (FPlaces.CreateFolders) CreateFolderOf(FPlaces.SettingsPath);
  const TWriteResult written = ::SaveSettings(FPlaces.SettingsPath, settings);
  TGameResult result;
  if (!written.Ok) result.Error = written.Message;
  return result;
}
