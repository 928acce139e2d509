// The player features from the command side: undo and redo, notes, the keyboard cursor, pause,
// best times, the notes file and the newer options, through the game's own commands.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Game.h"
#include "GameSupport.h"
#include "NotesFile.h"
#include "RatedDeal.h"
#include "SavedGame.h"
#include "TempFolder.h"

namespace {

struct TSnapshot {
  TBoard Play;
  TNoteGrid Notes;
  friend bool operator==(const TSnapshot&, const TSnapshot&) = default;
};

// The pencil marks a careful player would have: every digit its row, column and box allow.
TNoteGrid Candidates(const TBoard& play) {
  TNoteGrid notes;
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row) {
      if (play.At(col, row).Value != 0) continue;
      TNoteMask mask = kAllNotes;
      for (int c = 1; c <= 9; ++c)
        for (int r = 1; r <= 9; ++r)
          if (c == col || r == row || BoxOf(c, r) == BoxOf(col, row))
            mask &= TNoteMask(~NoteBit(play.At(c, r).Value));
      notes.SetMask(col, row, mask);
    }
  return notes;
}

class GameFeaturesTest : public TGameFixture {
 public:  // the case tables below play through the fixture
  void SetUp() override {
    TGameFixture::SetUp();
    FGame.SetTodaySource([] { return TDate{2024, 5, 1}; });
  }

  TSnapshot State() const { return {FGame.Play(), FGame.Notes()}; }

  // Puzzle 67387906 at level 2, however many games came before.
  void Deal() {
    FGame.DealLevel(2);
    FGame.GoToPuzzle("67387906");
  }

  // Puzzle 67387906 with a player's digit, notes in three squares and an empty history. Row 1
  // reads 3.7.69.25; its answer is 317469825.
  void DealWithNotes() {
    Deal();
    FGame.Enter(2, 1, 1);
    for (int digit : {4, 9}) FGame.ToggleNote(4, 1, digit);
    for (int digit : {4, 5}) FGame.ToggleNote(1, 2, digit);
    for (int digit : {2, 8}) FGame.ToggleNote(7, 1, digit);
    FGame.ClearHistoryForTest();
  }

  // Fills every open square from the answer, the last one at [col, row].
  void FillAllBut(int col, int row) {
    for (int c = 1; c <= 9; ++c)
      for (int r = 1; r <= 9; ++r)
        if (FGame.Play().At(c, r).Value == 0 && !(c == col && r == row))
          FGame.Enter(c, r, FGame.Solution().At(c, r).Value);
  }
  TGameResult FillLast(int col, int row) {
    return FGame.Enter(col, row, FGame.Solution().At(col, row).Value);
  }
};

TEST_F(GameFeaturesTest, EachActionIsOneStepThatUndoTakesBackWholeWithTheProgress) {
  const struct {
    const char* Name;
    std::function<void(TGame&)> Act;
  } actions[] = {
      {"entry", [](TGame& g) { g.Enter(4, 1, 4); }},
      {"erase", [](TGame& g) { g.Enter(2, 1, 0); }},
      {"note", [](TGame& g) { g.ToggleNote(1, 2, 9); }},
      {"notes cleared", [](TGame& g) { g.ClearNotes(4, 1); }},
      {"hint", [](TGame& g) { g.Hint(); }},
      {"on-screen solve", [](TGame& g) { g.Solve({}); }},
      {"restart", [](TGame& g) { g.Restart(); }},
  };
  for (const auto& a : actions) {
    SCOPED_TRACE(a.Name);
    DealWithNotes();
    const TSnapshot before = State();
    const TProgress progressBefore = FGame.Progress();
    a.Act(FGame);
    const TSnapshot after = State();
    ASSERT_NE(after, before);
    ASSERT_TRUE(FGame.CanUndo());
    EXPECT_FALSE(FGame.CanRedo());

    const TGameResult undone = FGame.Undo();
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(undone.BoardChanged);
    ASSERT_TRUE(undone.Progress);
    EXPECT_EQ(*undone.Progress, progressBefore);
    EXPECT_FALSE(FGame.CanUndo());  // one step, however many squares it changed
    EXPECT_TRUE(FGame.CanRedo());

    FGame.Redo();
    EXPECT_EQ(State(), after);
    EXPECT_TRUE(FGame.CanUndo());
    EXPECT_FALSE(FGame.CanRedo());
  }
}

