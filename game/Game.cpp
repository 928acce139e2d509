/*
 * Gathers one game's state (the round being played, notes, undo history, clock, explanation and an
 * optional kept round that can be swapped back in) and turns each player command into a
 * TGameResult telling the caller what changed. Whether a command runs is decided from the mode
 * together with Holds(). Begin ends a solve, pause or entry first when a command needs that.
 * SetActivity drops or ends the state tied to the activity being left. Results carry clock
 * commands, texts and flags rather than acting on the screen.
 */
#include "Game.h"

#include <utility>

#include "ExplainStep.h"

// Rounds player/open as a percentage, with halves going to the even neighbour, and multiplies in
// 64 bits so player * 100 cannot overflow. Example: 1 of 8 gives 100/8 = 12 rest 4; twiceRest 8
// equals open and 12 is even, so the result stays 12. 3 of 8 gives 37 rest 4; 37 is odd, so the
// result becomes 38. An open count of zero or less gives 0.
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

// Clears everything that belongs to playing one board but leaves the round itself and any kept
// game alone. SetActivity also drops a solve in progress or ends entry.
void TGame::ForgetPlay() {
  FNotes.ClearAll();
  FHistory.Clear();
  FRestartDepth = 0;
  SetActivity(TActivity::None);
  FHintsUsed = 0;
  FLastFinish.reset();
  FExplain.Reset();
}

// Stepping back can reach the older kept game once undo runs out. Stepping forward can reach a
// kept game that is the newer one.
THolds TGame::Holds() const {
  return {.Dealt = FDealtOnce,
          .StepBack = FHistory.CanUndo() || (FKept && FKept->Older),
          .StepForward = FHistory.CanRedo() || (FKept && !FKept->Older)};
}

// EndFirst counts as running because Begin ends the current activity before the command goes on.
bool TGame::Runs(TCommand command) const {
  const TCommandRun run = RunIn(command, FMode, Holds());
  return run == TCommandRun::Run || run == TCommandRun::EndFirst;
}

bool TGame::Enabled(TCommand command) const {
  return EnabledIn(command, FMode, Holds());
}

