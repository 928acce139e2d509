// One game for the window's whole life: the engine with its random sequence, the puzzle number,
// level and band, the clock count, the mark, the options and the two files. Every command of
// play is a method that changes this state and returns what the player must be shown; the
// window only draws and turns events into these calls.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "BestTimes.h"
#include "Statistics.h"
#include "Board.h"
#include "CloseAnswer.h"
#include "Cursor.h"
#include "ExplainLadder.h"
#include "ExplainStep.h"
#include "FilePlaces.h"
#include "PlayerFiles.h"
#include "GameClock.h"
#include "GameMode.h"
#include "GameResult.h"
#include "GameText.h"
#include "History.h"
#include "NoteGrid.h"
#include "PlayerOptions.h"
#include "PuzzleEntry.h"
#include "Round.h"
#include "PuzzleEngine.h"
#include "SolveRun.h"
#include "SquareSet.h"
#include "StepSolver.h"

// player * 100 / open, rounded to the nearest integer with halves to even, on the exact quotient.
int32_t ProgressPercent(int32_t player, int32_t open);

enum class TCloseDecision { Close, Ask };
// A pattern: the window shows it through its translations.
inline constexpr const char* kCloseQuestion =
    GAME_TEXT("GameText", "You have a game in progress. \r\n\r\nWould you like to save it?");

// What the window enables and ticks: its buttons, menu items and check marks, all read from the
// game's state here, never from the widgets.
struct TCommandState {
  bool Undo = false, Redo = false;
  bool Pause = false, Paused = false;  // the pause item: on to hold or to go on, ticked while held
  // Off until the first deal; a load turns on check and hint only. Nothing turns them off again.
  bool CheckAndHint = false, Solve = false;
  bool Candidates = false, Explain = false;
  bool HiliteRowAndColumn = false, HiliteCell = false, HiliteErrors = false, SameDigit = false;
  bool Dark = false;
  bool DigitsLeft = false;
  bool ContinueAtStart = false;
  std::string Language;  // "zh", "en" or empty for the window's own captions
  bool ShowTimer = false;
  bool Entering = false;    // the board takes givens, not play: Enter plays them, Escape leaves
  bool Notes = false;       // a right click or Ctrl and a digit takes a note
  bool SolvePlays = false;  // the on-screen solve is under way: the window paces its squares

  friend bool operator==(const TCommandState&, const TCommandState&) = default;
};

// The options the player turns on and off from the menus.
enum class TOption : uint8_t { HiliteRowAndColumn, HiliteCell, HiliteErrors, SameDigit, Dark, DigitsLeft, ContinueAtStart };

class TGame {
 public:
  explicit TGame(TFilePlaces places);
  TGame(const TGame&) = delete;
  TGame& operator=(const TGame&) = delete;

  // The state as it stands, for the window to draw and tell and for tests to check.
  const TPuzzleEngine& Engine() const { return FEngine; }
  const TBoard& Solution() const { return FSolution; }
  const TBoard& Puzzle() const { return FPuzzle; }
  // While givens are entered, the board being entered.
  const TBoard& Play() const { return Entering() ? FEntry.Givens() : FPlay; }
  int32_t MinHoles() const { return FMinHoles; }
  int32_t MaxHoles() const { return FMaxHoles; }
  int32_t PuzzleNumber() const { return FPuzzleNumber; }
  int32_t Difficulty() const { return FDifficulty; }
  bool GameInProgress() const { return FMode.Life == TLife::Playing; }
  // The one mode; every command's guard reads the mode table with it.
  TMode Mode() const { return FMode; }
  int32_t Elapsed() const { return FClock.Elapsed(); }
  bool ClockRuns() const { return FClock.Runs(); }
  bool AnswerKnown() const { return FAnswerKnown; }
  int32_t MarkCol() const { return FMarkCol; }
  int32_t MarkRow() const { return FMarkRow; }
  // The game beneath entry mode keeps its mark for when it comes back.
  bool HasMark() const { return !Entering() && FMarkCol >= 1 && FMarkRow >= 1; }
  bool HiliteRowAndColumn() const { return FHiliteRowAndColumn; }
  bool HiliteCell() const { return FHiliteCell; }
  bool HiliteErrors() const { return FHiliteErrors; }
  bool UserFont() const { return FUserFont; }
  bool ShowTimer() const { return FTimerShown; }
  const TFilePlaces& Places() const { return FFiles.Places(); }
  const TNoteGrid& Notes() const { return Entering() ? FNoNotes : FNotes; }
  const TCursor& Cursor() const { return FCursor; }
  bool Paused() const { return FMode.Activity == TActivity::Paused; }
  const TBestTimes& BestTimes() const { return FFiles.BestTimes(); }
  // Begins the statistics file if there is none (counting starts then) and reads it into shown.
  TGameResult OpenStatistics(TStatistics& shown);
  std::string StatisticsPath() const { return FFiles.StatisticsPath(); }
  const std::optional<TFinish>& LastFinish() const { return FLastFinish; }
  const TPlayerOptions& PlayerOptions() const { return FPlayerOptions; }
  TCommandState CommandState() const;
  // The panes' count of the board as it stands; asking changes nothing.
  TProgress Progress() const;

