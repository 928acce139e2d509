// Puzzles from elsewhere: the judgement of their givens, and a pasted or typed puzzle played,
// saved and loaded as any game.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Game.h"
#include "GameSupport.h"
#include "PuzzleJudge.h"
#include "SavedGame.h"
#include "TempFolder.h"

namespace {

struct TSquare {
  int Col, Row;
};

std::string Without(std::string rows, const std::vector<TSquare>& squares) {
  for (const TSquare& s : squares) rows[(s.Row - 1) * 9 + s.Col - 1] = '.';
  return rows;
}

// The answer of puzzle 67387906 with a swappable rectangle emptied: exactly two answers.
const std::vector<TSquare> kRectangle = {{3, 1}, {7, 1}, {3, 3}, {7, 3}};

std::vector<TSquare> Marked(const TSquareSet& marks) {
  std::vector<TSquare> squares;
  for (int row = 1; row <= 9; ++row)
    for (int col = 1; col <= 9; ++col)
      if (marks.Contains(col, row)) squares.push_back({col, row});
  return squares;
}

bool SameSquares(const std::vector<TSquare>& a, const std::vector<TSquare>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](TSquare x, TSquare y) { return x.Col == y.Col && x.Row == y.Row; });
}

TEST(PuzzleJudge, VerdictsAndTheSquaresTheyMark) {
  std::string clash = kPuzzle67387906;
  clash[1] = '5';  // r1c2 repeats the 5 of r1c9
  std::string none = std::string("12345678.") + std::string(9, '.') + std::string(9, '.') +
                     std::string(8, '.') + "9" + std::string(45, '.');  // r1c9 can hold nothing
  const struct {
    std::string Rows;
    TPuzzleVerdict Verdict;
    std::vector<TSquare> Marks;
    std::string Text;
  } cases[] = {
      {kPuzzle67387906, TPuzzleVerdict::One, {}, ""},
      {clash, TPuzzleVerdict::Clash, {{2, 1}, {9, 1}}, "These givens clash: r1c2, r1c9"},
      {"11111",
       TPuzzleVerdict::Clash,
       {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}},
       "These givens clash: r1c1, r1c2, r1c3, r1c4 and 1 more"},
      {none, TPuzzleVerdict::None, {}, "This puzzle has no answer"},
      {Without(kGrid67387906, kRectangle),
       TPuzzleVerdict::Many,
       {{3, 1}, {7, 1}},
       "This puzzle has more than one answer: r1c3 and r1c7 can differ"},
  };
  for (const auto& c : cases) {
    const TPuzzleJudgement j = JudgePuzzle(BoardFromRows(c.Rows, TGivens::None));
    EXPECT_EQ(j.Verdict, c.Verdict) << c.Rows;
    EXPECT_TRUE(SameSquares(Marked(j.Marks), c.Marks)) << c.Rows;
    EXPECT_EQ(j.Text, c.Text) << c.Rows;
    if (c.Verdict == TPuzzleVerdict::One) EXPECT_EQ(j.Answer, BoardFromRows(kGrid67387906, TGivens::None));
  }
}

TEST(PuzzleJudge, AnEmptyBoardHasManyAnswersAndTwoSquaresThatShowIt) {
  const TPuzzleJudgement j = JudgePuzzle(TBoard{});
  EXPECT_EQ(j.Verdict, TPuzzleVerdict::Many);
  EXPECT_EQ(Marked(j.Marks).size(), 2u);
}

class PuzzleEntryTest : public TGameFixture {};