// Returns false only when the command is inert or off. On true the caller goes on with the
// command, and result already holds whatever ending the solve, pause or entry produced.
bool TGame::Begin(TCommand command, TGameResult& result) {
  switch (RunIn(command, FMode, Holds())) {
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

// The old activity must be checked before it is overwritten, so leaving Solving drops the solve
// and leaving Entering ends the entry exactly once.
void TGame::SetActivity(TActivity activity) {
  if (FMode.Activity == TActivity::Solving && activity != TActivity::Solving) FSolve.reset();
  if (FMode.Activity == TActivity::Entering && activity != TActivity::Entering) FEntry.End();
  FMode.Activity = activity;
}

// The board state after the move is stored with the step before the history takes it.
void TGame::Record(const TMoveStart& start, TStepMeta meta) {
  meta.After = State();
  // A new step in a game that came back cuts the way forward, as it cuts the redo steps.
  if (FHistory.Record(start.Finish(FPlay, FNotes), std::move(meta)) && FKept && !FKept->Older) FKept.reset();
}

TGame::TRound TGame::TakeRound() const {
  return {FSolution, FPuzzle, FPlay, FMinHoles, FMaxHoles, FMode.Life, FState};
}

void TGame::PutRound(const TRound& round) {
  FSolution = round.Solution;
  FPuzzle = round.Puzzle;
  FPlay = round.Play;
  FMinHoles = round.MinHoles;
  FMaxHoles = round.MaxHoles;
  FMode.Life = round.Life;
  FState = round.State;
}

// The kept copy loses its redo steps, so bringing it back later can only step back from where it
// was left.
void TGame::KeepReplacedGame() {
  // Before the first deal or load there is no game to bring back.
  if (FMode.Life == TLife::None) {
    FKept.reset();
    return;
  }
  FKept = TKeptRound{TakeRound(), true};
  FKept->Round.State.History.CutRedo();
}

// FKept must be set. The current round becomes the kept one with Older flipped, so a second swap
// returns to it. The kept round is moved out before FKept is reassigned. The explanation is reset
// because it described the board being left.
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
  result.ClockText = FClock.Text(FTimerShown);
  result.Clock = FClock.Command();
  result.Finish = FLastFinish;
  result.LevelButton = FLevelButton;
  return result;
}

// Builds the givens square by square in engine order: q = 10 reads column 2, row 2. Any value
// outside 1..9 counts as empty.
void TGame::RateEnteredPuzzle() {
  uint8_t givens[81];
  for (int q = 0; q < 81; ++q) {
    const int32_t value = FPuzzle.At(q % 9 + 1, q / 9 + 1).Value;  // the puzzle holds only givens
    givens[q] = static_cast<uint8_t>(value >= 1 && value <= 9 ? value : 0);
  }
  FState.Kind.Rating = RateByLogic(givens, nullptr);
}

// The result carries only the clock command. Life follows InProgress, so a finished game comes
// back as over.
TGameResult TGame::RestoreState(const TGameState& state) {
  FMode.Life = state.InProgress ? TLife::Playing : TLife::Over;
  FClock.SetRuns(state.ClockRuns);
  FLastFinish = state.Finish;
  TGameResult result;
  result.Clock = FClock.Command();
  return result;
}

TGameResult TGame::Tick() {
  if (!Runs(TCommand::Tick)) return {};
  FClock.Tick();
  TGameResult result;
  result.ClockText = FClock.Text(FTimerShown);
  return result;
}

// When hidden, the clock text is rebuilt at once with the flag off. When shown, the next Tick
// sends the text.
TGameResult TGame::SetShowTimer(bool show) {
  // The clock neither starts nor stops.
  FTimerShown = show;
  TGameResult result;
  if (!FTimerShown) result.ClockText = ClockText(FClock.Elapsed(), false);
  return result;
}

// The result of ending any activity for printing is kept, but the clock is then stopped
// regardless.
TGameResult TGame::StopClockForSheet() {
  TGameResult result;
  Begin(TCommand::Print, result);
  FClock.SetRuns(false);
  result.Clock = TClockCommand::Stop;
  return result;
}

// The clock runs again only when the timer is shown.
TGameResult TGame::ResumeClockAfterSheet() {
  FClock.SetRuns(FTimerShown);
  TGameResult result;
  // A paused game stays held; going on starts the clock when it should run.
  result.Clock = FTimerShown && !Paused() ? TClockCommand::Start : TClockCommand::Stop;
  return result;
}

TGameResult TGame::Pause() {
  if (!Runs(TCommand::Pause)) return {};
  SetActivity(TActivity::Paused);
  TGameResult result;
  result.Clock = TClockCommand::Stop;
  return result;
}

TGameResult TGame::Resume() {
  if (!Runs(TCommand::Resume)) return {};
  SetActivity(TActivity::None);
  TGameResult result;
  if (FClock.Runs()) result.Clock = TClockCommand::Start;
  return result;
}

// Resume runs only for a paused game. Otherwise Pause is tried, and it does nothing when Pause
// does not run.
TGameResult TGame::TogglePause() {
  return Runs(TCommand::Resume) ? Resume() : Pause();
}

// Percent is measured against the open squares only. Example: 30 givens and 17 player digits give
// ToGo 34 and 17 of 51, which is 33.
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
  progress.PuzzleText = PuzzlePaneText();
  return progress;
}