TEST_F(GameFeaturesTest, NothingChangedIsNoStepAndANewActionCutsRedo) {
  DealWithNotes();
  FGame.Enter(2, 1, 1);       // the digit already there
  FGame.Enter(1, 1, 5);       // a given
  FGame.ToggleNote(2, 1, 3);  // a filled square
  FGame.ClearNotes(5, 5);     // no notes there
  EXPECT_FALSE(FGame.CanUndo());

  FGame.Enter(4, 1, 4);
  FGame.Enter(7, 1, 8);
  FGame.Undo();
  ASSERT_TRUE(FGame.CanRedo());
  FGame.ToggleNote(7, 1, 6);
  EXPECT_FALSE(FGame.CanRedo());
  FGame.Undo();
  FGame.Undo();
  EXPECT_EQ(FGame.Play().At(4, 1).Value, 0);
  EXPECT_EQ(FGame.Notes().Mask(4, 1), NoteBit(4) | NoteBit(9));
}

// The new game's own history starts empty; only the way back to the game it replaced lies below it.
TEST_F(GameFeaturesTest, ADealFindOrLoadStartsWithoutHistoryOrNotes) {
  DealWithNotes();
  FGame.SaveGame();  // the notes go with it
  TNoteGrid savedNotes = FGame.Notes();
  const struct {
    const char* Name;
    std::function<void(TGame&)> Command;
    bool NotesBack;
  } commands[] = {
      {"deal", [](TGame& g) { g.DealLevel(1); }, false},
      {"new game", [](TGame& g) { g.NewGame(); }, false},
      {"find", [](TGame& g) { g.GoToPuzzle("39"); }, false},
      {"load", [](TGame& g) { g.LoadGame(); }, true},
  };
  for (const auto& c : commands) {
    SCOPED_TRACE(c.Name);
    Deal();
    FGame.Enter(2, 1, 1);
    FGame.ToggleNote(5, 9, 3);
    ASSERT_TRUE(FGame.CanUndo());
    FGame.Undo();  // something to redo, too
    ASSERT_TRUE(FGame.CanRedo());
    c.Command(FGame);
    EXPECT_FALSE(FGame.CanRedo());
    EXPECT_TRUE(FGame.HasReplacedGame());
    EXPECT_EQ(FGame.Notes(), c.NotesBack ? savedNotes : TNoteGrid{});
  }
}

TEST_F(GameFeaturesTest, EverySquareFilledTakesItsDigitOutOfThePeersNotes) {
  const struct {
    const char* Name;
    std::function<void(TGame&)> Fill;
  } fills[] = {
      {"entry", [](TGame& g) { g.Enter(4, 1, 4); }},
      {"hint", [](TGame& g) { g.Hint(); }},
      {"on-screen solve", [](TGame& g) { g.Solve({}); }},
  };
  for (const auto& f : fills) {
    SCOPED_TRACE(f.Name);
    FGame.DealLevel(2);
    FGame.SetNotesForTest(Candidates(FGame.Play()));
    const TBoard before = FGame.Play();
    f.Fill(FGame);
    ASSERT_NE(FGame.Play(), before);
    // What is left is exactly the candidates of the new board: nothing more, nothing less.
    EXPECT_EQ(FGame.Notes(), Candidates(FGame.Play()));
  }

  // The solve shows each square's notes gone as it fills it.
  FGame.DealLevel(2);
  FGame.SetNotesForTest(Candidates(FGame.Play()));
  int steps = 0;
  FGame.Solve([&] {
    ++steps;
    EXPECT_EQ(FGame.Notes(), Candidates(FGame.Play())) << "step " << steps;
  });
  EXPECT_GT(steps, 0);

  // A restart clears every note; undoing it brings them back.
  FGame.DealLevel(2);
  FGame.SetNotesForTest(Candidates(FGame.Play()));
  FGame.Restart();
  EXPECT_TRUE(FGame.Notes().IsEmpty());
  FGame.Undo();
  EXPECT_EQ(FGame.Notes(), Candidates(FGame.Play()));
}

