// The way back: a deal, find, load, paste, today's puzzle or a started entry replaces the game on
// the board, and undo right after brings that game back whole; redo goes to the new one again.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "Game.h"
#include "GameSupport.h"
#include "SavedGame.h"
#include "TempFolder.h"

namespace {

// Everything of a game the player can see or will meet later: board, notes, clock, mark, panes,
// level, its standing and how far its own history reaches.
struct TRoundView {
  TBoard Play;
  TNoteGrid Notes;
  int32_t Elapsed = 0;
  bool ClockRuns = false, InProgress = false;
  int32_t MarkCol = 0, MarkRow = 0;
  int32_t Number = 0, Difficulty = 0, MinHoles = 0, MaxHoles = 0, LevelButton = 0;
  bool Entered = false;
  std::optional<TRating> Rating;
  TProgress Progress;
  std::optional<TFinish> Finish;
  friend bool operator==(const TRoundView&, const TRoundView&) = default;
};

// What a failure shows: the parts a reader can compare at a glance (the boards only by their count).
void PrintTo(const TRoundView& v, std::ostream* out) {
  *out << "{number " << v.Number << ", level " << v.Difficulty << ", button " << v.LevelButton << ", "
       << Holes(v.Play) << " empty, " << v.Elapsed << " s" << (v.ClockRuns ? " running" : " stopped")
       << (v.InProgress ? ", in progress" : ", over") << ", mark " << v.MarkCol << "," << v.MarkRow
       << (v.Entered ? ", entered" : "") << ", pane " << v.Progress.PuzzleText << "}";
}

TRoundView ViewOf(const TGame& g) {
  return {g.Play(),
          g.Notes(),
          g.Elapsed(),
          g.ClockRuns(),
          g.GameInProgress(),
          g.HasMark() ? g.MarkCol() : -1,
          g.HasMark() ? g.MarkRow() : -1,
          g.PuzzleNumber(),
          g.Difficulty(),
          g.MinHoles(),
          g.MaxHoles(),
          g.LevelButton(),
          g.EnteredPuzzle(),
          g.EnteredRating(),
          g.Progress(),
          g.LastFinish()};
}

void TypeGivens(TGame& g, const std::string& rows) {
  for (int q = 0; q < 81; ++q)
    if (rows[q] != '.') g.Enter(q % 9 + 1, q / 9 + 1, rows[q] - '0');
}

class ReplacedGameTest : public TGameFixture {
 public:
  void SetUp() override {
    TGameFixture::SetUp();
    FGame.SetTodaySource([] { return TDate{2024, 5, 1}; });
  }

