#include "Game.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>
#include <utility>

#include "ContinueSlot.h"
#include "DailyPuzzle.h"
#include "ExplainStep.h"
#include "DifficultyTables.h"
#include "FilePaths.h"
#include "GivensSolver.h"
#include "NoteRules.h"
#include "NotesFile.h"
#include "ParseInteger.h"
#include "PuzzleJudge.h"
#include "PuzzleText.h"
#include "RatedDeal.h"
#include "SavedGame.h"
#include "Settings.h"

namespace {

const char* const kCannotCheck =
    GAME_TEXT("GameText", "The given squares of this game have no single answer, so it cannot be checked");
const char* const kCannotHint =
    GAME_TEXT("GameText", "The given squares of this game have no single answer, so no hint can be given");
const char* const kNoSingle =
    GAME_TEXT("GameText", "No empty square can be worked out for certain from this board");
const char* const kCannotExplain = GAME_TEXT(
    "GameText", "The given squares of this game have no single answer, so no step can be explained");
const char* const kWrongForExplain =
    GAME_TEXT("GameText", "A number on the board is wrong, so no step can be worked out from it");
const char* const kNoStep = GAME_TEXT("GameText", "No step can be found with the techniques this game knows");
const char* const kStepMarked = GAME_TEXT("GameText", "The next step lies in the marked squares");

TText DoesNotBelong(int32_t digit) {
  return TText::Of(GAME_TEXT("GameText", "The number %1 does not belong here"), {TText::Number(digit)});
}

std::string TwoDigits(int32_t n) {
  return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

bool IsFull(const TBoard& board) {
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row)
      if (board.At(col, row).Value == 0) return false;
  return true;
}

// The families of techniques by their names for the player.
TText RatingText(TRating rating) {
  switch (rating) {
    case TRating::Single:
      return TText::Of(GAME_TEXT("GameText", "singles"));
    case TRating::Intersection:
      return TText::Of(GAME_TEXT("GameText", "intersections"));
    case TRating::Subset:
      return TText::Of(GAME_TEXT("GameText", "subsets"));
    case TRating::Fish:
      return TText::Of(GAME_TEXT("GameText", "fish"));
    case TRating::Pattern:
      return TText::Of(GAME_TEXT("GameText", "patterns"));
    case TRating::Wing:
      return TText::Of(GAME_TEXT("GameText", "wings"));
    case TRating::Uniqueness:
      return TText::Of(GAME_TEXT("GameText", "uniqueness"));
    case TRating::Chain:
      return TText::Of(GAME_TEXT("GameText", "chains"));
    case TRating::Als:
      return TText::Of(GAME_TEXT("GameText", "almost locked sets"));
    case TRating::Forcing:
      return TText::Of(GAME_TEXT("GameText", "forcing chains"));
    case TRating::Search:
      return TText::Of(GAME_TEXT("GameText", "search"));
  }
  return {};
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

TGame::TGame(TFilePlaces places) : FFiles(std::move(places)) {
  FEngine.SeedState = 1;
}

TGameResult TGame::OpenStatistics(TStatistics& shown) {
  TGameResult result;
  result.Error = FFiles.OpenStatistics(shown);
  return result;
}

void TGame::ForgetPlay() {
  FNotes.ClearAll();
  FHistory.Clear();
  FRestartDepth = 0;
  SetActivity(TActivity::None);
  FHintsUsed = 0;
  FLastFinish.reset();
  FExplain.Reset();
}

bool TGame::Runs(TCommand command) const {
  const TCommandRun run = RunIn(command, FMode);
  return run == TCommandRun::Run || run == TCommandRun::EndFirst;
}

bool TGame::Begin(TCommand command, TGameResult& result) {
  switch (RunIn(command, FMode)) {
    case TCommandRun::Run:
      return true;
    case TCommandRun::Inert:
    case TCommandRun::Off:
      return false;
    case TCommandRun::EndFirst:
      break;
  }
  switch (FMode.Activity) {
    case TActivity::Solving:
      // Played to its end, as one undo step, before anything else happens to the board.
      result = EndSolve();
      break;
    case TActivity::Paused:
      result = Resume();
      break;
    case TActivity::Entering:
      result = LeaveEntry();
      break;
    case TActivity::None:
      break;
  }
  return true;
}

void TGame::SetActivity(TActivity activity) {
  if (FMode.Activity == TActivity::Solving && activity != TActivity::Solving) FSolve.reset();
  if (FMode.Activity == TActivity::Entering && activity != TActivity::Entering) FEntry.End();
  FMode.Activity = activity;
}

void TGame::Record(const TMoveStart& start, TStepMeta meta) {
  meta.After = State();
  // A new step in a game that came back cuts the way forward, as it cuts the redo steps.
  if (FHistory.Record(start.Finish(FPlay, FNotes), std::move(meta)) && FKept && !FKept->Older) FKept.reset();
}

TGame::TRound TGame::TakeRound() const {
  return {FSolution,   FPuzzle,    FPlay,         FMinHoles,   FMaxHoles,  FPuzzleNumber, FDifficulty,
          FLevelButton, FMode.Life, FElapsed,      FClockRuns,  FAnswerKnown, FMarkCol,    FMarkRow,
          FNotes,      FHistory,   FRestartDepth, FHintsUsed,  FRecordable, FDealtHere,  FEntered,
          FLastFinish, FRating};
}

void TGame::PutRound(const TRound& round) {
  FSolution = round.Solution;
  FPuzzle = round.Puzzle;
  FPlay = round.Play;
  FMinHoles = round.MinHoles;
  FMaxHoles = round.MaxHoles;
  FPuzzleNumber = round.PuzzleNumber;
  FDifficulty = round.Difficulty;
  FLevelButton = round.LevelButton;
  FMode.Life = round.Life;
  FElapsed = round.Elapsed;
  FClockRuns = round.ClockRuns;
  FAnswerKnown = round.AnswerKnown;
  FMarkCol = round.MarkCol;
  FMarkRow = round.MarkRow;
  FNotes = round.Notes;
  FHistory = round.History;
  FRestartDepth = round.RestartDepth;
  FHintsUsed = round.HintsUsed;
  FRecordable = round.Recordable;
  FDealtHere = round.DealtHere;
  FEntered = round.Entered;
  FLastFinish = round.LastFinish;
  FRating = round.Rating;
}

void TGame::KeepReplacedGame() {
  // Before the first deal or load there is no game to bring back.
  if (FMode.Life == TLife::None) {
    FKept.reset();
    return;
  }
  FKept = TKeptRound{TakeRound(), true};
  FKept->Round.History.CutRedo();
}

TGameResult TGame::SwapKeptGame() {
  TKeptRound other{TakeRound(), !FKept->Older};
  const TRound back = std::move(FKept->Round);
  FKept = std::move(other);
  PutRound(back);
  FExplain.Reset();
  TGameResult result;
  result.HideHelp = true;
  result.BoardChanged = true;
  result.Progress = Progress();
  result.ClockText = ClockText(FElapsed, FShowTimer);
  result.Clock = FClockRuns ? TClockCommand::Start : TClockCommand::Stop;
  result.Finish = FLastFinish;
  result.LevelButton = FLevelButton;
  return result;
}

void TGame::RateEnteredPuzzle() {
  uint8_t givens[81];
  for (int q = 0; q < 81; ++q) {
    const int32_t value = FPuzzle.At(q % 9 + 1, q / 9 + 1).Value;  // the puzzle holds only givens
    givens[q] = static_cast<uint8_t>(value >= 1 && value <= 9 ? value : 0);
  }
  FRating = RateByLogic(givens, nullptr);
}

TGameResult TGame::RestoreState(const TGameState& state) {
  FMode.Life = state.InProgress ? TLife::Playing : TLife::Over;
  FClockRuns = state.ClockRuns;
  FLastFinish = state.Finish;
  TGameResult result;
  result.Clock = FClockRuns ? TClockCommand::Start : TClockCommand::Stop;
  return result;
}

// ---------------------------------------------------------------------------------------------
// Deals

void TGame::NewPuzzleNumber() {
  // Nothing may draw from the sequence between this and the deal.
  FPuzzleNumber = FEngine.NextPuzzleNumber();
}

int32_t TGame::PeekNextPuzzleNumber() const {
  TPuzzleEngine scratch;
  scratch.SeedState = FEngine.SeedState;
  return scratch.NextPuzzleNumber();
}

TGameResult TGame::StartNewGame() {
  ForgetPlay();
  FRating.reset();
  FEntered = false;
  FRated.reset();
  FDealtHere = FRecordable = true;
  FMode.Life = TLife::Playing;
  FAnswerKnown = true;
  FMarkCol = -1;
  FDealtOnce = true;
  FEngine.DealNumber(FPuzzleNumber);
  // A deal always leaves open squares, so there is no end to judge.
  TGameResult result;
  result.Progress = Progress();
  result.HideHelp = true;
  result.BoardChanged = true;
  FElapsed = 0;
  FClockRuns = true;
  result.Clock = TClockCommand::Start;
  const int32_t level = FDifficulty;
  result.Error = FFiles.CountInStatistics([level](TStatistics& s) { s.Start(level); });
  return result;
}

TGameResult TGame::DealLevel(int32_t level) {
  TGameResult ended;
  Begin(TCommand::Deal, ended);
  KeepReplacedGame();
  NewPuzzleNumber();
  TBand band{};
  ButtonTableBand(level, band);  // the button table: levels 2 and 3 differ from the settings table
  FDifficulty = level;
  FMinHoles = band.Min;
  FMaxHoles = band.Max;
  return StartNewGame();
}

TGameResult TGame::NewGame() {
  TGameResult ended;
  Begin(TCommand::Deal, ended);
  KeepReplacedGame();
  NewPuzzleNumber();
  return StartNewGame();
}

TGameResult TGame::GoToPuzzle(const std::string& typed) {
  TGameResult ended;
  Begin(TCommand::Deal, ended);
  KeepReplacedGame();
  int32_t n = 1;
  if (!ParseInteger(typed, n)) n = 1;
  if (n < 1) n = 1;
  FPuzzleNumber = n;
  return StartNewGame();
}

// ---------------------------------------------------------------------------------------------
// Commands of play

TGameResult TGame::Restart() {
  // Draws nothing. The notes go with the player's digits; undo brings both back in one step.
  TGameResult ended;
  if (!Begin(TCommand::Restart, ended)) return {};
  const TMoveStart start(FPlay, FNotes);
  TStepMeta meta{.Kind = TStepKind::Restart, .Before = State()};
  CopyBoard(FPuzzle, FPlay);
  MarkGivens(FPlay);
  FNotes.ClearAll();
  // The clock starts again from 0, so the time counts the play from here: a game dealt here may
  // record it again. A loaded game still has no level to record under.
  FRecordable = FDealtHere;
  FHintsUsed = 0;
  FLastFinish.reset();
  FMarkCol = -1;
  FElapsed = 0;
  FClockRuns = true;
  Record(start, std::move(meta));
  FRestartDepth = FHistory.Done();
  FExplain.SetSaid(false);
  TGameResult result;
  result.HideHelp = true;
  result.BoardChanged = true;
  result.Progress = Progress();
  result.Clock = TClockCommand::Start;
  return result;
}

TGameResult TGame::Check() {
  TGameResult result;
  if (!Runs(TCommand::Check)) return result;
  FExplain.SetSaid(false);
  if (!FAnswerKnown) {
    result.Help = TText::Of(kCannotCheck);
    return result;
  }
  if (const std::optional<TWrongEntry> wrong = WrongEntry()) {
    FMarkCol = wrong->Col;
    FMarkRow = wrong->Row;
    result.BoardChanged = true;
    result.Help = DoesNotBelong(wrong->Digit);
  } else {
    result.Help = TText::Of(GAME_TEXT("GameText", "Ok so far..."));
  }
  return result;
}

TGameResult TGame::Hint() {
  TGameResult result;
  if (!Runs(TCommand::Hint) || IsSolved(FPlay)) return result;
  FExplain.SetSaid(false);
  if (!FAnswerKnown) {
    result.Help = TText::Of(kCannotHint);
    return result;
  }
  if (const std::optional<TWrongEntry> wrong = WrongEntry()) {
    // No square is filled while a wrong digit stands.
    FMarkCol = wrong->Col;
    FMarkRow = wrong->Row;
    result.BoardChanged = true;
    result.Help = DoesNotBelong(wrong->Digit);
    return result;
  }
  int32_t col = 0, row = 0, digit = 0;
  if (!FEngine.FindSingle(col, row, digit)) {
    result.Help = TText::Of(kNoSingle);
    return result;
  }
  // The panes count it, but the end of the game is left to the next entry, even when the hint
  // filled the last square.
  FMarkCol = col;
  FMarkRow = row;
  const TMoveStart start(FPlay, FNotes);
  result.Help = TText::Of(GAME_TEXT("GameText", "The only possible number that can go here is %1"),
                          {TText::Number(digit)});
  TStepMeta meta{
      .Kind = TStepKind::Hint, .Before = State(), .Help = *result.Help, .MarkCol = col, .MarkRow = row};
  FPlay.At(col, row).Value = digit;
  NoteDigitWritten(FNotes, col, row, digit);
  Record(start, std::move(meta));
  ++FHintsUsed;
  result.HintShown = true;
  result.BoardChanged = true;
  result.Progress = Progress();
  return result;
}

TGameResult TGame::BeginSolve() {
  if (!Runs(TCommand::Solve)) return {};
  FSolve.emplace(FPlay, FNotes, State());
  SetActivity(TActivity::Solving);
  // The solve's time is not the player's: the clock holds until it ends.
  FClockRuns = false;
  TGameResult result;
  result.Clock = TClockCommand::Stop;
  return result;
}

bool TGame::SolveStep() {
  return Solving() && FSolve->Step(FEngine, FNotes);
}

TGameResult TGame::EndSolve() {
  if (!Solving()) return {};
  const TSolveRun run = std::move(*FSolve);
  SetActivity(TActivity::None);
  run.Finish(FPlay, FNotes);
  FRecordable = false;
  FExplain.SetSaid(false);
  // Ends the game even when a wrong digit stopped the solver short.
  FMode.Life = TLife::Over;
  FClockRuns = false;
  TGameResult result;
  result.Help = TText::Of(GAME_TEXT("GameText", "Puzzle Complete"));
  result.Clock = TClockCommand::Stop;
  result.BoardChanged = true;
  result.Progress = Progress();
  // One undo step for the whole solve.
  Record(run.Start(), {.Kind = TStepKind::Solve, .Before = run.Before(), .Help = *result.Help});
  return result;
}

TGameResult TGame::SolveTick() {
  if (!Solving()) return {};
  if (!SolveStep()) return EndSolve();
  TGameResult result;
  result.BoardChanged = true;
  return result;
}

TGameResult TGame::Solve(const std::function<void()>& step) {
  if (BeginSolve().Clock != TClockCommand::Stop) return {};
  while (SolveStep())
    if (step) step();
  return EndSolve();
}

// ---------------------------------------------------------------------------------------------
// Clock

TGameResult TGame::Tick() {
  if (!Runs(TCommand::Tick)) return {};
  // A loaded file may already hold the largest count.
  if (FElapsed < std::numeric_limits<int32_t>::max()) ++FElapsed;
  TGameResult result;
  result.ClockText = ClockText(FElapsed, FShowTimer);
  return result;
}

TGameResult TGame::SetShowTimer(bool show) {
  // The clock neither starts nor stops.
  FShowTimer = show;
  TGameResult result;
  if (!FShowTimer) result.ClockText = ClockText(FElapsed, false);
  return result;
}

TGameResult TGame::StopClockForSheet() {
  TGameResult result;
  Begin(TCommand::Print, result);
  FClockRuns = false;
  result.Clock = TClockCommand::Stop;
  return result;
}

TGameResult TGame::ResumeClockAfterSheet() {
  FClockRuns = FShowTimer;
  TGameResult result;
  // A paused game stays held; going on starts the clock when it should run.
  result.Clock = FShowTimer && !Paused() ? TClockCommand::Start : TClockCommand::Stop;
  return result;
}

TGameResult TGame::Pause() {
  if (!CanPause()) return {};
  SetActivity(TActivity::Paused);
  TGameResult result;
  result.Clock = TClockCommand::Stop;
  return result;
}

TGameResult TGame::Resume() {
  if (!Paused()) return {};
  SetActivity(TActivity::None);
  TGameResult result;
  if (FClockRuns) result.Clock = TClockCommand::Start;
  return result;
}

TGameResult TGame::TogglePause() {
  return Paused() ? Resume() : Pause();
}

// ---------------------------------------------------------------------------------------------
// Entry and progress

bool TGame::CanEnter(int32_t col, int32_t row) const {
  // Every square of the board being entered takes a given.
  return Runs(TCommand::Write) && col >= 1 && col <= 9 && row >= 1 && row <= 9 &&
         (Entering() || !FPlay.At(col, row).Given);
}

TGameResult TGame::Enter(int32_t col, int32_t row, int32_t digit) {
  if (!CanEnter(col, row) || digit < 0 || digit > 9) return {};
  if (Entering()) {
    TGameResult result;
    result.Help = FEntry.Type(col, row, digit);
    result.BoardChanged = true;
    result.Progress = Progress();
    return result;
  }
  const TMoveStart start(FPlay, FNotes);
  TStepMeta meta{.Kind = TStepKind::Entry, .Before = State()};
  TCell& cell = FPlay.At(col, row);
  cell.Value = digit;
  cell.Given = false;
  NoteDigitWritten(FNotes, col, row, digit);
  TGameResult result = Recount();
  FExplain.ForgetSaid(result);
  // A completion is taken back with its help line; redo shows it again.
  if (!GameInProgress() && meta.Before.InProgress && result.Help) meta.Help = *result.Help;
  Record(start, std::move(meta));
  return result;
}

TGameResult TGame::Recount() {
  // A completion is a solved board that stops a running clock: a restart after the end runs the
  // clock again for a game no longer in progress. Undo and redo put the clock back as the step
  // found or left it, so going through the end again never counts twice.
  const bool clockRan = FClockRuns;
  TGameResult result = EndGameIfSolved();
  result.Progress = Progress();
  result.BoardChanged = true;
  if (!clockRan || FClockRuns) return result;
  TFinish finish{FElapsed, BestTimesTable(), 0};
  if (FRecordable) {
    TText failed;
    finish.Rank = FFiles.RecordBestTime(BestTimesTable(), {FElapsed, FFiles.Today(), FPuzzleNumber, FHintsUsed}, failed);
    result.Error = failed;
    // A level's game counts at its level, a rated one in its family (practice keeps no best time).
    const int32_t level = FDifficulty, seconds = FElapsed, hints = FHintsUsed;
    const bool rated = FRated.has_value();
    const int family = rated ? FRated->Target - 1 : -1;
    const TText counted = FFiles.CountInStatistics([=](TStatistics& s) {
      if (rated)
        s.CompleteFamily(family, seconds, hints);
      else
        s.Complete(level, seconds, hints);
    });
    if (failed.Empty()) result.Error = counted;
    // One time per play: a completion taken back and made again is the same play.
    FRecordable = false;
  }
  FLastFinish = finish;
  result.Finish = finish;
  return result;
}

TGameResult TGame::ToggleNote(int32_t col, int32_t row, int32_t digit) {
  if (!CanEnter(col, row) || !Runs(TCommand::Note)) return {};
  const TMoveStart start(FPlay, FNotes);
  if (!::ToggleNote(FPlay, FNotes, col, row, digit)) return {};
  Record(start, {.Before = State()});
  TGameResult result;
  result.BoardChanged = true;
  FExplain.ForgetSaid(result);
  return result;
}

TGameResult TGame::ClearNotes(int32_t col, int32_t row) {
  if (!CanEnter(col, row) || !Runs(TCommand::Note)) return {};
  const TMoveStart start(FPlay, FNotes);
  if (!::ClearNotes(FNotes, col, row)) return {};
  Record(start, {.Before = State()});
  TGameResult result;
  result.BoardChanged = true;
  FExplain.ForgetSaid(result);
  return result;
}

TGameResult TGame::Undo() {
  if (!CanUndo()) return {};
  if (!FHistory.CanUndo()) return SwapKeptGame();
  const THistoryStep& step = *FHistory.Undo(FPlay, FNotes);
  // Taken back past the last restart, the board holds play the clock did not count.
  if (FHistory.Done() < FRestartDepth) FRecordable = false;
  FMarkCol = -1;
  // The end, the clock and the finish line as the action found them; what it said goes with it.
  const TClockCommand clock = RestoreState(step.Meta.Before).Clock;
  TGameResult result = Recount();
  if (result.Clock == TClockCommand::Keep) result.Clock = clock;
  // What the help line said was of the board before: a check's, a hint's or the step's own.
  FExplain.SetSaid(false);
  if (!result.Help) result.HideHelp = true;
  return result;
}

TGameResult TGame::Redo() {
  if (!CanRedo()) return {};
  if (!FHistory.CanRedo()) return SwapKeptGame();
  const THistoryStep& step = *FHistory.Redo(FPlay, FNotes);
  FMarkCol = -1;
  const TClockCommand clock = RestoreState(step.Meta.After).Clock;
  // A hint or restart did not recount, so a hint that filled the last square still leaves the end
  // to the next entry when it is done again.
  const bool recounts = step.Meta.Kind == TStepKind::Entry || step.Meta.Kind == TStepKind::Solve;
  TGameResult result = recounts ? Recount() : TGameResult{};
  result.BoardChanged = true;
  result.Progress = Progress();
  if (result.Clock == TClockCommand::Keep) result.Clock = clock;
  FExplain.SetSaid(false);
  if (!step.Meta.Help.Empty()) result.Help = step.Meta.Help;
  if (!result.Help) result.HideHelp = true;
  if (step.Meta.Kind == TStepKind::Hint) {
    FMarkCol = step.Meta.MarkCol;
    FMarkRow = step.Meta.MarkRow;
    result.HintShown = true;
  }
  if (step.Meta.After.Finish != step.Meta.Before.Finish) result.Finish = step.Meta.After.Finish;
  return result;
}

// ---------------------------------------------------------------------------------------------
// Candidates, today's puzzle and the explained step

TGameResult TGame::NoteCandidates() {
  if (!Runs(TCommand::Candidates)) return {};
  const TMoveStart start(FPlay, FNotes);
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row)
      if (FPlay.At(col, row).Value == 0) {
        // Notes the player or an explained step already narrowed stay narrowed: only what the
        // board no longer allows goes from them.
        const TNoteMask allowed = AllowedNotes(FPlay, col, row), kept = FNotes.Mask(col, row);
        FNotes.SetMask(col, row, kept != 0 ? TNoteMask(kept & allowed) : allowed);
      }
  Record(start, {.Before = State()});
  TGameResult result;
  result.BoardChanged = true;
  FExplain.ForgetSaid(result);
  return result;
}

TGameResult TGame::DealToday() {
  TGameResult ended;
  Begin(TCommand::Deal, ended);
  KeepReplacedGame();
  const TDate today = FFiles.Today();
  const TDailyPuzzle daily = DailyPuzzleFor(today);
  TBand band{};
  ButtonTableBand(daily.Level, band);
  FDifficulty = daily.Level;
  FMinHoles = band.Min;
  FMaxHoles = band.Max;
  FPuzzleNumber = daily.Number;
  TGameResult result = StartNewGame();
  if (result.Error.Empty()) result.Error = FFiles.CountInStatistics([today](TStatistics& s) { s.PlayDay(today); });
  result.Help = TText::Of(GAME_TEXT("GameText", "Puzzle of the day for %1-%2-%3, level %4"),
                          {TText::Number(today.Year), TText::Plain(TwoDigits(today.Month)),
                           TText::Plain(TwoDigits(today.Day)), TText::Number(daily.Level)});
  return result;
}

TGameResult TGame::DealRated(TRating family, int32_t number) {
  return StartRatedGame({false, static_cast<int32_t>(family)}, number);
}

TGameResult TGame::DealPractice(TTechnique technique, int32_t number) {
  return StartRatedGame({true, static_cast<int32_t>(technique)}, number);
}

TGameResult TGame::StartRatedGame(TRatedGame rated, int32_t number) {
  TGameResult ended;
  if (!Begin(TCommand::DealRated, ended)) return {};
  TRatedPuzzle dealt;
  const bool ok = rated.Practice ? ::DealPractice(static_cast<TTechnique>(rated.Target), number, dealt)
                                 : ::DealRated(static_cast<TRating>(rated.Target), number, dealt);
  if (!ok) {
    TGameResult result = ended;
    FExplain.SetSaid(false);
    result.Help = TText::Of(GAME_TEXT("GameText", "No puzzle was found for number %1"), {TText::Number(number)});
    return result;
  }
  // As a deal, from its own sequence: the level deal's draws stay untouched.
  ForgetPlay();
  FPuzzle = PuzzleBoard(dealt);
  FPlay = FPuzzle;
  FSolution = AnswerBoard(dealt);
  FPuzzleNumber = number;
  FRated = rated;
  FEntered = false;
  FDealtHere = true;
  FRecordable = !rated.Practice;
  FMode.Life = TLife::Playing;
  FAnswerKnown = true;
  FMarkCol = -1;
  FDealtOnce = true;
  FElapsed = 0;
  FClockRuns = true;
  TGameResult result;
  result.Progress = Progress();
  result.BoardChanged = true;
  result.Clock = TClockCommand::Start;
  const TText what = rated.Practice ? TechniqueTitle(static_cast<TTechnique>(rated.Target))
                                    : FamilyTitle(static_cast<TRating>(rated.Target));
  // Families are counted from intersections (1) on, as the statistics list them.
  if (!rated.Practice) {
    const int family = rated.Target - 1;
    result.Error = FFiles.CountInStatistics([family](TStatistics& s) { s.StartFamily(family); });
  }
  result.Help = rated.Practice
                    ? TText::Of(GAME_TEXT("GameText", "Practice puzzle %1: it needs %2 at least once"),
                                {TText::Number(number), what})
                    : TText::Of(GAME_TEXT("GameText", "Rated puzzle %1: it needs %2 and nothing harder"),
                                {TText::Number(number), what});
  return result;
}

int32_t TGame::BestTimesTable() const {
  return FRated && !FRated->Practice ? RatedTable(static_cast<TRating>(FRated->Target)) : FDifficulty;
}

TSquareSet TGame::ExplainMarks() const {
  return FExplain.Marks(FPlay, FNotes, FHistory.Done());
}

TStepDrawing TGame::ExplainDrawing() const {
  return FExplain.Drawing(FPlay, FNotes, FHistory.Done());
}

TGameResult TGame::Explain() {
  TGameResult result;
  if (!Runs(TCommand::Explain) || IsSolved(FPlay)) return result;
  // Whatever it says now is of the board as it stands.
  FExplain.SetSaid(true);
  if (!FAnswerKnown) {
    result.Help = TText::Of(kCannotExplain);
    return result;
  }
  // Reasoning from a wrong digit would prove wrong things.
  if (WrongEntry()) {
    result.Help = TText::Of(kWrongForExplain);
    return result;
  }
  TExplainLadder::TRung rung;
  if (!FExplain.Climb(FPlay, FNotes, FSolution, FHistory.Done(), rung)) {
    result.Help = TText::Of(kNoStep);
    return result;
  }
  if (rung != TExplainLadder::TRung::Make) {
    // The squares are marked, or the step is drawn now.
    result.Help = rung == TExplainLadder::TRung::Marked ? TText::Of(kStepMarked) : FExplain.Step().Sentence;
    result.BoardChanged = true;
    return result;
  }
  const TExplainedStep step = FExplain.TakeStep();
  const TMoveStart start(FPlay, FNotes);
  TStepMeta meta{.Kind = TStepKind::Entry, .Before = State()};
  ApplyExplainedStep(step, FPlay, FNotes);
  // A placed digit is a hint as much as the hint command's.
  if (step.PlaceDigit != 0) ++FHintsUsed;
  result = Recount();
  // The step is made: its sentence now tells of a board that changed.
  FExplain.SetSaid(false);
  if (!result.Help) result.HideHelp = true;
  meta.Help = result.Help.value_or(step.Sentence);
  Record(start, std::move(meta));
  return result;
}

bool TGame::MoveCursor(TCursorKey key, int32_t hoverCol, int32_t hoverRow) {
  return Runs(TCommand::Cursor) && FCursor.Press(key, hoverCol, hoverRow);
}

TGameResult TGame::EnterAtCursor(int32_t digit) {
  if (!FCursor.Visible()) return {};
  return Enter(FCursor.Col(), FCursor.Row(), digit);
}

TGameResult TGame::ToggleNoteAtCursor(int32_t digit) {
  if (!FCursor.Visible()) return {};
  return ToggleNote(FCursor.Col(), FCursor.Row(), digit);
}

bool TGame::HideCursor() {
  const bool shown = FCursor.Visible();
  FCursor.Hide();
  return shown;
}

TProgress TGame::Progress() const {
  int32_t given = 0, player = 0;
  for (int col = 1; col <= 9; ++col) {
    for (int row = 1; row <= 9; ++row) {
      const TCell& cell = Play().At(col, row);
      if (cell.Value == 0) continue;
      if (cell.Given)
        ++given;
      else
        ++player;
    }
  }
  TProgress progress;
  progress.SoFar = player;
  progress.ToGo = 81 - player - given;
  progress.Percent = ProgressPercent(player, 81 - given);
  progress.Text = TText::Of(GAME_TEXT("GameText", "Progress: %1 so far, %2 to go "),
                            {TText::Number(player), TText::Number(progress.ToGo)});
  progress.PuzzleText = Entering() ? TText::Of(GAME_TEXT("GameText", "Puzzle: entering"))
                        : FEntered && FRating
                            ? TText::Of(GAME_TEXT("GameText", "Puzzle: entered (%1)"), {RatingText(*FRating)})
                        : FEntered
                            ? TText::Of(GAME_TEXT("GameText", "Puzzle: entered"))
                        : !FRated ? TText::Of(GAME_TEXT("GameText", "Puzzle: %1"), {TText::Number(FPuzzleNumber)})
                        // The family or technique, then the number: short enough for the pane.
                        : TText::Of(GAME_TEXT("GameText", "%2 %1"),
                                    {TText::Number(FPuzzleNumber),
                                     FRated->Practice ? TechniqueTitle(static_cast<TTechnique>(FRated->Target))
                                                      : FamilyTitle(static_cast<TRating>(FRated->Target))});
  return progress;
}

TGameResult TGame::EndGameIfSolved() {
  TGameResult result;
  if (IsSolved(FPlay)) {
    FMode.Life = TLife::Over;
    FClockRuns = false;
    result.Help = TText::Of(GAME_TEXT("GameText", "Puzzle Complete - Congratulations!"));
    result.Clock = TClockCommand::Stop;
  } else if (IsFull(FPlay)) {
    result.Help = TText::Of(GAME_TEXT("GameText", "There are one or more squares wrong..."));
  }
  return result;
}

std::optional<TGame::TWrongEntry> TGame::WrongEntry() const {
  // The engine's answer reads the other way round: true when no digit is wrong.
  TWrongEntry wrong;
  if (FEngine.FindWrongEntry(FPlay, wrong.Col, wrong.Row, wrong.Digit)) return std::nullopt;
  return wrong;
}

TCommandState TGame::CommandState() const {
  TCommandState features;
  features.Undo = CanUndo();
  features.Redo = CanRedo();
  features.Pause = EnabledIn(TCommand::Pause, FMode);
  features.Paused = Paused();
  features.CheckAndHint = FMode.Life != TLife::None && EnabledIn(TCommand::Check, FMode);
  features.Solve = FDealtOnce && EnabledIn(TCommand::Solve, FMode);
  features.Candidates = EnabledIn(TCommand::Candidates, FMode);
  features.Explain = EnabledIn(TCommand::Explain, FMode);
  features.Entering = Entering();
  features.HiliteRowAndColumn = FHiliteRowAndColumn;
  features.HiliteCell = FHiliteCell;
  features.HiliteErrors = FHiliteErrors;
  features.SameDigit = FPlayerOptions.SameDigit;
  features.Dark = FPlayerOptions.Dark;
  features.DigitsLeft = FPlayerOptions.DigitsLeft;
  features.ContinueAtStart = FPlayerOptions.ContinueAtStart;
  features.Language = FPlayerOptions.Language;
  features.ShowTimer = FShowTimer;
  return features;
}

std::array<int, 10> TGame::DigitsLeft() const {
  std::array<int, 10> left{};
  left.fill(9);
  left[0] = 0;
  for (const auto& column : Play().Cells)
    for (const TCell& cell : column)
      if (cell.Value >= 1 && cell.Value <= 9 && left[cell.Value] > 0) --left[cell.Value];
  return left;
}

void TGame::RememberWindowSize(int32_t width, int32_t height) {
  FPlayerOptions.WindowWidth = width;
  FPlayerOptions.WindowHeight = height;
}

// ---------------------------------------------------------------------------------------------
// Saved game and closing

TGameResult TGame::SaveGame() {
  TSavedGame game;
  // A rated number names another puzzle in the level deal; the file knows only those, so a rated
  // game is saved as an entered one.
  game.PuzzleNumber = FRated ? 0 : FPuzzleNumber;
  game.Elapsed = FElapsed;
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
  KeepReplacedGame();
  FPuzzleNumber = game.PuzzleNumber;
  FRated.reset();
  FElapsed = std::max(game.Elapsed, 0);  // a negative time from a damaged file counts from 0
  FPlay = game.Play;
  // The file has no answer: work it out from the givens, so check, hint and restart stay sound.
  FAnswerKnown = RebuildFromGivens(FPlay, FPuzzle, FSolution) == TAnswerStatus::Unique;
  ForgetPlay();
  FFiles.ReadNotes(game, FNotes);  // notes of another save stay away
  FEntered = game.PuzzleNumber == 0;
  FRating.reset();
  if (FEntered && FAnswerKnown) RateEnteredPuzzle();
  if (FEntered) result.LevelButton = FLevelButton = 0;
  // The saved game holds no level, so its time has no table to go in.
  FDealtHere = FRecordable = false;
  FMode.Life = TLife::Playing;
  FClockRuns = FShowTimer;
  result.BoardChanged = true;
  result.Progress = Progress();
  result.Clock = FShowTimer ? TClockCommand::Start : TClockCommand::Stop;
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
  return WriteContinueSlot(path, TakeRound());
}

TGameResult TGame::ContinueLastGame() {
  TGameResult result;
  if (!FPlayerOptions.ContinueAtStart) return result;
  const std::string path = ContinuePath();
  TRound round;
  switch (ReadContinueSlot(path, round)) {
    case TSlotRead::Missing:
      return result;
    case TSlotRead::Damaged:
      SetAsideAsDamaged(path);  // kept for whoever wants to look; the start is empty as ever
      return result;
    case TSlotRead::Read:
      break;
  }
  PutRound(round);
  FDealtOnce = FDealtHere || FEntered;
  result.HideHelp = true;
  result.BoardChanged = true;
  result.Progress = Progress();
  result.ClockText = ClockText(FElapsed, FShowTimer);
  result.Clock = FClockRuns ? TClockCommand::Start : TClockCommand::Stop;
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

// ---------------------------------------------------------------------------------------------
// Settings

void TGame::LoadSettings() {
  const TSettings settings = FFiles.LoadSettings(FPlayerOptions);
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
  TGameResult result;
  result.Error = FFiles.SaveSettings(settings, FPlayerOptions);
  return result;
}

// ---------------------------------------------------------------------------------------------
// Puzzles from elsewhere

TGameResult TGame::BeginEntryWith(const TBoard& givens) {
  SetActivity(TActivity::Entering);
  FEntry.Begin(givens);
  FExplain.SetSaid(false);
  FCursor.Hide();
  // The game beneath keeps its clock state for LeaveEntry; the clock holds meanwhile.
  TGameResult result;
  result.HideHelp = true;
  result.BoardChanged = true;
  result.Progress = Progress();
  result.Clock = TClockCommand::Stop;
  return result;
}

TGameResult TGame::BeginEntry() {
  TGameResult ended;
  if (Entering() || !Begin(TCommand::Entry, ended)) return {};
  TGameResult result = BeginEntryWith(TBoard{});
  result.Help = TText::Of(GAME_TEXT("GameText", "Type the givens, then press Enter to play them"));
  return result;
}

TGameResult TGame::LeaveEntry() {
  if (!Runs(TCommand::LeaveEntry)) return {};
  SetActivity(TActivity::None);
  TGameResult result;
  result.HideHelp = true;
  result.BoardChanged = true;
  if (FMode.Life != TLife::None)
    result.Progress = Progress();
  else
    result.Opening = true;
  result.Clock = FClockRuns ? TClockCommand::Start : TClockCommand::Stop;
  return result;
}

TGameResult TGame::StartEntry() {
  if (!Entering()) return {};
  const TBoard givens = FEntry.Givens();  // a copy: starting play ends the entry
  return JudgeAndStart(givens);
}

TGameResult TGame::JudgeAndStart(const TBoard& givens) {
  const TPuzzleJudgement judgement = JudgePuzzle(givens);
  if (judgement.Verdict != TPuzzleVerdict::One) {
    TGameResult result = Entering() ? TGameResult{} : BeginEntryWith(givens);
    FEntry.ShowJudgement(givens, judgement.Marks);
    result.BoardChanged = true;
    result.Progress = Progress();
    result.Help = judgement.Text;
    return result;
  }
  // As a deal, without one: no number, no level, so no best time.
  KeepReplacedGame();
  ForgetPlay();
  FRated.reset();
  FPuzzle = TBoard{};
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row) FPuzzle.At(col, row).Value = givens.At(col, row).Value;
  MarkGivens(FPuzzle);
  FPlay = FPuzzle;
  FSolution = judgement.Answer;
  FPuzzleNumber = 0;
  FEntered = true;
  RateEnteredPuzzle();
  FDealtHere = FRecordable = false;
  FMode.Life = TLife::Playing;
  FAnswerKnown = true;
  FMarkCol = -1;
  FDealtOnce = true;
  FElapsed = 0;
  FClockRuns = true;
  FLevelButton = 0;
  TGameResult result;
  result.LevelButton = 0;
  result.Progress = Progress();
  result.HideHelp = true;
  result.BoardChanged = true;
  result.Clock = TClockCommand::Start;
  return result;
}

TGameResult TGame::PastePuzzle(const std::string& text) {
  TGameResult ended;
  if (!Begin(TCommand::Paste, ended)) return {};
  uint8_t squares[81];
  const TPuzzleRead read = text.size() > kPasteLimit ? TPuzzleRead::NoPuzzle : ReadPuzzleText(text, squares);
  if (read != TPuzzleRead::Puzzle) {
    TGameResult result = ended;
    FExplain.SetSaid(false);
    result.Help =
        text.size() > kPasteLimit
            ? TText::Of(GAME_TEXT("GameText", "The clipboard holds no puzzle: its text is over 16 KB"))
        : read == TPuzzleRead::TwoPuzzles
            ? TText::Of(GAME_TEXT("GameText", "The clipboard holds more than one puzzle; copy just one"))
            : TText::Of(
                  GAME_TEXT("GameText", "The clipboard holds no puzzle; copy 81 squares, . or 0 for empty"));
    return result;
  }
  TBoard givens;
  for (int q = 0; q < 81; ++q) givens.At(q % 9 + 1, q / 9 + 1).Value = squares[q];
  return JudgeAndStart(givens);
}

TGameResult TGame::CopyPuzzle() const {
  TGameResult result;
  const std::string text = PuzzleText();
  if (text.find_first_not_of('.') == std::string::npos)
    result.Help = TText::Of(GAME_TEXT("GameText", "There is no puzzle on the board to copy"));
  else
    result.Clipboard = text;
  return result;
}

std::string TGame::PuzzleText() const {
  uint8_t squares[81];
  for (int q = 0; q < 81; ++q) {
    const TCell& cell = Play().At(q % 9 + 1, q / 9 + 1);
    squares[q] = static_cast<uint8_t>(cell.Given ? cell.Value : 0);
  }
  return PuzzleLine(squares);
}