TEST_F(PuzzleEntryTest, APastedPuzzlePlaysAsAnyGameWithoutABestTime) {
  const TGameResult pasted = FGame.PastePuzzle("  " + kPuzzle67387906 + "\n");
  EXPECT_EQ(pasted.Clock, TClockCommand::Start);
  ASSERT_TRUE(pasted.Progress);
  // Where a dealt game's level would show, the hardest family of techniques its solve needs.
  EXPECT_EQ(pasted.Progress->PuzzleText, "Puzzle: entered (singles)");
  EXPECT_EQ(FGame.Play(), BoardFromRows(kPuzzle67387906, TGivens::EveryDigit));
  EXPECT_EQ(FGame.PuzzleNumber(), 0);
  EXPECT_TRUE(FGame.GameInProgress() && FGame.AnswerKnown() && FGame.EnteredPuzzle());
  const TCommandState state = FGame.CommandState();
  EXPECT_TRUE(state.CheckAndHint && state.Solve && !state.Entering);
  EXPECT_EQ(FGame.PuzzleText(), kPuzzle67387906);

  FGame.Enter(2, 1, 9);  // the answer holds 1 there
  EXPECT_EQ(*FGame.Check().Help, "The number 9 does not belong here");
  FGame.Undo();
  EXPECT_EQ(FGame.Play(), BoardFromRows(kPuzzle67387906, TGivens::EveryDigit));
  EXPECT_TRUE(FGame.Hint().HintShown);
  FGame.Solve({});
  EXPECT_EQ(FGame.Play(), [] {
    TBoard b = BoardFromRows(kGrid67387906, TGivens::None);
    for (int c = 1; c <= 9; ++c)
      for (int r = 1; r <= 9; ++r) b.At(c, r).Given = kPuzzle67387906[(r - 1) * 9 + c - 1] != '.';
    return b;
  }());
  EXPECT_FALSE(FGame.GameInProgress());
  EXPECT_FALSE(std::filesystem::exists(FGame.BestTimesPath()));
}

// A puzzle from elsewhere over a game in progress says how to get that game back; over none, or over
// a finished one, it says nothing.
TEST_F(PuzzleEntryTest, APuzzleOverAGameInProgressSaysUndoBringsItBack) {
  EXPECT_FALSE(FGame.PastePuzzle(kPuzzle67387906).Help);
  const TGameResult over = FGame.PastePuzzle(kPuzzle67387906);
  ASSERT_TRUE(over.Help);
  EXPECT_EQ(*over.Help, "撤销 (Ctrl+Z) brings back the game you were playing");
  EXPECT_FALSE(over.HideHelp);
  FGame.Solve({});
  EXPECT_FALSE(FGame.PastePuzzle(kPuzzle67387906).Help);
  FGame.Undo();  // and it does
  EXPECT_FALSE(FGame.GameInProgress());
  EXPECT_EQ(FGame.Kind().Source, TGameSource::Entered);
}

// The bound is the last size read, not the first refused.
TEST_F(PuzzleEntryTest, AClipboardTextOfExactlyTheLimitIsRead) {
  const std::string text = kPuzzle67387906 + std::string(TGame::kPasteLimit - 81, ' ');
  ASSERT_EQ(text.size(), TGame::kPasteLimit);
  FGame.PastePuzzle(text);
  EXPECT_FALSE(FGame.Entering());
  EXPECT_TRUE(FGame.EnteredPuzzle() && FGame.GameInProgress());
  EXPECT_EQ(FGame.Play(), BoardFromRows(kPuzzle67387906, TGivens::EveryDigit));
}

// The number wheel's counts follow the board the player types on: the givens of an entry, not the
// game held beneath it.
TEST_F(PuzzleEntryTest, DigitsLeftCountTheGivensTypedSoFar) {
  FGame.GoToPuzzle("67387906");
  FGame.BeginEntry();
  std::array<int, 10> left{};
  left.fill(9);
  left[0] = 0;
  EXPECT_EQ(FGame.DigitsLeft(), left);
  FGame.Enter(4, 4, 5);
  left[5] = 8;
  EXPECT_EQ(FGame.DigitsLeft(), left);
  FGame.LeaveEntry();
  for (int d = 1; d <= 9; ++d)
    EXPECT_EQ(FGame.DigitsLeft()[size_t(d)], 9 - int(std::count(kPuzzle67387906.begin(), kPuzzle67387906.end(), char('0' + d))))
        << d;
}

