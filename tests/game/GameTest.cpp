// The rules of play from the command side: what each command does to the game and what it
// tells the window, with real files in a temporary folder and no window at all.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Game.h"
#include "GameSupport.h"
#include "SavedGame.h"
#include "TempFolder.h"

namespace {

class GameTest : public TGameFixture {};

TEST(GameTexts, ClockShowsMinutesAndSecondsOrStars) {
  const struct {
    int32_t Seconds;
    const char* Text;
  } cases[] = {{0, " 00:00"},     {59, " 00:59"},       {60, " 01:00"},
               {599, " 09:59"},   {600, " 10:00"},      {3599, " 59:59"},
               {6000, " 100:00"}, {60061, " 1001:01"},  {INT32_MAX, " 35791394:07"},
               {-5, " 00:00"},    {INT32_MIN, " 00:00"}};
  for (const auto& c : cases) EXPECT_EQ(ClockText(c.Seconds, true), c.Text) << c.Seconds;
  EXPECT_EQ(ClockText(75, false), " * * * ");
}

TEST(GameTexts, ProgressRoundsHalvesToEven) {
  const struct {
    int32_t Player, Open, Percent;
  } cases[] = {{18, 45, 40}, {5, 40, 12},   {15, 40, 38}, {23, 40, 58}, {1, 81, 1},
               {0, 45, 0},   {45, 45, 100}, {1, 8, 12},   {3, 8, 38},   {0, 0, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(ProgressPercent(c.Player, c.Open), c.Percent) << c.Player << "/" << c.Open;
}

// Every way to deal: the number it deals, the level and band it leaves, and a fresh game that
// forgets the old one's mark (from a check or a hint), clock and unknown answer.
TEST_F(GameTest, EveryDealStartsAFreshGame) {
  const struct {
    const char* Name;
    std::function<TGameResult(TGame&)> Deal;
    int32_t Number, Level;
    TBand Band;
    int Holes;
  } cases[] = {
      {"level 1", [](TGame& g) { return g.DealLevel(1); }, 67387906, 1, {25, 40}, 27},
      {"level 2", [](TGame& g) { return g.DealLevel(2); }, 67387906, 2, {35, 45}, 45},
      {"level 3", [](TGame& g) { return g.DealLevel(3); }, 67387906, 3, {48, 81}, 51},
      {"level 4", [](TGame& g) { return g.DealLevel(4); }, 67387906, 4, {52, 81}, 52},
      // Before any button: the settings table's level-2 band, not the button's.
      {"new game", [](TGame& g) { return g.NewGame(); }, 67387906, 2, {35, 48}, 45},
      {"find 39", [](TGame& g) { return g.GoToPuzzle("  39"); }, 39, 2, {35, 48}, 46},
      {"find abc", [](TGame& g) { return g.GoToPuzzle("abc"); }, 1, 2, {35, 48}, -1},
      {"find -5", [](TGame& g) { return g.GoToPuzzle("-5"); }, 1, 2, {35, 48}, -1},
      {"find largest", [](TGame& g) { return g.GoToPuzzle("2147483647"); }, 2147483647, 2, {35, 48}, -1},
  };
  for (const auto& c : cases)
    for (const bool byHint : {false, true}) {
      SCOPED_TRACE(std::string(c.Name) + (byHint ? " after a hint" : " after a check"));
      TTempFolder folder;
      TGame game(Places(folder.Path("a.ini"), folder.Path("a.sav")));
      game.LoadSettings();
      // A board of the last game with its mark, set up without drawing from the sequence.
      game.SetSolutionForTest(BoardFromRows(kGrid67387906, TGivens::None));
      game.SetPlayForTest(BoardFromRows(kPuzzle67387906, TGivens::EveryDigit));
      game.SetInProgressForTest(true);
      if (!byHint) game.SetSquareForTest(2, 1, {4, false});
      byHint ? game.Hint() : game.Check();
      ASSERT_NE(game.MarkCol(), -1);
      game.SetElapsedForTest(99);
      game.SetAnswerKnownForTest(false);

      const TGameResult result = c.Deal(game);
      EXPECT_EQ(game.PuzzleNumber(), c.Number);
      EXPECT_EQ(game.Difficulty(), c.Level);
      EXPECT_EQ((TBand{game.MinHoles(), game.MaxHoles()}), c.Band);
      const int holes = Holes(game.Play());
      EXPECT_TRUE(holes >= c.Band.Min && holes <= c.Band.Max) << holes;
      if (c.Holes >= 0) {
        EXPECT_EQ(holes, c.Holes);
      }
      EXPECT_EQ(game.MarkCol(), -1);
      EXPECT_TRUE(game.AnswerKnown());
      EXPECT_TRUE(game.GameInProgress());
      EXPECT_EQ(game.Elapsed(), 0);
      EXPECT_TRUE(game.ClockRuns());
      EXPECT_TRUE(IsSolved(game.Solution()));

      EXPECT_TRUE(game.CommandState().CheckAndHint && game.CommandState().Solve && result.HideHelp &&
                  result.BoardChanged);
      EXPECT_EQ(result.Clock, TClockCommand::Start);
      ASSERT_TRUE(result.Progress);
      EXPECT_EQ(result.Progress->Text, "Progress: 0 so far, " + std::to_string(holes) + " to go ");
      EXPECT_EQ(result.Progress->PuzzleText, "Puzzle: " + std::to_string(c.Number));
      EXPECT_EQ(result.Progress->Percent, 0);
      EXPECT_FALSE(result.Help);
      EXPECT_FALSE(result.ClockText);
    }
}

TEST_F(GameTest, SameNumberAndBandDealTheSamePuzzle) {
  FGame.DealLevel(2);
  EXPECT_EQ(FGame.Play(), BoardFromRows(kPuzzle67387906, TGivens::EveryDigit));
  EXPECT_EQ(FGame.Solution(), BoardFromRows(kGrid67387906, TGivens::None));

  FGame.SetMaxHolesForTest(48);
  FGame.GoToPuzzle("39");
  const TBoard first = FGame.Play();
  EXPECT_EQ(Holes(first), 46);
  FGame.SetMaxHolesForTest(45);
  FGame.GoToPuzzle("39");
  EXPECT_EQ(Holes(FGame.Play()), 36);  // the band is part of the puzzle's name
  FGame.SetMaxHolesForTest(48);
  FGame.GoToPuzzle("39");
  EXPECT_EQ(FGame.Play(), first);
}

TEST_F(GameTest, RestartBringsBackTheDealtPuzzleOnly) {
  // Before any deal: the empty board, with the clock from 0.
  TGameResult result = FGame.Restart();
  EXPECT_EQ(FGame.Play(), TBoard{});
  EXPECT_EQ(result.Clock, TClockCommand::Start);
  EXPECT_FALSE(FGame.CommandState().CheckAndHint || FGame.CommandState().Solve);

  FGame.DealLevel(2);
  FGame.Enter(2, 1, 8);  // wrong
  FGame.Check();
  FGame.Solve({});  // ends the game
  FGame.SetElapsedForTest(99);
  const uint32_t seed = FGame.Engine().SeedState;

  result = FGame.Restart();
  EXPECT_EQ(FGame.Play(), BoardFromRows(kPuzzle67387906, TGivens::EveryDigit));
  EXPECT_EQ(FGame.MarkCol(), -1);
  EXPECT_EQ(FGame.Elapsed(), 0);
  EXPECT_TRUE(FGame.ClockRuns());
  EXPECT_FALSE(FGame.GameInProgress());  // a close after this asks nothing
  EXPECT_EQ(FGame.CloseQuery(), TCloseDecision::Close);
  EXPECT_EQ(FGame.Engine().SeedState, seed);
  EXPECT_TRUE(result.HideHelp && result.BoardChanged);
  EXPECT_EQ(result.Clock, TClockCommand::Start);
  ASSERT_TRUE(result.Progress);  // the panes count the board as it starts again
  EXPECT_EQ(result.Progress->SoFar, 0);
  EXPECT_FALSE(result.Help);
}

// Check and hint on boards of each kind: the text, the mark, and what gets written.
TEST_F(GameTest, CheckAndHintOutcomes) {
  enum TCommand { Check, Hint };
  const struct {
    const char* Name;
    TCommand Command;
    std::function<void(TGame&)> Board;
    std::optional<std::string> Help;  // nullopt: the hint's own text for its square
    int32_t MarkCol, MarkRow;         // -1: none; 0: the square the hint fills
    bool Filled;
  } cases[] = {
      {"check right digit", Check,
       [](TGame& g) {
         g.SetSquareForTest(2, 1, {1, false});
       },
       "Ok so far...", -1, -1, false},
      {"check solved", Check, [](TGame& g) { g.SetPlayForTest(BoardFromRows(kGrid67387906, TGivens::None)); },
       "Ok so far...", -1, -1, false},
      {"check wrong digit", Check,
       [](TGame& g) {
         g.SetSquareForTest(2, 1, {4, false});
       },
       "The number 4 does not belong here", 2, 1, false},
      {"hint with a wrong digit", Hint,
       [](TGame& g) {
         g.SetSquareForTest(2, 1, {4, false});
       },
       "The number 4 does not belong here", 2, 1, false},
      {"hint", Hint, [](TGame&) {}, std::nullopt, 0, 0, true},
      {"hint without a single", Hint, [](TGame& g) { g.SetPlayForTest(TBoard{}); },
       "No square can be decided by singles; try 提示思路 (Ctrl+Shift+H)", -1, -1, false},
      {"check without an answer", Check,
       [](TGame& g) {
         g.SetAnswerKnownForTest(false);
         g.SetSquareForTest(2, 1, {4, false});
       },
       "The given squares of this game have no single answer, so it cannot be checked", -1, -1, false},
      {"hint without an answer", Hint, [](TGame& g) { g.SetAnswerKnownForTest(false); },
       "The given squares of this game have no single answer, so no hint can be given", -1, -1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TGame game(Places(FIni, FSav));
    game.DealLevel(2);
    c.Board(game);
    const TBoard before = game.Play();
    int32_t col = 0, row = 0, digit = 0;
    const bool single = game.Engine().FindSingle(col, row, digit);

    const TGameResult result = c.Command == Check ? game.Check() : game.Hint();
    ASSERT_TRUE(result.Help);
    if (c.Filled) {
      ASSERT_TRUE(single);
      EXPECT_EQ(*result.Help, "The only possible number that can go here is " + std::to_string(digit));
      EXPECT_EQ(game.MarkCol(), col);
      EXPECT_EQ(game.MarkRow(), row);
      EXPECT_EQ(game.Play().At(col, row), (TCell{game.Solution().At(col, row).Value, false}));
      TBoard rest = game.Play();
      rest.At(col, row) = before.At(col, row);
      EXPECT_EQ(rest, before);
    } else {
      EXPECT_EQ(*result.Help, *c.Help);
      EXPECT_EQ(game.MarkCol(), c.MarkCol);
      if (c.MarkCol != -1) {
        EXPECT_EQ(game.MarkRow(), c.MarkRow);
      }
      EXPECT_EQ(game.Play(), before);
    }
    EXPECT_EQ(result.HintShown, c.Filled);
    EXPECT_EQ(result.BoardChanged, game.MarkCol() != -1);
    // The panes count a filled square, but neither ends a game, even one the hint filled up.
    EXPECT_EQ(result.Progress.has_value(), c.Filled);
    EXPECT_EQ(result.Clock, TClockCommand::Keep);
    EXPECT_TRUE(game.GameInProgress());
  }
}

TEST_F(GameTest, HintOnASolvedBoardDoesNothing) {
  FGame.DealLevel(2);
  FGame.SetPlayForTest(BoardFromRows(kGrid67387906, TGivens::None));
  const TGameResult result = FGame.Hint();
  EXPECT_FALSE(result.Help || result.BoardChanged || result.HintShown || result.Progress);
  EXPECT_EQ(FGame.MarkCol(), -1);
  EXPECT_TRUE(FGame.GameInProgress());
}

TEST_F(GameTest, SolveShowsEverySquareAndEndsTheGame) {
  FGame.DealLevel(2);
  std::vector<int> holes;
  TGameResult result = FGame.Solve([&] { holes.push_back(Holes(FGame.Play())); });
  ASSERT_EQ(holes.size(), 45u);
  for (size_t i = 0; i < holes.size(); ++i) EXPECT_EQ(holes[i], 44 - static_cast<int>(i));
  EXPECT_TRUE(IsSolved(FGame.Play()));
  EXPECT_FALSE(FGame.GameInProgress());
  EXPECT_FALSE(FGame.ClockRuns());
  EXPECT_EQ(result.Help, "Puzzle Complete");
  EXPECT_EQ(result.Clock, TClockCommand::Stop);
  ASSERT_TRUE(result.Progress);  // the panes count the full board
  EXPECT_EQ(result.Progress->ToGo, 0);
  EXPECT_EQ(result.Progress->Percent, 100);

  // A wrong digit may stop it short; the game ends all the same.
  FGame.DealLevel(2);
  FGame.Enter(2, 1, 4);
  result = FGame.Solve({});
  EXPECT_FALSE(IsSolved(FGame.Play()));
  EXPECT_EQ(result.Help, "Puzzle Complete");
  EXPECT_FALSE(FGame.GameInProgress());
}

// The solve played square by square, as the window's timer plays it: the clock holds, nothing
// else writes into the board meanwhile, and the end is one step that undo takes back.
TEST_F(GameTest, TheSolvePlaysOneSquareAtATimeAndKeepsTheBoardToItself) {
  FGame.DealLevel(2);
  FGame.Tick();
  EXPECT_EQ(FGame.BeginSolve().Clock, TClockCommand::Stop);
  EXPECT_TRUE(FGame.Solving());
  EXPECT_FALSE(FGame.ClockRuns());
  EXPECT_TRUE(FGame.GameInProgress());
  ASSERT_TRUE(FGame.SolveStep());
  EXPECT_EQ(Holes(FGame.Play()), 44);

  const TBoard during = FGame.Play();
  const int col = 2, row = 1;  // open in puzzle 67387906 until the solve reaches it
  ASSERT_EQ(FGame.Play().At(col, row).Value, 0);
  EXPECT_FALSE(FGame.CanEnter(col, row));
  EXPECT_FALSE(FGame.Enter(col, row, 1).BoardChanged);
  EXPECT_FALSE(FGame.ToggleNote(col, row, 1).BoardChanged);
  EXPECT_FALSE(FGame.Hint().Help);
  EXPECT_FALSE(FGame.Check().Help);
  EXPECT_FALSE(FGame.CanUndo());
  EXPECT_FALSE(FGame.CanPause());
  EXPECT_EQ(FGame.BeginSolve().Clock, TClockCommand::Keep);  // no second solve over the first
  EXPECT_EQ(FGame.Play(), during);

  int steps = 1;
  while (FGame.SolveStep()) ++steps;
  EXPECT_EQ(steps, 45);
  EXPECT_TRUE(FGame.Solving());  // the end is the window's to call, after the last pause
  const TGameResult end = FGame.EndSolve();
  EXPECT_FALSE(FGame.Solving());
  EXPECT_EQ(end.Help, "Puzzle Complete");
  EXPECT_FALSE(FGame.GameInProgress());
  EXPECT_FALSE(FGame.SolveStep());
  EXPECT_EQ(FGame.EndSolve().Help, std::nullopt);

  FGame.Undo();
  EXPECT_EQ(Holes(FGame.Play()), 45);
  EXPECT_FALSE(FGame.CanUndo());
}

// One entry on boards of each kind: the panes' texts, the help line and the end of the game.
TEST_F(GameTest, EntryRecountsAndEndsASolvedGame) {
  const TBoard oneShort = [] {
    TBoard b = BoardFromRows(kGrid67387906, TGivens::None);
    b.At(2, 1) = {0, false};  // the answer there is 1
    return b;
  }();
  const struct {
    const char* Name;
    TBoard Board;
    int32_t Col, Row, Digit;
    std::string Text;
    int32_t Percent;
    std::optional<std::string> Help;
    bool Ends;
  } cases[] = {
      {"first digit", BoardFromRows(kPuzzle67387906, TGivens::EveryDigit), 2, 1, 1,
       "Progress: 1 so far, 44 to go ", 2, std::nullopt, false},
      {"erase", oneShort, 3, 1, 0, "Progress: 79 so far, 2 to go ", 98, std::nullopt, false},
      {"full and wrong", oneShort, 2, 1, 4, "Progress: 81 so far, 0 to go ", 100,
       "There are one or more squares wrong...", false},
      {"solved", oneShort, 2, 1, 1, "Progress: 81 so far, 0 to go ", 100,
       "Puzzle Complete - Congratulations!", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TGame game(Places(FIni, FSav));
    game.DealLevel(2);
    game.SetPlayForTest(c.Board);
    const TGameResult result = game.Enter(c.Col, c.Row, c.Digit);
    EXPECT_EQ(game.Play().At(c.Col, c.Row), (TCell{c.Digit, false}));
    EXPECT_TRUE(result.BoardChanged);
    ASSERT_TRUE(result.Progress);
    EXPECT_EQ(result.Progress->Text, c.Text);
    EXPECT_EQ(result.Progress->PuzzleText, "Puzzle: 67387906");
    EXPECT_EQ(result.Progress->Percent, c.Percent);
    EXPECT_EQ(result.Help, c.Help);
    EXPECT_EQ(result.Clock, c.Ends ? TClockCommand::Stop : TClockCommand::Keep);
    EXPECT_EQ(game.GameInProgress(), !c.Ends);
    EXPECT_EQ(game.ClockRuns(), !c.Ends);
  }
}

TEST_F(GameTest, EntryLeavesGivensAndStrangeDigitsAlone) {
  FGame.DealLevel(2);
  const TBoard dealt = FGame.Play();
  const struct {
    int32_t Col, Row, Digit;
  } refused[] = {{1, 1, 5}, {1, 1, 0}, {2, 1, 10}, {2, 1, -1}, {0, 1, 1}, {10, 1, 1}, {2, 0, 1}};
  for (const auto& r : refused) {
    EXPECT_FALSE(FGame.CanEnter(r.Col, r.Row) && r.Digit >= 0 && r.Digit <= 9);
    const TGameResult result = FGame.Enter(r.Col, r.Row, r.Digit);
    EXPECT_FALSE(result.BoardChanged || result.Progress) << r.Col << "," << r.Row << ":" << r.Digit;
  }
  EXPECT_EQ(FGame.Play(), dealt);
  EXPECT_TRUE(FGame.CanEnter(2, 1));
}

TEST_F(GameTest, PercentCountsOnlyTheOpenSquares) {
  FGame.SetPuzzleNumberForTest(815);
  // 41 givens, 22 of the 40 open squares filled by the player: the entry makes 23.
  TBoard board;
  for (int i = 0; i < 63; ++i) board.Cells[i / 9][i % 9] = {i % 9 + 1, i < 41};
  FGame.SetPlayForTest(board);
  const TGameResult result = FGame.Enter(8, 1, 9);
  ASSERT_TRUE(result.Progress);
  EXPECT_EQ(result.Progress->Percent, 58);
  EXPECT_EQ(result.Progress->Text, "Progress: 23 so far, 17 to go ");
  EXPECT_EQ(result.Progress->PuzzleText, "Puzzle: 815");
}

TEST_F(GameTest, ClockCountsToItsLimitAndHidesOnRequest) {
  FGame.SetShowTimer(true);
  FGame.SetElapsedForTest(58);
  EXPECT_EQ(FGame.Tick().ClockText, " 00:59");

  TGameResult result = FGame.ToggleShowTimer();  // off: the stars at once
  EXPECT_FALSE(FGame.ShowTimer());
  EXPECT_EQ(result.ClockText, " * * * ");
  EXPECT_EQ(FGame.Tick().ClockText, " * * * ");  // the count goes on meanwhile
  result = FGame.ToggleShowTimer();              // on: shown from the next tick
  EXPECT_FALSE(result.ClockText);
  EXPECT_EQ(result.Clock, TClockCommand::Keep);
  EXPECT_EQ(FGame.Tick().ClockText, " 01:01");

  FGame.SetElapsedForTest(INT32_MAX - 1);
  FGame.Tick();
  EXPECT_EQ(FGame.Tick().ClockText, " 35791394:07");
  EXPECT_EQ(FGame.Elapsed(), INT32_MAX);
}

TEST_F(GameTest, SheetStopsTheClockThenRunsItWhenTheTimeIsShown) {
  for (const bool shown : {true, false}) {
    FGame.SetShowTimer(shown);
    FGame.SetClockRunsForTest(!shown);
    EXPECT_EQ(FGame.StopClockForSheet().Clock, TClockCommand::Stop);
    EXPECT_FALSE(FGame.ClockRuns());
    EXPECT_EQ(FGame.ResumeClockAfterSheet().Clock, shown ? TClockCommand::Start : TClockCommand::Stop);
    EXPECT_EQ(FGame.ClockRuns(), shown);
  }
}

TEST_F(GameTest, SaveAndLoadRoundTrip) {
  FGame.DealLevel(2);
  FGame.Enter(2, 1, 1);
  FGame.SetElapsedForTest(75);
  const TBoard played = FGame.Play(), solution = FGame.Solution();
  EXPECT_TRUE(FGame.SaveGame().Error.Empty());
  EXPECT_TRUE(ReadBytes(FSav).starts_with("67387906\r\n75\r\n3 Y\r\n"));

  for (const bool shown : {true, false}) {
    SCOPED_TRACE(shown);
    TGame later(Places(FIni, FSav));  // another run of the program
    later.SetShowTimer(shown);
    const TGameResult result = later.LoadGame();
    EXPECT_EQ(later.Play(), played);
    EXPECT_EQ(later.PuzzleNumber(), 67387906);
    EXPECT_EQ(later.Elapsed(), 75);
    EXPECT_EQ(later.Solution(), solution);
    EXPECT_EQ(later.Puzzle(), BoardFromRows(kPuzzle67387906, TGivens::None));
    EXPECT_TRUE(later.AnswerKnown());
    EXPECT_TRUE(later.GameInProgress());
    EXPECT_EQ(later.ClockRuns(), shown);
    EXPECT_EQ(result.Clock, shown ? TClockCommand::Start : TClockCommand::Stop);
    EXPECT_TRUE(later.CommandState().CheckAndHint && result.BoardChanged);
    EXPECT_FALSE(later.CommandState().Solve);  // a load alone leaves the solve off
    EXPECT_TRUE(result.Information.Empty() && result.Error.Empty());

    // Check and restart work on the loaded game.
    later.Enter(4, 1, 1);  // wrong (4)
    EXPECT_EQ(later.Check().Help, "The number 1 does not belong here");
    later.Restart();
    EXPECT_EQ(later.Play(), BoardFromRows(kPuzzle67387906, TGivens::EveryDigit));
  }
}

// What a load must leave alone: the panes, the help line, the clock display, the mark, the level
// and band, and the random sequence. The next entry recounts the loaded board.
TEST_F(GameTest, LoadLeavesTheRestAlone) {
  TSavedGame other;
  other.PuzzleNumber = 39;
  other.Elapsed = 12;
  other.Play = BoardFromRows(kGrid67387906, TGivens::EveryDigit);
  other.Play.At(1, 1) = {0, false};
  other.Play.At(2, 1) = {0, false};
  ASSERT_TRUE(WriteSavedGame(FSav, other).Ok);

  FGame.DealLevel(3);
  FGame.Enter(2, 1, 4);
  FGame.Check();
  ASSERT_EQ(FGame.MarkCol(), 2);
  const uint32_t seed = FGame.Engine().SeedState;

  const TGameResult result = FGame.LoadGame();
  EXPECT_EQ(FGame.Play(), other.Play);
  EXPECT_EQ(FGame.MarkCol(), 2);
  EXPECT_EQ(FGame.MarkRow(), 1);
  EXPECT_EQ(FGame.Difficulty(), 3);
  EXPECT_EQ((TBand{FGame.MinHoles(), FGame.MaxHoles()}), (TBand{48, 81}));
  EXPECT_EQ(FGame.Engine().SeedState, seed);
  ASSERT_TRUE(result.Progress);  // the panes count the loaded board
  EXPECT_EQ(*result.Progress, FGame.Progress());
  EXPECT_FALSE(result.Help);
  EXPECT_FALSE(result.HideHelp);
  EXPECT_FALSE(result.ClockText);
  EXPECT_FALSE(result.HintShown);

  const TGameResult entry = FGame.Enter(1, 1, 3);
  ASSERT_TRUE(entry.Progress);
  EXPECT_EQ(entry.Progress->Text, "Progress: 1 so far, 1 to go ");
  EXPECT_EQ(entry.Progress->PuzzleText, "Puzzle: 39");
}

TEST_F(GameTest, LoadFailuresChangeNothing) {
  const struct {
    const char* Name;
    std::optional<std::string> File;  // nullopt: no file
    std::string Information;
  } cases[] = {
      {"missing", std::nullopt, "No saved game found"},
      {"a number that does not convert", "815\r\n75\r\n5 Y\r\n5Y\r\n", ""},
      {"a digit out of range", "815\r\n75\r\n12 Y\r\n", ""},
  };
  FGame.DealLevel(2);
  FGame.Enter(2, 1, 1);
  FGame.SetElapsedForTest(3);
  const TBoard board = FGame.Play();
  const TCommandState commands = FGame.CommandState();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::filesystem::remove(FSav);
    if (c.File) WriteBytes(FSav, *c.File);
    const TGameResult result = FGame.LoadGame();
    EXPECT_EQ(result.Information, c.Information);
    EXPECT_FALSE(result.BoardChanged);
    EXPECT_EQ(FGame.CommandState(), commands);
    // Before any deal, a load that fails leaves check and hint off.
    TGame fresh(Places(FIni, FSav));
    fresh.LoadGame();
    EXPECT_FALSE(fresh.CommandState().CheckAndHint);
    EXPECT_EQ(result.Clock, TClockCommand::Keep);
    EXPECT_EQ(FGame.Play(), board);
    EXPECT_EQ(FGame.PuzzleNumber(), 67387906);
    EXPECT_EQ(FGame.Elapsed(), 3);
  }
}

TEST_F(GameTest, LoadedTimeAndAnswerAreMadeSound) {
  const struct {
    const char* Name;
    std::string File;
    int32_t Elapsed;
    bool AnswerKnown;
  } cases[] = {
      {"negative time", "815\r\n-5\r\n", 0, false},
      {"smallest time", "815\r\n-2147483648\r\n", 0, false},
      {"largest time", "815\r\n2147483647\r\n", INT32_MAX, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteBytes(FSav, c.File);
    FGame.LoadGame();
    EXPECT_EQ(FGame.Elapsed(), c.Elapsed);
    EXPECT_EQ(FGame.AnswerKnown(), c.AnswerKnown);
    EXPECT_TRUE(FGame.GameInProgress());
  }
  // No givens and one player's digit: nothing to judge it by, and nothing is written.
  TSavedGame game;
  game.PuzzleNumber = 815;
  game.Play.At(4, 4) = {2, false};
  ASSERT_TRUE(WriteSavedGame(FSav, game).Ok);
  FGame.LoadGame();
  EXPECT_FALSE(FGame.AnswerKnown());
  EXPECT_EQ(FGame.Hint().Help,
            "The given squares of this game have no single answer, so no hint can be given");
  EXPECT_EQ(FGame.Play(), game.Play);
  EXPECT_EQ(FGame.MarkCol(), -1);
  FGame.DealLevel(2);  // a new deal knows its answer again
  EXPECT_TRUE(FGame.AnswerKnown());
}

// The question before closing, each answer, and a save that fails keeping the window open.
TEST_F(GameTest, CloseDecision) {
  const struct {
    const char* Name;
    bool InProgress;
    TCloseAnswer Answer;
    bool SaveBlocked;
    bool KeepOpen, Saved;
  } cases[] = {
      {"yes", true, TCloseAnswer::Yes, false, false, true},
      {"no", true, TCloseAnswer::No, false, false, false},
      {"cancel", true, TCloseAnswer::Cancel, false, true, false},
      {"yes, save fails", true, TCloseAnswer::Yes, true, true, false},
  };
  TGame idle(Places(FIni, FSav));
  EXPECT_EQ(idle.CloseQuery(), TCloseDecision::Close);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempFolder folder;
    const std::string sav = folder.Path("a.sav");
    if (c.SaveBlocked) std::filesystem::create_directory(sav);  // nothing can replace a folder
    TGame game(Places(folder.Path("a.ini"), sav));
    game.DealLevel(2);
    EXPECT_EQ(game.CloseQuery(), TCloseDecision::Ask);
    const TGameResult result = game.AnswerClose(c.Answer);
    EXPECT_EQ(result.KeepOpen, c.KeepOpen);
    EXPECT_EQ(std::filesystem::is_regular_file(sav), c.Saved);
    EXPECT_EQ(result.Error, c.SaveBlocked ? "Unable to write to " + sav : "");
    EXPECT_TRUE(game.GameInProgress());
  }
}

// Today's puzzle puts its level's button down; a puzzle from elsewhere has none; the way back brings
// the button back with its game.
TEST_F(GameTest, TheDifficultyButtonDownIsTheGames) {
  FGame.SetTodaySource([] { return TDate{2026, 12, 18}; });  // a Friday: level 3
  const TGameResult today = FGame.DealToday();
  EXPECT_EQ(today.LevelButton, std::optional<int32_t>(3));
  EXPECT_EQ(FGame.LevelButton(), 3);
  EXPECT_EQ(FGame.PastePuzzle(kPuzzle67387906).LevelButton, std::optional<int32_t>(0));
  EXPECT_EQ(FGame.Undo().LevelButton, std::optional<int32_t>(3));
}

TEST_F(GameTest, SettingsComeAndGoKeyByKey) {
  const struct {
    const char* File;
    bool RowAndColumn, Box, Time;
    int32_t Level;
    TBand Band;
    int32_t Button;  // the difficulty button down at the start
  } cases[] = {
      {"[options]\r\nHiliteRowAndColumn=1\r\nHiliteCell=0\r\nTimer=1\r\nDifficulty=3\r\n",
       true,
       false,
       true,
       3,
       {48, 52},
       3},
      {"[options]\r\nHiliteRowAndColumn=0\r\nHiliteCell=1\r\nTimer=0\r\nDifficulty=7\r\n",
       false,
       true,
       false,
       7,
       {35, 48},
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    WriteBytes(FIni, c.File);
    TGame game(Places(FIni, FSav));
    game.LoadSettings();
    EXPECT_EQ(game.HiliteRowAndColumn(), c.RowAndColumn);
    EXPECT_EQ(game.HiliteCell(), c.Box);
    EXPECT_EQ(game.ShowTimer(), c.Time);
    EXPECT_EQ(game.Difficulty(), c.Level);
    EXPECT_EQ((TBand{game.MinHoles(), game.MaxHoles()}), c.Band);
    EXPECT_EQ(game.LevelButton(), c.Button);
    EXPECT_EQ(game.Engine().SeedState, 1u);  // the settings' number is not a seed
  }

  TGame game(Places(FIni, FSav));
  game.LoadSettings();
  game.ToggleShowTimer();
  game.SetHiliteCell(false);
  game.DealLevel(4);
  EXPECT_TRUE(game.SaveSettings().Error.Empty());
  EXPECT_EQ(ReadBytes(FIni),
            "[options]\r\nHiliteRowAndColumn=0\r\nHiliteCell=0\r\nTimer=1\r\nDifficulty=4\r\n"
            "HiliteErrors=0\r\nUserFont=1\r\nCurrent=67387906\r\n");

  std::filesystem::remove(FIni);
  std::filesystem::create_directory(FIni);
  EXPECT_EQ(game.SaveSettings().Error, "Unable to write to " + FIni);
}

// In the player's folders the first write makes them; beside the executable nothing is made.
TEST_F(GameTest, PlayerFoldersAreMadeAtTheFirstWrite) {
  for (const bool create : {true, false}) {
    SCOPED_TRACE(create);
    TTempFolder home;
    TFilePlaces places =
        Places(home.Path("config/olvane9x9/olvane9x9.ini"), home.Path("data/olvane9x9/olvane9x9.sav"));
    places.CreateFolders = create;
    TGame game(places);
    game.DealLevel(2);
    const std::string saveError = game.SaveGame().Error.English(),
                      settingsError = game.SaveSettings().Error.English();
    EXPECT_EQ(saveError, create ? "" : "Unable to write to " + places.SavedGamePath);
    EXPECT_EQ(settingsError, create ? "" : "Unable to write to " + places.SettingsPath);
    EXPECT_EQ(std::filesystem::is_regular_file(places.SavedGamePath), create);
    EXPECT_EQ(std::filesystem::is_regular_file(places.SettingsPath), create);
  }
}

}  // namespace