  // The notes file beside the saved game, the best-times file beside the settings.
  std::string NotesPath() const { return FFiles.NotesPath(); }
  std::string BestTimesPath() const { return FFiles.BestTimesPath(); }

  // Deals: a difficulty button (level 1..4, the button table's band), the new-game command at
  // the current band, and a puzzle asked for by the typed text (1 when it does not convert).
  TGameResult DealLevel(int32_t level);
  TGameResult NewGame();
  TGameResult GoToPuzzle(const std::string& typed);
  // The number the next deal (a difficulty button or the new-game command) will take, read from a
  // copy of the sequence: the game's own draws stay exactly as they would have been.
  int32_t PeekNextPuzzleNumber() const;

  // Puzzles from elsewhere. In entry mode the board empties and the player types the givens while
  // the game beneath is held; StartEntry judges them (play begins on one answer, else the squares
  // that tell why are marked), LeaveEntry goes back to the game as it was.
  bool Entering() const { return FMode.Activity == TActivity::Entering; }
  const TSquareSet& EntryMarks() const { return FEntry.Marks(); }
  TGameResult BeginEntry();
  TGameResult StartEntry();
  TGameResult LeaveEntry();
  // A puzzle in any common text form, judged as an entered one; one that cannot be played opens
  // in entry mode, marked, and the game beneath stays. A text longer than kPasteLimit bytes is no
  // puzzle: the caller hands over at most kPasteLimit + 1 of them.
  static constexpr size_t kPasteLimit = 16 * 1024;
  TGameResult PastePuzzle(const std::string& text);
  // The givens on the board as one 81-character line, '.' for an empty square.
  std::string PuzzleText() const;
  // What kind of game is on the board, and its number.
  const TGameKind& Kind() const { return FState.Kind; }
  // The game on the board came from elsewhere; its number is 0.
  bool EnteredPuzzle() const { return FState.Kind.Entered(); }
  // Such a game's rating by the hardest family of techniques its solve needs.
  const std::optional<TRating>& EnteredRating() const { return FState.Kind.Rating; }
  // The givens for the clipboard, or what the help line says when the board holds none.
  TGameResult CopyPuzzle() const;

  // The difficulty button the window shows pressed (0 for none): the stored level's at the start,
  // then the one a left click leaves down or today's puzzle's level; none for a puzzle from
  // elsewhere. Kept with the game it was pressed for, so a game that comes back brings it back too.
  void SetLevelButton(int32_t level) { FLevelButton = level; }
  int32_t LevelButton() const { return FLevelButton; }
  // A game replaced by a deal, a load or a puzzle from elsewhere is kept: undo right at the start of
  // the new game's history brings it back, redo goes to the new game again.
  bool HasReplacedGame() const { return FKept && FKept->Older; }

  TGameResult Restart();
  TGameResult Check();
  TGameResult Hint();
  // The on-screen solution, played one square at a time: BeginSolve holds the clock, each
  // SolveStep fills the next single (false when none is left or the board is solved), EndSolve ends
  // the game as one undo step. While it plays nothing else may write into the board.
  TGameResult BeginSolve();
  bool SolveStep();
  TGameResult EndSolve();
  bool Solving() const { return FMode.Activity == TActivity::Solving; }
  // One step of the paced solve: the next square, or the end of the solve when none is left.
  TGameResult SolveTick();
  // The whole solve at once; step runs after each square it fills.
  TGameResult Solve(const std::function<void()>& step);

