// The one mode table against the commands themselves: in every mode a command either does its job,
// or changes nothing at all and (unless its button keeps its state) is disabled; and what the help
// line says of the board goes with the board it described.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Game.h"
#include "GameMode.h"
#include "GameSupport.h"
#include "PuzzleText.h"

namespace {

// Everything a command can change that the player could see or keep.
struct TSnapshot {
  TBoard Play;
  TNoteGrid Notes;
  TMode Mode;
  int32_t Elapsed = 0, Number = 0, MarkCol = 0;
  bool ClockRuns = false, CanUndo = false, CanRedo = false, Cursor = false;
  bool operator==(const TSnapshot&) const = default;
};

TSnapshot Snap(const TGame& game) {
  return {game.Play(),         game.Notes(),      game.Mode(),      game.Elapsed(),  game.PuzzleNumber(),
          game.MarkCol(),      game.ClockRuns(), game.CanUndo(),   game.CanRedo(), game.Cursor().Visible()};
}

bool Says(const TGameResult& r) {
  return r.HideHelp || r.HintShown || r.BoardChanged || r.Progress || r.Help || r.ClockText ||
         r.Clock != TClockCommand::Keep || !r.Error.Empty() || !r.Information.Empty() || r.Finish;
}

// The first empty square of the board, and the answer's digit for it.
std::pair<int, int> FirstEmpty(const TGame& game) {
  for (int row = 1; row <= 9; ++row)
    for (int col = 1; col <= 9; ++col)
      if (game.Play().At(col, row).Value == 0) return {col, row};
  return {0, 0};
}

int AnswerAt(const TGame& game, std::pair<int, int> square) {
  return game.Solution().At(square.first, square.second).Value;
}

struct TModeCase {
  const char* Name;
  TMode Mode;
  std::function<void(TGame&)> Reach;
};

// A game in progress with a step to undo and one to redo.
void PlayTwoAndUndoOne(TGame& game) {
  game.DealLevel(1);
  for (int i = 0; i < 2; ++i) {
    const auto square = FirstEmpty(game);
    game.Enter(square.first, square.second, AnswerAt(game, square));
  }
  game.Undo();
}

const std::vector<TModeCase> kModes = {
    {"no game", {TLife::None, TActivity::None}, [](TGame&) {}},
    {"playing", {TLife::Playing, TActivity::None}, PlayTwoAndUndoOne},
    {"over",
     {TLife::Over, TActivity::None},
     [](TGame& g) {
       PlayTwoAndUndoOne(g);
       g.Solve({});
       g.Undo();
       g.Redo();
     }},
    {"paused",
     {TLife::Playing, TActivity::Paused},
     [](TGame& g) {
       PlayTwoAndUndoOne(g);
       g.Pause();
     }},
    {"solving",
     {TLife::Playing, TActivity::Solving},
     [](TGame& g) {
       PlayTwoAndUndoOne(g);
       g.BeginSolve();
     }},
    {"entering",
     {TLife::Playing, TActivity::Entering},
     [](TGame& g) {
       PlayTwoAndUndoOne(g);
       g.BeginEntry();
     }},
};

struct TCommandCase {
  TCommand Command;
  const char* Name;
  std::function<TGameResult(TGame&)> Run;
  // What the window reads to enable it; null where nothing in the window is enabled by the mode.
  bool TCommandState::*Enabled;
};

const std::vector<TCommandCase> kCommands = {
    {TCommand::Deal, "deal", [](TGame& g) { return g.DealLevel(3); }, nullptr},
    {TCommand::Load, "load", [](TGame& g) { return g.LoadGame(); }, nullptr},
    {TCommand::Save, "save", [](TGame& g) { return g.SaveGame(); }, nullptr},
    {TCommand::Paste, "paste", [](TGame& g) { return g.PastePuzzle(std::string(kHardPuzzle)); }, nullptr},
    {TCommand::Entry, "entry", [](TGame& g) { return g.BeginEntry(); }, nullptr},
    {TCommand::StartEntry, "start entry", [](TGame& g) { return g.StartEntry(); }, &TCommandState::Entering},
    {TCommand::LeaveEntry, "leave entry", [](TGame& g) { return g.LeaveEntry(); }, nullptr},
    {TCommand::Restart, "restart", [](TGame& g) { return g.Restart(); }, nullptr},
    {TCommand::Check, "check", [](TGame& g) { return g.Check(); }, &TCommandState::CheckAndHint},
    {TCommand::Hint, "hint", [](TGame& g) { return g.Hint(); }, &TCommandState::CheckAndHint},
    {TCommand::Solve, "solve", [](TGame& g) { return g.BeginSolve(); }, &TCommandState::Solve},
    {TCommand::SolveStep, "solve step", [](TGame& g) { return g.SolveTick(); }, &TCommandState::SolvePlays},
    {TCommand::Write,
     "write",
     [](TGame& g) {
       const auto square = FirstEmpty(g);
       return g.Enter(square.first, square.second, 5);
     },
     nullptr},
    {TCommand::Note,
     "note",
     [](TGame& g) {
       const auto square = FirstEmpty(g);
       return g.ToggleNote(square.first, square.second, 5);
     },
     &TCommandState::Notes},
    {TCommand::Undo, "undo", [](TGame& g) { return g.Undo(); }, &TCommandState::Undo},
    {TCommand::Redo, "redo", [](TGame& g) { return g.Redo(); }, &TCommandState::Redo},
    {TCommand::Candidates, "candidates", [](TGame& g) { return g.NoteCandidates(); }, &TCommandState::Candidates},
    {TCommand::Explain, "explain", [](TGame& g) { return g.Explain(); }, &TCommandState::Explain},
    // One menu item holds and goes on: its tick says which of the two it does.
    {TCommand::Pause, "pause", [](TGame& g) { return g.Pause(); }, nullptr},
    {TCommand::Resume, "resume", [](TGame& g) { return g.Resume(); }, &TCommandState::Paused},
    {TCommand::Tick, "tick", [](TGame& g) { return g.Tick(); }, nullptr},
    {TCommand::Cursor,
     "cursor",
     [](TGame& g) {
       TGameResult r;
       r.BoardChanged = g.MoveCursor(TCursorKey::Right, 5, 5);
       return r;
     },
     nullptr},
    {TCommand::Print, "print", [](TGame& g) { return g.StopClockForSheet(); }, nullptr},
    {TCommand::DealRated, "rated deal", [](TGame& g) { return g.DealRated(TRating::Subset, 1); }, nullptr},
};

class GameModeTest : public TGameFixture {};

TEST_F(GameModeTest, EveryCommandInEveryModeDoesItsJobOrNothingAndIsThenDisabled) {
  ASSERT_EQ(kCommands.size(), size_t(kCommandCount));
  for (const TModeCase& mode : kModes)
    for (const TCommandCase& command : kCommands) {
      SCOPED_TRACE(std::string(command.Name) + " while " + mode.Name);
      TTempFolder folder;
      TGame game(Places(folder.Path("o.ini"), folder.Path("o.sav")));
      game.LoadSettings();
      mode.Reach(game);
      ASSERT_EQ(game.Mode(), mode.Mode);
      const TCommandRun run = RunIn(command.Command, game.Mode());
      const bool enabled = command.Enabled && game.CommandState().*command.Enabled;
      const TSnapshot before = Snap(game);
      const TGameResult result = command.Run(game);
      const bool changed = !(Snap(game) == before) || Says(result);
      if (run == TCommandRun::Off || run == TCommandRun::Inert) {
        EXPECT_FALSE(changed);
      } else if (mode.Mode == TMode{TLife::Playing, TActivity::None} && command.Command != TCommand::Save) {
        // In play every command has something to do (a save changes only its file).
        EXPECT_TRUE(changed);
      }
      if (command.Enabled && run == TCommandRun::Off) EXPECT_FALSE(enabled);
      // Undo and redo need a step too; check, hint and solve wait for the first deal or load.
      const bool waits = command.Command == TCommand::Undo || command.Command == TCommand::Redo ||
                         mode.Mode.Life == TLife::None;
      if (command.Enabled && run != TCommandRun::Off && !waits) EXPECT_TRUE(enabled);
      // Nothing plays or pauses without a game.
      if (game.Mode().Life == TLife::None)
        EXPECT_TRUE(game.Mode().Activity == TActivity::None || game.Mode().Activity == TActivity::Entering);
    }
}

// What a command that does nothing in a pause, a solve or an entry means to the player, written
// out here rather than read from the table: once the activity ends, the game is exactly what it
// would have been without the command, and its button is enabled only where it keeps its state.
TEST_F(GameModeTest, ACommandThatCannotRunInAnActivityLeavesTheGameBeneathAsItWas) {
  const struct {
    TActivity Activity;
    const char* Name;
    std::function<void(TGame&)> Begin, End;
  } activities[] = {
      {TActivity::Paused, "paused", [](TGame& g) { g.Pause(); }, [](TGame& g) { g.Resume(); }},
      {TActivity::Solving, "solving", [](TGame& g) { g.BeginSolve(); }, [](TGame& g) { g.EndSolve(); }},
      {TActivity::Entering, "entering", [](TGame& g) { g.BeginEntry(); }, [](TGame& g) { g.LeaveEntry(); }},
  };
  // Per activity: the commands that must not reach the game, and those of them whose button stays
  // enabled (check, hint and solve keep theirs through a pause and a solve).
  const struct {
    TActivity Activity;
    std::vector<TCommand> Ignored, StayEnabled;
  } expected[] = {
      {TActivity::Paused,
       {TCommand::Check, TCommand::Hint, TCommand::Solve, TCommand::Write, TCommand::Note, TCommand::Undo,
        TCommand::Redo, TCommand::Candidates, TCommand::Explain, TCommand::Tick, TCommand::Cursor},
       {TCommand::Check, TCommand::Hint, TCommand::Solve}},
      {TActivity::Solving,
       {TCommand::Check, TCommand::Hint, TCommand::Solve, TCommand::Write, TCommand::Note, TCommand::Undo,
        TCommand::Redo, TCommand::Candidates, TCommand::Explain, TCommand::Pause},
       {TCommand::Check, TCommand::Hint, TCommand::Solve}},
      {TActivity::Entering,
       {TCommand::Restart, TCommand::Check, TCommand::Hint, TCommand::Solve, TCommand::Note, TCommand::Undo,
        TCommand::Redo, TCommand::Candidates, TCommand::Explain, TCommand::Pause, TCommand::Tick},
       {}},
  };
  const auto reach = [](TGame& game) {
    PlayTwoAndUndoOne(game);
    game.SetElapsedForTest(30);
  };
  for (const auto& activity : activities)
    for (const auto& cell : expected) {
      if (cell.Activity != activity.Activity) continue;
      for (const TCommand command : cell.Ignored) {
        const TCommandCase& run = kCommands[size_t(command)];
        ASSERT_EQ(run.Command, command);
        SCOPED_TRACE(std::string(run.Name) + " while " + activity.Name);
        // Two games played alike; only one of them is given the command.
        TTempFolder folder;
        TGame game(Places(folder.Path("a.ini"), folder.Path("a.sav")));
        TGame twin(Places(folder.Path("b.ini"), folder.Path("b.sav")));
        for (TGame* g : {&game, &twin}) {
          g->LoadSettings();
          reach(*g);
          activity.Begin(*g);
        }
        run.Run(game);
        if (run.Enabled) {
          const bool stays = std::find(cell.StayEnabled.begin(), cell.StayEnabled.end(), command) !=
                             cell.StayEnabled.end();
          EXPECT_EQ(game.CommandState().*run.Enabled, stays);
        }
        EXPECT_EQ(game.Mode().Activity, activity.Activity);
        for (TGame* g : {&game, &twin}) activity.End(*g);
        EXPECT_TRUE(Snap(game) == Snap(twin));
        EXPECT_EQ(game.Elapsed(), twin.Elapsed());
      }
    }
}

// The way a player meets the entry row: a restart typed while entering a puzzle does not touch the
// game waiting beneath.
TEST_F(GameModeTest, ARestartWhileEnteringAPuzzleKeepsTheGameBeneath) {
  FGame.DealLevel(1);
  const auto square = FirstEmpty(FGame);
  const int digit = AnswerAt(FGame, square);
  FGame.Enter(square.first, square.second, digit);
  FGame.SetElapsedForTest(30);
  FGame.BeginEntry();
  FGame.Enter(5, 5, 7);  // a given typed so far
  FGame.Restart();
  EXPECT_TRUE(FGame.Entering());
  EXPECT_EQ(FGame.Play().At(5, 5).Value, 7);
  FGame.LeaveEntry();
  EXPECT_EQ(FGame.Play().At(square.first, square.second).Value, digit);
  EXPECT_EQ(FGame.Elapsed(), 30);
  EXPECT_TRUE(FGame.CanUndo());
}

// The one pause item holds a game in play and goes on with a held one; it is off everywhere else,
// and ticked only while the game is held.
TEST_F(GameModeTest, ThePauseItemIsOnInPlayAndWhileHeldOnly) {
  for (const TModeCase& mode : kModes) {
    SCOPED_TRACE(mode.Name);
    TTempFolder folder;
    TGame game(Places(folder.Path("o.ini"), folder.Path("o.sav")));
    game.LoadSettings();
    mode.Reach(game);
    const std::string name = mode.Name;
    EXPECT_EQ(game.CommandState().Pause, name == "playing" || name == "paused");
    EXPECT_EQ(game.CommandState().Paused, name == "paused");
  }
}

TEST_F(GameModeTest, TheRowsThatWereWrong) {
  const TMode entering{TLife::Playing, TActivity::Entering};
  for (const TCommand command : {TCommand::Candidates, TCommand::Explain, TCommand::Note, TCommand::Undo})
    EXPECT_EQ(RunIn(command, entering), TCommandRun::Off) << int(command);
  // The check, hint and solve buttons stay enabled through a pause and a solve, doing nothing there.
  for (const TActivity activity : {TActivity::Paused, TActivity::Solving})
    for (const TCommand command : {TCommand::Check, TCommand::Hint, TCommand::Solve})
      EXPECT_EQ(RunIn(command, {TLife::Playing, activity}), TCommandRun::Inert) << int(command);
  // A command that replaces the board plays a running solve to its end first.
  for (const TCommand command : {TCommand::Deal, TCommand::Load, TCommand::Paste, TCommand::Restart})
    EXPECT_EQ(RunIn(command, {TLife::Playing, TActivity::Solving}), TCommandRun::EndFirst) << int(command);
}

TEST_F(GameModeTest, CandidatesAndExplainLeaveTheGameBeneathAnEntryAlone) {
  FGame.DealLevel(2);
  FGame.BeginEntry();
  const TGameResult candidates = FGame.NoteCandidates();
  const TGameResult explained = FGame.Explain();
  EXPECT_FALSE(Says(candidates));
  EXPECT_FALSE(Says(explained));
  EXPECT_TRUE(FGame.ExplainMarks().IsEmpty());
  EXPECT_FALSE(FGame.CommandState().Candidates);
  EXPECT_FALSE(FGame.CommandState().Explain);
  FGame.LeaveEntry();
  EXPECT_TRUE(FGame.Notes().IsEmpty());
  EXPECT_FALSE(FGame.CanUndo());
}

TEST_F(GameModeTest, WhatTheExplainLadderSaidGoesWithTheBoardItDescribed) {
  const struct {
    const char* Name;
    std::function<TGameResult(TGame&)> Change;
  } changes[] = {
      {"a placed digit",
       [](TGame& g) {
         const auto square = FirstEmpty(g);
         return g.Enter(square.first, square.second, AnswerAt(g, square));
       }},
      {"a note",
       [](TGame& g) {
         const auto square = FirstEmpty(g);
         return g.ToggleNote(square.first, square.second, 1);
       }},
      {"candidates", [](TGame& g) { return g.NoteCandidates(); }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.Name);
    TTempFolder folder;
    TGame game(Places(folder.Path("o.ini"), folder.Path("o.sav")));
    game.LoadSettings();
    game.DealLevel(2);
    ASSERT_TRUE(game.Explain().Help);  // "The next step lies in the marked squares"
    const TGameResult result = change.Change(game);
    EXPECT_TRUE(result.HideHelp);
    EXPECT_TRUE(game.ExplainMarks().IsEmpty());
  }
}

TEST_F(GameModeTest, UndoTakesAwayWhatWasSaidOfTheBoardBefore) {
  FGame.DealLevel(2);
  const auto square = FirstEmpty(FGame);
  const int wrong = AnswerAt(FGame, square) % 9 + 1;
  FGame.Enter(square.first, square.second, wrong);
  // "A number on the board is wrong, so no step can be worked out from it"
  ASSERT_TRUE(FGame.Explain().Help);
  EXPECT_TRUE(FGame.Undo().HideHelp);
  FGame.Redo();
  ASSERT_TRUE(FGame.Check().Help);  // "The number ... does not belong here"
  EXPECT_TRUE(FGame.Undo().HideHelp);
}

TEST_F(GameModeTest, AHeldDigitLeavesACheckSaidLineAsItStands) {
  // A placed digit keeps the help line of a check or hint: only the wheel hides it, in the window.
  FGame.DealLevel(2);
  ASSERT_TRUE(FGame.Check().Help);
  const auto square = FirstEmpty(FGame);
  EXPECT_FALSE(FGame.Enter(square.first, square.second, AnswerAt(FGame, square)).HideHelp);
}

TEST_F(GameModeTest, ACommandThatReplacesTheBoardEndsARunningSolveAsOneUndoStep) {
  FGame.DealLevel(1);
  FGame.BeginSolve();
  ASSERT_TRUE(FGame.SolveTick().BoardChanged);
  const TBoard midway = FGame.Play();
  const TGameResult restarted = FGame.Restart();
  EXPECT_FALSE(FGame.Solving());
  EXPECT_TRUE(restarted.Clock == TClockCommand::Start);
  FGame.Undo();  // the restart
  FGame.Undo();  // the solve, ended where it stood
  EXPECT_EQ(Holes(FGame.Play()), Holes(FGame.Puzzle()));
  FGame.Redo();
  EXPECT_EQ(FGame.Play(), midway);
  EXPECT_FALSE(FGame.GameInProgress());
}

}  // namespace