TEST_F(GameFeaturesTest, PauseHoldsTheClockAndTakesNoEntry) {
  EXPECT_EQ(FGame.Pause().Clock, TClockCommand::Keep);  // no game in progress
  EXPECT_FALSE(FGame.Paused());

  DealWithNotes();
  FGame.Enter(4, 1, 4);
  FGame.Undo();
  FGame.SetElapsedForTest(30);
  const TGameResult paused = FGame.TogglePause();
  EXPECT_TRUE(FGame.Paused());
  EXPECT_EQ(paused.Clock, TClockCommand::Stop);

  const TSnapshot held = State();
  const struct {
    const char* Name;
    std::function<TGameResult(TGame&)> Command;
  } refused[] = {
      {"entry", [](TGame& g) { return g.Enter(7, 1, 8); }},
      {"note", [](TGame& g) { return g.ToggleNote(7, 1, 5); }},
      {"notes cleared", [](TGame& g) { return g.ClearNotes(7, 1); }},
      {"undo", [](TGame& g) { return g.Undo(); }},
      {"redo", [](TGame& g) { return g.Redo(); }},
      {"check", [](TGame& g) { return g.Check(); }},
      {"hint", [](TGame& g) { return g.Hint(); }},
      {"solve", [](TGame& g) { return g.Solve({}); }},
      {"tick", [](TGame& g) { return g.Tick(); }},
      {"sheet", [](TGame& g) { return g.ResumeClockAfterSheet(); }},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.Name);
    const TGameResult result = r.Command(FGame);
    EXPECT_FALSE(result.BoardChanged || result.Help || result.ClockText || result.Progress);
    EXPECT_NE(result.Clock, TClockCommand::Start);
    EXPECT_EQ(State(), held);
    EXPECT_EQ(FGame.Elapsed(), 30);
    EXPECT_TRUE(FGame.Paused());
  }
  EXPECT_FALSE(FGame.CanEnter(7, 1) || FGame.CanUndo() || FGame.CanRedo() || FGame.CanPause());
  EXPECT_FALSE(FGame.MoveCursor(TCursorKey::Down, 1, 1));

  const TGameResult resumed = FGame.TogglePause();
  EXPECT_FALSE(FGame.Paused());
  EXPECT_EQ(resumed.Clock, TClockCommand::Start);
  EXPECT_TRUE(FGame.CanRedo());
  FGame.Tick();
  EXPECT_EQ(FGame.Elapsed(), 31);

  // A clock that was not running stays so; a restart, a deal or a load ends the pause.
  FGame.Pause();
  FGame.SetClockRunsForTest(false);
  EXPECT_EQ(FGame.Resume().Clock, TClockCommand::Keep);
  for (const auto& end : std::vector<std::function<void(TGame&)>>{
           [](TGame& g) { g.Restart(); }, [](TGame& g) { g.DealLevel(3); }, [](TGame& g) { g.LoadGame(); }}) {
    FGame.DealLevel(2);
    FGame.SaveGame();
    FGame.Pause();
    ASSERT_TRUE(FGame.Paused());
    end(FGame);
    EXPECT_FALSE(FGame.Paused());
  }
}

TEST_F(GameFeaturesTest, TheKeyboardWritesAndNotesWhereTheCursorStands) {
  Deal();
  EXPECT_FALSE(FGame.EnterAtCursor(5).BoardChanged);  // no cursor yet
  EXPECT_TRUE(FGame.MoveCursor(TCursorKey::Right, 0, 0));
  EXPECT_FALSE(FGame.EnterAtCursor(5).BoardChanged);  // [1, 1] is a given 3
  EXPECT_EQ(FGame.Play().At(1, 1), (TCell{3, true}));
  FGame.MoveCursor(TCursorKey::Right, 0, 0);
  EXPECT_TRUE(FGame.ToggleNoteAtCursor(6).BoardChanged);
  EXPECT_EQ(FGame.Notes().Mask(2, 1), NoteBit(6));
  const TGameResult written = FGame.EnterAtCursor(1);
  EXPECT_TRUE(written.BoardChanged && written.Progress);
  EXPECT_EQ(FGame.Play().At(2, 1), (TCell{1, false}));
  EXPECT_EQ(FGame.Notes().Mask(2, 1), 0);
  FGame.EnterAtCursor(0);
  EXPECT_EQ(FGame.Play().At(2, 1), (TCell{0, false}));
  FGame.Undo();
  EXPECT_EQ(FGame.Play().At(2, 1).Value, 1);
  EXPECT_EQ(FGame.Cursor().Col(), 2);  // undo never moves the cursor
}