  // One second of the clock. The count stops at the largest value rather than wrap.
  TGameResult Tick();
  // Hidden, the clock shows its stars at once; shown again, the time appears at the next tick.
  TGameResult SetShowTimer(bool show);
  TGameResult ToggleShowTimer() { return SetShowTimer(!FTimerShown); }
  // Around the puzzle sheet: the clock stops, then runs exactly when the time is shown.
  TGameResult StopClockForSheet();
  TGameResult ResumeClockAfterSheet();

  // An option turned the other way; the result says when the board's look changed.
  TGameResult ToggleOption(TOption option);
  bool Option(TOption option) const;
  // The options of the settings file and the window's size; the board shows them at its next paint.
  void SetHiliteRowAndColumn(bool on) { FHiliteRowAndColumn = on; }
  void SetHiliteCell(bool on) { FHiliteCell = on; }
  void SetHiliteErrors(bool on) { FHiliteErrors = on; }
  void SetSameDigit(bool on) { FPlayerOptions.SameDigit = on; }
  void SetDark(bool on) { FPlayerOptions.Dark = on; }
  void SetDigitsLeft(bool on) { FPlayerOptions.DigitsLeft = on; }
  // How many of each digit 1..9 are still to place on the board shown ([0] unused; never below 0).
  std::array<int, 10> DigitsLeft() const;
  void SetLanguage(const std::string& code) { FPlayerOptions.Language = code; }
  void SetUserFont(bool on) { FUserFont = on; }
  // 0 by 0 for the opening size.
  void RememberWindowSize(int32_t width, int32_t height);

  // Whether the player may write into [col, row]: on the board, not a given, and not paused.
  bool CanEnter(int32_t col, int32_t row) const;
  // A digit 1..9, or 0 to erase. A given square, or any other digit, changes nothing. A digit
  // clears the square's notes and its own notes in the square's row, column and box. One undo step.
  TGameResult Enter(int32_t col, int32_t row, int32_t digit);
  // A note in an empty square the player may fill; ClearNotes empties the square's notes.
  TGameResult ToggleNote(int32_t col, int32_t row, int32_t digit);
  TGameResult ClearNotes(int32_t col, int32_t row);

  // Below the first step of a game's history lies the game it replaced, if kept; past the last step
  // of a game that came back lies the game that had replaced it.
  TGameResult Undo();
  TGameResult Redo();
  bool CanUndo() const { return Runs(TCommand::Undo); }
  bool CanRedo() const { return Runs(TCommand::Redo); }

  // Notes every empty square with the digits its row, column and box allow; one undo step.
  TGameResult NoteCandidates();
  // Today's puzzle (DailyPuzzle.h) by its number, at its level as the difficulty buttons deal it.
  TGameResult DealToday();
  // A rated puzzle (RatedDeal.h) by its own number: its time goes in the family's best times. A
  // practice puzzle needs the technique; it keeps no best time. A number that deals nothing (the
  // rarest techniques, past the bound) leaves the game as it was and says so.
  TGameResult DealRated(TRating family, int32_t number);
  TGameResult DealPractice(TTechnique technique, int32_t number);
  // The menus' deals: the next number of the family's or technique's run.
  TGameResult DealNextRated(TRating family);
  TGameResult DealNextPractice(TTechnique technique);
  const TRatedRuns& RatedRuns() const { return FRatedRuns; }
  // Where a run's first number comes from: a number below 100000 (short enough for the status bar
  // and easy to pass on), at random unless replaced.
  void SetRunStartSource(std::function<int32_t()> draw) { FRunStart = std::move(draw); }
  // What the game on the board was dealt by, when it is a rated or practice puzzle.
  struct TRatedGame {
    bool Practice = false;
    int32_t Target = 0;  // the TRating, or the TTechnique of a practice puzzle
    friend bool operator==(const TRatedGame&, const TRatedGame&) = default;
  };
  std::optional<TRatedGame> RatedGame() const;
  // The best-times table a completion of the game on the board goes in, and the page the best
  // times open at: the level's, or the rated family's.
  int32_t BestTimesTable() const;
  // The next step of reasoning, one call at a time: the first marks where it lies, the second names
  // it, the third makes it as one undo step. Any change of the board in between starts again.
  TGameResult Explain();
  // The squares the explanation marks; empty when none is shown or the board changed since.
  TSquareSet ExplainMarks() const;
  // What the named step draws on the board (after the second call), empty otherwise.
  TStepDrawing ExplainDrawing() const;

