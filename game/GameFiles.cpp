// The game and the player's files: save, load, the close question, the settings, the statistics
// and the continue slot.
#include "Game.h"

#include <algorithm>
#include <cstdio>

#include "ContinueSlot.h"
#include "DifficultyTables.h"
#include "FilePaths.h"
#include "GivensSolver.h"
#include "SavedGame.h"
#include "Settings.h"

TGameResult TGame::OpenStatistics(TStatistics& shown) {
  TGameResult result;
  result.Error = FFiles.OpenStatistics(shown);
  return result;
}

TGameResult TGame::SaveGame() {
  if (!Runs(TCommand::Save)) return {};
  TSavedGame game;
  // A rated number names another puzzle in the level deal; the file knows only those, so a rated
  // game is saved as an entered one.
  game.PuzzleNumber = FState.Kind.SavedNumber();
  game.Elapsed = FClock.Elapsed();
  game.Play = FPlay;
  return FFiles.SaveGame(game, FNotes);
}

TGameResult TGame::LoadGame() {
  TGameResult result;
  if (!Begin(TCommand::Load, result)) return result;
  TSavedGame game;
  switch (FFiles.ReadGame(game)) {
    case TLoadStatus::Missing:
      result.Information = TText::Of(GAME_TEXT("GameText", "No saved game found"));
      return result;
    case TLoadStatus::Failed:
      return result;  // the reader committed nothing, so the game on the board stays as it was
    case TLoadStatus::Loaded:
      break;
  }
  // The help line, the mark and the clock display stay as they were; the panes count the loaded
  // board.
  // The saved game holds no level, so its time has no table to go in. The mark stays where it was.
  const int32_t markCol = FMarkCol, markRow = FMarkRow;
  BeginGame({.Source = TGameSource::Loaded, .Number = game.PuzzleNumber});
  FMarkCol = markCol;
  FMarkRow = markRow;
  FClock.SetElapsed(std::max(game.Elapsed, 0));  // a negative time from a damaged file counts from 0
  FClock.SetRuns(FTimerShown);
  FPlay = game.Play;
  // The file has no answer: work it out from the givens, so check, hint and restart stay sound.
  FAnswerKnown = RebuildFromGivens(FPlay, FPuzzle, FSolution) == TAnswerStatus::Unique;
  FFiles.ReadNotes(game, FNotes);  // notes of another save stay away
  if (EnteredPuzzle() && FAnswerKnown) RateEnteredPuzzle();
  if (EnteredPuzzle()) result.LevelButton = FLevelButton = 0;
  result.BoardChanged = true;
  result.Progress = Progress();
  result.Clock = FClock.Command();
  return result;
}

bool TGame::KeepForNextStart() {
  const std::string path = ContinuePath();
  if (!FPlayerOptions.ContinueAtStart || !GameInProgress()) {
    // No game to keep: an older one must not come back at the next start.
    std::remove(path.c_str());
    return false;
  }
  FFiles.PrepareFolderOf(path);
  return WriteContinueSlot(path, TakeRound(), FRatedRuns);
}

TGameResult TGame::ContinueLastGame() {
  TGameResult result;
  if (!FPlayerOptions.ContinueAtStart) return result;
  const std::string path = ContinuePath();
  TRound round;
  TRatedRuns runs;
  switch (ReadContinueSlot(path, round, &runs)) {
    case TSlotRead::Missing:
      return result;
    case TSlotRead::Damaged:
      SetAsideAsDamaged(path);  // kept for whoever wants to look; the start is empty as ever
      return result;
    case TSlotRead::Read:
      break;
  }
  PutRound(round);
  FRatedRuns = std::move(runs);
  FDealtOnce = FState.Kind.DealtHere() || FState.Kind.Entered();
  result.HideHelp = true;
  result.BoardChanged = true;
  result.Progress = Progress();
  result.ClockText = FClock.Text(FTimerShown);
  result.Clock = FClock.Command();
  result.LevelButton = FLevelButton;
  return result;
}

TCloseDecision TGame::CloseQuery() const {
  return GameInProgress() ? TCloseDecision::Ask : TCloseDecision::Close;
}

TGameResult TGame::AnswerClose(TCloseAnswer answer) {
  TGameResult result;
  switch (answer) {
    case TCloseAnswer::Cancel:
      result.KeepOpen = true;
      break;
    case TCloseAnswer::Yes:
      result = SaveGame();  // keeps the window open when the game could not be saved
      break;
    case TCloseAnswer::No:
      break;
  }
  return result;
}

void TGame::LoadSettings() {
  const TSettings settings = FFiles.LoadSettings(FPlayerOptions);
  FHiliteRowAndColumn = settings.HiliteRowAndColumn;
  FHiliteCell = settings.HiliteCell;
  FHiliteErrors = settings.HiliteErrors;
  FUserFont = settings.UserFont;
  FTimerShown = settings.ShowTimer;
  FDifficulty = settings.Difficulty;
  FLevelButton = FDifficulty >= 1 && FDifficulty <= 4 ? FDifficulty : 2;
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
  settings.ShowTimer = FTimerShown;
  settings.Difficulty = FDifficulty;
  settings.PuzzleNumber = FPuzzleNumber;
  TGameResult result;
  result.Error = FFiles.SaveSettings(settings, FPlayerOptions);
  return result;
}