// Tried in order: entering, entered with a rating, entered, a puzzle outside a rated sequence,
// then a rated sequence. For practice the target is read as a technique, and otherwise as a rating
// family.
TText TGame::PuzzlePaneText() const {
  if (Entering()) return TText::Of(GAME_TEXT("GameText", "Puzzle: entering"));
  const TGameKind& kind = FState.Kind;
  if (kind.Entered() && kind.Rating)
    return TText::Of(GAME_TEXT("GameText", "Puzzle: entered (%1)"), {FamilyWord(*kind.Rating)});
  if (kind.Entered()) return TText::Of(GAME_TEXT("GameText", "Puzzle: entered"));
  if (!kind.FromRatedSequence()) return TText::Of(GAME_TEXT("GameText", "Puzzle: %1"), {TText::Number(kind.Number)});
  // The family or technique, then the number: short enough for the pane.
  return TText::Of(GAME_TEXT("GameText", "%2 %1"),
                   {TText::Number(kind.Number), kind.Source == TGameSource::Practice
                                                    ? TechniqueTitle(static_cast<TTechnique>(kind.Target))
                                                    : FamilyTitle(static_cast<TRating>(kind.Target))});
}

// Pause stays available while paused, because Resume then counts. Paused itself reflects only
// Resume.
TCommandState TGame::CommandState() const {
  TCommandState features;
  features.Undo = Enabled(TCommand::Undo);
  features.Redo = Enabled(TCommand::Redo);
  features.Pause = Enabled(TCommand::Pause) || Enabled(TCommand::Resume);
  features.Paused = Enabled(TCommand::Resume);
  features.CheckAndHint = Enabled(TCommand::Check);
  features.Solve = Enabled(TCommand::Solve);
  features.SolvePlays = Enabled(TCommand::SolveStep);
  features.Candidates = Enabled(TCommand::Candidates);
  features.Explain = Enabled(TCommand::Explain);
  features.Notes = Enabled(TCommand::Note);
  features.Entering = Enabled(TCommand::StartEntry);
  features.HiliteRowAndColumn = FHiliteRowAndColumn;
  features.HiliteCell = FHiliteCell;
  features.HiliteErrors = FHiliteErrors;
  features.SameDigit = FPlayerOptions.SameDigit;
  features.Dark = FPlayerOptions.Dark;
  features.DigitsLeft = FPlayerOptions.DigitsLeft;
  features.ContinueAtStart = FPlayerOptions.ContinueAtStart;
  features.Language = FPlayerOptions.Language;
  features.ShowTimer = FTimerShown;
  return features;
}

// A value outside the listed options reads as off.
bool TGame::Option(TOption option) const {
  switch (option) {
    case TOption::HiliteRowAndColumn:
      return FHiliteRowAndColumn;
    case TOption::HiliteCell:
      return FHiliteCell;
    case TOption::HiliteErrors:
      return FHiliteErrors;
    case TOption::SameDigit:
      return FPlayerOptions.SameDigit;
    case TOption::Dark:
      return FPlayerOptions.Dark;
    case TOption::DigitsLeft:
      return FPlayerOptions.DigitsLeft;
    case TOption::ContinueAtStart:
      return FPlayerOptions.ContinueAtStart;
  }
  return false;
}

// Reads the current value through Option and stores the opposite.
TGameResult TGame::ToggleOption(TOption option) {
  const bool on = !Option(option);
  TGameResult result;
  // The ring of digits left and the continue slot are not drawn on the board.
  result.LookChanged = option != TOption::DigitsLeft && option != TOption::ContinueAtStart;
  switch (option) {
    case TOption::HiliteRowAndColumn:
      FHiliteRowAndColumn = on;
      break;
    case TOption::HiliteCell:
      FHiliteCell = on;
      break;
    case TOption::HiliteErrors:
      FHiliteErrors = on;
      break;
    case TOption::SameDigit:
      FPlayerOptions.SameDigit = on;
      break;
    case TOption::Dark:
      FPlayerOptions.Dark = on;
      break;
    case TOption::DigitsLeft:
      FPlayerOptions.DigitsLeft = on;
      break;
    case TOption::ContinueAtStart:
      FPlayerOptions.ContinueAtStart = on;
      break;
  }
  return result;
}

// Slot 0 stays 0. Each digit starts at 9 and drops per placement, never below 0, so a digit placed
// eleven times shows 0 left.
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