  // Puzzle 39 at level 3 (its button down) with a digit, a note, a hint with its mark, a step
  // undone and 42 seconds on the clock.
  void PlayAGame() {
    FGame.DealLevel(3);
    FGame.SetLevelButton(3);
    FGame.GoToPuzzle("39");
    int32_t empty[2] = {}, found = 0;
    for (int q = 0; q < 81 && found < 2; ++q)
      if (FGame.Play().At(q % 9 + 1, q / 9 + 1).Value == 0) empty[found++] = q;
    FGame.Enter(empty[0] % 9 + 1, empty[0] / 9 + 1, FGame.Solution().At(empty[0] % 9 + 1, empty[0] / 9 + 1).Value);
    FGame.ToggleNote(empty[1] % 9 + 1, empty[1] / 9 + 1, 4);
    FGame.Hint();
    const int32_t markCol = FGame.MarkCol(), markRow = FGame.MarkRow();
    FGame.ToggleNote(empty[1] % 9 + 1, empty[1] / 9 + 1, 6);  // undone: the replacement cuts it
    FGame.Undo();
    FGame.SetMarkForTest(markCol, markRow);  // the hint's mark, which the undo took away
    FGame.SetElapsedForTest(42);
  }
};

const struct {
  const char* Name;
  std::function<TGameResult(TGame&)> Replace;
} kReplacing[] = {
    {"level button", [](TGame& g) { return g.DealLevel(1); }},
    {"new game", [](TGame& g) { return g.NewGame(); }},
    {"find", [](TGame& g) { return g.GoToPuzzle("67387906"); }},
    {"load", [](TGame& g) { return g.LoadGame(); }},
    {"paste", [](TGame& g) { return g.PastePuzzle(kPuzzle67387906); }},
    {"today's puzzle", [](TGame& g) { return g.DealToday(); }},
    {"started entry",
     [](TGame& g) {
       g.BeginEntry();
       g.ClearMark();  // as a click on the board does
       TypeGivens(g, kPuzzle67387906);
       return g.StartEntry();
     }},
};

TEST_F(ReplacedGameTest, UndoRightAfterAReplacementBringsTheGameBackWholeAndRedoTheNewOne) {
  // A saved game for the load: puzzle 67387906 with a digit.
  FGame.GoToPuzzle("67387906");
  FGame.Enter(2, 1, 1);
  ASSERT_TRUE(FGame.SaveGame().Error.Empty());
  const auto savedBytes = ReadBytes(FSav);

  for (const auto& c : kReplacing) {
    SCOPED_TRACE(c.Name);
    PlayAGame();
    const TRoundView old = ViewOf(FGame);
    ASSERT_TRUE(old.ClockRuns && old.InProgress) << old.ClockRuns << old.InProgress;
    ASSERT_GT(old.MarkCol, 0);

    c.Replace(FGame);
    const TRoundView replacing = ViewOf(FGame);
    ASSERT_FALSE(replacing.Play == old.Play);
    EXPECT_FALSE(FGame.CanRedo());
    ASSERT_TRUE(FGame.CanUndo());

    FGame.Tick();  // the new game's clock runs meanwhile: the old one's stays where it was
    const TRoundView replacingNow = ViewOf(FGame);
    const TGameResult back = FGame.Undo();
    EXPECT_EQ(ViewOf(FGame), old);
    EXPECT_EQ(back.Clock, TClockCommand::Start);
    EXPECT_EQ(back.ClockText, ClockText(42, FGame.ShowTimer()));
    EXPECT_EQ(back.Progress, old.Progress);
    EXPECT_EQ(back.LevelButton, 3);
    EXPECT_TRUE(back.BoardChanged);
    EXPECT_TRUE(FGame.CanRedo());

    // Its own history came with it: the hint goes back and comes again; the undone note stays cut,
    // so the next redo goes to the new game.
    FGame.Undo();
    EXPECT_EQ(FGame.Play().At(old.MarkCol, old.MarkRow).Value, 0);
    FGame.Redo();
    EXPECT_EQ(FGame.Play(), old.Play);
    EXPECT_EQ(FGame.Notes(), old.Notes);

    const TGameResult forward = FGame.Redo();
    EXPECT_EQ(ViewOf(FGame), replacingNow);
    EXPECT_EQ(forward.LevelButton, replacing.LevelButton);
    EXPECT_FALSE(FGame.CanRedo());

    // Undo never writes: the saved game and its notes are as the save left them.
    EXPECT_EQ(ReadBytes(FSav), savedBytes);
    EXPECT_FALSE(std::filesystem::exists(FGame.BestTimesPath()));
  }
}

// The way back lies under the new game's own steps; a step in the game that came back cuts the way
// forward, and a second replacement keeps only the game it replaced.
TEST_F(ReplacedGameTest, TheWayBackLiesUnderTheNewGamesStepsAndEndsAsARedoListDoes) {
  FGame.GoToPuzzle("39");
  FGame.Enter(1, 1, 0);
  const TBoard first = FGame.Play();
  FGame.GoToPuzzle("67387906");
  FGame.Enter(2, 1, 1);
  FGame.Enter(4, 1, 4);
  FGame.Undo();
  FGame.Undo();
  EXPECT_EQ(FGame.PuzzleNumber(), 67387906);
  FGame.Undo();
  EXPECT_EQ(FGame.PuzzleNumber(), 39);
  EXPECT_EQ(FGame.Play(), first);
  FGame.Redo();
  FGame.Redo();
  EXPECT_EQ(FGame.Play().At(2, 1).Value, 1);  // the new game's redo list came back with it
  FGame.Undo();
  FGame.Undo();

  // A new step in the game that came back: the other one is gone for good.
  const TBoard before = FGame.Play();
  const int32_t col = before.At(1, 1).Value == 0 ? 1 : 2;
  FGame.ToggleNote(col, 9, 7);
  EXPECT_FALSE(FGame.CanRedo());
  FGame.Undo();
  EXPECT_TRUE(FGame.CanRedo());  // only the note's step
  FGame.Redo();
  EXPECT_FALSE(FGame.CanRedo());

  // Deal after deal: only the last game replaced is kept.
  FGame.GoToPuzzle("5");
  FGame.GoToPuzzle("6");
  FGame.Undo();
  EXPECT_EQ(FGame.PuzzleNumber(), 5);
  EXPECT_FALSE(FGame.CanUndo());
}

TEST_F(ReplacedGameTest, NothingComesBackBeforeTheFirstGameOrForAFailedPasteOrLoad) {
  FGame.NewGame();
  EXPECT_FALSE(FGame.CanUndo());
  // Entry mode at start-up, started: no game was beneath it.
  TGame fresh{Places(FIni, FSav)};
  fresh.LoadSettings();
  fresh.BeginEntry();
  TypeGivens(fresh, kPuzzle67387906);
  fresh.StartEntry();
  EXPECT_FALSE(fresh.CanUndo());

  // A paste that reads no puzzle and a load of a missing file replace nothing.
  FGame.Enter(1, 1, 0);
  FGame.ClearHistoryForTest();
  FGame.PastePuzzle("no puzzle");
  FGame.LoadGame();
  EXPECT_FALSE(FGame.CanUndo());
}

// Going back and forth gains no best time: the standing comes back as the game left it.
TEST_F(ReplacedGameTest, ABestTimeStandingComesBackAsItWas) {
  const struct {
    const char* Name;
    std::function<void(TGame&)> Start;
    bool Records;
  } cases[] = {
      {"dealt at level 1", [](TGame& g) { g.DealLevel(1); }, true},
      {"taken back past its restart",
       [](TGame& g) {
         g.DealLevel(1);
         g.Hint();
         g.Restart();
         g.Undo();
       },
       false},
      {"pasted", [](TGame& g) { g.PastePuzzle(kPuzzle67387906); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::filesystem::remove(FGame.BestTimesPath());
    TGame game{Places(FIni, FSav)};
    game.LoadSettings();
    c.Start(game);
    const int32_t number = game.PuzzleNumber();
    game.DealLevel(2);
    game.Undo();
    game.Redo();
    game.Undo();
    ASSERT_EQ(game.PuzzleNumber(), number);
    for (int col = 1; col <= 9; ++col)
      for (int row = 1; row <= 9; ++row)
        if (game.Play().At(col, row).Value == 0) game.Enter(col, row, game.Solution().At(col, row).Value);
    ASSERT_FALSE(game.GameInProgress());
    EXPECT_EQ(game.LastFinish()->Rank, c.Records ? 1 : 0);
    const TBestTimes times = LoadBestTimes(game.BestTimesPath());
    EXPECT_EQ(times.Level(1).size(), c.Records ? 1u : 0u);
    if (c.Records) EXPECT_EQ(times.Level(1)[0].PuzzleNumber, number);
  }
}

// A finished game comes back finished: its clock stopped, its finish line, and closing does not ask.
TEST_F(ReplacedGameTest, AFinishedGameComesBackFinished) {
  FGame.DealLevel(1);
  FGame.Solve({});
  const TRoundView over = ViewOf(FGame);
  FGame.PastePuzzle(kPuzzle67387906);
  const TGameResult back = FGame.Undo();
  EXPECT_EQ(ViewOf(FGame), over);
  EXPECT_EQ(back.Clock, TClockCommand::Stop);
  EXPECT_EQ(FGame.CloseQuery(), TCloseDecision::Close);
  FGame.Redo();
  EXPECT_TRUE(FGame.GameInProgress());
  EXPECT_EQ(FGame.CloseQuery(), TCloseDecision::Ask);
}

}  // namespace