TEST_F(PuzzleEntryTest, SavedWithNumberZeroAndLoadedAsAnEnteredGame) {
  FGame.PastePuzzle(kPuzzle67387906);
  FGame.Enter(2, 1, 1);
  ASSERT_TRUE(FGame.SaveGame().Error.Empty());
  TSavedGame saved;
  ASSERT_EQ(ReadSavedGame(FSav, saved), TLoadStatus::Loaded);
  EXPECT_EQ(saved.PuzzleNumber, 0);
  EXPECT_EQ(saved.Play, FGame.Play());

  TGame other{Places(FIni, FSav)};
  other.LoadSettings();
  other.GoToPuzzle("5");
  EXPECT_FALSE(other.EnteredPuzzle());
  other.LoadGame();
  EXPECT_EQ(other.Play(), FGame.Play());
  EXPECT_TRUE(other.EnteredPuzzle() && other.AnswerKnown());
  EXPECT_EQ(other.Solution(), BoardFromRows(kGrid67387906, TGivens::None));
  EXPECT_EQ(other.Progress().PuzzleText, "Puzzle: entered (singles)");
  other.NewGame();
  EXPECT_FALSE(other.EnteredPuzzle());
}

TEST_F(PuzzleEntryTest, APuzzleThatCannotBePlayedOpensMarkedOverTheHeldGame) {
  FGame.GoToPuzzle("67387906");
  FGame.Enter(2, 1, 1);
  FGame.SetElapsedForTest(42);
  const TBoard game = FGame.Play();

  std::string more = kPuzzle67387906;  // another puzzle: one more given
  more[1] = '1';
  const struct {
    std::string Text, Help;
  } refused[] = {
      {"no puzzle here", "The clipboard holds no puzzle; copy 81 squares, . or 0 for empty"},
      {kPuzzle67387906 + "\n" + more, "The clipboard holds more than one puzzle; copy just one"},
      // Past the limit even a puzzle is refused, so no part of a long text is half read.
      {kPuzzle67387906 + std::string(TGame::kPasteLimit - 80, ' '),
       "The clipboard holds no puzzle: its text is over 16 KB"},
  };
  for (const auto& r : refused) {
    const auto help = FGame.PastePuzzle(r.Text).Help;
    ASSERT_TRUE(help) << r.Text.size();
    EXPECT_EQ(*help, r.Help) << r.Text.size();
    EXPECT_FALSE(FGame.Entering());
    EXPECT_EQ(FGame.Play(), game);
  }

  const TGameResult many = FGame.PastePuzzle(Without(kGrid67387906, kRectangle));
  EXPECT_EQ(many.Clock, TClockCommand::Stop);
  EXPECT_TRUE(FGame.Entering());
  EXPECT_EQ(FGame.Play(), BoardFromRows(Without(kGrid67387906, kRectangle), TGivens::EveryDigit));
  EXPECT_TRUE(FGame.EntryMarks().Contains(3, 1) && FGame.EntryMarks().Contains(7, 1));
  // Nothing of play reaches the held game meanwhile.
  const TCommandState state = FGame.CommandState();
  EXPECT_TRUE(state.Entering && !state.CheckAndHint && !state.Solve && !state.Undo && !state.Pause);
  EXPECT_FALSE(FGame.Check().Help || FGame.Hint().Help);
  EXPECT_EQ(FGame.Tick().ClockText, std::nullopt);

  const TGameResult left = FGame.LeaveEntry();
  EXPECT_EQ(left.Clock, TClockCommand::Start);
  EXPECT_FALSE(FGame.Entering());
  EXPECT_EQ(FGame.Play(), game);
  EXPECT_EQ(FGame.Elapsed(), 42);
  EXPECT_EQ(FGame.PuzzleNumber(), 67387906);
  EXPECT_TRUE(FGame.CanUndo());
}