  // The keyboard: the cursor's keys, and digits (0 erases) or notes where it stands. The first
  // cursor key only shows it, on [hoverCol, hoverRow] when that is on the board.
  bool MoveCursor(TCursorKey key, int32_t hoverCol, int32_t hoverRow);
  // A mouse press on the board or Escape; returns whether the cursor was showing.
  bool HideCursor();
  TGameResult EnterAtCursor(int32_t digit);
  TGameResult ToggleNoteAtCursor(int32_t digit);

  // Pause holds a game in progress: the clock stops and no entry is taken. Resume goes on.
  bool CanPause() const { return Runs(TCommand::Pause); }
  TGameResult Pause();
  TGameResult Resume();
  TGameResult TogglePause();
  // A click on the board or an entry takes the mark away; the game held beneath entry mode keeps it.
  void ClearMark() {
    if (!Entering()) FMarkCol = -1;
  }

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
  // The date a best time is recorded on; the local calendar unless replaced.
  void SetTodaySource(std::function<TDate()> today) { FFiles.SetTodaySource(std::move(today)); }

  // Test seams: a position set up without playing to it. Play never calls these.
  void SetPlayForTest(const TBoard& play) { FPlay = play; }
  void SetSquareForTest(int32_t col, int32_t row, TCell cell) { FPlay.At(col, row) = cell; }
  void SetSolutionForTest(const TBoard& solution) { FSolution = solution; }
  void SetNotesForTest(const TNoteGrid& notes) { FNotes = notes; }
  void SetNoteMaskForTest(int32_t col, int32_t row, TNoteMask mask) { FNotes.SetMask(col, row, mask); }
  void SetMarkForTest(int32_t col, int32_t row) {
    FMarkCol = col;
    FMarkRow = row;
  }
  void SetElapsedForTest(int32_t elapsed) { FClock.SetElapsed(elapsed); }
  void SetClockRunsForTest(bool runs) { FClock.SetRuns(runs); }
  void SetInProgressForTest(bool inProgress) {
    if (inProgress || FMode.Life != TLife::None) FMode.Life = inProgress ? TLife::Playing : TLife::Over;
  }
  void SetPuzzleNumberForTest(int32_t number) { FPuzzleNumber = number; }
  void SetAnswerKnownForTest(bool known) { FAnswerKnown = known; }
  void SetMaxHolesForTest(int32_t maxHoles) { FMaxHoles = maxHoles; }
  void SetBestTimesForTest(const TBestTimes& times) { FFiles.SetBestTimes(times); }
  void ClearHistoryForTest() {
    FHistory.Clear();
    FKept.reset();
  }

 private:
  // What the game holds that the mode table reads beside the mode.
  THolds Holds() const;
  // The command's row of the mode table in the mode as it stands: whether it does its job.
  bool Runs(TCommand command) const;
  // Whether the window enables it.
  bool Enabled(TCommand command) const;
  // For a command that may first end the activity under way: ends it when the table says so and
  // folds what that tells into result; false when the command does nothing in this mode.
  bool Begin(TCommand command, TGameResult& result);
  // Leaves the activity: its own state goes with it.
  void SetActivity(TActivity activity);
  // Every way to start a game ends here: the game it replaces is kept for the way back, the last
  // game's play is forgotten, and the new one is of kind, its clock at 0 and running. The caller
  // then puts the new game's boards in place.
  // True when the game replaced was in progress.
  bool BeginGame(const TGameKind& kind);
  // What the player is told of a game just begun.
  TGameResult StartedResult();
  TGameResult StartLevelGame();
  TGameResult StartRatedGame(TRatedGame rated, int32_t number);
  // What a new game, restart or load forgets of the last one's features.
  void ForgetPlay();
  // Takes the move since start into the history, with the game's state before it (meta.Before,
  // which undo puts back) and now.
  void Record(const TMoveStart& start, TStepMeta meta);

 public:
  // Everything of one game, from its deal, load or start to now: what undo brings back whole, and
  // what the continue slot keeps.
  using TRound = ::TRound;
  TRound TakeRound() const;
  // The continue slot beside the settings. With the option on, closing keeps the game in progress
  // there and the next start continues it whole.
  std::string ContinuePath() const { return FFiles.ContinuePath(); }
  void SetContinueAtStart(bool on) { FPlayerOptions.ContinueAtStart = on; }
  // At close: with the option on, keeps the game in progress in the slot (true: the close need not
  // ask); a game not in progress, or the option off, removes the slot. False when nothing was kept.
  bool KeepForNextStart();
  // At start, with the option on: the game the slot kept, as it was left. No slot changes nothing;
  // a damaged one is set aside and the start is empty.
  TGameResult ContinueLastGame();