TEST_F(GameFeaturesTest, ACompletedGameRecordsItsTimeOnlyWhenTheClockCountedThePlay) {
  const struct {
    const char* Name;
    std::function<void(GameFeaturesTest&)> Play;  // leaves [2, 1] of puzzle 67387906 open
    int Rank;                                     // of the finish; -1: no finish at all
    int32_t Hints;
  } cases[] = {
      {"played from the deal", [](GameFeaturesTest&) {}, 1, 0},
      {"with two hints",
       [](GameFeaturesTest& t) {
         t.FGame.Hint();
         t.FGame.Hint();
       },
       1, 2},
      {"after a restart", [](GameFeaturesTest& t) { t.FGame.Restart(); }, 1, 0},
      {"hints before a restart do not count",
       [](GameFeaturesTest& t) {
         t.FGame.Hint();
         t.FGame.Restart();
       },
       1, 0},
      {"taken back past a restart",
       [](GameFeaturesTest& t) {
         t.FillAllBut(2, 1);
         t.FGame.Restart();
         t.FGame.Undo();
       },
       0, 0},
      {"a loaded game has no level",
       [](GameFeaturesTest& t) {
         t.FGame.SaveGame();
         t.FGame.LoadGame();
       },
       0, 0},
      {"the on-screen solve ends the game", [](GameFeaturesTest& t) { t.FGame.Solve({}); }, -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::filesystem::remove(FGame.BestTimesPath());
    FGame.SetBestTimesForTest({});
    Deal();
    for (int i = 0; i < 3; ++i) FGame.Tick();  // the play takes its time
    c.Play(*this);
    for (int i = 0; i < 4; ++i) FGame.Tick();
    const int32_t elapsed = FGame.Elapsed();
    FillAllBut(2, 1);
    const TGameResult last = FillLast(2, 1);
    if (c.Rank < 0) {
      EXPECT_FALSE(last.Finish);
      EXPECT_FALSE(std::filesystem::exists(FGame.BestTimesPath()));
      continue;
    }
    ASSERT_TRUE(last.Finish);
    EXPECT_EQ(*last.Finish, (TFinish{elapsed, 2, c.Rank}));
    EXPECT_EQ(FGame.LastFinish(), last.Finish);
    EXPECT_EQ(last.Help, "Puzzle Complete - Congratulations!");  // today's text stays
    if (c.Rank == 0) {
      EXPECT_FALSE(std::filesystem::exists(FGame.BestTimesPath()));
      continue;
    }
    const std::string line =
        "2 " + std::to_string(elapsed) + " 2024-05-01 67387906 " + std::to_string(c.Hints) + "\r\n";
    EXPECT_EQ(ReadBytes(FGame.BestTimesPath()), line);
    EXPECT_EQ(FGame.BestTimes(), LoadBestTimes(FGame.BestTimesPath()));

    // Through the end again by undo and redo, or by another last digit: the same finish, nothing
    // more is recorded.
    FGame.Undo();
    EXPECT_EQ(FGame.Redo().Finish, last.Finish);
    FGame.Undo();
    FGame.Enter(2, 1, 5);
    FillLast(2, 1);
    EXPECT_EQ(ReadBytes(FGame.BestTimesPath()), line);
  }
}

// A rated puzzle is the engine's puzzle for its number, named with its family in the status bar; its
// time goes in the family's table (a practice puzzle keeps none), and the level deal draws on as if it
// had never been.
TEST_F(GameFeaturesTest, RatedPuzzlesPlayByNumberAndTimeByFamily) {
  const int32_t nextLevelNumber = FGame.PeekNextPuzzleNumber();
  const TGameResult dealt = FGame.DealRated(TRating::Wing, 1);
  TRatedPuzzle engine;
  ASSERT_TRUE(DealRated(TRating::Wing, 1, engine));
  EXPECT_EQ(RowsOf(FGame.Puzzle()), RowsOf(PuzzleBoard(engine)));
  EXPECT_EQ(FGame.PuzzleNumber(), 1);
  ASSERT_TRUE(dealt.Progress);
  EXPECT_EQ(dealt.Progress->PuzzleText, "Wings 1");
  EXPECT_EQ(dealt.Help, "Rated puzzle 1: it needs Wings and nothing harder");
  EXPECT_TRUE(FGame.GameInProgress());
  EXPECT_EQ(FGame.PeekNextPuzzleNumber(), nextLevelNumber);

  std::filesystem::remove(FGame.BestTimesPath());
  FGame.SetBestTimesForTest({});
  for (int i = 0; i < 5; ++i) FGame.Tick();
  int lastCol = 0, lastRow = 0;
  for (int c = 9; c >= 1 && !lastCol; --c)
    for (int r = 9; r >= 1 && !lastCol; --r)
      if (FGame.Play().At(c, r).Value == 0) lastCol = c, lastRow = r;
  FillAllBut(lastCol, lastRow);
  const TGameResult last = FillLast(lastCol, lastRow);
  ASSERT_TRUE(last.Finish);
  EXPECT_EQ(*last.Finish, (TFinish{5, RatedTable(TRating::Wing), 1}));
  EXPECT_EQ(ReadBytes(FGame.BestTimesPath()), "wing 5 2024-05-01 1 0\r\n");

  // Saved, it is an entered puzzle: its number would deal another puzzle at a level.
  FGame.DealRated(TRating::Subset, 2);
  FGame.SaveGame();
  FGame.LoadGame();
  EXPECT_TRUE(FGame.EnteredPuzzle());
  EXPECT_FALSE(FGame.RatedGame());

  const TGameResult practice = FGame.DealPractice(TTechnique::XWing, 3);
  ASSERT_TRUE(practice.Progress);
  EXPECT_EQ(practice.Progress->PuzzleText, "X-wing 3");
  FillAllBut(0, 0);
  EXPECT_EQ(ReadBytes(FGame.BestTimesPath()), "wing 5 2024-05-01 1 0\r\n") << "a practice time is not kept";
  EXPECT_FALSE(FGame.GameInProgress());

  FGame.DealLevel(2);
  EXPECT_FALSE(FGame.RatedGame());
  EXPECT_EQ(FGame.PuzzleNumber(), nextLevelNumber);
}

// Undo and redo carry what an action did to the game: its end, its clock, its help line and mark.
TEST_F(GameFeaturesTest, UndoAndRedoTakeTheGamesEndAndWhatItSaidWithTheSquares) {
  const struct {
    const char* Name;
    std::function<TGameResult(GameFeaturesTest&)> Act;
    bool Ends;
  } cases[] = {
      {"completion by entry",
       [](GameFeaturesTest& t) {
         t.FillAllBut(2, 1);
         return t.FillLast(2, 1);
       },
       true},
      {"on-screen solve", [](GameFeaturesTest& t) { return t.FGame.Solve({}); }, true},
      {"hint", [](GameFeaturesTest& t) { return t.FGame.Hint(); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::filesystem::remove(FGame.BestTimesPath());
    Deal();
    for (int i = 0; i < 3; ++i) FGame.Tick();
    const TGameResult done = c.Act(*this);
    ASSERT_TRUE(done.Help);
    const int32_t markCol = FGame.MarkCol(), markRow = FGame.MarkRow();
    const std::optional<TFinish> finish = FGame.LastFinish();
    const std::string times = ReadBytes(FGame.BestTimesPath());
    EXPECT_EQ(FGame.GameInProgress(), !c.Ends);

    const TGameResult undone = FGame.Undo();
    EXPECT_TRUE(undone.HideHelp);
    EXPECT_FALSE(undone.Help);
    EXPECT_EQ(FGame.MarkCol(), -1);
    EXPECT_FALSE(undone.HintShown);
    // A game in progress again: the clock goes on from where it stood, closing asks again.
    EXPECT_TRUE(FGame.GameInProgress());
    EXPECT_TRUE(FGame.ClockRuns());
    EXPECT_EQ(undone.Clock, TClockCommand::Start);
    EXPECT_EQ(FGame.CloseQuery(), TCloseDecision::Ask);
    EXPECT_FALSE(FGame.LastFinish());
    const int32_t stood = FGame.Elapsed();
    FGame.Tick();
    EXPECT_EQ(FGame.Elapsed(), stood + 1);

    const TGameResult redone = FGame.Redo();
    EXPECT_EQ(redone.Help, done.Help);
    EXPECT_EQ(FGame.GameInProgress(), !c.Ends);
    EXPECT_EQ(FGame.CloseQuery(), c.Ends ? TCloseDecision::Close : TCloseDecision::Ask);
    EXPECT_EQ(redone.Clock, c.Ends ? TClockCommand::Stop : TClockCommand::Start);
    EXPECT_EQ(FGame.LastFinish(), finish);
    EXPECT_EQ(redone.HintShown, !c.Ends);
    EXPECT_EQ(FGame.MarkCol(), markCol);
    EXPECT_EQ(FGame.MarkRow(), markRow);
    EXPECT_EQ(ReadBytes(FGame.BestTimesPath()), times);
  }
}

TEST_F(GameFeaturesTest, AHintOnTheLastSquareLeavesTheEndToTheNextEntryWhenRedone) {
  Deal();
  FillAllBut(2, 1);
  const TGameResult hint = FGame.Hint();
  ASSERT_TRUE(IsSolved(FGame.Play()));
  ASSERT_TRUE(hint.HintShown);
  FGame.Undo();
  const TGameResult redone = FGame.Redo();
  EXPECT_TRUE(IsSolved(FGame.Play()));
  EXPECT_TRUE(FGame.GameInProgress());
  EXPECT_TRUE(FGame.ClockRuns());
  EXPECT_EQ(redone.Help, hint.Help);
  EXPECT_FALSE(redone.Finish);
  EXPECT_FALSE(std::filesystem::exists(FGame.BestTimesPath()));
}

TEST_F(GameFeaturesTest, AskingTheProgressEndsNothingTheNextEntryDoes) {
  Deal();
  FillAllBut(2, 1);
  FGame.Hint();  // fills [2, 1], the last square
  EXPECT_EQ(FGame.Progress().ToGo, 0);
  EXPECT_TRUE(FGame.GameInProgress());
  EXPECT_TRUE(FGame.ClockRuns());
  const TGameResult entry = FGame.Enter(2, 1, FGame.Solution().At(2, 1).Value);
  EXPECT_FALSE(FGame.GameInProgress());
  EXPECT_EQ(entry.Help, "Puzzle Complete - Congratulations!");
  EXPECT_EQ(entry.Clock, TClockCommand::Stop);
}

TEST_F(GameFeaturesTest, CommandStateFollowsTheGame) {
  const auto state = [this] { return FGame.CommandState(); };
  EXPECT_FALSE(state().CheckAndHint || state().Solve || state().Pause || state().Undo || state().Redo);

  FGame.GoToPuzzle("67387906");  // the first game replaces none: nothing to undo
  EXPECT_TRUE(state().CheckAndHint && state().Solve && state().Pause);
  EXPECT_FALSE(state().Undo || state().Redo || state().Paused);
  FGame.Enter(2, 1, 1);
  EXPECT_TRUE(state().Undo);
  FGame.Undo();
  EXPECT_TRUE(state().Redo && !state().Undo);

  // Paused, only going on is offered: the item stays on, ticked.
  FGame.Pause();
  EXPECT_TRUE(state().Pause && state().Paused);
  EXPECT_FALSE(state().Undo || state().Redo);
  FGame.Resume();
  EXPECT_FALSE(state().Paused);

  // The game over, check, hint and the solve stay on; there is nothing left to pause.
  FGame.Solve({});
  EXPECT_TRUE(state().CheckAndHint && state().Solve);
  EXPECT_FALSE(state().Pause);

  const struct {
    const char* Name;
    std::function<void(TGame&, bool)> Set;
    bool TCommandState::*Tick;
  } options[] = {
      {"row and column", &TGame::SetHiliteRowAndColumn, &TCommandState::HiliteRowAndColumn},
      {"box", &TGame::SetHiliteCell, &TCommandState::HiliteCell},
      {"errors", &TGame::SetHiliteErrors, &TCommandState::HiliteErrors},
      {"same digit", &TGame::SetSameDigit, &TCommandState::SameDigit},
      {"timer", [](TGame& g, bool on) { g.SetShowTimer(on); }, &TCommandState::ShowTimer},
  };
  for (const auto& o : options)
    for (const bool on : {true, false}) {
      SCOPED_TRACE(std::string(o.Name) + (on ? " on" : " off"));
      o.Set(FGame, on);
      EXPECT_EQ(state().*o.Tick, on);
    }
}

TEST_F(GameFeaturesTest, ARestartAfterTheEndIsTimedAgain) {
  // The game is over after the first completion and stays so (closing asks nothing), but the
  // restart runs the clock from 0 on the dealt puzzle: a fair time.
  Deal();
  FGame.SetElapsedForTest(10);
  FillAllBut(2, 1);
  ASSERT_EQ(FillLast(2, 1).Finish, (TFinish{10, 2, 1}));
  FGame.Restart();
  EXPECT_FALSE(FGame.GameInProgress());
  FGame.SetElapsedForTest(5);
  FillAllBut(2, 1);
  EXPECT_EQ(FillLast(2, 1).Finish, (TFinish{5, 2, 1}));
  EXPECT_EQ(ReadBytes(FGame.BestTimesPath()),
            "2 5 2024-05-01 67387906 0\r\n"
            "2 10 2024-05-01 67387906 0\r\n");
}

TEST_F(GameFeaturesTest, TheFirstRecordMakesThePlayersFolder) {
  TFilePlaces places = Places(FFolder.Path("config/olvane9x9/olvane9x9.ini"), FSav);
  places.CreateFolders = true;
  TGame game(places);
  game.LoadSettings();
  game.SetTodaySource([] { return TDate{2024, 5, 1}; });
  game.DealLevel(2);
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r)
      if (game.Play().At(c, r).Value == 0) game.Enter(c, r, game.Solution().At(c, r).Value);
  EXPECT_EQ(ReadBytes(FFolder.Path("config/olvane9x9/olvane9x9.times")), "2 0 2024-05-01 67387906 0\r\n");
}

TEST_F(GameFeaturesTest, AFinishIsForgottenByTheNextGameOrRestart) {
  for (const auto& next : std::vector<std::function<void(TGame&)>>{[](TGame& g) { g.Restart(); },
                                                                   [](TGame& g) { g.DealLevel(2); }}) {
    Deal();
    FillAllBut(2, 1);
    FillLast(2, 1);
    ASSERT_TRUE(FGame.LastFinish());
    next(FGame);
    EXPECT_FALSE(FGame.LastFinish());
  }
}

TEST_F(GameFeaturesTest, NotesTravelWithTheSavedGameWhichStaysAsItWas) {
  DealWithNotes();
  FGame.SetElapsedForTest(75);
  ASSERT_TRUE(FGame.SaveGame().Error.Empty());
  const std::string savedNotes = FGame.NotesPath();
  EXPECT_EQ(savedNotes, FFolder.Path("olvane9x9.notes"));
  ASSERT_TRUE(std::filesystem::exists(savedNotes));
  // The saved game holds exactly what it held before notes existed.
  EXPECT_EQ(ReadBytes(FSav), FormatSavedGame({FGame.PuzzleNumber(), 75, FGame.Play()}));

  const TNoteGrid notes = FGame.Notes();
  FGame.DealLevel(3);
  FGame.LoadGame();
  EXPECT_EQ(FGame.Notes(), notes);

  // Saved again without notes: the file goes, and a load brings none.
  FGame.ClearNotes(4, 1);
  FGame.ClearNotes(1, 2);
  FGame.ClearNotes(7, 1);
  ASSERT_TRUE(FGame.Notes().IsEmpty());
  FGame.SaveGame();
  EXPECT_FALSE(std::filesystem::exists(savedNotes));

  // Notes of another game beside a saved game are ignored.
  Deal();
  FGame.ToggleNote(2, 1, 7);
  WriteBytes(savedNotes,
             FormatNotesFile({FGame.PuzzleNumber(), FGame.Elapsed(), FGame.Play()}, FGame.Notes()));
  FGame.SetNotesForTest(TNoteGrid{});
  FGame.LoadGame();  // puzzle 67387906 with [2, 1] filled: the notes file's board differs
  EXPECT_TRUE(FGame.Notes().IsEmpty());

  // A save that fails writes no notes either.
  std::filesystem::remove(savedNotes);
  std::filesystem::remove(FSav);
  std::filesystem::create_directory(FSav);
  FGame.ToggleNote(4, 1, 4);
  EXPECT_FALSE(FGame.SaveGame().Error.Empty());
  EXPECT_FALSE(std::filesystem::exists(savedNotes));
}

TEST_F(GameFeaturesTest, TheNewerOptionsReachTheSettingsFileOnlyWhenChanged) {
  const char fresh[] =
      "[options]\r\nHiliteRowAndColumn=1\r\nHiliteCell=1\r\nHiliteErrors=0\r\nUserFont=1\r\nTimer=1\r\n"
      "Difficulty=2\r\nCurrent=0\r\n";
  ASSERT_TRUE(FGame.SaveSettings().Error.Empty());
  EXPECT_EQ(ReadBytes(FIni), fresh);

  FGame.SetSameDigit(true);
  FGame.SetHiliteErrors(true);  // its own key, as ever
  ASSERT_TRUE(FGame.SaveSettings().Error.Empty());
  EXPECT_EQ(ReadBytes(FIni),
            "[options]\r\nHiliteRowAndColumn=1\r\nHiliteCell=1\r\nHiliteErrors=1\r\nUserFont=1\r\nTimer=1\r\n"
            "Difficulty=2\r\nCurrent=0\r\n[player]\r\nSameDigit=1\r\n");

  TGame next(Places(FIni, FSav));
  next.LoadSettings();
  EXPECT_TRUE(next.PlayerOptions().SameDigit);
  EXPECT_TRUE(next.HiliteErrors());
}

}  // namespace

// Counting starts with the first deal, whether or not the player ever opens the statistics; a deal
// counts as started, a completion counts when it would count among the best times.
TEST_F(GameFeaturesTest, StatisticsCountDealsAndTheCompletionsTheClockCounted) {
  Deal();
  FillAllBut(2, 1);
  FillLast(2, 1);
  ASSERT_TRUE(std::filesystem::exists(FGame.StatisticsPath()));  // never opened, counted all the same

  TStatistics shown;
  EXPECT_TRUE(FGame.OpenStatistics(shown).Error.Empty());
  EXPECT_EQ(shown.Levels[1].Started, 2);  // Deal() deals twice at level 2
  EXPECT_EQ(shown.Levels[1].Completed, 1);

  const struct {
    const char* Name;
    std::function<void(GameFeaturesTest&)> Play;  // leaves [2, 1] open
    int32_t Completed, Hints;
  } cases[] = {
      {"played from the deal", [](GameFeaturesTest&) {}, 1, 0},
      {"with a hint", [](GameFeaturesTest& t) { t.FGame.Hint(); }, 1, 1},
      {"a loaded game has no level",
       [](GameFeaturesTest& t) {
         t.FGame.SaveGame();
         t.FGame.LoadGame();
       },
       0, 0},
      {"the on-screen solve", [](GameFeaturesTest& t) { t.FGame.Solve({}); }, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    FGame.OpenStatistics(shown);
    const TPlayCounts before = shown.Levels[1];
    Deal();  // two deals at level 2
    for (int i = 0; i < 3; ++i) FGame.Tick();
    c.Play(*this);
    FillAllBut(2, 1);
    FillLast(2, 1);
    FGame.OpenStatistics(shown);
    const TPlayCounts& after = shown.Levels[1];
    EXPECT_EQ(after.Started, before.Started + 2);
    EXPECT_EQ(after.Completed, before.Completed + c.Completed);
    EXPECT_EQ(after.Hints, before.Hints + c.Hints);
    EXPECT_EQ(after.Seconds, before.Seconds + (c.Completed ? 3 : 0));
    // Through the end again by undo and redo: one play, one completion.
    FGame.Undo();
    FGame.Redo();
    FGame.OpenStatistics(shown);
    EXPECT_EQ(shown.Levels[1].Completed, after.Completed);
  }

  const int32_t started = shown.Levels[1].Started;
  FGame.DealToday();
  FGame.DealToday();
  FGame.OpenStatistics(shown);
  EXPECT_EQ(shown.Daily, (TDailyRun{1, 1, 1, {2024, 5, 1}}));
  EXPECT_EQ(shown.Levels[1].Started, started + 2);  // 2024-05-01 is a Wednesday: level 2

  // A rated game counts in its family, never at a level; a practice game counts nowhere.
  const TStatistics beforeRated = shown;
  FGame.DealRated(TRating::Subset, 1);
  FGame.Tick();
  FillAllBut(0, 0);
  ASSERT_FALSE(FGame.GameInProgress());
  FGame.DealPractice(TTechnique::XWing, 1);
  FGame.OpenStatistics(shown);
  EXPECT_EQ(shown.Levels, beforeRated.Levels);
  EXPECT_EQ(shown.Families[1], (TPlayCounts{1, 1, 1, 1, 0}));  // subsets
  TStatistics others = shown;
  others.Families[1] = {};
  EXPECT_EQ(others.Families, TStatistics{}.Families);
}

namespace {

// Notes are play like digits: taking one back leaves the game going, its clock running.
TEST_F(GameFeaturesTest, UndoingANoteStepLeavesTheGameGoing) {
  const struct {
    const char* Name;
    std::function<void(TGame&)> Step;
  } steps[] = {
      {"note", [](TGame& g) { g.ToggleNote(2, 1, 4); }},
      {"clear notes",
       [](TGame& g) {
         g.ToggleNote(2, 1, 4);
         g.ClearNotes(2, 1);
       }},
      {"candidates", [](TGame& g) { g.NoteCandidates(); }},
  };
  for (const auto& c : steps) {
    SCOPED_TRACE(c.Name);
    Deal();
    c.Step(FGame);
    const TGameResult undone = FGame.Undo();
    EXPECT_TRUE(FGame.GameInProgress());
    EXPECT_TRUE(FGame.ClockRuns());
    EXPECT_NE(undone.Clock, TClockCommand::Stop);
    EXPECT_EQ(FGame.CloseQuery(), TCloseDecision::Ask);
  }
}

}  // namespace