TEST_F(PuzzleEntryTest, TypedGivensAreJudgedAndAFixStartsPlay) {
  FGame.NewGame();
  FGame.BeginEntry();
  ASSERT_TRUE(FGame.Entering());
  EXPECT_EQ(FGame.Play(), TBoard{});
  EXPECT_EQ(FGame.Progress().PuzzleText, "Puzzle: entering");
  for (int q = 0; q < 81; ++q)
    if (kPuzzle67387906[q] != '.') FGame.Enter(q % 9 + 1, q / 9 + 1, kPuzzle67387906[q] - '0');
  FGame.Enter(2, 1, 5);  // clashes with the 5 of r1c9
  const TGameResult clash = FGame.StartEntry();
  EXPECT_EQ(*clash.Help, "These givens clash: r1c2, r1c9");
  EXPECT_TRUE(FGame.Entering() && FGame.EntryMarks().Contains(2, 1));
  FGame.Enter(2, 1, 0);  // a change takes the marks away
  EXPECT_TRUE(FGame.EntryMarks().IsEmpty());
  EXPECT_FALSE(FGame.ToggleNote(2, 1, 4).BoardChanged);  // no notes on givens being entered
  EXPECT_EQ(FGame.StartEntry().Clock, TClockCommand::Start);
  EXPECT_FALSE(FGame.Entering());
  EXPECT_EQ(FGame.Play(), BoardFromRows(kPuzzle67387906, TGivens::EveryDigit));
  EXPECT_EQ(FGame.Solution(), BoardFromRows(kGrid67387906, TGivens::None));
  EXPECT_EQ(FGame.Elapsed(), 0);
  EXPECT_FALSE(FGame.CanRedo());
  EXPECT_TRUE(FGame.HasReplacedGame());  // the new game dealt before entry mode
}

// A puzzle from elsewhere is a new game: its clock counts from 0 whatever the game before it ran
// to, and a save writes that.
TEST_F(PuzzleEntryTest, AnEnteredOrPastedPuzzleStartsItsClockAtZero) {
  const struct {
    const char* Name;
    std::function<TGameResult(TGame&)> Start;
  } cases[] = {
      {"pasted", [](TGame& g) { return g.PastePuzzle(kPuzzle67387906); }},
      {"typed",
       [](TGame& g) {
         g.BeginEntry();
         for (int q = 0; q < 81; ++q)
           if (kPuzzle67387906[q] != '.') g.Enter(q % 9 + 1, q / 9 + 1, kPuzzle67387906[q] - '0');
         return g.StartEntry();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TGame game{Places(FIni, FSav)};
    game.LoadSettings();
    game.GoToPuzzle("39");
    game.SetElapsedForTest(42);

    EXPECT_EQ(c.Start(game).Clock, TClockCommand::Start);
    ASSERT_TRUE(game.EnteredPuzzle());
    EXPECT_EQ(game.Elapsed(), 0);
    EXPECT_EQ(game.Tick().ClockText, std::string(" 00:01"));
    ASSERT_TRUE(game.SaveGame().Error.Empty());
    TSavedGame saved;
    ASSERT_EQ(ReadSavedGame(FSav, saved), TLoadStatus::Loaded);
    EXPECT_EQ(saved.Elapsed, 1);
  }
}

// Entry mode opened over a game that has ended and left again: the ended game's clock stays
// stopped, however the game ended.
TEST_F(PuzzleEntryTest, LeavingEntryOverAFinishedGameLeavesItsClockStopped) {
  const struct {
    const char* Name;
    std::function<void(TGame&)> Finish;
  } cases[] = {
      {"solved on screen", [](TGame& g) { g.Solve({}); }},
      {"completed by the player",
       [](TGame& g) {
         for (int c = 1; c <= 9; ++c)
           for (int r = 1; r <= 9; ++r)
             if (g.Play().At(c, r).Value == 0) g.Enter(c, r, g.Solution().At(c, r).Value);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TGame game{Places(FIni, FSav)};
    game.LoadSettings();
    game.GoToPuzzle("39");
    c.Finish(game);
    ASSERT_FALSE(game.GameInProgress());
    ASSERT_FALSE(game.ClockRuns());
    game.SetElapsedForTest(42);
    const TBoard finished = game.Play();

    EXPECT_EQ(game.BeginEntry().Clock, TClockCommand::Stop);
    const TGameResult left = game.LeaveEntry();
    EXPECT_EQ(left.Clock, TClockCommand::Stop);
    EXPECT_FALSE(game.ClockRuns());
    EXPECT_EQ(game.Play(), finished);
    EXPECT_EQ(game.Elapsed(), 42);
  }
}

TEST_F(PuzzleEntryTest, ADealLeavesEntryMode) {
  FGame.BeginEntry();
  FGame.Enter(1, 1, 3);
  FGame.DealLevel(1);
  EXPECT_FALSE(FGame.Entering());
  EXPECT_FALSE(FGame.EnteredPuzzle());
  EXPECT_NE(FGame.PuzzleNumber(), 0);
}

}  // namespace
