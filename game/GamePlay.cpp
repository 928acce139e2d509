// The commands of play: digits and notes, check, hint, the on-screen solve, undo and redo, the
// candidates, the explained step and the cursor.
#include "Game.h"

#include <utility>

#include "ExplainStep.h"
#include "NoteRules.h"

namespace {

const char* const kCannotCheck =
    GAME_TEXT("GameText", "The given squares of this game have no single answer, so it cannot be checked");
const char* const kCannotHint =
    GAME_TEXT("GameText", "The given squares of this game have no single answer, so no hint can be given");
// Kept short: the help line adds where the explained step is found.
const char* const kNoSingle = GAME_TEXT("GameText", "No square can be decided by singles");
const char* const kCannotExplain = GAME_TEXT(
    "GameText", "The given squares of this game have no single answer, so no step can be explained");
const char* const kWrongForExplain =
    GAME_TEXT("GameText", "A number on the board is wrong, so no step can be worked out from it");
const char* const kNoStep = GAME_TEXT("GameText", "No step can be found with the techniques this game knows");
const char* const kStepMarked = GAME_TEXT("GameText", "The next step lies in the marked squares");

TText DoesNotBelong(int32_t digit) {
  return TText::Of(GAME_TEXT("GameText", "The number %1 does not belong here"), {TText::Number(digit)});
}

bool IsFull(const TBoard& board) {
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row)
      if (board.At(col, row).Value == 0) return false;
  return true;
}

}  // namespace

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
  FRecordable = FState.Kind.KeepsBestTimes();
  FHintsUsed = 0;
  FLastFinish.reset();
  FMarkCol = -1;
  FClock.StartFromZero();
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
  if (!MarkWrongEntry(result)) result.Help = TText::Of(GAME_TEXT("GameText", "Ok so far..."));
  return result;
}

bool TGame::MarkWrongEntry(TGameResult& result) {
  const std::optional<TWrongEntry> wrong = WrongEntry();
  if (!wrong) return false;
  FMarkCol = wrong->Col;
  FMarkRow = wrong->Row;
  result.BoardChanged = true;
  result.Help = DoesNotBelong(wrong->Digit);
  return true;
}

TGameResult TGame::Hint() {
  TGameResult result;
  if (!Runs(TCommand::Hint) || IsSolved(FPlay)) return result;
  FExplain.SetSaid(false);
  if (!FAnswerKnown) {
    result.Help = TText::Of(kCannotHint);
    return result;
  }
  // No square is filled while a wrong digit stands.
  if (MarkWrongEntry(result)) return result;
  int32_t col = 0, row = 0, digit = 0;
  if (!FEngine.FindSingle(col, row, digit)) {
    // The explained step knows more than singles: the player is told where to find it, the item
    // as the menu names it.
    result.Help = TText::Of(GAME_TEXT("GameText", "%1; try %2 (Ctrl+Shift+H)"),
                            {TText::Of(kNoSingle), TText::Of(GAME_TEXT("GameText", "提示思路"))});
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
  FClock.SetRuns(false);
  TGameResult result;
  result.Clock = TClockCommand::Stop;
  return result;
}

bool TGame::SolveStep() {
  return Runs(TCommand::SolveStep) && FSolve->Step(FEngine, FNotes);
}

TGameResult TGame::EndSolve() {
  if (!Runs(TCommand::SolveStep)) return {};
  const TSolveRun run = std::move(*FSolve);
  SetActivity(TActivity::None);
  run.Finish(FPlay, FNotes);
  FRecordable = false;
  FExplain.SetSaid(false);
  // Ends the game even when a wrong digit stopped the solver short.
  FMode.Life = TLife::Over;
  FClock.SetRuns(false);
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
  if (!Runs(TCommand::SolveStep)) return {};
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
  const bool clockRan = FClock.Runs();
  TGameResult result = EndGameIfSolved();
  result.Progress = Progress();
  result.BoardChanged = true;
  if (!clockRan || FClock.Runs()) return result;
  TFinish finish{FClock.Elapsed(), BestTimesTable(), 0};
  if (FRecordable) {
    TText failed;
    finish.Rank = FFiles.RecordBestTime(BestTimesTable(), {FClock.Elapsed(), FFiles.Today(), FPuzzleNumber, FHintsUsed}, failed);
    result.Error = failed;
    // A level's game counts at its level, a rated one in its family (practice keeps no best time).
    const int32_t level = FDifficulty, seconds = FClock.Elapsed(), hints = FHintsUsed;
    const bool rated = FState.Kind.Source == TGameSource::Rated;
    const int family = rated ? FState.Kind.Target - 1 : -1;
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

TGameResult TGame::EndGameIfSolved() {
  TGameResult result;
  if (IsSolved(FPlay)) {
    FMode.Life = TLife::Over;
    FClock.SetRuns(false);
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