 private:
  void PutRound(const TRound& round);
  // Called by every command that replaces the game on the board, before it changes anything: the
  // game it replaces is kept (one, the last), with its redo steps cut as by any new action.
  void KeepReplacedGame();
  // Puts the kept game on the board and keeps the one it replaces the other way round.
  TGameResult SwapKeptGame();
  // The rating of the puzzle on the board when it came from elsewhere.
  void RateEnteredPuzzle();
  // "Puzzle: 67387906", "Puzzle: entered (wings)", "Wings 12": what the puzzle pane names.
  TText PuzzlePaneText() const;
  TGameState State() const { return {GameInProgress(), FClock.Runs(), FLastFinish}; }
  // Puts back the game's state an undo or redo reaches; the result runs or stops the clock.
  TGameResult RestoreState(const TGameState& state);
  // A solved board ends the game and stops the clock; a full wrong one only says so.
  TGameResult EndGameIfSolved();
  // Recounts after a change of the squares; a completion records its time.
  TGameResult Recount();
  // The square and digit of a wrong entry on the board, if one stands.
  struct TWrongEntry {
    int32_t Col = 0, Row = 0, Digit = 0;
  };
  std::optional<TWrongEntry> WrongEntry() const;
  // Check and hint: a wrong digit on the board is marked and named; false when none stands.
  bool MarkWrongEntry(TGameResult& result);

  // The one engine of the process: random sequence, boards and band.
  TPuzzleEngine FEngine;
  TBoard& FSolution = FEngine.FSolution;
  TBoard& FPuzzle = FEngine.FPuzzle;
  TBoard& FPlay = FEngine.FPlay;
  int32_t& FMinHoles = FEngine.FMinHoles;
  int32_t& FMaxHoles = FEngine.FMaxHoles;

  // The game on the board, but for its boards and life: one value, which the way back and the
  // continue slot take and put whole. The names below are its parts, for the commands' sake.
  TRoundState FState;
  int32_t& FPuzzleNumber = FState.Kind.Number;
  int32_t& FDifficulty = FState.Difficulty;
  int32_t& FLevelButton = FState.LevelButton;
  TGameClock& FClock = FState.Clock;
  bool& FAnswerKnown = FState.AnswerKnown;
  int32_t& FMarkCol = FState.MarkCol;
  int32_t& FMarkRow = FState.MarkRow;
  TNoteGrid& FNotes = FState.Notes;
  THistory& FHistory = FState.History;
  size_t& FRestartDepth = FState.RestartDepth;
  int32_t& FHintsUsed = FState.HintsUsed;
  bool& FRecordable = FState.Recordable;
  std::optional<TFinish>& FLastFinish = FState.LastFinish;
  TMode FMode;
  // Whether the player sees the time: an option, not a part of any game.
  bool FTimerShown = false;

  // The options of the settings file.
  bool FHiliteRowAndColumn = false;
  bool FHiliteCell = false;
  bool FHiliteErrors = false;
  bool FUserFont = false;

  // Where the settings, the saved game and the sheet go, and every write to the player's files.
  TPlayerFiles FFiles;

  // Where the keys write; not part of the history.
  TCursor FCursor;
  // Options of the newer features.
  TPlayerOptions FPlayerOptions;
  // Since the start a game was dealt (the solve is on from then; check and hint from a load too).
  bool FDealtOnce = false;

  // The on-screen solve while it plays.
  std::optional<TSolveRun> FSolve;
  // Entry mode's givens and marks; empty outside it.
  TPuzzleEntry FEntry;
  const TNoteGrid FNoNotes{};
  // The one game kept beside this one: the one it replaced (Older: undo reaches it), or the one that
  // replaced it after undo brought this one back (redo reaches it).
  struct TKeptRound {
    TRound Round;
    bool Older = true;
  };
  std::optional<TKeptRound> FKept;
  TGameResult BeginEntryWith(const TBoard& givens);
  // Judges the givens: play begins on one answer, else entry mode shows them marked.
  TGameResult JudgeAndStart(const TBoard& givens);
  // The explanation under way, and whether the help line shows what it said.
  TExplainLadder FExplain;
  TRatedRuns FRatedRuns;
  std::function<int32_t()> FRunStart;
  int32_t NextInRun(const std::string& key);
};
